// A career table has one name in the whole game, its object in core
// (TabGiocatori, core/Contesto.h): the game's code outside core never spells
// its stem ("Giocatori_"), nor wraps its name in a helper of its own, and a
// test never hands the stem to the game's Tab or NomeTabella. Read from the
// sources: a table named another way shows here by file and line.
#include "core/Schema.h"
#include "support/Supporto.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace corvana::nomitabelle {
namespace {

// The career tables' names in core, by stem: "Giocatori_" → "TabGiocatori".
QHash<QString, QString> NomiInCore() {
    QFile f(test::SorgenteProgetto() + QStringLiteral("src/core/Contesto.h"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QRegularExpression nome(QStringLiteral(R"re(inline constexpr TabellaDiCarriera (\w+)\{"(\w+)"\};)re"));
    QHash<QString, QString> r;
    for (auto m = nome.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();) {
        const auto t = m.next();
        r.insert(t.captured(2), t.captured(1));
    }
    return r;
}

// Each line of the C++ files under the folders `cartelle` (relative to the
// source tree) but those under `tranne`, comments left out, that matches
// `cosa`: "file:line: text".
QStringList RigheDeiSorgenti(const QStringList& cartelle, const QString& tranne, const QRegularExpression& cosa) {
    QStringList r;
    for (const QString& cartella : cartelle) {
        const QString radice = test::SorgenteProgetto() + cartella;
        for (QDirIterator it(radice, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString nome = it.next();
            const QString relativo = nome.mid(test::SorgenteProgetto().size());
            if (!tranne.isEmpty() && relativo.startsWith(tranne)) continue;
            QFile f(nome);
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
            int riga = 0;
            for (const QString& testo : QString::fromUtf8(f.readAll()).split(u'\n')) {
                ++riga;
                if (const QString t = testo.trimmed(); !t.startsWith(QLatin1String("//")) && cosa.match(t).hasMatch())
                    r << QStringLiteral("%1:%2: %3").arg(relativo).arg(riga).arg(t);
            }
        }
    }
    return r;
}

// The stems as one alternation, longest first ("Giocatori_Coppe_" before
// "Giocatori_").
QString Alternativa(const QHash<QString, QString>& nomi) {
    QStringList stem = nomi.keys();
    std::sort(stem.begin(), stem.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (QString& s : stem) s = QRegularExpression::escape(s);
    return stem.join(u'|');
}

// Every table of the save's schema has its name in core, and every name
// there is a table of the schema: the rules below cover them all.
TEST(NomiDelleTabelle, EveryCareerTableOfTheSchemaHasItsOneNameInCore) {
    const QHash<QString, QString> nomi = NomiInCore();
    QStringList schema;
    for (const DefTabella& t : TabelleCarriera()) {
        schema << t.nome;
        EXPECT_TRUE(nomi.contains(t.nome)) << t.nome.toStdString() << " has no name in core/Contesto.h";
    }
    for (auto it = nomi.cbegin(); it != nomi.cend(); ++it)
        EXPECT_TRUE(schema.contains(it.key())) << it.value().toStdString() << " names " << it.key().toStdString()
                                               << ", no table of the schema";
}

// The game's code outside core (its tools and benchmarks too) names a table
// by its object only: no literal of a stem, in whatever spelling
// (Tab(QStringLiteral("Giocatori_")), NomeTabella("Giocatori_", slot), a
// list of stems), and no function of a file's own that only gives a table's
// name.
TEST(NomiDelleTabelle, OutsideCoreTheGamesCodeNamesACareerTableOnlyByItsNameInCore) {
    const QHash<QString, QString> nomi = NomiInCore();
    ASSERT_FALSE(nomi.isEmpty());
    const QRegularExpression letterale(QStringLiteral("\"(%1)\"").arg(Alternativa(nomi)));
    for (const QString& r : RigheDeiSorgenti({"src", "tools", "bench"}, QStringLiteral("src/core/"), letterale)) {
        const QString stem = letterale.match(r).captured(1);
        ADD_FAILURE() << r.toStdString() << "\n  names " << stem.toStdString() << " by its stem: " << nomi.value(stem).toStdString()
                      << " (core/Contesto.h) is its name";
    }
    const QRegularExpression involucro(QStringLiteral(R"(\)\s*(const\s*)?\{\s*return\s+Tab\w*\(([^()]|\([^()]*\))*\);\s*\})"));
    for (const QString& r : RigheDeiSorgenti({"src", "tools", "bench", "tests"}, QStringLiteral("src/core/"), involucro))
        ADD_FAILURE() << r.toStdString() << "\n  a file's own name for a table: call its name in core instead";
}

// A test reads the career's tables by the same names: it never hands a stem
// to the game's Tab or NomeTabella.
TEST(NomiDelleTabelle, NoTestHandsAStemToTab) {
    const QHash<QString, QString> nomi = NomiInCore();
    ASSERT_FALSE(nomi.isEmpty());
    const QRegularExpression chiamata(
        QStringLiteral(R"re((?<![\w.>])(Tab|NomeTabella)\(\s*(QStringLiteral\(|QLatin1String\(|u)?"(%1)")re").arg(Alternativa(nomi)));
    for (const QString& r : RigheDeiSorgenti({"tests"}, {}, chiamata)) {
        const QString stem = chiamata.match(r).captured(3);
        ADD_FAILURE() << r.toStdString() << "\n  use " << nomi.value(stem).toStdString() << " (core/Contesto.h)";
    }
}

}  // namespace
}  // namespace corvana::nomitabelle
