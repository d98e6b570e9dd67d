#pragma once
// Pictures in screen tests: the built game's pictures in a test's own game
// folder, and a picture button as the player sees it.
#include "platform/files/Percorsi.h"
#include "platform/ui/Immagine.h"
#include "support/Supporto.h"

#include <QDir>
#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

namespace corvana::test {

// The built game's pictures in `cartella` (linked, not copied).
inline void CollegaGrafica(const CartellaGioco& cartella) {
    QDir(cartella.percorso()).rmdir(QStringLiteral("Graphics"));
    QFile::link(CartellaGiocoCostruita() + QStringLiteral("Graphics"), cartella.file(QStringLiteral("Graphics")));
    SvuotaCacheFile();
}

// The picture button `nome` of `schermo` is on screen with its picture, at
// the picture's own size: EXPECT_TRUE(test::PulsanteVisibile(s, "SSCommand10")).
inline ::testing::AssertionResult PulsanteVisibile(QWidget* schermo, const char* nome) {
    auto* b = schermo->findChild<PulsanteImmagine*>(QLatin1String(nome));
    if (!b) return ::testing::AssertionFailure() << schermo->objectName().toStdString() << " has no button " << nome;
    if (!b->isVisible()) return ::testing::AssertionFailure() << nome << " is hidden";
    if (b->pixmap().isNull()) return ::testing::AssertionFailure() << nome << " shows no picture: " << b->immagine().toStdString();
    if (b->size() != b->pixmap().size())
        return ::testing::AssertionFailure() << nome << " is " << b->width() << "x" << b->height() << ", its picture "
                                             << b->pixmap().width() << "x" << b->pixmap().height();
    return ::testing::AssertionSuccess();
}

}  // namespace corvana::test
