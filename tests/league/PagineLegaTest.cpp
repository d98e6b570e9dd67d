// The league pages around the user's club: the radio page's odds, live
// scores and standings columns; the round fixtures; the user's season
// schedule; the strength table.
#include "support/FixtureCarriera.h"

#include "core/Contesto.h"
#include "league/CalendarioUtente.h"
#include "league/ForzaSquadre.h"
#include "league/GiornataSerie.h"
#include "league/PaginaRadio.h"
#include "platform/base/Casuale.h"
#include "platform/base/CasualeVista.h"
#include "support/LetturaRifiutata.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace corvana::test {
namespace {

class PagineLega : public ::testing::Test {
protected:
    PagineLega() : fx(FixtureCarriera::Opzioni{FixtureCarriera::kSlot, 101, false, false}) {}
    // `n` clubs from `primo` in `serie`, one player each of strength 800.
    void squadre(int primo, int n, const QString& serie) {
        for (int id = primo; id < primo + n; ++id) {
            fx.squadra(id, QStringLiteral("Club%1").arg(id), QStringLiteral("Citta%1").arg(id), serie);
            fx.giocatore(id * 10, id, QStringLiteral("C"), 800);
        }
    }
    // Round-robin-like rounds: club pairs (primo + 2i, primo + 2i + 1).
    void giornata(const QString& data, const QString& serie, int gio, int primo, int partite, int pf = 0, int ps = 0) {
        for (int i = 0; i < partite; ++i) fx.partita(data, serie, primo + 2 * i, primo + 2 * i + 1, pf, ps, {{"Gio", gio}});
    }
    FixtureCarriera fx;
};

// ---- the radio page ----------------------------------------------------------------

TEST_F(PagineLega, OddsOfAGame) {
    struct Caso {
        Valore casa, ospiti;
        const char *q1, *q2;
    };
    const Caso casi[] = {
        {800.0, 800.0, "1.25", "2.00"},                                     // 810 with the home bonus
        {792.0, 800.0, "1.25", "1.65"},                                     // away 0.40 below 1.25: 1.25 + 0.40
        {790.3, 800.7, "1.25", "1.37"},                                     // level whole parts: the home side becomes the favourite
        {790.0, 805.0, "2.5", "1.50"},                                      // home 1.00 below 1.5: 1.00 + 1.50
        {750.0, 790.0, "6.00", "1.50"}, {Valore::null(), 790.0, "-", "-"},  // no fit player among the first twelve
    };
    for (const Caso& c : casi) {
        const auto [q1, q2] = QuoteIncontro(c.casa, c.ospiti);
        EXPECT_EQ(q1, QLatin1String(c.q1)) << c.casa.toDouble();
        EXPECT_EQ(q2, QLatin1String(c.q2)) << c.casa.toDouble();
    }
}

TEST_F(PagineLega, LiveScoresAtTheBreaks) {
    EXPECT_EQ(PunteggioRadio(QStringLiteral("81-77"), 6), QStringLiteral("81-77 (Finale)"));
    ImpostaSeme(3);
    std::set<QString> visti;
    for (int i = 0; i < 200; ++i) {
        const QString t = PunteggioRadio(QStringLiteral("40-44"), 4);
        ASSERT_TRUE(t.startsWith(QStringLiteral("40-44 ("))) << t.toStdString();
        visti.insert(t);
    }
    EXPECT_EQ(visti, (std::set<QString>{"40-44 (18')", "40-44 (19')", "40-44 (20')", "40-44 (21')"}));
    const QString primo = PunteggioRadio(QStringLiteral("22-19"), 3);
    EXPECT_TRUE(primo == "22-19 (8')" || primo == "22-19 (9')" || primo == "22-19 (10')" || primo == "22-19 (11')");
}

// The minute beside a live score is drawn for each showing from the draws of
// what is only shown, within the four minutes around the break; the game's
// generator stays where it was.
TEST_F(PagineLega, LiveScoresAtTheBreaksDrawTheirMinuteApartFromTheGame) {
    EXPECT_EQ(PunteggioRadio(QStringLiteral("81-77"), 6), QStringLiteral("81-77 (Finale)"));
    ImpostaSeme(3);
    const casuale::Motore gioco = casuale::stato.motore;
    struct Caso {
        int periodo;
        double estratto;
        const char* atteso;
    };
    const Caso casi[] = {
        {3, 0.0, "22-19 (8')"},   {3, 0.999, "22-19 (11')"}, {4, 0.0, "22-19 (18')"}, {4, 0.25, "22-19 (19')"},  {4, 0.5, "22-19 (20')"},
        {4, 0.74, "22-19 (20')"}, {4, 0.75, "22-19 (21')"},  {5, 0.3, "22-19 (29')"}, {5, 0.999, "22-19 (31')"},
    };
    for (const Caso& c : casi) {
        ImpostaSorgenteVista([&c] { return c.estratto; });
        EXPECT_EQ(PunteggioRadio(QStringLiteral("22-19"), c.periodo), QString::fromLatin1(c.atteso)) << c.periodo << " " << c.estratto;
    }
    ImpostaSorgenteVista(nullptr);
    EXPECT_TRUE(casuale::stato.motore == gioco);
}

TEST_F(PagineLega, RadioPageBeforeTheMatch) {
    // Serie A, 18 clubs; the user's club 101 plays at home.
    squadre(101, 18, QStringLiteral("A"));
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Forza = 790 WHERE Squadra = 103").arg(fx.tab(TabGiocatori)));
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Forma = 0 WHERE Squadra = 105").arg(fx.tab(TabGiocatori)));
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Vinte = 120 - Id WHERE Serie = 'A'").arg(fx.tab(TabSquadre)));
    giornata(QStringLiteral("2007-10-07"), QStringLiteral("A"), 1, 101, 9, 80, 70);
    // Written in this order: the page keeps it.
    fx.partita(QStringLiteral("2007-10-14"), QStringLiteral("A"), 103, 104, 0, 0, {{"Gio", 2}});
    fx.partita(QStringLiteral("2007-10-14"), QStringLiteral("A"), 101, 102, 0, 0, {{"Gio", 2}});
    fx.partita(QStringLiteral("2007-10-14"), QStringLiteral("A"), 105, 106, 0, 0, {{"Gio", 2}});
    const VistaRadio v = CaricaPaginaRadio(false, QStringLiteral("A"), {}, 0);
    ASSERT_EQ(v.Gare.size(), 3u);
    EXPECT_EQ(v.Gare[0].Casa, 103);
    EXPECT_EQ(v.Gare[1].Casa, 101);
    EXPECT_TRUE(v.Gare[1].UtenteCasa);
    EXPECT_EQ(v.Gare[1].NomeCasa, QStringLiteral("Club101 Citta101"));
    EXPECT_EQ(v.Gare[0].Quota2, QStringLiteral("1.45"));  // 790 + 10 against 800: level whole parts, 801 against 800
    EXPECT_EQ(v.Gare[1].Quota1, QStringLiteral("1.25"));
    EXPECT_EQ(v.Gare[1].Quota2, QStringLiteral("2.00"));
    EXPECT_EQ(v.Gare[2].Quota1, QStringLiteral("-"));
    EXPECT_TRUE(v.ColonneQuote);
    EXPECT_EQ(v.TitoloClassifica, QStringLiteral("Classifica Attuale"));
    // Serie A: nine and nine, every band.
    ASSERT_EQ(v.Classifica.size(), 18u);
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(v.Classifica[static_cast<size_t>(i)].Indice, i);
        EXPECT_EQ(v.Classifica[static_cast<size_t>(i)].Id, 101 + i);
    }
    EXPECT_EQ(v.Classifica[0].Punti, 2 * 19);
    EXPECT_TRUE(v.Classifica[0].Utente);
    EXPECT_FALSE(v.Classifica[1].Utente);
    // Three games: six clubs, rows 3, 5 and 7 kept only where n is larger.
    EXPECT_FALSE(v.Fasce[2]);
    EXPECT_FALSE(v.Fasce[3]);
    EXPECT_TRUE(v.Fasce[1]);
    EXPECT_TRUE(v.Fasce[4]);
}

