// The checks every test program joins (tests/support/ambiente), run on a
// program built as the others are whose suites break their rules on
// purpose (tests/support/ambiente/prova): a parameterised case named by its
// bare index, or whose parameter prints as its bytes, fails the program
// whole, whichever of its cases runs, and names its suite; a suite that
// keeps the rules is named by none of it.
#include <QProcess>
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

}  // namespace
