// The phases after the first round on hand-made European groups: the
// second round's groups and pairings, its tables with the carried games,
// the quarter-finals and the later rounds; and what the day driver does
// after each national day.
#include "nationals/FasiNazionali.h"
#include "core/Contesto.h"
#include "nationals/TorneoNazionale.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>

using namespace corvana;
using test::FixtureCarriera;

namespace {

TEST(PassoNazionale, WhatEachNationalDayLeadsTo) {
    const struct {
        const char* serie;
        int gio;
        const char* schermo;
        bool finale;
        const char* prossima;
    } casi[] = {
        {"NE1A", 1, "CalendarioEuropei", false, ""},       {"NE1D", 2, "CalendarioEuropei", false, ""},
        {"NE1C", 3, "CalendarioEuropei", false, "NE2"},    {"NE2E", 5, "CalendarioEuropei", false, ""},
        {"NE2F", 6, "CalendarioEuropei", false, "NEQU"},   {"NEQU", 1, "CalendarioEuropei", false, "NESE"},
        {"NESE", 3, "CalendarioEuropei", false, "NEFI"},   {"NEFI", 1, "CalendarioEuropei", true, ""},
        {"NM1B", 4, "CalendarioMondiali", false, ""},      {"NM1A", 5, "CalendarioMondiali", false, "NMOT"},
        {"NMOT", 8, "CalendarioMondiali", false, "NMQU"},  {"NMQU", 4, "CalendarioMondiali", false, "NMSE"},
        {"NMSE", 1, "CalendarioMondiali", false, "NMFI"},  {"NMFI", 1, "CalendarioMondiali", true, ""},
        {"NO1A", 3, "CalendarioOlimpiadi", false, ""},     {"NO1B", 5, "CalendarioOlimpiadi", false, "NOQU"},
        {"NOQU", 2, "CalendarioOlimpiadi", false, "NOSE"}, {"NOSE", 1, "CalendarioOlimpiadi", false, "NOFI"},
        {"NOFI", 1, "CalendarioOlimpiadi", true, ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.serie);
        const auto p = PassoGiornataNazionale(QLatin1String(c.serie), c.gio);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->schermo, QLatin1String(c.schermo));
        EXPECT_EQ(p->finale, c.finale);
        EXPECT_EQ(p->prossimaFase, QLatin1String(c.prossima));
    }
    for (const char* altro : {"A", "EU1A", "NEXX", "FRIE", "N"})
        EXPECT_FALSE(PassoGiornataNazionale(QLatin1String(altro), 3).has_value()) << altro;
}

class FasiEuropee : public ::testing::Test {
protected:
    void SetUp() override {
        for (int id = 902; id <= 916; ++id) f.squadra(id, QStringLiteral("Nazione %1").arg(id), "", "NAZ_EU_AL", {{"Stato", "SWE"}});
        ctx().IdSquadraUtente = 901;  // the user coaches Italy
        // First round, 2008: in A, C's first place and D the lower id wins by 10.
        const int gironi[4][4] = {{901, 902, 903, 904}, {905, 906, 907, 908}, {909, 910, 911, 912}, {913, 914, 915, 916}};
        const char* codici[] = {"NE1A", "NE1B", "NE1C", "NE1D"};
        for (int g = 0; g < 4; ++g)
            for (int i = 0; i < 4; ++i)
                for (int j = i + 1; j < 4; ++j) gara(codici[g], gironi[g][i], gironi[g][j], 80, 70);
        // B: 905 wins all; 906, 907 and 908 beat one another in a ring:
        // 906 beat 907, yet 907 ranks above it on the difference.
        ritocca("NE1B", 906, 907, 72, 70);
        ritocca("NE1B", 907, 908, 90, 70);
        ritocca("NE1B", 906, 908, 70, 75);
        // C: 910, 911 and 912 in a ring with equal margins: by id.
        ritocca("NE1C", 910, 911, 75, 70);
        ritocca("NE1C", 911, 912, 75, 70);
        ritocca("NE1C", 910, 912, 70, 75);
        // An earlier championship's game that would lift 904 above 903.
        f.partita("2004-09-03", "NE1A", 904, 901, 150, 50, {{"Gio", 3}, {"V", 1}});
    }
    void gara(const char* serie, int casa, int ospiti, int pf, int ps, const char* data = "2008-09-01") {
        f.partita(QLatin1String(data), QLatin1String(serie), casa, ospiti, pf, ps,
                  {{"Gio", 1}, {"V", pf > ps ? 1 : 0}, {"P", pf > ps ? 0 : 1}});
    }
    void ritocca(const char* serie, int casa, int ospiti, int pf, int ps) {
        const QString s = QLatin1String(serie);
        f.sav().exec(QStringLiteral("UPDATE %1 SET PF = ?, PS = ?, V = ?, P = ? WHERE Serie = ? AND Casa = ? AND Ospiti = ?")
                         .arg(f.tab(TabCalendario)),
                     {pf, ps, pf > ps ? 1 : 0, pf > ps ? 0 : 1, s, casa, ospiti});
    }
    struct Riga {
        QString data;
        int gio, casa, ospiti, vista;
        bool operator==(const Riga&) const = default;
    };
    std::vector<Riga> fase(const char* serie) {
        std::vector<Riga> r;
        Cursore c = f.sav().query(
            QStringLiteral("SELECT Data, Gio, Casa, Ospiti, Vista FROM %1 WHERE Serie = ? ORDER BY rowid").arg(f.tab(TabCalendario)),
            {QLatin1String(serie)});
        while (c.next())
            r.push_back({c.valore(0).toString(), c.valore(1).toInt(), c.valore(2).toInt(), c.valore(3).toInt(), c.valore(4).toInt()});
        return r;
    }
    // Plays every game of `serie`: the lower id wins by 10.
    void giocaTutte(const char* serie) {
        f.sav().exec(
            QStringLiteral(
                "UPDATE %1 SET PF = CASE WHEN Casa < Ospiti THEN 80 ELSE 70 END, PS = CASE WHEN Casa < Ospiti THEN 70 ELSE 80 END, "
                "V = CASE WHEN Casa < Ospiti THEN 1 ELSE 0 END, P = CASE WHEN Casa < Ospiti THEN 0 ELSE 1 END WHERE Serie = ?")
                .arg(f.tab(TabCalendario)),
            {QLatin1String(serie)});
    }
    void risultato(const char* serie, int gio, int pf, int ps) {
        f.sav().exec(QStringLiteral("UPDATE %1 SET PF = ?, PS = ? WHERE Serie = ? AND Gio = ?").arg(f.tab(TabCalendario)),
                     {pf, ps, QLatin1String(serie), gio});
    }
    static std::vector<int> ordine(const std::vector<RigaGirone>& t) {
        std::vector<int> r;
        for (const auto& x : t) r.push_back(x.id);
        return r;
    }
    FixtureCarriera f;
};