TEST_F(PagineLega, OddsFromTheFitPlayersOfTheFirstTwelve) {
    // 790 + 10 home against 800: the same whole part, the home side a point up.
    squadre(101, 2, QStringLiteral("A2"));
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Forza = 790 WHERE Squadra = 101").arg(fx.tab(TabGiocatori)));
    // Left out: a player beyond the twelfth place and an unfit one.
    fx.giocatore(2000, 101, QStringLiteral("C"), 100, {{"Posiz", 13}});
    fx.giocatore(2001, 101, QStringLiteral("C"), 100, {{"Forma", 0}});
    fx.partita(QStringLiteral("2007-10-14"), QStringLiteral("A2"), 101, 102, 0, 0, {{"Gio", 2}});
    const VistaRadio v = CaricaPaginaRadio(false, QStringLiteral("A2"), {}, 0);
    ASSERT_EQ(v.Gare.size(), 1u);
    EXPECT_EQ(v.Gare[0].Quota1, QStringLiteral("1.25"));
    EXPECT_EQ(v.Gare[0].Quota2, QStringLiteral("1.45"));  // (801 - 800) / 5 = 0.20, + 1.25
}

TEST_F(PagineLega, RadioPageLiveColumns) {
    // A 16-club league: eight and eight, no ninth-row bands.
    squadre(101, 16, QStringLiteral("C1A"));
    std::array<RigaRadio, 20> radio{};
    for (int i = 0; i < 7; ++i) radio[static_cast<size_t>(i)] = {103 + 2 * i, 104 + 2 * i, {"20-18", "40-44", "60-61", "81-77"}};
    ImpostaSeme(5);
    VistaRadio v = CaricaPaginaRadio(true, QStringLiteral("C1A"), radio, 6);
    ASSERT_EQ(v.Gare.size(), 7u);
    for (const GaraRadio& g : v.Gare) EXPECT_EQ(g.Punteggio, QStringLiteral("81-77 (Finale)"));
    EXPECT_FALSE(v.ColonneQuote);
    EXPECT_EQ(v.TitoloClassifica, QStringLiteral("Classifica prima dell'attuale giornata"));
    ASSERT_EQ(v.Classifica.size(), 16u);
    EXPECT_EQ(v.Classifica[7].Indice, 7);
    EXPECT_EQ(v.Classifica[8].Indice, 9);
    EXPECT_EQ(v.Classifica[15].Indice, 16);
    for (int c = 0; c < 3; ++c) EXPECT_FALSE(v.Fasce[static_cast<size_t>(c * 5 + 4)]);
    EXPECT_TRUE(v.Fasce[3]);
    v = CaricaPaginaRadio(true, QStringLiteral("C1A"), radio, 4);
    for (const GaraRadio& g : v.Gare) {
        const QString t = g.Punteggio;
        EXPECT_TRUE(t == "40-44 (18')" || t == "40-44 (19')" || t == "40-44 (20')" || t == "40-44 (21')") << t.toStdString();
    }
}

