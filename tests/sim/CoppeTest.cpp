// The simulator's checks of the cups: a final is out of place only after
// the last Serie A round of its season's calendar, wherever the run stopped.
#include "Coppe.h"

#include "core/Contesto.h"
#include "support/AgganciDiProva.h"
#include "support/CarrieraDiProva.h"
#include "support/Supporto.h"

#include <gtest/gtest.h>
#include <string>

using namespace corvana;

namespace {

// The cups' finals the check finds out of place, one a line.
std::string finaliFuoriPosto() {
    QStringList r;
    for (const QString& a : sim::AnomalieCoppe(false))
        if (a.contains(QStringLiteral("dopo l'ultima giornata di Serie A"))) r << a;
    return r.join(u'\n').toStdString();
}

TEST(CoppeSimulatore, AFinalIsLateOnlyAfterTheLastSerieARoundOfItsSeasonsCalendar) {
    test::CartellaGioco cartella{true};
    test::AvviaCarrieraDiProva();
    Database& db = DbSav();
    const QString cal = TabCalendario();
    const QString ultimaA = db.scalar(QStringLiteral("SELECT MAX(Data) FROM %1 WHERE Serie = 'A'").arg(cal)).toString();
    ASSERT_GT(ultimaA, QStringLiteral("2008-03-01"));
    const int casa = db.scalar(QStringLiteral("SELECT Casa FROM %1 WHERE Serie = 'A' ORDER BY Data, rowid LIMIT 1").arg(cal)).toInt();
    const int ospiti = db.scalar(QStringLiteral("SELECT Ospiti FROM %1 WHERE Serie = 'A' ORDER BY Data, rowid LIMIT 1").arg(cal)).toInt();
    const auto finale = [&](const QString& codice, const QString& data) {
        db.exec(QStringLiteral("DELETE FROM %1 WHERE Serie = ?").arg(cal), {codice});
        db.exec(
            QStringLiteral("INSERT INTO %1 (Data, Gio, Serie, Casa, Ospiti, V, P, PF, PS, Vista) VALUES (?, 1, ?, ?, ?, ?, ?, 80, 70, 0)")
                .arg(cal),
            {data, codice, casa, ospiti, casa, ospiti});
    };
    // A run stopped in January: Serie A played up to December, the Coppa di
    // Lega's final played on 18 January, the Trofeo's due in April.
    db.exec(QStringLiteral("UPDATE %1 SET PF = 80, PS = 70 WHERE Serie = 'A' AND Data < '2007-12-20'").arg(cal));
    finale(QStringLiteral("CIF"), QStringLiteral("2008-01-18"));
    EXPECT_EQ(finaliFuoriPosto(), "");
    // The same once the season is over.
    db.exec(QStringLiteral("UPDATE %1 SET PF = 80, PS = 70 WHERE Serie = 'A'").arg(cal));
    EXPECT_EQ(finaliFuoriPosto(), "");
    // A final on the day of the season's last round, or after it, is late
    // whether that round is played or not.
    finale(QStringLiteral("ULP1"), ultimaA);
    const QString tardi =
        QStringLiteral("Trofeo Continentale: finale il %1, dopo l'ultima giornata di Serie A").arg(Data::daIso(ultimaA)->testo());
    EXPECT_EQ(finaliFuoriPosto(), tardi.toStdString());
    db.exec(QStringLiteral("UPDATE %1 SET PF = 0, PS = 0 WHERE Serie = 'A' AND Data >= '2007-12-20'").arg(cal));
    EXPECT_EQ(finaliFuoriPosto(), tardi.toStdString());
    test::ChiudiCarrieraDiProva();
}

}  // namespace
