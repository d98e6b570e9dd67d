// The round generators of every level, on the generated base with set
// standings: pairings and slots, hosts and dates of each game, which club is
// listed first, idempotence, the season year and the user's games.
#include "playoffs/TurniPlayoff.h"
#include "core/Contesto.h"
#include "playoffs/AvanzamentoPlayoff.h"
#include "support/FixturePlayoff.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::FixturePlayoff;

// "CSC": game 1 at the series' first club, game 2 at the other, game 3 at the first.
QString campi(const std::vector<FixturePlayoff::GaraLetta>& gare, int casa) {
    QString r;
    for (const auto& g : gare) r += g.casa == casa ? u'C' : u'O';
    return r;
}
QString date(const std::vector<FixturePlayoff::GaraLetta>& gare) {
    QStringList r;
    for (const auto& g : gare) r << g.data.mid(8, 2) + u'/' + g.data.mid(5, 2);
    return r.join(u' ');
}

struct CasoPrimoTurno {
    const char* codice;
    const char* girone;
    int progr, casa, ospiti;  // positions in the group
    const char* date;
    const char* campi;  // 'C' the series' first club at home, 'O' the other
};

TEST(TurniPlayoff, PrimiTurniDallaClassifica) {
    const CasoPrimoTurno casi[] = {
        {"QP", "A", 5, 1, 8, "16/05 18/05 20/05 22/05 24/05", "COCOC"},
        {"QP", "A", 6, 4, 5, "16/05 18/05 20/05 22/05 24/05", "COCOC"},
        {"QP", "A", 7, 2, 7, "16/05 18/05 20/05 22/05 24/05", "COCOC"},
        {"QP", "A", 8, 3, 6, "16/05 18/05 20/05 22/05 24/05", "COCOC"},
        {"A2QP", "A2", 5, 2, 9, "15/05 17/05 19/05 21/05 23/05", "COCOC"},
        {"A2QP", "A2", 6, 5, 6, "15/05 17/05 19/05 21/05 23/05", "COCOC"},
        {"A2QP", "A2", 8, 4, 7, "15/05 17/05 19/05 21/05 23/05", "COCOC"},
        {"B1QP", "B1A", 1, 1, 8, "15/05 17/05 19/05", "OCC"},
        {"B1QP", "B1A", 4, 4, 5, "15/05 17/05 19/05", "OCC"},  // the 5th hosts game 1
        {"B1QP", "B1B", 5, 1, 8, "15/05 17/05 19/05", "OCC"},
        {"B1QP", "B1B", 8, 4, 5, "15/05 17/05 19/05", "OCC"},
        {"B2QP", "B2C", 31, 1, 8, "15/05 17/05 19/05", "COC"},
        {"B2QP", "B2C", 34, 4, 5, "15/05 17/05 19/05", "COC"},  // the 4th hosts 15 and 19 May
        {"C1QP", "C1A", 12, 2, 7, "15/05 17/05 19/05", "COC"},
        {"C1QP", "C1H", 83, 3, 6, "15/05 17/05 19/05", "COC"},
        {"B1O1", "B1A", 1, 12, 9, "06/05 08/05 12/05", "COO"},
        {"B1O1", "B1B", 12, 11, 10, "06/05 08/05 12/05", "COO"},
        {"B2O1", "B2C", 21, 12, 9, "06/05 08/05 12/05", "COO"},
        {"B2O1", "B2D", 32, 11, 10, "06/05 08/05 12/05", "COO"},
    };
    FixturePlayoff t;
    for (const char* c : {"QP", "A2QP", "B1QP", "B2QP", "C1QP", "B1O1", "B2O1"}) EXPECT_GT(CreaTurno(QLatin1String(c)), 0) << c;
    for (const CasoPrimoTurno& c : casi) {
        const auto s = t.serie(c.codice, c.progr);
        ASSERT_TRUE(s.trovata) << c.codice << ' ' << c.progr;
        EXPECT_EQ(s.casa, t.club(c.girone, c.casa)) << c.codice << ' ' << c.progr;
        EXPECT_EQ(s.ospiti, t.club(c.girone, c.ospiti)) << c.codice << ' ' << c.progr;
        EXPECT_EQ(s.v + s.p + s.passa, 0);
        const auto g = t.gare(c.codice, s.casa, s.ospiti);
        EXPECT_EQ(date(g), QString::fromLatin1(c.date)) << c.codice << ' ' << c.progr;
        EXPECT_EQ(campi(g, s.casa), QString::fromLatin1(c.campi)) << c.codice << ' ' << c.progr;
        for (size_t k = 0; k < g.size(); ++k) EXPECT_EQ(g[k].gio, static_cast<int>(k + 1));
    }
    // Whole rounds: 4 series of 5 games in A and A2, 8 × 3 in B1, 16 and 32 × 3
    // in B2 and C1, 4 and 8 × 3 play-outs; no one in two series of a round.
    const std::tuple<const char*, int, int> misure[] = {{"QP", 4, 20},    {"A2QP", 4, 20}, {"B1QP", 8, 24}, {"B2QP", 16, 48},
                                                        {"C1QP", 32, 96}, {"B1O1", 4, 12}, {"B2O1", 8, 24}};
    for (const auto& [codice, serie, gare] : misure) {
        EXPECT_EQ(t.contaSerie(codice), serie) << codice;
        EXPECT_EQ(t.contaGare(codice), gare) << codice;
        EXPECT_EQ(t.f.valore(QStringLiteral("SELECT count(DISTINCT Casa) + count(DISTINCT Ospiti) FROM %1 WHERE Serie = ?")
                                 .arg(t.f.tab(TabSeriePlayoff)),
                             {codice})
                      .toInt(),
                  2 * serie)
            << codice;
    }
    // The A2 league winner and the clubs below ninth take no part.
    for (int pos : {1, 10, 16})
        EXPECT_EQ(t.f.conta(t.f.tab(TabSeriePlayoff), "Serie = 'A2QP' AND ? IN (Casa, Ospiti)", {t.club("A2", pos)}), 0) << pos;
}