TEST_F(PagineLega, EuropeanGroupColumns) {
    // Six clubs (3 games): three places a column; four clubs: two.
    squadre(701, 6, QStringLiteral("EUR"));
    for (int i = 0; i < 3; ++i)
        fx.partita(QStringLiteral("2007-10-10"), QStringLiteral("EU1A"), 701 + 2 * i, 702 + 2 * i, 90, 80 + i,
                   {{"Gio", 1}, {"V", 1}, {"P", 0}});
    for (int i = 0; i < 3; ++i)
        fx.partita(QStringLiteral("2007-10-17"), QStringLiteral("EU1A"), 702 + 2 * i, 701 + 2 * i, 0, 0, {{"Gio", 2}});
    VistaRadio v = CaricaPaginaRadio(false, QStringLiteral("EU1A"), {}, 0);
    ASSERT_EQ(v.Classifica.size(), 6u);
    std::vector<int> indici;
    for (const PostoRadio& p : v.Classifica) indici.push_back(p.Indice);
    EXPECT_EQ(indici, (std::vector<int>{0, 1, 2, 9, 10, 11}));
    EXPECT_EQ(v.Classifica[0].Id, 701);  // won by 10
    EXPECT_EQ(v.Classifica[0].Punti, 2);
    EXPECT_EQ(v.Classifica[0].Nome, QStringLiteral("Club701 Citta701"));
    for (int riga : {2, 3, 4}) EXPECT_FALSE(v.Fasce[static_cast<size_t>(riga)]) << riga;
    EXPECT_TRUE(v.Fasce[1]);

    fx.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Casa IN (705, 706)").arg(fx.tab(TabCalendario)));
    v = CaricaPaginaRadio(false, QStringLiteral("EU1A"), {}, 0);
    indici.clear();
    for (const PostoRadio& p : v.Classifica) indici.push_back(p.Indice);
    EXPECT_EQ(indici, (std::vector<int>{0, 1, 9, 10}));
    EXPECT_TRUE(v.Fasce[0]);
    for (int b = 1; b < 5; ++b) EXPECT_FALSE(v.Fasce[static_cast<size_t>(b)]) << b;
}

