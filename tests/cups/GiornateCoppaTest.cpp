// The half-season cups through the day driver, on the generated base: the
// half-way day writes both cups, each cup day moves its cup on, and the cup's
// display switched off or on leaves the same rows.
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Preferenze.h"
#include "cups/CoppaItalia.h"
#include "frame/Ricostruzione.h"
#include "matchday/CollegaGioco.h"
#include "matchday/Giornata.h"
#include "support/AgganciDiProva.h"
#include "support/FixturePlayoff.h"

#include <gtest/gtest.h>

using namespace corvana;

namespace {

struct Esito {
    QStringList righe;    // the cup games with their scores, then the titles
    QStringList schermi;  // the screens opened on the cup days
};

Esito giocaFinalEight(bool nascosta) {
    Esito e;
    test::FixturePlayoff fp(2008);
    test::FixtureCarriera& f = fp.f;
    CollegaLogicaGioco();
    preferenze().NascondiCOA1 = nascosta;
    f.sav().exec(QStringLiteral("DELETE FROM %1").arg(f.tab(TabCalendario)));
    f.partita("2008-01-13", "A", fp.club("A", 1), fp.club("A", 2), 80, 70, {{"Gio", 17}});
    TurniCoppeMeta();
    autopilota().svuota();
    for (int giorno = 0; giorno < 3; ++giorno) {
        RicostruisciPannelli();
        statoFrame().InizioGiornataBatch = true;
        GiocaGiornata();
    }
    Cursore c =
        f.sav().query(QStringLiteral("SELECT Data, Serie, Casa, Ospiti, PF, PS FROM %1 WHERE Serie IN ('CIQ', 'CIS', 'CIF') ORDER BY rowid")
                          .arg(f.tab(TabCalendario)));
    while (c.next())
        e.righe << QStringLiteral("%1 %2 %3-%4 %5-%6")
                       .arg(c.valore(0).toString(), c.valore(1).toString())
                       .arg(c.valore(2).toInt())
                       .arg(c.valore(3).toInt())
                       .arg(c.valore(4).toInt())
                       .arg(c.valore(5).toInt());
    Cursore a = f.sav().query(QStringLiteral("SELECT Serie, Anno, Id FROM %1 WHERE Serie = 'CI' AND Anno = '2008'").arg(f.tab(TabAlbo)));
    while (a.next()) e.righe << QStringLiteral("%1 %2 %3").arg(a.valore(0).toString(), a.valore(1).toString()).arg(a.valore(2).toInt());
    for (const SchermoRegistrato& s : autopilota().schermi()) e.schermi << s.nome;
    preferenze().NascondiCOA1 = false;
    test::RicollegaLogica();
    autopilota().svuota();
    return e;
}

TEST(GiornateCoppa, ShownAndHiddenCupDaysLeaveTheSameRows) {
    const Esito mostrata = giocaFinalEight(false);
    const Esito nascosta = giocaFinalEight(true);
    ASSERT_EQ(mostrata.righe.size(), 8);  // four, two and one games, one title
    EXPECT_TRUE(mostrata.righe.back().startsWith("CI 2008 "));
    EXPECT_EQ(mostrata.righe, nascosta.righe);
    // Shown: the results, then the cup's screen after each day; the pop-up once.
    EXPECT_EQ(mostrata.schermi.count("FinalEight"), 3);
    EXPECT_EQ(mostrata.schermi.count("AlboVincitore"), 1);
    EXPECT_EQ(nascosta.schermi.count("FinalEight"), 0);
    EXPECT_EQ(nascosta.schermi.count("Risultati"), 0);
    EXPECT_EQ(nascosta.schermi.count("AlboVincitore"), 1);
}

}  // namespace
