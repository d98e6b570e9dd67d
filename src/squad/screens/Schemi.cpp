/*
 * Builds two screens: the tactics and weekly training schedule, and the training-camp choice it
 * can open. The tactics screen loads the saved days into giorni_, lets the user append a scheme or
 * remove only the last day, and saves the list with Continue before opening "AggiornaPannelli".
 * The camp button appears only while a camp is available. Opening it hides the tactics screen, and
 * its chiuso signal brings it back with availability checked again. The camp screen reads which
 * centres are ticked and confirms them, closing only when the outcome is neither a failure nor
 * Rifiutato.
 */
#include "squad/screens/Schemi.h"

#include "frame/screens/Schermi.h"
#include "platform/base/Formato.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "squad/Programma.h"
#include "squad/Ritiro.h"
#include "squad/screens/ControlliSquadra.h"

#include <QLabel>

namespace corvana {

namespace {
// Full width, in twips, of a scheme's efficiency bar at level 100; a level of 50 gives a bar of
// 2400 / 100 * 50 = 1200.
constexpr int kLarghezzaEffic = 2400;

// Bold heading, always 300 twips tall, shared by both screens.
QLabel* titolo(QWidget* padre, const char* nome, int left, int top, int width, const QString& testo) {
    QLabel* l = Etichetta(padre, QLatin1String(nome), left, top, width, 300, testo);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}
}  // namespace

Schemi::Schemi(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Schemi"));
    resize(Tw(10800), Tw(7200));
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\Schemi.gif"));
    titolo(this, "Serie", 360, 600, 4000, QStringLiteral("Schemi Difensivi"));
    titolo(this, "Label1", 360, 2520, 4000, QStringLiteral("Schemi Offensivi"));
    titolo(this, "Label4", 360, 4440, 4000, QStringLiteral("Altro"));
    titolo(this, "Label2", 5880, 600, 4600, QStringLiteral("Programma Settimanale di Allenamento"));
    std::array<std::optional<double>, NumeroSchemi> livelli;
    // If loading the levels fails, every entry stays empty, so every add button is hidden and
    // every bar is zero width.
    EseguiAzione([&] { livelli = LivelliSchemi(); }, TitoloDelloSchermo(this));
    for (int s = 0; s < NumeroSchemi; ++s) {
        const size_t k = static_cast<size_t>(s);
        // Schemes 0-4 sit under the defensive heading at 960, 1260 and so on; 5-9 start at 2880
        // under the offensive heading; every scheme from 10 on shares the single row at 4800 under
        // "Altro".
        const int top = s < 5 ? 960 + 300 * s : (s < 10 ? 2880 + 300 * (s - 5) : 4800);
        const QString n = QString::number(s);
        Localit[k] = new PulsanteImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Aggiungi.gif"), this);
        Localit[k]->setObjectName(QStringLiteral("Localit_") + n);
        Localit[k]->setGeometry(TwRect(360, top, 240, 240));
        Localit[k]->setToolTip(QStringLiteral("Aggiungi al programma"));
        Collega(Localit[k], &Immagine::cliccato, this, [this, s] { AggiungiSchema(s); });
        Nome[k] = Etichetta(this, QStringLiteral("Nome_") + n, 720, top, 2200, 240, NomeSchema(s));
        Effic[k] = Barra(this, QStringLiteral("Effic_") + n, QStringLiteral("GRAPHICS\\Form\\Schema.gif"), 3000, top + 30, 180);
        // A scheme is offered once its level row is found; rest has no bar.
        const auto& l = livelli[k];
        Localit[k]->setVisible(l.has_value());
        // The float product is truncated toward zero when cast to int, so a level of 33.3 gives 24
        // * 33.3 = 799.2, which becomes 799 twips.
        ImpostaLarghezza(Effic[k], l ? static_cast<int>(static_cast<float>(kLarghezzaEffic) / 100 * static_cast<float>(*l)) : 0);
        // Scheme 10 can still be added, but it never shows a bar.
        Effic[k]->setVisible(l.has_value() && s != 10);
        if (l) Effic[k]->setToolTip(FormatoNumero(*l, 0));
    }
    for (int d = 0; d < GiorniProgramma; ++d) {
        const size_t k = static_cast<size_t>(d);
        const int top = 1080 + 420 * d;
        Etichetta(this, QStringLiteral("Giorno_%1").arg(d + 1), 5880, top, 1000, 240, QStringLiteral("Giorno %1:").arg(d + 1));
        Allen[k] = Etichetta(this, QStringLiteral("Allen_%1").arg(d + 1), 6960, top, 2600, 240);
        EliminaGiorno[k] = new PulsanteImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Elimina.gif"), this);
        EliminaGiorno[k]->setObjectName(QStringLiteral("Elimina_%1").arg(d));
        EliminaGiorno[k]->setGeometry(TwRect(9720, top - 60, 360, 360));
        EliminaGiorno[k]->setToolTip(QStringLiteral("Togli dal programma"));
        Collega(EliminaGiorno[k], &Immagine::cliccato, this, [this, d] { Elimina(d); });
    }
    QLabel* nota =
        Etichetta(this, QStringLiteral("Label3"), 5880, 3780, 4560, 1200,
                  QStringLiteral("Una volta impostato il programma degli allenamenti, non è necessario variarlo ad ogni partita, in "
                                 "quanto i risultati degli allenamenti pianificati cambieranno di mese in mese."));
    nota->setWordWrap(true);
    nota->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdAllenamenti = NuovoPulsante(this, "cmdAllenamenti", "Allenamenti.gif", TwRect(5880, 5520, 720, 720));
    cmdAllenamenti->setToolTip(QStringLiteral("Effettua un ritiro con preparazione"));
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "continua_big.gif", TwRect(9960, 6480, 480, 480));
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    Collega(cmdAllenamenti, &Immagine::cliccato, this, &Schemi::Allenamenti);
    Collega(SSCommand10, &Immagine::cliccato, this, &Schemi::Continua);
    CentraForm(this);
    CaricaSettimana();
    bool disponibile = false;
    // The camp button is hidden when the check fails as well as when no camp is available.
    EseguiAzione([&] { disponibile = RitiroDisponibile(); }, TitoloDelloSchermo(this));
    cmdAllenamenti->setVisible(disponibile);
}