// The page only reads: a part that cannot be read is left out and named,
// with the first failure, and the others are shown. The standings refused
// alone (the user's club's row, which none of the day's other games reads),
// every club refused, the competition's name refused (live, where the page
// heads itself with it); before the match and live.
TEST_F(PagineLega, ARadioPageShowsWhatItCanReadAndNamesWhatItCannot) {
    squadre(101, 4, QStringLiteral("A"));
    fx.base().exec(QStringLiteral("INSERT INTO T_serie (ID, DESCRIZIONE) VALUES ('A', 'Serie A')"));
    fx.partita(QStringLiteral("2007-10-14"), QStringLiteral("A"), 103, 104, 0, 0, {{"Gio", 2}});
    std::array<RigaRadio, 20> radio{};
    radio[0] = {103, 104, {"20-18", "40-44", "60-61", "81-77"}};
    const QStringList classifica{QStringLiteral("la classifica")};
    const QStringList tutto{QStringLiteral("le partite della giornata"), QStringLiteral("la classifica")};
    struct Caso {
        const char* nome;
        bool live;
        bool base;          // the base's T_serie refused, else the clubs
        const char* righe;  // the clubs' rows refused (empty: every one)
        QStringList nonLette;
        size_t gare, posti;
    } const casi[] = {
        {"before the match, the standings", false, false, "Id = 101", classifica, 1, 0},
        {"live, the standings", true, false, "Id = 101", classifica, 1, 0},
        {"before the match, every club", false, false, "", tutto, 0, 0},
        {"live, every club", true, false, "", tutto, 0, 0},
        {"live, the competition's name", true, true, "", {QStringLiteral("il nome della competizione")}, 1, 4},
    };
    const VistaRadio intera = CaricaPaginaRadio(true, QStringLiteral("A"), radio, 6);
    EXPECT_TRUE(intera.NonLette.isEmpty()) << intera.NonLette.join(u',').toStdString();
    EXPECT_FALSE(intera.Errore.has_value());
    EXPECT_EQ(intera.Titolo, QStringLiteral("Serie A"));
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Database& db = c.base ? fx.base() : fx.sav();
        const QString tabella = c.base ? QStringLiteral("T_serie") : fx.tab(TabSquadre);
        RifiutaLettura(db, tabella, QLatin1String(c.righe));
        const VistaRadio v = CaricaPaginaRadio(c.live, QStringLiteral("A"), radio, 6);
        AmmettiLettura(db, tabella);
        EXPECT_EQ(v.NonLette, c.nonLette);
        EXPECT_TRUE(v.Errore.has_value());
        EXPECT_EQ(v.Titolo.isEmpty(), c.base || !c.live) << v.Titolo.toStdString();
        ASSERT_EQ(v.Gare.size(), c.gare);
        if (c.gare) {
            EXPECT_EQ(v.Gare[0].NomeCasa, QStringLiteral("Club103 Citta103"));
        }
        EXPECT_EQ(v.Classifica.size(), c.posti);
    }
}

// ---- round fixtures ------------------------------------------------------------------

