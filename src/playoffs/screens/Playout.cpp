/*
 * Builds the play-out screen once in the constructor, as four slots at fixed twips positions.
 * Carica then fills the slots from the view that CaricaPlayout returns for one group. The B1 and
 * B2 buttons open a group picker and call Carica again with the group chosen. Continue leaves the
 * screen. Carica only rewrites texts and logos, so it can run any number of times on the same
 * widgets.
 */
#include "playoffs/screens/Playout.h"

#include "frame/screens/Gironi.h"
#include "frame/screens/Schermi.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "playoffs/Tabellone.h"
#include "playoffs/screens/Celle.h"

#include <QLabel>

namespace corvana {

Playout::Playout(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Playout"));
    setFixedSize(Tw(11115), Tw(6525));
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\Playout.gif"));
    TitoloConOmbra(this, QRect(2235, 75, 3735, 450), TitoloVerde, TitoloOmbra);  // in the title band, over its line
    const QString giallo = QStringLiteral("rgb(255, 212, 59)");
    // Slot k of the view maps to a place: k 0 is upper left, 1 lower left, 2 upper right, 3 lower
    // right. For example, k 3 puts its home row at 4200, its points at x 5760, its logos at 6300
    // and its names at 7320.
    for (int k = 0; k < 4; ++k) {
        const size_t i = static_cast<size_t>(k);
        const bool destra = k >= 2;
        const bool sotto = k % 2 == 1;
        const int casa = sotto ? 4200 : 1680, punteggi = sotto ? 4860 : 2340, ospiti = sotto ? 5160 : 2640;
        const int pt = destra ? 5760 : 600, img = destra ? 6300 : 1120, nome = destra ? 7320 : 2160;
        PtCas[i] = EtichettaTabellone(this, QRect(pt, casa, 495, 465), true, Qt::AlignCenter, 15.75, giallo);
        PtOsp[i] = EtichettaTabellone(this, QRect(pt, ospiti, 495, 465), true, Qt::AlignCenter, 15.75, giallo);
        // The logo starts 20 twips above the name row and is 510 tall, so it spans both the name
        // line and the town line beside it.
        CasaImg[i] = LogoTabellone(this, QRect(img, casa - 20, 900, 510));
        OspiImg[i] = LogoTabellone(this, QRect(img, ospiti - 20, 900, 510));
        lblCasa[i] = EtichettaTabellone(this, QRect(nome, casa, 2655, 240), true);
        lblLocCasa[i] = EtichettaTabellone(this, QRect(nome, casa + 240, 2655, 240));
        lblOspiti[i] = EtichettaTabellone(this, QRect(nome, ospiti, 2655, 240), true);
        lblLocOspiti[i] = EtichettaTabellone(this, QRect(nome, ospiti + 240, 2655, 240));
        // Each slot's games line sits between its two clubs, in the row held by `punteggi`.
        Serie[i] = EtichettaTabellone(this, QRect(destra ? (sotto ? 6480 : 6360) : 1200, punteggi, 3375, 240), false,
                                      Qt::AlignLeft | Qt::AlignVCenter, 8.25, QStringLiteral("rgb(200, 210, 224)"));
    }
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "continua_big.gif", TwRect(10320, 120, 690, 690));
    NellaFasciaDelTitolo(SSCommand10, 40);  // whole inside the title band
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    // the group buttons below the lower right slot's town, however long
    Command3 = NuovoPulsante(this, "Command3", "B1.gif", TwRect(9360, 5700, 690, 690));
    Image5 = NuovoPulsante(this, "Image5", "B2.gif", TwRect(10080, 5700, 690, 690));
    Collega(SSCommand10, &Immagine::cliccato, this, &Playout::Continua);
    // Each button passes its picker letters and a level, and the letter picked is appended to the
    // level: "B2" with "C" loads "B2C".
    Collega(Command3, &Immagine::cliccato, this, [this] { scegli(Command3, "ab", QStringLiteral("B1")); });
    Collega(Image5, &Immagine::cliccato, this, [this] { scegli(Image5, "ABCD", QStringLiteral("B2")); });
    CentraForm(this);
    // The screen opens on the group returned by GironePlayoutIniziale, before anything is picked.
    Carica(GironePlayoutIniziale());
}

void Playout::scegli(PulsanteImmagine* pulsante, const char* picker, const QString& livello) {
    // The picker opens 1535 twips to the left of the button (400 − 1935) and 600 twips below its
    // top.
    const QPoint dove = pulsante->pos() + QPoint(Tw(400) - Tw(1935), Tw(600));
    // When nothing is picked, the group on screen stays as it is.
    if (const auto g = ScegliGirone(QLatin1String(picker), dove, this)) Carica(livello + *g);
}

void Playout::Carica(const QString& girone) {
    // The group is stored before loading, so girone() reports the last group asked for.
    girone_ = girone;
    const VistaPlayout v = CaricaPlayout(girone);
    ScriviTitolo(TitoloVerde, TitoloOmbra, v.titolo);
    for (size_t k = 0; k < 4; ++k) {
        const SlotPlayout& s = v.slot[k];
        MostraClub(s.casa, CasaImg[k], lblCasa[k], lblLocCasa[k]);
        MostraClub(s.ospiti, OspiImg[k], lblOspiti[k], lblLocOspiti[k]);
        PtCas[k]->setText(s.vinteCasa);
        PtOsp[k]->setText(s.vinteOspiti);
        Serie[k]->setText(s.punteggi);
    }
}

// Leaves through LasciaSchermo with the chiuso_ flag and the name "AggiornaPannelli", the same way
// TabPlayoff does.
void Playout::Continua() { LasciaSchermo(this, chiuso_, QStringLiteral("AggiornaPannelli")); }

}  // namespace corvana
