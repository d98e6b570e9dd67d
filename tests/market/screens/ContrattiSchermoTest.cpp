// The contracts screen with its three dialogs: the answer to an offer, the
// release and the extension proposal; the loans page; the inbox's way in.
#include "clubupdate/AiutoClub.h"

#include "core/Autopilota.h"
#include "core/News.h"
#include "core/Offerte.h"
#include "frame/screens/MsgBoxxo.h"
#include "frame/screens/News.h"
#include "market/screens/Allunga.h"
#include "market/screens/Contratti.h"
#include "market/screens/MsgTaglio.h"
#include "market/screens/MsgVendi.h"
#include "market/screens/SchermiMercato.h"
#include "matchday/CollegaGioco.h"
#include "platform/base/Formato.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "support/AppSchermi.h"
#include "support/Modali.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace corvana;
using test::Campo;
using test::RispostaModale;

namespace {

using test::Clicca;

class ContrattiSchermoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both run before every test so that apri can create the Contratti screen through the
        // screen registry with the game logic already linked.
        CollegaLogicaGioco();
        RegistraSchermiMercato();
    }
    // Splices campi as raw SQL text into an UPDATE of the players table for the row with that Id,
    // so string values such as Nascita = 'USA' must carry their own quotes.
    void imposta(int id, const QString& campi) {
        fx.sav().exec(QStringLiteral("UPDATE %1 SET %2 WHERE Id = %3").arg(fx.tab(TabGiocatori), campi).arg(id));
    }
    // Clears the autopilot's recorded messages and screens first. Then it creates Contratti
    // through the registry with ChiamanteContratti set to the caller ("P" by default, "R" for the
    // squad screen). It returns the desk's screen of that name cast to Contratti, or null when
    // none exists or it is of another type.
    Contratti* apri(const QString& chiamante = QStringLiteral("P")) {
        autopilota().svuota();
        RegistroSchermi::istanza().crea(QStringLiteral("Contratti"), {{QStringLiteral("ChiamanteContratti"), chiamante}});
        return qobject_cast<Contratti*>(desk.schermo("Contratti"));
    }
    // The roster row of a player on the screen.
    int riga(Contratti* c, int id) {
        // Scans the screen's current rows in order and returns the first index whose id matches. A
        // result of -1 means the player is not listed, which the tests use to prove that a sold or
        // released player left the roster.
        for (size_t k = 0; k < c->righe().size(); ++k)
            if (c->righe()[k].id == id) return static_cast<int>(k);
        return -1;
    }
    test::FixtureCarriera fx;
    test::DeskDiProva desk;
};

