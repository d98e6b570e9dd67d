// The checks every test program joins (tests/support/ambiente), run on a
// program built as the others are whose suites break their rules on
// purpose (tests/support/ambiente/prova): a parameterised case named by its
// bare index, or whose parameter prints as its bytes, fails the program
// whole, whichever of its cases runs, and names its suite; a suite that
// keeps the rules is named by none of it.
// And the tests as CTest runs them, read from CTest's own description of
// them (`ctest --show-only=json-v1` on this build): each with its own name,
// timeout and the whole environment, each program also run whole; and, on a
// program whose tests leave state behind or hang on purpose, run under
// CTest in a folder of its own (tests/support/ambiente/prova), a leak fails
// the test that meets it, by that test's name.
#include "support/Supporto.h"

#include <QDir>
#include <QFile>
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
#include <gtest/gtest.h>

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

// Every test CTest runs in this build, as CTest describes it.
QJsonArray TestDiCTest() {
    QProcess p;
    p.start(QStringLiteral(CORVANA_CTEST),
            {QStringLiteral("--test-dir"), QStringLiteral(CORVANA_COSTRUZIONE), QStringLiteral("--show-only=json-v1")});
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
// parts that together run each of its tests once, each part one process;
// each test's own entry runs after the run that holds it and reads its
// outcome there (support/ambiente/Lettore.sh), where that run writes it,
// and that run stops the test at the test's own timeout.
TEST(AmbienteDeiTest, EveryTestProgramAlsoRunsWholeUnderCTest) {
    const QString filtro = QStringLiteral("--gtest_filter=");
    struct Intero {
        QString programma, esiti, tempo;
        QStringList filtri;  // none: all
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
        QStringList filtri;
        for (const QString& a : comando)
            if (a.startsWith(filtro)) filtri << a.mid(filtro.size()).split(u':', Qt::SkipEmptyParts);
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
            Intero i{comando.first(), {}, {}, filtri};
            for (const QJsonValue& e : Proprieta(o, QStringLiteral("ENVIRONMENT")).toArray()) {
                const QString voce = e.toString();
                if (voce.startsWith(QStringLiteral("CORVANA_ESITI="))) i.esiti = voce.section(u'=', 1);
                if (voce.startsWith(QStringLiteral("CORVANA_TEMPO_DEL_TEST="))) i.tempo = voce.section(u'=', 1);
            }
            interi.insert(o.value(QStringLiteral("name")).toString(), i);
        }
    }
    ASSERT_FALSE(unoAUno.isEmpty());
    QStringList nonLetti, senzaIntero, fuoriDalSuo, altroveLetti, altroTempo;
    QMap<QString, QStringList> soli, insieme;  // a program's tests; what its runs whole run ("*": all)
    for (const Test& t : unoAUno) {
        soli[t.programma] << t.filtro;
        if (!t.lettore.endsWith(QStringLiteral("/Lettore.sh"))) nonLetti << t.nome + QStringLiteral(": ") + t.lettore;
        if (t.dopo.size() != 1 || !interi.contains(t.dopo.first())) {
            senzaIntero << t.nome + QStringLiteral(" after ") + t.dopo.join(u' ');
            continue;
        }
        const Intero& i = interi[t.dopo.first()];
        if (i.programma != t.programma || !(i.filtri.isEmpty() || i.filtri.contains(t.filtro)))
            fuoriDalSuo << t.nome + QStringLiteral(" after ") + t.dopo.first();
        if (i.esiti.isEmpty() || !i.esiti.startsWith(t.cartella + u'/'))
            altroveLetti << t.nome + QStringLiteral(" reads ") + t.cartella + QStringLiteral(", ") + t.dopo.first() +
                                QStringLiteral(" writes ") + i.esiti;
        if (i.tempo != t.tempo) altroTempo << t.nome + QStringLiteral(" (%1 s, there %2 s)").arg(t.tempo, i.tempo);
    }
    for (const Intero& i : interi) {
        if (i.filtri.isEmpty()) insieme[i.programma] << QStringLiteral("*");
        insieme[i.programma] << i.filtri;
    }
    EXPECT_TRUE(nonLetti.isEmpty()) << "not read from a whole run, " << Elenco(nonLetti);
    EXPECT_TRUE(senzaIntero.isEmpty()) << "run after no one whole run, " << Elenco(senzaIntero);
    EXPECT_TRUE(fuoriDalSuo.isEmpty()) << "run after a whole run that does not run them, " << Elenco(fuoriDalSuo);
    EXPECT_TRUE(altroveLetti.isEmpty()) << "reading outcomes where their whole run does not write them, " << Elenco(altroveLetti);
    EXPECT_TRUE(altroTempo.isEmpty()) << "stopped in their whole run at other than their own timeout, " << Elenco(altroTempo);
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

// CTest on the folder of the program whose tests leave state behind, fail
// or hang when asked (support/ambiente/prova/StatoLasciato.cpp), with
// `ambiente` added to its environment: the tests that failed, each with how
// (CTest's summary), and what each test printed (CTest's log).
struct CorsaCTest {
    QMap<QString, QString> falliti;
    QMap<QString, QString> uscite;
    QString tutto;
};

CorsaCTest CTestSullaProva(const QStringList& argomenti, const QStringList& ambiente = {}) {
    const QString cartella = QStringLiteral(CORVANA_PROVA_STATO);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& voce : ambiente) env.insert(voce.section(u'=', 0, 0), voce.section(u'=', 1));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(CORVANA_CTEST), QStringList{QStringLiteral("--test-dir"), cartella, QStringLiteral("-j2")} + argomenti);
    // only a hang reaches it
    EXPECT_TRUE(p.waitForFinished(300000));
    CorsaCTest r;
    r.tutto = QString::fromUtf8(p.readAll());
    static const QRegularExpression fallito(QStringLiteral(R"(^\s*\d+ - (\S+) \((.+)\)$)"));
    for (const QString& riga : r.tutto.section(QStringLiteral("The following tests FAILED:"), 1).split(u'\n')) {
        const auto m = fallito.match(riga);
        if (m.hasMatch()) r.falliti.insert(m.captured(1), m.captured(2));
    }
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
    return r;
}