struct CasoTurnoSuccessivo {
    const char* codice;
    const char* girone;
    int progr;
    int casa, ospiti;  // positions of the two clubs (the series' order)
    const char* date;
    const char* campi;
};

// The rounds after the first, from decided series whose winners leave the
// better-placed club second in its pair (a lower seed won the earlier
// slot): each pair keeps the slots' order, and each round's own rule says
// who hosts the first game.
TEST(TurniPlayoff, TurniSuccessiviDaiVincitori) {
    FixturePlayoff t;
    for (const char* c : {"QP", "A2QP", "B1QP", "B2QP", "C1QP", "B1O1", "B2O1"}) CreaTurno(QLatin1String(c));
    // Serie A: the 8th wins slot 5, the 4th slot 6 (then 2nd and 3rd).
    t.impostaVincitore("QP", 5, t.club("A", 8));
    t.impostaVincitore("QP", 6, t.club("A", 4));
    t.impostaVincitore("QP", 7, t.club("A", 2));
    t.impostaVincitore("QP", 8, t.club("A", 3));
    // A2: the 9th wins slot 5 and the 5th slot 6.
    t.impostaVincitore("A2QP", 5, t.club("A2", 9));
    t.impostaVincitore("A2QP", 6, t.club("A2", 5));
    t.impostaVincitore("A2QP", 7, t.club("A2", 3));
    t.impostaVincitore("A2QP", 8, t.club("A2", 7));
    // B1: group A's 8th wins slot 1 and its 4th slot 4; the rest by the first club.
    t.vinciTurno("B1QP");
    t.impostaVincitore("B1QP", 1, t.club("B1A", 8));
    // B2C and C1B: the 8th wins the first quarter-final; the rest by the first club.
    t.vinciTurno("B2QP");
    t.vinciTurno("C1QP");
    t.impostaVincitore("B2QP", 31, t.club("B2C", 8));
    t.impostaVincitore("C1QP", 21, t.club("C1B", 8));
    // Play-outs: B1A's 9th loses slot 1, its 10th wins slot 2; B2D's 9th wins slot 31.
    t.vinciTurno("B1O1");
    t.impostaVincitore("B1O1", 2, t.club("B1A", 10));
    t.vinciTurno("B2O1");
    t.impostaVincitore("B2O1", 31, t.club("B2D", 9));
    for (const char* c : {"SP", "A2SP", "B1SP", "B2SP", "C1SP", "B1O2", "B2O2"}) EXPECT_GT(CreaTurno(QLatin1String(c)), 0) << c;

    const CasoTurnoSuccessivo casi[] = {
        {"SP", "A", 9, 8, 4, "26/05 28/05 30/05 01/06 03/06", "OCOCO"},  // the 4th hosts 1, 3, 5
        {"SP", "A", 10, 2, 3, "26/05 28/05 30/05 01/06 03/06", "COCOC"},
        {"A2SP", "A2", 9, 9, 5, "25/05 27/05 29/05 31/05 02/06", "OCOCO"},
        {"A2SP", "A2", 10, 3, 7, "25/05 27/05 29/05 31/05 02/06", "COCOC"},
        {"B1SP", "B1A", 9, 8, 4, "25/05 27/05 29/05 31/05 02/06", "OCCOO"},  // the 4th hosts 1, 4, 5
        {"B1SP", "B1A", 10, 2, 3, "25/05 27/05 29/05 31/05 02/06", "COOCC"},
        {"B1SP", "B1B", 11, 1, 4, "25/05 27/05 29/05 31/05 02/06", "COOCC"},
        {"B2SP", "B2C", 31, 8, 4, "25/05 27/05 29/05 31/05 02/06", "OCOCO"},
        {"B2SP", "B2C", 32, 2, 3, "25/05 27/05 29/05 31/05 02/06", "COCOC"},
        {"C1SP", "C1B", 21, 8, 4, "25/05 27/05 29/05", "OCO"},
        {"C1SP", "C1H", 82, 2, 3, "25/05 27/05 29/05", "COC"},
        {"B1O2", "B1A", 1, 14, 9, "25/05 27/05 29/05 31/05 02/06", "COCOC"},    // the 9th lost round 1
        {"B1O2", "B1A", 2, 13, 11, "25/05 27/05 29/05 31/05 02/06", "COCOC"},   // the 10th won: the 11th meets the 13th
        {"B2O2", "B2D", 31, 14, 12, "25/05 27/05 29/05 31/05 02/06", "COCOC"},  // the 9th won: the 12th is the loser
    };
    for (const CasoTurnoSuccessivo& c : casi) {
        const auto s = t.serie(c.codice, c.progr);
        ASSERT_TRUE(s.trovata) << c.codice << ' ' << c.progr;
        EXPECT_EQ(s.casa, t.club(c.girone, c.casa)) << c.codice << ' ' << c.progr;
        EXPECT_EQ(s.ospiti, t.club(c.girone, c.ospiti)) << c.codice << ' ' << c.progr;
        const auto g = t.gare(c.codice, s.casa, s.ospiti);
        EXPECT_EQ(date(g), QString::fromLatin1(c.date)) << c.codice << ' ' << c.progr;
        EXPECT_EQ(campi(g, s.casa), QString::fromLatin1(c.campi)) << c.codice << ' ' << c.progr;
    }
    EXPECT_EQ(t.contaSerie("B2SP"), 8);
    EXPECT_EQ(t.contaGare("B2SP"), 40);
    EXPECT_EQ(t.contaSerie("C1SP"), 16);
    EXPECT_EQ(t.contaGare("C1SP"), 48);
}

