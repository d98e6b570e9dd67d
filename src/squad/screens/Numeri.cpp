#include "squad/screens/Numeri.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/Messaggi.h"
#include "frame/screens/Schermi.h"
#include "platform/db/Database.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Modale.h"
#include "platform/ui/Twips.h"
#include "squad/screens/ControlliSquadra.h"

#include <QLabel>
#include <algorithm>
#include <functional>

namespace corvana {

namespace numeri {
namespace {

// A column of the shirts: room for a first name and surname of the real
// rosters (the longest cut at their end, whole in the tooltip).
constexpr int kColonna = 1560;
constexpr int kAllargamento = kColonna - 1440;  // beyond the designed column

QString figuraMaglia() {
    const Valore m = LeggiMagliaSquadra(ctx().IdSquadraUtente);
    return m.vuoto() ? QString() : QStringLiteral("GRAPHICS\\JERSEY\\") + m.toString() + QStringLiteral(".ICO");
}

// A jersey's side, and its number's place below the jersey's top, in twips.
constexpr int kMaglia = 600;
constexpr int kNumeroTop = 120, kNumeroAlto = 360;

// The shirt picture's plain number panel, in its pixels: the middle two
// fifths of its width, from a third of its height to three quarters.
QRect pannelloNumero() {
    const int lato = Tw(kMaglia);
    return QRect(QPoint(lato * 30 / 100, lato * 34 / 100), QPoint(lato * 70 / 100 - 1, lato * 76 / 100 - 1));
}

// The type of the shirts' numbers: the designed Comic Sans MS, bold, at 10
// points, or smaller where the font the system gives for that family writes
// a two-digit number past the number panel.
QFont carattere() { return CarattereNumeriMaglia(QFont(QStringLiteral("Comic Sans MS"), 10, QFont::Bold), pannelloNumero().size()); }

// A jersey with its number on it, in the type `carattere`, centred on the
// number panel; the whole caption's box is the number's to click.
void maglia(QWidget* padre, const QString& suffisso, int left, int top, const QFont& carattere, Immagine*& figura, Immagine*& numero) {
    figura = Figura(padre, QStringLiteral("Maglia_") + suffisso, left, top, kMaglia, kMaglia);
    figura->impostaImmagine(figuraMaglia());
    numero = Figura(padre, QStringLiteral("Numero_") + suffisso, left, top + kNumeroTop, kMaglia, kNumeroAlto);
    numero->setAlignment(Qt::AlignCenter);
    numero->setFont(carattere);
    const QRect pannello = pannelloNumero();
    numero->setContentsMargins(0, std::max(0, pannello.top() - Tw(kNumeroTop)), 0,
                               std::max(0, Tw(kNumeroTop + kNumeroAlto) - 1 - pannello.bottom()));
    numero->setCursor(Qt::PointingHandCursor);
    ColoreTesto(numero, ColoreNumeroMaglia(LeggiMagliaSquadra(ctx().IdSquadraUtente).toString()));
}

}  // namespace
}  // namespace numeri

QColor ColoreNumeroMaglia(const QString& maglia) {
    return maglia.compare(QLatin1String("GIALLA"), Qt::CaseInsensitive) == 0 ? QColor::fromRgb(ctx().ColoreNormale) : QColor(Qt::white);
}

Numeri::Numeri(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Numeri"));
    resize(Tw(9000 + 6 * numeri::kAllargamento), Tw(6600));
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\Numeri.gif"));
    Label1 =
        Etichetta(this, QStringLiteral("Label1"), 360, 540, 6000, 300, QStringLiteral("Cliccare sulla maglia per assegnare il numero"));
    const QFont carattere = numeri::carattere();
    for (int i = 0; i < 18; ++i) {
        Posto& p = Posti[static_cast<size_t>(i)];
        const int left = 300 + (i % 6) * numeri::kColonna, top = 960 + (i / 6) * 1740;
        const QString n = QString::number(i);
        numeri::maglia(this, n, left + 420 + numeri::kAllargamento / 2, top, carattere, p.Maglia, p.Numero);
        Collega(p.Numero, &Immagine::cliccato, this, [this, i] { ApriScelta(i); });
        p.Flag = Figura(this, QStringLiteral("Flag_") + n, left + 120, top + 30, 240, 240);
        // a gap between neighbouring names, however long
        p.Nome = Etichetta(this, QStringLiteral("Nome_") + n, left + 60, top + 630, numeri::kColonna - 120, 240);
        p.Nome->setAlignment(Qt::AlignCenter);
        QFont piccolo = p.Nome->font();
        piccolo.setPixelSize(10);
        p.Nome->setFont(piccolo);
        p.Ruolo = Etichetta(this, QStringLiteral("Ruolo_") + n, left, top + 870, numeri::kColonna, 240);
        p.Ruolo->setAlignment(Qt::AlignCenter);
    }
    SSCommand1 = NuovoPulsante(this, "SSCommand1", "Ordina.gif", TwRect(7560 + 6 * numeri::kAllargamento, 6000, 480, 480));
    SSCommand1->setToolTip(QStringLiteral("Assegna i numeri automaticamente"));
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "continua_big.gif", TwRect(8280 + 6 * numeri::kAllargamento, 6000, 480, 480));
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    Collega(SSCommand1, &Immagine::cliccato, this, &Numeri::NumeraTutti);
    Collega(SSCommand10, &Immagine::cliccato, this, &Numeri::Continua);
    CentraForm(this);
    EseguiAzione(PulisciNumeriMaglia, TitoloDelloSchermo(this));
    Carica();
}

