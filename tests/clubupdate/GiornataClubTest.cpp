// The daily club update: injuries, countdowns, sponsors, form, works,
// maintenance and the monthly block's once-a-month rule.
#include "clubupdate/AiutoClub.h"

#include "aftermath/Condizione.h"
#include "career/IstantaneaCarriera.h"
#include "clubupdate/BloccoMensile.h"
#include "clubupdate/Collegamenti.h"
#include "clubupdate/GiornataClub.h"
#include "clubupdate/TrasferimentiComputer.h"
#include "core/SquadreRiservate.h"
#include "core/Staff.h"
#include "engine/CaricaPartita.h"
#include "market/Contratti.h"
#include "matchday/CollegaGioco.h"
#include "platform/base/Stato.h"
#include "support/StatoCarriera.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace corvana::test {
namespace {

class GiornataClub : public ::testing::Test {
protected:
    void SetUp() override {
        CollegaLogicaGioco();
        // The sample's clubs are too short for a real line-up, which would
        // restore their form: the daily steps are tested without it.
        ImpostaFormazioneAutomatica([](int) {});
        // Daily tests: October's monthly block is done already.
        SegnaMeseElaborato(Data(2007, 10, 1));
    }
    void TearDown() override { RipristinaCollegamenti(); }

    // A played day: the games given, on `data`.
    GiornoGiocato gioca(const QString& data, std::initializer_list<std::pair<QString, int>> partite) {
        for (const auto& [serie, gio] : partite) fx.partita(data, serie, 443, 14, 70, 60, {{"Gio", gio}});
        return GiornoDaCalendario(*Data::daIso(data));
    }
    QString giocatori() const { return fx.tab(TabGiocatori); }

