// The season end's steps about the user's club: staff turnover, loans,
// contract countdown, renewals or retirement, the squad registration; run
// alone and through the chain headless, and resumed after a stop inside
// each of them.
#include "season/SupportoDecisioni.h"

#include "core/Staff.h"
#include "platform/base/Casuale.h"
#include "platform/base/Formato.h"
#include "season/DecisioniFineStagione.h"
#include "season/NuovaStagione.h"

#include <sqlcipher/sqlite3.h>

#include <map>

namespace corvana::test {
namespace {

// Resolves the staff table's name through the fixture, so every query below follows whatever name
// the save uses.
QString staffTab(FixtureCarriera& fx) { return fx.tab(TabStaff); }

// ---------------------------------------------------------------- staff

class DecisioniStaff : public FineStagioneDiProva {};

// Drives TurnoverStaff with scripted draws. In the second case the GM draws 0.9 and leaves, so his
// 3 stars become 2; two name draws follow. FISIO draws 0.5 and stays. PREP draws 0.801 and leaves,
// so 4 becomes 3, with two name draws. VICE draws exactly 0.8 and stays, because only a draw
// strictly above 0.8 leaves. The third case shows one star is a floor. In the last case the fifth
// draw reaches the DS, so the unhired candidate takes no draw.
TEST_F(DecisioniStaff, EachMemberLeavesOnADrawAboveEightHundredAndComesBackOneStarWeaker) {
    struct Caso {
        const char* nome;
        std::vector<double> estrazioni;  // per member in table order; a leaver's two name draws follow his
        bool conDs;                      // a hired member of a role outside the four, after the VICE
        std::map<QString, int> stelle;   // afterwards, by role
        QStringList ruoliUsciti;         // as the messages name them, in order
    };
    const Caso casi[] = {
        {"nobody leaves", {0.1, 0.1, 0.1, 0.8}, false, {{"GM", 3}, {"FISIO", 2}, {"PREP", 4}, {"VICE", 1}}, {}},
        {"two leave, in table order",
         {0.9, 0, 0, 0.5, 0.801, 0, 0, 0.8},
         false,
         {{"GM", 2}, {"FISIO", 2}, {"PREP", 3}, {"VICE", 1}},
         {"General Manager", "Preparatore Atletico"}},
        {"one star stays one star",
         {0.1, 0.1, 0.1, 0.95, 0, 0},
         false,
         {{"GM", 3}, {"FISIO", 2}, {"PREP", 4}, {"VICE", 1}},
         {"Vice Allenatore"}},
        {"a role outside the four", {0.1, 0.1, 0.1, 0.1, 0.99, 0, 0}, true, {{"DS", 3}}, {"DS"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case starts from the sample staff. The DS row is removed here and re-added only
        // when the case asks for it, which places it last in table order, after the VICE.
        fx.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Tipo = 'DS'").arg(staffTab(fx)));
        if (c.conDs) fx.inserisci(staffTab(fx), {{"Tipo", "DS"}, {"Nome", "Sala Remo"}, {"stelle", 4}, {"Scelto", 1}});
        // Names of the hired members before the turnover, by role, to check that each leaver is
        // replaced and named in his message.
        std::map<QString, QString> prima;
        {
            Cursore q = fx.sav().query(QStringLiteral("SELECT Tipo, Nome FROM %1 WHERE Scelto = 1").arg(staffTab(fx)));
            while (q.next()) prima[q.valore(0).toString()] = q.valore(1).toString();
        }
        QStringList messaggi;
        {
            // The step runs inside a committed transaction, as the season-end chain runs it.
            Transazione t(fx.sav());
            std::vector<double> v = c.estrazioni;
            size_t i = 0;
            // Draws are handed out in order. Once the list is used up, every further draw is 0.1,
            // below the leaving threshold, so members past the scripted ones stay.
            ImpostaSorgente([&v, &i] { return i < v.size() ? v[i++] : 0.1; });
            messaggi = TurnoverStaff();
            // Restored before the commit so that later cases and tests see the normal source
            // again.
            RipristinaSorgente();
            t.conferma();
        }
        for (const auto& [ruolo, stelle] : c.stelle)
            EXPECT_EQ(fx.valore(QStringLiteral("SELECT stelle FROM %1 WHERE Tipo = ? AND Scelto = 1").arg(staffTab(fx)), {ruolo}).toInt(),
                      stelle)
                << ruolo.toStdString();
        // One message per leaver, in the order the members are read.
        ASSERT_EQ(messaggi.size(), c.ruoliUsciti.size());
        for (qsizetype k = 0; k < messaggi.size(); ++k) {
            const QString ruolo = c.ruoliUsciti[k];
            // the member's row is rewritten in place: the role keeps one hired member
            const QString codice = ruolo == "General Manager"        ? "GM"
                                   : ruolo == "Preparatore Atletico" ? "PREP"
                                   : ruolo == "Vice Allenatore"      ? "VICE"
                                                                     : "DS";
            // Exactly one hired row per role afterwards; a second hired row would mean a new
            // member was inserted beside the old one.
            EXPECT_EQ(fx.conta(staffTab(fx), QStringLiteral("Tipo = ? AND Scelto = 1"), {codice}), 1);
            const QString nuovo =
                fx.valore(QStringLiteral("SELECT Nome FROM %1 WHERE Tipo = ? AND Scelto = 1").arg(staffTab(fx)), {codice}).toString();
            EXPECT_NE(nuovo, prima[codice]);
            EXPECT_EQ(messaggi[k], prima[codice] + " ha deciso di abbandonare lo Staff societario. La posizione di " + ruolo +
                                       " sarà occupata da " + nuovo + ".");
        }
        // the candidate left alone
        EXPECT_EQ(fx.valore(QStringLiteral("SELECT Nome FROM %1 WHERE Scelto = 0").arg(staffTab(fx))).toString(), "Conti Piero");
        // back to the sample staff for the next case
        fx.sav().exec(QStringLiteral("DELETE FROM %1").arg(staffTab(fx)));
        fx.inserisci(staffTab(fx), {{"Tipo", "GM"}, {"Nome", "Galli Marco"}, {"stelle", 3}, {"Scelto", 1}});
        fx.inserisci(staffTab(fx), {{"Tipo", "FISIO"}, {"Nome", "Fabbri Luigi"}, {"stelle", 2}, {"Scelto", 1}});
        fx.inserisci(staffTab(fx), {{"Tipo", "PREP"}, {"Nome", "Pace Andrea"}, {"stelle", 4}, {"Scelto", 1}});
        fx.inserisci(staffTab(fx), {{"Tipo", "VICE"}, {"Nome", "Villa Carlo"}, {"stelle", 1}, {"Scelto", 1}});
        // The unhired GM candidate with five stars, the row each case expects to be left
        // untouched.
        fx.inserisci(staffTab(fx), {{"Tipo", "GM"}, {"Nome", "Conti Piero"}, {"stelle", 5}, {"Scelto", 0}});
    }
}

// The departures are announced once the step is written, signed by the
// staff as it stands: the general manager who replaced the one who left.
TEST_F(DecisioniStaff, TheChainAnnouncesDeparturesAfterTheCommitAndReloadsTheStaff) {
    // Loads the staff into memory first, so the NomeGM check after the chain shows that the chain
    // reloaded it.
    CaricaStaff();
    ASSERT_EQ(staff().NomeGM, "Galli Marco");
    // Marks Squadre as the last step done, so the chain resumes with Staff. The stop set for
    // Prestiti ends the run inside the loans with a Fermata.
    segna(PassoFineStagione::Squadre);
    fermaA(PassoFineStagione::Prestiti);
    qsizetype messaggiAlCommit = -1;
    // The observer runs as each step is committed. Recording the message count when Staff commits
    // shows that the departure messages were not yet sent at that point.
    ImpostaOsservatoreFineStagione([&](PassoFineStagione p) {
        if (p == PassoFineStagione::Staff) messaggiAlCommit = autopilota().messaggi().size();
    });
    {
        // Scoped draws: 0.9 sends the GM away, the two zeros pick his successor's name, and every
        // later draw is 0.1, so nobody else leaves.
        Estrazioni e({0.9, 0, 0}, 0.1);  // the general manager leaves, nobody else
        EXPECT_THROW(ProseguiFineStagione(), Fermata);
    }
    EXPECT_EQ(messaggiAlCommit, 0);
    const QString nuovo = fx.valore(QStringLiteral("SELECT Nome FROM %1 WHERE Tipo = 'GM' AND Scelto = 1").arg(staffTab(fx))).toString();
    EXPECT_EQ(staff().NomeGM, nuovo);
    // The new GM starts one star below the 3 the old one had.
    EXPECT_EQ(staff().StelleGM, 2);
    ASSERT_EQ(testi("Staff").size(), 1);
    EXPECT_TRUE(testi("Staff")[0].startsWith("Galli Marco ha deciso di abbandonare lo Staff societario."));
    EXPECT_EQ(autopilota().messaggi()[0].tipo, "Riti");
    // the change of club was answered (the autopilot stays) and the loans were stopped inside
    EXPECT_EQ(fatto(), PassoFineStagione::CambioSquadra);
    EXPECT_EQ(ctx().IdSquadraUtente, 3);
}

// ---------------------------------------------------------------- loans

class DecisioniPrestiti : public FineStagioneDiProva {
protected:
    // A player of club `squadra` owned by `proprietaria`, strength 800, age 30.
    void inPrestito(int id, int squadra, int proprietaria, const Campi& altri = {}) {
        // Owner and age go first; any extra fields are appended after them.
        Campi c{{"SqPrestito", proprietaria}, {"Eta", 30}};
        c.insert(c.end(), altri.begin(), altri.end());
        fx.giocatore(id, squadra, "AP", 800, c);
    }
    // Buy-outs are asked first, outside a transaction, and only then does ChiudiPrestiti end the
    // remaining loans inside one.
    void risolvi() {
        RiscattiPrestiti();
        Transazione t(fx.sav());
        ChiudiPrestiti();
        t.conferma();
    }
    int squadraDi(int id) { return Campo(fx, "Squadra", id).toInt(); }
    // 800^8 = 1.6777216e23; divided by 5e19 that gives 3355.4432, and 0.55 of it is 1845.49376.
    const double kImporto = 0.55 * 3355.4432;  // 800^8 / 5e19 at thirty
};

// The loans' end writes the rows of the players on loan only (and of any
// without a lender at all), never every player's, the retired ones included.
TEST_F(DecisioniPrestiti, ClosingTheLoansWritesOnlyTheRowsItChanges) {
    // Player 60 plays for club 4 on loan from club 3; player 61 is the reverse.
    inPrestito(60, 4, 3);
    inPrestito(61, 3, 4);
    // 300 retired free agents with no loan. If ChiudiPrestiti wrote every row, the change count
    // below would grow by 300.
    for (int id = 70; id < 370; ++id) fx.giocatore(id, 999, "C", 500, {{"SqPrestito", 0}, {"Ritiro", 1}});
    const QString g = fx.tab(TabGiocatori);
    const long long inPrestito = fx.conta(g, QStringLiteral("SqPrestito <> 0"));
    // IS NOT also counts rows whose lender is Null, which the step writes too, while <> skips
    // them.
    const long long daScrivere = fx.conta(g, QStringLiteral("SqPrestito IS NOT 0"));
    ASSERT_EQ(inPrestito, 2);
    // sqlite3_total_changes counts the rows changed on this connection so far, so the difference
    // is what the step wrote.
    const int prima = sqlite3_total_changes(fx.sav().handle());
    Transazione t(fx.sav());
    ChiudiPrestiti();
    t.conferma();
    // Each row on loan counts twice in the expected total, once in each count; a row with a Null
    // lender counts once.
    EXPECT_EQ(sqlite3_total_changes(fx.sav().handle()) - prima, inPrestito + daScrivere);
    EXPECT_EQ(fx.conta(g, QStringLiteral("SqPrestito IS NOT 0")), 0);
    // With no buy-out asked, each player returns to the club that owns him.
    EXPECT_EQ(squadraDi(60), 3);
    EXPECT_EQ(squadraDi(61), 4);
}

TEST_F(DecisioniPrestiti, TheBuyOutIsFiftyFiveHundredthsOfTheValueAndAThirdOfThatForAFreeAgentSigning) {
    // 1845.49376 is kImporto. A free-agent signing takes 0.33 of it, 609.0129408. At 25 the value
    // is 1.05 times the value at thirty.
    EXPECT_NEAR(ImportoRiscatto(800, 30, false), 1845.49376, 1e-6);
    EXPECT_NEAR(ImportoRiscatto(800, 30, true), 609.0129408, 1e-6);
    EXPECT_NEAR(ImportoRiscatto(800, 25, false), 1.05 * 1845.49376, 1e-6);
}

// Funds must exceed the amount strictly. At exactly kImporto, or 0.001 below it, the player goes
// back to club 4 and nothing is asked. At 0.001 above, the question is asked and the player is
// bought.
TEST_F(DecisioniPrestiti, MoneyEqualToTheAmountIsALackOfFunds) {
    struct Caso {
        const char* nome;
        double soldi;
        bool chiesto;
        int squadraDopo;
    };
    const Caso casi[] = {
        {"equal: lack of funds, back to his owner", kImporto, false, 4},
        {"a little less", kImporto - 0.001, false, 4},
        {"a little more: asked, bought", kImporto + 0.001, true, 3},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Player 31 and the finances are rebuilt for each case, so money and movements start
        // fresh.
        fx.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Id = 31").arg(fx.tab(TabGiocatori)));
        fx.sav().exec(QStringLiteral("DELETE FROM %1").arg(fx.tab(TabFinanze)));
        inPrestito(31, 3, 4);
        soldi(3, c.soldi);
        autopilota().svuota();
        risolvi();
        ASSERT_EQ(autopilota().messaggi().size(), 1);
        const MessaggioRegistrato m = autopilota().messaggi()[0];
        if (c.chiesto) {
            EXPECT_EQ(m.tipo, "MercSiNo");
            EXPECT_EQ(m.titolo, "Riscatto Prestito");
            // Money is held in thousands: 1845.49376 is shown as 1.845.494€, and the funds are
            // multiplied by 1000 before formatting.
            EXPECT_EQ(
                m.testo,
                "La società Delfini Napoli vi propone il riscatto per Giocatore 31 a 1.845.494€.\r\nLe finanze societarie ammontano a " +
                    FormatoNumero(c.soldi * 1000) + "€, desiderate accettare l'offerta?");
            // The amount leaves club 3's funds and is booked as a negative "Riscatto prestiti"
            // movement.
            EXPECT_NEAR(soldi(3), c.soldi - kImporto, 1e-6);
            EXPECT_NEAR(Movimenti(fx, "Riscatto prestiti"), -kImporto, 1e-6);
        } else {
            EXPECT_EQ(m.tipo, "Merc");
            EXPECT_EQ(m.titolo, "Fine Prestito");
            EXPECT_EQ(
                m.testo,
                "Data la mancanza di fondi per il riscatto, il giocatore Giocatore 31 lascia la squadra dopo la stagione in prestito.");
            EXPECT_DOUBLE_EQ(soldi(3), c.soldi);
            EXPECT_EQ(ContaMovimenti(fx, "Riscatto prestiti"), 0);
        }
        EXPECT_EQ(squadraDi(31), c.squadraDopo);
        EXPECT_EQ(Campo(fx, "SqPrestito", 31).toInt(), 0);
    }
}

// 3000 covers either amount, 1845.49 each, but not both, 3690.99. After buying 31 the club has
// 1154.51 left, so 32, asked next, finds the funds short and returns to club 21.
TEST_F(DecisioniPrestiti, ABuyOutLowersTheMoneyReadForTheNextPlayer) {
    inPrestito(31, 3, 4);
    inPrestito(32, 3, 21);
    soldi(3, 3000);  // each amount below, both together above
    risolvi();
    EXPECT_EQ(titoli(), QStringList({"Riscatto Prestito", "Fine Prestito"}));
    EXPECT_TRUE(testi("Fine Prestito")[0].startsWith("Data la mancanza di fondi per il riscatto, il giocatore Giocatore 32"));
    EXPECT_EQ(squadraDi(31), 3);
    EXPECT_EQ(squadraDi(32), 21);
    EXPECT_NEAR(soldi(3), 3000 - kImporto, 1e-6);
}

// The user's club is 3. "Lent out" means he plays at 4 and club 3 owns him; "held" means he plays
// at 3 for owner 4. A yes sells a lent-out player to his holder for kImporto, or for 0.33 of it
// when RO is 99. A no brings him home. A loan between two other clubs asks nothing and simply
// ends.
TEST_F(DecisioniPrestiti, TheAnswersSettleEachLoanOfTheUsersClub) {
    struct Caso {
        const char* nome;
        int squadra, proprietaria;  // where he plays, who owns him
        bool daSvincolati;
        const char* risposta;
        int squadraDopo;
        double incasso;         // booked as "Riscatto prestiti"
        const char* messaggio;  // the last message
    };
    const Caso casi[] = {
        {"lent out, yes: sold to the holder", 4, 3, false, "SI", 4, kImporto,
         "La società Delfini Napoli vi propone il riscatto del cartellino del vostro giocatore Giocatore 30 a 1.845.494€, desiderate accettare "
         "l'offerta?"},
        {"lent out, signed from the free agents: a third", 4, 3, true, "SI", 4, kImporto * 0.33,
         "La società Delfini Napoli vi propone il riscatto del cartellino del vostro giocatore Giocatore 30 a 609.013€, desiderate accettare "
         "l'offerta?"},
        {"lent out, no: he comes back", 4, 3, false, "NO", 3, 0, "Il giocatore Giocatore 30 rientra in squadra dopo il prestito."},
        {"held, no: back to his owner", 3, 4, false, "NO", 4, 0, "Il giocatore Giocatore 30 lascia la squadra dopo il prestito."},
        {"between two computer clubs: nothing asked", 21, 4, false, "SI", 4, 0, nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        fx.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Id = 30").arg(fx.tab(TabGiocatori)));
        fx.sav().exec(QStringLiteral("DELETE FROM %1").arg(fx.tab(TabFinanze)));
        // Each case starts from 5000, so the funds afterwards show the income directly.
        soldi(3, 5000);
        // RO 99 marks the free-agent signing; 0 marks an ordinary one.
        inPrestito(30, c.squadra, c.proprietaria, {{"RO", c.daSvincolati ? 99 : 0}});
        autopilota().svuota();
        autopilota().impostaRisposta(QLatin1String(c.risposta));
        risolvi();
        EXPECT_EQ(squadraDi(30), c.squadraDopo);
        // No loan survives, and no Null lender either.
        EXPECT_EQ(fx.conta(fx.tab(TabGiocatori), "SqPrestito <> 0 OR SqPrestito IS NULL"), 0);
        EXPECT_NEAR(Movimenti(fx, "Riscatto prestiti"), c.incasso, 1e-6);
        EXPECT_NEAR(soldi(3), 5000 + c.incasso, 1e-6);
        if (c.messaggio) {
            ASSERT_FALSE(autopilota().messaggi().isEmpty());
            EXPECT_EQ(autopilota().messaggi().last().testo, QString::fromUtf8(c.messaggio));
        } else {
            EXPECT_TRUE(autopilota().messaggi().isEmpty());
        }
        // no transfer-log row for any of them
        EXPECT_EQ(fx.conta(fx.tab(TabTrasferimenti)), 0);
    }
}

TEST_F(DecisioniPrestiti, TheWarningCountsThePlayersLentOutAndEveryLoanEnds) {
    // Twelve more beside the sample's six make 18 at club 3, the limit, so the first pass warns of
    // nothing.
    for (int i = 0; i < 12; ++i) fx.giocatore(40 + i, 3, "G", 700);
    // A player with a Null lender, to show that closing the loans turns it into the number 0.
    fx.giocatore(60, 21, "C", 700, {{"SqPrestito", Valore::null()}});
    risolvi();  // 18 at the club: no warning
    EXPECT_TRUE(testi("Tesseramenti").isEmpty());
    EXPECT_EQ(Campo(fx, "SqPrestito", 60).toInt(), 0);  // a Null owner becomes 0
    EXPECT_TRUE(Campo(fx, "SqPrestito", 60).isNumero());

    // A player lent out raises the count under contract to 19, and the warning comes as soon as
    // the buy-outs are asked.
    inPrestito(30, 4, 3);
    autopilota().impostaRisposta(QStringLiteral("SI"));
    RiscattiPrestiti();
    ASSERT_EQ(testi("Tesseramenti").size(), 1);
    EXPECT_EQ(
        testi("Tesseramenti")[0],
        "Avete attualmente sotto contratto 19 giocatori. Il regolamento ne prevede 18, al termine dei rinnovi contrattuali vi verrà data la "
        "possibilità di convocare solo il massimo consentito.");
    EXPECT_EQ(autopilota().messaggi()[0].tipo, "att");
    // the one lent out was sold: the registration counts the club alone
    EXPECT_FALSE(TesseramentoNecessario());
}

// ---------------------------------------------------------------- contracts

class DecisioniContratti : public FineStagioneDiProva {
protected:
    void SetUp() override {
        FineStagioneDiProva::SetUp();
        // Every player starts with three contract years and marked as sellable, so the countdown's
        // effect on each one is visible.
        fx.sav().exec(QStringLiteral("UPDATE %1 SET Durata = 3, Cedibile = 1").arg(fx.tab(TabGiocatori)));
    }
    void contoRovescia() {
        Transazione t(fx.sav());
        ContoRovesciaContratti();
        t.conferma();
    }
};

// Only club 3's players, here 1 and 6, age a year, lose a contract year and stop being sellable.
// Player 7 of another club keeps 25, 3 and 1.
TEST_F(DecisioniContratti, TheCountdownAgesTheUsersPlayersOnly) {
    contoRovescia();
    for (int id : {1, 6}) {
        EXPECT_EQ(Campo(fx, "Eta", id).toInt(), 26);
        EXPECT_EQ(Campo(fx, "Durata", id).toInt(), 2);
        EXPECT_EQ(Campo(fx, "Cedibile", id).toInt(), 0);
    }
    EXPECT_EQ(Campo(fx, "Eta", 7).toInt(), 25);
    EXPECT_EQ(Campo(fx, "Durata", 7).toInt(), 3);
    EXPECT_EQ(Campo(fx, "Cedibile", 7).toInt(), 1);
}

TEST_F(DecisioniContratti, WhoeverLeavesTheClubAfterTheCountdownAgesOnceThatSummer) {
    // The countdown brings him to 35, his EtaMax, so VerificaRitiro retires him.
    imposta(4, "Eta = 34, EtaMax = 35");
    contoRovescia();
    // Between the countdown and everybody else's ageing: 4 retires at the
    // renewal, 2 is let go at it, 5 is left out at the registration.
    {
        Transazione t(fx.sav());
        VerificaRitiro(4);
        t.conferma();
    }
    InterrompiTrattativa(2);
    std::vector<int> tenuti;
    for (const GiocatoreTesserabile& g : RosaDaTesserare())
        if (g.id != 5) tenuti.push_back(g.id);
    {
        Transazione t(fx.sav());
        Tessera(tenuti);
        t.conferma();
    }
    // Left out of the registration, player 5 goes to the free agents, club 999.
    ASSERT_EQ(Campo(fx, "Squadra", 5).toInt(), 999);
    {
        // The general ageing must skip everyone the countdown already aged. Players 2, 4 and 5
        // stay at their post-countdown age although they no longer play for club 3. Player 7 and
        // free agent 19 age here, from 25 to 26.
        Transazione t(fx.sav());
        InvecchiaERitira();
        t.conferma();
    }
    const struct {
        int id, eta;
        const char* chi;
    } casi[] = {{1, 26, "stayed"},
                {2, 26, "let go at the renewal"},
                {4, 35, "retired at the renewal"},
                {5, 26, "left out at the registration"},
                {7, 26, "another club's"},
                {19, 26, "a free agent"}};
    for (const auto& c : casi) EXPECT_EQ(Campo(fx, "Eta", c.id).toInt(), c.eta) << c.chi;
    EXPECT_EQ(fx.conta(fx.tab(TabGiocatori), "Squadra = 3 AND Eta = 18"), 2);  // the two youths signed in their places
    // No row is left in the settings under that key once the ageing is done.
    EXPECT_EQ(fx.conta(fx.tab(TabImpostazioni), "Chiave = ?", {ChiaveGiaInvecchiati()}), 0);
}

// A player retires when, after the countdown, his contract is at 0 and his age has reached EtaMax.
// In the first case 33 becomes 34, equal to EtaMax 34, and a contract of 1 becomes 0, so he is due
// and retires. With 2 years he has 1 left and is not due at all.
TEST_F(DecisioniContratti, AnExpiredContractAtTheRetirementAgeRetiresOtherwiseItIsRenewed) {
    struct Caso {
        const char* nome;
        int eta, etaMax, durata;  // before the countdown
        bool rinnovo, ritiro;
    };
    const Caso casi[] = {
        {"exactly his retirement age, contract over: retires", 33, 34, 1, true, true},
        {"that age with a year left: plays on", 33, 34, 2, false, false},
        {"past it, contract over: retires", 36, 35, 1, true, true},
        {"young, contract over: a renewal", 25, 35, 1, true, false},
        {"already at 0 before the countdown: a renewal again", 25, 35, 0, true, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Every other player of club 3 gets three years back, so player 4 is the only one due in
        // each case.
        fx.sav().exec(QStringLiteral("UPDATE %1 SET Durata = 3 WHERE Squadra = 3").arg(fx.tab(TabGiocatori)));
        imposta(4, "Eta = ?, EtaMax = ?, Durata = ?", {c.eta, c.etaMax, c.durata});
        contoRovescia();
        const std::optional<int> id = ProssimoRinnovo();
        EXPECT_EQ(id.has_value(), c.rinnovo);
        if (id) {
            EXPECT_EQ(*id, 4);
            EXPECT_EQ(DeveRitirarsi(*id), c.ritiro);
        }
    }
}

// The youth takes three quarters of the retiring player's strength: 800 gives 600 and 900 gives
// 675. The two draw lists give the salary and EtaMax pairs 500 with 34 and 3750 with 38.
TEST_F(DecisioniContratti, ARetiringPlayerLeavesAnItalianYouthOfThreeQuartersHisStrength) {
    struct Caso {
        double forza, estrazione;
        double forzaGiovane, stipendio;
        int etaMax;
    };
    const Caso casi[] = {{800, 0.0, 600, 500, 34}, {900, 0.99, 675, 3750, 38}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.forza);
        fx.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Giovane = 1").arg(fx.tab(TabGiocatori)));
        // Player 3 at 35 with EtaMax 35 and no contract left, so VerificaRitiro retires him.
        imposta(3, "Forza = ?, Squadra = 3, Ritiro = 0, cm = 211, kg = 104, Posiz = 3, Eta = 35, EtaMax = 35, Durata = 0", {c.forza});
        // The youth is expected under the next id after the highest in the table.
        const int nuovo = fx.valore(QStringLiteral("SELECT MAX(Id) FROM %1").arg(fx.tab(TabGiocatori))).toInt() + 1;
        QString messaggio;
        {
            // Only the third scripted draw differs between the cases; all the others are 0.
            Estrazioni e({0, 0, c.estrazione}, 0);
            Transazione t(fx.sav());
            messaggio = VerificaRitiro(3);
            t.conferma();
        }
        // he stays in the table, retired, among the unattached
        EXPECT_EQ(Campo(fx, "Ritiro", 3).toInt(), 1);
        EXPECT_EQ(Campo(fx, "Squadra", 3).toInt(), 999);
        Cursore g = fx.sav().query(
            QStringLiteral("SELECT Squadra, Posiz, Cognome, Nome, Ruolo, cm, kg, Stato, Nascita, Nazionale, Forza, Eta, Stipendio, Durata, "
                           "EtaMax, Giovane, Ritiro, Forma FROM %1 WHERE Id = ?")
                .arg(fx.tab(TabGiocatori)),
            {nuovo});
        ASSERT_TRUE(g.next());
        EXPECT_EQ(g["Squadra"].toInt(), 3);
        EXPECT_EQ(g["Posiz"].toInt(), 0);
        EXPECT_EQ(g["Ruolo"].toString(), "AP");
        EXPECT_EQ(g["cm"].toInt(), 211);
        EXPECT_EQ(g["kg"].toInt(), 104);
        for (const char* n : {"Stato", "Nascita", "Nazionale"}) EXPECT_EQ(g[QLatin1String(n)].toString(), "ITA");  // he was from the USA
        EXPECT_DOUBLE_EQ(g["Forza"].toDouble(), c.forzaGiovane);
        EXPECT_DOUBLE_EQ(g["Stipendio"].toDouble(), c.stipendio);
        EXPECT_EQ(g["Eta"].toInt(), 18);
        EXPECT_EQ(g["Durata"].toInt(), 3);
        EXPECT_EQ(g["EtaMax"].toInt(), c.etaMax);
        EXPECT_EQ(g["Giovane"].toInt(), 1);
        EXPECT_EQ(g["Ritiro"].toInt(), 0);
        EXPECT_EQ(g["Forma"].toInt(), 100);
        // surname and first name each in its field
        EXPECT_FALSE(g["Cognome"].toString().contains(u' '));
        EXPECT_FALSE(g["Nome"].toString().isEmpty());
        EXPECT_EQ(messaggio,
                  "Il giocatore Giocatore 3 abbandona l'attività cestistica.\r\nAvete messo sotto contratto la giovane promessa " +
                      g["Cognome"].toString());
    }
    // a player who is not there: nothing written, nothing to say
    Transazione t(fx.sav());
    EXPECT_TRUE(VerificaRitiro(4242).isEmpty());
}

// The expected figures fit a yearly amount of 36 salary units: 200 gives 7200. 123.45 gives
// 4444.2, which is shown as the current salary rounded down to 4400 but asked in full with a draw
// of 0. A salary of 200 with a draw of 0.5 asks 25200, which is 18000 above the current. For a
// negative salary both figures start at 18000, and the ask stays below 54000.
TEST_F(DecisioniContratti, TheRenewalScreenGetsTheCurrentAndTheAskedSalary) {
    struct Caso {
        const char* nome;
        double stipendio, estrazione;
        double attuale, richiesta;
    };
    const Caso casi[] = {
        {"the current yearly salary, then a raise below 1000 units", 200, 0.5, 7200, 25200},
        {"the current one rounded down to hundreds", 123.45, 0, 4400, 4444.2},
        {"a negative salary unit: 18,000 and from 18,000", -5, 0, 18000, 18000},
        {"… up to 54,000", -5, 0.999999, 18000, 53999.96},
    };
    // Games, points, strength and age, which the screen must pass through unchanged.
    imposta(2, "PG = 10, PT = 95, Forza = 812, Eta = 29");
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        imposta(2, "Stipendio = ?", {c.stipendio});
        Estrazioni e({c.estrazione});
        const ParametriSchermo p = ParametriRinnovo(2);
        EXPECT_EQ(p.value("id").toInt(), 2);
        EXPECT_EQ(p.value("anni").toInt(), 1);
        EXPECT_DOUBLE_EQ(p.value("stipendioAttuale").toDouble(), c.attuale);
        EXPECT_NEAR(p.value("richiesta").toDouble(), c.richiesta, 0.01);
        // The ask stays strictly under 54000, even with a draw just below 1.
        EXPECT_LT(p.value("richiesta").toDouble(), 54000);
        EXPECT_EQ(p.value("partite").toInt(), 10);
        EXPECT_DOUBLE_EQ(p.value("punti").toDouble(), 95);
        EXPECT_DOUBLE_EQ(p.value("forza").toDouble(), 812);
        EXPECT_EQ(p.value("eta").toInt(), 29);
    }
}

// ---------------------------------------------------------------- registration

class DecisioniTesseramento : public FineStagioneDiProva {
protected:
    void SetUp() override {
        FineStagioneDiProva::SetUp();
        // 19 at the club: 1-6 of the sample and 13 more, 690 down to 630
        for (int i = 0; i < 13; ++i) fx.giocatore(40 + i, 3, "G", 690 - 5 * i, {{"Posiz", 7 + i}});
    }
    std::vector<int> rosa() {
        std::vector<int> r;
        // Ids in RosaDaTesserare's order, strongest first.
        for (const GiocatoreTesserabile& g : RosaDaTesserare()) r.push_back(g.id);
        return r;
    }
    // Tessera in its own transaction; the refused cases below then find the squad unchanged.
    void tessera(const std::vector<int>& tenuti) {
        Transazione t(fx.sav());
        Tessera(tenuti);
        t.conferma();
    }
};

// Player 5 rises to 890 and leads. Player 41 at 820 ties player 1, and the lower id comes first.
// The ten added at 600 end the list, with the highest id, 79, last. All 29 are returned although
// the screen shows 24 rows.
TEST_F(DecisioniTesseramento, EveryPlayerIsListedStrongestFirstAndNamedWithHisFigures) {
    imposta(5, "Cognome = 'Rossi', Ruolo = 'C', Forza = 890, Eta = 23");
    imposta(41, "Forza = 820");                                      // equal to player 1: by id
    for (int i = 0; i < 10; ++i) fx.giocatore(70 + i, 3, "C", 600);  // 29 in all: more than the screen's 24 rows
    const std::vector<GiocatoreTesserabile> r = RosaDaTesserare();
    ASSERT_EQ(r.size(), 29u);
    EXPECT_EQ(r[0].id, 5);
    EXPECT_EQ(DescriviTesserabile(r[0]), QString::fromUtf8("Rossi (C, Forza 890, Età 23)"));
    EXPECT_EQ(r[1].id, 1);
    EXPECT_EQ(r[2].id, 41);
    EXPECT_EQ(r.back().id, 79);
}

TEST_F(DecisioniTesseramento, EighteenAtTheMostAreKeptTheOthersOnlyChangeClub) {
    EXPECT_TRUE(TesseramentoNecessario());
    const std::vector<int> tutti = rosa();
    ASSERT_EQ(tutti.size(), 19u);
    struct Caso {
        const char* nome;
        std::vector<int> tenuti;
        bool rifiutato;
    };
    // The eighteen strongest leave out 52, the weakest at 630.
    const std::vector<int> diciotto(tutti.begin(), tutti.begin() + 18);
    std::vector<int> doppio = diciotto;
    // The last slot repeats the first id, so the list has 18 entries but only 17 players.
    doppio.back() = doppio.front();
    std::vector<int> estraneo(tutti.begin(), tutti.begin() + 3);
    estraneo.push_back(7);  // a player of another club
    const Caso casi[] = {
        {"nineteen: refused", tutti, true},
        {"a player twice: refused", doppio, true},
        {"a player of another club: refused", estraneo, true},
        {"the eighteen strongest: the weakest goes", diciotto, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.rifiutato) {
            // Each refusal throws ErroreDb and leaves all 19 at club 3.
            EXPECT_THROW(tessera(c.tenuti), ErroreDb);
            EXPECT_EQ(GiocatoriDi(fx, 3), 19);
            continue;
        }
        tessera(c.tenuti);
        EXPECT_EQ(GiocatoriDi(fx, 3), 18);
        EXPECT_EQ(Campo(fx, "Squadra", 52).toInt(), 999);
        // nothing else of him changes, and nothing else is written
        EXPECT_EQ(Campo(fx, "Posiz", 52).toInt(), 19);
        EXPECT_EQ(Campo(fx, "Durata", 52).toInt(), 1);
        EXPECT_EQ(fx.conta(fx.tab(TabTrasferimenti)), 0);
    }
    EXPECT_FALSE(TesseramentoNecessario());
}

TEST_F(DecisioniTesseramento, FewerThanEighteenAndNoneAreAllowed) {
    // Fewer than 18, down to none, are accepted; everyone not kept goes to club 999.
    tessera({1, 2, 3});
    EXPECT_EQ(GiocatoriDi(fx, 3), 3);
    tessera({});
    EXPECT_EQ(GiocatoriDi(fx, 3), 0);
    EXPECT_EQ(GiocatoriDi(fx, 999), 20);  // the sample's free agent and the 19
}

// Headless the autopilot keeps the 18 strongest; a tie at the border goes
// by id.
TEST_F(DecisioniTesseramento, TheAutopilotKeepsTheEighteenStrongest) {
    // With 50 at 640, the 18th place goes to one of 51 and 52, both at 635; the lower id, 51,
    // stays.
    imposta(51, "Forza = 635");  // 51 and 52 now share the last place, 635
    imposta(52, "Forza = 635");
    imposta(50, "Forza = 640");
    // The chain resumes after the countdown, runs the renewals and the registration, and stops in
    // Formazione.
    segna(PassoFineStagione::ContoRovescia);
    fermaA(PassoFineStagione::Formazione);
    EXPECT_THROW(ProseguiFineStagione(), Fermata);
    EXPECT_EQ(fatto(), PassoFineStagione::Tesseramento);
    EXPECT_EQ(GiocatoriDi(fx, 3), 18);
    EXPECT_EQ(Campo(fx, "Squadra", 51).toInt(), 3);
    EXPECT_EQ(Campo(fx, "Squadra", 52).toInt(), 999);
}

// ---------------------------------------------------------------- the steps together

// The steps of the user's club headless: staff, change of club, loans,
// countdown, renewals, registration; each stopped inside once, then
// resumed, ends the same way.
class DecisioniCatena : public FineStagioneDiProva, public ::testing::WithParamInterface<PassoFineStagione> {
protected:
    void SetUp() override {
        FineStagioneDiProva::SetUp();
        // Two years left for everyone at club 3, so after the countdown only the players set to 1
        // below are due.
        fx.sav().exec(QStringLiteral("UPDATE %1 SET Durata = 2 WHERE Squadra = 3").arg(fx.tab(TabGiocatori)));
        // Fourteen more players, 700 down to 635.
        for (int i = 0; i < 14; ++i) fx.giocatore(40 + i, 3, "G", 700 - 5 * i, {{"Posiz", 7 + i}, {"Durata", 2}});
        imposta(2, "Durata = 1");                                            // a renewal
        imposta(4, "Durata = 1, Eta = 34, EtaMax = 35");                     // a retirement
        fx.giocatore(30, 4, "AP", 800, {{"SqPrestito", 3}});                 // lent out
        fx.giocatore(31, 3, "C", 800, {{"SqPrestito", 21}, {"Durata", 2}});  // held
        // One unread news item; verificaFine expects it still there, since the user keeps his
        // club.
        fx.inserisci(fx.tab(TabNews), {{"prog", 1}, {"Data", "2008-05-04"}, {"Oggetto", "Vecchia"}, {"Descrizione", "x"}, {"letto", 0}});
        segna(PassoFineStagione::Squadre);
        // A fixed seed, so every run of the chain draws the same sequence.
        ImpostaSeme(21);
    }
    void finoAlTesseramento() {
        // Stops inside Formazione, the step after the registration, so every step of the user's
        // club is done.
        fermaA(PassoFineStagione::Formazione);
        EXPECT_THROW(ProseguiFineStagione(), Fermata);
    }
    void verificaFine() {
        EXPECT_EQ(fatto(), PassoFineStagione::Tesseramento);
        EXPECT_EQ(ctx().IdSquadraUtente, 3);
        EXPECT_EQ(fx.conta(fx.tab(TabNews)), 1);  // he stayed: the inbox stays
        EXPECT_EQ(fx.conta(fx.tab(TabGiocatori), "SqPrestito <> 0"), 0);
        EXPECT_LE(GiocatoriDi(fx, 3), 18);
        // Every contract left at club 3 was either renewed or ended; none is below one year.
        EXPECT_EQ(fx.conta(fx.tab(TabGiocatori), "Squadra = 3 AND Durata < 1"), 0);
        // Player 1 ages from 25 to 26 only once, even when the chain was stopped and resumed.
        EXPECT_EQ(Campo(fx, "Eta", 1).toInt(), 26);  // one year older, once
        EXPECT_EQ(Campo(fx, "Ritiro", 4).toInt(), 1);
        // Four hired members, one for each standard role.
        EXPECT_EQ(fx.conta(staffTab(fx), "Scelto = 1"), 4);
        EXPECT_EQ(fx.conta(staffTab(fx), "Scelto = 1 AND Tipo IN ('GM', 'FISIO', 'PREP', 'VICE')"), 4);
    }
};

TEST_F(DecisioniCatena, TheUsersClubPassesIntoTheNewSeason) {
    finoAlTesseramento();
    verificaFine();
    EXPECT_EQ(Campo(fx, "Squadra", 30).toInt(), 4);  // the autopilot sold him
    EXPECT_EQ(Campo(fx, "Squadra", 31).toInt(), 3);  // and bought this one
    // a renewal screen for player 2, the registration screen once
    QStringList schermi;
    // Names of the screens the autopilot was shown, in order.
    for (const SchermoRegistrato& s : autopilota().schermi()) schermi << s.nome;
    EXPECT_EQ(schermi.count("CambiaSquadra"), 1);
    EXPECT_GE(schermi.count("RinnContratti"), 1);
    EXPECT_EQ(schermi.count("ConvocazioniRoster"), 1);
    EXPECT_EQ(testi("Tesseramenti").size(), 1);  // 21 under contract, one lent out
}

TEST_P(DecisioniCatena, AStopInsideAStepResumesThere) {
    // The step in which to stop. The run throws Fermata, and the last completed step is the one
    // before it.
    const PassoFineStagione passo = GetParam();
    fermaA(passo);
    EXPECT_THROW(ProseguiFineStagione(), Fermata);
    EXPECT_EQ(fatto(), PassoPrima(passo));
    EXPECT_EQ(ctx().IdSquadraUtente, 3);
    // The same save then continues to the end and must pass every check of an uninterrupted run.
    finoAlTesseramento();
    verificaFine();
}

// Each step of the user's club is tested as a stop point. The name suffix uses the enum's number,
// since test names allow only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Passi, DecisioniCatena,
                         ::testing::Values(PassoFineStagione::Staff, PassoFineStagione::CambioSquadra, PassoFineStagione::Prestiti,
                                           PassoFineStagione::ContoRovescia, PassoFineStagione::Rinnovi, PassoFineStagione::Tesseramento),
                         [](const ::testing::TestParamInfo<PassoFineStagione>& i) {
                             return "Passo" + std::to_string(static_cast<int>(i.param));
                         });

}  // namespace
}  // namespace corvana::test
