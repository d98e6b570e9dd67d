/*
 * Builds the All-Star dialog in one of two modes on a single layout of 24 player rows, twelve per
 * column, each with a flag, surname, second text and strength bar, plus column headers and the two
 * coaches. In squad mode the rows come from SelezioneAllStar for the Italian and foreign
 * selections, and the second text is the role. In result mode they come from the "Giocatori" rows
 * of the screen parameters, the second text is the points, and rows 0-11 and 12-23 are summed into
 * the two score labels. RegistraSchermiAllStar registers both modes, and each runs the dialog
 * modally until Continue accepts it.
 */
#include "cups/screens/AllStar.h"

#include "core/Letture.h"
#include "core/SquadreRiservate.h"
#include "cups/AllStar.h"
#include "cups/VisteCoppe.h"
#include "frame/screens/Schermi.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "playoffs/screens/Celle.h"

#include <QLabel>
#include <QVariantList>

namespace corvana {

namespace allstar {
namespace {
const QString kColoreTesto = QStringLiteral("white");

// Every row label is 240 high, matching the 240 step between rows, so a column of 12 rows spans
// 2880 from 1320.
QLabel* testo(QWidget* padre, int l, int t, int w, bool grassetto = false, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
    return EtichettaTabellone(padre, QRect(l, t, w, 240), grassetto, a, 8.25, kColoreTesto);
}
}  // namespace
}  // namespace allstar

AllStar::AllStar(bool risultato, const ParametriSchermo& p, QWidget* parent)
    : QDialog(parent ? parent->window() : nullptr, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(risultato ? QStringLiteral("AllStarRisu") : QStringLiteral("AllStar"));
    setModal(true);
    setFixedSize(Tw(9690), Tw(4950));
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\AllStar.gif"));
    // Light bands behind the even rows of each column.
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 12; r += 2) {
            auto* banda = new QLabel(this);
            banda->setGeometry(TwRect(c == 0 ? 240 : 4920, 1320 + 240 * r, 4440, 240));
            banda->setStyleSheet(QStringLiteral("background: rgba(224, 224, 224, 40);"));
        }
    for (size_t r = 0; r < 24; ++r) {
        const bool destra = r >= 12;
        // r%12 puts rows 12-23 beside rows 0-11: r=13 is the right column's second row, at top
        // 1560.
        const int top = 1320 + 240 * static_cast<int>(r % 12);
        FlagGio[r] = new Immagine(this);
        FlagGio[r]->setGeometry(TwRect(destra ? 4920 : 240, top, 240, 240));
        FlagGio[r]->setScaledContents(true);
        Nome[r] = allstar::testo(this, destra ? 5235 : 555, top, 2535);
        Ruolo[r] = allstar::testo(this, destra ? 7440 : 2760, top, 615, risultato, Qt::AlignCenter);
        ForzaImgPl[r] = new Immagine(this);
        ForzaImgPl[r]->setScaledContents(true);
        // The bar starts 0 wide; mostra sets its real width, and rows it never fills keep it at 0.
        ForzaImgPl[r]->setGeometry(TwRect(destra ? 8160 : 3480, top + 20, 0, 195));
    }
    Label10[3] = allstar::testo(this, 360, 975, 4200, true);
    Label10[0] = allstar::testo(this, 5040, 975, 4200, true);
    Label10[3]->setText(risultato ? QStringLiteral("Selezione Stranieri") : QStringLiteral("Nazionale Italiana"));
    Label10[0]->setText(risultato ? QStringLiteral("Nazionale Italiana") : QStringLiteral("Selezione Stranieri"));
    allstar::testo(this, 360, 4560, 800, true)->setText(QStringLiteral("Coach"));
    allstar::testo(this, 5040, 4560, 800, true)->setText(QStringLiteral("Coach"));
    // Slots 31 and 32 are the coaches, not players; their columns swap with the mode, so in the
    // result the 998 coach stands on the right.
    Nome[31] = allstar::testo(this, risultato ? 5880 : 1200, 4560, 3000);
    Nome[32] = allstar::testo(this, risultato ? 1200 : 5880, 4560, 3000);
    // the result names the coaches of the game, whoever coaches the selections now
    Nome[31]->setText(risultato ? Parametro<QString>(p, "Coach998") : LeggiAllenatoreSquadra(kSelezioneItaliani).toString());
    Nome[32]->setText(risultato ? Parametro<QString>(p, "Coach997") : LeggiAllenatoreSquadra(kSelezioneStranieri).toString());

