// A career table has one name in the whole game, its object in core
// (TabGiocatori, core/Contesto.h): the game's code outside core never spells
// its stem ("Giocatori_"), nor a career's name of it ("Giocatori_7", a
// pattern of any career's), nor wraps its name in a helper of its own, and a
// test never hands the stem to the game's Tab or NomeTabella. Read from the
// sources, comments left out: a table named another way shows here by file
// and line.
#include "core/Schema.h"
#include "support/Supporto.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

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

// A source with its comments blanked, and with the text of its literals
// too when `testi` is false, every line kept (a line number still points at
// the source): a comment's quote or slashes inside a literal are taken for
// neither, nor a literal's in a comment.
QString Codice(const QString& sorgente, bool testi) {
    static const QRegularExpression pezzo(
        QStringLiteral(R"re(R"(\w*)\([\s\S]*?\)\1"|"(?:[^"\\\n]|\\.)*"|\b\d[\w']*|'(?:[^'\\\n]|\\.)*'|//[^\n]*|/\*[\s\S]*?\*/)re"));
    QString r = sorgente;
    for (auto m = pezzo.globalMatch(sorgente); m.hasNext();) {
        const auto p = m.next();
        const QChar primo = p.captured().front();
        qsizetype da = p.capturedStart(), a = p.capturedEnd();
        if (primo != u'/') {
            if (testi || primo.isDigit()) continue;
            da = primo == u'R' ? p.capturedStart() + 2 + p.capturedLength(1) + 1 : da + 1;  // past R"delimiter( or the quote
            a = primo == u'R' ? p.capturedEnd() - p.capturedLength(1) - 2 : a - 1;
        }
        for (qsizetype k = da; k < a; ++k)
            if (r[k] != u'\n') r[k] = u' ';
    }
    return r;
}

// What a rule found: the line it starts on, and what it says there.
struct Rilievo {
    int riga;
    std::string detto;
};

int Riga(const QString& testo, qsizetype dove) { return static_cast<int>(testo.left(dove).count(u'\n')) + 1; }

// The stems as one alternation, longest first ("Giocatori_Coppe_" before
// "Giocatori_").
QString Alternativa(const QHash<QString, QString>& nomi) {
    QStringList stem = nomi.keys();
    std::sort(stem.begin(), stem.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (QString& s : stem) s = QRegularExpression::escape(s);
    return stem.join(u'|');
}

// A table named by hand in `sorgente`, comments left out: a literal of its
// stem, in whatever spelling (Tab(QStringLiteral("Giocatori_")),
// NomeTabella("Giocatori_", slot), a list of stems), or its stem followed by
// a career's number ("Giocatori_7", "FROM calendario_12": SQL reads a name
// in any case) or by a pattern of one (the regular expression
// "^Giocatori_\\d+$", [0-9]).
std::vector<Rilievo> NomiAMano(const QString& sorgente, const QHash<QString, QString>& nomi) {
    const QString codice = Codice(sorgente, true);
    std::vector<Rilievo> r;
    const QString stem = Alternativa(nomi);
    const QRegularExpression letterale(QStringLiteral("\"(%1)\"").arg(stem));
    for (auto m = letterale.globalMatch(codice); m.hasNext();) {
        const auto t = m.next();
        r.push_back({Riga(codice, t.capturedStart()), QStringLiteral("names %1 by its stem: %2 (core/Contesto.h) is its name")
                                                          .arg(t.captured(1), nomi.value(t.captured(1)))
                                                          .toStdString()});
    }
    const QRegularExpression conNumero(QStringLiteral(R"re((?<!\w)(%1)(\d+|\\+d|\[0-9\]))re").arg(stem),
                                       QRegularExpression::CaseInsensitiveOption);
    for (auto m = conNumero.globalMatch(codice); m.hasNext();) {
        const auto t = m.next();
        QString nome;
        for (auto it = nomi.cbegin(); it != nomi.cend(); ++it)
            if (it.key().compare(t.captured(1), Qt::CaseInsensitive) == 0) nome = it.value();
        r.push_back(
            {Riga(codice, t.capturedStart()),
             QStringLiteral("spells %1, a career's name of a table or a pattern of one: %2() is the loaded career's, %2(slot) another's, "
                            "%2.stem() its stem")
                 .arg(t.captured(), nome)
                 .toStdString()});
    }
    return r;
}

// A function of a file's own that only gives a table's name, by its name
// in core, Tab or NomeTabella, its body on one line or over several:
// "QString tabella() const { return TabGiocatori(…); }". Read in the code
// alone: a text that shows such a function is none.
std::vector<Rilievo> Involucri(const QString& sorgente, const QHash<QString, QString>& nomi) {
    const QString codice = Codice(sorgente, false);
    QStringList chi = nomi.values();
    chi << QStringLiteral("Tab") << QStringLiteral("NomeTabella");
    const QRegularExpression involucro(
        QStringLiteral(R"(\)\s*(const\s*)?(\{\s*return\s+(%1)\(([^(){};]|\([^()]*\))*\);\s*\}))").arg(chi.join(u'|')));
    std::vector<Rilievo> r;
    for (auto m = involucro.globalMatch(codice); m.hasNext();) {
        const auto t = m.next();
        r.push_back({Riga(codice, t.capturedStart()), QStringLiteral("a file's own name for a table, %1: call its name in core instead")
                                                          .arg(t.captured(2).simplified())
                                                          .toStdString()});
    }
    return r;
}

// Every rule's findings in the C++ files under the folders `cartelle`
// (relative to the source tree) but those under `tranne`: "file:line: text"
// and what the rule says.
template <class Regola>
std::vector<std::string> NeiSorgenti(const QStringList& cartelle, const QString& tranne, Regola regola) {
    std::vector<std::string> r;
    for (const QString& cartella : cartelle) {
        const QString radice = test::SorgenteProgetto() + cartella;
        for (QDirIterator it(radice, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString nome = it.next();
            const QString relativo = nome.mid(test::SorgenteProgetto().size());
            if (!tranne.isEmpty() && relativo.startsWith(tranne)) continue;
            QFile f(nome);
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
            const QString sorgente = QString::fromUtf8(f.readAll());
            const QStringList righe = sorgente.split(u'\n');
            for (const Rilievo& x : regola(sorgente))
                r.push_back(QStringLiteral("%1:%2: %3").arg(relativo).arg(x.riga).arg(righe.value(x.riga - 1).trimmed()).toStdString() +
                            "\n  " + x.detto);
        }
    }
    return r;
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
// by its object only: no stem and no career's name of a table by hand, and
// no function of a file's own that only gives a table's name (nor in the
// tests).
TEST(NomiDelleTabelle, OutsideCoreTheGamesCodeNamesACareerTableOnlyByItsNameInCore) {
    const QHash<QString, QString> nomi = NomiInCore();
    ASSERT_FALSE(nomi.isEmpty());
    const auto aMano = [&nomi](const QString& codice) { return NomiAMano(codice, nomi); };
    for (const std::string& r : NeiSorgenti({"src", "tools", "bench"}, QStringLiteral("src/core/"), aMano)) ADD_FAILURE() << r;
    const auto involucri = [&nomi](const QString& codice) { return Involucri(codice, nomi); };
    for (const std::string& r : NeiSorgenti({"src", "tools", "bench", "tests"}, QStringLiteral("src/core/"), involucri)) ADD_FAILURE() << r;
}

// The rules read as meant: each source below, read as one of the game's,
// is flagged on the lines listed and on no other.
struct Sonda {
    const char* nome;
    const char* codice;
    std::vector<int> righe;  // the lines the rules flag
};

void PrintTo(const Sonda& s, std::ostream* os) { *os << s.nome; }

const Sonda kSonde[] = {
    {"AStemInALiteral", "const QString t = Tab(QStringLiteral(\"Giocatori_\"));", {1}},
    {"ACareersNameInALiteral", "int n = 0;\nm.tabella = QStringLiteral(\"Giocatori_7\");", {2}},
    {"ACareersNameInAStatementInAnyCase",
     "db.exec(\"DELETE FROM Calendario_12 WHERE PF = 0\");\ndb.exec(\"select * from tab_7\");\nconst char* s = \"Giocatori_Coppe_3\";",
     {1, 2, 3}},
    {"APatternOfAnyCareersName",
     "static const QRegularExpression g(QStringLiteral(\"^Giocatori_\\\\d+$\"));\n"
     "static const QRegularExpression s(QStringLiteral(R\"(^Squadre_\\d+$)\"));\n"
     "static const QRegularExpression c(QStringLiteral(\"^Calendario_[0-9]+$\"));",
     {1, 2, 3}},
    {"NotANameInCoreNorAnotherThingsName",
     "m.tabella = TabGiocatori(7);\n"
     "const QRegularExpression g(QStringLiteral(\"^%1\\\\d+$\").arg(QRegularExpression::escape(TabGiocatori.stem())));\n"
     "new PulsanteImmagine(QStringLiteral(\"Graphics\\\\Form\\\\Staff_%1.gif\").arg(codice), this);\n"
     "Etichetta(p, QStringLiteral(\"Stat_%1_%2\").arg(n).arg(c));\n"
     "const char* s = \"TuttiGiocatori_7\";",
     {}},
    {"NotInAComment",
     "// career 7 reads Giocatori_7, \"Giocatori_\" the stem\n"
     "int n = 1'000; /* \"Calendario_7\",\n  QString t() { return TabGiocatori(); } */\n"
     "const char* s = \"//\"; // Squadre_7\n"
     "const char c = '\"'; // Squadre_7",
     {}},
    {"AWrapperOnOneLine", "QString tabella() const { return TabGiocatori(); }", {1}},
    {"AWrapperOverSeveralLines",
     "int n = 7;\n"
     "QString tabella()\n{\n    return TabGiocatori();\n}\n"
     "QString tabellaDi(int slot) const {\n    return TabSquadre(\n        QString::number(slot).toInt());\n}\n"
     "QString impostazioni() {\n    return Tab(QStringLiteral(\"X\")); }",
     {2, 6, 10}},
    {"NotAFunctionThatDoesMoreThanNameATableNorAText",
     "QString f() {\n    const QString t = TabGiocatori();\n    return t;\n}\n"
     "QString g() {\n    conta();\n    return TabGiocatori();\n}\n"
     "int h() {\n    return TabGiocatori().size(); }\n"
     "std::vector<Riga> classifiche(int g) {\n    return TabelleGironi(g, 2007);\n}\n"
     "const char* k = \"QString k() { return TabGiocatori(); }\";",
     {}},
};

class Sonde : public ::testing::TestWithParam<Sonda> {};

TEST_P(Sonde, TheRulesFlagTheLinesThatNameATableByHandAndNoOther) {
    const QHash<QString, QString> nomi = NomiInCore();
    ASSERT_FALSE(nomi.isEmpty());
    const QString sorgente = QString::fromUtf8(GetParam().codice);
    std::vector<Rilievo> rilievi = NomiAMano(sorgente, nomi);
    for (Rilievo& r : Involucri(sorgente, nomi)) rilievi.push_back(std::move(r));
    std::vector<int> righe;
    std::string detto;
    for (const Rilievo& r : rilievi) {
        righe.push_back(r.riga);
        detto += "\n  " + std::to_string(r.riga) + ": " + r.detto;
    }
    std::sort(righe.begin(), righe.end());
    EXPECT_EQ(righe, GetParam().righe) << "found:" << detto;
}

INSTANTIATE_TEST_SUITE_P(NomiDelleTabelle, Sonde, ::testing::ValuesIn(kSonde),
                         [](const ::testing::TestParamInfo<Sonda>& i) { return std::string(i.param.nome); });

// A test reads the career's tables by the same names: it never hands a stem
// to the game's Tab or NomeTabella.
TEST(NomiDelleTabelle, NoTestHandsAStemToTab) {
    const QHash<QString, QString> nomi = NomiInCore();
    ASSERT_FALSE(nomi.isEmpty());
    const QRegularExpression chiamata(
        QStringLiteral(R"re((?<![\w.>])(Tab|NomeTabella)\(\s*(QStringLiteral\(|QLatin1String\(|u)?"(%1)")re").arg(Alternativa(nomi)));
    const auto aTab = [&](const QString& sorgente) {
        const QString codice = Codice(sorgente, true);
        std::vector<Rilievo> r;
        for (auto m = chiamata.globalMatch(codice); m.hasNext();) {
            const auto t = m.next();
            r.push_back({Riga(codice, t.capturedStart()), "use " + nomi.value(t.captured(3)).toStdString() + " (core/Contesto.h)"});
        }
        return r;
    };
    for (const std::string& r : NeiSorgenti({"tests"}, {}, aTab)) ADD_FAILURE() << r;
}

}  // namespace
}  // namespace corvana::nomitabelle
