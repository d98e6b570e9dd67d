// The checks every test program joins (tests/support/ambiente), run on a
// program built as the others are whose suites break their rules on
// purpose (tests/support/ambiente/prova): a parameterised case named by its
// bare index, or whose parameter prints as its bytes, fails the program
// whole, whichever of its cases runs, and names its suite; a suite that
// keeps the rules is named by none of it.
// And the tests as CTest runs them, read from CTest's own description of
// them (`ctest --show-only=json-v1` on this build): each with its own name,
// timeout and the whole environment, each program also run whole, in a
// shuffled order, and no half of a test that it starts in a process of its
// own an entry; and, on a program whose tests leave state behind, hang,
// skip or fail on purpose, run under CTest (tests/support/ambiente/prova),
// a leak fails the test that meets it, by that test's name, in the orders
// where it meets it, and the seed of the order repeats it; a skip is a skip
// in CTest's summary, with its reason, however the test ran, and a failure
// is a failure whatever it prints; CI's run is red for a skip or a disabled
// test its list does not name with its reason. CTest runs here in folders
// of these tests' own, so that its records of the run these tests are in
// stay whole; two CTest runs at once each read their own outcomes, and the
// next run removes those of a run over.
#include "support/Supporto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

struct Esito {
    int codice = -1;
    QString uscita;
};

Esito Esegui(const QStringList& argomenti) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(CORVANA_PROVA_AMBIENTE), argomenti);
    // only a hang reaches it
    EXPECT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "the probe crashed";
    return {p.exitCode(), QString::fromUtf8(p.readAll())};
}

TEST(AmbienteDeiTest, ACaseNamedByItsIndexOrPrintingItsParameterAsBytesFailsTheWholeProgramNamingItsSuite) {
    const QString indice = QStringLiteral("the cases of Nomi/ConIndice are named by their index");
    const QString byte = QStringLiteral("the cases of Nomi/InByte print their parameter as bytes");
    // the whole program, and a case that keeps the rules run alone
    for (const QString& filtro : {QStringLiteral("*"), QStringLiteral("Nomi/InRegola.Passa/uno")}) {
        SCOPED_TRACE(filtro.toStdString());
        const Esito e = Esegui({QStringLiteral("--gtest_filter=") + filtro});
        EXPECT_NE(e.codice, 0) << e.uscita.toStdString();
        EXPECT_TRUE(e.uscita.contains(indice)) << e.uscita.toStdString();
        EXPECT_TRUE(e.uscita.contains(byte)) << e.uscita.toStdString();
        EXPECT_FALSE(e.uscita.contains(QStringLiteral("the cases of Nomi/InRegola"))) << e.uscita.toStdString();
        // each suite named once
        EXPECT_EQ(e.uscita.count(indice), 1) << e.uscita.toStdString();
        EXPECT_EQ(e.uscita.count(byte), 1) << e.uscita.toStdString();
    }
}