void Schemi::CaricaSettimana() {
    // A failed load leaves giorni_ as it was, and the rows are redrawn either way.
    EseguiAzione([this] { giorni_ = corvana::CaricaSettimana(); }, TitoloDelloSchermo(this));
    mostraGiorni();
}

void Schemi::mostraGiorni() {
    const int n = static_cast<int>(giorni_.size());
    for (int d = 0; d < GiorniProgramma; ++d) {
        // Days beyond the programmed count are blanked, so a shorter list clears the old names.
        Allen[static_cast<size_t>(d)]->setText(d < n ? NomeSchema(giorni_[static_cast<size_t>(d)]) : QString());
        // Only the last programmed day can be taken away.
        EliminaGiorno[static_cast<size_t>(d)]->setVisible(d == n - 1);
    }
}

void Schemi::AggiungiSchema(int schema) {
    // Adding is refused when every day is already filled, or when the scheme has no name.
    if (static_cast<int>(giorni_.size()) >= GiorniProgramma || NomeSchema(schema).isEmpty()) return;
    giorni_.push_back(schema);
    mostraGiorni();
}

void Schemi::Elimina(int indice) {
    // Mirrors mostraGiorni, where only the last row shows its delete button. A stale click on
    // another row does nothing, and so does any click when the list is empty.
    if (indice != static_cast<int>(giorni_.size()) - 1) return;
    giorni_.pop_back();
    mostraGiorni();
}

void Schemi::Allenamenti() {
    cmdAllenamenti->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Allenamenti_over.gif"));
    cmdAllenamenti->repaint();
    // The camp is a sibling in the same parent, so it can stay shown while this screen is hidden.
    auto* a = new corvana::Allenamenti(parentWidget());
    a->setAttribute(Qt::WA_DeleteOnClose);
    // the camp stands in this screen's place, under its one title
    ImpostaTitolo(a, TitoloDelloSchermo(this));
    // tornaDalRitiro is the only path back to this screen; the camp emits chiuso only after a
    // confirmed choice.
    Collega(a, &corvana::Allenamenti::chiuso, this, &Schemi::tornaDalRitiro);
    hide();  // the days not saved yet stay as they are
    a->show();
    a->raise();
    cmdAllenamenti->impostaNormale(QStringLiteral("GRAPHICS\\BUTTON\\Allenamenti.gif"));
}

void Schemi::tornaDalRitiro() {
    // Going on the camp may use up its availability, so the button is checked again before the
    // screen reappears.
    bool disponibile = false;
    EseguiAzione([&] { disponibile = RitiroDisponibile(); }, TitoloDelloSchermo(this));
    cmdAllenamenti->setVisible(disponibile);
    show();
    raise();
}