TEST_F(ContrattiSchermoTest, StatusIconsStrengthBarsAndTheWageBill) {
    // A player at his maximum age with no years left shows as the retirement lock on row 0, with
    // neither the cut nor the renewal icon.
    imposta(1, "Eta = 35, EtaMax = 35, Durata = 0, Forza = 950");
    imposta(2, "Mercato = 4, Forza = 700");
    // Mercato 21 together with SqPrestito 21 marks a loan request. It shows the Prestamelo icon
    // and no cut icon.
    imposta(3, "Mercato = 21, SqPrestito = 21");
    imposta(5, "Durata = 3, Nascita = 'USA', Stipendio = 1004");
    Contratti* c = apri();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ImgAlto->immagine(), "Graphics\\Form\\Contratti_Rooster.gif");
    ASSERT_EQ(c->Roster.size(), 18u);  // a page of 18 rows, the empty ones blank
    EXPECT_TRUE(c->Roster[6].Nome->text().isEmpty());
    EXPECT_TRUE(c->Roster[6].Lock->toolTip().isEmpty());
    const auto& r = c->Roster;
    EXPECT_EQ(r[0].Lock->immagine(), "GRAPHICS\\Form\\Lock.gif");
    EXPECT_EQ(r[0].Lock->toolTip(), "Il giocatore si ritirerà al termine del contratto");
    EXPECT_TRUE(r[0].Taglio->immagine().isEmpty());
    EXPECT_TRUE(r[0].Rinnovo->immagine().isEmpty());
    // The strength bar is checked at two points: Forza 950 gives a width of Tw(1000), and Forza
    // 700 for player 2 gives zero width.
    EXPECT_EQ(r[0].ForzaImg->width(), Tw(1000));
    EXPECT_EQ(r[1].Lock->toolTip(), "C'è un'offerta per questo giocatore!");
    EXPECT_EQ(r[1].Taglio->immagine(), "GRAPHICS\\Form\\cut.gif");
    EXPECT_EQ(r[1].ForzaImg->width(), 0);
    EXPECT_EQ(r[2].Lock->immagine(), "GRAPHICS\\Form\\Prestamelo.gif");
    EXPECT_TRUE(r[2].Taglio->immagine().isEmpty());
    EXPECT_EQ(r[3].Rinnovo->toolTip(), "Proponi il rinnovo del contratto");
    EXPECT_TRUE(r[4].Rinnovo->immagine().isEmpty());  // three years left
    // Row 4 is player 5: 1004 × 36 = 36,144, shown rounded down to the hundred as 36.100, in the
    // same way as the wage bill.
    EXPECT_EQ(r[4].Prezzo->text(), "36.100");
    // Only the player born in USA shows the second flag. Row 3 keeps it hidden.
    EXPECT_TRUE(r[4].Flag2->isVisibleTo(c));
    EXPECT_FALSE(r[3].Flag2->isVisibleTo(c));
    EXPECT_EQ(r[0].Anni->text(), "0");
    EXPECT_EQ(c->Prezzo98->text(), FormatoNumero(MonteIngaggi()));
    EXPECT_EQ(c->Prezzo98->text(), "72.100");  // (5 × 200 + 1004) × 36, down to the hundred

    // a longer roster scrolls
    for (int i = 0; i < 16; ++i) fx.giocatore(100 + i, 3, "G", 700);
    // Switching to the loans page and back reloads the roster with the 16 players just added. That
    // makes 6 + 16 = 22 rows, more than the page of 18, so the scroll bar gets a range.
    Clicca(c->lblPresta);
    Clicca(c->lblRoster);
    EXPECT_EQ(c->Roster.size(), 22u);
    EXPECT_GT(c->scorriRoster->verticalScrollBar()->maximum(), 0);
}

