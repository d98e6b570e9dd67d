// The market's logic: the lists and their filters, the search and the
// transfer log, the deal and its submission by both roads, the pending
// negotiations.
#include "market/FixtureMercato.h"

#include "core/Staff.h"
#include "market/FiltriMercato.h"
#include "market/Mercato.h"
#include "market/Offerta.h"
#include "market/Ricerca.h"
#include "market/TrattativeInCorso.h"
#include "market/ValoreGiocatore.h"
#include "platform/base/Formato.h"
#include "platform/base/Numeri.h"

#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>

namespace corvana::test {
namespace {

// Market-logic helpers: raw player writes, a snapshot of every table a deal may touch, the
// autopilot's message texts, and lookups of one row by id in a list or in the user's roster.
class MercatoLogica : public FixtureMercato {
protected:
    QString g() const { return fx.tab(TabGiocatori); }
    // The fields are spliced as text; only the id is bound.
    void imposta(int id, const QString& campi) { fx.sav().exec(QStringLiteral("UPDATE %1 SET %2 WHERE Id = ?").arg(g(), campi), {id}); }
    // Every row of the tables a deal may write, to show a refusal wrote nothing.
    QString istantanea() {
        QString s;
        // Rows are read by rowid and each value is followed by '|', so a changed, added or removed
        // row in any of these tables changes the string.
        for (const TabellaDiCarriera& t : {TabGiocatori, TabSquadre, TabMercato, TabImpostazioni, TabFinanze, TabTrasferimenti, TabNews}) {
            Cursore c = fx.sav().query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(fx.tab(t)));
            while (c.next())
                for (int i = 0; i < c.colonne(); ++i) s += c.valore(i).toString() + u'|';
        }
        return s;
    }
    // The texts in the order the autopilot recorded them; last() is the latest message.
    QStringList messaggi() {
        QStringList m;
        for (const auto& r : autopilota().messaggi()) m << r.testo;
        return m;
    }
    static std::vector<int> ids(const std::vector<RigaMercato>& v) {
        std::vector<int> r;
        for (const RigaMercato& x : v) r.push_back(x.id);
        return r;
    }
    // A missing id records a failure and returns a default row, so the expectations that follow
    // fail as well.
    RigaMercato riga(const std::vector<RigaMercato>& v, int id) {
        for (const RigaMercato& x : v)
            if (x.id == id) return x;
        ADD_FAILURE() << "no row " << id;
        return {};
    }
    // Looks the player up in the user's own roster as the screen would list him.
    RigaPropria propria(int id) {
        for (const RigaPropria& r : RosaPropria())
            if (r.id == id) return r;
        ADD_FAILURE() << "no own row " << id;
        return {};
    }
};

// ---- lists ---------------------------------------------------------------------

TEST_F(MercatoLogica, ListsShowOtherClubsPlayersWithTheirPricesAndTheExchangeIcon) {
    // Club 50 has 13 players, club 51 twelve: only the larger sells for money alone.
    SquadraConGiocatori(fx, 50, QStringLiteral("A2"), 100, 13, 5, 700);
    // Club 50's players start at id 100, club 51's at 200, all at strength 700.
    SquadraConGiocatori(fx, 51, QStringLiteral("A2"), 200, 12, 5, 700);
    imposta(100, "Mercato = 1, Forza = 900, Eta = 30");
    imposta(200, "Mercato = 1, Forza = 880");
    imposta(201, "Mercato = 2, Forza = 900, Eta = 30");
    imposta(19, "Mercato = 1, Forza = 900, Eta = 30");  // a free agent
    imposta(1, "Mercato = 1");                          // the user's own: never listed for him
    imposta(7, "Mercato = 0");

    // Player 201 has the loan flag, 19 is a free agent and 1 is the user's own, so only 100 and
    // 200 are among the players for sale.
    const auto cedibili = ListaMercato(ListaVendita::Cedibili, {});
    EXPECT_EQ(ids(cedibili), (std::vector<int>{100, 200}));
    EXPECT_EQ(riga(cedibili, 100).tipo, TipoAffare::Cedibile);         // 13 players: the icon
    EXPECT_EQ(riga(cedibili, 200).tipo, TipoAffare::CedibileScambio);  // 12: only by exchange
    EXPECT_EQ(riga(cedibili, 100).prezzo, 12609);                      // 8609 + 4000
    EXPECT_EQ(riga(cedibili, 100).nomeSquadra, "Club50 Citta50");

    const auto prestiti = ListaMercato(ListaVendita::Prestiti, {});
    EXPECT_EQ(ids(prestiti), (std::vector<int>{201}));
    EXPECT_EQ(prestiti[0].tipo, TipoAffare::Prestito);
    // The loan price is the sale price times 0.55: 12609 × 0.55 = 6934.95, rounded to 6935.
    EXPECT_EQ(prestiti[0].prezzo, 6935);  // 12609 × 0.55 × 11/11

    const auto liberi = ListaMercato(ListaVendita::Svincolati, {});
    EXPECT_EQ(ids(liberi), (std::vector<int>{19}));
    EXPECT_EQ(liberi[0].prezzo, 5722);  // 1722 + 4000
    EXPECT_EQ(liberi[0].tipo, TipoAffare::Svincolato);

    // at most 17, strongest first
    for (int i = 0; i < 13; ++i) imposta(100 + i, "Mercato = 1");
    for (int i = 0; i < 12; ++i) imposta(200 + i, "Mercato = 1");
    EXPECT_EQ(ListaMercato(ListaVendita::Cedibili, {}).size(), 17u);
}

// Strengths fall from 990 to 985 down the six players meant to be found, so the search's
// strongest-first order puts them in that order.
TEST_F(MercatoLogica, TheSearchTagsEachRowByTheDealItAllows) {
    SquadraConGiocatori(fx, 50, QStringLiteral("A2"), 100, 13, 5, 700);
    SquadraConGiocatori(fx, 51, QStringLiteral("A2"), 200, 12, 5, 700);
    imposta(100, "Mercato = 1, Forza = 990");
    imposta(101, "Forza = 989");
    imposta(200, "Mercato = 1, Forza = 988");
    imposta(201, "Forza = 987");
    imposta(202, "Mercato = 2, Forza = 986");
    imposta(19, "Mercato = 0, Forza = 985");  // a free agent whatever his flag
    // never found: away on loan, hidden, retired, the user's own, a Null flag
    imposta(102, "Forza = 999, SqPrestito = 4");
    imposta(103, "Forza = 999, Nascosto = 1");
    imposta(104, "Forza = 999, Ritiro = 1");
    imposta(1, "Forza = 999");
    imposta(105, "Forza = 999, SqPrestito = NULL");

    const auto r = RicercaMercato({});
    ASSERT_GE(r.size(), 6u);
    // Unlisted players in the 13-player club are open to negotiation, those in the 12-player club
    // only by exchange, the loan flag gives a loan, and player 19 is a free agent with flag 0.
    const TipoAffare attesi[] = {TipoAffare::Cedibile,          TipoAffare::Trattativa, TipoAffare::CedibileScambio,
                                 TipoAffare::TrattativaScambio, TipoAffare::Prestito,   TipoAffare::Svincolato};
    const char* etichette[] = {"CEDI", "TRAT", "CEDISC", "TRATSC", "PRES", "FREE"};
    const char* segni[] = {" (CEDIBILE)",
                           "",
                           " (CEDIBILE) (NECESSARIO SCAMBIO)",
                           " (NECESSARIO SCAMBIO)",
                           " (DISPONIBILE PER PRESTITO)",
                           " (FREE AGENT - SOLO RISCATTO)"};
    std::vector<int> primi = ids(r);
    primi.resize(6);
    EXPECT_EQ(primi, (std::vector<int>{100, 101, 200, 201, 202, 19}));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(r[i].tipo, attesi[i]) << i;
        EXPECT_EQ(EtichettaAffare(r[i].tipo), etichette[i]);
        EXPECT_EQ(SegniAffare(r[i].tipo), segni[i]);
    }
    // The free agent, the loan and the sale are priced by their own formulas from the strength and
    // an age of 25.
    EXPECT_EQ(r[5].prezzo, PrezzoSvincolato(985, 25));
    EXPECT_EQ(r[4].prezzo, PrezzoPrestito(PrezzoRichiesto(986, 25), 1.0));
    EXPECT_EQ(r[0].prezzo, PrezzoRichiesto(990, 25));
    // The whole search finds 16 players.
    EXPECT_EQ(RicercaMercato({}).size(), 16u);
}