TEST_F(PagineLega, OpeningRound) {
    squadre(101, 4, QStringLiteral("A"));
    squadre(401, 4, QStringLiteral("C1D"));
    giornata(QStringLiteral("2007-10-07"), QStringLiteral("A"), 4, 101, 2, 80, 70);
    giornata(QStringLiteral("2007-10-14"), QStringLiteral("A"), 5, 101, 2);
    giornata(QStringLiteral("2007-10-06"), QStringLiteral("C1D"), 3, 401, 2);
    fx.partita(QStringLiteral("2007-09-20"), QStringLiteral("FRIE"), 101, 102, 0, 0, {{"Gio", 1}});
    // C1 games count only for a C1 group.
    EXPECT_EQ(GiornataApertura(QStringLiteral("A")), 5);
    EXPECT_EQ(GiornataApertura(QStringLiteral("C1D")), 3);
    // Nothing left to play: the series' last round.
    fx.sav().exec(QStringLiteral("UPDATE %1 SET PF = 70, PS = 60").arg(fx.tab(TabCalendario)));
    EXPECT_EQ(GiornataApertura(QStringLiteral("A")), 5);
}

TEST_F(PagineLega, RoundsOfASeries) {
    squadre(101, 4, QStringLiteral("C1D"));
    fx.inserisci(QStringLiteral("base.T_serie"), {{"ID", "C1D"}, {"DESCRIZIONE", "Serie C1 - Girone D"}});
    ctx().IdSquadraUtente = 104;
    for (int gio = 1; gio <= 26; ++gio)
        giornata(Data(2007, 10, 1).piuGiorni(gio).iso(), QStringLiteral("C1D"), gio, 101, 2, gio < 3 ? 80 : 0, gio < 3 ? 75 : 0);
    // A game of the season before, same code and round: left out.
    fx.partita(QStringLiteral("2007-03-01"), QStringLiteral("C1D"), 103, 101, 50, 40, {{"Gio", 2}});
    VistaGiornata v = CaricaGiornataSerie(QStringLiteral("C1D"), 2);
    ASSERT_EQ(v.Gare.size(), 2u);
    EXPECT_EQ(v.Titolo, QStringLiteral("Serie C1 - Girone D -  2 Giornata"));
    EXPECT_EQ(v.Etichetta, QStringLiteral("2 Giornata"));
    EXPECT_EQ(v.Gare[0].SquadraCasa, QStringLiteral("Club101"));
    EXPECT_EQ(v.Gare[0].CittaCasa, QStringLiteral("Citta101"));
    EXPECT_EQ(v.Gare[0].PF, 80);
    EXPECT_TRUE(v.Gare[1].UtenteOspiti);
    // Round 30 of a 26-round series steps back to 26.
    v = CaricaGiornataSerie(QStringLiteral("C1D"), 30);
    EXPECT_EQ(v.Giornata, 26);
    EXPECT_EQ(v.Gare.size(), 2u);
    EXPECT_EQ(v.Gare[0].PF, 0);
    EXPECT_EQ(UltimaGiornataSerie(QStringLiteral("C1D")), 26);
    // A series without games ends at round 1, empty.
    v = CaricaGiornataSerie(QStringLiteral("C1E"), 5);
    EXPECT_EQ(v.Giornata, 1);
    EXPECT_TRUE(v.Gare.empty());
    EXPECT_TRUE(v.Titolo.isEmpty());
}

TEST_F(PagineLega, B2RoundWithItsPlayOffsShownWhole) {
    squadre(201, 14, QStringLiteral("B2A"));
    squadre(301, 2, QStringLiteral("B2B"));
    giornata(QStringLiteral("2008-04-20"), QStringLiteral("B2A"), 2, 201, 7, 70, 60);
    // Game 2 of the group's play-off series, and one hosted by another group.
    for (int i = 0; i < 7; ++i) fx.partita(QStringLiteral("2008-05-10"), QStringLiteral("B2QP"), 201 + i, 208 + i, 0, 0, {{"Gio", 2}});
    fx.partita(QStringLiteral("2008-05-10"), QStringLiteral("B2QP"), 301, 201, 0, 0, {{"Gio", 2}});
    const VistaGiornata v = CaricaGiornataSerie(QStringLiteral("B2A"), 2);
    ASSERT_EQ(v.Gare.size(), 14u);
    EXPECT_EQ(v.Gare[7].Casa, 201);
    EXPECT_EQ(v.Gare[7].Ospiti, 208);
}

// ---- the user's season schedule ----------------------------------------------------------

