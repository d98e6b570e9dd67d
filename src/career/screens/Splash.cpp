/*
 * Shows a frameless splash with the game version centred near the bottom, centres it on the screen
 * and starts a single-shot timer. When the timer runs out, the splash emits `finito` and then
 * closes itself.
 */
#include "career/screens/Splash.h"
#include "career/Avvio.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"

#include <QLabel>
#include <QTimer>

namespace corvana {

Splash::Splash(int millisecondi, QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Splash"));
    setFixedSize(480, 320);
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\Splash.jpg"));
    auto* versione = new QLabel(VersioneGioco(), this);
    versione->setObjectName(QStringLiteral("Label1"));
    versione->setGeometry(0, 268, 480, 24);
    versione->setAlignment(Qt::AlignHCenter);
    versione->setStyleSheet(QStringLiteral("color: #f0a040; font-weight: bold; font-size: 15px;"));
    CentraForm(this);
    auto* t = new QTimer(this);
    t->setSingleShot(true);
    t->setInterval(millisecondi);
    Collega(t, &QTimer::timeout, this, [this] {
        // The signal is emitted before close, so receivers act while the splash still exists.
        Q_EMIT finito();
        close();
    });
    t->start();
}

}  // namespace corvana
