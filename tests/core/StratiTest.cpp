#include "support/Supporto.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>

using namespace corvana;

namespace {

// The folders of src/ that the files under `cartella` include (its screens
// too, or not), each with the files that do.
std::map<QString, QStringList> inclusi(const QString& cartella, bool conSchermi) {
    const QRegularExpression inclusione(QStringLiteral("^#include \"([a-z]+)/"), QRegularExpression::MultilineOption);
    std::map<QString, QStringList> r;
    const QString radice = test::SorgenteProgetto() + QStringLiteral("src/") + cartella;
    for (QDirIterator it(radice, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString nome = it.next();
        if (!conSchermi && nome.contains(QLatin1String("/screens/"))) continue;
        QFile f(nome);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        for (auto m = inclusione.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();) {
            QStringList& file = r[m.next().captured(1)];
            if (!file.contains(nome)) file << nome;
        }
    }
    return r;
}

// The folders of src/ that a layer may include: the platform only itself,
// the base folder of the game (core) the platform and itself. The frame
// (its screens too) lies below the match day, whose driver and windows
// reach it, and reaches them only through its own hooks: besides the
// platform and core it reads the careers, a match's figures and the
// European groups' standings. The game logic of a folder a layer may
// include includes nothing of that layer (the two would lean on each other).
TEST(Strati, ThePlatformCoreAndFrameIncludeNothingAboveThem) {
    const struct {
        const char* cartella;
        QStringList ammesse;
    } strati[] = {
        {"platform", {"platform"}},
        {"core", {"platform", "core"}},
        {"frame", {"platform", "core", "career", "engine", "eurocups", "frame"}},
    };
    for (const auto& s : strati) {
        const QString strato = QLatin1String(s.cartella);
        const auto propri = inclusi(strato, true);
        EXPECT_FALSE(propri.empty()) << s.cartella;
        for (const auto& [cartella, file] : propri)
            if (!s.ammesse.contains(cartella))
                for (const QString& f : file) ADD_FAILURE() << f.toStdString() << " includes " << cartella.toStdString();
        for (const QString& sotto : s.ammesse) {
            if (sotto == strato) continue;
            const auto diSotto = inclusi(sotto, false);
            if (const auto it = diSotto.find(strato); it != diSotto.end())
                for (const QString& f : it->second)
                    ADD_FAILURE() << f.toStdString() << " includes " << s.cartella << ", which may include " << sotto.toStdString();
        }
    }
}

// The files under `cartella` (its screens too) include nothing of the
// folders `vietate`.
void NonInclude(const char* cartella, std::initializer_list<const char*> vietate) {
    const auto propri = inclusi(QLatin1String(cartella), true);
    EXPECT_FALSE(propri.empty()) << cartella;
    for (const char* vietata : vietate)
        if (const auto it = propri.find(QLatin1String(vietata)); it != propri.end())
            for (const QString& f : it->second) ADD_FAILURE() << f.toStdString() << " includes " << vietata;
}

// The headers of src/ that the files under `cartella` include (its screens
// too), each with the files that do.
std::map<QString, QStringList> intestazioni(const QString& cartella) {
    const QRegularExpression inclusione(QStringLiteral("^#include \"([a-z]+/[^\"]+)\""), QRegularExpression::MultilineOption);
    std::map<QString, QStringList> r;
    const QString radice = test::SorgenteProgetto() + QStringLiteral("src/") + cartella;
    for (QDirIterator it(radice, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString nome = it.next();
        QFile f(nome);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        for (auto m = inclusione.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();) r[m.next().captured(1)] << nome;
    }
    return r;
}

// The day driver plays the matches, the standings, the daily update and the
// rest of the folders it includes: they lie below it. What hangs on a day
// among them (the cups, the play-offs, Europe, the national teams, the
// press, the season's end, the live match) reaches it through its hooks'
// header, matchday/AgganciGiornata.h, which includes nothing else of the
// day; what they share with the day besides (the user's match's radio and
// takings, the screens a day ends on) is in core.
TEST(Strati, TheFoldersBelowTheDayIncludeNothingOfItButItsHooks) {
    const QString agganci = QStringLiteral("matchday/AgganciGiornata.h");
    int sotto = 0;
    for (const auto& inclusa : inclusi(QStringLiteral("matchday"), true)) {
        const QString& cartella = inclusa.first;
        if (cartella == QLatin1String("matchday") || cartella == QLatin1String("core") || cartella == QLatin1String("platform")) continue;
        ++sotto;
        for (const auto& [intestazione, chi] : intestazioni(cartella))
            if (intestazione.startsWith(QLatin1String("matchday/")) && intestazione != agganci)
                for (const QString& f : chi)
                    ADD_FAILURE() << f.toStdString() << " includes " << intestazione.toStdString() << ", though the day includes "
                                  << cartella.toStdString();
    }
    EXPECT_GT(sotto, 10);
    QFile f(test::SorgenteProgetto() + QStringLiteral("src/") + agganci);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << agganci.toStdString();
    const QRegularExpression delGiorno(QStringLiteral("^#include \"matchday/[^\"]+\""), QRegularExpression::MultilineOption);
    for (auto m = delGiorno.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();)
        ADD_FAILURE() << agganci.toStdString() << ": " << m.next().captured(0).toStdString();
}

// The squad's line-ups and its screens read the match: its sheet, who
// plays, and the line-ups' copy of the roster table the sheet is read from
// (engine/CopiaRosa.h). The engine includes nothing of the squad.
TEST(Strati, TheEngineIncludesNothingOfTheSquad) { NonInclude("engine", {"squad"}); }

// The pre-match calls down into the day driver (its Continue plays the day,
// the fine it books is the day's), never the other way: the day and its
// windows include nothing of the pre-match.
TEST(Strati, TheDayDriverIncludesNothingOfThePreMatch) { NonInclude("matchday", {"prematch"}); }

// The clubs the game reserves (the unattached pools, the All-Star
// selections, the national teams) are named at the bottom of the logic,
// core/SquadreRiservate.h: the squad, the league and the daily update ask
// there, and include nothing of the national teams' room nor of the cups'.
TEST(Strati, TheSquadTheLeagueAndTheDailyUpdateIncludeNothingOfTheNationalTeamsNorOfTheCups) {
    for (const char* cartella : {"squad", "league", "clubupdate"}) NonInclude(cartella, {"nationals", "cups"});
}

// The career's folder starts the game, makes a new career and loads one,
// with the rooms of the logic a career is made of (the squad, the season,
// the pre-match, the national teams): it stands above them. What they read
// of the save, its schema (the tables' shape and names, the statistics'
// columns, the save stamp), is at the bottom with the reserved ids,
// core/Schema.h: no folder of the logic but the career's own includes it.
TEST(Strati, NoFolderOfTheLogicButTheCareersIncludesTheCareer) {
    const QDir src(test::SorgenteProgetto() + QStringLiteral("src"));
    int lette = 0;
    for (const QString& cartella : src.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (cartella == QLatin1String("career") || cartella == QLatin1String("platform") || cartella == QLatin1String("app")) continue;
        ++lette;
        const auto propri = inclusi(cartella, false);
        if (const auto it = propri.find(QStringLiteral("career")); it != propri.end())
            for (const QString& f : it->second) ADD_FAILURE() << f.toStdString() << " includes career";
    }
    EXPECT_GT(lette, 10);
}

// A screen writes nothing itself: it calls the logic, which writes in its
// own transactions. No file of the screens or of the main frame opens a
// transaction, runs a statement or reaches the engine (a dialog's exec()
// takes nothing).
TEST(Strati, NoScreenOpensATransactionOrRunsAStatement) {
    const QRegularExpression scrittura(QStringLiteral(R"(\bTransazione\b|\b(exec|query|scalar|script)\(\s*[^\s)]|\bsqlite3_)"));
    int letti = 0;
    const QString radice = test::SorgenteProgetto() + QStringLiteral("src/");
    for (QDirIterator it(radice, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString nome = it.next();
        if (!nome.contains(QLatin1String("/screens/")) && !nome.contains(QLatin1String("/src/app/"))) continue;
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        ++letti;
        int riga = 0;
        for (const QString& testo : QString::fromUtf8(f.readAll()).split(u'\n')) {
            ++riga;
            if (const QString t = testo.trimmed(); !t.startsWith(QLatin1String("//")) && scrittura.match(t).hasMatch())
                ADD_FAILURE() << nome.toStdString() << ':' << riga << ": " << t.toStdString();
        }
    }
    EXPECT_GT(letti, 100);
}

}  // namespace