TEST_F(ContrattiSchermoTest, AnOfferAnsweredThroughTheDialogKeepsItsAmountUntilAnswered) {
    imposta(2, "Mercato = 4, Forza = 800, Eta = 30");
    // Fixes the sequence of random draws so the amounts are repeatable. The second offer takes a
    // later draw, which is why it differs from the first.
    test::Estrazioni e({0.2, 0.6, 0.9});
    Contratti* c = apri();
    ASSERT_NE(c, nullptr);
    const int k = riga(c, 2);
    ASSERT_GE(k, 0);

    // think it over: the amount is fixed and stays
    QString domanda;
    auto r = RispostaModale::quando<MsgVendi>([&](MsgVendi* d) {
        domanda = d->msg->text();
        EXPECT_EQ(d->Titolo->text(), "Offerta di Mercato");
        // Thinking it over leaves Mercato at 4 and keeps the drawn amount stored where
        // LeggiOfferta reads it.
        Clicca(d->Command3);
    });
    Clicca(c->Roster[static_cast<size_t>(k)].Lock);
    ASSERT_EQ(r->risposte(), 1);
    const double primo = LeggiOfferta(2);
    ASSERT_GT(primo, 0);
    // The message shows the stored offer multiplied by 1000 and formatted with thousands dots.
    EXPECT_EQ(domanda, QStringLiteral("Volete cedere il giocatore Giocatore 2 per la cifra di %1€ alla squadra Delfini Napoli?")
                           .arg(FormatoNumero(primo * 1000)));
    EXPECT_EQ(Campo(fx, "Mercato", 2).toInt(), 4);
    QString ancora;
    r = RispostaModale::quando<MsgVendi>([&](MsgVendi* d) {
        ancora = d->msg->text();
        Clicca(d->Command2);  // refuse
    });
    Clicca(c->Roster[static_cast<size_t>(k)].Lock);
    // The same text comes back, so the stored amount is reused rather than drawn again.
    EXPECT_EQ(ancora, domanda);
    EXPECT_EQ(Campo(fx, "Mercato", 2).toInt(), 0);
    EXPECT_EQ(LeggiOfferta(2), 0);
    EXPECT_TRUE(c->Roster[static_cast<size_t>(k)].Lock->immagine().isEmpty());  // reloaded

    // a new offer draws a new amount; sold
    imposta(2, "Mercato = 4");
    // Clicking the roster tab reloads the rows so that the restored Mercato = 4 shows as a new
    // offer.
    Clicca(c->lblRoster);
    r = RispostaModale::quando<MsgVendi>([&](MsgVendi* d) { Clicca(d->Command1); });
    Clicca(c->Roster[static_cast<size_t>(k)].Lock);
    ASSERT_EQ(r->risposte(), 1);
    const double venduto = test::Movimenti(fx, "Vendita Giocatori");
    EXPECT_GT(venduto, 0);
    EXPECT_NE(venduto, primo);
    EXPECT_EQ(Campo(fx, "Squadra", 2).toInt(), 4);
    EXPECT_EQ(Campo(fx, "Mercato", 2).toInt(), 0);
    // Exactly one transfer row from club 3 to club 4 carries the amount booked as the sale,
    // matched through a bound parameter.
    EXPECT_EQ(fx.conta(fx.tab(TabTrasferimenti), QStringLiteral("Gioc = 2 AND Da = 3 AND A = 4 AND Cifra = ?"), {venduto}), 1);
    EXPECT_EQ(test::Notizie(fx, "Cessione giocatore"), QStringList{"Il giocatore Giocatore 2 è stato venduto."});
    EXPECT_EQ(riga(c, 2), -1);

    // a loan request: lent, and listed on the loans page with the borrowing club
    imposta(3, "Mercato = 21, SqPrestito = 21");
    Clicca(c->lblRoster);
    r = RispostaModale::quando<MsgVendi>([&](MsgVendi* d) {
        EXPECT_TRUE(d->msg->text().startsWith("Volete cedere in prestito per una stagione il giocatore Giocatore 3"));
        Clicca(d->Command1);
    });
    // The row index is looked up again because the sale shifted the rows.
    Clicca(c->Roster[static_cast<size_t>(riga(c, 3))].Lock);
    ASSERT_EQ(r->risposte(), 1);
    EXPECT_EQ(test::ContaMovimenti(fx, "Prestito Giocatori"), 1);
    Clicca(c->lblPresta);
    EXPECT_TRUE(c->pnlPresta->isVisible());
    EXPECT_EQ(c->ImgAlto->immagine(), "Graphics\\Form\\Contratti_Prestito.gif");
    // The loans page always builds ten rows, filling the unused ones with blanks.
    ASSERT_EQ(c->Presta.size(), 10u);
    EXPECT_EQ(c->Presta[0].Cognome->text(), "Giocatore 3");
    EXPECT_EQ(c->Presta[0].Team->text(), "Falchi Pavia");
    EXPECT_TRUE(c->Presta[0].Pts->text().isEmpty());  // no games there yet
    EXPECT_TRUE(c->Presta[1].Cognome->text().isEmpty());
}

TEST_F(ContrattiSchermoTest, AReleaseThroughTheConfirmation) {
    imposta(4, "Stipendio = 10000");
    Contratti* c = apri();
    ASSERT_NE(c, nullptr);
    const int k = riga(c, 4);
    auto r = RispostaModale::quando<MsgTaglio>([&](MsgTaglio* d) {
        EXPECT_EQ(d->msg->text(), "Siete sicuri di voler tagliare il giocatore Giocatore 4 pagando una penale di 144.000?");
        // Keeping him leaves the squad unchanged and books no movement.
        Clicca(d->Command2);  // keep him
    });
    Clicca(c->Roster[static_cast<size_t>(k)].Taglio);
    ASSERT_EQ(r->risposte(), 1);
    EXPECT_EQ(Campo(fx, "Squadra", 4).toInt(), 3);
    EXPECT_EQ(test::ContaMovimenti(fx, "Taglio Giocatori"), 0);
    r = RispostaModale::quando<MsgTaglio>([&](MsgTaglio* d) { Clicca(d->Command1); });
    Clicca(c->Roster[static_cast<size_t>(k)].Taglio);
    ASSERT_EQ(r->risposte(), 1);
    // A released player moves to squad 999.
    EXPECT_EQ(Campo(fx, "Squadra", 4).toInt(), 999);
    EXPECT_DOUBLE_EQ(test::Movimenti(fx, "Taglio Giocatori"), -144);
    // without the squad screen the contracts reload, without him
    ASSERT_EQ(desk.schermo("Contratti"), c);
    EXPECT_EQ(riga(c, 4), -1);
    // With him gone the roster holds five players, so row 5 is now blank.
    EXPECT_EQ(c->Roster[5].Nome->text(), QString());
}

