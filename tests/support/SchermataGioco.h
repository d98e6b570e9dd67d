#pragma once
// For pictures only (tests that take them run when CORVANA_SCHERMATE names a
// folder): the game's window at 1280×1024 as the player sees it, the windows
// open over it (dialogs, modal screens) drawn in their places.
#include "support/AppSchermi.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>

namespace corvana::test {

// The picture, to be saved now or later (once a test's full disk has room
// again).
inline QPixmap FinestraDiGioco(QWidget* finestra) {
    finestra = finestra->window();
    if (finestra->size() != QSize(1280, 1024)) finestra->resize(1280, 1024);
    Elabora();
    QPixmap quadro = finestra->grab();
    QPainter p(&quadro);
    const auto sopra = [finestra](const QWidget* w) {
        for (const QWidget* x = w->parentWidget(); x; x = x->parentWidget())
            if (x == finestra) return true;
        return false;
    };
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != finestra && w->isVisible() && sopra(w)) p.drawPixmap(finestra->mapFromGlobal(w->geometry().topLeft()), w->grab());
    p.end();
    return quadro;
}

// Saved in the folder CORVANA_SCHERMATE names.
inline void SalvaQuadro(const QPixmap& quadro, const QString& nome) {
    const QString cartella = qEnvironmentVariable("CORVANA_SCHERMATE");
    QDir().mkpath(cartella);
    quadro.save(QDir(cartella).filePath(nome));
}

inline void SalvaFinestraDiGioco(QWidget* finestra, const QString& nome) {
    if (!SchermateRichieste() || !finestra) return;
    SalvaQuadro(FinestraDiGioco(finestra), nome);
}

}  // namespace corvana::test
