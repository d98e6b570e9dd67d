// The careful user of the simulator on the squad screens: a weekly
// programme when the season starts without one, the therapy for the
// longer injuries while the club can pay.
#include "core/Contesto.h"
#include "matchday/UtenteAutomatico.h"
#include "squad/Infortuni.h"
#include "squad/Programma.h"
#include "support/CarrieraDiProva.h"
#include "support/Supporto.h"

#include <gtest/gtest.h>

using namespace corvana;

namespace {

class UtenteAttento : public ::testing::Test {
protected:
    void SetUp() override { utente = test::AvviaCarrieraDiProva(); }
    void TearDown() override { test::ChiudiCarrieraDiProva(); }
    std::vector<int> giocatori() {
        std::vector<int> r;
        Cursore c =
            DbSav().query(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? ORDER BY rowid LIMIT 3").arg(TabGiocatori()), {utente});
        while (c.next()) r.push_back(c.valore(0).toInt());
        return r;
    }
    void infortuna(int id, int tipo) {
        DbSav().exec(QStringLiteral("UPDATE %1 SET TIPOINF = ?, DATAINF = ?, TERAPIA = 0 WHERE Id = ?").arg(TabGiocatori()),
                     {tipo, ctx().DataCorrente.piuGiorni(5 * tipo).iso(), id});
    }
    int terapia(int id) { return DbSav().scalar(QStringLiteral("SELECT TERAPIA FROM %1 WHERE Id = ?").arg(TabGiocatori()), {id}).toInt(); }
    test::CartellaGioco cartella{true};
    int utente = 0;
};

TEST_F(UtenteAttento, SavesAProgrammeAndBuysTherapiesForTypeTwoOrMore) {
    ASSERT_TRUE(CaricaSettimana().empty());
    const auto g = giocatori();
    ASSERT_EQ(g.size(), 3u);
    infortuna(g[0], 1);
    infortuna(g[1], 3);
    PreparaPartitaUtente();
    EXPECT_EQ(CaricaSettimana(), (std::vector<int>{0, 0, 0, 5, 5, 5}));
    EXPECT_EQ(terapia(g[0]), 0);
    EXPECT_EQ(terapia(g[1]), 1);

    // A programme of the user's own is kept; no money, no therapy.
    ASSERT_TRUE(SalvaSettimana({7}));
    DbSav().exec(QStringLiteral("UPDATE %1 SET Soldi = 100 WHERE Id = ?").arg(TabSquadre()), {utente});
    infortuna(g[2], 4);
    PreparaPartitaUtente();
    EXPECT_EQ(CaricaSettimana(), std::vector<int>{7});
    EXPECT_EQ(terapia(g[2]), 0);
}

}  // namespace