TEST_F(MercatoLogica, TheClubRosterShowsLeagueOrCupStatisticsAndTheOwnRosterItsLocks) {
    // Over 10 games: 95 points give 9.5, a rating of -13 gives -1.3 and 2 made of 3 two-point
    // shots give 2/3; with no three-point attempts there is no percentage at all.
    imposta(7, "PG = 10, PT = 95, VAL = -13, T2 = 3, S2 = 2, T3 = 0, S3 = 0, TLT = 7, TLS = 1");
    const auto rosa = GiocatoriSquadra(4);
    ASSERT_EQ(ids(rosa), (std::vector<int>{7, 8, 9, 10}));
    EXPECT_DOUBLE_EQ(rosa[0].punti, 9.5);
    EXPECT_DOUBLE_EQ(rosa[0].valutazione, -1.3);
    EXPECT_NEAR(*rosa[0].perc2, 2.0 / 3, 1e-9);
    EXPECT_FALSE(rosa[0].perc3.has_value());
    // The second player has a games count of 0 rather than none, since his league row exists.
    EXPECT_EQ(*rosa[1].partite, 0);
    EXPECT_EQ(rosa[3].prezzo, PrezzoRichiesto(900, 25));
    // a foreign club: its cup statistics; a player without a cup row has none
    fx.inserisci(fx.tab(TabGiocatoriCoppe), {{"Id", 16}, {"PG", 2}, {"PT", 30}});
    const auto estera = GiocatoriSquadra(601);
    EXPECT_DOUBLE_EQ(estera[0].punti, 15);
    EXPECT_FALSE(estera[1].partite.has_value());

    imposta(1, "Eta = 35, EtaMax = 35");
    imposta(2, "RO = 99, SqPrestito = 4");  // on loan here: the loan icon over the lock
    imposta(3, "RO = 99");
    // A pending deal offering player 4 for player 8, which marks player 4 as in a negotiation.
    fx.inserisci(fx.tab(TabMercato), {{"Giocatore1", 4}, {"Giocatore2", 8}, {"conguaglio", 0}, {"Settimane", 2}});
    EXPECT_EQ(propria(1).blocco, StatoContratto::Ritiro);
    // On loan here and bound: the loan shows in place of the lock.
    EXPECT_EQ(propria(2).blocco, StatoContratto::InPrestito);
    EXPECT_EQ(propria(3).blocco, StatoContratto::Vincolato);
    EXPECT_TRUE(propria(4).inTrattativa);
    EXPECT_TRUE(propria(5).offribile());
    // A free player of strength 800 can be offered and is worth his exchange value.
    EXPECT_EQ(propria(5).valore, ValoreScambio(800, 25));
    EXPECT_EQ(ParametriRosa(), "Situazione attuale parametri: 4 Italiani (min 6), 0 Comunitari (max 4), 2 Extracomunitari (max 4)");
    EXPECT_EQ(CassaSquadra(), 5000);
    // the user's club is not among the clubs of its league; an empty league lists nothing
    const auto a = SquadreLega(Lega::A);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].id, 4);
    EXPECT_TRUE(SquadreLega(Lega::B1).empty());
}

// ---- filters -------------------------------------------------------------------

