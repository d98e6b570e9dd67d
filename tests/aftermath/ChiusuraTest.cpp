// The whole closing of a match through the career's aftermath, inside the
// transaction of the match: everything is written, or nothing.
#include "SupportoDopoGara.h"
#include "aftermath/Conseguenze.h"
#include "aftermath/Cronaca.h"
#include "core/Contesto.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::Estrazioni;
using test::FixtureCarriera;
using test::Metti;
using test::PartitaFinita;

// The user's club 3 away at club 4, in round `serie`, lost 70-78.
Partita Trasferta(const QString& serie) {
    // Club 4 at home scores 78 and club 3 scores 70; the first Metti gives player 7 30 minutes, a
    // 22 rating and 20 points, as the MVP description in the first test reads back.
    Partita p = PartitaFinita(4, 3, serie, 78, 70);
    Metti(p, 1, 7, 30, 22, 20);
    Metti(p, 2, 8, 30, 5, 12);
    Metti(p, 13, 1, 32, 14, 18);
    Metti(p, 14, 2, 28, 9, 12);
    p.PartitaLive = true;
    p.SquadraScelta = 2;
    p.IdSquadraUtente = 3;
    return p;
}

TEST(Chiusura, PlayoffDellUtenteTuttoScritto) {
    FixtureCarriera f;
    Estrazioni e({}, 0.1);
    ctx().DataCorrente = Data(2008, 5, 4);
    // The series row starts with Passa 0; after club 4 wins this game the test expects Passa to
    // hold 4.
    f.inserisci(f.tab(TabSeriePlayoff), {{"Serie", "QP"}, {"Progr", 1}, {"Casa", 3}, {"Ospiti", 4}, {"V", 2}, {"P", 2}, {"Passa", 0}});
    f.partita("2008-05-04", "QP", 4, 3);
    ConseguenzeCarriera c;
    Partita p = Trasferta("QP");
    p.Conseguenze = &c;
    {
        // The writes land only because the transaction is confirmed after closing.
        Transazione t(f.sav());
        p.ChiudiPartita();
        t.conferma();
    }
    EXPECT_EQ(c.DescrizioneMvp(), QStringLiteral("20pts 22val in 30'"));
    // The fixture row gets the score from the home side, 78-70, and the MVP's id, 7.
    EXPECT_EQ(f.valore("SELECT PF || '-' || PS || ' ' || MVP FROM Calendario_7 WHERE Serie = 'QP'").toString(), QStringLiteral("78-70 7"));
    EXPECT_EQ(f.valore("SELECT Passa FROM Playoff_7").toInt(), 4);
    EXPECT_EQ(f.valore("SELECT MVP FROM Giocatori_7 WHERE Id = 7").toInt(), 1);
    EXPECT_EQ(f.valore("SELECT PG FROM Giocatori_7 WHERE Id = 1").toInt(), 1);
    EXPECT_EQ(f.conta(TabGiocatoriCarriera(7)), 2);
    EXPECT_EQ(resoconto().CittaPartita, QStringLiteral("Napoli"));
    // The report is kept from the user's side: 70-78 and a margin of -8, with no MVP because the
    // user lost.
    EXPECT_EQ(resoconto().PunteggioUtente, QStringLiteral("70-78"));
    EXPECT_DOUBLE_EQ(resoconto().ScartoUtente, -8);
    EXPECT_TRUE(resoconto().MvpUtente.isEmpty());
}

// The award is counted once, in the table of the competition, whether the
// statistics' write carries it or the award's own; a player with two rows
// has the match in both.
TEST(Chiusura, PremioMvpUnaVoltaERigheDoppie) {
    struct Caso {
        const char* serie;
        int stagione;
        int coppe;
        bool statistiche;
    };
    const Caso casi[] = {{"A", 1, 0, true}, {"CIQ", 1, 0, false}, {"EU1A", 0, 1, false}};
    for (const Caso& caso : casi) {
        FixtureCarriera f;
        Estrazioni e({}, 0.1);
        ctx().DataCorrente = Data(2008, 5, 4);
        f.partita("2008-05-04", caso.serie, 4, 3);
        // Duplicates player 8's row, so he has two rows in the season table.
        f.sav().exec("INSERT INTO Giocatori_7 SELECT * FROM Giocatori_7 WHERE Id = 8");
        ConseguenzeCarriera c;
        Partita p = PartitaFinita(4, 3, caso.serie, 78, 70);
        Metti(p, 1, 7, 30, 22, 20);
        Metti(p, 2, 8, 30, 5, 12);
        Metti(p, 13, 1, 32, 14, 18);
        p.Conseguenze = &c;
        {
            Transazione t(f.sav());
            p.ChiudiPartita();
            t.conferma();
        }
        // Only player 7 can hold the award; a cup match leaves the season total at 0 and puts the
        // award in the cup table instead.
        EXPECT_EQ(f.valore("SELECT SUM(MVP) FROM Giocatori_7").toInt(), caso.stagione) << caso.serie;
        EXPECT_EQ(f.valore("SELECT MVP FROM Giocatori_7 WHERE Id = 7").toInt(), caso.stagione) << caso.serie;
        EXPECT_EQ(f.valore("SELECT COALESCE(SUM(MVP), 0) FROM Giocatori_Coppe_7").toInt(), caso.coppe) << caso.serie;
        // When statistics are written, each of the two rows gets player 8's 12 points, so the
        // result reads 2 24; otherwise it reads 2 0.
        EXPECT_EQ(f.valore("SELECT COUNT(*) || ' ' || SUM(PT) FROM Giocatori_7 WHERE Id = 8").toString(),
                  caso.statistiche ? QStringLiteral("2 24") : QStringLiteral("2 0"))
            << caso.serie;
        // Player 1 gets his 18 points only in the case where statistics are written.
        EXPECT_EQ(f.valore("SELECT PT FROM Giocatori_7 WHERE Id = 1").toInt(), caso.statistiche ? 18 : 0) << caso.serie;
    }
}

TEST(Chiusura, UnErroreLasciaLaPartitaDaGiocare) {
    FixtureCarriera f;
    Estrazioni e({}, 0.1);
    ctx().DataCorrente = Data(2007, 12, 2);
    // A damaged career: the European statistics table is missing.
    f.sav().exec("DROP TABLE Giocatori_Coppe_7");
    f.partita("2007-12-02", "EU1A", 4, 3);
    ConseguenzeCarriera c;
    Partita p = Trasferta("EU1A");
    p.Conseguenze = &c;
    {
        Transazione t(f.sav());
        // The block ends without conferma, and the checks below expect nothing written before the
        // throw to remain: no score, no games played, no career rows.
        EXPECT_THROW(p.ChiudiPartita(), ErroreDb);
    }
    EXPECT_EQ(f.valore("SELECT PF FROM Calendario_7 WHERE Serie = 'EU1A'").toInt(), 0);
    EXPECT_EQ(f.valore("SELECT SUM(PG) FROM Giocatori_7").toInt(), 0);
    EXPECT_EQ(f.conta(TabGiocatoriCarriera(7)), 0);
}

}  // namespace
}  // namespace corvana