TEST_F(FasiEuropee, TheSecondRoundTheQuarterFinalsAndTheLaterRounds) {
    CreaSecondaFaseEuropei();
    CreaSecondaFaseEuropei();  // a second call writes nothing
    // E: 901 902 903 from A (904 out, the 2004 game not counted), 905 907 906 from B.
    const std::vector<Riga> e{{"2008-09-04", 4, 901, 906, 901}, {"2008-09-04", 4, 902, 907, 0}, {"2008-09-04", 4, 903, 905, 0},
                              {"2008-09-05", 5, 901, 907, 901}, {"2008-09-05", 5, 902, 905, 0}, {"2008-09-05", 5, 903, 906, 0},
                              {"2008-09-06", 6, 901, 905, 901}, {"2008-09-06", 6, 902, 906, 0}, {"2008-09-06", 6, 903, 907, 0}};
    EXPECT_EQ(fase("NE2E"), e);
    // F: 909 910 911 (the ring by id) against 913 914 915.
    const std::vector<Riga> ff = fase("NE2F");
    ASSERT_EQ(ff.size(), 9u);
    EXPECT_EQ(ff[0], (Riga{"2008-09-04", 4, 909, 915, 0}));
    EXPECT_EQ(ff[8], (Riga{"2008-09-06", 6, 911, 914, 0}));

    // Before a second-round game: the carried results only, between teams
    // that came through together (901's win over 904 is not among them).
    const std::vector<RigaGirone> prima = TabellaSecondaFaseEuropei(0);
    EXPECT_EQ(ordine(prima), (std::vector<int>{901, 905, 902, 906, 907, 903}));
    EXPECT_EQ(prima[0].vinte, 2);
    EXPECT_EQ(prima[0].fatti, 160);
    EXPECT_EQ(prima[0].subiti, 140);

    giocaTutte("NE2E");
    giocaTutte("NE2F");
    CreaPrimoTurnoEliminatorio(*TorneoDaFormula("EURO"));
    CreaPrimoTurnoEliminatorio(*TorneoDaFormula("EURO"));
    // 1E v 4F, 2E v 3F, 3E v 2F, 4E v 1F: the group E team at home.
    EXPECT_EQ(fase("NEQU"), (std::vector<Riga>{{"2008-09-07", 1, 901, 913, 901},
                                               {"2008-09-07", 2, 902, 911, 0},
                                               {"2008-09-07", 3, 903, 910, 0},
                                               {"2008-09-07", 4, 905, 909, 0}}));

    // Equal scores send the away team through; the semi-finals are 1 and 3.
    risultato("NEQU", 1, 90, 80);
    risultato("NEQU", 2, 80, 80);
    risultato("NEQU", 3, 90, 80);
    risultato("NEQU", 4, 70, 80);
    CreaTurnoEliminatorio("NEQU");
    EXPECT_EQ(fase("NESE"), (std::vector<Riga>{{"2008-09-08", 1, 901, 911, 901}, {"2008-09-08", 3, 903, 909, 0}}));
    // The user's nation out: the final carries no mark.
    risultato("NESE", 1, 70, 80);
    risultato("NESE", 3, 80, 70);
    CreaTurnoEliminatorio("NESE");
    CreaTurnoEliminatorio("NESE");
    EXPECT_EQ(fase("NEFI"), (std::vector<Riga>{{"2008-09-09", 1, 911, 903, 0}}));
}

TEST_F(FasiEuropee, ANationalDayEndsOnItsCalendarScreenAndMakesTheNextPhase) {
    EXPECT_FALSE(AvanzaGiornataNazionale(QStringLiteral("A"), 3));
    EXPECT_TRUE(AvanzaGiornataNazionale(QStringLiteral("NE1A"), 2));
    EXPECT_TRUE(fase("NE2E").empty());
    // The flags of every played game are set before the tables are read.
    f.sav().exec(QStringLiteral("UPDATE %1 SET V = 0, P = 0 WHERE Serie LIKE 'NE1%'").arg(f.tab(TabCalendario)));
    EXPECT_TRUE(AvanzaGiornataNazionale(QStringLiteral("NE1D"), 3));
    EXPECT_EQ(fase("NE2E").size(), 9u);
    EXPECT_EQ(fase("NE2E")[0].ospiti, 906);
}

}  // namespace