// Every choice of a family selects what the game's fragments select, the
// salary bands excepted at their meeting points.
TEST_F(MercatoLogica, FilterChoicesSelectWhatTheBandsName) {
    // One choice of checked bands in one family, with the condition it must select alike and the
    // caption it must give.
    struct Caso {
        FamigliaFasce famiglia;
        std::vector<bool> spuntate;
        const char* frammento;  // the condition as the game's dialogs wrote it
        const char* didascalia;
    };
    const Caso casi[] = {
        {FamigliaFasce::Forza, {}, "", "Qualsiasi"},
        {FamigliaFasce::Forza, {1, 0, 0, 0, 0, 0, 0}, "(Forza = 2000 OR Forza > 900)", "sopra 900"},
        {FamigliaFasce::Forza, {1, 1, 0, 0, 0, 0, 0}, "(Forza = 2000 OR Forza > 900 OR Forza BETWEEN 850 AND 900)", "sopra 850"},
        {FamigliaFasce::Forza, {0, 0, 0, 1, 0, 0, 0}, "(Forza = 2000 OR Forza BETWEEN 750 AND 800)", "da 750 a 800"},
        {FamigliaFasce::Forza,
         {0, 0, 0, 0, 1, 1, 1},
         "(Forza = 2000 OR Forza BETWEEN 700 AND 750 OR Forza BETWEEN 650 AND 700 OR Forza < 650)",
         "da 0 a 750"},
        {FamigliaFasce::Forza, {0, 0, 0, 0, 0, 0, 1}, "(Forza = 2000 OR Forza < 650)", "sotto 650"},
        {FamigliaFasce::Forza, {1, 1, 1, 1, 1, 1, 1}, "(1)", "sopra 0"},
        {FamigliaFasce::Eta, {0, 1, 1, 0, 0, 0}, "(Eta = 2000 OR Eta BETWEEN 29 AND 31 OR Eta BETWEEN 26 AND 28)", "da 26 a 31"},
        {FamigliaFasce::Eta, {1, 1, 0, 0, 0, 0}, "(Eta = 2000 OR Eta > 31 OR Eta BETWEEN 29 AND 31)", "oltre 29"},
        {FamigliaFasce::Eta, {0, 0, 1, 1, 0, 0}, "(Eta = 2000 OR Eta BETWEEN 26 AND 28 OR Eta BETWEEN 23 AND 25)", "da 23 a 28"},
        {FamigliaFasce::Eta, {1, 0, 0, 0, 0, 0}, "(Eta = 2000 OR Eta > 31)", "oltre 31"},
        {FamigliaFasce::Eta, {0, 0, 0, 0, 1, 1}, "(Eta = 2000 OR Eta BETWEEN 20 AND 22 OR Eta < 20)", "da 0 a 22"},
        {FamigliaFasce::Stipendio, {0, 0, 1, 0, 0}, "(ROUND(Stipendio * 36) BETWEEN 200000 AND 299999)", "da 200k a 300k"},
        {FamigliaFasce::Stipendio, {1, 1, 0, 0, 0}, "(ROUND(Stipendio * 36) >= 300000)", "oltre 300k"},
        {FamigliaFasce::Stipendio, {0, 0, 0, 0, 1}, "(ROUND(Stipendio * 36) < 100000)", "sotto 100k"},
        {FamigliaFasce::Stipendio, {1, 0, 0, 0, 0}, "(ROUND(Stipendio * 36) >= 400000)", "oltre 400k"},
    };
    // Players at each band's edges: strength and age on player 1, salary on 2.
    const std::vector<double> forze{649, 650, 700, 750, 800, 849, 850, 900, 901};
    const std::vector<int> eta{19, 20, 22, 23, 25, 26, 28, 29, 31, 32};
    const std::vector<double> stipendi{99999, 100000, 199999, 200000, 299999, 300000, 399999, 400000, 400001};
    // Strengths go to ids 300 to 308, ages to 309 to 318 and salaries to 319 to 327; a monthly
    // salary of s/36 makes ROUND(Stipendio * 36) give back s.
    int n = 300;
    for (double f : forze) fx.giocatore(n++, 4, QStringLiteral("G"), f, {{"Mercato", 1}});
    for (int e : eta) fx.giocatore(n++, 4, QStringLiteral("G"), 700, {{"Mercato", 1}, {"Eta", e}});
    for (double s : stipendi) fx.giocatore(n++, 4, QStringLiteral("G"), 700, {{"Mercato", 1}, {"Stipendio", s / 36}});

    for (const Caso& c : casi) {
        FiltriMercato f;
        (c.famiglia == FamigliaFasce::Forza ? f.forza : c.famiglia == FamigliaFasce::Eta ? f.eta : f.stipendio) = c.spuntate;
        Parametri p;
        // The condition may carry bound values, which are collected in p.
        const QString cond = CondizioniFiltri(f, fx.tab(TabImpostazioni), p);
        // Only the players added above (ids from 300) are selected, so the fixture's own players
        // cannot change the sets.
        const auto seleziona = [&](const QString& w, const Parametri& pp) {
            QSet<int> s;
            Cursore q = fx.sav().query(
                QStringLiteral("SELECT Id FROM %1 G WHERE Id >= 300%2").arg(g(), w.isEmpty() ? QString() : QStringLiteral(" AND ") + w),
                pp);
            while (q.next()) s.insert(q.valore(0).toInt());
            return s;
        };
        // Both conditions are compared by the sets of ids they select, not by their text.
        EXPECT_EQ(seleziona(cond, p), seleziona(QString::fromUtf8(c.frammento), {})) << c.didascalia;
        // Every case above is a contiguous choice of bands.
        EXPECT_TRUE(FasceContigue(c.spuntate));
        EXPECT_EQ(DidascaliaFasce(c.famiglia, c.spuntate), QString::fromUtf8(c.didascalia));
    }
    // 400,000 a year is "oltre 400k" (the bands meet without a gap)
    FiltriMercato f;
    f.stipendio = {1, 0, 0, 0, 0};
    const auto lista = ListaMercato(ListaVendita::Cedibili, f);
    // Players 326 and 327 earn 400,000 and 400,001 a year: 400,000 belongs to the top band.
    EXPECT_EQ(ids(lista), (std::vector<int>{326, 327}));
    f.stipendio = {0, 1, 0, 0, 0};
    // The second band holds 300,000 (player 324) and 399,999 (player 325), but not 400,000.
    EXPECT_EQ(ids(ListaMercato(ListaVendita::Cedibili, f)), (std::vector<int>{324, 325}));

    // not contiguous: refused (the dialog shows its message and stays)
    EXPECT_FALSE(FasceContigue({1, 0, 1, 0, 0, 0, 0}));
    EXPECT_FALSE(FasceContigue({0, 1, 0, 0, 0, 1}));
    EXPECT_TRUE(FasceContigue({0, 0, 0}));
    EXPECT_EQ(TitoloFasce(FamigliaFasce::Eta), QString::fromUtf8("Selezione Età"));
}

