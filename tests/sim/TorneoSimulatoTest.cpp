// The simulator plays a national tournament headless from its start to the
// friendlies planner (in the new career's first summer, as the awards'
// Continue would start it) and checks what it leaves behind.
#include "support/Supporto.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

TEST(TorneoSimulato, EachTournamentEndsWithOneChampionAndEveryoneHome) {
    for (const char* formula : {"EURO", "MOND", "OLIM"}) {
        QProcess p;
        p.start(corvana::test::CartellaGiocoCostruita() + QStringLiteral("corvana-sim"),
                {QStringLiteral("--tournament"), QLatin1String(formula), QStringLiteral("--days"), QStringLiteral("12"),
                 QStringLiteral("--seed"), QStringLiteral("4")});
        ASSERT_TRUE(p.waitForFinished(300000));
        const QString uscita = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_EQ(p.exitCode(), 0) << uscita.toStdString() << p.readAllStandardError().toStdString();
        EXPECT_TRUE(uscita.contains(QStringLiteral("Torneo nazionale %1 2007: ").arg(QLatin1String(formula)))) << formula;
        EXPECT_TRUE(uscita.contains(QStringLiteral("anomalies=0"))) << uscita.toStdString();
    }
    // A formula of no tournament is refused.
    QProcess p;
    p.start(corvana::test::CartellaGiocoCostruita() + QStringLiteral("corvana-sim"),
            {QStringLiteral("--tournament"), QStringLiteral("COPPA")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 2);
}

}  // namespace