// A CTest folder of the test's own that holds the tests of CTest folder
// `cartella` (CTest's subdirs): CTest keeps the records of its runs
// (Testing/) in the folder it runs in, and a run there, even one that only
// lists the tests, begins them anew; so no run of these tests' goes in a
// folder whose own run may be the one they are in.
class CartellaPropria {
public:
    explicit CartellaPropria(const QString& cartella) : CartellaPropria("subdirs([==[" + cartella.toUtf8() + "]==])\n") {}
    // Or holding the tests `descritti` describes, in CTest's own language.
    explicit CartellaPropria(const QByteArray& descritti) {
        QFile f(dir_.filePath(QStringLiteral("CTestTestfile.cmake")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << dir_.path().toStdString();
        f.write(descritti);
    }
    QString percorso() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// Every test CTest runs in this build (or in CTest folder `cartella`), as
// CTest describes it.
QJsonArray TestDiCTest(const QString& cartella = QStringLiteral(CORVANA_COSTRUZIONE)) {
    const CartellaPropria propria(cartella);
    QProcess p;
    p.start(QStringLiteral(CORVANA_CTEST), {QStringLiteral("--test-dir"), propria.percorso(), QStringLiteral("--show-only=json-v1")});
    // only a hang reaches it
    EXPECT_TRUE(p.waitForFinished(120000));
    const QByteArray uscita = p.readAllStandardOutput();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QJsonParseError errore;
    const QJsonDocument d = QJsonDocument::fromJson(uscita, &errore);
    EXPECT_EQ(errore.error, QJsonParseError::NoError) << errore.errorString().toStdString();
    return d.object().value(QStringLiteral("tests")).toArray();
}

QJsonValue Proprieta(const QJsonObject& test, const QString& nome) {
    for (const QJsonValue& p : test.value(QStringLiteral("properties")).toArray())
        if (p.toObject().value(QStringLiteral("name")).toString() == nome) return p.toObject().value(QStringLiteral("value"));
    return {};
}

// How many the names `nomi` are, and the first ten, a line each.
std::string Elenco(const QStringList& nomi) {
    std::string r = std::to_string(nomi.size()) + " tests:";
    for (qsizetype i = 0; i < nomi.size() && i < 10; ++i) r += "\n  " + nomi[i].toStdString();
    return r;
}

// A test that hangs fails within minutes, named, in the environment the
// tests are written for: every test CTest runs has a timeout of at most ten
// minutes (the sanitizers' build, three times slower, three times that),
// the offscreen platform and the built game's folder.
TEST(AmbienteDeiTest, EveryTestCTestRunsHasItsTimeoutAndTheWholeEnvironment) {
#if defined(__SANITIZE_ADDRESS__)
    constexpr double kMassimo = 3 * 600;
#else
    constexpr double kMassimo = 600;
#endif
    const QJsonArray tutti = TestDiCTest();
    const QStringList ambiente{QStringLiteral("QT_QPA_PLATFORM=offscreen"),
                               QStringLiteral("CORVANA_DIR=") + QDir::cleanPath(corvana::test::CartellaGiocoCostruita())};
    QStringList nomi, senzaTempo, troppoLunghi, senzaAmbiente;
    for (const QJsonValue& v : tutti) {
        const QJsonObject t = v.toObject();
        const QString nome = t.value(QStringLiteral("name")).toString();
        nomi << nome;
        const double tempo = Proprieta(t, QStringLiteral("TIMEOUT")).toDouble();
        if (tempo <= 0) senzaTempo << nome;
        else if (tempo > kMassimo) troppoLunghi << nome + QStringLiteral(" (%1 s)").arg(tempo);
        QStringList visto;
        for (const QJsonValue& e : Proprieta(t, QStringLiteral("ENVIRONMENT")).toArray()) visto << e.toString();
        for (const QString& voce : ambiente)
            if (!visto.contains(voce)) {
                senzaAmbiente << nome + QStringLiteral(": ") + visto.join(u' ');
                break;
            }
    }
    // the description is the one this test is in
    ASSERT_TRUE(nomi.contains(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_suite()->name()) + u'.' +
                              QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())))
        << Elenco(nomi);
    EXPECT_TRUE(senzaTempo.isEmpty()) << "without a timeout, " << Elenco(senzaTempo);
    EXPECT_TRUE(troppoLunghi.isEmpty()) << "waiting longer than " << kMassimo << " s, " << Elenco(troppoLunghi);
    EXPECT_TRUE(senzaAmbiente.isEmpty()) << "without " << ambiente.join(u' ').toStdString() << ", " << Elenco(senzaAmbiente);
}

// A test that leaves state behind fails the one it reaches, by that one's
// name, when the program runs as one process, as whoever runs it by hand
// runs it: every program whose tests CTest runs also runs whole, or in
// parts that together run each of its tests once, each part one process,
// in GoogleTest's shuffled order, so that a test that passes only after
// another meets, in one run or another, an order where it comes first;
// each test's own entry runs after the run that holds it and reads its
// outcome there (support/ambiente/Lettore.sh), where that run writes it,
// and that run stops the test at the test's own timeout.
TEST(AmbienteDeiTest, EveryTestProgramAlsoRunsWholeUnderCTest) {
    const QString filtro = QStringLiteral("--gtest_filter=");
    struct Intero {
        QString programma, esiti, tempo;
        QStringList filtri;  // none: all
        bool mescolato;
        QStringList esclusi = {};  // GoogleTest's patterns after the filter's '-': what it leaves out
        bool corre(const QString& test) const {
            for (const QString& e : esclusi)
                if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(e)).match(test).hasMatch()) return false;
            return filtri.isEmpty() || filtri.contains(test);
        }
    };
    struct Test {
        QString nome, lettore, cartella, programma, filtro, tempo;
        QStringList dopo;
    };
    QMap<QString, Intero> interi;  // by name
    QList<Test> unoAUno;
    for (const QJsonValue& v : TestDiCTest()) {
        const QJsonObject o = v.toObject();
        QStringList comando;
        for (const QJsonValue& a : o.value(QStringLiteral("command")).toArray()) comando << a.toString();
        QStringList filtri, esclusi;
        for (const QString& a : comando)
            if (a.startsWith(filtro)) {
                const QString f = a.mid(filtro.size());
                filtri << f.section(u'-', 0, 0).split(u':', Qt::SkipEmptyParts);
                if (f.contains(u'-')) esclusi << f.section(u'-', 1).split(u':', Qt::SkipEmptyParts);
            }
        if (comando.contains(QStringLiteral("--gtest_also_run_disabled_tests"))) {
            Test t{o.value(QStringLiteral("name")).toString(),
                   comando.value(0),
                   comando.value(1),
                   comando.value(3),
                   filtri.value(0),
                   QString::number(Proprieta(o, QStringLiteral("TIMEOUT")).toDouble()),
                   {}};
            for (const QJsonValue& d : Proprieta(o, QStringLiteral("DEPENDS")).toArray()) t.dopo << d.toString();
            unoAUno << t;
        } else if (comando.value(0).contains(QStringLiteral("/test_"))) {
            Intero i{comando.first(), {}, {}, filtri, comando.contains(QStringLiteral("--gtest_shuffle")), esclusi};
            for (const QJsonValue& e : Proprieta(o, QStringLiteral("ENVIRONMENT")).toArray()) {
                const QString voce = e.toString();
                if (voce.startsWith(QStringLiteral("CORVANA_ESITI="))) i.esiti = voce.section(u'=', 1);
                if (voce.startsWith(QStringLiteral("CORVANA_TEMPO_DEL_TEST="))) i.tempo = voce.section(u'=', 1);
            }
            interi.insert(o.value(QStringLiteral("name")).toString(), i);
        }
    }
    ASSERT_FALSE(unoAUno.isEmpty());
    QStringList nonLetti, senzaIntero, fuoriDalSuo, altroveLetti, altroTempo, inOrdineFisso;
    QMap<QString, QStringList> soli, insieme;  // a program's tests; what its runs whole run ("*": all)
    for (const Test& t : unoAUno) {
        soli[t.programma] << t.filtro;
        if (!t.lettore.endsWith(QStringLiteral("/Lettore.sh"))) nonLetti << t.nome + QStringLiteral(": ") + t.lettore;
        if (t.dopo.size() != 1 || !interi.contains(t.dopo.first())) {
            senzaIntero << t.nome + QStringLiteral(" after ") + t.dopo.join(u' ');
            continue;
        }
        const Intero& i = interi[t.dopo.first()];
        if (i.programma != t.programma || !i.corre(t.filtro)) fuoriDalSuo << t.nome + QStringLiteral(" after ") + t.dopo.first();
        if (i.esiti.isEmpty() || !i.esiti.startsWith(t.cartella + u'/'))
            altroveLetti << t.nome + QStringLiteral(" reads ") + t.cartella + QStringLiteral(", ") + t.dopo.first() +
                                QStringLiteral(" writes ") + i.esiti;
        if (i.tempo != t.tempo) altroTempo << t.nome + QStringLiteral(" (%1 s, there %2 s)").arg(t.tempo, i.tempo);
    }
    for (auto it = interi.cbegin(); it != interi.cend(); ++it) {
        if (it->filtri.isEmpty()) insieme[it->programma] << QStringLiteral("*");
        insieme[it->programma] << it->filtri;
        if (!it->mescolato) inOrdineFisso << it.key();
    }
    EXPECT_TRUE(nonLetti.isEmpty()) << "not read from a whole run, " << Elenco(nonLetti);
    EXPECT_TRUE(senzaIntero.isEmpty()) << "run after no one whole run, " << Elenco(senzaIntero);
    EXPECT_TRUE(fuoriDalSuo.isEmpty()) << "run after a whole run that does not run them, " << Elenco(fuoriDalSuo);
    EXPECT_TRUE(altroveLetti.isEmpty()) << "reading outcomes where their whole run does not write them, " << Elenco(altroveLetti);
    EXPECT_TRUE(altroTempo.isEmpty()) << "stopped in their whole run at other than their own timeout, " << Elenco(altroTempo);
    EXPECT_TRUE(inOrdineFisso.isEmpty()) << "runs whole in the order the tests are written in, " << Elenco(inOrdineFisso);
    for (auto it = soli.cbegin(); it != soli.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QStringList& run = insieme.value(it.key());
        ASSERT_FALSE(run.isEmpty()) << "the program never runs whole";
        if (run == QStringList{QStringLiteral("*")}) continue;
        QStringList soloUna = it.value(), parti = run;
        soloUna.sort();
        parti.sort();
        EXPECT_EQ(parti, soloUna) << "its parts do not run each of its tests once";
    }
}

// Whether GoogleTest's pattern `schema` ('*' any text, '?' any character)
// matches the name `test`, as a filter of GoogleTest's reads it.
bool Corrisponde(const QString& test, const QString& schema) {
    QString regola = QRegularExpression::escape(schema);
    regola.replace(QStringLiteral("\\*"), QStringLiteral(".*")).replace(QStringLiteral("\\?"), QStringLiteral("."));
    return QRegularExpression(QRegularExpression::anchoredPattern(regola)).match(test).hasMatch();
}

