// The player card on the small career: the season rows of one player, the
// career lines with their pages, the competition labels, the trophies and
// the header.
#include "stats/SchedaGiocatore.h"
#include "core/Contesto.h"
#include "platform/db/Database.h"
#include "stats/AiutoStatistiche.h"
#include "stats/StoricoGiocatore.h"

#include <gtest/gtest.h>

using namespace corvana;
using corvana::test::Archivio;
using corvana::test::FixtureCarriera;
using corvana::test::Statistiche;

namespace {

class SchedaGiocatoreTest : public ::testing::Test {
protected:
    FixtureCarriera f;
    // (Serie, Team, Progr, PG) of the season rows, in the table's order.
    std::vector<std::tuple<QString, int, int, int>> righe() {
        std::vector<std::tuple<QString, int, int, int>> r;
        Cursore c = f.sav().query("SELECT Serie, Team, Progr, PG, Anno FROM temp.TmpStoricoGiocatore ORDER BY Progr, rowid");
        while (c.next()) r.emplace_back(c["Serie"].toString(), c["Team"].toInt(), c["Progr"].toInt(), c["PG"].toInt());
        return r;
    }
    std::vector<QString> squadre(const CarrieraGiocatore& c) {
        std::vector<QString> r;
        for (const RigaCarriera& x : c.Righe) r.push_back(QString::number(x.Anno) + u' ' + x.Squadra);
        return r;
    }
    void albo(const char* serie, const char* anno, int id) {
        f.inserisci(f.tab(TabAlbo), {{"Serie", serie}, {"Anno", anno}, {"Id", id}, {"Player", 0}});
    }
    using Righe = std::vector<std::tuple<QString, int, int, int>>;
};

TEST_F(SchedaGiocatoreTest, SeasonRowsOfOnePlayer) {
    // Never archived: this season's league row, even without games.
    PreparaStoricoGiocatore(1, false);
    EXPECT_EQ(righe(), (Righe{{"A", 3, 99999, 0}}));
    EXPECT_EQ(f.valore("SELECT Anno FROM temp.TmpStoricoGiocatore").toInt(), 2007);
    // A cup row without games still adds its row.
    Statistiche(f, 1, {{"PG", 0}}, TabGiocatoriCoppe);
    PreparaStoricoGiocatore(1, false);
    EXPECT_EQ(righe(), (Righe{{"A", 3, 99999, 0}, {"COP", 3, 99999, 0}}));

    // A move in the winter: the old stint archived under the old club's code,
    // the live rows with the new club only; another player's rows stay out.
    Archivio(f, 7, "A", 2007, 3, 1, {{"PG", 5}});
    Archivio(f, 7, "COP", 2007, 3, 1, {{"PG", 2}});
    Archivio(f, 8, "A", 2007, 3, 1, {{"PG", 9}});
    Statistiche(f, 7, {{"PG", 3}});
    PreparaStoricoGiocatore(7, false);
    EXPECT_EQ(righe(), (Righe{{"A", 3, 1, 5}, {"COP", 3, 1, 2}, {"A", 4, 99999, 3}}));
    const CarrieraGiocatore c = CaricaCarrieraGiocatore(7, false);
    EXPECT_EQ(squadre(c), (std::vector<QString>{"2007 Aquile Bologna (A)", "2007 Delfini Napoli (A)"}));
    EXPECT_EQ(c.Righe[0].PG, "7");  // league and cup of one stint on one line
    // Opened from the renewals: the season already stands in its archived rows.
    PreparaStoricoGiocatore(7, true);
    EXPECT_EQ(righe(), (Righe{{"A", 3, 1, 5}, {"COP", 3, 1, 2}}));
    EXPECT_EQ(CaricaCarrieraGiocatore(7, true).Righe.size(), 1u);

    // A player of a squad without a club row; an id without a player.
    f.giocatore(60, 997, "G", 700);
    PreparaStoricoGiocatore(60, false);
    EXPECT_EQ(righe(), (Righe{{"", 997, 99999, 0}}));
    PreparaStoricoGiocatore(6000, false);
    EXPECT_TRUE(righe().empty());
}

TEST_F(SchedaGiocatoreTest, PagesOfTenLinesAndTheYearsWritten) {
    for (int k = 0; k < 10; ++k) Archivio(f, 1, "A_@", 1997 + k, 3, k + 1, {{"PG", 30}});
    CarrieraGiocatore c = CaricaCarrieraGiocatore(1, false);
    ASSERT_EQ(c.Righe.size(), 11u);
    EXPECT_EQ(MassimoPagina(c), 1);
    std::vector<LineaPagina> p = PaginaCarriera(c, 1);
    ASSERT_EQ(p.size(), 10u);
    EXPECT_EQ(p[0].Anno, "1998");
    EXPECT_EQ(p[9].Anno, "2007");
    EXPECT_EQ(PaginaCarriera(c, 0)[0].Anno, "1997");
    f.sav().exec("DELETE FROM Giocatori_Storico_7 WHERE Anno > 2005");
    EXPECT_EQ(MassimoPagina(CaricaCarrieraGiocatore(1, false)), 0);  // ten lines: one page

    // Four lines of one year: written on the first and again on the fourth.
    Archivio(f, 2, "A", 2006, 3, 1, {{"PG", 10}});
    Archivio(f, 2, "A", 2006, 4, 2, {{"PG", 10}});
    Archivio(f, 2, "NAZ_EU_HI_@", 2006, 901, 3, {{"PG", 5}});
    Archivio(f, 2, "A2", 2006, 21, 4, {{"PG", 10}});
    c = CaricaCarrieraGiocatore(2, false);
    std::vector<QString> anni;
    for (const LineaPagina& l : PaginaCarriera(c, 0)) anni.push_back(l.Anno);
    EXPECT_EQ(anni, (std::vector<QString>{"2006", "", "", "2006", "2007"}));
    EXPECT_EQ(PaginaCarriera(c, 1)[0].Anno, "2006");  // a page that starts inside a year
    EXPECT_EQ(PaginaCarriera(c, 1)[1].Anno, "");
}

TEST_F(SchedaGiocatoreTest, LineFiguresAndCompetitionLabels) {
    Statistiche(f, 1,
                {{"PG", 12}, {"PT", 101}, {"S2", 5}, {"T2", 7}, {"S3", 0}, {"T3", 0}, {"TLS", 3}, {"TLT", 4}, {"A", 24}, {"MINU", 300}});
    Archivio(f, 1, "NAZ_EU_HI_@", 2009, 901, 1, {{"PG", 5}});  // the Olympics of summer 2008
    Archivio(f, 1, "NAZ_EU_HI_@", 2011, 901, 2, {{"PG", 5}});  // no tournament recorded for 2010
    Archivio(f, 1, "A", 2005, 601, 3, {{"PG", 0}});
    f.partita("2006-10-01", "EU1A", 601, 3, 80, 70);
    Archivio(f, 1, "A", 2006, 601, 4, {{"PG", 4}});
    const CarrieraGiocatore c = CaricaCarrieraGiocatore(1, false);
    EXPECT_EQ(squadre(c), (std::vector<QString>{"2005 Titani Atene (n.d.)", "2006 Titani Atene (Coppa dei Club Europei)",
                                                "2007 Aquile Bologna (A)", "2009 Italia (Olimpiadi)", "2011 Italia (n.d.)"}));
    const RigaCarriera& r = c.Righe[2];
    EXPECT_EQ(r.PG, "12");
    EXPECT_EQ(r.Pts, "8,4");
    EXPECT_EQ(r.T2, "71%");
    EXPECT_EQ(r.T3, "");
    EXPECT_EQ(r.TL, "75%");
    EXPECT_EQ(r.AS, "2,0");
    EXPECT_EQ(r.MINU, "25,0");
    EXPECT_EQ(r.BandieraSquadra, "GRAPHICS\\FLAGS\\ITA.ICO");
    EXPECT_EQ(c.Righe[0].BandieraSquadra, "GRAPHICS\\FLAGS\\GRE.ICO");
    // No games: the count and nothing else.
    EXPECT_EQ(c.Righe[0].PG, "0");
    EXPECT_EQ(c.Righe[0].Pts, "");
}

TEST_F(SchedaGiocatoreTest, PastSeasonsShowTheLeagueOfTheirOwnStint) {
    // The club plays in A today; its earlier seasons were in A2 and C1.
    Archivio(f, 1, "A2_@", 2004, 3, 1, {{"PG", 30}});
    Archivio(f, 1, "COP_@", 2004, 3, 1, {{"PG", 2}});
    Archivio(f, 1, "C1A", 2005, 3, 2, {{"PG", 8}});  // left in the winter
    Archivio(f, 1, "COP", 2006, 3, 3, {{"PG", 1}});  // a stint archived with its cup row only
    const CarrieraGiocatore c = CaricaCarrieraGiocatore(1, false);
    EXPECT_EQ(squadre(c), (std::vector<QString>{"2004 Aquile Bologna (A2)", "2005 Aquile Bologna (C1A)", "2006 Aquile Bologna (A)",
                                                "2007 Aquile Bologna (A)"}));
    EXPECT_EQ(c.Righe[0].PG, "32");
}

TEST_F(SchedaGiocatoreTest, TrophiesThroughTheSeasonEndRows) {
    struct Caso {
        const char* serie;
        int anno;
        int team;
        std::array<int, 8> trofei;
    };
    albo("A", "2009", 3);
    albo("CI", "2009", 3);
    albo("SUP", "2009", 3);  // October 2009: the season that closes in 2010
    albo("SUP", "2008", 4);
    albo("F4", "2009", 21);
    albo("CB", "2009", 443);  // a C1 club plays the lower-series cup
    albo("CB", "2010", 30);
    albo("EUR", "2009", 601);
    albo("ULE", "2009", 601);
    albo("FEC", "2009", 601);
    const Caso casi[] = {
        {"A_@", 2009, 3, {1, 1, 0, 0, 0, 0, 0, 0}},  // the Supercup of October 2009 is not this season's
        {"A_@", 2010, 3, {0, 0, 1, 0, 0, 0, 0, 0}},  // ... but the next one's
        {"A", 2009, 3, {0, 0, 0, 0, 0, 0, 0, 0}},    // a stint ended by a change of club credits nothing
        {"A_@", 2009, 4, {0, 0, 1, 0, 0, 0, 0, 0}},  // another club's Supercup of October 2008
        {"A2_@", 2009, 21, {0, 0, 0, 1, 0, 0, 0, 0}},  {"C1A_@", 2009, 443, {0, 0, 0, 0, 1, 0, 0, 0}},
        {"B2C_@", 2010, 30, {0, 0, 0, 0, 1, 0, 0, 0}}, {"COP_@", 2009, 601, {0, 0, 0, 0, 0, 1, 1, 1}},
        {"COP", 2009, 601, {0, 0, 0, 0, 0, 0, 0, 0}},  {"NAZ_EU_HI_@", 2009, 3, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.serie);
        f.sav().exec("DELETE FROM Giocatori_Storico_7");
        Archivio(f, 14, c.serie, c.anno, c.team, 1, {{"PG", 10}});
        EXPECT_EQ(CaricaCarrieraGiocatore(14, false).Trofei, c.trofei);
    }
    // This season's live rows credit nothing, nor do the rows of a renewal-time card twice.
    f.sav().exec("DELETE FROM Giocatori_Storico_7");
    albo("A", "2007", 3);
    EXPECT_EQ(CaricaCarrieraGiocatore(1, false).Trofei[0], 0);
    Archivio(f, 1, "A_@", 2007, 3, 1, {{"PG", 30}});
    EXPECT_EQ(CaricaCarrieraGiocatore(1, true).Trofei[0], 1);
}

TEST_F(SchedaGiocatoreTest, HeaderFields) {
    f.sav().exec("UPDATE Giocatori_7 SET Nascita = 'USA', spec = 'R3', Stipendio = 1234.5, DATAINF = '2007-12-24', "
                 "SqPrestito = 4, Forma = 0, Forza = 800, cm = 205, kg = 102, Eta = 31 WHERE Id = 5");
    TestataGiocatore t = CaricaTestataGiocatore(5);
    ASSERT_TRUE(t.Esiste);
    EXPECT_EQ(t.Nome, "Giocatore 5");
    EXPECT_EQ(t.Bandiera, "GRAPHICS\\FLAGS\\SEN.ICO");
    EXPECT_EQ(t.BandieraNascita, "GRAPHICS\\FLAGS\\USA.ICO");
    EXPECT_EQ(t.Classe, "Extracomunitario");
    EXPECT_EQ(t.Peso, "205cm, 102kg");
    EXPECT_EQ(t.Eta, "31");
    EXPECT_EQ(t.Stipendio, "44.400");  // 1234.5 × 36 = 44442, in hundreds
    EXPECT_EQ(t.Spec, "R3");
    EXPECT_EQ(t.Prestito, "In prestito da: Delfini Napoli");
    EXPECT_TRUE(t.IconaPrestito);
    EXPECT_EQ(t.Infortunio, "attualmente infortunato (rientro previsto 24/12/2007)");
    EXPECT_EQ(t.LarghezzaForza, 400);
    EXPECT_EQ(t.LarghezzaForma, 0);
    EXPECT_EQ(t.Foto, "");  // neither photo nor portrait: "n.d."
    for (size_t k = 0; k < 8; ++k) {
        const int v = t.Attributi[static_cast<size_t>(AttributiScheda()[k].Valore)];
        EXPECT_EQ(t.LarghezzeAttributi[k], v > 400 ? static_cast<int>((v - 400) * 0.75) : 0);
    }
    // A strength, and skills, past all the stars of a bar: bars of all their
    // stars, no wider (passing and rebounds far past them at this build).
    f.sav().exec("UPDATE Giocatori_7 SET Forza = 989, Ruolo = 'PM/G', Eta = 40, cm = 230, kg = 125, spec = 'A' WHERE Id = 7");
    const TestataGiocatore forte = CaricaTestataGiocatore(7);
    EXPECT_EQ(forte.LarghezzaForza, LarghezzaStellePiene);
    for (const size_t k : {0, 5}) {
        EXPECT_GT(forte.Attributi[static_cast<size_t>(AttributiScheda()[k].Valore)], 400 + LarghezzaStellePiene / 0.75) << k;
        EXPECT_EQ(forte.LarghezzeAttributi[k], LarghezzaStellePiene) << k;
    }
    // In national mode the loan line names the club, without the icon.
    ctx().ModalitaNazionale = true;
    t = CaricaTestataGiocatore(5);
    EXPECT_EQ(t.Prestito, "Squadra di Club: Delfini Napoli");
    EXPECT_FALSE(t.IconaPrestito);
    ctx().ModalitaNazionale = false;

    // Classes by the base table; a code without a row: no class.
    f.sav().exec("UPDATE Giocatori_7 SET Stato = 'SWE', Forma = 50, Forza = 690 WHERE Id = 6");
    t = CaricaTestataGiocatore(6);
    EXPECT_EQ(t.Classe, "Comunitario");
    EXPECT_EQ(t.LarghezzaForma, 285);
    EXPECT_EQ(t.LarghezzaForza, 0);
    EXPECT_EQ(t.Prestito, "");
    EXPECT_EQ(t.Infortunio, "");
    EXPECT_EQ(CaricaTestataGiocatore(1).Classe, "Italiano");
    f.sav().exec("UPDATE Giocatori_7 SET Stato = 'XXX' WHERE Id = 6");
    EXPECT_EQ(CaricaTestataGiocatore(6).Classe, "");
    EXPECT_FALSE(CaricaTestataGiocatore(6000).Esiste);

    // A portrait when there is no photo.
    f.sav().exec("UPDATE Giocatori_7 SET foto = 'bi07.jpg' WHERE Id = 6");
    f.ritratto("bi", "bi07.jpg");
    EXPECT_TRUE(CaricaTestataGiocatore(6).Foto.endsWith("Graphics/Portrait/bi/bi07.jpg"));
}

}  // namespace