// A player with two roles (AG/C), one with a country outside every class and one with a role
// outside every group.
TEST_F(MercatoLogica, RoleAndNationalityClassesAndTheirCaptions) {
    fx.giocatore(300, 4, QStringLiteral("AG/C"), 700, {{"Mercato", 1}, {"Stato", "SWE"}});
    fx.giocatore(301, 4, QStringLiteral("PM/G"), 700, {{"Mercato", 1}, {"Stato", "USA"}});
    fx.giocatore(302, 4, QStringLiteral("C"), 700, {{"Mercato", 1}, {"Stato", "ZZZ"}});  // a country without a class
    fx.giocatore(303, 4, QStringLiteral("XX"), 700, {{"Mercato", 1}});                   // a role of no group
    FiltriMercato f;
    f.ruoli = {0, 0, 0, 0, 1};
    // The fifth group (C) picks player 300, whose AG/C includes C, and player 302.
    EXPECT_EQ(ids(ListaMercato(ListaVendita::Cedibili, f)), (std::vector<int>{300, 302}));
    EXPECT_EQ(DidascaliaClassi(FamigliaClassi::Ruolo, f.ruoli), "C");
    f.ruoli = {1, 1, 0, 0, 0};
    // The first two groups pick only the PM/G player.
    EXPECT_EQ(ids(ListaMercato(ListaVendita::Cedibili, f)), (std::vector<int>{301}));
    EXPECT_EQ(DidascaliaClassi(FamigliaClassi::Ruolo, f.ruoli), "PM+G");
    f.ruoli = {1, 1, 1, 1, 1};  // every group: the role of no group is left out
    // With every group checked the player whose role is in no group is still left out, so 3 of the
    // 4 remain.
    EXPECT_EQ(ListaMercato(ListaVendita::Cedibili, f).size(), 3u);
    EXPECT_EQ(DidascaliaClassi(FamigliaClassi::Ruolo, {}), "PM+G+AP+AG+C");

    f = {};
    // The second and third classes pick the Swedish and the American players.
    f.nazionalita = {0, 1, 1};
    EXPECT_EQ(ids(ListaMercato(ListaVendita::Cedibili, f)), (std::vector<int>{300, 301}));
    EXPECT_EQ(DidascaliaClassi(FamigliaClassi::Nazionalita, {1, 0, 1}), "ITA+EXT");
    // Every class checked still leaves out the country with no class; no filter at all lists all
    // four.
    f.nazionalita = {1, 1, 1};  // every class: the country without one is left out
    EXPECT_EQ(ListaMercato(ListaVendita::Cedibili, f).size(), 3u);
    EXPECT_EQ(ListaMercato(ListaVendita::Cedibili, {}).size(), 4u);
}

// ---- search window and transfer log --------------------------------------------

TEST_F(MercatoLogica, SearchTextsAreMatchedAsTyped) {
    // Names holding a quote, a percent sign and an underscore, plus a name that differs from one
    // of them only by that underscore.
    imposta(7, "Cognome = 'D''Amico'");
    imposta(8, "Cognome = '100%Rossi'");
    imposta(9, "Cognome = 'Del_Piero'");
    imposta(10, "Cognome = 'Delpiero'");
    imposta(18, "Cognome = 'D''Ambra'");  // a DALT club: never found
    const auto nomi = [](const std::vector<RisultatoRicerca>& v) {
        QStringList s;
        for (const auto& r : v) s << r.nome;
        return s;
    };
    // The typed characters match only themselves: "'a" finds D'Amico but not D'Ambra, who plays
    // for a DALT club, "%" finds only 100%Rossi and "l_p" does not match Delpiero.
    EXPECT_EQ(nomi(CercaGiocatori(QStringLiteral("'a"))), QStringList{"D'Amico"});
    EXPECT_EQ(nomi(CercaGiocatori(QStringLiteral("%"))), QStringList{"100%Rossi"});
    EXPECT_EQ(nomi(CercaGiocatori(QStringLiteral("l_p"))), QStringList{"Del_Piero"});
    // The match ignores case: "amico" finds D'Amico.
    const auto r = CercaGiocatori(QStringLiteral("amico"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].club, 4);
    EXPECT_EQ(r[0].nomeClub, "Delfini Napoli");
    EXPECT_EQ(r[0].terza, "PM");
    // Every player named Giocatore who is not at a DALT club matches, but only twelve are
    // returned.
    EXPECT_EQ(CercaGiocatori(QStringLiteral("Giocatore")).size(), 12u);

    // A club with no players has no average strength, so no bar.
    fx.squadra(60, QStringLiteral("Vuoti"), QStringLiteral("Nessuno"), QStringLiteral("B2A"));
    const auto s = CercaSquadre(QStringLiteral("uot"));
    ASSERT_EQ(s.size(), 1u);
    EXPECT_FALSE(s[0].forzaMedia.has_value());  // no players, no bar
    const auto n = CercaSquadre(QStringLiteral("napoli"));
    ASSERT_EQ(n.size(), 1u);
    // Club 4's four players average (750 + 730 + 720 + 900) / 4 = 775.
    EXPECT_DOUBLE_EQ(*n[0].forzaMedia, (750 + 730 + 720 + 900) / 4.0);
    EXPECT_EQ(n[0].terza, "A");
    EXPECT_TRUE(CercaSquadre(QStringLiteral("Italia")).empty());
    // Club 902's series NAZXEU does not start with NAZ_, so in national mode it is not found and
    // only 901 is.
    fx.squadra(902, QStringLiteral("NAZxA"), QStringLiteral(""), QStringLiteral("NAZXEU"));  // not the prefix NAZ_
    ctx().ModalitaNazionale = true;
    const auto naz = CercaSquadre(QStringLiteral("a"));
    ASSERT_EQ(naz.size(), 1u);
    EXPECT_EQ(naz[0].id, 901);
    EXPECT_EQ(naz[0].terza, "NAZ");
    EXPECT_FALSE(SquadraConScheda(999));
    EXPECT_TRUE(SquadraConScheda(99));
}