// The halves of a test that it starts in a process of its own
// (CORVANA_FIGLI), which skip unless their parent started them, have no
// CTest entry of their own, and no run whole of their program names them:
// there they would skip in every run, and tell nothing.
TEST(AmbienteDeiTest, NoHalfATestStartsInAProcessOfItsOwnHasACTestEntryOrIsRunWhole) {
    const QString figli = QStringLiteral(CORVANA_FIGLI);
    ASSERT_TRUE(figli.startsWith(u'-')) << figli.toStdString();
    const QStringList schemi = figli.mid(1).split(u':', Qt::SkipEmptyParts);
    ASSERT_FALSE(schemi.isEmpty());
    const QString filtro = QStringLiteral("--gtest_filter=");
    QStringList voci, nominati;
    for (const QJsonValue& v : TestDiCTest()) {
        const QJsonObject t = v.toObject();
        const QString nome = t.value(QStringLiteral("name")).toString();
        for (const QString& s : schemi)
            if (Corrisponde(nome, s)) voci << nome;
        // the tests a run's filter names, before its '-'
        for (const QJsonValue& a : t.value(QStringLiteral("command")).toArray())
            if (a.toString().startsWith(filtro))
                for (const QString& test : a.toString().mid(filtro.size()).section(u'-', 0, 0).split(u':', Qt::SkipEmptyParts))
                    for (const QString& s : schemi)
                        if (Corrisponde(test, s) && nome != test) nominati << nome + QStringLiteral(": ") + test;
    }
    EXPECT_TRUE(voci.isEmpty()) << "entries of their own, " << Elenco(voci);
    EXPECT_TRUE(nominati.isEmpty()) << "named by a run whole, " << Elenco(nominati);
}

// The program whose tests leave state behind, fail, hang or wait when asked
// (support/ambiente/prova/StatoLasciato.cpp), under CTest in a folder of
// the test's own.
const QString kIntero = QStringLiteral("ProgrammaIntero.corvana_prova_stato");
const QString kLascia = QStringLiteral("Stato.LasciaUnSegno"), kNonTrova = QStringLiteral("Stato.NonTrovaSegni"),
              kTrova = QStringLiteral("Stato.TrovaIlSegno"), kFerma = QStringLiteral("Stato.SiFermaSeRichiesto"),
              kDopo = QStringLiteral("Stato.DopoLaFermata"), kAttende = QStringLiteral("Stato.AttendeSeRichiesto"),
              kSalta = QStringLiteral("Stato.SaltaSeRichiesto");

// A CTest run: its status; the tests that failed, and those that skipped,
// each with how (CTest's summary); what each test printed (CTest's log);
// the order the probe's whole run ran them in; and, run as ./test runs
// CTest (tests/support/ambiente/Corsa.sh), the skips its end names, each
// with its reason, and those among them CI does not let through.
struct CorsaCTest {
    int codice = -1;
    QMap<QString, QString> falliti, saltati;
    QMap<QString, QString> uscite;
    QString tutto;
    QStringList ordine;
    QMap<QString, QString> motivi, vietati;
};

// The tests a program's output says it began, in order.
QStringList Iniziati(const QString& uscita) {
    static const QRegularExpression inizio(QStringLiteral(R"(^\[ RUN      \] (\S+)$)"), QRegularExpression::MultilineOption);
    QStringList r;
    for (auto it = inizio.globalMatch(uscita); it.hasNext();) r << it.next().captured(1);
    return r;
}

// The list under the line of `righe` that `titolo` matches, while `voce`
// matches its lines: each line's two parts.
QMap<QString, QString> ListaSotto(const QStringList& righe, const QRegularExpression& titolo, const QRegularExpression& voce) {
    QMap<QString, QString> r;
    qsizetype i = 0;
    while (i < righe.size() && !titolo.match(righe[i]).hasMatch()) ++i;
    for (++i; i < righe.size(); ++i) {
        const auto m = voce.match(righe[i]);
        if (!m.hasMatch()) break;
        r.insert(m.captured(1), m.captured(2));
    }
    return r;
}

// Begins CTest on the folder `cartella` with `argomenti`, two tests at a
// time, in the environment `env`: as ./test runs it (Corsa.sh) where
// `comeTest`.
void AvviaCTest(QProcess& p, const QString& cartella, const QStringList& argomenti, const QProcessEnvironment& env, bool comeTest) {
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (comeTest)
        p.start(QStringLiteral(CORVANA_SORGENTI "/tests/support/ambiente/Corsa.sh"),
                QStringList{cartella, QStringLiteral("-j2")} + argomenti);
    else p.start(QStringLiteral(CORVANA_CTEST), QStringList{QStringLiteral("--test-dir"), cartella, QStringLiteral("-j2")} + argomenti);
    EXPECT_TRUE(p.waitForStarted()) << p.errorString().toStdString();
}

// Waits for the CTest run AvviaCTest began on `cartella`, and reads it.
CorsaCTest FinisciCTest(QProcess& p, const QString& cartella) {
    // only a hang reaches it
    EXPECT_TRUE(p.waitForFinished(300000));
    CorsaCTest r;
    r.codice = p.exitCode();
    r.tutto = QString::fromUtf8(p.readAll());
    const QStringList righe = r.tutto.split(u'\n');
    static const QRegularExpression inCTest(QStringLiteral(R"(^\s*\d+ - (\S+) \((.+)\)$)")), inCorsa(QStringLiteral("^  (\\S+): (.*)$"));
    r.falliti = ListaSotto(righe, QRegularExpression(QStringLiteral("^The following tests FAILED:$")), inCTest);
    r.saltati = ListaSotto(righe, QRegularExpression(QStringLiteral("^The following tests did not run:$")), inCTest);
    r.motivi = ListaSotto(righe, QRegularExpression(QStringLiteral("^\\d+ tests? skipped, each with its reason:$")), inCorsa);
    r.vietati = ListaSotto(righe, QRegularExpression(QStringLiteral("^CI lets no test skip but .*; these skipped otherwise:$")), inCorsa);
    QFile log(cartella + QStringLiteral("/Testing/Temporary/LastTest.log"));
    EXPECT_TRUE(log.open(QIODevice::ReadOnly));
    static const QRegularExpression inizio(QStringLiteral(R"(^\d+/\d+ Test: (.+)$)"));
    QString test;
    for (const QString& riga : QString::fromUtf8(log.readAll()).split(u'\n')) {
        const auto m = inizio.match(riga);
        if (m.hasMatch()) test = m.captured(1);
        else if (riga == QStringLiteral("<end of output>")) test.clear();
        else if (!test.isEmpty()) r.uscite[test] += riga + u'\n';
    }
    r.ordine = Iniziati(r.uscite.value(kIntero));
    return r;
}