    auto mostra = [this](size_t r, const GiocatoreAllStar& g, const QString& secondo) {
        // An id of 0 marks an empty slot, which keeps its blank initial labels, no flag and a
        // zero-wide bar.
        if (g.id == 0) return;
        Nome[r]->setText(g.cognome);
        Ruolo[r]->setText(secondo);
        FlagGio[r]->impostaImmagine(QStringLiteral("Graphics\\Flags\\") + g.stato + QStringLiteral(".ico"));
        const int w = LarghezzaForzaAllStar(g.forza);
        ForzaImgPl[r]->resize(Tw(w), ForzaImgPl[r]->height());
        // A zero width hides the bar, so no image is loaded for a player without strength.
        ForzaImgPl[r]->setVisible(w > 0);
        if (w > 0) ForzaImgPl[r]->impostaImmagine(QStringLiteral("GRAPHICS\\Form\\Forza50.gif"));
    };
    if (risultato) {
        lblCasa = EtichettaTabellone(this, QRect(3840, 765, 735, 375), true, Qt::AlignCenter, 14, allstar::kColoreTesto);
        lblOspiti = EtichettaTabellone(this, QRect(8520, 760, 735, 375), true, Qt::AlignCenter, 14, allstar::kColoreTesto);
        int casa = 0, ospiti = 0;
        const QVariantList righe = Parametro<QVariantList>(p, "Giocatori");
        // Stops at whichever comes first, 24 rows or the rows supplied; rows beyond a short list
        // stay blank.
        for (size_t r = 0; r < 24 && r < static_cast<size_t>(righe.size()); ++r) {
            // each player as the game had him: the rows carry what the screen shows
            const QVariantMap riga = righe[static_cast<qsizetype>(r)].toMap();
            const GiocatoreAllStar g{Parametro<int>(riga, "Id"),        Parametro<QString>(riga, "Cognome"), {},
                                     Parametro<QString>(riga, "Stato"), Parametro<double>(riga, "Forza"),    0};
            // An empty slot adds nothing to its side's total, even if its row carries Punti.
            const int punti = g.id == 0 ? 0 : Parametro<int>(riga, "Punti");
            (r < 12 ? casa : ospiti) += punti;
            // The points take the role's place, drawn bold because the role labels were made with
            // grassetto set to risultato.
            mostra(r, g, QString::number(punti));
        }
        lblCasa->setText(QString::number(casa));
        lblOspiti->setText(QString::number(ospiti));
    } else {
        // Only the first 12 of each selection are shown, and the counter also advances for entries
        // with id 0, which leave their row blank.
        size_t r = 0;
        for (const GiocatoreAllStar& g : SelezioneAllStar(kSelezioneItaliani))
            if (r < 12) mostra(r++, g, g.ruolo);
        // Reset to 12 so the foreigners always start in the right column, even when fewer than 12
        // Italians were placed.
        r = 12;
        for (const GiocatoreAllStar& g : SelezioneAllStar(kSelezioneStranieri))
            if (r < 24) mostra(r++, g, g.ruolo);
    }
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "continua_big.gif", TwRect(9000, 0, 690, 690));
    NellaFasciaDelTitolo(SSCommand10, 40);  // whole inside the title band
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    // Continue is the only way out, since reject is overridden to do nothing.
    Collega(SSCommand10, &Immagine::cliccato, this, &QDialog::accept);
}

void RegistraSchermiAllStar() {
    for (const bool risultato : {false, true}) {
        // The result screen declares the three parameter keys its constructor reads; the squad
        // screen needs none.
        RegistroSchermi::istanza().registra(risultato ? QStringLiteral("AllStarRisu") : QStringLiteral("AllStar"),
                                            QStringLiteral("All Star Game"),
                                            risultato ? QStringList{"Giocatori", "Coach998", "Coach997"} : QStringList{},
                                            [risultato](QWidget* desk, const ParametriSchermo& p) -> QWidget* {
                                                // the game goes on once the player has closed it
                                                AllStar a(risultato, p, desk);
                                                CentraForm(&a);
                                                // exec blocks until Continue; the dialog lives on
                                                // the stack and is destroyed on return, so the
                                                // factory hands back nullptr and no widget.
                                                a.exec();
                                                return nullptr;
                                            });
    }
}

}  // namespace corvana
