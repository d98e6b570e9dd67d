// The season awards: who qualifies, who wins which award, what is stored,
// and where the awards screen's Continue leads.
#include "cups/PremiStagione.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "support/AgganciDiProva.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>

using namespace corvana;
using test::FixtureCarriera;

namespace {

class Premi : public ::testing::Test {
protected:
    Premi() : f(FixtureCarriera::Opzioni{7, 3, false}) {
        f.squadra(3, "Aquile", "Bologna", "A", {{"Vinte", 10}, {"VinteF", 5}, {"Coach", "Rossi"}});
        f.squadra(4, "Delfini", "Napoli", "A", {{"Vinte", 8}, {"VinteF", 8}, {"Coach", "Bianchi"}});
        f.squadra(40, "Lupi", "Lecco", "B1A", {{"Vinte", 3}});
        f.squadra(41, "Orsi", "Sondrio", "B1B", {{"Vinte", 4}, {"Coach", "Verdi"}});
        f.squadra(601, "Titani", "Atene", "EU", {{"Coach", "Papadakis"}});
        f.squadra(602, "Leoni", "Madrid", "EU");
    }
    // A player with `pg` games and a valuation per game of `vpg` (league or cup).
    void g(int id, int squadra, const char* ruolo, double vpg, int pg = 10) {
        f.giocatore(id, squadra, ruolo, 800, {{"PG", pg}, {"VAL", vpg * pg}});
    }
    void coppa(int id, double vpg, int pg) { f.inserisci(f.tab(TabGiocatoriCoppe), {{"Id", id}, {"PG", pg}, {"VAL", vpg * pg}}); }
    FixtureCarriera f;
};

TEST_F(Premi, EachRoleGroupsBestOnceTheMvpFreeAndTheCoachOfTheMostWins) {
    g(1, 3, "PM", 10);
    g(2, 4, "G/AP", 30);  // best G, so not the AP award; still the MVP
    g(3, 3, "AP", 20);
    g(4, 4, "AG", 12);
    g(5, 3, "C", 11);
    g(6, 4, "G", 25);
    g(7, 3, "C", 99, 4);  // four games of ten: not more than half
    g(8, 3, "C", 12, 6);  // six: a candidate
    const PremiStagione p = CalcolaPremiStagione();
    const PremiCompetizione& a = p[1];
    const int attesi[6] = {1, 2, 3, 4, 8, 2};
    for (int s = 0; s < 6; ++s) EXPECT_EQ(a.giocatori[static_cast<size_t>(s)].giocatore, attesi[s]) << s;
    EXPECT_EQ(a.giocatori[1].squadra, 4);
    EXPECT_EQ(a.coach, "Bianchi");  // 16 wins against 15
    EXPECT_EQ(a.squadraCoach, 4);
    // The other levels have no players: empty slots, a coach where clubs exist.
    EXPECT_EQ(p[2].giocatori[5].giocatore, 0);
    EXPECT_TRUE(p[2].coach.isEmpty());
    EXPECT_EQ(p[7].squadraCoach, 0);
}

TEST_F(Premi, GroupsOfALevelArePooledAndEachCompetitionHasItsOwnThreshold) {
    g(10, 40, "PM", 10, 30);
    g(11, 41, "PM", 20, 16);  // more than half of 30 (15): a candidate, and the best
    g(12, 41, "PM", 40, 15);  // exactly half: out
    g(1, 3, "PM", 5, 2);      // Serie A's most is 2: one more than 1 qualifies
    g(13, 3, "G", 50, 1);     // one game of two: out
    const PremiStagione p = CalcolaPremiStagione();
    EXPECT_EQ(p[3].giocatori[0].giocatore, 11);
    EXPECT_EQ(p[3].giocatori[5].giocatore, 11);
    EXPECT_EQ(p[3].coach, "Verdi");
    EXPECT_EQ(p[1].giocatori[0].giocatore, 1);
    EXPECT_EQ(p[1].giocatori[1].giocatore, 0);
}

TEST_F(Premi, ACupRanksItsEntrantsByTheirCupFiguresAndNamesItsWinnersCoach) {
    f.inserisci(f.tab(TabCoppe), {{"Id", 601}, {"Compet", "EUR"}});
    f.inserisci(f.tab(TabCoppe), {{"Id", 3}, {"Compet", "EUR"}});
    g(20, 601, "C", 1);
    coppa(20, 30, 10);
    g(21, 3, "C", 50);
    coppa(21, 20, 10);
    g(22, 602, "C", 1);  // his club is not an entrant
    coppa(22, 90, 10);
    f.inserisci(f.tab(TabAlbo), {{"Id", 601}, {"Serie", "EUR"}, {"Anno", "2008"}});
    const PremiStagione p = CalcolaPremiStagione();
    EXPECT_EQ(p[6].giocatori[4].giocatore, 20);
    EXPECT_EQ(p[6].giocatori[4].squadra, 601);
    EXPECT_EQ(p[6].giocatori[0].giocatore, 0);  // no point guard: empty
    EXPECT_EQ(p[6].coach, "Papadakis");
    EXPECT_EQ(p[5].squadraCoach, 0);  // a cup without a winner
    EXPECT_EQ(p[1].giocatori[4].giocatore, 21);
}

TEST_F(Premi, StoredAwardsReadBackAsComputed) {
    g(1, 3, "PM", 10);
    g(2, 4, "G/AP", 30);
    PremiStagione p = CalcolaPremiStagione();
    p[6].coach = "Papadakis";
    p[6].squadraCoach = 601;
    SalvaPremiStagione(p);
    SalvaPremiStagione(p);  // a second season end replaces
    const PremiStagione letti = LeggiPremiStagione();
    for (int k = 1; k <= kCompetizioniPremi; ++k) {
        for (size_t s = 0; s < 6; ++s) {
            EXPECT_EQ(letti[k].giocatori[s].giocatore, p[k].giocatori[s].giocatore);
            EXPECT_EQ(letti[k].giocatori[s].squadra, p[k].giocatori[s].squadra);
        }
        EXPECT_EQ(letti[k].coach, p[k].coach);
        EXPECT_EQ(letti[k].squadraCoach, p[k].squadraCoach);
    }
    // Serie A: PM, G, MVP and the coach; B1 and the first European cup: the coach.
    EXPECT_EQ(f.conta(f.tab(TabImpostazioni), "Chiave = 'PREMI'"), 6);
}

TEST(PremiAnnualiContinua, TheTournamentOfTheNewSeasonsYearUnlessSwitchedOffElseTheFriendlies) {
    struct Caso {
        const char* nome;
        const char* primaPartita;
        bool spento;
        const char* torneo;
    };
    const Caso casi[] = {{"a NAZIO year", "2008-09-18", false, "OLIM"},
                         {"switched off", "2008-09-18", true, ""},
                         {"no tournament that year", "2009-09-18", false, ""}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        FixtureCarriera f;
        f.sav().exec(QStringLiteral("DELETE FROM %1").arg(f.tab(TabCalendario)));
        f.partita("2008-06-10", "FP", 3, 4, 80, 70);
        f.partita(c.primaPartita, "CBEL", 3, 4);
        if (c.spento) f.impostazione("BATCH", "NAZIO");
        EXPECT_EQ(TorneoNazionaleDovuto(), QString::fromLatin1(c.torneo));
        QString avviato;
        ImpostaAvvioTorneoNazionale([&](const QString& formula) {
            avviato = formula;
            return true;
        });
        autopilota().svuota();
        ContinuaPremiAnnuali();
        test::RicollegaLogica();
        EXPECT_EQ(avviato, QString::fromLatin1(c.torneo));
        const bool amichevoli = !autopilota().schermi().isEmpty() && autopilota().schermi().front().nome == "Amichevoli";
        EXPECT_EQ(amichevoli, avviato.isEmpty());
    }
}

}  // namespace