// CTest on the probe's folder, with `argomenti`, the order's seed `seme`
// (none: CTest's run draws its own) and `ambiente` added to its environment,
// as ./test runs it where `comeTest`; begun by avvia, waited for by finisci.
class CTestSullaProva {
public:
    void avvia(const QStringList& argomenti, const QString& seme, const QStringList& ambiente = {}, bool comeTest = false) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("GTEST_RANDOM_SEED"));
        if (!seme.isEmpty()) env.insert(QStringLiteral("GTEST_RANDOM_SEED"), seme);
        for (const QString& voce : ambiente) env.insert(voce.section(u'=', 0, 0), voce.section(u'=', 1));
        AvviaCTest(p_, propria_.percorso(), argomenti, env, comeTest);
    }

    CorsaCTest finisci() { return FinisciCTest(p_, propria_.percorso()); }

    CorsaCTest corri(const QStringList& argomenti, const QString& seme, const QStringList& ambiente = {}, bool comeTest = false) {
        avvia(argomenti, seme, ambiente, comeTest);
        return finisci();
    }

    // CTest's process, while it runs (without comeTest).
    qint64 pid() const { return p_.processId(); }

private:
    const CartellaPropria propria_{QStringLiteral(CORVANA_PROVA_STATO)};
    QProcess p_;
};

CorsaCTest CTestSulla(const QStringList& argomenti, const QString& seme, const QStringList& ambiente = {}, bool comeTest = false) {
    return CTestSullaProva().corri(argomenti, seme, ambiente, comeTest);
}

// What a test printed, or failed with, for a failure: GoogleTest's skip
// lines among it too, which never make a failing entry a skip.
std::string Stampato(const CorsaCTest& c) {
    QString r = c.tutto;
    for (auto it = c.uscite.cbegin(); it != c.uscite.cend(); ++it)
        r += QStringLiteral("\n--- ") + it.key() + QStringLiteral(":\n") + it.value();
    return r.toStdString();
}

// A seed whose shuffle runs `ordine`, tests of the probe, in that order,
// as GoogleTest runs the probe itself.
QString SemeDove(const QStringList& ordine) {
    for (int seme = 1; seme <= 5000; ++seme) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(CORVANA_PROVA_STATO_PROGRAMMA),
                {QStringLiteral("--gtest_shuffle"), QStringLiteral("--gtest_random_seed=%1").arg(seme),
                 QStringLiteral("--gtest_filter=") + ordine.join(u':')});
        // only a hang reaches it
        EXPECT_TRUE(p.waitForFinished(60000));
        if (Iniziati(QString::fromUtf8(p.readAll())) == ordine) return QString::number(seme);
    }
    ADD_FAILURE() << "no seed runs " << ordine.join(u' ').toStdString();
    return {};
}

// The orders the tests below need: the mark left before the tests that
// look for it, and before the hang; or left after them.
QString SegnoPrima() { return SemeDove({kLascia, kTrova, kNonTrova, kFerma, kDopo}); }
QString SegnoDopo() { return SemeDove({kTrova, kNonTrova, kLascia}); }

// Stato.LasciaUnSegno leaves a mark that Stato.NonTrovaSegni, run after it,
// fails on: that test fails under CTest by its own name, saying only what is
// known (it passes alone; it did not pass in the whole run, after how many
// tests) and how to run the whole run again in its order, as the whole run
// does; the whole run fails as well; the tests that passed there pass on
// what it wrote, without running again.
TEST(AmbienteDeiTest, ATestThatMeetsStateAnotherLeftBehindFailsByItsOwnName) {
    const QString seme = SegnoPrima();
    const CorsaCTest c = CTestSulla({}, seme);
    const QMap<QString, QString> attesi{{kNonTrova, QStringLiteral("Failed")}, {kIntero, QStringLiteral("Failed")}};
    EXPECT_EQ(c.falliti, attesi) << Stampato(c);
    const QString ripeti = QStringLiteral("GTEST_RANDOM_SEED=%1 ctest --test-dir %2 -R '^ProgrammaIntero\\.corvana_prova_stato$'")
                               .arg(seme, QStringLiteral(CORVANA_PROVA_STATO));
    const int prima = c.ordine.indexOf(kNonTrova);
    ASSERT_GT(prima, 0) << Stampato(c);
    // the whole of what it says, and no guess at the cause
    const QString detto =
        QStringLiteral("this test passes alone, but did not pass in %1, where %2 of its tests ran before it. That run's output "
                       "shows how it failed; its tests ran in the order of seed %3, and this runs them again in that order: ")
            .arg(kIntero)
            .arg(prima)
            .arg(seme) +
        ripeti + QStringLiteral(" --output-on-failure");
    EXPECT_TRUE(c.uscite.value(kNonTrova).split(u'\n').contains(detto)) << detto.toStdString() << '\n' << Stampato(c);
    EXPECT_TRUE(c.uscite.value(kIntero).contains(QStringLiteral("[ REPEAT   ] these tests ran in the order of seed ") + seme +
                                                 QStringLiteral("; to run them again in that order: ") + ripeti))
        << Stampato(c);
    for (const QString& t : {kLascia, kTrova, kFerma, kDopo, kAttende, kSalta, QStringLiteral("Stato.FallisceSeRichiesto")})
        EXPECT_TRUE(c.uscite.value(t).contains(t + QStringLiteral(" passed in ") + kIntero)) << t.toStdString() << ' ' << Stampato(c);
}

// Stato.TrovaIlSegno passes only after Stato.LasciaUnSegno: in the orders
// that run it before, it fails by its own name, alone too; and the one that
// fails after it passes.
TEST(AmbienteDeiTest, ATestThatPassesOnlyAfterAnotherFailsInTheOrdersThatRunItBefore) {
    const CorsaCTest c = CTestSulla({}, SegnoDopo());
    const QMap<QString, QString> attesi{{kTrova, QStringLiteral("Failed")}, {kIntero, QStringLiteral("Failed")}};
    EXPECT_EQ(c.falliti, attesi) << Stampato(c);
    EXPECT_TRUE(c.uscite.value(kTrova).contains(QStringLiteral("no test run before this one left its mark"))) << Stampato(c);
}

// Each CTest run draws the seed of its runs whole anew, and prints it; the
// seed given to CTest runs them again in the same order.
TEST(AmbienteDeiTest, TheWholeRunsOrderChangesFromRunToRunAndItsSeedRepeatsIt) {
    static const QRegularExpression nota(QStringLiteral(R"(Randomizing tests' orders with a seed of (\d+) )"));
    const auto seme = [](const CorsaCTest& c) { return nota.match(c.uscite.value(kIntero)).captured(1); };
    const CorsaCTest prima = CTestSulla({}, {});
    ASSERT_FALSE(seme(prima).isEmpty()) << Stampato(prima);
    ASSERT_GT(prima.ordine.size(), 1) << Stampato(prima);
    // two draws of five figures are the same once in a hundred thousand
    CorsaCTest altra = CTestSulla({}, {});
    if (seme(altra) == seme(prima)) altra = CTestSulla({}, {});
    EXPECT_NE(seme(altra), seme(prima)) << Stampato(altra);
    const CorsaCTest ancora = CTestSulla({QStringLiteral("-R"), QStringLiteral("^ProgrammaIntero\\.corvana_prova_stato$")}, seme(prima));
    EXPECT_EQ(seme(ancora), seme(prima)) << Stampato(ancora);
    EXPECT_EQ(ancora.ordine, prima.ordine) << Stampato(ancora);
}

