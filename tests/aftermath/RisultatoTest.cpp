// The result row, the MVP's stat line and the MVP award.
#include "aftermath/Risultato.h"
#include "SupportoDopoGara.h"
#include "core/Contesto.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>

#include <functional>

namespace corvana {
namespace {

using test::FixtureCarriera;
using test::Metti;
using test::PartitaFinita;

// One MVP stat line: the MVP's points, rebounds, assists, steals and fouls drawn, valuation,
// minutes and the expected text. Points left empty mean the player never scored.
struct CasoRiga {
    std::optional<double> punti;
    double rimbalzi, assist, recuperi, subiti;
    double val, minuti;
    const char* atteso;
};

// The third case sits exactly at each shown threshold (8 rebounds, 5 assists, 5 steals, 5 fouls
// drawn, 18 valuation) and the fourth is one under each, so only the points stay. Points and
// minutes appear in every line.
TEST(StatLineMvp, SoglieComprese) {
    const CasoRiga casi[] = {
        {21, 9, 3, 1, 6, 25, 34, "21pts 9rimb 6fs 25val in 34'"},           {12, 4, 2, 0, 1, 14, 30, "12pts in 30'"},
        {10, 8, 5, 5, 5, 18, 20, "10pts 8rimb 5ass 5rec 5fs 18val in 20'"}, {10, 7, 4, 4, 4, 17, 20, "10pts in 20'"},
        {std::nullopt, 10, 0, 0, 0, 12, 25, "pts 10rimb in 25'"},  // never scored: the cell is empty
    };
    // Each case gets a fresh 80-70 match, so no row from an earlier case leaks in. Metti puts the
    // player with id 9 in slot 15.
    for (const CasoRiga& c : casi) {
        Partita p = PartitaFinita(3, 4, "A", 80, 70);
        RigaGara& r = Metti(p, 15, 9, c.minuti, c.val, c.punti);
        r.RI = c.rimbalzi;
        r.A = c.assist;
        r.PR = c.recuperi;
        r.Fs = c.subiti;
        // DescriviMvp finds the MVP's row through both the slot and the id; the match below sets
        // neither and gets an empty text.
        p.SlotMVP = 15;
        p.IdMVP = 9;
        EXPECT_EQ(DescriviMvp(p), QString::fromUtf8(c.atteso));
    }
    Partita senza = PartitaFinita(3, 4, "A", 80, 70);
    EXPECT_TRUE(DescriviMvp(senza).isEmpty());
}

TEST(RisultatoPartita, RigaDelCalendarioConMvp) {
    FixtureCarriera f;
    ctx().DataCorrente = Data(2007, 10, 21);
    Partita p = PartitaFinita(3, 4, "A", 88, 81);
    // Slot 2, id 2, 30 minutes, valuation 21, 24 points, which gives the expected "24pts 21val in
    // 30'".
    Metti(p, 2, 2, 30, 21, 24);
    p.SlotMVP = 2;
    p.IdMVP = 2;
    ScriviRisultato(p, DescriviMvp(p));
    Cursore c = f.sav().query("SELECT PF, PS, MVP, DesMvp, V, P FROM Calendario_7 WHERE Data = '2007-10-21'");
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.valore(0).toInt(), 88);
    EXPECT_EQ(c.valore(1).toInt(), 81);
    EXPECT_EQ(c.valore(2).toInt(), 2);
    EXPECT_EQ(c.valore(3).toString(), QStringLiteral("24pts 21val in 30'"));
    // An 88-81 home win is stored as V = 1 and P = 0.
    EXPECT_EQ(c.valore(4).toInt(), 1);
    EXPECT_EQ(c.valore(5).toInt(), 0);
    // The other unplayed game between the two clubs is untouched.
    EXPECT_EQ(f.valore("SELECT PF FROM Calendario_7 WHERE Data = '2007-12-02'").toInt(), 0);
}

// The day's results go to every row of the date with the two clubs, as the
// table stands at each result: rows added, moved to the date or away from it
// between two results, and a move undone with its block.
TEST(RisultatoPartita, LeRigheDelGiornoComeStannoAOgniRisultato) {
    // intanto runs between the first and the second result and reshapes the calendar. atteso lists
    // each row by rowid as month-day, home-away and PF.
    struct Caso {
        const char* nome;
        std::function<void(Database&)> intanto;
        const char* atteso;
    };
    const Caso casi[] = {
        {"niente", [](Database&) {}, "10-21:3-4=80,10-21:5-6=90,10-21:5-6=90,12-02:7-8=0"},
        {"aggiunta",
         [](Database& db) { db.exec("INSERT INTO Calendario_7 (Data, Serie, Casa, Ospiti, PF) VALUES ('2007-10-21', 'A', 5, 6, 0)"); },
         "10-21:3-4=80,10-21:5-6=90,10-21:5-6=90,12-02:7-8=0,10-21:5-6=90"},
        {"spostata qui", [](Database& db) { db.exec("UPDATE Calendario_7 SET Data = '2007-10-21', Casa = 5, Ospiti = 6 WHERE Casa = 7"); },
         "10-21:3-4=80,10-21:5-6=90,10-21:5-6=90,10-21:5-6=90"},
        {"spostata via", [](Database& db) { db.exec("UPDATE Calendario_7 SET Data = '2007-12-03' WHERE rowid = 2"); },
         "10-21:3-4=80,12-03:5-6=0,10-21:5-6=90,12-02:7-8=0"},
        {"annullata",
         [](Database& db) {
             // This block's Transazione is never confirmed, so in the expected text both the move
             // and the result written inside it are gone.
             Transazione t(db);
             db.exec("UPDATE Calendario_7 SET Data = '2007-10-21', Casa = 5, Ospiti = 6 WHERE Casa = 7");
             ScriviRisultato(PartitaFinita(5, 6, "A", 70, 60), {});
         },
         "10-21:3-4=80,10-21:5-6=90,10-21:5-6=90,12-02:7-8=0"},
    };
    // A fresh fixture for each case keeps one case's calendar edits out of the next.
    for (const Caso& c : casi) {
        FixtureCarriera f;
        ctx().DataCorrente = Data(2007, 10, 21);
        f.sav().exec("DELETE FROM Calendario_7");
        // Rows 2 and 3 are the same 5-6 game on the same day, so the second result fills both. Row
        // 4 is on another date and keeps PF 0 unless a case moves it.
        f.sav().exec("INSERT INTO Calendario_7 (rowid, Data, Serie, Casa, Ospiti, PF) VALUES (1, '2007-10-21', 'A', 3, 4, 0), "
                     "(2, '2007-10-21', 'A', 5, 6, 0), (3, '2007-10-21', 'A', 5, 6, 0), (4, '2007-12-02', 'A', 7, 8, 0)");
        // The 3-4 result fills only row 1 before intanto changes anything.
        ScriviRisultato(PartitaFinita(3, 4, "A", 80, 70), {});
        c.intanto(f.sav());
        ScriviRisultato(PartitaFinita(5, 6, "A", 90, 85), {});
        EXPECT_EQ(f.valore("SELECT group_concat(substr(Data, 6) || ':' || Casa || '-' || Ospiti || '=' || PF) FROM "
                           "(SELECT * FROM Calendario_7 ORDER BY rowid)")
                      .toString(),
                  QString::fromLatin1(c.atteso))
            << c.nome;
    }
}

TEST(PremioMvp, PerCompetizione) {
    // stagione is whether the season MVP count goes up; coppe is whether the cup MVP count does.
    struct Caso {
        const char* serie;
        bool stagione;
        bool coppe;
    };
    // League, Italian cup, supercup and NE1A games count for the season. EU1A counts only in the
    // cups, and friendlies and STAR count nowhere.
    const Caso casi[] = {{"A", true, false},    {"CIQ", true, false},   {"SUP", true, false},  {"NE1A", true, false},
                         {"EU1A", false, true}, {"FRIE", false, false}, {"STAR", false, false}};
    for (const Caso& c : casi) {
        FixtureCarriera f;
        Partita p = PartitaFinita(3, 4, c.serie, 80, 70);
        Metti(p, 1, 1, 30, 20, 20);
        p.SlotMVP = 1;
        p.IdMVP = 1;
        AssegnaMvp(p);
        EXPECT_EQ(f.valore("SELECT MVP FROM Giocatori_7 WHERE Id = 1").toInt(), c.stagione ? 1 : 0) << c.serie;
        // The first cup game's award counts: the cup row is made for it.
        EXPECT_EQ(f.valore("SELECT MVP FROM Giocatori_Coppe_7 WHERE Id = 1").toInt(), c.coppe ? 1 : 0) << c.serie;
        // A cup row exists only after a cup game, which shows that AssegnaMvp creates it.
        EXPECT_EQ(f.conta(TabGiocatoriCoppe(7)), c.coppe ? 1 : 0) << c.serie;
    }
}

}  // namespace
}  // namespace corvana