TEST(TurniPlayoff, FinaliConIlMeglioPiazzatoPrimo) {
    FixturePlayoff t;
    const auto semifinali = [&](const char* qp, const char* sp) {
        CreaTurno(QLatin1String(qp));
        t.vinciTurno(QLatin1String(qp));
        CreaTurno(QLatin1String(sp));
    };
    semifinali("QP", "SP");  // slot 9: 1st v 4th, slot 10: 2nd v 3rd
    t.impostaVincitore("SP", 9, t.club("A", 4));
    t.impostaVincitore("SP", 10, t.club("A", 2));
    semifinali("A2QP", "A2SP");  // slot 9: 2nd v 5th, slot 10: 3rd v 4th
    t.impostaVincitore("A2SP", 9, t.club("A2", 5));
    t.impostaVincitore("A2SP", 10, t.club("A2", 3));
    semifinali("B2QP", "B2SP");
    t.impostaVincitore("B2SP", 11, t.club("B2A", 4));
    t.impostaVincitore("B2SP", 12, t.club("B2A", 2));
    for (const char* c : {"FP", "A2FP", "B2FP"}) EXPECT_EQ(CreaTurno(QLatin1String(c)), 1) << c;
    EXPECT_EQ(t.contaSerie("B2FP"), 1);  // the other groups' semi-finals are still open

    // Serie A: the 2nd is first and hosts games 1, 2, 5, 7 (2-2-1-1-1).
    auto s = t.serie("FP", 11);
    EXPECT_EQ(s.casa, t.club("A", 2));
    EXPECT_EQ(s.ospiti, t.club("A", 4));
    auto g = t.gare("FP", s.casa, s.ospiti);
    EXPECT_EQ(date(g), "05/06 07/06 09/06 11/06 13/06 15/06 17/06");
    EXPECT_EQ(campi(g, s.casa), "CCOOCOC");
    // A2: the 3rd (from slot 10) is first and hosts 4, 8 and 12 June.
    s = t.serie("A2FP", 11);
    EXPECT_EQ(s.casa, t.club("A2", 3));
    EXPECT_EQ(s.ospiti, t.club("A2", 5));
    g = t.gare("A2FP", s.casa, s.ospiti);
    EXPECT_EQ(date(g), "04/06 06/06 08/06 10/06 12/06");
    EXPECT_EQ(campi(g, s.casa), "COCOC");
    // B2A: the winner of semi-final 11 is first; the better placed (2nd) hosts 1, 3, 5.
    s = t.serie("B2FP", 11);
    EXPECT_EQ(s.casa, t.club("B2A", 4));
    EXPECT_EQ(s.ospiti, t.club("B2A", 2));
    EXPECT_EQ(campi(t.gare("B2FP", s.casa, s.ospiti), s.casa), "OCOCO");
}