// A test's entry reads only what its program's whole run wrote in the same
// CTest run: run without it, after a run where it failed (or passed) there,
// it runs alone and passes (or fails) as it does alone.
TEST(AmbienteDeiTest, ATestRunWithoutItsWholeRunReadsNoOutcomeOfAnEarlierCTestRun) {
    const QString seme = SegnoPrima();
    CTestSullaProva cartella;
    const CorsaCTest prima = cartella.corri({}, seme);
    ASSERT_TRUE(prima.falliti.contains(kNonTrova)) << Stampato(prima);
    ASSERT_FALSE(prima.falliti.contains(QStringLiteral("Stato.FallisceSeRichiesto"))) << Stampato(prima);
    const CorsaCTest solo = cartella.corri({QStringLiteral("-R"), QStringLiteral("^Stato\\.NonTrovaSegni$")}, seme);
    EXPECT_TRUE(solo.falliti.isEmpty()) << Stampato(solo);
    EXPECT_TRUE(solo.uscite.contains(kNonTrova)) << Stampato(solo);
    const CorsaCTest rotto = cartella.corri({QStringLiteral("-R"), QStringLiteral("^Stato\\.FallisceSeRichiesto$")}, seme,
                                            {QStringLiteral("CORVANA_PROVA_FALLISCI=1")});
    const QMap<QString, QString> attesi{{QStringLiteral("Stato.FallisceSeRichiesto"), QStringLiteral("Failed")}};
    EXPECT_EQ(rotto.falliti, attesi) << Stampato(rotto);
    EXPECT_TRUE(rotto.uscite.value(QStringLiteral("Stato.FallisceSeRichiesto")).contains(QStringLiteral("asked to fail")))
        << Stampato(rotto);
}

// A test that skips itself is a skip in CTest's summary, with the reason it
// gave, however it ran: in its program's whole run, whose outcome its entry
// reads without running it again, or alone; and the run's end, as ./test
// runs CTest, names it with that reason.
TEST(AmbienteDeiTest, ATestThatSkipsItselfIsToldSkippedWithItsReasonWhereverItRan) {
    // an order where the probe's other tests pass
    const QString seme = SemeDove({kNonTrova, kLascia, kTrova});
    struct Caso {
        const char* come;
        QString regola;
        bool letto;
    };
    for (const Caso& caso :
         {Caso{"in its program's whole run", QStringLiteral("^(ProgrammaIntero\\.corvana_prova_stato|Stato\\.SaltaSeRichiesto)$"), true},
          Caso{"alone", QStringLiteral("^Stato\\.SaltaSeRichiesto$"), false}}) {
        SCOPED_TRACE(caso.come);
        const CorsaCTest c = CTestSulla({QStringLiteral("-R"), caso.regola}, seme, {QStringLiteral("CORVANA_PROVA_SALTA=1")}, true);
        EXPECT_EQ(c.codice, 0) << Stampato(c);
        EXPECT_TRUE(c.falliti.isEmpty()) << Stampato(c);
        EXPECT_EQ(c.saltati, (QMap<QString, QString>{{kSalta, QStringLiteral("Skipped")}})) << Stampato(c);
        EXPECT_EQ(c.motivi, (QMap<QString, QString>{{kSalta, QStringLiteral("asked to skip")}})) << Stampato(c);
        const QString solo = c.uscite.value(kSalta);
        EXPECT_EQ(solo.contains(kSalta + QStringLiteral(" skipped in ") + kIntero), caso.letto) << Stampato(c);
        EXPECT_EQ(solo.contains(QStringLiteral("[ RUN      ] ") + kSalta), !caso.letto) << Stampato(c);
    }
}

// A test's entry is red when the test fails, whatever it printed: a test
// that fails quoting a child's skip lines, run alone and beside its whole
// run, and one that fails in its whole run and skips alone. What an entry
// prints never makes it a skip: no entry CTest runs in this build skips by
// a pattern of its output (SKIP_REGULAR_EXPRESSION), and each skips by its
// exit code alone.
TEST(AmbienteDeiTest, AFailureIsRedWhateverItPrintsAloneAndBesideItsWholeRun) {
    QStringList perUscita;
    for (const QJsonValue& v : TestDiCTest())
        if (!Proprieta(v.toObject(), QStringLiteral("SKIP_REGULAR_EXPRESSION")).isNull())
            perUscita << v.toObject().value(QStringLiteral("name")).toString();
    EXPECT_TRUE(perUscita.isEmpty()) << "skipping by what they print, " << Elenco(perUscita);

    const QString cita = QStringLiteral("Stato.FallisceCitandoUnSaltoSeRichiesto"),
                  senzaSegno = QStringLiteral("Stato.SaltaSenzaSegnoSeRichiesto");
    const QString intero = QStringLiteral("ProgrammaIntero\\.corvana_prova_stato|");
    struct Caso {
        const char* come;
        QString test, regola, seme, ambiente, detto;
        bool conIntero;
    };
    const Caso casi[] = {
        {"quoting a child's skip, alone",
         cita,
         QStringLiteral("^Stato\\.FallisceCitandoUnSaltoSeRichiesto$"),
         {},
         QStringLiteral("CORVANA_PROVA_CITA=1"),
         QStringLiteral("[  SKIPPED ] Figlio.Salta (0 ms)"),
         false},
        {"quoting a child's skip, beside its whole run",
         cita,
         QStringLiteral("^(") + intero + QStringLiteral("Stato\\.FallisceCitandoUnSaltoSeRichiesto)$"),
         {},
         QStringLiteral("CORVANA_PROVA_CITA=1"),
         QStringLiteral("[  SKIPPED ] Figlio.Salta (0 ms)"),
         true},
        {"failing in its whole run, skipping alone", senzaSegno,
         QStringLiteral("^(") + intero + QStringLiteral("Stato\\.SaltaSenzaSegnoSeRichiesto)$"), SemeDove({kLascia, senzaSegno}),
         QStringLiteral("CORVANA_PROVA_SALTA_SENZA_SEGNO=1"), QStringLiteral("this test skips alone, but did not pass in ") + kIntero,
         true},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.come);
        const CorsaCTest c = CTestSulla({QStringLiteral("-R"), caso.regola}, caso.seme, {caso.ambiente});
        QMap<QString, QString> attesi{{caso.test, QStringLiteral("Failed")}};
        if (caso.conIntero) attesi.insert(kIntero, QStringLiteral("Failed"));
        EXPECT_NE(c.codice, 0) << Stampato(c);
        EXPECT_EQ(c.falliti, attesi) << Stampato(c);
        EXPECT_TRUE(c.saltati.isEmpty()) << Stampato(c);
        // it printed GoogleTest's skip line all the same
        EXPECT_TRUE(c.uscite.value(caso.test).contains(QStringLiteral("[  SKIPPED ] "))) << Stampato(c);
        EXPECT_TRUE(c.uscite.value(caso.test).contains(caso.detto)) << Stampato(c);
    }
}

