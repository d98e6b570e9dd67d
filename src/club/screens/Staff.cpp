/*
 * Builds the staff screen with one row per role 1–4: a picture button that leaves for StaffChange
 * with that role, the member's name, a star strip and a description. The Continue button and the
 * Label1 image both return to the desk. Carica fills names and stars from StaffAssunto once all
 * rows exist, and ImpostaStelle sizes each strip to its star count.
 */
#include "club/screens/Staff.h"

#include "frame/screens/Schermi.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <algorithm>

namespace corvana {

void ImpostaStelle(Immagine* strip, int stelle) {
    strip->impostaImmagine(QStringLiteral("GRAPHICS\\Form\\Forza50.gif"));
    BarraTagliata(strip);
    // Stars are clamped to 0–5 at 210 twips each: 3 stars give 630, −1 gives 0 and 7 gives 1050.
    // Tw converts the width to pixels.
    const int twips = std::clamp(stelle, 0, 5) * 210;
    // The width in twips is also kept as a property of the strip.
    strip->setProperty("larghezzaTwips", twips);
    strip->resize(Tw(twips), 13);
}

namespace {

const char* const tooltip[4] = {"Sostituisci GM", "Sostituisci ViceAllenatore", "Sostituisci Fisioterapista",
                                "Sostituisci Preparatore Atletico"};
const char* const descrizioni[4] = {
    "Il General Manager influisce sul mercato acquisti e cessioni della Società, dando prestigio al nome della squadra nel settore delle "
    "contrattazioni",
    "Il Vice Allenatore è determinante per la buona riuscita delle sessioni di allenamento, influenza l'esito degli allenamenti mensili",
    "Il Fisioterapista può ridurre notevolmente i tempi di recupero di un giocatore infortunato, permettendo un rientro in tempi ridotti",
    "Il Preparatore Atletico permette il recupero della forma dei giocatori tra una partita e la successiva, prevenendo gli affaticamenti"};

}  // namespace

Staff::Staff(QWidget* parent) : QWidget(parent) {
    setFixedSize(720, 520);
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\Staff.gif"));
    for (int i = 0; i < 4; ++i) {
        const int y = 60 + i * 112;
        // Roles are numbered from 1, so row i is role i + 1. CodiceRuoloStaff supplies the
        // picture's file suffix.
        Image1[i] = new PulsanteImmagine(QStringLiteral("Graphics\\Form\\Staff_%1.gif").arg(CodiceRuoloStaff(i + 1)), this);
        Image1[i]->setObjectName(QStringLiteral("Image1_%1").arg(i));
        Image1[i]->setGeometry(20, y, 64, 64);
        Image1[i]->setToolTip(QString::fromUtf8(tooltip[i]));
        Collega(Image1[i], &PulsanteImmagine::cliccato, this, [this, i] {
            // "tipo" carries the role 1–4, which the StaffChange registration reads as an int.
            LasciaSchermo(this, chiuso_, QStringLiteral("StaffChange"), {{QStringLiteral("tipo"), i + 1}});
        });
        // Names start empty and are filled by Carica.
        NomeStaff[i] = EtichettaSchermo(this, QStringLiteral("Staff_%1").arg(i), {}, QRect(100, y, 400, 22),
                                        "color: white; font-weight: bold; font-size: 14px;");
        ForzaImg[i] = new Immagine(this);
        ForzaImg[i]->setObjectName(QStringLiteral("ForzaImg_%1").arg(i));
        ForzaImg[i]->move(100, y + 26);
        Label2[i] = EtichettaSchermo(this, QStringLiteral("Label2_%1").arg(i), QString::fromUtf8(descrizioni[i]),
                                     QRect(100, y + 44, 600, 48), "color: #c8d2e0;");
        Label2[i]->setWordWrap(true);
    }
    Image2 = NuovoPulsante(this, "Image2", "continua_big.gif", QRect(656, 6, 48, 48));
    NellaFasciaDelTitolo(Image2, 36);  // whole inside the title band
    Image2->setToolTip(QStringLiteral("Continua"));
    Label1 = new Immagine(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(560, 6, 92, 48);
    Label1->setCursor(Qt::PointingHandCursor);
    // One lambda serves both the button and the image, so either one leaves the same way and sets
    // the same chiuso_.
    const auto continua = [this] { LasciaSchermo(this, chiuso_, QStringLiteral("AggiornaPannelli")); };
    Collega(Image2, &PulsanteImmagine::cliccato, this, continua);
    Collega(Label1, &Immagine::cliccato, this, continua);
    CentraForm(this);
    // Called last, because it writes NomeStaff and ForzaImg, which the loop creates.
    Carica();
}

void Staff::Carica() {
    // Row i shows membri[i].
    const std::array<MembroStaff, 4> membri = StaffAssunto();
    for (int i = 0; i < 4; ++i) {
        NomeStaff[i]->setText(membri[i].nome);
        ImpostaStelle(ForzaImg[i], membri[i].stelle);
    }
}

}  // namespace corvana