// The season's end rewrites the players table in another order (its rows
// then lie by club): the found players keep the players' own order, by id,
// and the limit keeps the same first ones.
TEST_F(MercatoLogica, SearchResultsFollowTheIdsWhateverOrderTheTableKeeps) {
    const QString tabella = g();
    // Each order leaves the table's rows stored in a different sequence from their ids.
    for (const char* ordine : {"Id DESC", "Squadra, Id", "Squadra DESC, Posiz DESC"}) {
        SCOPED_TRACE(ordine);
        // The rows are copied out, deleted and written back in the given order, so their rowids
        // follow that order.
        fx.sav().exec(QStringLiteral("CREATE TEMP TABLE copia AS SELECT * FROM %1").arg(tabella));
        fx.sav().exec(QStringLiteral("DELETE FROM %1").arg(tabella));
        fx.sav().exec(QStringLiteral("INSERT INTO %1 SELECT * FROM temp.copia ORDER BY %2").arg(tabella, QLatin1String(ordine)));
        fx.sav().exec(QStringLiteral("DROP TABLE temp.copia"));
        // Without this the reordering could have left rowid equal to Id and the test would prove
        // nothing.
        ASSERT_GT(fx.conta(tabella, QStringLiteral("rowid <> Id")), 0);
        std::vector<int> v;
        for (const RisultatoRicerca& r : CercaGiocatori(QStringLiteral("Giocatore"))) v.push_back(r.id);
        // 19 found (18 plays for a DALT club), the first twelve shown
        EXPECT_EQ(v, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    }
}

TEST_F(MercatoLogica, TheTransferLogCoversEveryC1GroupAndEveryForeignCode) {
    // Three C1 groups and four foreign codes.
    const char* serie[] = {"C1A", "C1E", "C1H", "EU", "ULE", "FIBA", "FEC"};
    int id = 70;
    // Clubs 70 to 76, one per series, each receiving player 7 from club 4 on the same date.
    for (const char* s : serie) {
        fx.squadra(id, QStringLiteral("S%1").arg(id), QStringLiteral("C"), QLatin1String(s));
        fx.inserisci(fx.tab(TabTrasferimenti), {{"Data", "2007-10-02"}, {"Gioc", 7}, {"Da", 4}, {"A", id}, {"Cifra", 1500}});
        ++id;
    }
    // A release to club 999, a month earlier, from a C1 club.
    fx.inserisci(fx.tab(TabTrasferimenti), {{"Data", "2007-09-02"}, {"Gioc", 14}, {"Da", 443}, {"A", 999}, {"Cifra", 0}});
    // A C1 filter takes the three C1 groups and the foreign filter the four foreign codes; neither
    // takes the release while releases are excluded.
    EXPECT_EQ(RigheTrasferimenti(SerieLega(Lega::C1), false).size(), 3u);
    EXPECT_EQ(RigheTrasferimenti(SerieEstere(), false).size(), 4u);
    // Asking for releases gives only the row to club 999.
    const auto tagli = RigheTrasferimenti(SerieLega(Lega::C1), true);
    ASSERT_EQ(tagli.size(), 1u);
    EXPECT_EQ(tagli[0].mese, "09/2007");
    EXPECT_TRUE(tagli[0].nomeA.startsWith(QStringLiteral("Liberi")));
    EXPECT_EQ(tagli[0].nomeDa, "Lupi Lecco");
    // newest first; on one date the later written first
    const auto est = RigheTrasferimenti(SerieEstere(), false);
    // All foreign rows share one date, so the last written (club 76) comes first.
    EXPECT_EQ(est[0].a, 76);
    EXPECT_EQ(est[0].cifra, 1500);
    EXPECT_EQ(SerieUtente(), std::vector<QString>{"A"});
}

// ---- the deal ------------------------------------------------------------------

TEST_F(MercatoLogica, ComposingTheDealKeepsTheBalanceAndClearsTheExchangeForLoansAndFreeAgents) {
    imposta(7, "Mercato = 1");
    Affare a;
    RigaMercato t = riga(GiocatoriSquadra(4), 7);
    ScegliObiettivo(a, t);
    // The offer is in units while the price is in thousands: price × 1000.
    EXPECT_EQ(a.offerta, t.prezzo * 1000);
    // Player 1 is worth more than the target, so the balance goes below 0 and the offer follows
    // it, no longer editable.
    ASSERT_TRUE(ScegliScambio(a, propria(1)));  // worth more than the target
    EXPECT_LT(a.saldo(), 0);
    EXPECT_EQ(a.offerta, a.saldo() * 1000);
    EXPECT_FALSE(a.importoModificabile());
    imposta(2, "RO = 99");
    // A bound player cannot be the exchange, and the earlier exchange player 1 stays chosen.
    EXPECT_FALSE(ScegliScambio(a, propria(2)));
    EXPECT_EQ(a.scambio, 1);

    RigaMercato prestito = t;
    prestito.tipo = TipoAffare::Prestito;
    ScegliObiettivo(a, prestito);
    // Choosing a loan clears the exchange, and no exchange can be set on it.
    EXPECT_EQ(a.scambio, 0);  // else he would be given away for nothing
    EXPECT_FALSE(ScegliScambio(a, propria(1)));
    EXPECT_FALSE(ImpostaOfferta(a, -1000));
    // A negative amount is refused and a fractional one is cut to whole units.
    EXPECT_TRUE(ImpostaOfferta(a, 1500000.4));
    EXPECT_EQ(a.offerta, 1500000);
    TogliObiettivo(a);
    // With no target the submission does nothing.
    EXPECT_EQ(InviaOfferta(a), EsitoOfferta::Nessuna);
}

TEST_F(MercatoLogica, EachCheckRefusesWithItsMessageAndWritesNothing) {
    // Club 50 has only 12 players, so its listed player 100 is sold only by exchange.
    SquadraConGiocatori(fx, 50, QStringLiteral("A2"), 100, 12, 5, 700);  // a short club
    imposta(100, "Mercato = 1");
    const auto cedibile = riga(ListaMercato(ListaVendita::Cedibili, {}), 100);
    // Player 8 is lent out to club 21.
    imposta(8, "SqPrestito = 21");

    struct Caso {
        const char* nome;
        std::function<void(Affare&)> prepara;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"on loan elsewhere", [&](Affare& a) { ScegliObiettivo(a, riga(GiocatoriSquadra(4), 8)); },
         "Il giocatore è attualmente in prestito e non può essere contrattato!"},
        {"not confirmed",
         [&](Affare& a) {
             ScegliObiettivo(a, riga(GiocatoriSquadra(4), 7));
             // The user answers no to the confirmation, so no message text is checked for this
             // case.
             autopilota().impostaRisposta(QStringLiteral("NO"));
         },
         nullptr},
        {"in a pending deal",
         [&](Affare& a) {
             fx.inserisci(fx.tab(TabMercato), {{"Giocatore1", 0}, {"Giocatore2", 7}, {"conguaglio", 10}, {"Settimane", 3}});
             ScegliObiettivo(a, riga(GiocatoriSquadra(4), 7));
         },
         "Il giocatore è già coinvolto in un'altra trattativa!"},
        {"exchange player in a pending deal",
         [&](Affare& a) {
             fx.inserisci(fx.tab(TabMercato), {{"Giocatore1", 2}, {"Giocatore2", 9}, {"conguaglio", 10}, {"Settimane", 3}});
             ScegliObiettivo(a, riga(GiocatoriSquadra(4), 7));
             RigaPropria p = propria(2);
             // A stale copy of the roster row, in which player 2 is not yet in the other deal; the
             // check on submission must still refuse him.
             p.inTrattativa = false;  // as the screen held him before the other deal
             ScegliScambio(a, p);
         },
         "Il giocatore è già coinvolto in un'altra trattativa!"},
        {"no cash",
         [&](Affare& a) {
             ScegliObiettivo(a, riga(GiocatoriSquadra(4), 10));
             // One unit above the cash the check allows.
             ImpostaOfferta(a, 5000001);
         },
         "Non ci sono fondi sufficienti!"},
        {"24 under contract",
         [&](Affare& a) {
             // Eighteen more players take the user's club from six to 24 under contract.
             for (int i = 0; i < 18; ++i) fx.giocatore(400 + i, 3, QStringLiteral("G"), 600);
             ScegliObiettivo(a, riga(GiocatoriSquadra(4), 7));
         },
         "Avete già 24 giocatori sotto contratto!"},
        {"exchange required", [&](Affare& a) { ScegliObiettivo(a, cedibile); }, "Il giocatore è disponibile solo per scambio!"},
        {"a fifth negotiation",
         [&](Affare& a) {
             // Four negotiations already pending.
             for (int i : {11, 12, 13, 14})
                 fx.inserisci(fx.tab(TabMercato), {{"Giocatore1", 0}, {"Giocatore2", i}, {"conguaglio", 10}, {"Settimane", 3}});
             ScegliObiettivo(a, riga(GiocatoriSquadra(4), 7));
         },
         "E' possibile effettuare solo 4 trattative in contemporanea!\nAttendere l'esito di quest'ultima."},
    };
    // Each case starts with no messages, a yes answer, no market rows and none of the extra
    // players.
    for (const Caso& c : casi) {
        autopilota().svuota();
        autopilota().impostaRisposta(QStringLiteral("SI"));
        fx.sav().exec(QStringLiteral("DELETE FROM %1").arg(fx.tab(TabMercato)));
        fx.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Id >= 400").arg(g()));
        Affare a;
        c.prepara(a);
        // The snapshot follows the set-up, so it shows whether the submission alone wrote
        // anything.
        const QString prima = istantanea();
        EXPECT_EQ(InviaOfferta(a), EsitoOfferta::Fermata) << c.nome;
        EXPECT_EQ(istantanea(), prima) << c.nome;
        if (c.messaggio) {
            EXPECT_EQ(messaggi().last(), QString::fromUtf8(c.messaggio)) << c.nome;
        }
    }
    // an exchange keeps the count: 24 under contract may still exchange
    autopilota().impostaRisposta(QStringLiteral("SI"));
    fx.sav().exec(QStringLiteral("DELETE FROM %1").arg(fx.tab(TabMercato)));
    for (int i = 0; i < 18; ++i) fx.giocatore(400 + i, 3, QStringLiteral("G"), 600);
    Affare a;
    ScegliObiettivo(a, riga(GiocatoriSquadra(4), 7));
    ScegliScambio(a, propria(2));
    // An exchange sends a player away as one arrives, so the 24-player limit does not stop it.
    EXPECT_EQ(InviaOfferta(a), EsitoOfferta::Memorizzata);
}

