#include "squad/Rosa.h"
#include "core/Contesto.h"
#include "frame/Ricostruzione.h"
#include "squad/Formazione.h"
#include "squad/Numeri.h"
#include "support/FixtureCarriera.h"
#include "support/ScritturaRifiutata.h"

#include <gtest/gtest.h>

using namespace corvana;
using corvana::test::FixtureCarriera;

namespace {

class RosaLogica : public ::testing::Test {
protected:
    int posiz(int id) { return f.valore("SELECT Posiz FROM Giocatori_7 WHERE Id = ?", {id}).toInt(); }
    std::vector<int> ordine(int squadra) {
        std::vector<int> r;
        for (const GiocatoreRosa& g : CaricaRosa(squadra, false)) r.push_back(g.id);
        return r;
    }
    FixtureCarriera f;
};

TEST_F(RosaLogica, OpponentIsTheOtherClubOfTheDaysMatchHomeOrAway) {
    ctx().DataCorrente = Data(2007, 10, 21);  // 3 at home to 4
    EXPECT_EQ(ScegliVistaRosa(1).squadra, 4);
    EXPECT_TRUE(ScegliVistaRosa(1).avversaria);
    EXPECT_EQ(ScegliVistaRosa(0).squadra, 3);
    EXPECT_FALSE(ScegliVistaRosa(0).avversaria);
    ctx().DataCorrente = Data(2007, 12, 2);  // 4 at home to 3
    EXPECT_EQ(ScegliVistaRosa(2).squadra, 4);
    ctx().DataCorrente = Data(2007, 11, 1);  // no match that day: the own squad
    EXPECT_EQ(ScegliVistaRosa(1).squadra, 3);
    EXPECT_FALSE(ScegliVistaRosa(1).avversaria);
}

TEST_F(RosaLogica, GridRowsInDepthOrderWithTheirFigures) {
    f.giocatore(30, 3, "PM", 990, {{"Posiz", 0}, {"Stipendio", 1234.0}, {"kg", Valore::null()}, {"spec", "R3"}, {"Nascita", "USA"}});
    const auto righe = CaricaRosa(3, true);
    ASSERT_EQ(righe.size(), 7u);
    EXPECT_EQ(righe[0].id, 30);  // unplaced players come first
    EXPECT_EQ(righe[1].id, 1);
    EXPECT_EQ(righe[0].stipendio, 44400);  // 1234 × 36 = 44424, cut to hundreds
    EXPECT_EQ(righe[1].stipendio, 7200);
    EXPECT_FALSE(righe[0].kg.has_value());
    EXPECT_EQ(righe[0].spec, "R3");
    EXPECT_EQ(righe[0].nascita, "USA");
    EXPECT_EQ(righe[1].morale, "=");
    EXPECT_EQ(f.conta(TabImpostazioni(7), "Chiave = 'MORALE'"), 7);  // the references are stored once
    EXPECT_TRUE(CaricaRosa(4, false)[0].morale.isEmpty());
    EXPECT_EQ(StipendioAnnuo(12500), 450000);

    // Bars and averages.
    EXPECT_EQ(LarghezzaForzaRosa(700), 0);
    EXPECT_EQ(LarghezzaForzaRosa(850), 600);
    EXPECT_EQ(LarghezzaForzaRosa(990), 1065);  // kept within its column
    EXPECT_EQ(LarghezzaFormaRosa(0), 0);
    EXPECT_EQ(LarghezzaFormaRosa(100), 500);
}

TEST_F(RosaLogica, RowsTwoAndNineSwapAsOneWriteOrNotAtAll) {
    for (int i = 0; i < 6; ++i) f.giocatore(21 + i, 3, "G", 700, {{"Posiz", 7 + i}});
    auto prima = CaricaRosa(3, false);
    ASSERT_EQ(prima[2].id, 3);
    ASSERT_EQ(prima[9].id, 24);
    EXPECT_TRUE(ScambiaGiocatori(24, 9, 3, 2));  // the lower row clicked first
    EXPECT_EQ(posiz(3), 10);
    EXPECT_EQ(posiz(24), 3);
    auto dopo = ordine(3);
    EXPECT_EQ(dopo[2], 24);
    EXPECT_EQ(dopo[9], 3);

    // The second write fails: the first is undone with it. Whichever of the
    // two players is placed first, he joins the other on a place; the write
    // refused is the later one, that moves the other to the place left free.
    test::RifiutaScrittura(
        f.sav(), QStringLiteral("UPDATE OF Posiz"), TabGiocatori(7),
        QStringLiteral("NOT EXISTS (SELECT 1 FROM Giocatori_7 WHERE Squadra = 3 AND Posiz = NEW.Posiz AND Id <> NEW.Id)"));
    EXPECT_THROW(ScambiaGiocatori(1, 0, 2, 1), ErroreDb);
    EXPECT_EQ(posiz(1), 1);
    EXPECT_EQ(posiz(2), 2);
    test::AmmettiScrittura(f.sav());

    // Refused: the same row, a row outside the grid, another club's player.
    EXPECT_FALSE(ScambiaGiocatori(1, 0, 1, 0));
    EXPECT_FALSE(ScambiaGiocatori(1, 0, 2, 18));
    EXPECT_FALSE(ScambiaGiocatori(1, 0, 7, 1));
    EXPECT_EQ(posiz(7), 1);

    // A slot gap: the players take the row numbers, not their old values.
    f.sav().exec("UPDATE Giocatori_7 SET Posiz = 0 WHERE Id = 1");
    EXPECT_TRUE(ScambiaGiocatori(1, 0, 5, 4));
    EXPECT_EQ(posiz(1), 5);
    EXPECT_EQ(posiz(5), 1);
}

// A swap clicked on a grid read before the squad changed: refused, nothing
// written, whatever the change; swapped by their rows, it would move others
// than the two clicked. The grid: players 1–6 at places 1–6, 21–26 at 7–12;
// rows 0 and 2 (players 1 and 3) clicked once the change is stored.
struct CasoRosaCambiata {
    const char* nome;
    const char* cambio;
};

void PrintTo(const CasoRosaCambiata& c, std::ostream* os) { *os << c.nome; }

class ScambioSuUnaRosaCambiata : public ::testing::TestWithParam<CasoRosaCambiata> {
protected:
    FixtureCarriera f;
};

TEST_P(ScambioSuUnaRosaCambiata, IsRefusedAndWritesNothing) {
    for (int i = 0; i < 6; ++i) f.giocatore(21 + i, 3, "G", 700, {{"Posiz", 7 + i}});
    const std::vector<GiocatoreRosa> griglia = CaricaRosa(3, false);
    ASSERT_EQ(griglia[0].id, 1);
    ASSERT_EQ(griglia[2].id, 3);
    f.sav().exec(QString::fromLatin1(GetParam().cambio));
    const auto posti = [this] {
        std::vector<std::pair<int, int>> r;
        Cursore c = f.sav().query("SELECT Id, Posiz FROM Giocatori_7 ORDER BY Id");
        while (c.next()) r.emplace_back(c.valore(0).toInt(), c.valore(1).toInt());
        return r;
    };
    const auto prima = posti();
    EXPECT_FALSE(ScambiaGiocatori(griglia[0].id, 0, griglia[2].id, 2));
    EXPECT_EQ(posti(), prima);
}

INSTANTIATE_TEST_SUITE_P(Casi, ScambioSuUnaRosaCambiata,
                         ::testing::Values(
                             // the first two set the other way round: row 0 holds player 2
                             CasoRosaCambiata{"OrdineCambiato", "UPDATE Giocatori_7 SET Posiz = 3 - Posiz WHERE Id IN (1, 2)"},
                             // an arrival at place 0 stands first: every row moves down one
                             CasoRosaCambiata{"ArrivoAlPostoZero", "UPDATE Giocatori_7 SET Squadra = 3, Posiz = 0 WHERE Id = 19"},
                             // the second player sold: row 2 holds player 4
                             CasoRosaCambiata{"VenditaSopra", "UPDATE Giocatori_7 SET Squadra = 4 WHERE Id = 2"}),
                         [](const ::testing::TestParamInfo<CasoRosaCambiata>& i) { return std::string(i.param.nome); });

// A swap after the squad changed: the two players stand where the rows put
// them, every player of the club at his row's place (1, 2, 3 … in the
// grid's order), and the match fields that order. The club: players 1–6 at
// places 1–6, 21–26 at 7–12; each case changes it, then swaps two rows.
struct CasoScambio {
    const char* nome;
    const char* cambio;  // run on the save before the swap
    int rigaA, rigaB;
    std::vector<int> ordine;  // the club's players after the swap, in the grid's order
};

void PrintTo(const CasoScambio& c, std::ostream* os) { *os << c.nome; }

class ScambioDopoUnCambio : public ::testing::TestWithParam<CasoScambio> {
protected:
    FixtureCarriera f;
};

TEST_P(ScambioDopoUnCambio, TheTwoStandWhereTheRowsPutThemAndNoPlaceIsSharedOrLeftEmpty) {
    const CasoScambio& caso = GetParam();
    for (int i = 0; i < 6; ++i) f.giocatore(21 + i, 3, "G", 700, {{"Posiz", 7 + i}});
    f.sav().exec(QString::fromLatin1(caso.cambio));
    const std::vector<GiocatoreRosa> prima = CaricaRosa(3, false);
    ASSERT_GT(prima.size(), static_cast<size_t>(std::max(caso.rigaA, caso.rigaB)));
    const int idA = prima[static_cast<size_t>(caso.rigaA)].id, idB = prima[static_cast<size_t>(caso.rigaB)].id;
    ASSERT_TRUE(ScambiaGiocatori(idA, caso.rigaA, idB, caso.rigaB));

    std::vector<int> ordine, posti, attesi;
    {
        Cursore c = f.sav().query("SELECT Id, Posiz FROM Giocatori_7 WHERE Squadra = 3 ORDER BY Posiz, Id");
        while (c.next()) {
            ordine.push_back(c.valore(0).toInt());
            posti.push_back(c.valore(1).toInt());
            attesi.push_back(static_cast<int>(attesi.size()) + 1);
        }
    }
    EXPECT_EQ(ordine, caso.ordine);
    EXPECT_EQ(posti, attesi);
    std::vector<int> cinque;
    for (const PostoCampo& p : CaricaQuintetto(3).quintetto) cinque.push_back(p.id);
    EXPECT_EQ(cinque, std::vector<int>(caso.ordine.begin(), caso.ordine.begin() + 5));
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ScambioDopoUnCambio,
    ::testing::Values(
        CasoScambio{"SenzaVuoti", "SELECT 1", 4, 5, {1, 2, 3, 4, 6, 5, 21, 22, 23, 24, 25, 26}},
        // places 3 and 5 left empty: the fifth starter (21, at place
        // 7) and the first bench player (22, at place 8) swapped
        CasoScambio{"VenditaETaglio", "UPDATE Giocatori_7 SET Squadra = 4 WHERE Id IN (3, 5)", 4, 5, {1, 2, 4, 6, 22, 21, 23, 24, 25, 26}},
        // the arrival at place 0 stands first: rows 4 and 5 hold places 4 and 5
        CasoScambio{"ArrivoAlPostoZero",
                    "UPDATE Giocatori_7 SET Squadra = 3, Posiz = 0 WHERE Id = 19",
                    4,
                    5,
                    {19, 1, 2, 3, 5, 4, 6, 21, 22, 23, 24, 25, 26}},
        // the arrival himself sent to the bench
        CasoScambio{"ArrivoInPanchina",
                    "UPDATE Giocatori_7 SET Squadra = 3, Posiz = 0 WHERE Id = 19",
                    0,
                    5,
                    {5, 1, 2, 3, 4, 19, 6, 21, 22, 23, 24, 25, 26}},
        // two players on one place (6 and 21 at place 6)
        CasoScambio{"PostoCondiviso", "UPDATE Giocatori_7 SET Posiz = 6 WHERE Id = 21", 4, 5, {1, 2, 3, 4, 6, 5, 21, 22, 23, 24, 25, 26}}),
    [](const ::testing::TestParamInfo<CasoScambio>& i) { return std::string(i.param.nome); });

// The averages beside the court: the five who start and the others of the
// twelve the match fields, each over the players there (a place nobody fills
// is no player), none where nobody is. The club: players 1–6 at places 1–6
// and 21–28 at 7–14, each of strength 700 + 10 × his place; each case
// changes it.
struct CasoMedie {
    const char* nome;
    const char* cambio;  // run on the save first
    std::optional<double> quintetto, panchina;
};

void PrintTo(const CasoMedie& c, std::ostream* os) { *os << c.nome; }

class MedieAccantoAlCampo : public ::testing::TestWithParam<CasoMedie> {
protected:
    FixtureCarriera f;
};

TEST_P(MedieAccantoAlCampo, AreOfTheFiveWhoStartAndOfTheRestOfTheTwelveWhoAreThere) {
    for (int i = 0; i < 8; ++i) f.giocatore(21 + i, 3, "G", 700, {{"Posiz", 7 + i}});
    f.sav().exec("UPDATE Giocatori_7 SET Forza = 700 + 10 * Posiz, Forma = 100, DATAINF = NULL WHERE Squadra = 3");
    f.sav().exec(QString::fromLatin1(GetParam().cambio));
    const CampoRosa campo = CaricaQuintetto(3);
    EXPECT_EQ(campo.mediaQuintetto, GetParam().quintetto);
    EXPECT_EQ(campo.mediaPanchina, GetParam().panchina);
}

constexpr double kCinque = (710 + 720 + 730 + 740 + 750) / 5.0;

INSTANTIATE_TEST_SUITE_P(
    Casi, MedieAccantoAlCampo,
    ::testing::Values(
        // fourteen players: the match fields twelve
        CasoMedie{"TuttiInForma", "SELECT 1", kCinque, (760 + 770 + 780 + 790 + 800 + 810 + 820) / 7.0},
        CasoMedie{"DodiciGiocatori", "UPDATE Giocatori_7 SET Squadra = 4 WHERE Id IN (27, 28)", kCinque,
                  (760 + 770 + 780 + 790 + 800 + 810 + 820) / 7.0},
        // eleven and ten players: the bench's six and five over six and five
        CasoMedie{"UndiciGiocatori", "UPDATE Giocatori_7 SET Squadra = 4 WHERE Id IN (26, 27, 28)", kCinque,
                  (760 + 770 + 780 + 790 + 800 + 810) / 6.0},
        CasoMedie{"DieciGiocatori", "UPDATE Giocatori_7 SET Squadra = 4 WHERE Id BETWEEN 25 AND 28", kCinque,
                  (760 + 770 + 780 + 790 + 800) / 5.0},
        // nine players: the bench's four
        CasoMedie{"NoveGiocatori", "UPDATE Giocatori_7 SET Squadra = 4 WHERE Id BETWEEN 21 AND 25", kCinque, (760 + 820 + 830 + 840) / 4.0},
        // the injured second starter sits out: the sixth starts, the thirteenth is on the bench
        CasoMedie{"TitolareInfortunato", "UPDATE Giocatori_7 SET DATAINF = '2007-12-01' WHERE Id = 2", (710 + 730 + 740 + 750 + 760) / 5.0,
                  (770 + 780 + 790 + 800 + 810 + 820 + 830) / 7.0},
        // a bench player without form sits out: the thirteenth comes in
        CasoMedie{"PanchinaroSenzaForma", "UPDATE Giocatori_7 SET Forma = 0 WHERE Id = 21", kCinque,
                  (760 + 780 + 790 + 800 + 810 + 820 + 830) / 7.0},
        // the arrival at place 0 starts first, the fifth starter goes to the bench
        CasoMedie{"ArrivoAlPostoZero", "UPDATE Giocatori_7 SET Squadra = 3, Posiz = 0, Forza = 990, Forma = 100 WHERE Id = 19",
                  (990 + 710 + 720 + 730 + 740) / 5.0, (750 + 760 + 770 + 780 + 790 + 800 + 810) / 7.0},
        // four fit players: an empty place among the five, nobody on the bench
        CasoMedie{"QuattroInForma", "UPDATE Giocatori_7 SET Forma = 0 WHERE Squadra = 3 AND Posiz > 4", (710 + 720 + 730 + 740) / 4.0,
                  std::nullopt},
        // nobody fit: nobody to average
        CasoMedie{"NessunoInForma", "UPDATE Giocatori_7 SET Forma = 0 WHERE Squadra = 3", std::nullopt, std::nullopt}),
    [](const ::testing::TestParamInfo<CasoMedie>& i) { return std::string(i.param.nome); });

TEST_F(RosaLogica, OrderingIsTheAutomaticLineUp) {
    f.giocatore(30, 3, "C", 950);
    f.giocatore(31, 3, "PM", 910, {{"Posiz", 17}});
    f.sav().exec("UPDATE Giocatori_7 SET Posiz = 18 - Posiz WHERE Squadra = 3 AND Posiz BETWEEN 1 AND 6");
    std::vector<int> atteso;
    {
        Transazione prova(f.sav());  // rolled back
        ImpostaFormazione(3);
        atteso = ordine(3);
    }
    EXPECT_NE(ordine(3), atteso);
    OrdinaRosaUtente();
    EXPECT_EQ(ordine(3), atteso);
}

TEST_F(RosaLogica, CourtPlacesAndBars) {
    struct Caso {
        double forza;
        int larghezza, spostamento;
    };
    const Caso casi[]{{700, 0, 500}, {600, 0, 500}, {850, 600, 200}, {950, 1000, 0}, {990, 1065, -32}};
    for (const Caso& c : casi) {
        EXPECT_EQ(BarraQuintetto(c.forza).larghezza, c.larghezza) << c.forza;
        EXPECT_EQ(BarraQuintetto(c.forza).spostamento, c.spostamento) << c.forza;
    }
    // The five who start the match. The third-placed player sold: place 3
    // shows the power forward, and the sixth-placed player moves up to place 5.
    f.sav().exec("UPDATE Giocatori_7 SET Squadra = 4 WHERE Id = 3");
    f.sav().exec("UPDATE Giocatori_7 SET spec = 'R3', Nascita = 'USA', Nome = 'Marco' WHERE Id = 1");
    ASSERT_TRUE(AssegnaNumeroMaglia(1, 7));
    const auto ids = [](const CampoRosa& campo) {
        std::vector<int> v;
        for (const PostoCampo& p : campo.quintetto) v.push_back(p.occupato ? p.id : 0);
        return v;
    };
    const CampoRosa campo = CaricaQuintetto(3);
    const auto& posti = campo.quintetto;
    EXPECT_EQ(posti[0].nome, "Giocatore 1 Marco");
    EXPECT_EQ(posti[0].numero, "7");
    EXPECT_EQ(posti[0].spec, "R3");
    EXPECT_EQ(posti[0].nascita, "USA");
    EXPECT_EQ(posti[1].numero, "");
    EXPECT_EQ(ids(campo), (std::vector<int>{1, 2, 4, 5, 6}));
    // Unfit, he does not play: four fit players, place 5 shows nobody.
    f.sav().exec("UPDATE Giocatori_7 SET DATAINF = '2007-12-01' WHERE Id = 6");
    EXPECT_EQ(ids(CaricaQuintetto(3)), (std::vector<int>{1, 2, 4, 5, 0}));
    // A player arrived and not yet placed (place 0) starts first.
    f.sav().exec("UPDATE Giocatori_7 SET Squadra = 3, Posiz = 0 WHERE Id = 19");
    EXPECT_EQ(ids(CaricaQuintetto(3)), (std::vector<int>{19, 1, 2, 4, 5}));
}

// A national team's court numbers no shirt: its players come from several
// clubs, and the numbers the user's club gave its own (kept for their
// return) are not the national team's. The club's court keeps them.
TEST_F(RosaLogica, ANationalTeamsCourtNumbersNoShirt) {
    ASSERT_TRUE(AssegnaNumeroMaglia(1, 12));
    ASSERT_TRUE(AssegnaNumeroMaglia(2, 13));
    f.sav().exec("UPDATE Giocatori_7 SET Squadra = 901, SqPrestito = 3, Posiz = Id WHERE Id IN (1, 2, 7, 8, 9)");
    ctx().IdSquadraUtente = 901;
    ctx().ModalitaNazionale = true;
    const CampoRosa nazionale = CaricaQuintetto(901);
    std::vector<int> ids;
    for (const PostoCampo& p : nazionale.quintetto) {
        ids.push_back(p.id);
        EXPECT_EQ(p.numero, QString()) << p.id;
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 7, 8, 9}));
    // back at the club, the two wear their numbers again
    f.sav().exec("UPDATE Giocatori_7 SET Squadra = 3, SqPrestito = 0 WHERE Id IN (1, 2)");
    ctx().IdSquadraUtente = 3;
    ctx().ModalitaNazionale = false;
    const CampoRosa club = CaricaQuintetto(3);
    EXPECT_EQ(club.quintetto[0].numero, "12");
    EXPECT_EQ(club.quintetto[1].numero, "13");
}

