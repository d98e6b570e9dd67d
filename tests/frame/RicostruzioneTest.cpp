#include "frame/Ricostruzione.h"
#include "FixtureFrame.h"
#include "core/Preferenze.h"
#include "core/Schema.h"
#include "platform/base/Orologio.h"
#include "support/AgganciDiProva.h"

#include <gtest/gtest.h>

using namespace corvana;
using test::CarrieraFrame;

namespace {

class Ricostruzione : public ::testing::Test {
protected:
    // The career starts and ends from the process state as it started.
    void SetUp() override { agganciFrame() = AgganciFrame{}; }
    void TearDown() override { test::RicollegaLogica(); }
    CarrieraFrame c;
};

TEST_F(Ricostruzione, DayWithoutTheUsersMatch) {
    c.partita("2007-10-06", "A2", 40, 41, 3);  // Saturday, not the user's
    c.partita("2007-10-06", "A", 12, 13, 2);
    c.partita("2007-10-07", "A", 10, 11, 2);          // the user's, a day later
    c.partita("2007-10-01", "A", 10, 14, 1, 80, 70);  // already played
    const Pannelli p = RicostruisciPannelli();
    EXPECT_EQ(ctx().DataCorrente, Data(2007, 10, 6));
    EXPECT_EQ(p.data, QStringLiteral("6 ottobre 2007"));
    EXPECT_EQ(p.giornoSettimana, QStringLiteral("Sabato"));
    EXPECT_FALSE(p.partita.giocaOggi);
    // the first unplayed game by date, then by code
    EXPECT_EQ(ctx().SerieCorrente, QStringLiteral("A"));
    EXPECT_EQ(p.partita.idCasa, CarrieraFrame::Utente);
    EXPECT_EQ(p.partita.idOspiti, 0);
    EXPECT_EQ(p.ospiti.nome, QStringLiteral("Nessuna Partita!"));
    EXPECT_EQ(p.casa.nome, QStringLiteral("Squadra10 Citta10"));
    EXPECT_EQ(p.casa.maglia, QStringLiteral("GRAPHICS\\JERSEY\\M10_H.ICO"));
    EXPECT_TRUE(p.ospiti.maglia.isEmpty());
    for (const auto& r : p.classifica) EXPECT_TRUE(r.nome.isEmpty());
    EXPECT_TRUE(p.mostraContinuaFino);
    EXPECT_EQ(p.coach, QStringLiteral("Mario Rossi"));
    EXPECT_EQ(p.cassa, QStringLiteral("1.244.000 €"));
    // no place without a match: the round caption stays, the place is empty
    EXPECT_EQ(p.giornataG, QStringLiteral("Giornata 2"));
    EXPECT_TRUE(p.luogo.isEmpty());
}

// Without the user's match the round is the first game still to play in date
// order: one stored without a date comes before every dated one, though the
// desk's date is the first real one; with none such, the first dated one.
TEST_F(Ricostruzione, DayWithoutTheUsersMatchTakesTheRoundOfTheFirstGameToPlay) {
    c.partita("2007-10-06", "A", 12, 13, 2);
    c.partita("2007-10-06", "A2", 40, 41, 3);
    c.partita("2007-10-01", "A2", 10, 14, 1, 80, 70);  // already played
    EXPECT_EQ(RicostruisciPannelli().partita.giornata, 2);
    c.db().exec(QStringLiteral("INSERT INTO %1 (Data, Gio, Serie, Casa, Ospiti, PF, PS) VALUES (NULL, 9, 'B1A', 20, 21, 0, 0)")
                    .arg(TabCalendario()));
    const Pannelli p = RicostruisciPannelli();
    EXPECT_EQ(ctx().DataCorrente, Data(2007, 10, 6));
    EXPECT_EQ(ctx().SerieCorrente, QStringLiteral("B1A"));
    EXPECT_EQ(p.partita.giornata, 9);
}

TEST_F(Ricostruzione, MatchDayShowsBothClubsAndTheLowestCode) {
    c.partita("2007-10-07", "EU1A", 10, 20, 1);
    c.partita("2007-10-07", "A", 11, 10, 4);  // same date, lower code: this one
    const Pannelli p = RicostruisciPannelli();
    EXPECT_EQ(p.giornoSettimana, QStringLiteral("Domenica"));
    EXPECT_TRUE(p.partita.giocaOggi);
    EXPECT_EQ(ctx().SerieCorrente, QStringLiteral("A"));
    EXPECT_EQ(p.partita.idCasa, 11);
    EXPECT_EQ(p.partita.idOspiti, 10);
    EXPECT_EQ(p.casa.maglia, QStringLiteral("GRAPHICS\\JERSEY\\M11_H.ICO"));
    EXPECT_EQ(p.ospiti.maglia, QStringLiteral("GRAPHICS\\JERSEY\\M10.ICO"));
    EXPECT_EQ(p.ospiti.logo, QStringLiteral("GRAPHICS\\Loghi\\L10.gif"));
    EXPECT_EQ(p.partita.descrizioneSerie, QStringLiteral("Serie A1"));
    EXPECT_EQ(p.logoSerie, QStringLiteral("GRAPHICS\\Competizioni\\Comp_A1.gif"));
    EXPECT_EQ(p.giornataG, QStringLiteral("Giornata 4"));
    EXPECT_EQ(p.luogo, QStringLiteral("Palazzo 11"));
    EXPECT_FALSE(p.mostraContinuaFino);
    EXPECT_EQ(statoFrame().partita.idCasa, 11);
}

TEST_F(Ricostruzione, NeutralGroundWithoutRoundCaptionMovesThePlaceUp) {
    c.partita("2007-09-20", "SUP", 10, 12, 1);
    const Pannelli p = RicostruisciPannelli();
    EXPECT_EQ(p.giornataG, QStringLiteral("Campo neutro"));
    EXPECT_TRUE(p.luogo.isEmpty());
}

TEST_F(Ricostruzione, StrengthBarWidths) {
    struct Caso {
        double media;
        int larghezza;
    };
    for (const Caso k : {Caso{400, 0}, Caso{500, 0}, Caso{750, 1000}, Caso{1000, 2000}, Caso{1100, 2130}})
        EXPECT_EQ(LarghezzaForzaPannello(k.media), k.larghezza) << k.media;
    // injured, unfit and unlisted players do not count
    c.db().exec(QStringLiteral("UPDATE Giocatori_7 SET Forza = 900 WHERE Squadra = 11 AND Posiz <= 6"));
    c.db().exec(QStringLiteral("UPDATE Giocatori_7 SET Forza = 100, DATAINF = '2007-10-10' WHERE Id = 1107"));
    c.db().exec(QStringLiteral("UPDATE Giocatori_7 SET Forza = 100, Forma = 0 WHERE Id = 1108"));
    c.db().exec(QStringLiteral("UPDATE Giocatori_7 SET Posiz = 13, Forza = 100 WHERE Id = 1109"));
    double m = 0;
    ASSERT_TRUE(ForzaMediaSquadra(11, m));
    EXPECT_DOUBLE_EQ(m, (6 * 900 + 3 * 750) / 9.0);
    c.db().exec(QStringLiteral("UPDATE Giocatori_7 SET Forma = 0 WHERE Squadra = 12"));
    EXPECT_FALSE(ForzaMediaSquadra(12, m));
    c.partita("2007-10-07", "A", 12, 10);
    const Pannelli p = RicostruisciPannelli();
    EXPECT_FALSE(p.casa.haForza);  // nobody fit: an empty bar
    EXPECT_EQ(p.casa.larghezzaForza, 0);
    EXPECT_EQ(p.ospiti.larghezzaForza, 1000);
}

TEST_F(Ricostruzione, SerieAStandingsByWinsThenDifference) {
    // club 27 most wins; 12 and 13 tie on wins, 13 has the better difference
    c.db().exec(QStringLiteral("UPDATE Squadre_7 SET Vinte = 5, VinteF = 4 WHERE Id = 27"));
    c.db().exec(QStringLiteral("UPDATE Squadre_7 SET Vinte = 3, VinteF = 3, PF = 500, PS = 480 WHERE Id = 12"));
    c.db().exec(QStringLiteral("UPDATE Squadre_7 SET Vinte = 2, VinteF = 4, PFF = 600, PSF = 560 WHERE Id = 13"));
    c.db().exec(QStringLiteral("UPDATE Squadre_7 SET Vinte = 1 WHERE Id = 10"));
    c.partita("2007-10-07", "A", 10, 11);
    const Pannelli p = RicostruisciPannelli();
    EXPECT_EQ(p.classifica[0].nome, QStringLiteral("Squadra27 Citta27"));
    EXPECT_EQ(p.classifica[0].punti, 18);
    EXPECT_EQ(p.classifica[1].nome, QStringLiteral("Squadra13 Citta13"));
    EXPECT_EQ(p.classifica[1].punti, 12);
    EXPECT_EQ(p.classifica[2].nome, QStringLiteral("Squadra12 Citta12"));
    EXPECT_EQ(p.classifica[2].punti, 12);
    EXPECT_EQ(p.classifica[3].nome, QStringLiteral("Squadra10 Citta10"));
    EXPECT_EQ(p.classifica[3].punti, 2);
    int rosse = 0;
    for (const auto& r : p.classifica) {
        EXPECT_FALSE(r.nome.isEmpty());
        rosse += r.utente;
    }
    EXPECT_EQ(rosse, 1);
    EXPECT_TRUE(p.classifica[3].utente);
}

TEST_F(Ricostruzione, EuropeanGroupInLinesSevenToTen) {
    c.db().exec(QStringLiteral("INSERT INTO Albo_7 (Id, Serie, Anno, Player) VALUES (20, 'A', '2007', 0)"));
    c.partita("2007-10-10", "EU1A", 10, 20, 1, 90, 80);
    c.partita("2007-10-10", "EU1A", 21, 22, 1, 70, 75);
    c.partita("2007-08-10", "EU1A", 21, 23, 1, 99, 50);  // last season: not counted
    c.partita("2007-10-17", "EU1A", 20, 21, 2);
    c.partita("2007-10-17", "EU1A", 22, 10, 2);
    const Pannelli p = RicostruisciPannelli();
    ASSERT_TRUE(p.partita.giocaOggi);
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(p.classifica[i].nome.isEmpty());
    EXPECT_EQ(p.classifica[7].nome, QStringLiteral("Squadra10 Citta10"));
    EXPECT_EQ(p.classifica[7].punti, 2);
    EXPECT_TRUE(p.classifica[7].utente);
    EXPECT_EQ(p.classifica[8].nome, QStringLiteral("Squadra22 Citta22"));
    EXPECT_EQ(p.classifica[8].punti, 2);
    EXPECT_EQ(p.classifica[9].nome.left(10), QStringLiteral("Squadra21 "));
    EXPECT_EQ(p.classifica[10].nome.left(10), QStringLiteral("Squadra20 "));
    EXPECT_FALSE(p.classifica[8].utente);
    EXPECT_TRUE(p.classifica[11].nome.isEmpty());
}

TEST_F(Ricostruzione, EveryRebuildStampsTheCareer) {
    c.partita("2007-10-07", "A", 10, 11);
    ImpostaAdesso(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    RicostruisciPannelli();
    // Stored as every writer stores it, and shown by the load list.
    EXPECT_EQ(c.db().scalar("SELECT SALVA FROM UTENTI WHERE ID = 7").toString(), QStringLiteral("2026-01-02 03:04:05"));
    EXPECT_EQ(TempoSalvataggio(c.db().scalar("SELECT SALVA FROM UTENTI WHERE ID = 7").toString()), QStringLiteral("02/01/2026 03.04"));
    ImpostaAdesso(QDateTime(QDate(2026, 1, 2), QTime(13, 4, 9)));
    RicostruisciPannelli();
    EXPECT_EQ(c.db().scalar("SELECT SALVA FROM UTENTI WHERE ID = 7").toString(), QStringLiteral("2026-01-02 13:04:09"));
    EXPECT_EQ(TempoSalvataggio(c.db().scalar("SELECT SALVA FROM UTENTI WHERE ID = 7").toString()), QStringLiteral("02/01/2026 13.04"));
    // A stamp written day first by an earlier desk still reads.
    EXPECT_EQ(TempoSalvataggio(QStringLiteral("02/01/2026 03:04:05")), QStringLiteral("02/01/2026 03.04"));
}

TEST_F(Ricostruzione, SecondLevelSemiFinalsAfterTheFourthQuarterFinal) {
    c.partita("2007-10-07", "A", 10, 11);
    int chiamate = 0;
    agganciFrame().creaSemifinaliA2 = [&] { ++chiamate; };
    auto serie = [&](const char* codice, int passa) {
        c.db().exec(QStringLiteral("INSERT INTO Playoff_7 (Serie, Progr, Casa, Ospiti, V, P, Passa) VALUES (?, 1, 1, 2, 0, 0, ?)"),
                    {codice, passa});
    };
    for (int i = 0; i < 3; ++i) serie("A2QP", 40 + i);
    serie("A2QP", 0);
    RicostruisciPannelli();
    EXPECT_EQ(chiamate, 0);  // three decided series: not yet
    c.db().exec(QStringLiteral("UPDATE Playoff_7 SET Passa = 50 WHERE Passa = 0"));
    RicostruisciPannelli();
    EXPECT_EQ(chiamate, 1);
    serie("A2SP", 0);  // created, undecided: still called (the creation itself is idempotent)
    RicostruisciPannelli();
    EXPECT_EQ(chiamate, 2);
    c.db().exec(QStringLiteral("UPDATE Playoff_7 SET Passa = 60 WHERE Serie = 'A2SP'"));
    RicostruisciPannelli();
    EXPECT_EQ(chiamate, 2);
}

TEST_F(Ricostruzione, ContinueUntilTheNextMatch) {
    c.partita("2007-10-06", "A", 12, 13);
    AvviaContinuaFino();
    EXPECT_TRUE(RicostruisciPannelli().continua);  // no match: goes on
    preferenze().SaltoDisattivato = true;
    EXPECT_FALSE(RicostruisciPannelli().continua);  // skipping switched off: one day only
    preferenze().SaltoDisattivato = false;
    EXPECT_FALSE(RicostruisciPannelli().continua);  // stays off
    AvviaContinuaFino();
    c.partita("2007-10-06", "A", 10, 11);
    EXPECT_FALSE(RicostruisciPannelli().continua);  // the user's match day stops it
}

TEST_F(Ricostruzione, NationalModeHasNoMoneyAndNoContinueUntil) {
    ctx().ModalitaNazionale = true;
    c.partita("2007-10-06", "A", 12, 13);
    const Pannelli p = RicostruisciPannelli();
    EXPECT_EQ(p.cassa, QStringLiteral("n.d."));
    EXPECT_TRUE(p.nazionale);
    EXPECT_FALSE(p.mostraContinuaFino);
}

// What the top bar reads once a day is committed: the day to come and the
// user's match of it, nothing written and nothing of the present moved; the
// rebuild reads the same.
TEST_F(Ricostruzione, TheTopBarReadAfterADayNamesTheDayToComeAndMovesNothing) {
    c.partita("2007-10-06", "A", 10, 12, 1, 80, 70);  // just played by the user
    c.partita("2007-10-13", "A", 13, 10, 2);          // the user's next match
    c.partita("2007-10-10", "A2", 40, 41, 1);         // a day before it, not the user's
    ctx().DataCorrente = Data(2007, 10, 6);
    ctx().SerieCorrente = QStringLiteral("A");
    statoFrame().partita.idOspiti = 12;
    c.db().exec(QStringLiteral("UPDATE UTENTI SET SALVA = 'prima' WHERE ID = 7"));
    Pannelli p = LeggiPannelloAlto();
    EXPECT_EQ(p.data, QStringLiteral("10 ottobre 2007"));
    EXPECT_FALSE(p.partita.giocaOggi);
    EXPECT_EQ(p.ospiti.nome, QStringLiteral("Nessuna Partita!"));
    EXPECT_EQ(p.casa.nome, QStringLiteral("Squadra10 Citta10"));
    EXPECT_EQ(p.cassa, QStringLiteral("1.244.000 €"));
    // nothing of the present moved, nothing written
    EXPECT_EQ(ctx().DataCorrente, Data(2007, 10, 6));
    EXPECT_EQ(ctx().SerieCorrente, QStringLiteral("A"));
    EXPECT_EQ(statoFrame().partita.idOspiti, 12);
    EXPECT_EQ(c.db().scalar("SELECT SALVA FROM UTENTI WHERE ID = 7").toString(), QStringLiteral("prima"));

    c.db().exec(QStringLiteral("UPDATE %1 SET PF = 70, PS = 60 WHERE Data = '2007-10-10'").arg(TabCalendario()));
    p = LeggiPannelloAlto();
    EXPECT_EQ(p.data, QStringLiteral("13 ottobre 2007"));
    EXPECT_TRUE(p.partita.giocaOggi);
    EXPECT_EQ(p.casa.nome, QStringLiteral("Squadra13 Citta13"));
    EXPECT_EQ(p.ospiti.nome, QStringLiteral("Squadra10 Citta10"));
    const Pannelli r = RicostruisciPannelli();
    EXPECT_EQ(r.data, p.data);
    EXPECT_EQ(r.casa.nome, p.casa.nome);
    EXPECT_EQ(r.ospiti.nome, p.ospiti.nome);
}

// The season over, its end not past: the last day played on the top bar and
// no match, even on the date of the user's last game, whether read after the
// day or rebuilt (a career loaded then, the top bar clicked).
TEST_F(Ricostruzione, WithNoGameLeftTheLastDayPlayedAndNoMatch) {
    c.partita("2008-06-15", "A", 10, 11, 5, 80, 70);
    c.partita("2008-06-12", "A", 11, 10, 4, 75, 70);
    ctx().DataCorrente = Data(2008, 6, 15);
    for (const Pannelli& p : {LeggiPannelloAlto(), RicostruisciPannelli()}) {
        EXPECT_EQ(p.data, QStringLiteral("15 giugno 2008"));
        EXPECT_EQ(p.giornoSettimana, QStringLiteral("Domenica"));
        EXPECT_FALSE(p.dataTrovata);
        EXPECT_FALSE(p.partita.giocaOggi);
        EXPECT_EQ(p.ospiti.nome, QStringLiteral("Nessuna Partita!"));
    }
    EXPECT_EQ(ctx().DataCorrente, Data(2008, 6, 15));
}

TEST_F(Ricostruzione, NoUnplayedGameKeepsTheDate) {
    ctx().DataCorrente = Data(2008, 6, 30);
    c.partita("2008-06-20", "FP", 10, 11, 7, 80, 70);
    const Pannelli p = RicostruisciPannelli();
    EXPECT_FALSE(p.dataTrovata);
    EXPECT_EQ(ctx().DataCorrente, Data(2008, 6, 30));
    EXPECT_FALSE(p.partita.giocaOggi);
}

}  // namespace