TEST_F(ContrattiSchermoTest, AnExtensionThroughTheProposalAndItsRefusals) {
    Contratti* c = apri();
    ASSERT_NE(c, nullptr);
    const int k = riga(c, 4);
    // In the default fixture player 4 is offered a renewal, so the proposal dialog can open.
    ASSERT_FALSE(c->Roster[static_cast<size_t>(k)].Rinnovo->immagine().isEmpty());
    int messaggi = 0;
    auto r = RispostaModale::quando<Allunga>([&](Allunga* d) {
        EXPECT_EQ(d->lblNome->text(), "Giocatore 4");
        EXPECT_EQ(d->lblStip->text(), "7.200");
        EXPECT_EQ(d->txtStip->text(), "7.200");
        EXPECT_EQ(d->lblAnni->text(), "2");
        Clicca(d->SSCommand1);
        EXPECT_EQ(d->lblAnni->text(), "2");  // never below two
        for (int i = 0; i < 3; ++i) Clicca(d->SSCommand2);
        EXPECT_EQ(d->lblAnni->text(), "4");  // nor above four
        // Steps back from four to three years, which is stored below as Formula "3".
        Clicca(d->SSCommand1);
        // Each of these is refused in turn: empty, a word, a negative, a fraction. The loop enters
        // each one and presses confirm.
        for (const char* cattivo : {"", "abc", "-600.000", "600000.5"}) {
            d->txtStip->setText(QString::fromUtf8(cattivo));
            Clicca(d->Command1);
            EXPECT_TRUE(d->isVisible()) << cattivo;  // refused, the dialog stays
        }
        // Counted before the valid entry: each of the four refusals left one message, as the check
        // after the dialog shows.
        messaggi = autopilota().messaggi().size();
        d->txtStip->setText(QStringLiteral("600000"));
        Clicca(d->Command1);
    });
    Clicca(c->Roster[static_cast<size_t>(k)].Rinnovo);
    ASSERT_EQ(r->risposte(), 1);
    EXPECT_EQ(messaggi, 4);
    // The accepted proposal is stored as the setting PROLUNG_4 for player 4. Valore holds the
    // yearly salary divided by 36 (600,000 / 36 ≈ 16,666.67) and Formula holds the years.
    Cursore q =
        fx.sav().query(QStringLiteral("SELECT Valore, Formula, Descr FROM %1 WHERE Chiave = 'PROLUNG_4'").arg(fx.tab(TabImpostazioni)));
    ASSERT_TRUE(q.next());
    EXPECT_NEAR(q.valore(0).toDouble(), 600000.0 / 36, 1e-3);
    EXPECT_EQ(q.valore(1).toString(), "3");
    EXPECT_EQ(q.valore(2).toString(), "2");
    EXPECT_FALSE(q.next());

    // while the player weighs it: the message, no dialog
    autopilota().svuota();
    r = RispostaModale::quando<Allunga>([&](Allunga* d) { Clicca(d->Command3); });
    Clicca(c->Roster[static_cast<size_t>(k)].Rinnovo);
    // Processes pending events, so a dialog that was going to open would have opened by now.
    test::Elabora();
    EXPECT_EQ(r->risposte(), 0);
    ASSERT_EQ(autopilota().messaggi().size(), 1);
    EXPECT_EQ(autopilota().messaggi()[0].testo, "Il giocatore sta valutando l'offerta di contratto proposta");
    // Drops the watcher before the next one is set.
    r.reset();

    // thinking it over writes nothing
    fx.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'PROLUNG_4'").arg(fx.tab(TabImpostazioni)));
    r = RispostaModale::quando<Allunga>([&](Allunga* d) {
        d->txtStip->setText(QStringLiteral("900.000"));
        Clicca(d->Command3);
    });
    Clicca(c->Roster[static_cast<size_t>(k)].Rinnovo);
    ASSERT_EQ(r->risposte(), 1);
    // Thinking it over writes no proposal, even with a figure typed.
    EXPECT_EQ(fx.conta(fx.tab(TabImpostazioni), QStringLiteral("Chiave LIKE 'PROLUNG%'")), 0);
}