void Schemi::Continua() {
    SSCommand10->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\continua_big_over.gif"));
    SSCommand10->repaint();
    // On failure the button is reset and the screen stays open with the unsaved days.
    if (!EseguiAzione([this] { SalvaSettimana(giorni_); }, TitoloDelloSchermo(this))) {
        SSCommand10->impostaNormale(QStringLiteral("GRAPHICS\\BUTTON\\continua_big.gif"));
        return;
    }
    close();
    ApriSchermo(QStringLiteral("AggiornaPannelli"));
}

// ---- the training camp ----------------------------------------------------------------

Allenamenti::Allenamenti(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Allenamenti"));
    resize(Tw(9000), Tw(4500));
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\Ritiro.gif"));
    // The column headings share one object name, "Label10".
    const std::pair<int, const char*> titoli[] = {{840, "Nome Centro"}, {3720, "Costo"}, {5040, "Efficenza"}, {6720, "Affaticamento"}};
    for (const auto& [left, testo] : titoli) titolo(this, "Label10", left, 600, 1700, QLatin1String(testo));
    for (int i = 0; i < NumeroCentri; ++i) {
        const size_t k = static_cast<size_t>(i);
        const CentroRitiro& c = CentriRitiro()[k];
        const int top = 1080 + 480 * i;
        const QString n = QString::number(i);
        chkScelto[k] = Figura(this, QStringLiteral("chkScelto_") + n, 360, top, 240, 240);
        // The tag holds the tick state; Continua counts a centre as chosen only when it reads "1".
        chkScelto[k]->impostaTag(QStringLiteral("0"));
        chkScelto[k]->setCursor(Qt::PointingHandCursor);
        ImpostaCheck(chkScelto[k], false, false);
        Collega(chkScelto[k], &Immagine::cliccato, this, [this, i] { Scegli(i); });
        NomeCentro[k] = Etichetta(this, QStringLiteral("NomeCentro_") + n, 840, top, 2800, 240, QString::fromUtf8(c.nome));
        Costo[k] = Etichetta(this, QStringLiteral("Costo_") + n, 3720, top, 1200, 240, FormatoSoldi(c.prezzo));
        ForzaImg[k] = Barra(this, QStringLiteral("ForzaImg_") + n, QStringLiteral("graphics\\Form\\Allenamenti.gif"), 5040, top + 30, 180);
        // Efficiency falls as the index rises: centre 0 gets 5 * 1485 / 5 = 1485 twips, centre 1
        // gets 4 * 1485 / 5 = 1188.
        ImpostaLarghezza(ForzaImg[k], (5 - i) * 1485 / 5);
        BarraStato[k] =
            Barra(this, QStringLiteral("BarraStato_") + n, QStringLiteral("GRAPHICS\\Form\\Allenamenti_Fatica.gif"), 6720, top + 30, 180);
        // Fatigue rises with the index: centre 0 gets 297 twips, centre 4 gets 1485.
        ImpostaLarghezza(BarraStato[k], (i + 1) * 297);
    }
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "continua_big.gif", TwRect(8280, 3840, 480, 480));
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    Collega(SSCommand10, &Immagine::cliccato, this, &Allenamenti::Continua);
    CentraForm(this);
}

void Allenamenti::Scegli(int centro) {
    // Out-of-range indexes are ignored. A click only ever ticks its centre and never clears it.
    if (centro < 0 || centro >= NumeroCentri) return;
    ImpostaCheck(chkScelto[static_cast<size_t>(centro)], true, false);
}

void Allenamenti::Continua() {
    std::array<bool, NumeroCentri> scelti{};
    // The choice is read from the tags alone, not from the images.
    for (size_t i = 0; i < scelti.size(); ++i) scelti[i] = chkScelto[i]->tag() == QLatin1String("1");
    EsitoRitiro esito = EsitoRitiro::Nessuno;
    // On a failed call or a refused camp the screen stays open and chiuso is not sent, so the
    // tactics screen stays hidden.
    if (!EseguiAzione([&] { esito = ConfermaRitiro(scelti); }, TitoloDelloSchermo(this)) || esito == EsitoRitiro::Rifiutato) return;
    SSCommand10->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\continua_big_over.gif"));
    SSCommand10->repaint();
    close();
    // Sent after close() so that tornaDalRitiro shows the tactics screen again.
    Q_EMIT chiuso();
}

}  // namespace corvana
