// The European cups' days through the day driver's branch: a final's title
// once with the user's premium from his sponsors, a refused phase told in the
// message box, the draws' questions and screens, and a cup day shown or
// hidden leaving the same rows.
#include "eurocups/GiornateEuropee.h"
#include "core/Autopilota.h"
#include "core/Preferenze.h"
#include "eurocups/CalendarioCoppe.h"
#include "eurocups/CollegaCoppeEuropee.h"
#include "frame/Ricostruzione.h"
#include "matchday/CollegaGioco.h"
#include "matchday/Giornata.h"
#include "support/AgganciDiProva.h"
#include "support/FixtureCoppeEuropee.h"

#include <gtest/gtest.h>

using namespace corvana;

namespace {

// Gathers the names of the screens the autopilot has registered, in the order they were opened.
// Tests call svuota first so that only the screens opened by the step under test are counted.
QStringList schermi() {
    QStringList r;
    for (const SchermoRegistrato& s : autopilota().schermi()) r << s.nome;
    return r;
}

TEST(GiornateEuropee, AFinalsTitleIsWrittenOnceAndTheUsersWinPaysHisSponsorsCupPremiums) {
    struct Caso {
        const char* serie;
        const char* albo;
        bool vinceUtente;
        double premio;
        const char* notizia;
    };
    // In the first case the user wins, because club 3 scores 90 to 80. The 900 comes from the
    // copp_inc of the three sponsors marked Scelto = 1 (400 + 300 + 200); the unchosen sponsor's
    // 999 must not appear. The Trofeo Continentale win expects 450. In the last case the user
    // loses 70 to 80, so no premium and no news are expected.
    const Caso casi[] = {{"EUF1", "EUR", true, 900, "Avete ricevuto 900.000 dagli Sponsor per la vittoria in Coppa dei Club Europei"},
                         {"ULP1", "ULE", true, 450, "Avete ricevuto 450.000 dagli Sponsor per la vittoria in Trofeo Continentale"},
                         {"EUF1", "EUR", false, 0, nullptr}};
    for (const Caso& c : casi) {
        // Each case builds its own fixture, so the title, finance and news rows are counted
        // afresh.
        test::FixtureCoppeEuropee t;
        CollegaCoppeEuropee();
        int id = 1;
        for (double p : {400.0, 300.0, 200.0})
            t.f.inserisci(t.f.tab(TabSponsor), {{"Id", id++}, {"copp_inc", p}, {"fina_inc", 50.0}, {"Scelto", 1}});
        t.f.inserisci(t.f.tab(TabSponsor), {{"Id", id}, {"copp_inc", 999.0}, {"Scelto", 0}});
        // The opponent is the first EUR entrant; club 3 plays at home as the user's club.
        const int altro = t.iscritte("EUR").front();
        // The Trofeo Continentale final is played on 2008-04-18 with round 1; the Coppa final on
        // 2008-04-30 with a null round. The round passed to GiornataCoppaEuropea matches these, 1
        // or 0.
        const bool ule = QLatin1String(c.serie) == QLatin1String("ULP1");
        t.f.partita(ule ? "2008-04-18" : "2008-04-30", c.serie, 3, altro, c.vinceUtente ? 90 : 70, 80,
                    {{"Gio", ule ? Valore(1) : Valore::null()}});
        ctx().DataCorrente = ule ? Data(2008, 4, 18) : Data(2008, 4, 30);
        autopilota().svuota();
        // The same day runs twice. The single title row, the single screen, the single premium and
        // the single news item asserted below show that the second run adds nothing.
        for (int volta = 0; volta < 2; ++volta) EXPECT_TRUE(GiornataCoppaEuropea(QLatin1String(c.serie), ule ? 1 : 0));

        const int vincitore = c.vinceUtente ? 3 : altro;
        EXPECT_EQ(t.f.conta(t.f.tab(TabAlbo), "Serie = ?", {QLatin1String(c.albo)}), 1) << c.serie;
        EXPECT_EQ(
            t.f.valore(QStringLiteral("SELECT Id FROM %1 WHERE Serie = ? AND Anno = '2008'").arg(t.f.tab(TabAlbo)), {QLatin1String(c.albo)})
                .toInt(),
            vincitore);
        // The title row's Player column is filled only when the user is the winner.
        EXPECT_EQ(
            t.f.valore(QStringLiteral("SELECT Player FROM %1 WHERE Serie = ?").arg(t.f.tab(TabAlbo)), {QLatin1String(c.albo)}).isNull(),
            !c.vinceUtente);
        EXPECT_EQ(schermi().count("AlboVincitore"), 1) << c.serie;
        const double premi =
            t.f.valore(QStringLiteral("SELECT COALESCE(SUM(Importo), 0) FROM %1 WHERE Tipo = 'Premi Sponsor'").arg(t.f.tab(TabFinanze)))
                .toDouble();
        EXPECT_DOUBLE_EQ(premi, c.premio) << c.serie;
        EXPECT_EQ(t.f.conta(t.f.tab(TabFinanze), "Tipo = 'Premi Sponsor'"), c.vinceUtente ? 1 : 0);
        if (c.notizia) EXPECT_EQ(t.f.conta(t.f.tab(TabNews), "Tipo = 2 AND Descrizione = ?", {QLatin1String(c.notizia)}), 1) << c.serie;
        else EXPECT_EQ(t.f.conta(t.f.tab(TabNews), "Descrizione LIKE 'Avete ricevuto%'"), 0);
        // the day's result flags
        EXPECT_EQ(t.f.conta(t.f.tab(TabCalendario), "V + P <> 1"), 0);
    }
    test::RicollegaLogica();
}

TEST(GiornateEuropee, APhaseThatCannotBeMadeIsToldAndTheDayGoesOn) {
    test::FixtureCoppeEuropee t;
    const std::vector<int> e = t.iscritte("ULE");
    // Sixteen first legs pair entrants 0 to 31. Only fifteen second legs follow, so tie 16 has no
    // return and the eighth-finals cannot be drawn.
    for (size_t i = 0; i < 16; ++i) t.f.partita("2008-01-24", "ULP16", e[2 * i], e[2 * i + 1], 80, 70, {{"Gio", 1}});
    for (size_t i = 0; i < 15; ++i) t.f.partita("2008-01-31", "ULP16", e[2 * i + 1], e[2 * i], 80, 70, {{"Gio", 2}});
    ctx().DataCorrente = Data(2008, 1, 31);
    autopilota().svuota();
    // The refused phase still lets the day return true. The refusal appears as one "att" message
    // titled with the cup's name, and no ULP8 row is written.
    EXPECT_TRUE(GiornataCoppaEuropea(QStringLiteral("ULP16"), 2));
    ASSERT_EQ(autopilota().messaggi().size(), 1);
    EXPECT_EQ(autopilota().messaggi()[0].tipo, "att");
    EXPECT_EQ(autopilota().messaggi()[0].titolo, "Trofeo Continentale");
    EXPECT_TRUE(autopilota().messaggi()[0].testo.contains("manca il ritorno"));
    EXPECT_EQ(t.conta("ULP8"), 0);
    EXPECT_FALSE(GiornataCoppaEuropea(QStringLiteral("A"), 3));  // not a European day
}

TEST(GiornateEuropee, TheDrawScreenOpensOnlyForItsExactCode) {
    const struct {
        const char* codice;
        const char* schermo;
    } casi[] = {{"EUR1", "Sorteggio"}, {"ULEB", "SorteggioUleb"}, {"eur1", nullptr}, {"", nullptr}};
    for (const auto& c : casi) {
        autopilota().svuota();
        MostraSorteggio(QLatin1String(c.codice));
        // The quotes around the code make the empty code visible in a failure message.
        EXPECT_EQ(schermi(), c.schermo ? QStringList{QLatin1String(c.schermo)} : QStringList{}) << '"' << c.codice << '"';
    }
}

TEST(GiornateEuropee, BothDrawsAreMadeWhateverTheAnswerAndOnlyOnceASeason) {
    test::FixtureCoppeEuropee t;
    t.f.partita("2007-10-28", "A", 3, 4, 0, 0, {{"Gio", 4}});
    CollegaCoppeEuropee();
    // The policy answers "SI" only to questions whose title contains "Trofeo". So only the Trofeo
    // Continentale draw opens its screen, yet both draws are still written.
    autopilota().impostaPolitica(
        [](const MessaggioRegistrato& m) { return m.titolo.contains("Trofeo") ? QStringLiteral("SI") : QStringLiteral("NO"); });
    autopilota().svuota();
    SorteggiEuropei();
    ASSERT_EQ(autopilota().messaggi().size(), 2);
    EXPECT_EQ(autopilota().messaggi()[0].testo, "Volete assistere al sorteggio di Coppa dei Club Europei?");
    EXPECT_EQ(autopilota().messaggi()[0].titolo, "Sorteggio Coppa dei Club Europei");
    EXPECT_EQ(autopilota().messaggi()[0].tipo, "SortSiNo");
    EXPECT_EQ(autopilota().messaggi()[1].testo, "Volete assistere al sorteggio di Trofeo Continentale?");
    EXPECT_EQ(autopilota().messaggi()[1].titolo, "Sorteggio Trofeo Continentale");
    EXPECT_EQ(schermi(), QStringList{"SorteggioUleb"});
    // 3 groups of 8 play 14 rounds of 4 games, giving 3 × 56 rows. 9 groups of 6 play 10 rounds of
    // 3 games, giving 9 × 30 rows.
    EXPECT_EQ(t.conta("EU1%"), 3 * 56);
    EXPECT_EQ(t.conta("UL1%"), 9 * 30);
    // The day replayed: nothing asked, nothing written.
    autopilota().svuota();
    SorteggiEuropei();
    EXPECT_TRUE(autopilota().messaggi().isEmpty());
    // The wider patterns also catch any row outside the groups, so the replay is shown to write
    // nothing in either cup.
    EXPECT_EQ(t.conta("EU%"), 3 * 56);
    EXPECT_EQ(t.conta("UL%"), 9 * 30);
    // The answer policy is cleared so that later tests get the default answers.
    autopilota().impostaPolitica({});
    test::RicollegaLogica();
}

// A semi-final day played by the driver: the final is written whether the
// cup's screens show or not; shown, the day ends on the cup's screen.
struct EsitoGiornata {
    QStringList righe, schermi;
};
// The same day is played with the cup's screens shown or hidden. Both runs return the rows written
// and the screens opened, so the two outcomes can be compared.
EsitoGiornata giocaSemifinali(bool nascosta) {
    EsitoGiornata r;
    test::FixtureCoppeEuropee t;
    CollegaLogicaGioco();
    preferenze().NascondiEU = nascosta;
    const std::vector<int> e = t.iscritte("EUR");
    // The scripted days are: a quarter-final day on 04-13 that is already played, the two unplayed
    // semi-finals on 04-28, and a league day on 05-04.
    t.f.partita("2008-04-13", "EUQU", e[0], e[1], 80, 70, {{"Gio", 3}});
    t.f.partita("2008-04-28", "EUF2", e[0], e[1], 0, 0, {{"Gio", Valore::null()}});
    t.f.partita("2008-04-28", "EUF2", e[2], e[3], 0, 0, {{"Gio", Valore::null()}});
    t.f.partita("2008-05-04", "A", 3, 4, 0, 0, {{"Gio", 34}});
    autopilota().svuota();
    RicostruisciPannelli();
    statoFrame().InizioGiornataBatch = true;
    GiocaGiornata();
    // Two EUF2 lines with their scores, then the final's date and clubs, then the count of
    // semi-final rows that have exactly one of V and P set.
    for (const auto& g : t.gare(QStringLiteral("EUF2")))
        r.righe << QStringLiteral("EUF2 %1-%2 %3-%4").arg(g.casa).arg(g.ospiti).arg(g.pf).arg(g.ps);
    for (const auto& g : t.gare(QStringLiteral("EUF1"))) r.righe << QStringLiteral("EUF1 %1 %2-%3").arg(g.data).arg(g.casa).arg(g.ospiti);
    r.righe << QStringLiteral("flags %1").arg(t.f.conta(t.f.tab(TabCalendario), "Serie = 'EUF2' AND V + P = 1"));
    r.schermi = schermi();
    // NascondiEU is reset so that the next caller and later tests start with the cup's screens
    // shown.
    preferenze().NascondiEU = false;
    test::RicollegaLogica();
    return r;
}

TEST(GiornateEuropee, ACupDayShownOrHiddenWritesTheSameRows) {
    const EsitoGiornata mostrata = giocaSemifinali(false);
    const EsitoGiornata nascosta = giocaSemifinali(true);
    // The four rows are the two semi-finals, the written final dated 2008-04-30, and "flags 2",
    // which means both semi-final rows hold a result.
    ASSERT_EQ(mostrata.righe.size(), 4);
    EXPECT_TRUE(mostrata.righe[2].startsWith("EUF1 2008-04-30 ")) << mostrata.righe.join('\n').toStdString();
    EXPECT_EQ(mostrata.righe[3], "flags 2");
    EXPECT_EQ(mostrata.righe, nascosta.righe);
    EXPECT_EQ(mostrata.schermi.count("CoppeEuro"), 1);
    // When hidden, the day opens neither the cup's screen nor the results screen, yet it writes
    // the same rows.
    EXPECT_EQ(nascosta.schermi.count("CoppeEuro"), 0);
    EXPECT_EQ(nascosta.schermi.count("Risultati"), 0);
}

}  // namespace
