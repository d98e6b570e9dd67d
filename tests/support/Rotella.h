#pragma once
// The mouse wheel as the player turns it over a screen: each notch comes as
// the windowing system brings it, to the control under the mouse, and a turn
// that control does not use goes up to the windows around it.
#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <cstdlib>
#include <optional>

namespace corvana::test {

// `scatti` turns of the wheel with the mouse resting on `punto` of `w` (its
// middle when none is given): a positive count turns it toward the player,
// which brings up the rows further down a list. Each turn is one event of
// `passo` eighths of a degree: 120 for a notch of a common wheel, less for
// the finer steps of a touchpad. The turns reach the window as the display
// sends them, and the window hands them to whatever is under the mouse.
inline void GiraRotella(QWidget* w, int scatti, std::optional<QPoint> punto = {}, int passo = 120) {
    QWidget* finestra = w->window();
    const QPoint p = w->mapTo(finestra, punto.value_or(w->rect().center()));
    for (int i = 0; i < std::abs(scatti); ++i) {
        QWheelEvent e(QPointF(p), QPointF(finestra->mapToGlobal(p)), QPoint(), QPoint(0, scatti > 0 ? -passo : passo), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        // as the display's own event (sendEvent would make it the program's)
        QSpontaneKeyEvent::setSpontaneous(&e);
        QCoreApplication::instance()->notify(finestra->windowHandle(), &e);
    }
}

}  // namespace corvana::test