TEST_F(PagineLega, ScheduleOpensOnTheLastTenPlayed) {
    squadre(101, 2, QStringLiteral("A"));
    for (int giocate : {4, 15}) {
        fx.sav().exec(QStringLiteral("DELETE FROM %1").arg(fx.tab(TabCalendario)));
        for (int i = 0; i < 34; ++i)
            fx.partita(Data(2007, 10, 1).piuGiorni(i).iso(), QStringLiteral("A"), 101, 102, i < giocate ? 80 : 0, i < giocate ? 70 : 0,
                       {{"Gio", i + 1}, {"Vista", 101}});
        // National-team games never count.
        fx.partita(QStringLiteral("2007-10-02"), QStringLiteral("NE1A"), 101, 102, 60, 50, {{"Gio", 1}, {"Vista", 101}});
        const int inizio = InizioSchedule();
        const auto righe = CaricaSchedule(inizio);
        ASSERT_EQ(righe.size(), 21u);
        EXPECT_EQ(righe[0].Data, Data(2007, 10, 1).piuGiorni(giocate == 4 ? 0 : 5).testo()) << giocate;
    }
    EXPECT_EQ(InizioSchedule(), 5);
    EXPECT_EQ(CaricaSchedule(30).size(), 4u);
    EXPECT_TRUE(CaricaSchedule(40).empty());
}

TEST_F(PagineLega, ScheduleResultsFromTheUsersSide) {
    squadre(101, 3, QStringLiteral("A"));
    fx.squadra(997, QStringLiteral("All Star"), QStringLiteral("Nord"), QStringLiteral("STAR"));
    fx.squadra(998, QStringLiteral("All Star"), QStringLiteral("Sud"), QStringLiteral("STAR"));
    for (const QString& t : {QStringLiteral("T_SERIE"), QStringLiteral("base.T_serie")}) {
        fx.inserisci(t, {{"ID", "A"}, {"DESCRIZIONE", "Serie A"}, {"LOGO_BL", "Comp_A1.gif"}, {"NEUTRO", "N"}});
        fx.inserisci(t, {{"ID", "CIF"}, {"DESCRIZIONE", "Coppa Italia - Finale"}, {"NEUTRO", "S"}});
        fx.inserisci(t, {{"ID", "STAR"}, {"DESCRIZIONE", "All Star Game"}, {"NEUTRO", "N"}});
    }
    fx.partita(QStringLiteral("2007-10-01"), QStringLiteral("A"), 101, 102, 85, 80, {{"Vista", 101}});  // home win
    fx.partita(QStringLiteral("2007-10-02"), QStringLiteral("A"), 102, 101, 80, 85, {{"Vista", 101}});  // away win
    fx.partita(QStringLiteral("2007-10-03"), QStringLiteral("A"), 102, 101, 90, 70, {{"Vista", 101}});  // away loss
    fx.partita(QStringLiteral("2007-10-04"), QStringLiteral("A"), 101, 103, 70, 90, {{"Vista", 101}});  // home loss
    fx.partita(QStringLiteral("2007-10-05"), QStringLiteral("STAR"), 998, 997, 100, 110, {{"Vista", 101}});
    fx.partita(QStringLiteral("2007-10-06"), QStringLiteral("CIF"), 103, 101, 0, 0, {{"Vista", 101}});
    const auto r = CaricaSchedule(InizioSchedule());
    ASSERT_EQ(r.size(), 6u);
    const std::pair<const char*, bool> risultati[] = {{"V 85-80", true}, {"V 85-80", true}, {"P 70-90", false}, {"P 70-90", false}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(r[i].Risultato, QLatin1String(risultati[i].first)) << i;
        EXPECT_EQ(r[i].Vinta, risultati[i].second) << i;
    }
    EXPECT_EQ(r[0].Luogo, QStringLiteral("Casa"));
    EXPECT_EQ(r[1].Luogo, QStringLiteral("Trasferta"));
    EXPECT_EQ(r[1].Avversario, 102);
    EXPECT_EQ(r[3].NomeAvversario, QStringLiteral("Club103 Citta103"));
    EXPECT_EQ(r[0].LogoSerie, QStringLiteral("Comp_A1_mini.gif"));
    EXPECT_EQ(r[0].DescrizioneSerie, QStringLiteral("Serie A"));
    // The All-Star game: the user's side is 997, away here, and it won.
    EXPECT_EQ(r[4].Luogo, QStringLiteral("Trasferta"));
    EXPECT_EQ(r[4].Avversario, 998);
    EXPECT_EQ(r[4].Risultato, QStringLiteral("V 110-100"));
    // Neutral ground: the opponent still by the home/away rule; not played yet.
    EXPECT_EQ(r[5].Luogo, QStringLiteral("Neutro"));
    EXPECT_EQ(r[5].Avversario, 103);
    EXPECT_TRUE(r[5].Risultato.isEmpty());
    EXPECT_EQ(r[5].Data, QStringLiteral("06/10/2007"));
}

