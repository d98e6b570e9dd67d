/*
 * Builds the mode-choice screen, 9000 by 6000 twips. Each half holds a description and a note
 * above a large button: one opens the free-club screen Nuovo, the other NuovaCarriera. A back
 * picture in the title band returns to the menu. Positions are written in twips and turned into
 * pixels by Tw and TwRect. A mode whose screen is unavailable leaves this screen as it is.
 */
#include "career/screens/Modalita.h"
#include "frame/screens/Schermi.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"

#include <QLabel>

namespace corvana {

namespace {
// The two choices, each in its half of the court drawn on the background
// (whose sides stand 540 twips in from the screen's edges), clear of its
// lines and of the centre circle.
constexpr int kColonna = 3600, kSinistra = 600, kDestra = 9000 - kSinistra - kColonna;
}  // namespace

Modalita::Modalita(QWidget* parent) : QWidget(parent) {
    setFixedSize(Tw(9000), Tw(6000));
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\Modalita.gif"));

    // piccola picks the dimmer, smaller style used for the two notes in brackets.
    auto etichetta = [this](const QString& testo, QRect r, const char* nome, bool piccola) {
        auto* l = new QLabel(testo, this);
        l->setObjectName(QLatin1String(nome));
        l->setGeometry(r);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setStyleSheet(piccola ? QStringLiteral("color: #c8d2e0; font-size: 11px;") : QStringLiteral("color: white; font-size: 13px;"));
        return l;
    };
    Label1[0] = etichetta(QStringLiteral("Scegli una squadra, partecipa al campionato al quale è iscritta e portala anno dopo "
                                         "anno, alla vittoria su tutti i campi!"),
                          TwRect(kSinistra, 1350, kColonna, 1650), "Label1_0", false);
    Label2 = etichetta(QStringLiteral("(è possibile scegliere la squadra )"), TwRect(kSinistra, 3660, kColonna, 330), "Label2", true);
    // kDestra is 9000 - 600 - 3600 = 4800, so the right column, from 4800 to 8400, stands as far
    // from the right edge as the left one does from the left.
    Label1[1] = etichetta(QStringLiteral("Metti in gioco le tue abilità: valuta le offerte che ti arrivano dalle società e "
                                         "accresci la tua fama fino ad arrivare al vertice!"),
                          TwRect(kDestra, 1350, kColonna, 1650), "Label1_1", false);
    Label3 = etichetta(QStringLiteral("(ogni anno si può cambiare squadra)"), TwRect(kDestra, 3660, kColonna, 330), "Label3", true);

    Image3 = new PulsanteImmagine(QStringLiteral("Graphics\\Button\\continua_big.gif"), this);
    Image3->setObjectName(QStringLiteral("Image3"));
    // Each big button is 720 twips square and centred in its column: the left one starts at 600 +
    // 1800 - 360 = 2040.
    Image3->setGeometry(TwRect(kSinistra + kColonna / 2 - 360, 4050, 720, 720));
    Image1 = new PulsanteImmagine(QStringLiteral("Graphics\\Button\\continua_big.gif"), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(TwRect(kDestra + kColonna / 2 - 360, 4050, 720, 720));
    Image2 = new Immagine(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    NellaFasciaDelTitolo(Image2, 36);  // whole inside the title band
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->impostaImmagine(QStringLiteral("Graphics\\Button\\Indietro.gif"));

    // Shared by both buttons: it lights the pressed picture and repaints it before the screen
    // closes, and does nothing at all when the target screen is unavailable.
    auto scegli = [this](PulsanteImmagine* b, const QString& schermo) {
        if (!SchermoDisponibile(schermo)) return;
        b->impostaImmagine(QStringLiteral("Graphics\\Button\\continua_big_over.gif"));
        b->repaint();
        close();
        ApriSchermo(schermo);
    };
    Collega(Image3, &Immagine::cliccato, this, [this, scegli] { scegli(Image3, QStringLiteral("Nuovo")); });
    Collega(Image1, &Immagine::cliccato, this, [this, scegli] { scegli(Image1, QStringLiteral("NuovaCarriera")); });
    Collega(Image2, &Immagine::cliccato, this, [this] {
        close();
        ApriSchermo(QStringLiteral("Menu"));
    });
    CentraForm(this);
}

}  // namespace corvana
