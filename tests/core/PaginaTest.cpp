// The page (docs/ARCHITECTURE.md) is the map of the code, and names code:
// every name it gives between backticks is in the tree (a path, or a file's
// own name; an identifier, a member of the class or namespace it names, an
// option of a program), and every test it names is a test of the tree (a
// suite by its name, a test by its suite and name, a parameterised suite by
// its prefix: "Desk/AltoDopoIlClic.*"; a test CMake adds by its name). A
// file, a function or a test renamed or gone shows here by the page's word
// for it. The page's notes to its editors (<!-- … -->) are not read.
//
// The tests are read from the sources, not from CTest's listing: CTest
// lists a program's tests only once the program is built, and this test
// runs in a build of its own program alone.
#include "core/Schema.h"
#include "support/Supporto.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

// The tree the page maps: the game's code, its tests, tools, benchmarks,
// build files and scripts.
const char* const kCartelle[] = {"src", "tests", "tools", "bench", "cmake", "scripts"};
const char* const kFileSoli[] = {"CMakeLists.txt", "play", "test"};

QString LeggiTesto(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

struct Albero {
    QStringList file;                // relative to the source folder
    QStringList testi;               // each file's text
    QString testo;                   // all of it, for an option or a qualified name
    QSet<QString> parole;            // every identifier written in it
    QSet<QString> suite;             // the tests' suites
    QSet<QString> test;              // "Suite.Name"
    QSet<QString> istanze;           // a parameterised suite by its prefix: "Prefix/Suite"
    QHash<QString, QSet<int>> tipi;  // a class, struct, enum or namespace: the files that declare it

    Albero() {
        const QString radice = SorgenteProgetto();
        QStringList percorsi;
        for (const char* c : kCartelle)
            for (QDirIterator it(radice + QLatin1String(c), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
                percorsi << it.next();
        for (const char* f : kFileSoli) percorsi << radice + QLatin1String(f);
        const QRegularExpression parola(QStringLiteral(R"([A-Za-z_][A-Za-z0-9_]*)"));
        const QRegularExpression dichiarato(QStringLiteral(R"(\b(?:class|struct|enum class|enum|namespace)\s+(?:\w+::)*(\w+))"));
        const QRegularExpression gtest(QStringLiteral(R"(\bTEST(?:_F|_P)?\(\s*(\w+),\s*(\w+)\s*\))"));
        const QRegularExpression istanza(QStringLiteral(R"(\bINSTANTIATE_TEST_SUITE_P\(\s*(\w+),\s*(\w+)\s*,)"));
        const QRegularExpression ctest(QStringLiteral(R"(\badd_test\(\s*(?:NAME\s+)?(\w+)\.([\w@${}]+))"));
        // this file names in its words what the page names: only its tests count
        const QString questo = u'/' + QFileInfo(QStringLiteral(__FILE__)).fileName();
        for (const QString& p : percorsi) {
            const QString t = LeggiTesto(p);
            const int n = static_cast<int>(file.size());
            file << p.mid(radice.size());
            testi << (p.endsWith(questo) ? QString() : t);
            if (!p.endsWith(questo)) {
                testo += t;
                for (auto m = parola.globalMatch(t); m.hasNext();) parole.insert(m.next().captured());
                for (auto m = dichiarato.globalMatch(t); m.hasNext();) tipi[m.next().captured(1)].insert(n);
            }
            for (auto m = gtest.globalMatch(t); m.hasNext();) {
                const auto g = m.next();
                suite.insert(g.captured(1));
                test.insert(g.captured(1) + u'.' + g.captured(2));
            }
            for (auto m = istanza.globalMatch(t); m.hasNext();) {
                const auto g = m.next();
                istanze.insert(g.captured(1) + u'/' + g.captured(2));
            }
            for (auto m = ctest.globalMatch(t); m.hasNext();) {
                const auto g = m.next();
                suite.insert(g.captured(1));
                test.insert(g.captured(1) + u'.' + g.captured(2));
            }
        }
    }

    // A file the page names: by its path from the source folder, or by its
    // end ("Schermi.h", "screens/Gara.h"); "<subsystem>" and "*" stand for
    // any name. A file the game or the build makes (the build folder, DATA/,
    // a database) is named by the code that makes it.
    bool haFile(QString nome) const {
        while (nome.endsWith(u'/')) nome.chop(1);
        if (nome.startsWith(QLatin1String("./"))) nome = nome.mid(2);
        if (nome.startsWith(QLatin1String("build")) || nome.startsWith(QLatin1String("DATA")) || nome.endsWith(QLatin1String(".vrn")) ||
            nome.endsWith(QLatin1String(".sav"))) {
            const QString ultimo = nome.section(u'/', -1);
            return ultimo.isEmpty() || testo.contains(ultimo);
        }
        if (QFileInfo::exists(SorgenteProgetto() + nome)) return true;
        QString modello = QRegularExpression::escape(nome);
        modello.replace(QLatin1String("\\<subsystem\\>"), QLatin1String("[^/]+")).replace(QLatin1String("\\*"), QLatin1String("[^/]*"));
        modello.replace(QStringLiteral("…"), QLatin1String("[^/]*"));
        const QRegularExpression fine(QStringLiteral("(^|/)%1(/|$)").arg(modello));
        for (const QString& f : file)
            if (fine.match(f).hasMatch()) return true;
        return false;
    }

    // A name written as code: each identifier in it (one cut short by "…"
    // starts one), each member of the class, enum or namespace it is
    // qualified with, each option ("--dump").
    bool haNomi(const QString& codice) const {
        static const QRegularExpression qualificato(QStringLiteral(R"(([A-Za-z_]\w*)::([A-Za-z_]\w*))"));
        static const QRegularExpression opzione(QStringLiteral(R"((?:^|\s)(--[a-z][a-z-]*))"));
        static const QRegularExpression parola(QStringLiteral(R"([A-Za-z_][A-Za-z0-9_]*(…)?)"));
        for (auto m = qualificato.globalMatch(codice); m.hasNext();) {
            const auto q = m.next();
            if (testo.contains(q.captured())) continue;
            const QRegularExpression membro(QStringLiteral(R"(\b%1\b)").arg(q.captured(2)));
            const QSet<int> dove = tipi.value(q.captured(1));
            if (std::none_of(dove.begin(), dove.end(), [&](int i) { return membro.match(testi.at(i)).hasMatch(); })) return false;
        }
        for (auto m = opzione.globalMatch(codice); m.hasNext();)
            if (!testo.contains(m.next().captured(1))) return false;
        for (auto m = parola.globalMatch(codice); m.hasNext();) {
            const auto p = m.next();
            if (p.capturedStart() > 0 && codice.at(p.capturedStart() - 1) == u'-') continue;  // an option's word
            const QString nome = p.captured().remove(QStringLiteral("…"));
            if (p.captured(1).isEmpty() ? !parole.contains(nome)
                                        : std::none_of(parole.begin(), parole.end(), [&](const QString& w) { return w.startsWith(nome); }))
                return false;
        }
        return true;
    }
};

const Albero& AlberoDelCodice() {
    static const Albero a;
    return a;
}

// What the page gives between backticks, its notes to its editors left out.
QStringList NomiDellaPagina() {
    QString pagina = LeggiTesto(SorgenteProgetto() + QStringLiteral("docs/ARCHITECTURE.md"));
    pagina.remove(QRegularExpression(QStringLiteral("<!--.*?-->"), QRegularExpression::DotMatchesEverythingOption));
    QStringList nomi;
    for (auto m = QRegularExpression(QStringLiteral("`([^`\n]+)`")).globalMatch(pagina); m.hasNext();) nomi << m.next().captured(1);
    return nomi;
}

// A test's name: "Suite.Name", "Suite.*", "Prefix/Suite.*" or, for tests
// CMake adds one to a program, "Suite.<program>".
const QRegularExpression kNomeDiTest(QStringLiteral(R"(^(?:([A-Z]\w*)/)?([A-Z]\w*)\.(\*|[A-Z]\w*|<\w+>)$)"));

bool DiFile(const QString& nome) {
    static const QRegularExpression estensione(QStringLiteral(R"(\.(h|cpp|sh|md|txt|vrn|sav|cmake|in)$)"));
    return estensione.match(nome).hasMatch() || (nome.contains(u'/') && !nome.contains(u' ') && !nome.contains(u'('));
}

TEST(Pagina, EveryTestItNamesIsATestOfTheTree) {
    const Albero& a = AlberoDelCodice();
    int nominati = 0;
    for (const QString& n : NomiDellaPagina()) {
        const auto m = kNomeDiTest.match(n);
        if (!m.hasMatch()) continue;
        ++nominati;
        const QString prefisso = m.captured(1), suite = m.captured(2), nome = m.captured(3);
        const bool c = !prefisso.isEmpty()
                           ? a.istanze.contains(prefisso + u'/' + suite) && (nome == u'*' || a.test.contains(suite + u'.' + nome))
                       : nome == u'*' || nome.startsWith(u'<') ? a.suite.contains(suite)
                                                               : a.test.contains(n);
        EXPECT_TRUE(c) << n.toStdString() << ": no such test in the tree";
    }
    // the page names the tests that hold its rules
    EXPECT_GE(nominati, 80);
}

TEST(Pagina, EveryFileAndNameItGivesIsInTheTree) {
    const Albero& a = AlberoDelCodice();
    int file = 0, codice = 0;
    for (const QString& n : NomiDellaPagina()) {
        if (kNomeDiTest.match(n).hasMatch()) continue;
        if (DiFile(n)) {
            ++file;
            EXPECT_TRUE(a.haFile(n)) << n.toStdString() << ": no such file in the tree";
        } else {
            ++codice;
            EXPECT_TRUE(a.haNomi(n)) << n.toStdString() << ": not in the tree";
        }
    }
    // the page names the files to open and the code's own names
    EXPECT_GE(file, 60);
    EXPECT_GE(codice, 150);
}

// The page's map of the save ("## Databases") names every career table by
// its one name in core, and gives each stem it writes beside a name as core
// declares it: a table added to core, or a stem changed there, shows here.
// The names and their stems are read from core/Contesto.h, which declares
// them; the stems of the schema the game makes, from TabelleCarriera().
TEST(Pagina, ItsMapOfTheSaveNamesEveryCareerTableAsCoreDeclaresIt) {
    const QString contesto = LeggiTesto(SorgenteProgetto() + QStringLiteral("src/core/Contesto.h"));
    QHash<QString, QString> stemDi;
    const QRegularExpression dichiarazione(QStringLiteral(R"re(\bTabellaDiCarriera\s+(Tab\w+)\s*\{\s*"(\w+)"\s*\})re"));
    for (auto m = dichiarazione.globalMatch(contesto); m.hasNext();) {
        const auto d = m.next();
        stemDi.insert(d.captured(1), d.captured(2));
    }
    // every table the schema makes has its name in core
    QSet<QString> dichiarati;
    for (const QString& s : stemDi) dichiarati.insert(s);
    for (const DefTabella& t : TabelleCarriera()) EXPECT_TRUE(dichiarati.contains(t.nome)) << t.nome.toStdString() << ": no name in core";
    ASSERT_EQ(stemDi.size(), static_cast<qsizetype>(TabelleCarriera().size()));

    QString pagina = LeggiTesto(SorgenteProgetto() + QStringLiteral("docs/ARCHITECTURE.md"));
    pagina.remove(QRegularExpression(QStringLiteral("<!--.*?-->"), QRegularExpression::DotMatchesEverythingOption));
    const qsizetype inizio = pagina.indexOf(QLatin1String("\n## Databases\n"));
    ASSERT_GE(inizio, 0) << "the page has no map of the save";
    const qsizetype fine = pagina.indexOf(QLatin1String("\n## "), inizio + 1);
    const QString mappa = pagina.mid(inizio, fine < 0 ? -1 : fine - inizio);
    for (auto it = stemDi.cbegin(); it != stemDi.cend(); ++it)
        EXPECT_TRUE(mappa.contains(u'`' + it.key() + u'`'))
            << it.key().toStdString() << " (" << it.value().toStdString() << "): not on the map of the save";
    // "`TabA`, `TabB` (`StemA`, `StemB`)": each name's stem, in order
    const QRegularExpression coppia(QStringLiteral(R"re(((?:`Tab\w+`(?:,\s*)?)+)\s*\(((?:`\w+`(?:,\s*)?)+)\))re"));
    const QRegularExpression tra(QStringLiteral("`(\\w+)`"));
    int coppie = 0;
    for (auto m = coppia.globalMatch(mappa); m.hasNext();) {
        const auto c = m.next();
        QStringList nomi, stem;
        for (auto n = tra.globalMatch(c.captured(1)); n.hasNext();) nomi << n.next().captured(1);
        for (auto n = tra.globalMatch(c.captured(2)); n.hasNext();) stem << n.next().captured(1);
        if (nomi.size() != stem.size()) continue;  // a name with what it holds, not its stems
        for (qsizetype i = 0; i < nomi.size(); ++i, ++coppie)
            EXPECT_EQ(stemDi.value(nomi[i]), stem[i]) << nomi[i].toStdString() << "'s stem on the map of the save";
    }
    EXPECT_GE(coppie, 8) << "the map gives the main tables' stems";
}

}  // namespace
}  // namespace corvana::test
