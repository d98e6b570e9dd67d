#include "squad/screens/Numeri.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/Messaggi.h"
#include "frame/screens/Schermi.h"
#include "platform/db/Database.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "squad/screens/ControlliSquadra.h"

#include <QLabel>
#include <algorithm>
#include <functional>

namespace corvana {

namespace {

// A column of the shirts: room for a first name and surname of the real
// rosters (the longest cut at their end, whole in the tooltip).
constexpr int kColonna = 1560;
constexpr int kAllargamento = kColonna - 1440;  // beyond the designed column

QString figuraMaglia() {
    const Valore m = LeggiMagliaSquadra(ctx().IdSquadraUtente);
    return m.vuoto() ? QString() : QStringLiteral("GRAPHICS\\JERSEY\\") + m.toString() + QStringLiteral(".ICO");
}

// A jersey with its number on it.
void maglia(QWidget* padre, const QString& suffisso, int left, int top, Immagine*& figura, Immagine*& numero) {
    figura = Figura(padre, QStringLiteral("Maglia_") + suffisso, left, top, 600, 600);
    figura->impostaImmagine(figuraMaglia());
    numero = Figura(padre, QStringLiteral("Numero_") + suffisso, left, top + 120, 600, 360);
    numero->setAlignment(Qt::AlignCenter);
    numero->setFont(QFont(QStringLiteral("Comic Sans MS"), 10, QFont::Bold));
    numero->setCursor(Qt::PointingHandCursor);
    ColoreTesto(numero, ColoreNumeroMaglia(LeggiMagliaSquadra(ctx().IdSquadraUtente).toString()));
}

bool azione(const std::function<void()>& f) { return Esegui(f, QStringLiteral("Numeri di Maglia")); }

}  // namespace

QColor ColoreNumeroMaglia(const QString& maglia) {
    return maglia.compare(QLatin1String("GIALLA"), Qt::CaseInsensitive) == 0 ? QColor::fromRgb(ctx().ColoreNormale) : QColor(Qt::white);
}

Numeri::Numeri(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Numeri"));
    resize(Tw(9000 + 6 * kAllargamento), Tw(6600));
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\Numeri.gif"));
    Label1 =
        Etichetta(this, QStringLiteral("Label1"), 360, 540, 6000, 300, QStringLiteral("Cliccare sulla maglia per assegnare il numero"));
    for (int i = 0; i < 18; ++i) {
        Posto& p = Posti[static_cast<size_t>(i)];
        const int left = 300 + (i % 6) * kColonna, top = 960 + (i / 6) * 1740;
        const QString n = QString::number(i);
        maglia(this, n, left + 420 + kAllargamento / 2, top, p.Maglia, p.Numero);
        connect(p.Numero, &Immagine::cliccato, this, [this, i] { ApriScelta(i); });
        p.Flag = Figura(this, QStringLiteral("Flag_") + n, left + 120, top + 30, 240, 240);
        // a gap between neighbouring names, however long
        p.Nome = Etichetta(this, QStringLiteral("Nome_") + n, left + 60, top + 630, kColonna - 120, 240);
        p.Nome->setAlignment(Qt::AlignCenter);
        QFont piccolo = p.Nome->font();
        piccolo.setPixelSize(10);
        p.Nome->setFont(piccolo);
        p.Ruolo = Etichetta(this, QStringLiteral("Ruolo_") + n, left, top + 870, kColonna, 240);
        p.Ruolo->setAlignment(Qt::AlignCenter);
    }
    SSCommand1 = NuovoPulsante(this, "SSCommand1", "Ordina.gif", TwRect(7560 + 6 * kAllargamento, 6000, 480, 480));
    SSCommand1->setToolTip(QStringLiteral("Assegna i numeri automaticamente"));
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "continua_big.gif", TwRect(8280 + 6 * kAllargamento, 6000, 480, 480));
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    connect(SSCommand1, &Immagine::cliccato, this, &Numeri::NumeraTutti);
    connect(SSCommand10, &Immagine::cliccato, this, &Numeri::Continua);
    CentraForm(this);
    azione(PulisciNumeriMaglia);
    Carica();
}

void Numeri::Carica() {
    azione([this] { posti_ = PostiNumeri(); });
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
    azione([] { NumeraAutomaticamente(); });
    Carica();
    SSCommand1->impostaNormale(QStringLiteral("GRAPHICS\\BUTTON\\Ordina.gif"));
}

void Numeri::ApriScelta(int posto) {
    if (posto < 0 || posto >= static_cast<int>(posti_.size())) return;  // an empty place
    const PostoNumero& x = posti_[static_cast<size_t>(posto)];
    auto* s = new AssegnaNumero(x.id, x.nome, parentWidget());
    s->setAttribute(Qt::WA_DeleteOnClose);
    // Back on the list, with the number just chosen.
    connect(s, &AssegnaNumero::chiuso, this, [this] {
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

AssegnaNumero::AssegnaNumero(int idGiocatore, const QString& nome, QWidget* parent) : QWidget(parent), idGiocatore_(idGiocatore) {
    setObjectName(QStringLiteral("AssegnaNumero"));
    resize(Tw(9000), Tw(4200));
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\AssegnaNumero.gif"));
    Giocatore = Etichetta(this, QStringLiteral("Giocatore_0"), 360, 540, 8000, 300, nome);
    std::vector<int> liberi;
    azione([&] { liberi = NumeriLiberi(); });
    for (int i = 0; i < 18; ++i) {
        const int numero = PrimoNumeroMaglia + i;
        maglia(this, QString::number(i), 420 + (i % 9) * 930, 1080 + (i / 9) * 1200, Maglia[static_cast<size_t>(i)],
               Numero[static_cast<size_t>(i)]);
        Numero[static_cast<size_t>(i)]->setText(QString::number(numero));
        // Only the free numbers stay: the player's own is taken as well.
        const bool libero = std::find(liberi.begin(), liberi.end(), numero) != liberi.end();
        Maglia[static_cast<size_t>(i)]->setVisible(libero);
        Numero[static_cast<size_t>(i)]->setVisible(libero);
        connect(Numero[static_cast<size_t>(i)], &Immagine::cliccato, this, [this, numero] { Scegli(numero); });
    }
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "Indietro.gif", TwRect(8280, 3540, 480, 480));
    SSCommand10->setToolTip(QStringLiteral("Indietro"));
    connect(SSCommand10, &Immagine::cliccato, this, &AssegnaNumero::Indietro);
    CentraForm(this);
}

void AssegnaNumero::Scegli(int numero) {
    bool fatto = false;
    if (!azione([&] { fatto = AssegnaNumeroMaglia(idGiocatore_, numero); })) return;
    if (!fatto) return;
    close();
    Q_EMIT chiuso();
}

void AssegnaNumero::Indietro() {
    close();
    Q_EMIT chiuso();
}

}  // namespace corvana
