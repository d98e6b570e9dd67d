/*
 * Tests for the read helpers that fetch one column of a player, club or competition by id and
 * return a Valore. They separate an Empty result (no matching row) from a Null one (a row whose
 * column is NULL). The file also covers the portrait path, the specialty letters, which database
 * each competition field comes from, and the season fraction taken from the earliest unplayed
 * calendar game.
 */
#include "core/Letture.h"
#include "core/Contesto.h"
#include "platform/files/Percorsi.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>

using namespace corvana;
using corvana::test::FixtureCarriera;

namespace {

class Letture : public ::testing::Test {
protected:
    FixtureCarriera f;
};

TEST_F(Letture, GiocatoreEmptySenzaRigaNullSenzaValore) {
    // Player 5 gets a specialty and loses its birth date, so both a present value and a NULL one
    // can be checked.
    f.sav().exec("UPDATE Giocatori_7 SET spec = 'R3', Nascita = NULL WHERE Id = 5");
    EXPECT_EQ(LeggiCognomeGiocatore(1).toString(), "Giocatore 1");
    EXPECT_EQ(LeggiRuoloGiocatore(5).toString(), "C");
    EXPECT_EQ(LeggiForzaGiocatore(5).toDouble(), 800);
    EXPECT_EQ(LeggiSquadraGiocatore(16).toInt(), 601);
    EXPECT_EQ(LeggiPosizioneGiocatore(10).toInt(), 13);
    EXPECT_EQ(LeggiEtaGiocatore(1).toInt(), 25);
    EXPECT_EQ(LeggiStatoGiocatore(Valore("5")).toString(), "SEN");  // a variant id is sought as it is
    EXPECT_EQ(LeggiSpecGiocatore(5).toString(), "R3");

    EXPECT_TRUE(LeggiNascitaGiocatore(5).isNull());
    EXPECT_TRUE(LeggiSpecGiocatore(1).isNull());
    // Id 0, an unknown id, a default Valore and a null Valore all find no row, so every read
    // returns Empty rather than Null.
    for (const Valore& assente : {Valore(0), Valore(9999), Valore(), Valore::null()}) {
        EXPECT_TRUE(LeggiCognomeGiocatore(assente).isEmpty());
        EXPECT_TRUE(LeggiSpecGiocatore(assente).isEmpty());
        EXPECT_TRUE(LeggiNascitaGiocatore(assente).isEmpty());
    }
}

TEST_F(Letture, SquadraNomeCompletoECittaNulla) {
    // Club 21's town is cleared so the NULL-town case can be seen in the full name and in the town
    // read.
    f.sav().exec("UPDATE Squadre_7 SET Citta = NULL WHERE Id = 21");
    f.sav().exec("UPDATE Squadre_7 SET Coach = NULL WHERE Id = 4");
    EXPECT_EQ(LeggiNomeCompletoSquadra(3).toString(), "Aquile Bologna");
    EXPECT_EQ(LeggiNomeCompletoSquadra(901).toString(), "Italia ");  // empty town: name and one blank
    EXPECT_EQ(LeggiNomeCompletoSquadra(21).toString(), "Falchi ");
    // Unlike the coach, a NULL town comes back as text: its type is Testo and its value is "".
    EXPECT_EQ(LeggiCittaSquadra(21).tipo(), Valore::Tipo::Testo);
    EXPECT_EQ(LeggiCittaSquadra(21).toString(), "");
    EXPECT_TRUE(LeggiAllenatoreSquadra(4).isNull());
    EXPECT_EQ(LeggiSerieSquadra(443).toString(), "C1A");
    EXPECT_EQ(LeggiStatoSquadra(601).toString(), "GRE");
    EXPECT_EQ(LeggiLogoSquadra(3).toString(), "L003.gif");
    EXPECT_EQ(LeggiNomeSquadra(4).toString(), "Delfini");
    for (auto leggi : {LeggiSerieSquadra, LeggiLogoSquadra, LeggiStatoSquadra, LeggiNomeSquadra, LeggiCittaSquadra,
                       LeggiNomeCompletoSquadra, LeggiAllenatoreSquadra})
        EXPECT_TRUE(leggi(12345).isEmpty());
}

TEST_F(Letture, FotoGiocatore) {
    f.sav().exec("UPDATE Giocatori_7 SET foto = 'bi012.jpg' WHERE Id = 1");
    f.sav().exec("UPDATE Giocatori_7 SET foto = '' WHERE Id = 2");
    // The path is the game folder, then Graphics/Portrait, then a subfolder "bi" that matches the
    // start of the file name 'bi012.jpg', then the file itself.
    EXPECT_EQ(LeggiFotoGiocatore(1), PercorsoGioco() + "Graphics/Portrait/bi/bi012.jpg");
    // An empty foto, a NULL foto and a missing player all give an empty string.
    EXPECT_EQ(LeggiFotoGiocatore(2), "");
    EXPECT_EQ(LeggiFotoGiocatore(3), "");  // Null
    EXPECT_EQ(LeggiFotoGiocatore(9999), "");
}

TEST_F(Letture, Specialita) {
    const std::pair<const char*, const char*> casi[]{{"R", "Ottimo Rimbalzista"},
                                                     {"B", "Grande Stoppatore"},
                                                     {"3", "Eccellente Tiratore da 3 Punti"},
                                                     {"M", "Realizzatore di Prima Categoria"},
                                                     {"A", "Eccezionale Assist-man"},
                                                     {"S", "Grande Difensore"}};
    for (const auto& [lettera, testo] : casi) EXPECT_EQ(DescriviSpecialita(lettera).toString(), testo) << lettera;
    // Matching is exact and case-sensitive. A lowercase letter, an unknown letter, an empty code,
    // two letters or a leading space all give Empty.
    for (const char* altro : {"r", "X", "", "RB", " R"}) EXPECT_TRUE(DescriviSpecialita(altro).isEmpty()) << altro;
}

TEST_F(Letture, CompetizioniDalDatabaseDiBase) {
    // The save database's copy differs: the look-ups read the base table.
    f.sav().exec("UPDATE main.T_SERIE SET DESCRIZIONE = 'copia', LOGO_BL = 'copia.gif' WHERE ID = 'A'");
    // Clearing TIPOGIO for A2 in the base table shows that a row without a value reads as Null,
    // not Empty.
    f.base().exec("UPDATE T_serie SET TIPOGIO = NULL WHERE ID = 'A2'");
    EXPECT_EQ(LeggiDescrizioneSerie("A").toString(), "Serie A");
    EXPECT_EQ(LeggiCampoNeutro("CIQ").toString(), "S");
    EXPECT_EQ(LeggiCampoNeutro("A").toString(), "N");
    EXPECT_EQ(LeggiTipoGioco("A").toString(), "%^ Giornata");
    EXPECT_TRUE(LeggiTipoGioco("A2").isNull());
    EXPECT_EQ(LeggiLimiteStranieri("A").toInt(), 1);
    EXPECT_EQ(LeggiLimiteStranieri("EU1A").toInt(), 0);
    // The logo comes from the save database's copy.
    EXPECT_EQ(LeggiLogoSerie("A").toString(), "copia.gif");
    EXPECT_EQ(LeggiLogoSerie("C1A").toString(), "SerieC1.gif");
    for (auto leggi : {LeggiDescrizioneSerie, LeggiCampoNeutro, LeggiTipoGioco, LeggiLimiteStranieri, LeggiLogoSerie})
        EXPECT_TRUE(leggi("XYZ").isEmpty());
}

TEST_F(Letture, FrazioneStagionePerMese) {
    struct Caso {
        const char* data;
        double attesa;
    };  // attesa < 0: Empty
    // Each date is the earliest unplayed game, and the result is the value shown over 11.
    // September and October give 11/11, then the value drops by one every two months down to 6/11
    // for July. August gives Empty.
    const Caso casi[]{{"2007-09-05", 11}, {"2007-10-31", 11}, {"2007-11-01", 10}, {"2007-12-24", 10},
                      {"2008-01-06", 9},  {"2008-02-10", 9},  {"2008-03-01", 8},  {"2008-04-30", 8},
                      {"2008-05-11", 7},  {"2008-06-20", 7},  {"2008-07-01", 6},  {"2008-08-15", -1}};
    for (const Caso& c : casi) {
        // The calendar is cleared on each round so only the three games below exist.
        f.sav().exec("DELETE FROM Calendario_7");
        // Written first and later in time: the earliest unplayed game decides, not the first row.
        f.partita("2009-06-15", "A", 3, 4);
        f.partita("2007-08-01", "A", 3, 4, 80, 70);  // played: does not count
        f.partita(c.data, "A", 4, 3);
        const Valore v = CalcolaFrazioneStagione(7);
        if (c.attesa < 0) {
            EXPECT_TRUE(v.isEmpty()) << c.data;
        } else {
            EXPECT_EQ(v.tipo(), Valore::Tipo::Reale) << c.data;
            EXPECT_DOUBLE_EQ(v.toDouble(), c.attesa / 11.0) << c.data;
        }
    }
    // With every game played, and then with an empty calendar, the no-argument form still returns
    // 5/11 instead of Empty.
    f.sav().exec("UPDATE Calendario_7 SET PF = 70, PS = 60");
    EXPECT_DOUBLE_EQ(CalcolaFrazioneStagione().toDouble(), 5.0 / 11.0);
    f.sav().exec("DELETE FROM Calendario_7");
    EXPECT_DOUBLE_EQ(CalcolaFrazioneStagione().toDouble(), 5.0 / 11.0);
}

}  // namespace
