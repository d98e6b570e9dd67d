// The one valuation of the transfer market and the prices built on it.
#include "market/ValoreGiocatore.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

TEST(ValoreGiocatore, TheWorkedFigures) {
    struct Riga {
        double eta, forza, v, rv, p, svincolato, prestito;
    };
    // thousands of euro; the loan with the whole season still to play
    const Riga tabella[] = {
        {25, 800, 3523.2, 3523, 4723, 1905, 2598}, {30, 900, 8609.3, 8609, 12609, 5722, 6935}, {22, 870, 7089.4, 7089, 9589, 3918, 5274},
        {33, 760, 2159.3, 2159, 2559, 832, 1407},  {19, 700, 1279.8, 1280, 1680, 656, 924},
    };
    for (const Riga& r : tabella) {
        SCOPED_TRACE(testing::Message() << r.eta << " / " << r.forza);
        EXPECT_NEAR(ValoreGiocatore(r.forza, r.eta), r.v, 0.05);
        EXPECT_EQ(ValoreScambio(r.forza, r.eta), r.rv);
        EXPECT_EQ(PrezzoRichiesto(r.forza, r.eta), r.p);
        EXPECT_EQ(PrezzoSvincolato(r.forza, r.eta), r.svincolato);
        EXPECT_EQ(PrezzoPrestito(r.p, Valore(1.0)), r.prestito);
    }
    // at thirty, the value of the strength alone
    const std::pair<double, double> trenta[] = {{600, 336},  {700, 1153},  {800, 3355},  {850, 5450},
                                                {900, 8609}, {950, 13268}, {1000, 20000}};
    for (const auto& [forza, valore] : trenta) EXPECT_EQ(ValoreScambio(forza, 30), valore) << forza;
}

TEST(ValoreGiocatore, AgeFactorAndStrengthPremiumAtTheirEdges) {
    EXPECT_DOUBLE_EQ(FattoreEta(30), 1.0);
    EXPECT_DOUBLE_EQ(FattoreEta(20), 1.10);
    EXPECT_DOUBLE_EQ(FattoreEta(40), 0.90);
    const std::pair<double, double> premi[] = {{900, 4000}, {899, 2500}, {850, 2500}, {849, 1200}, {800, 1200}, {799, 400}, {0, 400}};
    for (const auto& [forza, premio] : premi) EXPECT_EQ(PremioForza(forza), premio) << forza;
}

TEST(ValoreGiocatore, FreeAgentsLoansAndDeals) {
    // the premium outweighs a free agent's discounted value
    EXPECT_EQ(PrezzoSvincolato(800, 30), 671 + 1200);
    // every match played: a quarter of the asking price; August: nothing
    EXPECT_EQ(PrezzoPrestito(4723, Valore(5.0 / 11)), 1181);
    EXPECT_EQ(PrezzoPrestito(4723, Valore()), 0);
    // an own player worth more than the target: negative while composing
    EXPECT_EQ(SaldoScambio(4723, ValoreScambio(900, 30)), 4723 - 8609);
    EXPECT_EQ(SaldoScambio(4723, std::nullopt), 4723);
}

TEST(ValoreGiocatore, OffersOfOtherClubs) {
    // a purchase: value × (0.8 + 0.5 r)
    EXPECT_EQ(ImportoAcquisto(900, 30, 0.0), 6887);
    EXPECT_EQ(ImportoAcquisto(900, 30, 0.4), 8609);
    // a loan in the first months: half of it; signed from the free agents: a quarter
    EXPECT_EQ(ImportoPrestito(900, 30, 0.4, Valore(1.0), false), 4305);
    EXPECT_EQ(ImportoPrestito(900, 30, 0.4, Valore(1.0), true), 2152);
    // August: nothing to pay
    EXPECT_EQ(ImportoPrestito(900, 30, 0.4, Valore(), false), 0);
}

}  // namespace
}  // namespace corvana
