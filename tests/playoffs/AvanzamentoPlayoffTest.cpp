// The post-season inside the day: rounds that follow when the previous one is
// complete, the games of decided series removed, the play-outs waiting for
// their whole level, the season-end test after finals days, the desk's A2
// semi-final check, and the day driver handing over to the season end.
#include "playoffs/AvanzamentoPlayoff.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "frame/Ricostruzione.h"
#include "matchday/AgganciGiornata.h"
#include "matchday/CollegaGioco.h"
#include "matchday/Giornata.h"
#include "playoffs/TurniPlayoff.h"
#include "support/AgganciDiProva.h"
#include "support/FixturePlayoff.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace corvana {
namespace {

using test::FixturePlayoff;

int gareDi(FixturePlayoff& t, const char* codice, int progr) {
    const auto s = t.serie(codice, progr);
    return static_cast<int>(t.gare(codice, s.casa, s.ospiti).size());
}

TEST(AvanzamentoPlayoff, SetteQuartiB1SuOttoNessunaSemifinale) {
    FixturePlayoff t;
    CreaTurno("B1QP");
    for (int progr = 1; progr <= 7; ++progr) t.impostaVincitore("B1QP", progr, t.serie("B1QP", progr).casa);
    EXPECT_FALSE(AvanzaFasePlayoff("B1QP"));
    for (int progr = 1; progr <= 7; ++progr) EXPECT_EQ(gareDi(t, "B1QP", progr), 0) << progr;  // leftovers gone
    EXPECT_EQ(gareDi(t, "B1QP", 8), 3);
    EXPECT_EQ(t.contaSerie("B1SP"), 0);
    // The eighth decided: any first-stage day creates the semi-finals.
    t.impostaVincitore("B1QP", 8, t.serie("B1QP", 8).ospiti);
    EXPECT_FALSE(AvanzaFasePlayoff("C1QP"));
    EXPECT_EQ(t.contaGare("B1QP"), 0);
    EXPECT_EQ(t.contaSerie("B1SP"), 4);
    EXPECT_EQ(t.serie("B1SP", 11).ospiti, t.club("B1B", 5));  // W5 v W8: the 5th won slot 8
}

TEST(AvanzamentoPlayoff, SecondoTurnoPlayoutAspettaTuttoIlLivello) {
    FixturePlayoff t;
    CreaPlayoutPrimoTurno();
    t.vinci("B1O1", 1, t.serie("B1O1", 1).casa);
    t.vinci("B1O1", 2, t.serie("B1O1", 2).ospiti);
    t.vinci("B1O1", 11, t.serie("B1O1", 11).casa);
    AvanzaFasePlayoff("B1O1");
    EXPECT_EQ(t.contaSerie("B1O2"), 0);  // B1B slot 12 still open
    t.vinci("B1O1", 12, t.serie("B1O1", 12).casa);
    AvanzaFasePlayoff("B2O1");
    EXPECT_EQ(t.contaSerie("B1O2"), 4);
    EXPECT_EQ(t.contaSerie("B2O2"), 0);
}

TEST(AvanzamentoPlayoff, UnGiornoDiPlayoutControllaTutteLeSemifinali) {
    FixturePlayoff t;
    AvanzaPlayoffA();
    CreaQuartiPlayoff();
    CreaPlayoutPrimoTurno();
    for (const char* c : {"QP", "A2QP", "B1QP", "B2QP", "C1QP", "B1O1", "B2O1"}) t.vinciTurno(QLatin1String(c));
    statoFrame().ContinuaFinoAllaFine = true;
    AvanzaFasePlayoff("B2O1");
    for (const auto& [codice, n] : {std::pair{"SP", 2}, {"A2SP", 2}, {"B1SP", 4}, {"B2SP", 8}, {"C1SP", 16}, {"B1O2", 4}, {"B2O2", 8}})
        EXPECT_EQ(t.contaSerie(codice), n) << codice;
    EXPECT_FALSE(statoFrame().ContinuaFinoAllaFine);  // the Serie A semi-finals stop continue-until

    for (const char* c : {"SP", "A2SP", "B1SP", "B2SP", "C1SP", "B1O2", "B2O2"}) t.vinciTurno(QLatin1String(c));
    statoFrame().ContinuaFinoAllaFine = true;
    EXPECT_FALSE(AvanzaFasePlayoff("B1O2"));
    for (const auto& [codice, n] : {std::pair{"FP", 1}, {"A2FP", 1}, {"B1FP", 1}, {"B1RP", 1}, {"B2FP", 4}, {"C1FP", 8}})
        EXPECT_EQ(t.contaSerie(codice), n) << codice;
    EXPECT_TRUE(statoFrame().ContinuaFinoAllaFine);
    // A second-stage day never ends the season.
    EXPECT_FALSE(AvanzaFasePlayoff("SP"));

    // Finals: open ones keep the season going, whichever final's day it was.
    t.vinciTurno("A2FP");
    EXPECT_FALSE(AvanzaFasePlayoff("A2FP"));
    for (const char* c : {"FP", "B2FP", "C1FP", "B1FP", "B1RP"}) t.vinciTurno(QLatin1String(c));
    ASSERT_EQ(t.contaSerie("B1XP"), 1);  // the tie-break written by the series bookkeeping
    EXPECT_FALSE(AvanzaFasePlayoff("FP"));
    t.vinciTurno("B1XP");
    EXPECT_TRUE(AvanzaFasePlayoff("B1XP"));
    EXPECT_TRUE(AvanzaFasePlayoff("C1FP"));
    // A game of another competition still to play: not yet over.
    t.f.partita("2008-06-30", "FRIE", t.club("A", 1), t.club("A", 2));
    EXPECT_FALSE(AvanzaFasePlayoff("FP"));
    EXPECT_EQ(t.f.conta(t.f.tab(TabSeriePlayoff), "Passa = 0"), 0);
}

TEST(AvanzamentoPlayoff, IlDeskCreaLeSemifinaliA2UnaVolta) {
    FixturePlayoff t;
    CollegaPlayoff();
    CreaTurno("A2QP");
    t.vinciTurno("A2QP");
    EXPECT_EQ(t.contaSerie("A2SP"), 0);
    RicostruisciPannelli();
    EXPECT_EQ(t.contaSerie("A2SP"), 2);
    EXPECT_EQ(t.contaGare("A2SP"), 10);
    t.vinci("A2SP", 9, t.serie("A2SP", 9).casa);
    RicostruisciPannelli();
    RicostruisciPannelli();
    EXPECT_EQ(t.contaSerie("A2SP"), 2);
    EXPECT_EQ(t.contaGare("A2SP", "PF = 0"), 5);  // slot 10's games; slot 9's left ones removed
}

// The day driver on the last days: a final decided while another is open ends
// the ordinary way (results screen, daily update); the day the last one is
// decided with nothing left to play hands over to the season end once, after
// the commit, with no results screen and no daily update.
TEST(AvanzamentoPlayoff, LUltimaFinalePassaAllaFineStagione) {
    struct Caso {
        const char* ultima;
        const char* data;
        int v, p;
    };
    const Caso casi[] = {{"FP", "2008-06-17", 3, 3}, {"B1XP", "2008-06-10", 1, 0}};
    for (const Caso& c : casi) {
        FixturePlayoff t;
        CollegaLogicaGioco();
        int chiamate = 0;
        agganciGiornata().fineStagione = [&] {
            ++chiamate;
            throw std::runtime_error("fine stagione");  // after the commit the day stays played
        };
        const bool b1 = QLatin1String(c.ultima) == QLatin1String("B1XP");
        const int casa = t.club(b1 ? "B1A" : "A", 1), ospiti = t.club(b1 ? "B1B" : "A", 2);
        t.f.inserisci(
            t.f.tab(TabSeriePlayoff),
            {{"Serie", c.ultima}, {"Progr", b1 ? 21 : 11}, {"Casa", casa}, {"Ospiti", ospiti}, {"V", c.v}, {"P", c.p}, {"Passa", 0}});
        if (b1) t.f.partita("2008-06-08", "B1XP", casa, ospiti, 80, 75, {{"Gio", 1}});
        t.f.partita(c.data, c.ultima, b1 ? ospiti : casa, b1 ? casa : ospiti, 0, 0, {{"Gio", b1 ? 2 : 7}});
        // Another final, decided on an earlier day that ended the ordinary way.
        const int a2 = t.club("A2", 2), a2b = t.club("A2", 3);
        t.f.inserisci(t.f.tab(TabSeriePlayoff),
                      {{"Serie", "A2FP"}, {"Progr", 11}, {"Casa", a2}, {"Ospiti", a2b}, {"V", 2}, {"P", 2}, {"Passa", 0}});
        t.f.partita("2008-06-07", "A2FP", a2, a2b, 0, 0, {{"Gio", 5}});
        autopilota().svuota();
        statoGiornata().blocchiMensili.clear();

        ctx().DataCorrente = Data(2008, 6, 7);
        statoFrame().InizioGiornataBatch = true;
        GiocaGiornata();
        EXPECT_NE(t.serie("A2FP", 11).passa, 0) << c.ultima;
        EXPECT_EQ(chiamate, 0) << c.ultima;
        EXPECT_FALSE(ctx().StagioneFinita);
        bool risultati = false;
        for (const auto& s : autopilota().schermi()) risultati |= s.nome == QLatin1String("Risultati");
        EXPECT_TRUE(risultati) << c.ultima;
        EXPECT_EQ(statoGiornata().blocchiMensili, QStringList{"06/2008"}) << c.ultima;  // the daily update ran

        autopilota().svuota();
        ctx().DataCorrente = Data::daIso(QString::fromLatin1(c.data)).value();
        statoFrame().InizioGiornataBatch = true;
        EXPECT_THROW(GiocaGiornata(), std::runtime_error) << c.ultima;
        EXPECT_EQ(chiamate, 1) << c.ultima;
        EXPECT_TRUE(ctx().StagioneFinita);
        EXPECT_NE(t.serie(c.ultima, b1 ? 21 : 11).passa, 0) << c.ultima;  // committed before the hand-over
        EXPECT_EQ(t.contaGare(QString(), "PF = 0"), 0);
        EXPECT_TRUE(autopilota().schermi().isEmpty()) << c.ultima;
        EXPECT_EQ(statoGiornata().blocchiMensili.size(), 1) << c.ultima;
        test::RicollegaLogica();
        ctx().StagioneFinita = false;
    }
}

}  // namespace
}  // namespace corvana