// A test that hangs in the whole run stops that run at the test's own
// timeout, which names it (not at the whole run's own, longer one); run
// alone by its entry it hangs again, and CTest names it at its timeout; the
// tests after it, never reached there, run alone and pass.
TEST(AmbienteDeiTest, AHangInTheWholeRunStopsItAtTheTestsOwnTimeoutNamingIt) {
    const CorsaCTest c = CTestSulla({}, SegnoPrima(), {QStringLiteral("CORVANA_PROVA_FERMATI=1")});
    const QMap<QString, QString> attesi{
        {kNonTrova, QStringLiteral("Failed")}, {kFerma, QStringLiteral("Timeout")}, {kIntero, QStringLiteral("Failed")}};
    EXPECT_EQ(c.falliti, attesi) << Stampato(c);
    EXPECT_TRUE(c.uscite.value(kIntero).contains(kFerma + QStringLiteral(" did not end within its "))) << Stampato(c);
    EXPECT_TRUE(c.uscite.value(kDopo).contains(QStringLiteral("[  PASSED  ] 1 test"))) << Stampato(c);
}

// A listening socket that the probe's waiting test connects to
// (Stato.AttendeSeRichiesto): the probe waits there until the test lets it
// go, or ends.
class Presa {
public:
    Presa() {
        indirizzo_.sun_family = AF_UNIX;
        const QByteArray percorso = QFile::encodeName(dir_.filePath(QStringLiteral("p")));
        EXPECT_LT(size_t(percorso.size()), sizeof indirizzo_.sun_path) << percorso.toStdString();
        std::strncpy(indirizzo_.sun_path, percorso.constData(), sizeof indirizzo_.sun_path - 1);
        ascolta_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        EXPECT_EQ(bind(ascolta_, reinterpret_cast<const sockaddr*>(&indirizzo_), sizeof indirizzo_), 0) << std::strerror(errno);
        EXPECT_EQ(listen(ascolta_, 1), 0) << std::strerror(errno);
    }
    ~Presa() {
        lascia();
        if (ascolta_ >= 0) close(ascolta_);
    }
    QString percorso() const { return QFile::decodeName(indirizzo_.sun_path); }

    // Whether the probe came within a hang's time: then it waits, and no
    // other connects.
    bool arrivata() {
        pollfd p{ascolta_, POLLIN, 0};
        if (poll(&p, 1, 120000) != 1) return false;
        connessa_ = accept4(ascolta_, nullptr, nullptr, SOCK_CLOEXEC);
        close(ascolta_);
        ascolta_ = -1;
        return connessa_ >= 0;
    }
    void lascia() {
        if (connessa_ >= 0) close(connessa_);
        connessa_ = -1;
    }

private:
    QTemporaryDir dir_;
    sockaddr_un indirizzo_{};
    int ascolta_ = -1, connessa_ = -1;
};

// Two CTest runs of one build folder at once: the second's whole run begins
// while the first's is held in its middle; each run's entries read the
// outcomes of their own run's whole run, none of the other's, and none is
// lost.
TEST(AmbienteDeiTest, TwoCTestRunsAtOnceEachReadTheOutcomesOfItsOwnWholeRun) {
    const QString seme = SegnoPrima();
    Presa presaPrimo, presaSecondo;
    CTestSullaProva primo, secondo;
    primo.avvia({}, seme, {QStringLiteral("CORVANA_PROVA_ATTENDI=") + presaPrimo.percorso()});
    ASSERT_TRUE(presaPrimo.arrivata()) << Stampato(primo.finisci());
    secondo.avvia({}, seme, {QStringLiteral("CORVANA_PROVA_ATTENDI=") + presaSecondo.percorso()});
    const bool insieme = presaSecondo.arrivata();
    presaSecondo.lascia();
    presaPrimo.lascia();
    const CorsaCTest c1 = primo.finisci(), c2 = secondo.finisci();
    ASSERT_TRUE(insieme) << Stampato(c2);
    const QMap<QString, QString> attesi{{kNonTrova, QStringLiteral("Failed")}, {kIntero, QStringLiteral("Failed")}};
    for (const CorsaCTest* c : {&c1, &c2}) {
        SCOPED_TRACE(c == &c1 ? "the run begun first" : "the run begun beside it");
        EXPECT_EQ(c->falliti, attesi) << Stampato(*c);
        EXPECT_TRUE(c->uscite.value(kNonTrova).contains(QStringLiteral("did not pass in ") + kIntero)) << Stampato(*c);
        for (const QString& t : {kLascia, kTrova, kFerma, kDopo, kAttende, kSalta})
            EXPECT_TRUE(c->uscite.value(t).contains(t + QStringLiteral(" passed in ") + kIntero)) << t.toStdString() << ' ' << Stampato(*c);
    }
}