TEST_F(MercatoLogica, ANegotiationIsStoredWithItsRatioAndCalledOffWhole) {
    // A draw of 0.99 sets the wait to 6 weeks.
    Estrazioni e({0.99});  // the wait: 6
    Affare a;
    ScegliObiettivo(a, riga(GiocatoriSquadra(4), 7));
    const double prezzo = a.prezzo;
    // An offer of 90% of the price.
    ImpostaOfferta(a, prezzo * 1000 * 0.9);
    EXPECT_EQ(InviaOfferta(a), EsitoOfferta::Memorizzata);
    EXPECT_EQ(messaggi().first(), QStringLiteral("Confermate l'offerta di ") + FormatoNumero(prezzo * 900) +
                                      QString::fromUtf8("€ per il giocatore Giocatore 7?"));
    // The stored balance is in thousands: the price times 0.9, rounded to a whole number.
    EXPECT_EQ(fx.conta(fx.tab(TabMercato), QStringLiteral("Giocatore1 = 0 AND Giocatore2 = 7 AND conguaglio = ? AND Settimane = 6"),
                       {Valore(static_cast<double>(CLng(prezzo * 0.9)))}),
              1);
    // The ratio is stored under MERXATO with Formula "<exchange>_<target>": 0_7 for no exchange
    // and player 7.
    EXPECT_EQ(fx.valore(QStringLiteral("SELECT Valore FROM %1 WHERE Chiave = 'MERXATO' AND Formula = '0_7'").arg(fx.tab(TabImpostazioni)))
                  .toString(),
              "0.9");
    // Storing a negotiation does not move the player.
    EXPECT_EQ(Campo(fx, "Squadra", 7).toInt(), 4);  // nothing moves yet

    // an exchange worth more than the target: no money, ratio 1
    Affare b;
    // Player 1 is worth more than player 9: no money changes hands and the ratio stored is 1.
    ScegliObiettivo(b, riga(GiocatoriSquadra(4), 9));
    ScegliScambio(b, propria(1));
    EXPECT_EQ(InviaOfferta(b), EsitoOfferta::Memorizzata);
    EXPECT_EQ(fx.conta(fx.tab(TabMercato), QStringLiteral("Giocatore1 = 1 AND Giocatore2 = 9 AND conguaglio = 0")), 1);
    EXPECT_EQ(fx.valore(QStringLiteral("SELECT Valore FROM %1 WHERE Formula = '1_9'").arg(fx.tab(TabImpostazioni))).toString(), "1");

    // The second negotiation stored is the second one listed.
    const auto aperte = TrattativeAperte();
    ASSERT_EQ(aperte.size(), 2u);
    EXPECT_EQ(aperte[1].obiettivo, 9);
    EXPECT_EQ(aperte[1].cognomeScambio, "Giocatore 1");
    EXPECT_EQ(aperte[1].squadra, "Delfini Napoli");

    // Calling off removes both its market row and its MERXATO row.
    AnnullaTrattativa(7);
    EXPECT_EQ(NumeroTrattative(), 1);
    EXPECT_EQ(fx.conta(fx.tab(TabImpostazioni), QStringLiteral("Chiave = 'MERXATO'")), 1);
    EXPECT_FALSE(InTrattativa(7));
}

