// The autopilot answers a screen as the person clicks its Continue: the
// answer is one piece of work, and a failure puts back its draws with it.
// Run again once the write goes through (the simulator taking the career
// up, a logic test retrying), the answer draws what it drew the first time
// and the career ends as without the failure: the same rows, the same draws
// to come.
#include "core/Autopilota.h"
#include "core/Porte.h"
#include "platform/base/Casuale.h"
#include "platform/base/Stato.h"
#include "platform/db/Database.h"
#include "support/ScritturaRifiutata.h"

#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <memory>

using namespace corvana;

namespace {

// Every row of the two tables the answers write, in order.
QStringList Righe(Database& db) {
    QStringList r;
    for (const char* tabella : {"Prima", "Seconda"}) {
        Cursore c = db.query(QStringLiteral("SELECT Valore FROM %1 ORDER BY rowid").arg(QLatin1String(tabella)));
        while (c.next()) r << QStringLiteral("%1 %2").arg(QLatin1String(tabella), c.valore(0).toString());
    }
    return r;
}

struct Esito {
    QStringList righe;
    std::array<double, 2> prossime{};  // the draws to come
    int fallite = 0;                   // answers that failed
};

// The screen "Prova" answered by the autopilot, as the logic opens it; with
// `rifiuto`, its write into `tabella` refused the first time, the answer
// failing, then opened again.
Esito Rispondi(const std::function<void(Database&)>& risposta, const char* tabella, bool rifiuto) {
    ResetStato();
    Esito e;
    QTemporaryDir dir;
    const auto db = Database::apri(dir.filePath(QStringLiteral("prova.sav")), QStringLiteral("Chiave!Prova14"), true);
    db->exec(QStringLiteral("CREATE TABLE Prima (Valore REAL)"));
    db->exec(QStringLiteral("CREATE TABLE Seconda (Valore REAL)"));
    autopilota().registraSchermo(QStringLiteral("Prova"), [&](const ParametriSchermo&) { risposta(*db); });
    ImpostaSeme(21);
    if (rifiuto) {
        test::RifiutaScrittura(*db, QStringLiteral("INSERT"), QLatin1String(tabella));
        try {
            PortaSch().apri(QStringLiteral("Prova"), {});
        } catch (const ErroreDb&) {
            ++e.fallite;
        }
        test::AmmettiScrittura(*db);
    }
    PortaSch().apri(QStringLiteral("Prova"), {});
    e.righe = Righe(*db);
    for (double& r : e.prossime) r = Rnd();
    ResetStato();
    return e;
}

TEST(Autopilota, AScreenItAnswersThatFailsPutsItsDrawsBackAndAgainEndsAsWithoutTheFailure) {
    const auto scrivi = [](Database& db, const char* tabella, double x) {
        db.exec(QStringLiteral("INSERT INTO %1 (Valore) VALUES (?)").arg(QLatin1String(tabella)), {x});
    };
    struct Caso {
        const char* nome;
        std::function<void(Database&)> risposta;
        const char* rifiutata;  // the table whose write fails the first time
    };
    const Caso casi[] = {
        // what it asks is drawn before its write (a contract's asked salary)
        {"a draw before the write",
         [&](Database& db) {
             const double x = Rnd();
             Transazione t(db);
             scrivi(db, "Seconda", x);
             t.conferma();
         },
         "Seconda"},
        // a first part written for good (done once), then a draw and the rest
        {"a draw after a first part committed",
         [&](Database& db) {
             if (db.scalar(QStringLiteral("SELECT count(*) FROM Prima")).toInt() == 0) {
                 Transazione t(db);
                 scrivi(db, "Prima", Rnd());
                 t.conferma();
             }
             const double y = Rnd();
             Transazione t(db);
             scrivi(db, "Seconda", y);
             t.conferma();
         },
         "Seconda"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        const Esito senza = Rispondi(k.risposta, k.rifiutata, false);
        const Esito ritentata = Rispondi(k.risposta, k.rifiutata, true);
        ASSERT_EQ(ritentata.fallite, 1);
        EXPECT_EQ(ritentata.righe, senza.righe);
        EXPECT_EQ(ritentata.prossime, senza.prossime);
    }
}

}  // namespace
