// The checks every test program joins (tests/support/ambiente), run on a
// program built as the others are whose suites break their rules on
// purpose (tests/support/ambiente/prova): a parameterised case named by its
// bare index, or whose parameter prints as its bytes, fails the program
// whole, whichever of its cases runs, and names its suite; a suite that
// keeps the rules is named by none of it.
// And the tests as CTest runs them, read from CTest's own description of
// them (`ctest --show-only=json-v1` on this build): each with its timeout
// and the whole environment, each program also run whole.
#include "support/Supporto.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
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

// A test that leaves state behind fails the one it reaches when the
// program runs as one process, as whoever runs it by hand runs it: every
// program whose tests CTest runs one by one also runs whole, or in parts
// that together run each of its tests once, each part one process.
TEST(AmbienteDeiTest, EveryTestProgramAlsoRunsWholeUnderCTest) {
    const QString filtro = QStringLiteral("--gtest_filter=");
    QMap<QString, QStringList> unoAUno;  // a program's tests run one by one
    QMap<QString, QStringList> insieme;  // what its runs whole run: "*" for all
    for (const QJsonValue& v : TestDiCTest()) {
        const QJsonArray comando = v.toObject().value(QStringLiteral("command")).toArray();
        if (comando.isEmpty()) continue;
        const QString programma = comando.first().toString();
        QStringList filtri;
        for (const QJsonValue& a : comando)
            if (a.toString().startsWith(filtro)) filtri << a.toString().mid(filtro.size());
        const bool daSolo = comando.contains(QStringLiteral("--gtest_also_run_disabled_tests"));
        if (daSolo) {
            unoAUno[programma] << filtri;
        } else if (programma.contains(QStringLiteral("/test_"))) {
            if (filtri.isEmpty()) insieme[programma] << QStringLiteral("*");
            for (const QString& f : filtri) insieme[programma] << f.split(u':', Qt::SkipEmptyParts);
        }
    }
    ASSERT_FALSE(unoAUno.isEmpty());
    for (auto it = unoAUno.cbegin(); it != unoAUno.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QStringList& run = insieme.value(it.key());
        ASSERT_FALSE(run.isEmpty()) << "the program never runs whole";
        if (run == QStringList{QStringLiteral("*")}) continue;
        QStringList soli = it.value(), parti = run;
        soli.sort();
        parti.sort();
        EXPECT_EQ(parti, soli) << "its parts do not run each of its tests once";
    }
}

}  // namespace