// The B1 finals across the groups: B1FP between each group's better-placed
// finalist, B1RP between the others; the one with fewer regular-season wins
// is first and hosts game 1 on 4 June, a level count leaves group A's first.
TEST(TurniPlayoff, FinaliB1TraIGironi) {
    struct Caso {
        int vinteTA, vinteTB, vinteNA, vinteNB;
        bool fpPrimoB, rpPrimoB;
    };
    const Caso casi[] = {{20, 20, 15, 18, false, false}, {20, 17, 18, 15, true, true}, {18, 22, 16, 16, false, false}};
    for (const Caso& c : casi) {
        FixturePlayoff t;
        CreaTurno("B1QP");
        t.vinciTurno("B1QP");
        CreaTurno("B1SP");                                 // slots 9-10 group A (1 v 4, 2 v 3), 11-12 group B
        t.impostaVincitore("B1SP", 9, t.club("B1A", 4));   // NA = 4th
        t.impostaVincitore("B1SP", 10, t.club("B1A", 2));  // TA = 2nd
        t.impostaVincitore("B1SP", 11, t.club("B1B", 1));  // TB = 1st
        t.impostaVincitore("B1SP", 12, t.club("B1B", 3));  // NB = 3rd
        const int ta = t.club("B1A", 2), na = t.club("B1A", 4), tb = t.club("B1B", 1), nb = t.club("B1B", 3);
        for (const auto& [id, v] : {std::pair{ta, c.vinteTA}, {tb, c.vinteTB}, {na, c.vinteNA}, {nb, c.vinteNB}})
            t.f.sav().exec(QStringLiteral("UPDATE %1 SET Vinte = ?, VinteF = 0 WHERE Id = ?").arg(t.f.tab(TabSquadre)), {v, id});
        EXPECT_EQ(CreaTurno("B1FP"), 1);
        EXPECT_EQ(CreaTurno("B1RP"), 1);
        const auto fp = t.serie("B1FP", 8), rp = t.serie("B1RP", 8);
        EXPECT_EQ(fp.casa, c.fpPrimoB ? tb : ta);
        EXPECT_EQ(fp.ospiti, c.fpPrimoB ? ta : tb);
        EXPECT_EQ(rp.casa, c.rpPrimoB ? nb : na);
        EXPECT_EQ(rp.ospiti, c.rpPrimoB ? na : nb);
        for (const auto& s : {fp, rp}) {
            const auto g = t.gare(s.casa == fp.casa ? "B1FP" : "B1RP", s.casa, s.ospiti);
            EXPECT_EQ(date(g), "04/06 06/06");
            EXPECT_EQ(campi(g, s.casa), "CO");
        }
    }
}