    FixtureCarriera fx;
};

TEST_F(GiornataClub, InjuredPlayersReturn) {
    fx.sav().exec(
        QStringLiteral("UPDATE %1 SET DATAINF = '2007-10-14', TIPOINF = 2, TERAPIA = 1, Forma = 60 WHERE Id = 1").arg(giocatori()));
    fx.sav().exec(QStringLiteral("UPDATE %1 SET DATAINF = '2007-10-20', TIPOINF = 2 WHERE Id = 2").arg(giocatori()));
    fx.sav().exec(QStringLiteral("UPDATE %1 SET DATAINF = '2007-10-13', TIPOINF = 3, Forma = 40 WHERE Id IN (7, 11)").arg(giocatori()));
    fx.sav().exec(QStringLiteral("UPDATE %1 SET MVP = NULL WHERE Id = 11").arg(giocatori()));
    // Another club's player still out, his form out of range: only the form changes.
    fx.giocatore(120, 4, "AP", 700, {{"DATAINF", QStringLiteral("2007-10-20")}, {"TIPOINF", 2}, {"TERAPIA", 1}, {"Forma", 130}});

    // A C1 day: the user's player is back, the other clubs' players wait.
    ElaboraGiornata(gioca(QStringLiteral("2007-10-16"), {{"C1A", 2}}));
    EXPECT_TRUE(Campo(fx, "DATAINF", 1).isNull());
    EXPECT_EQ(Campo(fx, "TERAPIA", 1).toInt(), 0);
    EXPECT_EQ(Campo(fx, "TIPOINF", 1).toInt(), 0);
    EXPECT_EQ(Campo(fx, "Forma", 1).toInt(), 60);
    EXPECT_EQ(Notizie(fx, "Infortunio recuperato"), QStringList{"Il giocatore Giocatore 1 è rientrato dall'infortunio"});
    EXPECT_FALSE(Campo(fx, "DATAINF", 2).isNull());
    EXPECT_FALSE(Campo(fx, "DATAINF", 7).isNull());

    // The next league day heals them with full form, without news.
    ElaboraGiornata(gioca(QStringLiteral("2007-10-17"), {{"A", 3}}));
    for (int id : {7, 11}) {
        EXPECT_TRUE(Campo(fx, "DATAINF", id).isNull()) << id;
        EXPECT_EQ(Campo(fx, "TIPOINF", id).toInt(), 0) << id;
        EXPECT_EQ(Campo(fx, "Forma", id).toInt(), 100) << id;
    }
    EXPECT_EQ(Campo(fx, "MVP", 11), Valore(0));
    EXPECT_EQ(Campo(fx, "DATAINF", 120).toString(), QStringLiteral("2007-10-20"));
    EXPECT_EQ(Campo(fx, "TIPOINF", 120).toInt(), 2);
    EXPECT_EQ(Campo(fx, "TERAPIA", 120).toInt(), 1);
    EXPECT_EQ(Campo(fx, "Forma", 120).toInt(), 100);
    EXPECT_EQ(Notizie(fx, "Infortunio recuperato").size(), 1);
}

// The user's players back from injury are announced in order of id,
// whatever order their rows were written in.
TEST_F(GiornataClub, ReturnsAreAnnouncedInOrderOfId) {
    for (int id : {131, 130})
        fx.giocatore(id, FixtureCarriera::kSquadraUtente, "AP", 700, {{"DATAINF", QStringLiteral("2007-10-14")}, {"TIPOINF", 2}});
    ElaboraGiornata(gioca(QStringLiteral("2007-10-16"), {{"C1A", 2}}));
    EXPECT_EQ(Notizie(fx, "Infortunio recuperato"), (QStringList{"Il giocatore Giocatore 130 è rientrato dall'infortunio",
                                                                 "Il giocatore Giocatore 131 è rientrato dall'infortunio"}));
}

TEST_F(GiornataClub, NationalModeKeepsTheUsersInjuredAndSkipsTheMonth) {
    ctx().ModalitaNazionale = true;
    fx.sav().exec(QStringLiteral("UPDATE %1 SET DATAINF = '2007-09-01' WHERE Id = 1").arg(giocatori()));
    const EsitoGiornata e = ElaboraGiornata(gioca(QStringLiteral("2007-11-03"), {{"NAZ1", 1}}));
    EXPECT_FALSE(Campo(fx, "DATAINF", 1).isNull());
    EXPECT_FALSE(e.bloccoMensile);
    EXPECT_EQ(ContaMovimenti(fx, "Manutenzione"), 0);
}

// The user's club, which plays neither day, fields the five 1, 104, 106,
// 105, 5 and, past the unfit 101, a twelve up to place 13.
TEST_F(GiornataClub, FormOnLeagueDaysOnly) {
    struct Caso {
        int id, posiz, forma;
        const char* ruolo;
        int squadra;
        int dopo;
    };
    const Caso casi[]{
        {101, 10, 0, "AP", 3, 25},     // bench place with no form gains 25
        {102, 11, 10, "AP", 3, 10},    // bench place with some form gains nothing
        {103, 14, 90, "AP", 3, 100},   // reserve clamped at 100
        {104, 2, 15, "C", 3, -5},      // centre starting at place 2 of the user's club
        {105, 4, 50, "PM", 3, 30},     // guard starting at place 4 of the user's club
        {106, 3, 50, "AP/AG", 3, 50},  // the dual role is in neither list
        {108, 3, 130, "PM", 4, 100},   // any club's form above 100 comes back to 100
        {109, 6, -10, "AP", 4, 0},     // and below 0 to 0
    };
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Posiz = Posiz + 5 WHERE Id IN (2, 3, 4)").arg(giocatori()));
    for (const Caso& c : casi) fx.giocatore(c.id, c.squadra, c.ruolo, 700, {{"Posiz", c.posiz}, {"Forma", c.forma}});
    for (const int posiz : {12, 13}) fx.giocatore(98 + posiz, 3, "G", 700, {{"Posiz", posiz}});
    fx.giocatore(107, 4, "C", 700, {{"Posiz", 2}, {"Forma", 15}});

    ElaboraGiornata(gioca(QStringLiteral("2007-10-13"), {{"C1B", 2}}));
    for (const Caso& c : casi) EXPECT_EQ(Campo(fx, "Forma", c.id).toInt(), c.forma) << "C1 day, player " << c.id;

    fx.sav().exec(QStringLiteral("UPDATE %1 SET MVP = NULL WHERE Id IN (101, 107)").arg(giocatori()));
    ElaboraGiornata(gioca(QStringLiteral("2007-10-16"), {{"B1AP", 1}}));
    for (const Caso& c : casi) EXPECT_EQ(Campo(fx, "Forma", c.id).toInt(), c.dopo) << "play-off day, player " << c.id;
    EXPECT_EQ(Campo(fx, "Forma", 107).toInt(), 15);
    for (int id : {101, 107}) EXPECT_EQ(Campo(fx, "MVP", id), Valore(0)) << id;  // no MVP counter left empty
}

// Two league days on one connection, a signing, a sale, a cut and an injury
// between them. The second day's form rules, which take from the line-ups'
// copy of the roster who each club fields and who may rest, rest whom the
// table says (each club's twelve as a match sheet of its rows gives them;
// nothing else raises a form on this day), and the whole day is the same day,
// rolled back, played again with the copy made anew. Each event moves a
// player in or out of a club's twelve, and so changes who rests as the table
// says it (checked after each): the signing and the sale take clubs 32 and 31
// from thirteen players to fourteen and club 30 from fourteen to thirteen,
// the cut the user's club from fourteen to thirteen, the injury one of club
// 30's thirteen; every player is below full form. The market reads the copy
// after its own writes (the signing) or before them (the sale), the cut and
// the injury not at all: the three events after the signing reach the second
// day only through the copy its form rules bring up to date themselves.
TEST_F(GiornataClub, TheSecondLeagueDaysFormRulesAnswerAsTheTableAfterASaleACutAnInjuryAndASigning) {
    RipristinaCollegamenti();  // the game's own line-ups
    SquadraConGiocatori(fx, 30, "A", 300, 14, 7, 800);
    SquadraConGiocatori(fx, 31, "A", 320, 13, 6, 800);
    SquadraConGiocatori(fx, 32, "A", 340, 13, 6, 800);
    for (int club : {30, 31, 32}) LivelloMercato(fx, club, 800, 820);
    for (int id = 101; id <= 108; ++id) fx.giocatore(id, FixtureCarriera::kSquadraUtente, "AP", 700, {{"Posiz", id - 94}});
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Posiz = Id WHERE Id <= 6").arg(giocatori()));
    fx.giocatore(360, kSvincolatiOfferti, "C", 830);
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Forma = 60").arg(giocatori()));
    const auto alPosto = [&](int club, int posiz) {
        return fx.valore(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? AND Posiz = ?").arg(giocatori()), {club, posiz}).toInt();
    };

    // Who rests as the table says now: the fit players below full form whom
    // their club does not field (its twelve as a match sheet of the table's
    // rows gives them, InCampoDaScheda), a pool fielding nobody; and each
    // player's form.
    struct RigaPrima {
        int id, squadra;
        double forma;
        bool sano;
    };
    std::vector<RigaPrima> prima;
    const auto riposoDallaTabella = [&] {
        prima.clear();
        std::map<int, SquadraScheda> schede;
        Cursore c = fx.sav().query(
            QStringLiteral("SELECT Id, Squadra, Forma, DATAINF, Posiz FROM %1 ORDER BY Squadra, Id, rowid").arg(giocatori()));
        while (c.next()) {
            const RigaPrima g{c.valore(0).toInt(), c.valore(1).toInt(), c.valore(2).toDouble(), c.valore(3).vuoto()};
            prima.push_back(g);
            GiocatoreScheda& s = schede[g.squadra].Giocatori.emplace_back();
            s.Id = g.id;
            s.Forma = g.forma;
            s.Infortunato = !g.sano;
            s.Posiz = c.valore(4).toInt();
        }
        std::set<int> r;
        for (const RigaPrima& g : prima)
            if (g.sano && g.forma < 100 && (Svincolati(g.squadra) || !InCampoDaScheda(schede.at(g.squadra)).Schierato(g.id)))
                r.insert(g.id);
        return r;
    };

    ElaboraGiornata(gioca(QStringLiteral("2007-10-16"), {{"A", 3}}));

    // Each event as the club stands at the time, each changing who rests: a
    // copy that missed any of them answers otherwise.
    std::set<int> riposo = riposoDallaTabella();
    const auto cambia = [&](const char* evento) {
        const std::set<int> dopo = riposoDallaTabella();
        EXPECT_NE(dopo, riposo) << evento << " changes who rests";
        riposo = dopo;
    };
    ASSERT_EQ(IngaggiaSvincolati({{32, 14}}), 1);
    ASSERT_EQ(Campo(fx, "Squadra", 360).toInt(), 32);
    cambia("the signing");
    const int venduto = alPosto(30, 1);
    {
        Estrazioni e({0.0});  // the first club of his level
        ASSERT_TRUE(TrasferimentoDiMercato(venduto));
    }
    ASSERT_EQ(Campo(fx, "Squadra", venduto).toInt(), 31);
    cambia("the sale");
    const int tagliato = alPosto(FixtureCarriera::kSquadraUtente, 2);
    ASSERT_TRUE(TagliaGiocatore(tagliato));
    ASSERT_EQ(Campo(fx, "Squadra", tagliato).toInt(), kSvincolatiOfferti);
    cambia("the cut");
    const int infortunato = alPosto(30, 3);
    {
        Estrazioni e({0.5, 0.9});  // a draw of 991: injured
        FormaEInfortunio(infortunato, true, false);
    }
    ASSERT_FALSE(Campo(fx, "DATAINF", infortunato).isNull());
    cambia("the injury");
    ASSERT_FALSE(riposo.empty());

    // The second day, with the copy the first day left and the events since.
    const GiornoGiocato secondo = gioca(QStringLiteral("2007-10-17"), {{"A", 4}});
    const IstantaneaCarriera carriera = IstantaneaCarriera::prendi();
    struct Esito {
        std::set<int> riposati;  // whose form rose
        QStringList rosa;        // each player's club, place, form, return date and MVP counter
        QMap<QString, QByteArray> tabelle;
    };
    const auto giocaIlSecondo = [&] {
        ImpostaSeme(7);
        ElaboraGiornata(secondo);
        Esito e{{}, {}, ImpronteTabelle(fx.sav(), Righe::InOrdine)};
        Cursore c =
            fx.sav().query(QStringLiteral("SELECT Id, Squadra, Posiz, Forma, DATAINF, MVP FROM %1 ORDER BY rowid").arg(giocatori()));
        while (c.next()) {
            e.rosa << QStringLiteral("%1: club %2 place %3 form %4 return %5 MVP %6")
                          .arg(c.valore(0).toString(), c.valore(1).toString(), c.valore(2).toString(), c.valore(3).toString(),
                               c.valore(4).toString(), c.valore(5).toString());
            const auto g = std::find_if(prima.begin(), prima.end(), [&](const RigaPrima& x) { return x.id == c.valore(0).toInt(); });
            if (g != prima.end() && c.valore(3).toDouble() > g->forma) e.riposati.insert(g->id);
        }
        return e;
    };
    Esito conLaCopia;
    {
        Transazione annullata(fx.sav());
        conLaCopia = giocaIlSecondo();
    }
    EXPECT_EQ(conLaCopia.riposati, riposo);

    // The whole day is the same day played again with the copy made anew.
    carriera.ripristina();
    bool copiaDimenticata = false;
    for (const StatoRegistrato& s : StatiRegistrati())
        if (std::string_view(s.nome) == "specchio") {
            s.azzera();
            copiaDimenticata = true;
        }
    ASSERT_TRUE(copiaDimenticata);
    const Esito dallaTabella = giocaIlSecondo();
    ASSERT_EQ(conLaCopia.rosa.size(), dallaTabella.rosa.size());
    QStringList diverse;
    for (qsizetype i = 0; i < conLaCopia.rosa.size(); ++i)
        if (conLaCopia.rosa[i] != dallaTabella.rosa[i])
            diverse << conLaCopia.rosa[i] + QStringLiteral(" (from the table: ") + dallaTabella.rosa[i] + u')';
    EXPECT_TRUE(diverse.isEmpty()) << diverse.join(u'\n').toStdString();
    EXPECT_EQ(TabelleDiverse(conLaCopia.tabelle, dallaTabella.tabelle), "");
}

TEST_F(GiornataClub, DayTests) {
    struct Caso {
        const char* serie;
        bool c1, campionato, aob;
    };
    const Caso casi[]{{"C1A", true, false, false},   {"C1QP", false, true, false}, {"A", false, true, true},
                      {"A2", false, true, true},     {"B2C", false, true, true},   {"SUP", false, true, false},
                      {"NAZ1", false, true, false},  {"CIQ", false, false, false}, {"EU1A", false, false, false},
                      {"FRIE", false, false, false}, {"A24S", false, false, true}};
    for (const Caso& c : casi) {
        EXPECT_EQ(GiornataC1Regolare(c.serie), c.c1) << c.serie;
        EXPECT_EQ(GiornataCampionato(c.serie), c.campionato) << c.serie;
        EXPECT_EQ(GiornataAoB(c.serie), c.aob) << c.serie;
    }
    GiornoGiocato g;
    g.competizioni = {{"CBEL", 1}, {"C1B", 4}, {"EU1A", 3}};
    EXPECT_EQ(SerieDelGiorno(g), "C1B");
    g.competizioni.push_back({"A2", 4});
    EXPECT_EQ(SerieDelGiorno(g), "A2");
}

TEST_F(GiornataClub, SponsorsPayOnTheirC1RoundsOncePerSeason) {
    const QString sponsor = fx.tab(TabSponsor);
    fx.inserisci(sponsor, {{"Id", 0}, {"base_inc", 100.0}, {"Scelto", 1}});
    fx.inserisci(sponsor, {{"Id", 1}, {"base_inc", 50.0}, {"Scelto", 1}});
    fx.inserisci(sponsor, {{"Id", 2}, {"base_inc", 999.0}, {"Scelto", 0}});
    fx.inserisci(fx.tab(TabTecnico), {{"Id", 0}, {"contratto", 80.0}, {"Scelto", 1}});

    // Round 1 of C1: the technical sponsor, even with a cup game on the same date.
    ElaboraGiornata(gioca(QStringLiteral("2007-10-06"), {{"CBEL", 1}, {"C1A", 1}}));
    EXPECT_DOUBLE_EQ(Movimenti(fx, "Sponsor Tecnico"), 80);
    EXPECT_EQ(Notizie(fx, "Incasso sponsor tecnico"),
              QStringList{"Avete ricevuto 80.000 dallo Sponsor Tecnico come da contratto stipulato"});
    EXPECT_EQ(ContaMovimenti(fx, "Sponsorizzazioni"), 0);

    // Round 4: the chosen sponsors, once, whichever competition comes first.
    ElaboraGiornata(gioca(QStringLiteral("2007-10-27"), {{"CIQ", 1}, {"C1A", 4}}));
    ElaboraGiornata(gioca(QStringLiteral("2007-10-28"), {{"C1B", 4}}));
    EXPECT_DOUBLE_EQ(Movimenti(fx, "Sponsorizzazioni"), 150);
    EXPECT_EQ(ContaMovimenti(fx, "Sponsorizzazioni"), 1);
    EXPECT_EQ(Notizie(fx, "Incasso dagli sponsor"), QStringList{"Avete ricevuto 150.000 dagli Sponsor come da contratto stipulato"});
    EXPECT_EQ(ContaMovimenti(fx, "Sponsor Tecnico"), 1);

    // The next season pays again.
    SegnaMeseElaborato(Data(2008, 10, 1));
    ElaboraGiornata(gioca(QStringLiteral("2008-10-25"), {{"C1A", 4}}));
    EXPECT_EQ(ContaMovimenti(fx, "Sponsorizzazioni"), 2);
}

TEST_F(GiornataClub, HalfSeasonPremiumOnceForPositionsReached) {
    const QString sponsor = fx.tab(TabSponsor);
    fx.inserisci(sponsor, {{"Id", 0}, {"camp_pos", 3}, {"camp_inc", 10.0}, {"Scelto", 1}});
    fx.inserisci(sponsor, {{"Id", 1}, {"camp_pos", 4}, {"camp_inc", 20.0}, {"Scelto", 1}});
    fx.inserisci(sponsor, {{"Id", 2}, {"camp_pos", 8}, {"camp_inc", 40.0}, {"Scelto", 1}});
    fx.inserisci(sponsor, {{"Id", 3}, {"camp_pos", 8}, {"camp_inc", 80.0}, {"Scelto", 0}});
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Posizione = 4 WHERE Id = 3").arg(fx.tab(TabSquadre)));
    SegnaMeseElaborato(Data(2008, 1, 1));

    ElaboraGiornata(gioca(QStringLiteral("2008-01-06"), {{"A", 16}}));
    EXPECT_EQ(ContaMovimenti(fx, "Sponsorizzazioni"), 0);
    fx.partita(QStringLiteral("2008-01-13"), QStringLiteral("A"), 3, 4, 80, 70, {{"Gio", 17}});
    ElaboraGiornata(GiornoDaCalendario(Data(2008, 1, 13)));
    // A second A or B day before round 18 pays nothing more.
    ElaboraGiornata(gioca(QStringLiteral("2008-01-14"), {{"A2", 16}}));
    EXPECT_DOUBLE_EQ(Movimenti(fx, "Sponsorizzazioni"), 60);
    EXPECT_EQ(Notizie(fx, "Incasso dagli Sponsor").size(), 1);
}

TEST_F(GiornataClub, WorksCompleteAndMaintenanceIsCharged) {
    fx.inserisci(fx.tab(TabLavori), {{"Posti", 1000}, {"Importo", 300.0}, {"Settimane", 1}});
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Capienza = 5000 WHERE Id = 3").arg(fx.tab(TabSquadre)));

    ElaboraGiornata(gioca(QStringLiteral("2007-10-13"), {{"C1A", 2}}));
    EXPECT_EQ(fx.valore(QStringLiteral("SELECT Settimane FROM %1").arg(fx.tab(TabLavori))).toInt(), 1);
    EXPECT_EQ(ContaMovimenti(fx, "Manutenzione"), 0);

    ElaboraGiornata(gioca(QStringLiteral("2007-10-14"), {{"A", 2}}));
    EXPECT_EQ(fx.conta(fx.tab(TabLavori)), 0);
    EXPECT_DOUBLE_EQ(Movimenti(fx, "Lavori Palazzetto"), -300);
    EXPECT_EQ(Notizie(fx, "Lavori di ampliamento"), QStringList{"I lavori di ampliamento del Palazzetto sono terminati"});
    EXPECT_EQ(fx.valore(QStringLiteral("SELECT Capienza FROM %1 WHERE Id = 3").arg(fx.tab(TabSquadre))).toInt(), 6000);
    // Maintenance on the new capacity: 6000 / 2500 × 10, kept exact.
    EXPECT_DOUBLE_EQ(Movimenti(fx, "Manutenzione"), -24);
    EXPECT_DOUBLE_EQ(fx.valore(QStringLiteral("SELECT Soldi FROM %1 WHERE Id = 3").arg(fx.tab(TabSquadre))).toDouble(), 5000 - 300 - 24);
}

TEST_F(GiornataClub, MaintenanceKeepsItsFraction) {
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Capienza = 6000, Serie = 'B1A' WHERE Id = 3").arg(fx.tab(TabSquadre)));
    ElaboraGiornata(gioca(QStringLiteral("2007-10-16"), {{"B1A", 2}}));
    EXPECT_NEAR(Movimenti(fx, "Manutenzione"), -16.8, 1e-9);
}

TEST_F(GiornataClub, OffersAndProposalsCountDownAndAreAnswered) {
    RosaCedente(fx);
    fx.inserisci(fx.tab(TabMercato), {{"Giocatore1", 0}, {"Giocatore2", 7}, {"conguaglio", 100.0}, {"Settimane", 2}});
    fx.impostazione(QStringLiteral("MERXATO"), QStringLiteral("2"), QStringLiteral("0_7"));
    fx.impostazione(QStringLiteral("PROLUNG_1"), QStringLiteral("5000"), QStringLiteral("2"), QStringLiteral("2"));

    ElaboraGiornata(gioca(QStringLiteral("2007-10-13"), {{"C1A", 2}}));
    EXPECT_EQ(fx.valore(QStringLiteral("SELECT Settimane FROM %1").arg(fx.tab(TabMercato))).toInt(), 1);
    EXPECT_EQ(fx.valore(QStringLiteral("SELECT Descr FROM %1 WHERE Chiave = 'PROLUNG_1'").arg(fx.tab(TabImpostazioni))).toString(), "1");

    ElaboraGiornata(gioca(QStringLiteral("2007-10-16"), {{"C1A", 3}}));
    EXPECT_EQ(fx.conta(fx.tab(TabMercato)), 0);
    EXPECT_EQ(Campo(fx, "Squadra", 7).toInt(), 3);
    EXPECT_EQ(fx.conta(fx.tab(TabImpostazioni), QStringLiteral("Chiave = 'PROLUNG_XXXX'")), 1);
    EXPECT_EQ(Campo(fx, "Stipendio", 1).toDouble(), 5000);
}

TEST_F(GiornataClub, MonthlyBlockOncePerMonth) {
    fx.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'MESEELAB'").arg(fx.tab(TabImpostazioni)));
    fx.giocatore(101, 3, "C", 901, {{"Stipendio", 10000.0}});

    // The first update of the career opens the month, whatever the friendlies before.
    EsitoGiornata e = ElaboraGiornata(GiornoDaCalendario(Data(2007, 10, 7)));
    EXPECT_TRUE(e.bloccoMensile);
    EXPECT_TRUE(e.fermaAvanzamento);
    EXPECT_DOUBLE_EQ(Movimenti(fx, "Stipendi Staff"), -2 * (3 + 2 + 4 + 1));
    // Six players at 200 units below strength 850 (0.7 each) and one at 10000 above 900.
    EXPECT_NEAR(Movimenti(fx, "Stipendi Giocatori"), -(6 * 0.7 + 60), 1e-9);
    EXPECT_EQ(Notizie(fx, "Spese di gestione").size(), 1);
    EXPECT_EQ(Notizie(fx, "Sessione di mercato").size(), 1);

    e = ElaboraGiornata(GiornoDaCalendario(Data(2007, 10, 14)));
    EXPECT_FALSE(e.bloccoMensile);
    EXPECT_EQ(ContaMovimenti(fx, "Stipendi Staff"), 1);

    // November's first day runs it again, even when the day before was a friendly.
    fx.partita(QStringLiteral("2007-11-01"), QStringLiteral("FRIE"), 3, 21, 90, 60);
    fx.partita(QStringLiteral("2007-11-04"), QStringLiteral("A"), 3, 4, 80, 70);
    e = ElaboraGiornata(GiornoDaCalendario(Data(2007, 11, 4)));
    EXPECT_TRUE(e.bloccoMensile);
    EXPECT_EQ(ContaMovimenti(fx, "Stipendi Staff"), 2);
    EXPECT_EQ(ctx().SerieCorrente, "A");
}

// The lower-series cup's days in September heal and count down like any
// day, but pay no wages: the season's first monthly block is the Supercup
// day's, once.
TEST_F(GiornataClub, TheLowerSeriesCupsDaysRunNoMonthlyBlock) {
    fx.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'MESEELAB'").arg(fx.tab(TabImpostazioni)));
    fx.sav().exec(QStringLiteral("UPDATE %1 SET DATAINF = '2007-09-18', TIPOINF = 2 WHERE Id = 1").arg(giocatori()));
    for (const auto& [data, serie] :
         {std::pair{"2007-09-18", "CBEL"}, {"2007-09-22", "CBGA"}, {"2007-09-25", "CBSE"}, {"2007-09-26", "CBFI"}}) {
        const EsitoGiornata e = ElaboraGiornata(gioca(QLatin1String(data), {{QLatin1String(serie), 1}}));
        EXPECT_FALSE(e.bloccoMensile) << data;
        EXPECT_FALSE(e.fermaAvanzamento) << data;
    }
    EXPECT_TRUE(Campo(fx, "DATAINF", 1).isNull());  // the daily steps ran
    EXPECT_EQ(ContaMovimenti(fx, "Stipendi Giocatori"), 0);
    EXPECT_EQ(ContaMovimenti(fx, "Stipendi Staff"), 0);
    EXPECT_TRUE(Notizie(fx, "Sessione di mercato").isEmpty());

    EXPECT_TRUE(ElaboraGiornata(gioca(QStringLiteral("2007-10-02"), {{"SUP", 1}})).bloccoMensile);
    EXPECT_FALSE(ElaboraGiornata(gioca(QStringLiteral("2007-10-06"), {{"C1A", 1}})).bloccoMensile);
    EXPECT_EQ(ContaMovimenti(fx, "Stipendi Giocatori"), 1);
    EXPECT_EQ(ContaMovimenti(fx, "Stipendi Staff"), 1);
}

TEST_F(GiornataClub, WagesByStrengthBand) {
    struct Caso {
        double forza, atteso;
    };
    for (const Caso& c : {Caso{850, 35}, Caso{851, 45}, Caso{900, 45}, Caso{901, 60}})
        EXPECT_DOUBLE_EQ(StipendioMensile(10000, c.forza), c.atteso) << c.forza;
}

TEST_F(GiornataClub, BalancingRunsOnItsRounds) {
    LivelloMercato(fx, 4, 500, 500);
    const double prima = Campo(fx, "Forza", 7).toDouble();
    EXPECT_FALSE(BilanciamentoDelGiorno(gioca(QStringLiteral("2007-11-10"), {{"A", 9}})));
    EXPECT_EQ(Campo(fx, "Forza", 7).toDouble(), prima);
    EXPECT_TRUE(BilanciamentoDelGiorno(gioca(QStringLiteral("2007-11-11"), {{"A2", 7}})));
    EXPECT_TRUE(BilanciamentoDelGiorno(gioca(QStringLiteral("2007-11-12"), {{"A", 17}})));
    EXPECT_TRUE(BilanciamentoDelGiorno(gioca(QStringLiteral("2007-11-13"), {{"B2C", 15}})));
}

}  // namespace
}  // namespace corvana::test
