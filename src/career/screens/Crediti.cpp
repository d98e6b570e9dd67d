/*
 * Shows a fixed-size credits screen: a background and eight centred, wrapped labels laid out from
 * one table. A mouse release on the screen closes it, and closeEvent reopens the menu.
 * menuMostrato_ keeps the menu from opening twice when the close event arrives more than once.
 */
#include "career/screens/Crediti.h"
#include "career/Avvio.h"
#include "frame/screens/Schermi.h"
#include "platform/ui/Immagine.h"

#include <QCloseEvent>
#include <QLabel>

namespace corvana {

Crediti::Crediti(QWidget* parent) : ConBordo<QWidget>(parent) {
    setFixedSize(500, 360);
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\Crediti.gif"))->setObjectName(QStringLiteral("Image1"));

    // Each row gives the object name, text, top and height; a null text takes the game version
    // instead, so Label2 shows VersioneGioco.
    const struct {
        const char* nome;
        const char* testo;
        int y;
        int h;
        const char* stile;
    } righe[] = {
        // the heading clear of the line under the title band
        {"Label1", "Corvana 2008", 46, 32, "color: white; font-size: 26px; font-weight: bold;"},
        {"Label2", nullptr, 82, 20, "color: #f0b040; font-size: 13px;"},  // the version
        {"Label3", "Un gioco di gestione di una società di pallacanestro italiana.", 110, 20, "color: white;"},
        {"Label4", "Grazie a chi ha giocato, provato e consigliato: questa stagione è anche vostra.", 140, 40, "color: white;"},
        {"Label5", "Il gioco è gratuito.", 195, 20, "color: #c8d2e0;"},
        {"Label6",
         "Società, giocatori, allenatori, arbitri, loghi e competizioni sono di fantasia; "
         "città e nazioni sono reali.",
         220, 40, "color: #c8d2e0;"},
        {"Label7", "Nessun nome o marchio reale è usato.", 265, 20, "color: #c8d2e0;"},
        {"Label8", "Fai clic per tornare al menu.", 315, 20, "color: #8090a8; font-size: 11px;"},
    };
    for (const auto& r : righe) {
        // The literals hold accented letters, hence fromUtf8.
        auto* l = new QLabel(r.testo ? QString::fromUtf8(r.testo) : VersioneGioco(), this);
        l->setObjectName(QLatin1String(r.nome));
        // Every label shares x 30 and width 440, leaving 30 pixels on each side of the 500-wide
        // screen.
        l->setGeometry(30, r.y, 440, r.h);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setStyleSheet(QLatin1String(r.stile));
    }
    CentraForm(this);
}

void Crediti::mouseReleaseEvent(QMouseEvent*) { close(); }

void Crediti::closeEvent(QCloseEvent* e) {
    // However the credits close, the menu comes back exactly once.
    if (!menuMostrato_) {
        menuMostrato_ = true;
        ApriSchermo(QStringLiteral("Menu"));
    }
    // Accepted unconditionally, so the close is never refused, whether or not the menu was opened
    // here.
    e->accept();
}

}  // namespace corvana
