// The European ranking on screen, opened as the player opens it: the desk
// button of the side bar, then the ranking button of its submenu. At most
// twelve clubs, best first, the rows of nobody left out; Continue gives the
// desk back.
#include "core/Contesto.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/SchermiFrame.h"
#include "platform/files/Percorsi.h"
#include "platform/ui/Immagine.h"
#include "season/PostiEuropei.h"
#include "season/screens/Ranking.h"
#include "support/FixtureCarriera.h"
#include "support/FixtureSchermi.h"
#include "support/Impaginazione.h"
#include "support/PercorsoStoria.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace corvana;
using test::FixtureCarriera;

namespace {

class RankingSchermo : public test::FixtureSchermi {
protected:
    RankingSchermo() : FixtureSchermi(860), f(FixtureCarriera::Opzioni{7, 1, false}) {
        // Clubs 3-16, with logos of the built game.
        for (int i = 3; i <= 16; ++i) f.squadra(i, QStringLiteral("S%1").arg(i), "X", "A", {{"Posizione", i}});
        f.partita("2007-10-07", "A", 3, 4);
        ImpostaPercorsoGioco(test::CartellaGiocoCostruita());
        AzzeraImmaginiMancanti();
        apriFrame();
        RegistraRanking();
        frame->AggiornaPannelli();
    }
    void SetUp() override {}  // the frame is shown by the constructor
    void punti(int anno, int club, int p) {
        f.inserisci(
            f.tab(TabImpostazioni),
            {{"Chiave", "RANK"}, {"Valore", QString::number(anno)}, {"Formula", QString::number(club)}, {"Descr", QString::number(p)}});
    }
    FixtureCarriera f;
};

TEST_F(RankingSchermo, DalPulsanteDellaScrivania) {
    // Without a Serie A title on record the window ends with the template
    // year: 2005-2007. The k-th club (id k + 2) has 100 - 5k points; 2004 is
    // out of the window.
    for (int k = 1; k <= 14; ++k) punti(2005 + k % 3, k + 2, 100 - 5 * k);
    punti(2004, 16, 500);
    punti(2007, 0, 5);  // a cup without a winner: nobody's
    auto* r = test::ApriDallaStoria<Ranking>(*frame, 4, "Ranking");
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(frame->lato()->isVisible());
    for (int k = 0; k < Ranking::kRighe; ++k) {
        const size_t s = static_cast<size_t>(k);
        EXPECT_EQ(r->Label1[s]->text(), QString::number(k + 1));
        EXPECT_EQ(r->lblSquadra[s]->text(), QStringLiteral("S%1 X").arg(k + 3));
        EXPECT_EQ(r->Punti[s]->text(), QString::number(95 - 5 * k));
        EXPECT_TRUE(r->Logo[s]->isVisible());
    }
    EXPECT_EQ(r->classifica().size(), 14u);  // the 13th and 14th are not shown
    EXPECT_TRUE(test::NessunaImmagineMancante());
    if (test::SchermateRichieste()) test::SalvaSchermata(r, QStringLiteral("Ranking.png"));
    test::EsciDallaStoria(*frame, r, "Ranking");

    // After a season end: its own three seasons; fewer clubs, fewer rows.
    f.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'RANK'").arg(f.tab(TabImpostazioni)));
    f.inserisci(f.tab(TabAlbo), {{"Serie", "A"}, {"Anno", "2009"}, {"Id", 5}});
    punti(2009, 5, 15);
    punti(2007, 7, 8);
    punti(2006, 9, 50);
    r = test::ApriDallaStoria<Ranking>(*frame, 4, "Ranking");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->lblSquadra[0]->text(), "S5 X");
    EXPECT_EQ(r->Punti[0]->text(), "15");
    EXPECT_EQ(r->lblSquadra[1]->text(), "S7 X");
    EXPECT_EQ(r->Punti[1]->text(), "8");
    for (size_t s = 2; s < static_cast<size_t>(Ranking::kRighe); ++s) {
        EXPECT_FALSE(r->lblSquadra[s]->isVisible());
        EXPECT_FALSE(r->Logo[s]->isVisible());
        EXPECT_TRUE(r->Label1[s]->isVisible());
    }
    if (test::SchermateRichieste()) {
        frame->resize(1280, 1024);
        test::FotografaSchermo(frame.get(), QStringLiteral("RankingDueClub.png"));
    }
    test::EsciDallaStoria(*frame, r, "Ranking");
}

// Two clubs level on points stand on screen in the order that gave them
// their European places, all the next season: the sixth row is the club
// that took the second cup's last place, whatever the new standings say.
TEST_F(RankingSchermo, LevelClubsStandInTheOrderThatGaveThePlaces) {
    f.inserisci(f.tab(TabAlbo), {{"Serie", "A"}, {"Anno", "2008"}, {"Id", 3}});
    const std::vector<std::pair<int, int>> punteggi{{3, 50}, {4, 40}, {5, 30}, {6, 25}, {7, 20}, {8, 11}, {9, 11}, {10, 8}};
    for (const auto& [id, p] : punteggi) {
        punti(2008, id, p);
        f.inserisci(f.tab(TabSquadreStorico), {{"Id", id}, {"Anno", 2008}, {"Comp", "A"}, {"piaz", "5"}});
    }
    const auto posizione = [&](int id, int p) {
        f.sav().exec(QStringLiteral("UPDATE %1 SET Posizione = ? WHERE Id = ?").arg(f.tab(TabSquadre)), {p, id});
    };
    posizione(8, 12);  // the season's end: club 9 above club 8
    posizione(9, 2);
    AssegnaPostiEuropei(2008);
    const std::vector<int> posti = LeggiPostiEuropei(2008);
    ASSERT_EQ(posti, (std::vector<int>{3, 4, 5, 6, 7, 9}));
    posizione(8, 1);  // the new season's standings turn them round
    posizione(9, 14);
    auto* r = test::ApriDallaStoria<Ranking>(*frame, 4, "Ranking");
    ASSERT_NE(r, nullptr);
    for (size_t k = 0; k < posti.size(); ++k) EXPECT_EQ(r->lblSquadra[k]->text(), QStringLiteral("S%1 X").arg(posti[k])) << k;
    EXPECT_EQ(r->lblSquadra[6]->text().toStdString(), "S8 X");
    EXPECT_EQ(r->Punti[5]->text().toStdString(), "11");
    EXPECT_EQ(r->Punti[6]->text().toStdString(), "11");
    if (test::SchermateRichieste()) test::SalvaSchermata(r, QStringLiteral("RankingPariMerito.png"));
    test::EsciDallaStoria(*frame, r, "Ranking");
}

// The explanation under the table and its legend whole, whatever wider face
// a machine gives for the page's Tahoma: the page grows with its lines.
TEST_F(RankingSchermo, TheExplanationAndItsLegendWholeInAWiderFace) {
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Mono"));
    auto* r = test::ApriDallaStoria<Ranking>(*frame, 4, "Ranking");
    QFont::removeSubstitutions(QStringLiteral("Tahoma"));
    ASSERT_NE(r, nullptr);
    const QStringList difetti = test::DifettiImpaginazione(r);
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join(u'\n').toStdString();
    test::EsciDallaStoria(*frame, r, "Ranking");
}

}  // namespace