// What a test printed, or failed with, for a failure.
std::string Stampato(const CorsaCTest& c) {
    std::string r = c.tutto.toStdString();
    for (auto it = c.uscite.cbegin(); it != c.uscite.cend(); ++it)
        r += "\n--- " + it.key().toStdString() + ":\n" + it.value().toStdString();
    return r;
}

const QString kIntero = QStringLiteral("ProgrammaIntero.corvana_prova_stato");

// Stato.LasciaUnSegno leaves a mark that Stato.NonTrovaSegni, run after it,
// fails on: that test fails under CTest by its own name, saying why, though
// it passes alone; the whole run fails as well; the tests that passed there
// pass on what it wrote, without running again.
TEST(AmbienteDeiTest, ATestThatMeetsStateAnotherLeftBehindFailsByItsOwnName) {
    const CorsaCTest c = CTestSullaProva({});
    const QMap<QString, QString> attesi{{QStringLiteral("Stato.NonTrovaSegni"), QStringLiteral("Failed")},
                                        {kIntero, QStringLiteral("Failed")}};
    EXPECT_EQ(c.falliti, attesi) << Stampato(c);
    EXPECT_TRUE(c.uscite.value(QStringLiteral("Stato.NonTrovaSegni"))
                    .contains(QStringLiteral("this test passes alone, but did not pass in ") + kIntero))
        << Stampato(c);
    for (const char* t : {"Stato.LasciaUnSegno", "Stato.FallisceSeRichiesto", "Stato.SiFermaSeRichiesto", "Stato.DopoLaFermata"})
        EXPECT_TRUE(c.uscite.value(QLatin1String(t)).contains(QLatin1String(t) + QStringLiteral(" passed in ") + kIntero))
            << t << ' ' << Stampato(c);
}

// A test's entry reads only what its program's whole run wrote in the same
// CTest run: run without it, after a run where it failed (or passed) there,
// it runs alone and passes (or fails) as it does alone.
TEST(AmbienteDeiTest, ATestRunWithoutItsWholeRunReadsNoOutcomeOfAnEarlierCTestRun) {
    const CorsaCTest prima = CTestSullaProva({});
    ASSERT_TRUE(prima.falliti.contains(QStringLiteral("Stato.NonTrovaSegni"))) << Stampato(prima);
    ASSERT_FALSE(prima.falliti.contains(QStringLiteral("Stato.FallisceSeRichiesto"))) << Stampato(prima);
    const CorsaCTest solo = CTestSullaProva({QStringLiteral("-R"), QStringLiteral("^Stato\\.NonTrovaSegni$")});
    EXPECT_TRUE(solo.falliti.isEmpty()) << Stampato(solo);
    EXPECT_TRUE(solo.uscite.contains(QStringLiteral("Stato.NonTrovaSegni"))) << Stampato(solo);
    const CorsaCTest rotto = CTestSullaProva({QStringLiteral("-R"), QStringLiteral("^Stato\\.FallisceSeRichiesto$")},
                                             {QStringLiteral("CORVANA_PROVA_FALLISCI=1")});
    const QMap<QString, QString> attesi{{QStringLiteral("Stato.FallisceSeRichiesto"), QStringLiteral("Failed")}};
    EXPECT_EQ(rotto.falliti, attesi) << Stampato(rotto);
    EXPECT_TRUE(rotto.uscite.value(QStringLiteral("Stato.FallisceSeRichiesto")).contains(QStringLiteral("asked to fail")))
        << Stampato(rotto);
}

// A test that hangs in the whole run stops that run at the test's own
// timeout, which names it (not at the whole run's own, longer one); run
// alone by its entry it hangs again, and CTest names it at its timeout; the
// tests after it, never reached there, run alone and pass.
TEST(AmbienteDeiTest, AHangInTheWholeRunStopsItAtTheTestsOwnTimeoutNamingIt) {
    const CorsaCTest c = CTestSullaProva({}, {QStringLiteral("CORVANA_PROVA_FERMATI=1")});
    const QMap<QString, QString> attesi{{QStringLiteral("Stato.NonTrovaSegni"), QStringLiteral("Failed")},
                                        {QStringLiteral("Stato.SiFermaSeRichiesto"), QStringLiteral("Timeout")},
                                        {kIntero, QStringLiteral("Failed")}};
    EXPECT_EQ(c.falliti, attesi) << Stampato(c);
    EXPECT_TRUE(c.uscite.value(kIntero).contains(QStringLiteral("Stato.SiFermaSeRichiesto did not end within its "))) << Stampato(c);
    const QString dopo = c.uscite.value(QStringLiteral("Stato.DopoLaFermata"));
    EXPECT_TRUE(dopo.contains(QStringLiteral("[  PASSED  ] 1 test"))) << Stampato(c);
}

}  // namespace
