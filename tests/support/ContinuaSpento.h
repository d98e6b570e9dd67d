#pragma once
// A screen's Continue that may not be pressed yet (the call-ups short of
// twelve, a draw not over), as the player sees it: in Continue's place
// stands Continue itself, its sign where the button has it, unlit (a sign
// dimmer than the lit button's, yet readable), never a blank patch.
#include "platform/ui/Immagine.h"
#include "support/Leggibilita.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace corvana::test {

// `schermo` the screen, `copertura` what stands in Continue's place,
// `continua` the Continue button (hidden meanwhile).
inline ::testing::AssertionResult ContinuaSpentoAlSuoPosto(QWidget* schermo, QWidget* copertura, const Immagine* continua) {
    if (!copertura || !copertura->isVisibleTo(schermo)) return ::testing::AssertionFailure() << "nothing stands in Continue's place";
    if (continua->isVisibleTo(schermo)) return ::testing::AssertionFailure() << "Continue is already there";
    if (copertura->geometry() != continua->geometry())
        return ::testing::AssertionFailure() << "not in Continue's place: " << copertura->x() << "," << copertura->y() << " "
                                             << copertura->width() << "x" << copertura->height();
    const QRect posto(copertura->mapTo(schermo, QPoint(0, 0)), copertura->size());
    const QImage disegno = schermo->grab().toImage().copy(posto).convertToFormat(QImage::Format_RGB32);
    // the lit button as its picture draws it, at the size of the place
    const QImage acceso = continua->pixmap().toImage().scaled(posto.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const ColoriScritta spento = LeggiScritta(disegno, disegno.rect());
    const ColoriScritta vivo = LeggiScritta(acceso, acceso.rect());
    if (spento.contrasto() < 2.0)
        return ::testing::AssertionFailure() << "a blank patch: its sign stands out " << spento.contrasto() << ":1 ("
                                             << qPrintable(spento.inchiostro.name()) << " on " << qPrintable(spento.fondo.name()) << ")";
    if (spento.contrasto() >= vivo.contrasto())
        return ::testing::AssertionFailure() << "as lit as Continue: " << spento.contrasto() << ":1 against " << vivo.contrasto() << ":1";
    // Continue's sign (its arrow) where the button has it: the marks of one
    // lie on the marks of the other.
    int segni = 0, comuni = 0, altrove = 0;
    for (int y = 0; y < disegno.height(); ++y)
        for (int x = 0; x < disegno.width(); ++x) {
            const bool suo = Contrasto(acceso.pixelColor(x, y), vivo.fondo) >= 3.0;
            const bool qui = Contrasto(disegno.pixelColor(x, y), spento.fondo) >= 1.6;
            segni += suo;
            comuni += suo && qui;
            altrove += qui && !suo;
        }
    if (segni == 0) return ::testing::AssertionFailure() << "Continue's own picture shows no sign";
    if (comuni < segni * 6 / 10 || altrove > segni)
        return ::testing::AssertionFailure() << "not Continue's sign: " << comuni << " of its " << segni << " marks drawn, " << altrove
                                             << " marks elsewhere";
    return ::testing::AssertionSuccess();
}

}  // namespace corvana::test
