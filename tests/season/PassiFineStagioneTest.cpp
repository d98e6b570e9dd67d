// The season end's stage marker stores the number of the last step done. A
// step keeps its number for good, whatever its place in the chain: a new
// step takes the next number after the highest and its place in the chain's
// order (kPassiFineStagione), and a career saved mid-way, its marker read as
// the step of its number, goes on with the step after it in that order.
#include "core/Contesto.h"
#include "season/DecisioniFineStagione.h"
#include "season/FineStagione.h"
#include "support/FixtureCarriera.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <set>

namespace corvana::test {
namespace {

using Passo = PassoFineStagione;

// Every step in the chain's order, with the number careers store for it.
// No number here ever changes: a step added in the middle of the chain is
// written at its place with the next number after the highest.
struct PassoSalvato {
    Passo passo;
    int numero;
};
constexpr PassoSalvato kPassiSalvati[] = {
    {Passo::Archivio, 1},      {Passo::PremiOrdine, 2},    {Passo::Promozioni, 3},     {Passo::Onori, 4},          {Passo::PostiEuropei, 5},
    {Passo::PremiSponsor, 6},  {Passo::Riepilogo, 7},      {Passo::Pulizia, 8},        {Passo::Calendari, 9},      {Passo::Squadre, 10},
    {Passo::Staff, 11},        {Passo::CambioSquadra, 12}, {Passo::Prestiti, 13},      {Passo::ContoRovescia, 14}, {Passo::Rinnovi, 15},
    {Passo::Tesseramento, 16}, {Passo::Formazione, 17},    {Passo::MercatoEstivo, 18}, {Passo::Ritiri, 19},        {Passo::Azzeramenti, 20},
    {Passo::Premi, 21},
};

TEST(PassiFineStagione, EachStepKeepsTheNumberCareersStoreAndItsPlaceInTheChain) {
    EXPECT_EQ(static_cast<int>(Passo::Nessuno), 0);
    ASSERT_EQ(std::size(kPassiSalvati), kPassiFineStagione.size()) << "a step of the chain without its row here, or a row too many";
    std::set<int> numeri;
    Passo prima = Passo::Nessuno;
    for (size_t i = 0; i < std::size(kPassiSalvati); ++i) {
        const auto& [passo, numero] = kPassiSalvati[i];
        SCOPED_TRACE(numero);
        EXPECT_EQ(static_cast<int>(passo), numero) << "the number careers saved mid-way hold for it";
        EXPECT_EQ(kPassiFineStagione[i], passo) << "its place in the chain";
        EXPECT_TRUE(numeri.insert(numero).second) << "a number given twice";
        EXPECT_EQ(PassoDelNumero(numero), passo);
        EXPECT_EQ(PassoDopo(prima), passo);
        EXPECT_EQ(PassoPrima(passo), prima);
        prima = passo;
    }
    EXPECT_EQ(PassoDopo(prima), Passo::Nessuno) << "the awards end the chain";
}

// The marker as a career saved after each step holds it: read as that step,
// the season end under way up to the awards, the decision awaited the one of
// the step after it in the chain. A number no step has is refused as
// unreadable.
TEST(PassiFineStagione, AStoredNumberIsReadAsItsStepAndTheChainAwaitsTheOneAfterIt) {
    FixtureCarriera fx;
    const auto marcatore = [&](const QString& numero) {
        fx.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'FINESTAGIONE'").arg(fx.tab(TabImpostazioni)));
        fx.impostazione(QStringLiteral("FINESTAGIONE"), QStringLiteral("2008"), numero);
    };
    for (const auto& [passo, numero] : kPassiSalvati) {
        SCOPED_TRACE(numero);
        marcatore(QString::number(numero));
        const StatoFineStagione s = LeggiStatoFineStagione();
        EXPECT_TRUE(s.esiste);
        EXPECT_EQ(s.anno, 2008);
        EXPECT_EQ(s.fatto, passo);
        EXPECT_EQ(s.inCorso(), passo != Passo::Premi);
        for (const PassoSalvato& altro : kPassiSalvati)
            EXPECT_EQ(DecisioneAttesa(altro.passo), s.inCorso() && altro.passo == PassoDopo(passo)) << altro.numero;
    }
    int ultimo = 0;
    for (const PassoSalvato& p : kPassiSalvati) ultimo = std::max(ultimo, p.numero);
    for (const QString& illeggibile : {QStringLiteral("-1"), QString::number(ultimo + 1), QStringLiteral("due")}) {
        SCOPED_TRACE(illeggibile.toStdString());
        marcatore(illeggibile);
        EXPECT_THROW(LeggiStatoFineStagione(), ErroreDb);
    }
}

}  // namespace
}  // namespace corvana::test
