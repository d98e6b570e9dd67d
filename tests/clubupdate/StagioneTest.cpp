// A regular season of daily updates on a small league: squads stay between
// their limits, money stays a number, each month's block runs once.
#include "clubupdate/AiutoClub.h"

#include "clubupdate/BloccoMensile.h"
#include "clubupdate/Collegamenti.h"
#include "clubupdate/GiornataClub.h"
#include "matchday/CollegaGioco.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace corvana::test {
namespace {

TEST(StagioneClub, RegularSeasonKeepsSquadsLegalAndRunsEachMonthOnce) {
    FixtureCarriera fx;
    CollegaLogicaGioco();
    RipristinaCollegamenti();
    ImpostaSeme(5);
    const std::vector<int> club{30, 31, 32, 33, 34, 35};
    for (size_t i = 0; i < club.size(); ++i) {
        const int id = club[i];
        SquadraConGiocatori(fx, id, "A", 1000 + 20 * static_cast<int>(i), 13, 7, 760 + 10 * static_cast<double>(i));
        // Some clubs far above their target, some below.
        LivelloMercato(fx, id, 740 + 15 * static_cast<double>(i), 770);
    }
    // Club 3 is the opponent in every match and holds players 101 to 106. Their Cedibile values,
    // id % 3, run 2, 0, 1, 2, 0, 1.
    for (int id = 101; id <= 106; ++id) fx.giocatore(id, 3, "AP", 760, {{"Cedibile", id % 3}});

    std::set<QString> mesi;
    // 2008-05-31 is exactly 34 weeks after 2007-10-06, so the loop plays 34 weekly match days, the
    // last on 2008-05-24.
    Data d(2007, 10, 6);
    int giornata = 1;
    while (d < Data(2008, 5, 31)) {
        // The home club rotates as giornata % 6, starting with club[1] = 31.
        fx.partita(d.iso(), QStringLiteral("A"), club[static_cast<size_t>(giornata) % club.size()], 3, 80, 70, {{"Gio", giornata}});
        GiornoGiocato g = GiornoDaCalendario(d);
        g.partitaUtente = true;
        const EsitoGiornata e = ElaboraGiornata(g);
        BilanciamentoDelGiorno(g);
        if (e.bloccoMensile) {
            const QString mese = QStringLiteral("%1-%2").arg(d.anno()).arg(d.mese());
            // A month that already ran makes the insert fail, so a second block in the same month
            // is caught here.
            EXPECT_TRUE(mesi.insert(mese).second) << "twice in " << mese.toStdString();
        }
        for (int id : club) {
            const long long n = GiocatoriDi(fx, id);
            EXPECT_GE(n, 10) << id << " on " << d.iso().toStdString();
            EXPECT_LE(n, 18) << id << " on " << d.iso().toStdString();
        }
        d = d.piuGiorni(7);
        ++giornata;
    }
    EXPECT_EQ(mesi.size(), 8u);                        // October to May
    EXPECT_GT(fx.conta(fx.tab(TabTrasferimenti)), 0);  // players did move
    Cursore c = fx.sav().query(QStringLiteral("SELECT Soldi FROM %1").arg(fx.tab(TabSquadre)));
    while (c.next()) EXPECT_TRUE(std::isfinite(c.valore(0).toDouble()));
    // Forza <> Forza is true only for NaN, the one value unequal to itself, so the filter catches
    // NaN as well as NULL.
    EXPECT_EQ(fx.conta(fx.tab(TabGiocatori), QStringLiteral("Forza IS NULL OR Forza <> Forza")), 0);
}

}  // namespace
}  // namespace corvana::test