// ---- the strength table --------------------------------------------------------------

TEST_F(PagineLega, StrengthOfTheMatchRoster) {
    // 12 players of 9,600; 11 of 8,800; 9 of 7,200 (over ten); 10 of 8,000;
    // 11 of 8,794.5 (799.5 shown 800); 9 of 810 (81: last as a number, first as a text).
    const std::pair<int, double> club[] = {{12, 800}, {11, 800}, {9, 800}, {10, 800}, {11, 8794.5 / 11}, {9, 90}};
    for (int k = 0; k < 6; ++k) {
        const int id = 501 + k;
        fx.squadra(id, QStringLiteral("Club%1").arg(id), QStringLiteral("Citta%1").arg(id), QStringLiteral("B2C"));
        for (int j = 0; j < club[k].first; ++j) fx.giocatore(id * 100 + j, id, QStringLiteral("C"), club[k].second, {{"Posiz", j + 1}});
        // Never counted: the thirteenth place, an unfit and an injured player.
        fx.giocatore(id * 100 + 50, id, QStringLiteral("C"), 999, {{"Posiz", 13}});
        fx.giocatore(id * 100 + 51, id, QStringLiteral("C"), 999, {{"Forma", 0}});
        fx.giocatore(id * 100 + 52, id, QStringLiteral("C"), 999, {{"DATAINF", "2007-10-20"}});
    }
    const VistaForza v = CaricaForza(QStringLiteral("B2C"));
    EXPECT_EQ(v.Titolo, QStringLiteral("Serie B2 Girone C"));
    EXPECT_TRUE(v.Fascia15);
    EXPECT_FALSE(v.Fascia17);
    ASSERT_EQ(v.Righe.size(), 6u);
    std::map<int, int> mostrata;
    for (const RigaForza& r : v.Righe) mostrata[r.Id] = r.Mostrata;
    EXPECT_EQ(mostrata, (std::map<int, int>{{501, 800}, {502, 800}, {503, 720}, {504, 800}, {505, 800}, {506, 81}}));
    EXPECT_EQ(v.Righe[4].Id, 503);
    EXPECT_EQ(v.Righe[5].Id, 506);
    EXPECT_EQ(v.Righe[0].Nome, QStringLiteral("Club501 Citta501"));
    EXPECT_TRUE(CaricaForza(QStringLiteral("B2D")).Righe.empty());
}

TEST_F(PagineLega, StrengthTitlesAndOpening) {
    const std::pair<const char*, const char*> titoli[] = {
        {"A", "Serie A"}, {"A2", "Serie A2"}, {"B1B", "Serie B1 Girone B"}, {"B2A", "Serie B2 Girone A"}, {"C1H", "Serie C1 Girone H"},
        {"CIQ", ""}};
    for (const auto& [codice, titolo] : titoli) EXPECT_EQ(CaricaForza(QLatin1String(codice)).Titolo, QLatin1String(titolo)) << codice;
    EXPECT_TRUE(CaricaForza(QStringLiteral("A")).Fascia17);
    EXPECT_FALSE(CaricaForza(QStringLiteral("CIQ")).Fascia15);
    const std::pair<const char*, const char*> aperture[] = {{"A2", "A2"}, {"A2QP", "A2"}, {"B1A", "B1A"}, {"B1B", "B1B"}, {"B2C", "A"},
                                                            {"C1D", "A"}, {"B1QP", "A"},  {"QP", "A"},    {"CIF", "A"},   {"", "A"}};
    for (const auto& [utente, apertura] : aperture) EXPECT_EQ(SerieInizialeForza(QLatin1String(utente)), QLatin1String(apertura)) << utente;
}

}  // namespace
}  // namespace corvana::test
