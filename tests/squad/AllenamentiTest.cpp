// The training camp, the recovery therapy and the weekly scheme programme.
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Staff.h"
#include "platform/base/Casuale.h"
#include "squad/Infortuni.h"
#include "squad/Programma.h"
#include "squad/Ritiro.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>

using namespace corvana;
using corvana::test::FixtureCarriera;

namespace {

// Fixture for the squad tests, with helpers that read back one player's column, the money of club
// 3 and the training flag of user 7 from the career tables that the tests change.
class Squadra : public ::testing::Test {
protected:
    // The column name is pasted into the SQL text, so it must be a real column of Giocatori_7;
    // only the id is bound as a parameter.
    double campo(int id, const char* nome) {
        return f.valore(QStringLiteral("SELECT %1 FROM Giocatori_7 WHERE Id = ?").arg(QLatin1String(nome)), {id}).toDouble();
    }
    double soldi() { return f.valore("SELECT Soldi FROM Squadre_7 WHERE Id = 3").toDouble(); }
    // A camp sets this flag to 1, and the tests reset it to 0 to stand for a new month.
    int flag() { return f.valore("SELECT Allenamento FROM UTENTI WHERE Id = 7").toInt(); }
    // Draws in turn from the list, then 0 (no form loss).
    void estrazioni(std::vector<double> v) {
        // The lambda owns a copy of the list and its own index, so each call yields the next value
        // in turn; once the list is used up it keeps returning 0.0.
        ImpostaSorgente([v, i = size_t(0)]() mutable { return i < v.size() ? v[i++] : 0.0; });
    }
    FixtureCarriera f;
};

TEST_F(Squadra, CampRaisesHealthyPlayersByTheirBandAndBooksThePrice) {
    // Club 3's other players are removed so only the four below take part in the camp.
    f.sav().exec("DELETE FROM Giocatori_7 WHERE Squadra = 3");
    f.giocatore(40, 3, "PM", 889);
    f.giocatore(41, 3, "G", 890, {{"Forma", 5}});
    f.giocatore(42, 3, "C", 800, {{"DATAINF", "2007-11-20"}, {"Forma", 40}});
    f.giocatore(43, 3, "AP", 700);
    // One draw per healthy player in turn, from the one generator: the second
    // loses CInt(990 - 50 - 900) \ 4 = 10 form points but stops at 0.
    estrazioni({0.5, 0.99, 0.95});
    // The camp is offered only while the flag is 0; after the camp the flag is 1 and the later
    // calls are refused.
    ASSERT_TRUE(RitiroDisponibile());
    EXPECT_TRUE(EseguiRitiro(0));
    EXPECT_EQ(campo(40, "Forza"), 891);
    EXPECT_EQ(campo(41, "Forza"), 891);
    EXPECT_EQ(campo(43, "Forza"), 702);
    EXPECT_EQ(campo(42, "Forza"), 800);  // injured: untouched
    EXPECT_EQ(campo(42, "Forma"), 40);
    EXPECT_EQ(campo(40, "Forma"), 100);
    EXPECT_EQ(campo(41, "Forma"), 0);    // 5 - 10, never below 0
    EXPECT_EQ(campo(43, "Forma"), 100);  // 950 - 50 = 900: not above 900
    EXPECT_EQ(flag(), 1);
    // Centre 0 costs 300: 5000 - 300 = 4700, booked once as a 'Ritiri' row of -300.
    EXPECT_DOUBLE_EQ(soldi(), 4700);
    EXPECT_EQ(f.conta(TabFinanze(7), "Tipo = 'Ritiri' AND Importo = -300"), 1);
    // Once a month.
    EXPECT_FALSE(RitiroDisponibile());
    EXPECT_FALSE(EseguiRitiro(4));
    EXPECT_DOUBLE_EQ(soldi(), 4700);

    // The next month: centre 3 gives nothing from 890 up, centre 4 costs 120.
    f.sav().exec("UPDATE UTENTI SET Allenamento = 0");
    // With centre 3, player 40 stays at 891 because he is in the 890-and-up band, while player 43
    // goes from 702 to 703.
    EXPECT_TRUE(EseguiRitiro(3));
    EXPECT_EQ(campo(40, "Forza"), 891);
    EXPECT_EQ(campo(43, "Forza"), 703);
    f.sav().exec("UPDATE UTENTI SET Allenamento = 0");
    EXPECT_TRUE(EseguiRitiro(4));
    EXPECT_EQ(f.conta(TabFinanze(7), "Tipo = 'Ritiri' AND Importo = -120"), 1);
    EXPECT_EQ(flag(), 1);
    // Centre 5 is refused after centre 4 has set the flag back to 1.
    EXPECT_FALSE(EseguiRitiro(5));
}

TEST_F(Squadra, CampContinueWithTwoCentresIsRefusedAndWithNoneDoesNothing) {
    // Each checkbox maps to one centre. Two ticked boxes are refused with a single warning, and no
    // ticks do nothing. Only the fifth box runs centre 4, which costs 5000 - 4880 = 120.
    EXPECT_EQ(ConfermaRitiro({true, false, true, false, false}), EsitoRitiro::Rifiutato);
    ASSERT_EQ(autopilota().messaggi().size(), 1);
    EXPECT_EQ(autopilota().messaggi()[0].testo, "Attenzione! E' possibile scegliere solo un tipo di allenamento!");
    EXPECT_EQ(autopilota().messaggi()[0].titolo, "Allenamenti");
    EXPECT_EQ(ConfermaRitiro({}), EsitoRitiro::Nessuno);
    EXPECT_EQ(flag(), 0);
    EXPECT_DOUBLE_EQ(soldi(), 5000);
    EXPECT_EQ(ConfermaRitiro({false, false, false, false, true}), EsitoRitiro::Eseguito);
    EXPECT_DOUBLE_EQ(soldi(), 4880);
}

TEST_F(Squadra, TherapyPriceAndDaysByTypeAndPhysio) {
    struct Caso {
        int tipo, stelle;
        const char* rientro;
        double prezzo;
        const char* dopo;
    };
    // Price follows the injury type, and days follow type and physio stars. Type 2 costs 70 and
    // moves the return date 7 days earlier with 3 stars (20 to 13) and 12 days earlier with 5
    // stars (20 to 8). Type 1 with 1 star costs 35 and gives 1 day. Type 0 is free and leaves the
    // date as it is, but it is still started and booked.
    const Caso casi[]{{2, 3, "2007-11-20", 70, "2007-11-13"},
                      {1, 1, "2007-11-20", 35, "2007-11-19"},
                      {0, 5, "2007-11-20", 0, "2007-11-20"},
                      {2, 5, "2007-11-20", 70, "2007-11-08"}};
    int id = 50;
    double attesi = 5000;
    for (const Caso& c : casi) {
        f.giocatore(id, 3, "G", 700, {{"TIPOINF", c.tipo}, {"DATAINF", c.rientro}});
        staff().StelleFisio = c.stelle;
        EXPECT_DOUBLE_EQ(PrezzoTerapia(c.tipo), c.prezzo);
        EXPECT_TRUE(AvviaTerapia(id)) << c.tipo;
        attesi -= c.prezzo;
        EXPECT_EQ(f.valore("SELECT DATAINF FROM Giocatori_7 WHERE Id = ?", {id}).toString(), c.dopo) << c.tipo << " " << c.stelle;
        EXPECT_EQ(campo(id, "TERAPIA"), 1);
        EXPECT_DOUBLE_EQ(soldi(), attesi);
        EXPECT_FALSE(AvviaTerapia(id)) << "one therapy per injury";
        ++id;
    }
    EXPECT_EQ(GiorniTerapia(2, 3), 7);
    EXPECT_EQ(GiorniTerapia(1, 1), 1);
    EXPECT_EQ(GiorniTerapia(3, 4), 15);
    // There are four finance rows, because the free type-0 therapy is booked too.
    EXPECT_EQ(f.conta(TabFinanze(7), "Tipo = 'Terapie Recupero'"), 4);
    // The price 70 is shown as 70.000 in the question.
    EXPECT_EQ(DomandaTerapia("Rossi", 2), "Volete avviare la terapia di recupero per Rossi pagando una somma di 70.000?");
    EXPECT_FALSE(AvviaTerapia(1));  // not injured
    f.sav().exec("UPDATE Giocatori_7 SET DATAINF = '2007-11-20', TIPOINF = 2 WHERE Id = 7");
    // The player is made injured first, so the refusal comes only from his belonging to another
    // club.
    EXPECT_FALSE(AvviaTerapia(7));  // another club's player
    EXPECT_DOUBLE_EQ(soldi(), attesi);
}

TEST_F(Squadra, EveryInjuredPlayerIsListedWithHisInjuryAndBar) {
    f.sav().exec("DELETE FROM Calendario_7 WHERE PF = 0 AND Data < '2007-12-02'");  // today: 2 December
    // This row names injury type 3, which the list shows as a 15-day injury.
    f.inserisci(TabImpostazioni(7), {{"Chiave", "INFO"}, {"Valore", "3"}, {"Formula", "Stiramento"}});
    for (int i = 0; i < 6; ++i)
        f.giocatore(60 + i, 3, "G", 700, {{"TIPOINF", 3}, {"DATAINF", "2007-12-12"}, {"Nascita", i == 0 ? "USA" : "ITA"}});
    const auto v = CaricaInfortunati();
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(v[0].descrizione, "Stiramento (15gg.)");
    EXPECT_EQ(v[0].rientro, Data(2007, 12, 12));
    EXPECT_EQ(v[0].nascita, "USA");
    // The bar fills to 1425 over the injury's length, taking the days already passed: 1425 * 5 /
    // 15 = 475.
    EXPECT_EQ(v[0].barra, 475);  // 5 of 15 days behind
    staff().StelleFisio = 2;
    EXPECT_TRUE(AvviaTerapia(v[5].id));  // the sixth gets the offer too
    EXPECT_TRUE(CaricaInfortunati()[5].terapia);

    struct Caso {
        int tipo;
        Data rientro;
        int barra;
    };
    const Data oggi(2007, 12, 2);
    const Caso casi[]{{0, Data(2007, 12, 20), 1000},   // type 0: a fixed bar
                      {2, Data(2007, 12, 20), 0},      // further off than its length: empty
                      {2, Data(2007, 12, 7), 712},     // half way
                      {2, Data(2007, 11, 28), 1425}};  // in the past after a therapy: full
    for (const Caso& c : casi) EXPECT_EQ(BarraRecupero(c.tipo, c.rientro, oggi), c.barra) << c.rientro.testo().toStdString();
}

TEST_F(Squadra, ProgrammeSavedTwiceWritesTheSameRowsAndASeventhDayIsRefused) {
    const std::vector<int> settimana{0, 0, 5, 10};
    ASSERT_TRUE(SalvaSettimana(settimana));
    // Saving again replaces the rows instead of adding to them, so there are still 4.
    ASSERT_TRUE(SalvaSettimana(settimana));
    EXPECT_EQ(f.conta(TabImpostazioni(7), "Chiave = 'ALLENA'"), 4);
    // Days are numbered from 1, so the third entry, 5, is stored as day '3'.
    EXPECT_EQ(f.conta(TabImpostazioni(7), "Chiave = 'ALLENA' AND Valore = '3' AND Formula = '5'"), 1);
    EXPECT_EQ(CaricaSettimana(), settimana);
    EXPECT_FALSE(SalvaSettimana({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(SalvaSettimana({11}));
    // A refused save leaves the stored week as it was.
    EXPECT_EQ(CaricaSettimana(), settimana);
    EXPECT_TRUE(SalvaSettimana({}));
    EXPECT_EQ(f.conta(TabImpostazioni(7), "Chiave = 'ALLENA'"), 0);

    // Rows that break the rules: a gap, an unknown scheme.
    f.impostazione("ALLENA", "4", "9");
    f.impostazione("ALLENA", "1", "2");
    f.impostazione("ALLENA", "2", "12");
    // Loading keeps only known schemes, in day order: day 2's 12 is dropped, and day 4's 9 follows
    // day 1's 2 despite the missing day 3.
    EXPECT_EQ(CaricaSettimana(), (std::vector<int>{2, 9}));

    EXPECT_EQ(NomeSchema(0), "Difesa a Uomo");
    EXPECT_EQ(NomeSchema(10), "Riposo");
    // The names cover schemes 0 to 10, and any other number gives an empty name.
    EXPECT_EQ(NomeSchema(11), "");
    f.impostazione("SCHEMA", "3", "Box", "62.5");
    const auto livelli = LivelliSchemi();
    EXPECT_EQ(livelli[3], 62.5);
    // A scheme with no SCHEMA row has no level, not a zero level.
    EXPECT_FALSE(livelli[4].has_value());
}

}  // namespace