TEST(TurniPlayoff, OgniTurnoEOgniGiroCreatiUnaVolta) {
    FixturePlayoff t;
    CreaPlayoutPrimoTurno();
    CreaQuartiPlayoff();
    AvanzaPlayoffA();
    const int serie = t.contaSerie(), gare = t.contaGare();
    EXPECT_EQ(serie, 4 + 4 + 8 + 16 + 32 + 4 + 8);
    CreaPlayoutPrimoTurno();
    CreaQuartiPlayoff();
    AvanzaPlayoffA();
    for (const TurnoPlayoff& x : TurniPlayoff()) EXPECT_EQ(CreaTurno(x.codice), 0) << x.codice.toStdString();
    EXPECT_EQ(t.contaSerie(), serie);
    EXPECT_EQ(t.contaGare(), gare);

    // Every later round, complete or not, run twice.
    for (const char* c : {"QP", "A2QP", "B1QP", "B2QP", "C1QP", "B1O1", "B2O1"}) t.vinciTurno(QLatin1String(c));
    for (const char* c : {"SP", "A2SP", "B1SP", "B2SP", "C1SP", "B1O2", "B2O2"}) {
        EXPECT_GT(CreaTurno(QLatin1String(c)), 0) << c;
        const int n = t.contaSerie(), m = t.contaGare();
        EXPECT_EQ(CreaTurno(QLatin1String(c)), 0) << c;
        EXPECT_EQ(t.contaSerie(), n) << c;
        EXPECT_EQ(t.contaGare(), m) << c;
    }
    AvanzaPlayoffA();
    EXPECT_EQ(t.contaSerie("SP"), 2);
    EXPECT_EQ(t.contaSerie("FP"), 0);  // the semi-finals are open
}

// A round whose previous round is still open in a group is not written for
// that group: no series with a missing club.
TEST(TurniPlayoff, NessunaSerieSenzaVincitore) {
    FixturePlayoff t;
    CreaTurno("B2QP");
    t.vinciTurno("B2QP");
    t.f.sav().exec(QStringLiteral("UPDATE %1 SET Passa = 0 WHERE Serie = 'B2QP' AND Progr = 23").arg(t.f.tab(TabSeriePlayoff)));
    EXPECT_EQ(CreaTurno("B2SP"), 6);  // groups A, C and D
    EXPECT_FALSE(t.serie("B2SP", 21).trovata);
    EXPECT_FALSE(t.serie("B2SP", 22).trovata);
    EXPECT_EQ(t.f.conta(t.f.tab(TabSeriePlayoff), "Serie = 'B2SP' AND (Casa = 0 OR Ospiti = 0)"), 0);
    // Once decided, the missing group follows.
    t.impostaVincitore("B2QP", 23, t.club("B2B", 3));
    EXPECT_EQ(CreaTurno("B2SP"), 2);
}

TEST(TurniPlayoff, DateNellAnnoDellUltimaPartitaGiocata) {
    FixturePlayoff t(2009);
    CreaQuartiPlayoff();
    const auto s = t.serie("B1QP", 1);
    const auto g = t.gare("B1QP", s.casa, s.ospiti);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].data, "2009-05-15");
    EXPECT_EQ(g[1].data, "2009-05-17");
    EXPECT_EQ(g[2].data, "2009-05-19");
    // An unplayed game later than the season (none in the game) does not move the year.
    t.f.partita("2010-01-01", "FRIE", 3, 4);
    CreaPlayoutPrimoTurno();
    const auto o = t.serie("B2O1", 1);
    EXPECT_EQ(t.gare("B2O1", o.casa, o.ospiti).front().data, "2009-05-06");
}

TEST(TurniPlayoff, PartiteDellUtenteSegnate) {
    FixturePlayoff t;
    const int utente = t.club("B2C", 1);
    ctx().IdSquadraUtente = utente;
    t.f.partita("2008-06-20", "FRIE", utente, t.club("A", 1));  // another competition
    t.f.partita("2008-06-21", "FRIE", t.club("A", 2), t.club("A", 3));
    CreaTurno("B2QP");
    EXPECT_EQ(t.f.conta(t.f.tab(TabCalendario), "PF = 0 AND ? IN (Casa, Ospiti) AND Vista <> ?", {utente, utente}), 0);
    EXPECT_EQ(t.f.conta(t.f.tab(TabCalendario), "Vista = ?", {utente}), 4);
    EXPECT_EQ(t.f.conta(t.f.tab(TabCalendario), "PF = 0 AND Vista <> 0 AND NOT ? IN (Casa, Ospiti)", {utente}), 0);
}

}  // namespace
}  // namespace corvana
