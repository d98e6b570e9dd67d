/*
 * Builds one cup bracket screen in two layouts: with quarti set it shows quarter-finals,
 * semi-finals and final, and without it only semi-finals and final. Each section is a heading on a
 * stretched banner followed by rows of a game text and a gold score. The results are read once in
 * the constructor from CaricaFinalEight or CaricaFinalFour, and Continua leaves the screen through
 * LasciaSchermo.
 */
#include "cups/screens/FinalEight.h"

#include "cups/VisteCoppe.h"
#include "frame/screens/Schermi.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "playoffs/screens/Celle.h"

#include <QLabel>

namespace corvana {

namespace {

const QString kPunti = QStringLiteral("rgb(255, 212, 59)");

// A heading on its banner: the banner at `top`, as far from the screen's
// right edge as from its left, the caption over it.
QLabel* intestazione(QWidget* padre, int left, int top, const QString& testo) {
    auto* banner = new Immagine(padre);
    // The banner's width is derived from the parent's width, so the parent's fixed size must be
    // set before any heading is built; the constructor does that first.
    banner->setGeometry(TwRect(left, top, padre->width() * 15 - 2 * left, 330));
    banner->setScaledContents(true);
    banner->impostaImmagine(QStringLiteral("Graphics\\Form\\BannerCoppa.gif"));
    QLabel* l = EtichettaTabellone(padre, QRect(left + 75, top, 5055, 330), true, Qt::AlignLeft | Qt::AlignVCenter, 8.25);
    l->setText(testo);
    return l;
}

void riga(QWidget* padre, int left, int top, int leftPunti, QLabel*& incontro, QLabel*& punti) {
    // the two longest clubs' names whole, clear of the score
    incontro = EtichettaTabellone(padre, QRect(left, top, 5835, 255));
    // The score sits at leftPunti, right of the 5835-wide game text: 360+5835=6195 ends before
    // 6240 in the quarter-finals layout.
    punti = EtichettaTabellone(padre, QRect(leftPunti, top, 855, 255), true, Qt::AlignCenter, 8.25, kPunti);
}

void scrivi(QLabel* incontro, QLabel* punti, const IncontroCoppa& i) {
    incontro->setText(i.incontro);
    punti->setText(i.punteggio);
}

}  // namespace

TabelloneCoppa::TabelloneCoppa(QWidget* parent, bool quarti) : QWidget(parent) {
    // Layout values per mode: text left edge, score left edge and banner indent.
    const int left = quarti ? 360 : 480, leftPunti = quarti ? 6240 : 6480, banner = quarti ? 285 : 360;
    setFixedSize(Tw(quarti ? 9570 : 7830), Tw(quarti ? 4440 : 3225));
    SfondoSchermo(this, quarti ? QStringLiteral("Graphics\\Form\\FinalEight.gif") : QStringLiteral("Graphics\\Form\\FinalFour.gif"));
    int top = 960;
    if (quarti) {
        Label1 = intestazione(this, banner, top, QStringLiteral("Quarti di Finale"));
        // Quarter-final rows at 1320, 1560, 1800 and 2040, after which the semi-finals heading
        // moves down to 2400.
        for (size_t i = 0; i < 4; ++i) riga(this, left, 1320 + 240 * static_cast<int>(i), leftPunti, Quarto[i], QuartoPt[i]);
        top = 2400;
    }
    Label2 = intestazione(this, banner, top, QStringLiteral("Semifinali"));
    // Semi-final rows sit 360 and 600 below their heading: 1320 and 1560 in the FinalFour layout,
    // where the heading stays at 960.
    for (size_t i = 0; i < 2; ++i) riga(this, left, top + 360 + 240 * static_cast<int>(i), leftPunti, Semi[i], SemiPt[i]);
    // The final's heading lands at 3360 in the FinalEight layout and at 2040 in the FinalFour
    // layout, with its single row 360 below.
    top += quarti ? 960 : 1080;
    Label3 = intestazione(this, banner, top, QStringLiteral("Finalissima"));
    riga(this, left, top + 360, leftPunti, Semi[2], SemiPt[2]);
    // Like the banners, the button's position depends on the fixed width already set.
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "continua_big.gif", TwRect(width() * 15 - 690, 120, 570, 570));
    NellaFasciaDelTitolo(SSCommand10, 40);  // whole inside the title band
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    Collega(SSCommand10, &Immagine::cliccato, this, &TabelloneCoppa::Continua);

    // Quarto and QuartoPt are created and filled only in the quarter-finals layout; in FinalFour
    // they stay null.
    const VistaFinalEight v = quarti ? CaricaFinalEight() : CaricaFinalFour();
    if (quarti)
        for (size_t i = 0; i < 4; ++i) scrivi(Quarto[i], QuartoPt[i], v.quarti[i]);
    // Index 2 of semi is the final, written into the final's row.
    for (size_t i = 0; i < 3; ++i) scrivi(Semi[i], SemiPt[i], v.semi[i]);
    CentraForm(this);
}

void TabelloneCoppa::Continua() { LasciaSchermo(this, chiuso_, QStringLiteral("AggiornaPannelli")); }

FinalEight::FinalEight(QWidget* parent) : TabelloneCoppa(parent, true) { setObjectName(QStringLiteral("FinalEight")); }
FinalFour::FinalFour(QWidget* parent) : TabelloneCoppa(parent, false) { setObjectName(QStringLiteral("FinalFour")); }

}  // namespace corvana