// A proposal whose salary is no figure, in the game's own message box: the
// dialog says so under its own heading, as the player reads it at its top,
// and stays open for a figure.
TEST_F(ContrattiSchermoTest, AProposalWithoutAFigureIsToldUnderTheDialogsOwnHeading) {
    // The real GUI message port replaces the autopilot, so the message appears as a MsgBoxxo
    // dialog.
    PortaMessaggiGui box;
    porte().messaggi = &box;
    Contratti* c = apri();
    ASSERT_NE(c, nullptr);
    const int k = riga(c, 4);
    ASSERT_GE(k, 0);
    QStringList detti;
    // Records each box as "title: text" and closes it with its first button.
    const auto messaggio = RispostaModale::quando<MsgBoxxo>([&](MsgBoxxo* b) {
        detti << b->Titolo->text() + QStringLiteral(": ") + b->msg->text();
        Clicca(b->Command1);
    });
    QStringList didascalie;  // what the dialog shows in its captions
    bool restaAperto = false;
    auto r = RispostaModale::quando<Allunga>([&](Allunga* d) {
        // Gathers every label caption so the dialog's heading can be compared with the message
        // box's title.
        for (const QLabel* l : d->findChildren<QLabel*>()) didascalie << l->text();
        d->txtStip->setText(QStringLiteral("seicentomila"));
        Clicca(d->Command1);
        // Read before closing: the unreadable figure must leave the dialog open.
        restaAperto = d->isVisible();
        Clicca(d->Command3);
    });
    Clicca(c->Roster[static_cast<size_t>(k)].Rinnovo);
    // Restored right after the click and before the first ASSERT. An early return therefore never
    // leaves the port pointing at the local box after it is destroyed.
    porte().messaggi = &autopilota();
    ASSERT_EQ(r->risposte(), 1);
    EXPECT_TRUE(restaAperto);
    EXPECT_TRUE(didascalie.contains(QStringLiteral("Contrattazione proglungamento contratto"))) << didascalie.join(u'|').toStdString();
    EXPECT_EQ(detti, QStringList{QStringLiteral("Contrattazione proglungamento contratto: Scrivere lo stipendio annuo proposto in euro, "
                                                "ad esempio 360.000")});
    EXPECT_EQ(fx.conta(fx.tab(TabImpostazioni), QStringLiteral("Chiave LIKE 'PROLUNG%'")), 0);
}

TEST_F(ContrattiSchermoTest, TheInboxOpensTheContractsAndContinueGoesBackToTheDesk) {
    imposta(2, "Mercato = 4");
    // Inserts a type 8 news item that names player 2, the player who has an open offer.
    InserisciNews(8, QStringLiteral("Offerta di contratto"),
                  QStringLiteral("E' stata avanzata un'offerta di contratto per il giocatore Giocatore 2."));
    auto* posta = new News(desk.desk());
    posta->show();
    // Opening the first item shows the detail button that leads to the contracts screen.
    posta->apriVoce(0);
    ASSERT_TRUE(posta->DettGio->isVisible());
    Clicca(posta->DettGio);
    auto* c = qobject_cast<Contratti*>(desk.schermo("Contratti"));
    ASSERT_NE(c, nullptr);
    // Player 2's row carries the offer state, taken from Mercato = 4.
    EXPECT_EQ(c->righe()[static_cast<size_t>(riga(c, 2))].statoContratto, StatoContratto::Offerta);
    autopilota().svuota();
    // Continue closes the screen and records the AggiornaPannelli screen that returns to the desk.
    Clicca(c->SSCommand10);
    EXPECT_EQ(desk.schermo("Contratti"), nullptr);
    ASSERT_EQ(autopilota().schermi().size(), 1);
    EXPECT_EQ(autopilota().schermi()[0].nome, "AggiornaPannelli");
    // from the squad screen, while it is not in the game, also back to the desk
    c = apri(QStringLiteral("R"));
    ASSERT_NE(c, nullptr);
    Clicca(c->SSCommand10);
    EXPECT_EQ(autopilota().schermi().back().nome, "AggiornaPannelli");
}

}  // namespace
