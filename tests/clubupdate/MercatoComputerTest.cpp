// The monthly market session, the moves between computer clubs, the
// free-agent refill and squad balancing.
#include "clubupdate/AiutoClub.h"
#include "core/Svincoli.h"

#include "clubupdate/Bilanciamento.h"
#include "clubupdate/BloccoMensile.h"
#include "clubupdate/Collegamenti.h"
#include "clubupdate/TrasferimentiComputer.h"
#include "core/Staff.h"
#include "matchday/CollegaGioco.h"
#include "squad/Formazione.h"
#include "support/AgganciDiProva.h"
#include "support/PassiSql.h"

#include <sqlcipher/sqlite3.h>

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace corvana::test {
namespace {

class MercatoComputer : public ::testing::Test {
protected:
    void SetUp() override {
        CollegaLogicaGioco();
        RipristinaCollegamenti();
    }
    void TearDown() override {
        RipristinaCollegamenti();
        RicollegaLogica();
    }
    QString giocatori() const { return fx.tab(TabGiocatori); }
    void aggiorna(const QString& set, int id) {
        fx.sav().exec(QStringLiteral("UPDATE %1 SET %2 WHERE Id = ?").arg(giocatori(), set), {id});
    }
    FixtureCarriera fx;
};

TEST_F(MercatoComputer, SessionListsAndBringsOffersAndLoanRequests) {
    // Ten players for the user, so that his players can be listed.
    for (int id = 101; id <= 105; ++id) fx.giocatore(id, 3, "AP", 760);
    aggiorna(QStringLiteral("Cedibile = 1"), 101);
    aggiorna(QStringLiteral("Cedibile = 2"), 102);
    aggiorna(QStringLiteral("RO = 99, Cedibile = 1"), 103);
    fx.inserisci(fx.tab(TabMercato), {{"Giocatore1", 104}, {"Giocatore2", 9}, {"conguaglio", 0.0}, {"Settimane", 3}});
    // Last month's loan request, never answered, and a player lent to club 21.
    aggiorna(QStringLiteral("Mercato = 21, SqPrestito = 21, RO = 99"), 105);
    fx.giocatore(106, 21, "G", 700, {{"SqPrestito", 3}});
    LivelloMercato(fx, 4, 750, 780);    // interested in strength 760
    LivelloMercato(fx, 601, 900, 900);  // too strong a level
    LivelloMercato(fx, 21, 600, 600);

    Estrazioni e({}, 0.99);  // every draw 0.99: every player beats his threshold
    SessioneMercato();

    EXPECT_EQ(Campo(fx, "Mercato", 101).toInt(), 4);
    EXPECT_EQ(Campo(fx, "SqPrestito", 101).toInt(), 0);
    EXPECT_EQ(Campo(fx, "Mercato", 102).toInt(), 4);
    EXPECT_EQ(Campo(fx, "SqPrestito", 102).toInt(), 4);
    EXPECT_EQ(Campo(fx, "Mercato", 103).toInt(), 0);  // signed as a free agent, not for loan
    EXPECT_EQ(Campo(fx, "Mercato", 104).toInt(), 0);  // in an open negotiation
    EXPECT_EQ(Campo(fx, "Mercato", 105).toInt(), 0);
    EXPECT_EQ(Campo(fx, "SqPrestito", 105).toInt(), 0);  // the old request ended
    EXPECT_EQ(Campo(fx, "SqPrestito", 106).toInt(), 3);  // the loan stays
    const QStringList offerte = Notizie(fx, "Offerta di contratto");
    ASSERT_FALSE(offerte.isEmpty());
    EXPECT_TRUE(
        offerte.contains(QStringLiteral("E' stata avanzata un'offerta di contratto per il giocatore Giocatore 101. Ritengo personalmente "
                                        "che il valore del giocatore sia intorno a 2.337.000 €.")))
        << offerte.join('\n').toStdString();
    EXPECT_TRUE(
        Notizie(fx, "Richiesta di prestito").contains("E' stata avanzata una richiesta di prestito per il giocatore Giocatore 102"));

    // Computer clubs' players on loan (one in ten: the draw 0.99 says loan), the
    // DALT club's never, unattached ones transfer-listed and refilled to 999.
    EXPECT_EQ(Campo(fx, "Mercato", 7).toInt(), 2);
    EXPECT_EQ(Campo(fx, "Mercato", 18).toInt(), 0);
    for (int id : {19, 20}) {
        EXPECT_EQ(Campo(fx, "Mercato", id).toInt(), 1) << id;
        EXPECT_EQ(Campo(fx, "Squadra", id).toInt(), 999) << id;
    }
}

TEST_F(MercatoComputer, TheSessionVisitsThePlayersByIdWhateverTheirStoredOrder) {
    // Three players of club 4 stored from the highest id down, below every other id.
    for (int id : {-1, -2, -3}) fx.giocatore(id, 4, "C", 700);
    // The releases draw once for each computer clubs' player not on loan;
    // then only the first player visited beats his threshold.
    const long long svincoli = fx.conta(
        giocatori(), QStringLiteral("Squadra NOT IN (?, 999, 995) AND (SqPrestito = 0 OR SqPrestito IS NULL)"), {ctx().IdSquadraUtente});
    Estrazioni e(std::vector<double>(static_cast<size_t>(svincoli), 0.0), {0.99}, 0.0);
    SessioneMercato();
    EXPECT_EQ(Campo(fx, "Mercato", -3).toInt(), 1);
    EXPECT_EQ(Campo(fx, "Mercato", -2).toInt(), 0);
    EXPECT_EQ(Campo(fx, "Mercato", -1).toInt(), 0);
}

TEST_F(MercatoComputer, ThresholdsOfTheUsersPlayers) {
    for (int id = 101; id <= 103; ++id) fx.giocatore(id, 3, "AP", 760);
    EXPECT_EQ(SogliaMercato(1), 1200);  // nine players
    fx.giocatore(104, 3, "AP", 760);
    EXPECT_EQ(SogliaMercato(1), 950);
    aggiorna(QStringLiteral("Cedibile = 2"), 1);
    EXPECT_EQ(SogliaMercato(1), 300);
    aggiorna(QStringLiteral("RO = 99"), 1);
    EXPECT_EQ(SogliaMercato(1), 300);
    aggiorna(QStringLiteral("Cedibile = 1"), 1);
    EXPECT_EQ(SogliaMercato(1), 1200);
    EXPECT_EQ(SogliaMercato(7), 970);
    EXPECT_EQ(SogliaMercato(18), 1200);  // DALT
}

class TrasferimentiTraClub : public MercatoComputer {
protected:
    void SetUp() override {
        MercatoComputer::SetUp();
        SquadraConGiocatori(fx, 30, "A", 300, 11, 7, 800);
        SquadraConGiocatori(fx, 31, "A", 320, 10, 5, 800);
        SquadraConGiocatori(fx, 32, "B1A", 340, 10, 5, 800);
        LivelloMercato(fx, 30, 800, 800);
        LivelloMercato(fx, 31, 800, 820);
        LivelloMercato(fx, 32, 800, 820);
    }
    void controllaSquadreLegali() {
        for (int club : {30, 31, 32}) {
            EXPECT_LE(GiocatoriDi(fx, club), 18) << club;
            EXPECT_GE(GiocatoriDi(fx, club), 10) << club;
        }
    }
};

TEST_F(TrasferimentiTraClub, ListedPlayerMovesAndTheFeeIsLogged) {
    Estrazioni e({0.0});
    ASSERT_TRUE(TrasferimentoDiSessione(300, 975, 970));  // a guard of club 30, first destination 31
    EXPECT_EQ(Campo(fx, "Squadra", 300).toInt(), 31);
    EXPECT_EQ(GiocatoriDi(fx, 30), 10);
    EXPECT_EQ(fx.conta(giocatori(), QStringLiteral("Squadra = 30 AND Ruolo IN ('PM','G','AP','PM/G','G/AP')")), 6);
    Cursore c = fx.sav().query(QStringLiteral("SELECT Data, Da, A, Cifra FROM %1").arg(fx.tab(TabTrasferimenti)));
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.valore(0).toString(), "2007-10-14");  // the latest played date
    EXPECT_EQ(c.valore(1).toInt(), 30);
    EXPECT_EQ(c.valore(2).toInt(), 31);
    EXPECT_NEAR(c.valore(3).toDouble(), std::pow(800.0, 8) / 5e19 * 1.05, 1e-6);
    EXPECT_FALSE(c.next());
    // Both line-ups were set: places 1..n without gaps.
    EXPECT_EQ(fx.valore(QStringLiteral("SELECT MAX(Posiz) FROM %1 WHERE Squadra = 31").arg(giocatori())).toInt(), 11);
    controllaSquadreLegali();
}

TEST_F(TrasferimentiTraClub, NoMoveWithoutAReason) {
    Estrazioni e({}, 0.0);
    struct Caso {
        const char* perche;
        std::function<void()> prepara;
        int giocatore;
        double r;
    };
    const std::vector<Caso> casi{
        {"above the band", [] {}, 300, 987},
        {"six guards left would be too few", [this] { aggiorna(QStringLiteral("Ruolo = 'C'"), 301); }, 300, 975},
        {"ten players only", [this] { aggiorna(QStringLiteral("Squadra = 995"), 310); }, 300, 975},
        {"six Italians or fewer",
         [this] { fx.sav().exec(QStringLiteral("UPDATE %1 SET Stato = 'ESP' WHERE Squadra = 30 AND Id > 304").arg(giocatori())); }, 300,
         975},
        {"the user's club", [] {}, 1, 975},
    };
    for (const Caso& c : casi) {
        FixtureCarriera* f = &fx;
        (void)f;
        c.prepara();
        const long long prima = GiocatoriDi(fx, 30);
        EXPECT_FALSE(TrasferimentoDiSessione(c.giocatore, c.r, 970)) << c.perche;
        EXPECT_EQ(GiocatoriDi(fx, 30), prima) << c.perche;
    }
    EXPECT_EQ(fx.conta(fx.tab(TabTrasferimenti)), 0);
}

TEST_F(TrasferimentiTraClub, RolesAndCountriesCountWhateverTheirLetters) {
    // Seven guards with one written 'g', and ten Italians written 'ita': the
    // guard 300 is in surplus both ways and leaves.
    aggiorna(QStringLiteral("Ruolo = 'g'"), 301);
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Stato = 'ita' WHERE Squadra = 30 AND Id <> 300").arg(giocatori()));
    Estrazioni e({}, 0.0);
    ASSERT_TRUE(TrasferimentoDiSessione(300, 975, 970));
    EXPECT_EQ(Campo(fx, "Squadra", 300).toInt(), 31);
}

TEST_F(TrasferimentiTraClub, FullClubsAndTheLowerSeriesForForeigners) {
    // A full club is never a destination.
    for (int i = 0; i < 8; ++i) fx.giocatore(400 + i, 31, "C", 800);
    Estrazioni e({}, 0.0);
    ASSERT_TRUE(TrasferimentoDiSessione(300, 975, 970));
    EXPECT_EQ(Campo(fx, "Squadra", 300).toInt(), 32);

    // A foreigner leaves whatever the counts but never for B1, B2 or C1.
    aggiorna(QStringLiteral("Stato = 'USA'"), 301);
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Squadra = 32 WHERE Squadra = 31 AND Id >= 400").arg(giocatori()));
    EXPECT_FALSE(TrasferimentoDiSessione(301, 975, 970));
    EXPECT_EQ(Campo(fx, "Squadra", 301).toInt(), 30);
}

TEST_F(TrasferimentiTraClub, DestinationsByCountryAndLeagueAsTheDatabaseComparesThemAndOncePerLevel) {
    const auto squadra = [&](const char* set, int club) {
        fx.sav().exec(QStringLiteral("UPDATE %1 SET %2 WHERE Id = ?").arg(fx.tab(TabSquadre), QLatin1String(set)), {club});
    };
    fx.giocatore(350, 30, "PM", 800);
    fx.giocatore(351, 30, "PM", 800);
    aggiorna(QStringLiteral("Stato = 'USA'"), 302);
    fx.giocatore(360, 31, "C", 800, {{"Stato", QStringLiteral("ESP")}});
    fx.giocatore(361, 32, "C", 800, {{"Stato", QStringLiteral("ESP")}});
    squadra("Stato = 'ita'", 31);  // a country in small letters is still the player's
    squadra("Serie = NULL", 31);
    squadra("Serie = 'b1a'", 32);
    LivelloMercato(fx, 32, 800, 810);  // a second suitable level: club 32 twice in the list
    Estrazioni e({0.0, 0.4}, 0.0);
    {
        const SessioneTrasferimenti sessione;
        // The Italians' list is 31, 32, 32: the draw 0 gives 31, the draw 0.4 the second entry.
        ASSERT_TRUE(TrasferimentoDiSessione(300, 975, 970));
        EXPECT_EQ(Campo(fx, "Squadra", 300).toInt(), 31);
        ASSERT_TRUE(TrasferimentoDiSessione(301, 975, 970));
        EXPECT_EQ(Campo(fx, "Squadra", 301).toInt(), 32);
        // A foreigner goes to clubs with foreign players, never to a B1, B2 or
        // C1 league in any letters nor to a club without a league.
        EXPECT_FALSE(TrasferimentoDiSessione(302, 975, 970));
        EXPECT_EQ(Campo(fx, "Squadra", 302).toInt(), 30);
    }
    squadra("Serie = 'A'", 31);
    EXPECT_TRUE(TrasferimentoDiSessione(302, 975, 970));
    EXPECT_EQ(Campo(fx, "Squadra", 302).toInt(), 31);
}

TEST_F(TrasferimentiTraClub, InASessionTheClubsCountsFollowTheMoves) {
    // Club 31 one short of 18: the first move fills it, so the next player
    // goes to 32, the only club left with room.
    for (int i = 0; i < 7; ++i) fx.giocatore(400 + i, 31, "C", 800);
    fx.giocatore(350, 30, "PM", 800);
    fx.giocatore(351, 30, "PM", 800);
    Estrazioni e({}, 0.0);
    const SessioneTrasferimenti sessione;
    ASSERT_TRUE(TrasferimentoDiSessione(300, 975, 970));
    EXPECT_EQ(Campo(fx, "Squadra", 300).toInt(), 31);
    ASSERT_TRUE(TrasferimentoDiSessione(301, 975, 970));
    EXPECT_EQ(Campo(fx, "Squadra", 301).toInt(), 32);
    // Players leaving 31 make room there again: once a move from 31 has
    // counted it afresh, 31 comes first.
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Squadra = 999 WHERE Id = 400").arg(giocatori()));
    ASSERT_TRUE(TrasferimentoDiSessione(401, 975, 970));
    EXPECT_EQ(Campo(fx, "Squadra", 401).toInt(), 30);
    ASSERT_TRUE(TrasferimentoDiSessione(302, 975, 970));
    EXPECT_EQ(Campo(fx, "Squadra", 302).toInt(), 31);
}

TEST_F(TrasferimentiTraClub, InASessionTheCountsOfAClubFollowTheMovesFromAndToIt) {
    // Club 31: ten players, six of them guards.
    aggiorna(QStringLiteral("Ruolo = 'PM'"), 325);
    Estrazioni e({}, 0.0);
    const SessioneTrasferimenti sessione;
    EXPECT_FALSE(TrasferimentoDiSessione(320, 975, 970));  // ten players only
    // A guard of 30 joins 31: 30 keeps ten players, 31 has eleven with seven guards.
    ASSERT_TRUE(TrasferimentoDiSessione(300, 975, 970));
    ASSERT_EQ(Campo(fx, "Squadra", 300).toInt(), 31);
    EXPECT_FALSE(TrasferimentoDiSessione(301, 975, 970));
    EXPECT_EQ(Campo(fx, "Squadra", 301).toInt(), 30);
    ASSERT_TRUE(TrasferimentoDiSessione(320, 975, 970));
    EXPECT_EQ(Campo(fx, "Squadra", 320).toInt(), 30);
}

TEST_F(TrasferimentiTraClub, InASessionThePoolsCountsLoseThePlayerWhoLeavesIt) {
    SquadraConGiocatori(fx, 995, "", 600, 11, 7, 800);
    Estrazioni e({}, 0.0);
    const SessioneTrasferimenti sessione;
    ASSERT_TRUE(TrasferimentoDiSessione(600, 975, 970));
    EXPECT_EQ(Campo(fx, "Squadra", 600).toInt(), 30);
    EXPECT_FALSE(TrasferimentoDiSessione(601, 975, 970));  // ten players left
    EXPECT_EQ(Campo(fx, "Squadra", 601).toInt(), 995);
}

TEST_F(TrasferimentiTraClub, TheSessionSeesAPlayerTheLineUpOfAMoveSentToThePool) {
    // Club 30 with twenty players: when 300 leaves, its line-up sends the
    // weakest, 399, to the pool 999, where his turn finds him.
    for (int id = 390; id < 398; ++id) fx.giocatore(id, 30, "C", 800);
    fx.giocatore(399, 30, "C", 500);
    const QString visitato =
        QStringLiteral("(SqPrestito = 0 OR SqPrestito IS NULL) AND (Nascosto = 0 OR Nascosto IS NULL) AND (Ritiro = 0 OR Ritiro IS NULL)");
    const auto zeri = [](long long n) { return std::vector<double>(static_cast<size_t>(n), 0.0); };
    // Every draw 0 (no release, no listing) but: 300's draw puts him in the
    // band of a move (975), listed first and sent to the first destination;
    // 399's draw beats his threshold, and the listing's draw asks for a loan
    // unless he is unattached.
    std::vector<double> estratti = zeri(fx.conta(
        giocatori(), QStringLiteral("Squadra NOT IN (?, 999, 995) AND (SqPrestito = 0 OR SqPrestito IS NULL)"), {ctx().IdSquadraUtente}));
    const std::vector<double> prima = zeri(fx.conta(giocatori(), QStringLiteral("Id < 300 AND ") + visitato));
    estratti.insert(estratti.end(), prima.begin(), prima.end());
    estratti.insert(estratti.end(), {0.96, 0.0, 0.0});
    const std::vector<double> dopo = zeri(fx.conta(giocatori(), QStringLiteral("Id > 300 AND Id < 399 AND ") + visitato));
    estratti.insert(estratti.end(), dopo.begin(), dopo.end());
    Estrazioni e(estratti, {0.99, 0.99}, 0.0);
    SessioneMercato();
    ASSERT_EQ(Campo(fx, "Squadra", 300).toInt(), 31);
    ASSERT_EQ(Campo(fx, "Squadra", 399).toInt(), 999);
    EXPECT_EQ(Campo(fx, "Mercato", 399).toInt(), 1);  // listed as a free agent, never for loan
}

TEST_F(TrasferimentiTraClub, InASessionTheClubsForeignPlayersFollowTheMoves) {
    // Club 31: six Spaniards, one Italian written in small letters (not a
    // foreigner) and three Italians. Three American guards of club 30 look
    // for a club with fewer than eight foreigners: 32 plays B1, so only 31.
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Stato = 'ESP' WHERE Squadra = 31 AND Id BETWEEN 321 AND 326").arg(giocatori()));
    aggiorna(QStringLiteral("Stato = 'ita'"), 320);
    for (int id : {350, 351, 352}) fx.giocatore(id, 30, "PM", 800, {{"Stato", QStringLiteral("USA")}});
    Estrazioni e({}, 0.0);
    const SessioneTrasferimenti sessione;
    ASSERT_TRUE(TrasferimentoDiSessione(350, 975, 970));
    EXPECT_EQ(Campo(fx, "Squadra", 350).toInt(), 31);  // seven foreigners now
    ASSERT_TRUE(TrasferimentoDiSessione(351, 975, 970));
    EXPECT_EQ(Campo(fx, "Squadra", 351).toInt(), 31);  // eight: 31 is closed to foreigners
    EXPECT_FALSE(TrasferimentoDiSessione(352, 975, 970));
    EXPECT_EQ(Campo(fx, "Squadra", 352).toInt(), 30);
}

TEST_F(TrasferimentiTraClub, TheWholeSessionKeepsSquadsLegal) {
    for (int club : {30, 31, 32})
        for (int i = 0; i < 3; ++i) fx.giocatore(club * 10 + 500 + i, club, "PM", 800);
    ImpostaSeme(11);
    for (int mese = 0; mese < 6; ++mese) SessioneMercato();
    for (int club : {3, 4, 21, 30, 31, 32}) EXPECT_LE(GiocatoriDi(fx, club), 18) << club;
    // No move ever touches the user's club, and every move carries its fee.
    EXPECT_EQ(fx.conta(fx.tab(TabTrasferimenti), QStringLiteral("(Da = 3 OR A = 3)")), 0);
    EXPECT_EQ(fx.conta(fx.tab(TabTrasferimenti), QStringLiteral("A <> 999 AND NOT (Cifra > 0)")), 0);
}

TEST_F(MercatoComputer, FreeAgentsComeBackFromTheHiddenPool) {
    fx.giocatore(101, 995, "G", 700, {{"Mercato", 1}});
    fx.giocatore(102, 995, "G", 700, {{"Mercato", 1}});
    fx.giocatore(103, 995, "G", 700, {{"Mercato", 0}});
    aggiorna(QStringLiteral("Mercato = 1"), 20);
    Estrazioni e({0.93, 0.92, 0.5});  // ids 20, 101, 102 in order
    AggiornaSvincolati();
    EXPECT_EQ(Campo(fx, "Squadra", 20).toInt(), 999);
    EXPECT_EQ(Campo(fx, "Squadra", 101).toInt(), 995);  // 920 is not above 920
    EXPECT_EQ(Campo(fx, "Squadra", 102).toInt(), 995);
    EXPECT_EQ(Campo(fx, "Squadra", 103).toInt(), 995);
    EXPECT_EQ(Campo(fx, "Mercato", 20).toInt(), 1);
}

// A player no club's level suits is released to the free agents, unless he
// is stronger than his club's mean: then the club keeps him.
TEST_F(MercatoComputer, PlayerNobodyWantsIsReleasedUnlessHisClubKeepsHim) {
    SquadraConGiocatori(fx, 30, "A", 300, 12, 7, 800);
    struct Caso {
        double forza;
        EsitoCessione esito;
        int squadra;
    };
    for (const Caso& c : {Caso{450, EsitoCessione::Uscito, 999}, Caso{990, EsitoCessione::Trattenuto, 30}}) {
        aggiorna(QStringLiteral("Squadra = 30, Forza = %1, Mercato = 2").arg(c.forza), 300);
        std::vector<int> archiviati;
        ImpostaArchiviaGiocatore([&](int id, int fine, int) {
            EXPECT_EQ(fine, -1);
            archiviati.push_back(id);
        });
        EXPECT_EQ(TrasferisciGiocatore(300, -1), c.esito) << c.forza;
        EXPECT_EQ(Campo(fx, "Squadra", 300).toInt(), c.squadra) << c.forza;
        EXPECT_EQ(Campo(fx, "Mercato", 300).toInt(), 2);
        EXPECT_EQ(archiviati, c.squadra == 999 ? std::vector<int>{300} : std::vector<int>{}) << c.forza;
        EXPECT_EQ(fx.conta(fx.tab(TabTrasferimenti)), 0);
    }
}

// A club far above its target offers its best: its star, whom no club's
// level suits, it keeps, and the next two are offered in his place (the
// first leaves, the second must stay: six guards left).
TEST_F(MercatoComputer, BalancingKeepsAStarNobodyTakesAndOffersTheNextInstead) {
    SquadraConGiocatori(fx, 35, "A", 400, 12, 7, 800);
    aggiorna(QStringLiteral("Forza = 990"), 400);
    SquadraConGiocatori(fx, 31, "A", 320, 12, 6, 800);
    LivelloMercato(fx, 35, 755, 800);
    LivelloMercato(fx, 31, 800, 850);
    Estrazioni e({}, 0.0);
    BilanciaSquadre(false);
    EXPECT_EQ(Campo(fx, "Squadra", 400).toInt(), 35);
    EXPECT_EQ(Campo(fx, "Squadra", 401).toInt(), 31);
    EXPECT_EQ(Campo(fx, "Squadra", 402).toInt(), 35);
    EXPECT_EQ(fx.conta(giocatori(), QStringLiteral("Squadra = 999 AND Id BETWEEN 400 AND 411")), 0);
}

TEST_F(MercatoComputer, BalancingPullsClubsTowardTheirTarget) {
    SquadraConGiocatori(fx, 30, "A", 300, 12, 7, 800);  // 25 above its target: gives its best away
    aggiorna(QStringLiteral("Forza = 860"), 300);
    SquadraConGiocatori(fx, 31, "A", 320, 12, 6, 800);  // the destination
    SquadraConGiocatori(fx, 33, "A", 360, 12, 6, 700);  // 10 below: +1 %
    SquadraConGiocatori(fx, 34, "A", 380, 12, 6, 700);  // 10 above: -1 %
    SquadraConGiocatori(fx, 35, "A", 400, 12, 7, 800);  // 45 above: two go, two generated come
    const double media30 = fx.valore(QStringLiteral("SELECT AVG(Forza) FROM %1 WHERE Squadra = 30").arg(giocatori())).toDouble();
    LivelloMercato(fx, 30, media30 - 25, 0);
    LivelloMercato(fx, 31, 800, 850);
    LivelloMercato(fx, 33, 710, 0);
    LivelloMercato(fx, 34, 690, 0);
    LivelloMercato(fx, 35, 755, 0);
    LivelloMercato(fx, 3, 900, 0);  // the user's club, left alone
    const double forzaUtente = Campo(fx, "Forza", 1).toDouble();

    Estrazioni e({}, 0.0);
    BilanciaSquadre(false);

    EXPECT_EQ(Campo(fx, "Squadra", 300).toInt(), 31);
    EXPECT_LT(fx.valore(QStringLiteral("SELECT AVG(Forza) FROM %1 WHERE Squadra = 30").arg(giocatori())).toDouble(), media30);
    EXPECT_DOUBLE_EQ(Campo(fx, "Forza", 360).toDouble(), 707);
    EXPECT_DOUBLE_EQ(Campo(fx, "Forza", 380).toDouble(), 693);
    EXPECT_DOUBLE_EQ(Campo(fx, "Forza", 1).toDouble(), forzaUtente);
    // Club 35's two best are guards: the first leaves, the second must stay
    // (six guards left); with eleven players two newcomers join.
    EXPECT_EQ(GiocatoriDi(fx, 35), 13);
    EXPECT_EQ(fx.conta(giocatori(), QStringLiteral("Squadra = 35 AND Eta = 16")), 2);
    EXPECT_LE(GiocatoriDi(fx, 31), 18);
}

// A club refilled after a sale signs only the free players whose strength
// its market level suits (from 15 below to 70 above their strength), however
// short it is: a free Italian far stronger or far weaker than the club stays
// free, and a youth made up on the spot takes the place.
TEST(BilanciamentoConSvincolati, OnlyFreePlayersTheClubsLevelSuitsJoinItTheRestAreGenerated) {
    FixtureCarriera fx{FixtureCarriera::Opzioni{7, 3, false}};
    CollegaLogicaGioco();
    fx.squadra(3, "Utente", "Bologna", "A");
    fx.squadra(995, "Svincolati", "", "SVIN");
    fx.squadra(999, "Liberi", "", "SVIN");
    SquadraConGiocatori(fx, 35, "A", 400, 12, 7, 800);  // 45 above its target, market level 800
    SquadraConGiocatori(fx, 31, "A", 320, 12, 6, 800);  // where its best go
    LivelloMercato(fx, 35, 755, 800);
    LivelloMercato(fx, 31, 800, 850);
    fx.giocatore(500, 995, "C", 790);                                          // an Italian the level 800 suits
    fx.giocatore(503, 995, "C", 980);                                          // an Italian far above it
    fx.giocatore(504, 999, "C", 450);                                          // and one far below
    fx.giocatore(505, 999, "C", 884);                                          // 800 is just below his band
    fx.giocatore(501, 995, "C", 795, {{"Stato", "USA"}, {"Nascita", "USA"}});  // a foreigner no club of Italians takes
    fx.giocatore(502, 995, "C", 799, {{"Nascosto", 1}});                       // hidden
    Estrazioni e({}, 0.0);
    BilanciaSquadre(false);
    // Its best guard leaves, the second stays (six guards left): with eleven
    // the Italian of its level joins, and one youth made up on the spot.
    EXPECT_EQ(GiocatoriDi(fx, 35), 13);
    EXPECT_EQ(Campo(fx, "Squadra", 500).toInt(), 35);
    EXPECT_EQ(fx.conta(fx.tab(TabGiocatori), QStringLiteral("Squadra = 35 AND Eta = 16 AND Forza = 500")), 1);
    for (const auto& [id, pool] : {std::pair{503, 995}, {504, 999}, {505, 999}, {501, 995}, {502, 995}})
        EXPECT_EQ(Campo(fx, "Squadra", id).toInt(), pool) << id;
    EXPECT_EQ(fx.conta(fx.tab(TabTrasferimenti), QStringLiteral("Gioc = 500 AND Da = 995 AND A = 35")), 1);
    EXPECT_EQ(fx.conta(fx.tab(TabTrasferimenti), QStringLiteral("A = 35 AND Gioc <> 500")), 0);
}

// Every summer's retired players stay in 999: a balancing that sells a
// club's best and signs a free player does the same work with ten summers
// of them behind it as with none, and the same moves.
TEST(BilanciamentoConSvincolati, TheRetiredPlayersIn999AddNothingToItsWork) {
    std::vector<long long> passi;
    for (const int ritirati : {0, 3000}) {
        FixtureCarriera fx{FixtureCarriera::Opzioni{7, 3, false}};
        CollegaLogicaGioco();
        fx.squadra(3, "Utente", "Bologna", "A");
        fx.squadra(995, "Svincolati", "", "SVIN");
        fx.squadra(999, "Liberi", "", "SVIN");
        SquadraConGiocatori(fx, 35, "A", 400, 12, 7, 800);
        SquadraConGiocatori(fx, 31, "A", 320, 12, 6, 800);
        for (int club = 40; club < 70; ++club) SquadraConGiocatori(fx, club, "A2", 1000 + 20 * club, 12, 6, 600);
        LivelloMercato(fx, 35, 755, 800);
        LivelloMercato(fx, 31, 800, 850);
        for (int k = 0; k < 40; ++k) fx.giocatore(500 + k, k % 2 == 0 ? 995 : 999, "C", 700 + 2 * k);
        const long long liberi = GiocatoriDi(fx, 999);
        fx.sav().exec(QStringLiteral("WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < ?) "
                                     "INSERT INTO %1 (Id, Squadra, Posiz, Ruolo, Forza, Stato, Nascita, Eta, Ritiro) "
                                     "SELECT 20000 + k, 999, 0, 'C', 600 + k % 300, 'ITA', 'ITA', 40, 1 FROM n WHERE k > 0")
                          .arg(fx.tab(TabGiocatori)),
                      {ritirati});
        ASSERT_EQ(GiocatoriDi(fx, 999), liberi + ritirati);
        Estrazioni e({}, 0.0);
        passi.push_back(PassiDi(fx.sav(), [] { BilanciaSquadre(false); }));
        EXPECT_EQ(GiocatoriDi(fx, 35), 13) << ritirati;
        EXPECT_EQ(Campo(fx, "Squadra", 538).toInt(), 35) << ritirati;  // the strongest free player
        EXPECT_EQ(fx.conta(fx.tab(TabTrasferimenti), QStringLiteral("Da = 35")), 1) << ritirati;
    }
    EXPECT_LE(passi[1], passi[0] + passi[0] / 10) << passi[0] << " steps without retired players, " << passi[1] << " with 3,000";
}

// A career of no rows but the user's club and the pools, with the game's logic wired.
void UtenteEPool(FixtureCarriera& fx) {
    CollegaLogicaGioco();
    fx.squadra(3, "Utente", "Bologna", "A");
    fx.squadra(995, "Svincolati", "", "SVIN");
    fx.squadra(999, "Liberi", "", "SVIN");
}

// The transfer log, move by move.
QStringList Mosse(FixtureCarriera& fx) {
    QStringList r;
    Cursore c = fx.sav().query(QStringLiteral("SELECT Gioc, Da, A FROM %1 ORDER BY rowid").arg(fx.tab(TabTrasferimenti)));
    while (c.next()) r << QStringLiteral("%1: %2 -> %3").arg(c.valore(0).toInt()).arg(c.valore(1).toInt()).arg(c.valore(2).toInt());
    return r;
}

// A day's balancing sells the best players of the clubs above their
// target, each sale looking for the clubs at a level for him: the market
// rows and the clubs are read once for the day, not again for each sale,
// and the players of the clubs at his level are not read again for each
// sale. The work of a sale does not grow with the clubs of the market.
TEST(BilanciamentoConSvincolati, ASalesWorkDoesNotGrowWithTheClubsOfTheMarket) {
    struct Esito {
        long long passi;
        QStringList mosse;
    };
    const auto bilanciamento = [](int club, int cedenti) {
        FixtureCarriera fx{FixtureCarriera::Opzioni{7, 3, false}};
        UtenteEPool(fx);
        std::vector<int> squadre;
        // The sellers, 45 above their target, each at a level for the others' best.
        for (int k = 0; k < cedenti; ++k) {
            SquadraConGiocatori(fx, 30 + k, "A", 400 + 20 * k, 12, 7, 800);
            LivelloMercato(fx, 30 + k, 755, 800);
            squadre.push_back(30 + k);
        }
        // Clubs on their target, at a level for the sellers' best too.
        for (int k = 0; k < club; ++k) {
            SquadraConGiocatori(fx, 100 + k, "A2", 1000 + 20 * k, 12, 6, 600);
            LivelloMercato(fx, 100 + k, 600, 800);
            squadre.push_back(100 + k);
        }
        ImpostaFormazioni(squadre);  // the day's line-ups
        Estrazioni e({}, 0.0);
        // In one transaction, as the day's balancing runs.
        Esito r{PassiDi(fx.sav(),
                        [&] {
                            Transazione t(fx.sav());
                            BilanciaSquadre(false);
                            t.conferma();
                        }),
                {}};
        r.mosse = Mosse(fx);
        return r;
    };
    const Esito unoPochi = bilanciamento(20, 1), seiPochi = bilanciamento(20, 6);
    const Esito unoMolti = bilanciamento(80, 1), seiMolti = bilanciamento(80, 6);
    // Every seller sells, to a seller: the same moves whatever the clubs on their target.
    EXPECT_GE(seiPochi.mosse.size(), 6);
    EXPECT_EQ(seiMolti.mosse, seiPochi.mosse);
    EXPECT_EQ(unoMolti.mosse, unoPochi.mosse);
    const auto n = static_cast<long long>(seiPochi.mosse.size() - unoPochi.mosse.size());
    const long long pochi = (seiPochi.passi - unoPochi.passi) / n, molti = (seiMolti.passi - unoMolti.passi) / n;
    EXPECT_LE(molti, pochi + pochi / 10) << pochi << " steps a sale with 20 clubs on their target, " << molti << " with 80";
}

// The monthly session's moves, each followed by a look at whether the pool
// 999 changed: the retired players that stay there season after season add
// nothing to the work done move by move (the statements run for each
// player or move), only to the session's walks of the whole table.
TEST(SessioneConRitirati, TheRetiredPlayersIn999AddNothingToTheWorkOfEachMove) {
    struct Esito {
        std::map<std::string, PassiIstruzione> istruzioni;
        QStringList mosse;
    };
    const auto sessione = [](int ritirati) {
        FixtureCarriera fx{FixtureCarriera::Opzioni{7, 3, false}};
        UtenteEPool(fx);
        std::vector<int> squadre;
        for (int k = 0; k < 8; ++k) {
            SquadraConGiocatori(fx, 30 + k, "A", 400 + 20 * k, 14, 8, 800);
            LivelloMercato(fx, 30 + k, 800, 800);
            squadre.push_back(30 + k);
        }
        fx.sav().exec(QStringLiteral("WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < ?) "
                                     "INSERT INTO %1 (Id, Squadra, Posiz, Ruolo, Forza, Stato, Nascita, Eta, Ritiro) "
                                     "SELECT 20000 + k, 999, 0, 'C', 600 + k % 300, 'ITA', 'ITA', 40, 1 FROM n WHERE k > 0")
                          .arg(fx.tab(TabGiocatori)),
                      {ritirati});
        ImpostaFormazioni(squadre);  // the day's line-ups
        Esito r;
        Database& db = fx.sav();
        r.istruzioni = PassiPerIstruzione(db, [&] {
            // Every player of the clubs a step above his threshold: each tries to move.
            Estrazioni e({}, 0.96);
            Transazione t(db);
            SessioneMercato();
            t.conferma();
        });
        r.mosse = Mosse(fx);
        return r;
    };
    const Esito senza = sessione(0), con = sessione(3000);
    ASSERT_GE(senza.mosse.size(), 3);
    EXPECT_EQ(con.mosse, senza.mosse);
    for (const auto& [sql, v] : con.istruzioni) {
        if (v.volte < 2) continue;  // a walk of the session
        const auto prima = senza.istruzioni.find(sql);
        const long long passi = prima == senza.istruzioni.end() ? 0 : prima->second.passi;
        EXPECT_LE(v.passi, passi + passi / 10 + 20)
            << sql << ": " << passi << " steps without retired players, " << v.passi << " with 3,000";
    }
}

// The clubs at a player's level, asked again and again as a day's sales
// do, follow every write in between: of the market rows and of the
// players' (a club of 18 takes no one).
TEST(BilanciamentoConSvincolati, TheClubsAtALevelFollowEveryWriteBetweenTwoSales) {
    FixtureCarriera fx{FixtureCarriera::Opzioni{7, 3, false}};
    UtenteEPool(fx);
    std::vector<int> squadre;
    for (int k = 0; k < 3; ++k) {
        SquadraConGiocatori(fx, 30 + k, "A", 400 + 20 * k, 12, 6, 800);
        LivelloMercato(fx, 30 + k, 800, 800);
        squadre.push_back(30 + k);
    }
    ImpostaFormazioni(squadre);  // the day's line-ups
    const QString tab = fx.tab(TabImpostazioni), giocatori = fx.tab(TabGiocatori);
    struct Caso {
        const char* nome;
        std::function<void()> scrivi;
        std::vector<int> club;
    };
    const Caso casi[] = {
        {"as created", [] {}, {30, 31, 32}},
        {"a level out of reach",
         [&] { fx.sav().exec(QStringLiteral("UPDATE %1 SET Descr = '950' WHERE Chiave = 'MERCATO' AND Valore = '31'").arg(tab)); },
         {30, 32}},
        {"a second row of a level", [&] { LivelloMercato(fx, 32, 800, 790); }, {30, 32, 32}},
        {"a club at 18 players",
         [&] {
             for (int i = 0; i < 6; ++i) fx.giocatore(600 + i, 30, "C", 700);
         },
         {32, 32}},
        {"a player gone",
         [&] { fx.sav().exec(QStringLiteral("UPDATE %1 SET Squadra = 999 WHERE Id = 600").arg(giocatori)); },
         {30, 32, 32}},
        {"every market row gone", [&] { fx.sav().exec(QStringLiteral("DELETE FROM %1").arg(tab)); }, {}},
    };
    for (const Caso& c : casi) {
        c.scrivi();
        EXPECT_EQ(ClubAlLivello(800), c.club) << c.nome;
    }
}

TEST_F(MercatoComputer, BalancingBoundaries) {
    struct Caso {
        double scarto;
        double fattore;
    };
    // Exactly 7 either way: nothing; exactly 20 above: -1 %.
    for (const Caso& c : {Caso{7, 1.0}, Caso{-7, 1.0}, Caso{20, 0.99}, Caso{-7.5, 1.01}}) {
        FixtureCarriera f;
        SquadraConGiocatori(f, 30, "A", 300, 12, 7, 800);
        LivelloMercato(f, 30, 800 - c.scarto, 0);
        BilanciaSquadre(false);
        EXPECT_DOUBLE_EQ(Campo(f, "Forza", 300).toDouble(), 800 * c.fattore) << c.scarto;
    }
}

}  // namespace
}  // namespace corvana::test