void Numeri::Carica() {
    EseguiAzione([this] { posti_ = PostiNumeri(); }, TitoloDelloSchermo(this));
    for (int i = 0; i < 18; ++i) {
        Posto& p = Posti[static_cast<size_t>(i)];
        const bool pieno = i < static_cast<int>(posti_.size());
        const PostoNumero x = pieno ? posti_[static_cast<size_t>(i)] : PostoNumero{};
        p.Numero->setText(x.numero > 0 ? QString::number(x.numero) : QString());
        p.Numero->impostaTag(pieno ? QString::number(x.id) : QString());
        TestoAccorciato(p.Nome, x.nome);
        p.Ruolo->setText(x.ruolo);
        ImpostaBandiera(p.Flag, x.stato);
        p.Maglia->setVisible(pieno);
        p.Numero->setVisible(pieno);
        p.Flag->setVisible(pieno);
    }
}

void Numeri::NumeraTutti() {
    SSCommand1->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Ordina_Over.gif"));
    SSCommand1->repaint();
    EseguiAzione([] { NumeraAutomaticamente(); }, TitoloDelloSchermo(this));
    Carica();
    SSCommand1->impostaNormale(QStringLiteral("GRAPHICS\\BUTTON\\Ordina.gif"));
}

void Numeri::ApriScelta(int posto) {
    if (posto < 0 || posto >= static_cast<int>(posti_.size())) return;  // an empty place
    const PostoNumero& x = posti_[static_cast<size_t>(posto)];
    // a window of this screen beside it on the desk: told under its title
    auto* s = new AssegnaNumero(x.id, x.nome, TitoloDelloSchermo(this), parentWidget());
    s->setAttribute(Qt::WA_DeleteOnClose);
    // Back on the list, with the number just chosen.
    Collega(s, &AssegnaNumero::chiuso, this, [this] {
        show();
        raise();
        Carica();
    });
    hide();
    s->show();
    s->raise();
}

void Numeri::Continua() {
    SSCommand10->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\continua_big_over.gif"));
    SSCommand10->repaint();
    close();
    ApriSchermo(QStringLiteral("AggiornaPannelli"));
}

// ---- the picker -------------------------------------------------------------------

AssegnaNumero::AssegnaNumero(int idGiocatore, const QString& nome, const QString& titolo, QWidget* parent)
    : QWidget(parent), idGiocatore_(idGiocatore) {
    setObjectName(QStringLiteral("AssegnaNumero"));
    ImpostaTitolo(this, titolo);
    resize(Tw(9000), Tw(4200));
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\AssegnaNumero.gif"));
    Giocatore = Etichetta(this, QStringLiteral("Giocatore_0"), 360, 540, 8000, 300, nome);
    std::vector<int> liberi;
    EseguiAzione([&] { liberi = NumeriLiberi(); }, TitoloDelloSchermo(this));
    const QFont carattere = numeri::carattere();
    for (int i = 0; i < 18; ++i) {
        const int numero = PrimoNumeroMaglia + i;
        numeri::maglia(this, QString::number(i), 420 + (i % 9) * 930, 1080 + (i / 9) * 1200, carattere, Maglia[static_cast<size_t>(i)],
                       Numero[static_cast<size_t>(i)]);
        Numero[static_cast<size_t>(i)]->setText(QString::number(numero));
        // Only the free numbers stay: the player's own is taken as well.
        const bool libero = std::find(liberi.begin(), liberi.end(), numero) != liberi.end();
        Maglia[static_cast<size_t>(i)]->setVisible(libero);
        Numero[static_cast<size_t>(i)]->setVisible(libero);
        Collega(Numero[static_cast<size_t>(i)], &Immagine::cliccato, this, [this, numero] { Scegli(numero); });
    }
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "Indietro.gif", TwRect(8280, 3540, 480, 480));
    SSCommand10->setToolTip(QStringLiteral("Indietro"));
    Collega(SSCommand10, &Immagine::cliccato, this, &AssegnaNumero::Indietro);
    CentraForm(this);
}

void AssegnaNumero::Scegli(int numero) {
    bool fatto = false;
    if (!EseguiAzione([&] { fatto = AssegnaNumeroMaglia(idGiocatore_, numero); }, TitoloDelloSchermo(this))) return;
    if (!fatto) return;
    close();
    Q_EMIT chiuso();
}

void AssegnaNumero::Indietro() {
    close();
    Q_EMIT chiuso();
}

}  // namespace corvana