// The outcomes a whole run writes for its CTest run stay while that run
// goes on, and once it is over until the next CTest run of the folder
// removes them as its own whole run begins: they do not pile up run after
// run, and a run going on beside another reads its own.
TEST(AmbienteDeiTest, TheOutcomesOfACTestRunOverAreRemovedByTheNextAndThoseOfARunGoingOnAreKept) {
    // where the probe's whole run writes them: <part>.<boot>-<CTest's process>-<its start>
    QFileInfo parte;
    for (const QJsonValue& v : TestDiCTest(QStringLiteral(CORVANA_PROVA_STATO)))
        if (v.toObject().value(QStringLiteral("name")).toString() == kIntero)
            for (const QJsonValue& e : Proprieta(v.toObject(), QStringLiteral("ENVIRONMENT")).toArray())
                if (e.toString().startsWith(QStringLiteral("CORVANA_ESITI="))) parte.setFile(e.toString().section(u'=', 1));
    ASSERT_FALSE(parte.fileName().isEmpty());
    QFile boot(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    ASSERT_TRUE(boot.open(QIODevice::ReadOnly));
    const QString avvio = QString::fromLatin1(boot.readAll()).trimmed();
    const auto di = [&](qint64 ctest) {
        return QDir(parte.path())
            .entryList({parte.fileName() + u'.' + avvio + u'-' + QString::number(ctest) + QStringLiteral("-*")}, QDir::Files);
    };
    CTestSullaProva finita;
    finita.avvia({}, {});
    const qint64 pidFinita = finita.pid();
    const CorsaCTest f = finita.finisci();
    ASSERT_EQ(di(pidFinita).size(), 1) << "the run over left no outcomes\n" << Stampato(f);
    Presa presaDopo, presaAccanto;
    CTestSullaProva dopo, accanto;
    dopo.avvia({}, {}, {QStringLiteral("CORVANA_PROVA_ATTENDI=") + presaDopo.percorso()});
    ASSERT_TRUE(presaDopo.arrivata()) << Stampato(dopo.finisci());
    EXPECT_EQ(di(pidFinita), QStringList()) << "the outcomes of the run over, after the next one's whole run began";
    accanto.avvia({}, {}, {QStringLiteral("CORVANA_PROVA_ATTENDI=") + presaAccanto.percorso()});
    const bool insieme = presaAccanto.arrivata();
    const QStringList dopoMentre = di(dopo.pid()), accantoMentre = di(accanto.pid());
    presaAccanto.lascia();
    presaDopo.lascia();
    const CorsaCTest c1 = dopo.finisci(), c2 = accanto.finisci();
    ASSERT_TRUE(insieme) << Stampato(c2);
    EXPECT_EQ(dopoMentre.size(), 1) << "the outcomes of the run going on, after a whole run began beside it\n" << Stampato(c1);
    EXPECT_EQ(accantoMentre.size(), 1) << Stampato(c2);
}

// A word of CTest's language that holds `testo` as it is.
QByteArray Parola(const QString& testo) { return "[==[" + testo.toUtf8() + "]==]"; }

// CI's run (.ci/run: ./test, with the list of the skips it lets through,
// .ci/salti-ammessi) is red for a test that skips itself unless that list
// names it with the reason it skips for: the format check, skipped with a
// clang-format of another version where the right one should be, makes it
// red, naming each check with its reason; the tests the list names, run as
// this build's CTest runs them, each skip for the reason the list gives,
// and leave it green. A test that itself runs CTest as ./test does (the
// runner's tests) runs it without CI's list: on the probe, whose skip the
// list does not name, it passes.
TEST(AmbienteDeiTest, CIsRunIsRedForASkipItsListDoesNotNameWithItsReason) {
    const QString lista = QStringLiteral(CORVANA_SORGENTI "/.ci/salti-ammessi");
    QFile f(lista);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << lista.toStdString();
    QMap<QString, QString> ammessi;
    for (const QString& riga : QString::fromUtf8(f.readAll()).split(u'\n'))
        if (!riga.isEmpty() && !riga.startsWith(u'#'))
            ammessi.insert(riga.section(QStringLiteral(": "), 0, 0), riga.section(QStringLiteral(": "), 1));
    ASSERT_FALSE(ammessi.isEmpty());
    const QStringList stile{QStringLiteral("StileDelCodice.EveryCppFileOfTheTreeIsAsClangFormatWritesIt"),
                            QStringLiteral("StileDelCodice.TheCheckRefusesAFileWrittenBadlyFormattedAndPassesItFormatted")};
    QTemporaryDir altro;
    const QString clangFormat = altro.filePath(QStringLiteral("clang-format"));
    {
        QFile cf(clangFormat);
        ASSERT_TRUE(cf.open(QIODevice::WriteOnly));
        cf.write("#!/bin/sh\necho 'Debian clang-format version 19.1.7'\n");
        cf.setPermissions(cf.permissions() | QFileDevice::ExeOwner);
    }
    // those tests, as this build's CTest describes them, in a folder of the
    // test's own: the format checks given that clang-format
    QByteArray descritti;
    QStringList trovati, attesi = ammessi.keys() + stile;
    for (const QJsonValue& v : TestDiCTest()) {
        const QJsonObject t = v.toObject();
        const QString nome = t.value(QStringLiteral("name")).toString();
        if (!attesi.contains(nome)) continue;
        trovati << nome;
        descritti += "add_test(" + Parola(nome);
        const QJsonArray comando = t.value(QStringLiteral("command")).toArray();
        for (qsizetype i = 0; i < comando.size(); ++i)
            descritti += ' ' + Parola(i == 1 && stile.contains(nome) ? clangFormat : comando[i].toString());
        descritti += ")\n";
        for (const QJsonValue& p : t.value(QStringLiteral("properties")).toArray()) {
            const QString proprieta = p.toObject().value(QStringLiteral("name")).toString();
            const QJsonValue valore = p.toObject().value(QStringLiteral("value"));
            if (proprieta == QStringLiteral("DEPENDS")) continue;
            QStringList voci;
            for (const QJsonValue& voce : valore.isArray() ? valore.toArray() : QJsonArray{valore}) voci << voce.toVariant().toString();
            descritti +=
                "set_tests_properties(" + Parola(nome) + " PROPERTIES " + proprieta.toUtf8() + ' ' + Parola(voci.join(u';')) + ")\n";
        }
    }
    trovati.sort();
    attesi.sort();
    ASSERT_EQ(trovati, attesi) << "the list names tests this build's CTest does not run";
    const CartellaPropria prova(QStringLiteral(CORVANA_PROVA_STATO));
    descritti += "add_test(CorsaAnnidata " + Parola(QStringLiteral(CORVANA_SORGENTI "/tests/support/ambiente/Corsa.sh")) + ' ' +
                 Parola(prova.percorso()) + " -R " + Parola(QStringLiteral("^Stato\\.SaltaSeRichiesto$")) +
                 ")\nset_tests_properties(CorsaAnnidata PROPERTIES TIMEOUT 60 ENVIRONMENT CORVANA_PROVA_SALTA=1)\n";
    const CartellaPropria propria(descritti);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("CORVANA_SCHERMATE"));
    env.insert(QStringLiteral("CORVANA_SALTI_AMMESSI"), lista);
    const auto corri = [&](const QStringList& argomenti) {
        QProcess p;
        AvviaCTest(p, propria.percorso(), argomenti, env, true);
        return FinisciCTest(p, propria.percorso());
    };

    const CorsaCTest rossa = corri({});
    EXPECT_EQ(rossa.codice, 1) << Stampato(rossa);
    EXPECT_TRUE(rossa.falliti.isEmpty()) << Stampato(rossa);
    EXPECT_EQ(rossa.saltati.keys(), attesi) << Stampato(rossa);
    QMap<QString, QString> motivi = ammessi;
    for (const QString& s : stile) {
        EXPECT_TRUE(rossa.motivi.value(s).startsWith(QStringLiteral("Controllo dello stile saltato: serve clang-format 14")))
            << Stampato(rossa);
        motivi.insert(s, rossa.motivi.value(s));
    }
    EXPECT_EQ(rossa.motivi, motivi) << Stampato(rossa);
    EXPECT_EQ(rossa.vietati.keys(), stile) << Stampato(rossa);

    const CorsaCTest verde = corri({QStringLiteral("-E"), QStringLiteral("^StileDelCodice\\.")});
    EXPECT_EQ(verde.codice, 0) << Stampato(verde);
    EXPECT_EQ(verde.saltati.keys(), ammessi.keys()) << Stampato(verde);
    EXPECT_EQ(verde.motivi, ammessi) << Stampato(verde);
    EXPECT_TRUE(verde.vietati.isEmpty()) << Stampato(verde);
}