TEST_F(MercatoLogica, TheImmediateAnswerFollowsTheRatioAndTheDraw) {
    CaricaStaff();  // GM 3 stars
    ASSERT_EQ(staff().StelleGM, 3);
    // Enough cash that money never stops these deals.
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Soldi = 100000 WHERE Id = 3").arg(fx.tab(TabSquadre)));
    struct Caso {
        double quota;  // offer / price
        double draw;
        EsitoOfferta esito;
    };
    // ratio = quota × 1.03: from 1.01 yes, below 0.85 no, in between r × 50 ≤ 25 × ratio
    const Caso casi[] = {{1.01 / 1.03 + 0.0001, 0.99, EsitoOfferta::Conclusa},
                         {0.85 / 1.03 - 0.001, 0.0, EsitoOfferta::Rifiutata},
                         {0.85 / 1.03 + 0.001, 0.42, EsitoOfferta::Conclusa},
                         {0.85 / 1.03 + 0.001, 0.43, EsitoOfferta::Rifiutata},
                         {0.95, 0.489, EsitoOfferta::Conclusa},
                         {0.95, 0.49, EsitoOfferta::Rifiutata}};
    int id = 500;
    for (const Caso& c : casi) {
        // Each case gets its own club (500 to 505), so one concluded deal cannot affect the next.
        SquadraConGiocatori(fx, id, QStringLiteral("A2"), id * 100, 13, 5, 700);
        imposta(id * 100, "Mercato = 1, Forza = 800, Eta = 30");
        Affare a;
        ScegliObiettivo(a, riga(ListaMercato(ListaVendita::Cedibili, {}), id * 100));
        ImpostaOfferta(a, a.prezzo * 1000 * c.quota);
        // The fixed draw holds only for this case's submission.
        Estrazioni e({c.draw});
        EXPECT_EQ(InviaOfferta(a), c.esito) << c.quota << " " << c.draw;
        EXPECT_EQ(Campo(fx, "Squadra", id * 100).toInt(), c.esito == EsitoOfferta::Conclusa ? 3 : id);
        // Whether signed or refused, the player leaves the market.
        EXPECT_EQ(Campo(fx, "Mercato", id * 100).toInt(), 0);  // signed or off the market
        if (c.esito == EsitoOfferta::Rifiutata) {
            EXPECT_EQ(
                messaggi().last(),
                QStringLiteral("La Società Club%1 Citta%1 considera la vostra offerta di Mercato inadeguata alla contrattazione").arg(id));
        }
        ++id;
    }
}

