#include "support/Supporto.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

// The folders of src/ that a layer may include: the platform only itself,
// the base folder of the game (core) the platform and itself.
TEST(Strati, ThePlatformAndCoreIncludeNothingAboveThem) {
    const struct {
        const char* cartella;
        QStringList ammesse;
    } strati[] = {
        {"platform", {"platform"}},
        {"core", {"platform", "core"}},
    };
    const QRegularExpression inclusione(QStringLiteral("^#include \"([a-z]+)/"), QRegularExpression::MultilineOption);
    for (const auto& s : strati) {
        const QString radice = test::SorgenteProgetto() + QStringLiteral("src/") + QLatin1String(s.cartella);
        int letti = 0;
        for (QDirIterator it(radice, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString nome = it.next();
            QFile f(nome);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
            ++letti;
            for (auto m = inclusione.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();) {
                const QString cartella = m.next().captured(1);
                EXPECT_TRUE(s.ammesse.contains(cartella)) << nome.toStdString() << " includes " << cartella.toStdString();
            }
        }
        EXPECT_GT(letti, 0) << s.cartella;
    }
}

}  // namespace