// Writes `testo` to the file `percorso`, executable where `eseguibile`.
void ScriviFile(const QString& percorso, const QByteArray& testo, bool eseguibile = false) {
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << percorso.toStdString();
    f.write(testo);
    if (eseguibile) f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

// CI's list lets a test skip only with the reason it skips for, and a
// disabled test (its GoogleTest name DISABLED_…) only as "disabled": run as
// CI runs CTest (Corsa.sh with CORVANA_SALTI_AMMESSI), on the probe's skip
// and on its disabled test, a list that names the test with another reason,
// or does not name it, leaves the run red, naming the test with its own
// reason; a list that names it with its own lets it through. Both are told
// at the run's end with their reasons.
TEST(AmbienteDeiTest, CIsListLetsATestSkipOrBeDisabledOnlyWithItsOwnReason) {
    const QString salta = QStringLiteral("^Stato\\.SaltaSeRichiesto$"), spento = QStringLiteral("^Stato\\.DISABLED_Spento$");
    struct Caso {
        const char* come;
        QString regola, test, motivo;
        QByteArray lista;
        bool verde;
    };
    const Caso casi[] = {
        {"a skip listed with its reason", salta, kSalta, QStringLiteral("asked to skip"), "Stato.SaltaSeRichiesto: asked to skip\n", true},
        {"a skip listed with another reason", salta, kSalta, QStringLiteral("asked to skip"),
         "Stato.SaltaSeRichiesto: screenshots are made only on request\n", false},
        {"a skip not listed", salta, kSalta, QStringLiteral("asked to skip"), "Stato.SaltaSenzaSegnoSeRichiesto: asked to skip\n", false},
        {"a disabled test listed as disabled", spento, QStringLiteral("Stato.DISABLED_Spento"), QStringLiteral("disabled"),
         "Stato.DISABLED_Spento: disabled\n", true},
        {"a disabled test listed with another reason", spento, QStringLiteral("Stato.DISABLED_Spento"), QStringLiteral("disabled"),
         "Stato.DISABLED_Spento: asked to skip\n", false},
        {"a disabled test not listed", spento, QStringLiteral("Stato.DISABLED_Spento"), QStringLiteral("disabled"), "", false},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.come);
        QTemporaryDir dir;
        const QString lista = dir.filePath(QStringLiteral("salti-ammessi"));
        ScriviFile(lista, "# the skips this run lets through\n" + caso.lista);
        const CorsaCTest c = CTestSulla({QStringLiteral("-R"), caso.regola}, {},
                                        {QStringLiteral("CORVANA_PROVA_SALTA=1"), QStringLiteral("CORVANA_SALTI_AMMESSI=") + lista}, true);
        const QMap<QString, QString> detto{{caso.test, caso.motivo}};
        EXPECT_EQ(c.codice, caso.verde ? 0 : 1) << Stampato(c);
        EXPECT_TRUE(c.falliti.isEmpty()) << Stampato(c);
        EXPECT_EQ(c.motivi, detto) << Stampato(c);
        EXPECT_EQ(c.vietati, (caso.verde ? QMap<QString, QString>() : detto)) << Stampato(c);
    }
}

// CI's run (.ci/run) runs ./test with its list of the skips it lets
// through: copied into a tree of the test's own, whose ./test runs the
// probe's skip as ./test runs CTest (Corsa.sh) and whose build script does
// nothing, it is red for the skip while its list (CI's own) does not name
// it, naming it, and green once the list names it with its reason.
TEST(AmbienteDeiTest, CIsRunRunsTheTestsWithItsListOfTheSkipsItLetsThrough) {
    QTemporaryDir albero;
    ASSERT_TRUE(QDir(albero.path()).mkpath(QStringLiteral(".ci")));
    ASSERT_TRUE(QDir(albero.path()).mkpath(QStringLiteral("scripts")));
    for (const QString& file : {QStringLiteral(".ci/run"), QStringLiteral(".ci/salti-ammessi")})
        ASSERT_TRUE(QFile::copy(QStringLiteral(CORVANA_SORGENTI "/") + file, albero.filePath(file))) << file.toStdString();
    const CartellaPropria prova(QStringLiteral(CORVANA_PROVA_STATO));
    ScriviFile(albero.filePath(QStringLiteral("test")),
               "#!/bin/sh\nexec '" CORVANA_SORGENTI "/tests/support/ambiente/Corsa.sh' '" + prova.percorso().toUtf8() +
                   "' -R '^Stato\\.SaltaSeRichiesto$'\n",
               true);
    for (const QString& script : {QStringLiteral("scripts/costruisci.sh"), QStringLiteral("scripts/dipendenze.sh")})
        ScriviFile(albero.filePath(script), "#!/bin/sh\nexit 0\n", true);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("CORVANA_SALTI_AMMESSI"));
    env.remove(QStringLiteral("GTEST_RANDOM_SEED"));
    env.insert(QStringLiteral("CORVANA_PROVA_SALTA"), QStringLiteral("1"));
    const auto corri = [&] {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(albero.filePath(QStringLiteral(".ci/run")), {});
        EXPECT_TRUE(p.waitForStarted()) << p.errorString().toStdString();
        return FinisciCTest(p, prova.percorso());
    };
    const QMap<QString, QString> detto{{kSalta, QStringLiteral("asked to skip")}};

    const CorsaCTest rossa = corri();
    EXPECT_NE(rossa.codice, 0) << Stampato(rossa);
    EXPECT_EQ(rossa.motivi, detto) << Stampato(rossa);
    EXPECT_EQ(rossa.vietati, detto) << Stampato(rossa);

    QFile lista(albero.filePath(QStringLiteral(".ci/salti-ammessi")));
    ASSERT_TRUE(lista.open(QIODevice::Append));
    lista.write("Stato.SaltaSeRichiesto: asked to skip\n");
    lista.close();
    const CorsaCTest verde = corri();
    EXPECT_EQ(verde.codice, 0) << Stampato(verde);
    EXPECT_EQ(verde.motivi, detto) << Stampato(verde);
    EXPECT_TRUE(verde.vietati.isEmpty()) << Stampato(verde);
}

// CTest's record of the run these tests are in, in this build's folder,
// which its reader and scripts/sanitizzato.sh read (LastTest.log.tmp while
// the run goes on, LastTest.log once it is over, and that of the last run
// over), goes on as that run writes it: the CTest runs of the tests above,
// each in a folder of its own, never begin either anew or end it.
TEST(AmbienteDeiTest, TheRunnersTestsLeaveTheRecordOfTheCTestRunTheyAreInWhole) {
    struct Registro {
        QFile file;
        bool cera;
        QByteArray prima;
    };
    const auto leggi = [](QFile& f) {
        if (!f.open(QIODevice::ReadOnly)) return QByteArray();
        const QByteArray r = f.readAll();
        f.close();
        return r;
    };
    Registro registri[] = {{QFile(QStringLiteral(CORVANA_COSTRUZIONE "/Testing/Temporary/LastTest.log")), false, {}},
                           {QFile(QStringLiteral(CORVANA_COSTRUZIONE "/Testing/Temporary/LastTest.log.tmp")), false, {}}};
    for (Registro& r : registri) {
        r.cera = r.file.exists();
        r.prima = leggi(r.file);
    }
    TestDiCTest();
    CTestSulla({QStringLiteral("-R"), QStringLiteral("^Stato\\.DopoLaFermata$")}, {});
    for (Registro& r : registri) {
        SCOPED_TRACE(r.file.fileName().toStdString());
        EXPECT_EQ(r.file.exists(), r.cera);
        const QByteArray dopo = leggi(r.file);
        // while CTest runs it only appends to it, and ends it once, at its end
        EXPECT_TRUE(dopo.startsWith(r.prima)) << "before:\n" << r.prima.right(2000).toStdString() << "\nafter:\n" << dopo.toStdString();
        EXPECT_EQ(dopo.count("\nEnd testing: "), r.prima.count("\nEnd testing: ")) << dopo.toStdString();
    }
}

}  // namespace