TEST_F(MercatoLogica, EachRoadOfTheImmediateDealWritesItsRows) {
    CaricaStaff();
    SquadraConGiocatori(fx, 50, QStringLiteral("A2"), 100, 13, 5, 700);
    // The target has an injury date, which does not stop the purchase.
    imposta(100, "Mercato = 1, Forza = 760, Eta = 28, DATAINF = '2007-12-01'");
    imposta(101, "Mercato = 2, Forza = 780, Eta = 27");
    imposta(19, "Mercato = 1, Forza = 700");

    // a purchase with a player in exchange
    Affare a;
    ScegliObiettivo(a, riga(ListaMercato(ListaVendita::Cedibili, {}), 100));
    ASSERT_TRUE(ScegliScambio(a, propria(6)));
    // Player 6, of strength 700, goes for his exchange value at age 25.
    const double w = ValoreScambio(700, 25);
    const double saldo = a.saldo();
    EXPECT_EQ(InviaOfferta(a), EsitoOfferta::Conclusa);
    EXPECT_EQ(Campo(fx, "Squadra", 100).toInt(), 3);
    EXPECT_EQ(Campo(fx, "Squadra", 6).toInt(), 50);
    // The target's transfer row carries the balance, the exchange player's row his exchange value,
    // and the finance entry the balance's opposite.
    EXPECT_EQ(fx.conta(fx.tab(TabTrasferimenti), QStringLiteral("Gioc = 100 AND Da = 50 AND A = 3 AND Cifra = ?"), {saldo}), 1);
    EXPECT_EQ(fx.conta(fx.tab(TabTrasferimenti), QStringLiteral("Gioc = 6 AND Da = 3 AND A = 50 AND Cifra = ?"), {w}), 1);
    EXPECT_DOUBLE_EQ(Movimenti(fx, "Mercato"), -saldo);
    EXPECT_EQ(Notizie(fx, "Nuovo acquisto"),
              QStringList{QString::fromUtf8("Il nuovo acquisto Giocatore 100 è già a disposizione del Coach")});
    EXPECT_EQ(messaggi().last(), "Hai ingaggiato il giocatore Giocatore 100.");

    // a loan: no transfer log, the lender stays owner, salary from strength
    Affare b;
    ScegliObiettivo(b, riga(ListaMercato(ListaVendita::Prestiti, {}), 101));
    EXPECT_EQ(InviaOfferta(b), EsitoOfferta::Conclusa);
    EXPECT_EQ(Campo(fx, "Squadra", 101).toInt(), 3);
    // On a loan the player moves to club 3 with the lender noted in SqPrestito, no years of
    // contract and no transfer row.
    EXPECT_EQ(Campo(fx, "SqPrestito", 101).toInt(), 50);
    EXPECT_EQ(Campo(fx, "Durata", 101).toInt(), 0);
    EXPECT_NEAR(Campo(fx, "Stipendio", 101).toDouble(), 180.0 / 19 * 1000, 1e-6);
    EXPECT_EQ(fx.conta(fx.tab(TabTrasferimenti), QStringLiteral("Gioc = 101")), 0);
    EXPECT_EQ(messaggi().last(), "Hai ottenuto il prestito del giocatore Giocatore 101.");

    // a loan of a player below 600 never pays the user
    imposta(102, "Mercato = 2, Forza = 560");
    Affare c;
    ScegliObiettivo(c, riga(ListaMercato(ListaVendita::Prestiti, {}), 102));
    EXPECT_EQ(InviaOfferta(c), EsitoOfferta::Conclusa);
    EXPECT_EQ(Campo(fx, "Stipendio", 102).toDouble(), 0);

    // a free agent: bound for the season
    Affare d;
    ScegliObiettivo(d, riga(ListaMercato(ListaVendita::Svincolati, {}), 19));
    EXPECT_EQ(InviaOfferta(d), EsitoOfferta::Conclusa);
    EXPECT_EQ(Campo(fx, "Squadra", 19).toInt(), 3);
    // A free agent comes bound (RO 99) and is logged from club 999.
    EXPECT_EQ(Campo(fx, "RO", 19).toInt(), 99);
    EXPECT_EQ(fx.conta(fx.tab(TabTrasferimenti), QStringLiteral("Gioc = 19 AND Da = 999 AND A = 3")), 1);
    // every new player is in the user's line-up order
    EXPECT_GT(Campo(fx, "Posiz", 19).toInt(), 0);
}

TEST_F(MercatoLogica, AFreeAgentTooStrongForTheSquadRefusesAndLeavesTheList) {
    // With a 3-star GM a free agent is refused when his strength is over the squad's average times
    // 1.06.
    CaricaStaff();  // 3 stars: limit average × 1.06
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Soldi = 100000 WHERE Id = 3").arg(fx.tab(TabSquadre)));
    imposta(19, "Mercato = 1, Forza = 900");
    Affare a;
    ScegliObiettivo(a, riga(ListaMercato(ListaVendita::Svincolati, {}), 19));
    EXPECT_EQ(InviaOfferta(a), EsitoOfferta::Rifiutata);
    EXPECT_EQ(messaggi().last(),
              "Il giocatore Giocatore 19 desidera giocare ad altri livelli competitivi e non gradisce la vostra offerta.");
    // The refused free agent stays at club 999 and is no longer listed.
    EXPECT_EQ(Campo(fx, "Squadra", 19).toInt(), 999);
    EXPECT_TRUE(ListaMercato(ListaVendita::Svincolati, {}).empty());

    // a balance of 0 weighs as the price: with no stars, a draw decides
    ResetStaff();
    imposta(19, "Mercato = 1, Forza = 650");
    ScegliObiettivo(a, riga(ListaMercato(ListaVendita::Svincolati, {}), 19));
    // With offer and price both 0, the balance counts as the price, so the ratio is 1.
    ImpostaOfferta(a, 0);
    a.prezzo = 0;
    // A draw of 0.5 gives 0.5 × 50 = 25, equal to 25 × 1, so the deal concludes.
    Estrazioni e({0.5});
    EXPECT_EQ(InviaOfferta(a), EsitoOfferta::Conclusa);  // 0.5 × 50 ≤ 25 × 1
}

}  // namespace
}  // namespace corvana::test