TEST(StatisticheRosa, CellTexts) {
    struct Caso {
        const char* nome;
        FigureStagione f;
        CelleStatistiche atteso;
    };
    FigureStagione dodici{};
    dodici.pg = 12;
    dodici.pt = 183;
    dodici.t2 = 60;
    dodici.s2 = 33;
    dodici.a = 30;
    FigureStagione due3{};
    due3.t3 = 3;
    due3.s3 = 2;
    due3.tlt = 8;
    due3.tls = 1;
    const Caso casi[]{
        {"12 games", dodici, {"12", "15,3", "0,0", "0,0", "0,0", "55%", "", "", "2,5", "0,0", "0,0", "0,0", "0,0"}},
        {"no games, percentages still", due3, {"", "", "", "", "", "", "67%", "13%", "", "", "", "", ""}},
        {"nothing at all", FigureStagione{}, {}},
    };
    for (const Caso& c : casi) EXPECT_EQ(TestiStatistiche(c.f), c.atteso) << c.nome;
}

TEST_F(RosaLogica, StatisticsFollowTheGridAndTheCupViewTakesEveryPlayer) {
    f.sav().exec("UPDATE Giocatori_7 SET PG = 12, PT = 183, T2 = 60, S2 = 33 WHERE Id = 2");
    f.sav().exec("UPDATE Giocatori_7 SET DATAINF = '2007-11-20' WHERE Id = 4");
    f.inserisci(TabGiocatoriCoppe(7), {{"Id", 2}, {"PG", 2}, {"PT", 21}, {"T2", 0}, {"S2", 0}});
    const auto lega = CaricaStatistiche(3, false);
    ASSERT_EQ(lega.size(), 6u);
    EXPECT_EQ(lega[1].id, 2);
    EXPECT_EQ(lega[1].celle[1], "15,3");
    EXPECT_EQ(lega[3].infortunatoFino, Data(2007, 11, 20));
    EXPECT_FALSE(lega[0].infortunatoFino.has_value());
    const auto coppa = CaricaStatistiche(3, true);
    ASSERT_EQ(coppa.size(), 6u);
    EXPECT_EQ(coppa[1].celle[1], "10,5");
    EXPECT_EQ(coppa[3].celle, CelleStatistiche{});            // no cup row: nothing shown
    EXPECT_EQ(coppa[3].infortunatoFino, Data(2007, 11, 20));  // still marked injured
}

TEST_F(RosaLogica, HeadToHeadShowsTheTwoNewestMeetings) {
    f.partita("2007-09-02", "CIQ", 4, 3, 60, 61);
    f.partita("2007-11-04", "A", 3, 4, 90, 88);
    f.partita("2007-11-11", "CIQ", 4, 3, 70, 71);
    f.partita("2007-11-18", "A", 3, 4);  // scheduled, not a meeting
    const auto v = UltimiIncontri(4, 3);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].data, "11/11/2007");
    EXPECT_EQ(v[0].competizione, "Coppa Italia - Quarti");
    EXPECT_EQ(v[0].partita, "Delfini Napoli - Aquile Bologna 70-71");
    EXPECT_EQ(v[1].data, "04/11/2007");
    EXPECT_EQ(v[1].partita, "Aquile Bologna - Delfini Napoli 90-88");
    EXPECT_TRUE(UltimiIncontri(443, 3).empty());
}

}  // namespace
