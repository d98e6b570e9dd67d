/*
 * Tests for RegistraMovimento, which writes a row in the season's Finanze table and adds the same
 * amount to the Soldi of the user's club. Each test gets a fresh FixtureCarriera in which club 3
 * starts at 5000. The checks cover running totals, non-finite amounts, national-team mode, a money
 * update that fails and must leave no row, and a club that does not exist.
 */
#include "core/Finanze.h"
#include "core/Contesto.h"
#include "support/FixtureCarriera.h"
#include "support/ScritturaRifiutata.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace corvana;
using corvana::test::FixtureCarriera;

namespace {

class Finanze : public ::testing::Test {
protected:
    // Reads one club's Soldi from the season-7 clubs table as a double.
    double soldi(int id) { return f.valore("SELECT Soldi FROM Squadre_7 WHERE Id = ?", {id}).toDouble(); }
    FixtureCarriera f;
};

TEST_F(Finanze, RigaEDenaroInsieme) {
    struct Caso {
        const char* tipo;
        double importo;
        double soldiDopo;
    };
    // The amounts chain from 5000: -250 gives 4750 and +12.5 gives 4762.5. The zero amount still
    // writes a row but leaves the money unchanged, and -0.25 gives 4762.25.
    const Caso casi[]{
        {"Multe", -250, 4750}, {"Biglietti", 12.5, 4762.5}, {"Diritti TV", 0, 4762.5}, {"Quota d'iscrizione", -0.25, 4762.25}};
    int righe = 0;
    for (const Caso& c : casi) {
        RegistraMovimento(c.tipo, c.importo);
        ++righe;
        EXPECT_DOUBLE_EQ(soldi(3), c.soldiDopo) << c.tipo;
        EXPECT_EQ(f.conta(TabFinanze(7)), righe);
        EXPECT_EQ(f.conta(TabFinanze(7), "Tipo = ? AND Importo = ?", {c.tipo, c.importo}), 1) << c.tipo;
    }
    // Importo is stored as a real, so 12.5 is kept exactly.
    EXPECT_EQ(f.valore("SELECT typeof(Importo) FROM Finanze_7 WHERE Tipo = 'Biglietti'").toString(), "real");
    EXPECT_DOUBLE_EQ(soldi(4), 4000);  // only the user's club
}

TEST_F(Finanze, UnImportoNonNumericoNonCancellaIlDenaro) {
    // NaN and both infinities are refused, so no row is written and the money stays at 5000. A
    // finite amount afterwards still posts normally.
    for (double importo : {std::nan(""), HUGE_VAL, -HUGE_VAL}) RegistraMovimento("Biglietti", importo);
    EXPECT_EQ(f.conta(TabFinanze(7)), 0);
    EXPECT_DOUBLE_EQ(soldi(3), 5000);
    RegistraMovimento("Biglietti", 10);
    EXPECT_DOUBLE_EQ(soldi(3), 5010);
}

TEST_F(Finanze, InNazionaleSiMuoveIlDenaroDellaNazionale) {
    f.sav().exec("UPDATE Squadre_7 SET Soldi = NULL WHERE Id = 901");  // money never set counts as 0
    ctx().IdSquadraUtente = 901;
    RegistraMovimento("Premi Sponsor", 100);
    // A NULL Soldi plus 100 gives 100. Club 3 is untouched because club 901 is now the user's
    // club.
    EXPECT_DOUBLE_EQ(soldi(901), 100);
    EXPECT_DOUBLE_EQ(soldi(3), 5000);
}

TEST_F(Finanze, UnaScritturaFallitaANetaNonLasciaNulla) {
    // The money change fails after the ledger row has been written.
    test::RifiutaScrittura(f.sav(), QStringLiteral("UPDATE"), TabSquadre(7));
    // The UPDATE on the clubs table fails, so ErroreDb is raised and the ledger row written just
    // before it is rolled back with it.
    EXPECT_THROW(RegistraMovimento("Mercato", -300), ErroreDb);
    EXPECT_EQ(f.conta(TabFinanze(7)), 0);
    EXPECT_DOUBLE_EQ(soldi(3), 5000);

    // Inside a larger action the failed posting undoes only itself.
    {
        Transazione azione(f.sav());
        // Writes must be allowed again here, otherwise the 400 posting would fail like the
        // previous one.
        test::AmmettiScrittura(f.sav());
        RegistraMovimento("Vendita Giocatori", 400);
        test::RifiutaScrittura(f.sav(), QStringLiteral("UPDATE"), TabSquadre(7));
        EXPECT_THROW(RegistraMovimento("Mercato", -300), ErroreDb);
        // The outer transaction keeps the 400 posting, while the failing -300 posting rolls back
        // only its own row: one row remains and the money is 5000 + 400 = 5400.
        azione.conferma();
    }
    EXPECT_EQ(f.conta(TabFinanze(7)), 1);
    EXPECT_EQ(f.conta(TabFinanze(7), "Tipo = 'Vendita Giocatori'"), 1);
    EXPECT_DOUBLE_EQ(soldi(3), 5400);
}

TEST_F(Finanze, SenzaLaSquadraLaRigaResta) {
    ctx().IdSquadraUtente = 777;  // no such club: nothing to update, the booking stays
    RegistraMovimento("Multe", -250);
    EXPECT_EQ(f.conta(TabFinanze(7)), 1);
}

}  // namespace
