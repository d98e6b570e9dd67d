/*
 * Tests for InserisciNews, which adds a row to the season's News table. Each row gets a running
 * prog number, the date of the latest played game, a sender picked by type unless the caller gives
 * one, and a read flag. SetUp calls CaricaStaff first because staff names are used as senders. The
 * tests cover the 17 known types, an unknown type, the date before any game, a non-numeric prog,
 * national-team mode dropping types 5 and 6, and senders that follow a reloaded staff.
 */
#include "core/News.h"
#include "core/Contesto.h"
#include "core/Staff.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>

using namespace corvana;
using corvana::test::FixtureCarriera;

namespace {

class News : public ::testing::Test {
protected:
    void SetUp() override { CaricaStaff(); }
    FixtureCarriera f;
};

TEST_F(News, DiciassetteTipiConMittenteEletto) {
    struct Caso {
        int tipo;
        const char* mittente;
        int letto;
    };
    // Some types use a person's name as sender, and type 12 follows the loaded staff, as the last
    // test shows. Only types 14 and 16 are stored as already read.
    const Caso casi[]{{1, "Ufficio Tecnico", 0},
                      {2, "Direzione Finanziaria", 0},
                      {3, "Direzione Amministrativa", 0},
                      {4, "Direzione Amministrativa", 0},
                      {5, "Fabbri Luigi", 0},
                      {6, "Fabbri Luigi", 0},
                      {7, "Galli Marco", 0},
                      {8, "Galli Marco", 0},
                      {9, "Direzione Marketing", 0},
                      {10, "Direzione Marketing", 0},
                      {11, "Federazione Pallacanestro", 0},
                      {12, "Villa Carlo", 0},
                      {13, "Galli Marco", 0},
                      {14, "Rassegna Stampa", 1},
                      {15, "Direzione Marketing", 0},
                      {16, "Galli Marco", 1},
                      {17, "Comunicato Stampa", 0}};
    for (const Caso& c : casi) InserisciNews(c.tipo, QStringLiteral("Oggetto %1").arg(c.tipo), "Testo");
    Cursore r = f.sav().query("SELECT prog, Data, Tipo, Mittente, Oggetto, Descrizione, letto FROM News_7 ORDER BY prog");
    int i = 0;
    while (r.next()) {
        // Stops the loop before casi is indexed past its 17 entries.
        ASSERT_LT(i, 17);
        const Caso& c = casi[i];
        EXPECT_EQ(r["prog"].toInt(), i + 1);
        EXPECT_EQ(r["Tipo"].toInt(), c.tipo);
        EXPECT_EQ(r["Mittente"].toString(), c.mittente) << c.tipo;
        EXPECT_EQ(r["letto"].toInt(), c.letto) << c.tipo;
        EXPECT_EQ(r["Oggetto"].toString(), QStringLiteral("Oggetto %1").arg(c.tipo));
        EXPECT_EQ(r["Data"].toString(), "2007-10-14");  // the latest played game
        ++i;
    }
    EXPECT_EQ(i, 17);
}

TEST_F(News, MittenteDelChiamanteETipoSconosciuto) {
    // A sender passed by the caller replaces the type's default.
    InserisciNews(5, "Infortunio", "Distorsione", "Dottor Sala");
    InserisciNews(18, "Senza tipo", "Nessun mittente");
    InserisciNews(14, "Cronaca", "E' necessario impostare il programma degli allenamenti");
    EXPECT_EQ(f.valore("SELECT Mittente FROM News_7 WHERE prog = 1").toString(), "Dottor Sala");
    // Type 18 has no default sender, so Mittente is NULL, and the item is stored as unread.
    EXPECT_TRUE(f.valore("SELECT Mittente FROM News_7 WHERE prog = 2").isNull());
    EXPECT_EQ(f.valore("SELECT letto FROM News_7 WHERE prog = 2").toInt(), 0);
    EXPECT_EQ(f.valore("SELECT Descrizione FROM News_7 WHERE prog = 3").toString(),
              "E' necessario impostare il programma degli allenamenti");
}

TEST_F(News, DataPrimaDelleGareEProgressivo) {
    // With no game played, the date falls back to the season start.
    f.sav().exec("UPDATE Calendario_7 SET PF = 0, PS = 0");
    InserisciNews(9, "Sponsor", "Firma i contratti");
    EXPECT_EQ(f.valore("SELECT Data FROM News_7 WHERE prog = 1").toString(), "2007-09-01");  // season start
    // A sequence number that is not a number reads as 0.
    f.sav().exec("UPDATE News_7 SET prog = 'x'");
    InserisciNews(9, "Sponsor", "Di nuovo");
    // The 'x' reads as 0, so the next item gets prog 1 again, and exactly one row has prog 1.
    EXPECT_EQ(f.conta(TabNews(7), "prog = 1"), 1);
    // A played game on 2007-11-04 becomes the latest one, so the next item takes that date.
    f.partita("2007-11-04", "A", 3, 4, 88, 77);
    InserisciNews(2, "Stipendi", "Pagati");
    EXPECT_EQ(f.valore("SELECT Data FROM News_7 WHERE prog = 2").toString(), "2007-11-04");
}

TEST_F(News, InNazionaleNienteInfortuniNeGuarigioni) {
    // In national-team mode, types 5 and 6 are dropped before a number is taken.
    ctx().ModalitaNazionale = true;
    InserisciNews(5, "Infortunio", "x");
    InserisciNews(6, "Guarigione", "x");
    EXPECT_EQ(f.conta(TabNews(7)), 0);
    InserisciNews(7, "Mercato", "x");
    EXPECT_EQ(f.valore("SELECT prog FROM News_7").toInt(), 1);  // the dropped items took no number
    ctx().ModalitaNazionale = false;
    InserisciNews(5, "Infortunio", "x");
    EXPECT_EQ(f.conta(TabNews(7)), 2);
}

TEST_F(News, IlMittenteSeguelLoStaffDelMomento) {
    InserisciNews(12, "Allenamenti", "x");
    // The new name only appears after CaricaStaff runs again, and the earlier row keeps the old
    // sender.
    f.sav().exec("UPDATE Staff_7 SET Nome = 'Nuovo Vice' WHERE Tipo = 'VICE'");
    CaricaStaff();
    InserisciNews(12, "Allenamenti", "y");
    EXPECT_EQ(f.valore("SELECT Mittente FROM News_7 WHERE prog = 1").toString(), "Villa Carlo");
    EXPECT_EQ(f.valore("SELECT Mittente FROM News_7 WHERE prog = 2").toString(), "Nuovo Vice");
}

}  // namespace
