// The market's screens offscreen, driven by clicks: the market's tabs,
// browsing and lists, a target and an exchange with their balance, the
// amount dialog and the filters, a free agent signed and a negotiation
// stored; the pending negotiations called off; the search window and the
// transfer log; the renewal talks; and every opener of these screens.
#include "support/AgganciDiProva.h"
#include "support/AppSchermi.h"
#include "support/FixtureCarriera.h"
#include "support/FixtureSchermi.h"
#include "support/Modali.h"
#include "support/PercorsoMercato.h"

#include "clubupdate/AiutoClub.h"
#include "core/Autopilota.h"
#include "core/News.h"
#include "core/Staff.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/News.h"
#include "frame/screens/SchermiFrame.h"
#include "market/Offerta.h"
#include "market/Ricerca.h"
#include "market/RinnovoContratti.h"
#include "market/screens/DettFiltro.h"
#include "market/screens/MsgOfferta.h"
#include "market/screens/RinnContratti.h"
#include "market/screens/SchermiMercato.h"
#include "matchday/CollegaGioco.h"
#include "matchday/screens/SchermiGiornata.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

class MercatoSchermo : public ::testing::Test {
protected:
    void SetUp() override {
        CollegaLogicaGioco();
        RegistraSchermiMercato();
        autopilota().impostaRisposta(QStringLiteral("SI"));
        CaricaStaff();  // a general manager of 3 stars: a signing at the price is sure
    }
    void TearDown() override {
        RicollegaLogica();
        Elabora();
    }
    template <class T>
    T* apri(const QString& nome, const ParametriSchermo& p = {}) {
        ApriSchermo(nome, p);
        return qobject_cast<T*>(desk.schermo(nome));
    }
    void imposta(int id, const QString& campi) {
        fx.sav().exec(QStringLiteral("UPDATE %1 SET %2 WHERE Id = ?").arg(fx.tab(TabGiocatori), campi), {id});
    }
    bool desktornato() const {
        for (const SchermoRegistrato& s : autopilota().schermi())
            if (s.nome == QLatin1String("AggiornaPannelli")) return true;
        return false;
    }
    FixtureCarriera fx;
    DeskDiProva desk;
};

TEST_F(MercatoSchermo, TabsBrowseTheLeaguesAndTheLists) {
    SquadraConGiocatori(fx, 50, QStringLiteral("A2"), 100, 20, 5, 720);  // 20 players: the roster scrolls
    imposta(100, "Mercato = 1, Forza = 880");
    imposta(101, "Mercato = 2");
    imposta(19, "Mercato = 1");
    auto* m = apri<Mercato>("Mercato");
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->PanelContatta->isVisible());
    EXPECT_EQ(m->Label8->text(), "Delfini Napoli");  // the only other Serie A club
    EXPECT_EQ(m->Rosa.size(), 4u);
    EXPECT_EQ(m->Label3->text(), "5.000.000");
    EXPECT_EQ(m->Parametri->text(), "Situazione attuale parametri: 4 Italiani (min 6), 0 Comunitari (max 4), 2 Extracomunitari (max 4)");
    Clicca(m->SSCommand2);  // the last club: nothing moves
    EXPECT_EQ(m->squadraCorrente(), 0);

    Clicca(m->LegaPuls[1]);  // A2: Club50, then Falchi by name
    ASSERT_EQ(m->squadre().size(), 2u);
    EXPECT_EQ(m->Label8->text(), "Club50 Citta50");
    EXPECT_EQ(m->Rosa.size(), 20u);
    EXPECT_GT(m->scorriRosa->verticalScrollBar()->maximum(), 0);
    Clicca(m->SSCommand2);
    EXPECT_EQ(m->Label8->text(), "Falchi Pavia");
    Clicca(m->SSCommand1);
    EXPECT_EQ(m->squadraCorrente(), 0);
    Clicca(m->LegaPuls[2]);  // B1: no club, an empty panel
    EXPECT_TRUE(m->Rosa.empty());
    EXPECT_TRUE(m->Label8->text().isEmpty());

    Clicca(m->Puls[1]);
    EXPECT_TRUE(m->PanelVendita->isVisible());
    ASSERT_EQ(m->Vendita.size(), 1u);
    EXPECT_NE(m->Vendita[0].FlagScambio, nullptr);  // 20 players: no exchange needed
    EXPECT_EQ(m->Vendita[0].Sq->text(), "Club50 Citta50");
    Clicca(m->Puls[2]);
    ASSERT_EQ(m->Vendita.size(), 1u);
    EXPECT_EQ(m->Vendita[0].id, 101);
    Clicca(m->Puls[3]);
    ASSERT_EQ(m->Vendita.size(), 1u);
    EXPECT_EQ(m->Vendita[0].id, 19);
    // any tab change starts the browser again at the first Serie A club
    EXPECT_EQ(m->Label8->text(), "Delfini Napoli");

    Clicca(m->Puls[4]);
    EXPECT_TRUE(m->pnlRicerca->isVisible());
    EXPECT_EQ(m->lblForza->text(), "Qualsiasi");
    EXPECT_TRUE(m->Ricerca_.empty());
    Clicca(m->Image20);
    EXPECT_EQ(m->Ricerca_.size(), 16u);
    EXPECT_EQ(m->Ricerca_[0].Sq->text(), "Delfini Napoli (NECESSARIO SCAMBIO)");  // Giocatore 10, 900: four players at his club
    EXPECT_EQ(m->Ricerca_[1].Sq->text(), "Club50 Citta50 (CEDIBILE)");
    Clicca(m->Image21);
    EXPECT_TRUE(m->Ricerca_.empty());
}

// Every list shows whole rows: a row cut at its foot by the list's edge
// loses the tails of its commas, and "2,6" reads "2.6".
TEST_F(MercatoSchermo, TheListsShowOnlyWholeRows) {
    SquadraConGiocatori(fx, 50, QStringLiteral("A2"), 100, 20, 5, 720);
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Mercato = 1 WHERE Squadra = 50").arg(fx.tab(TabGiocatori)));
    auto* m = apri<Mercato>("Mercato");
    ASSERT_NE(m, nullptr);
    const auto righeIntere = [](QScrollArea* a, const std::vector<Mercato::Riga>& righe, const char* lista) {
        ASSERT_GT(righe.size(), 0u) << lista;
        const QRect vista = a->viewport()->rect();
        int intere = 0;
        for (const Mercato::Riga& r : righe) {
            const QRect cella(r.Nome->mapTo(a->viewport(), QPoint(0, 0)), r.Nome->size());
            EXPECT_TRUE(vista.contains(cella) || !vista.intersects(cella)) << lista << ": row " << r.id << " cut by the list's edge";
            intere += vista.contains(cella);
        }
        EXPECT_GE(intere, 13) << lista;
    };
    Clicca(m->LegaPuls[1]);  // A2: Club50's twenty players
    ASSERT_EQ(m->Rosa.size(), 20u);
    righeIntere(m->scorriRosa, m->Rosa, "roster");
    Clicca(m->Puls[1]);
    righeIntere(m->scorriVendita, m->Vendita, "listed players");
    Clicca(m->Puls[4]);
    Clicca(m->Image20);
    righeIntere(m->scorriRicerca, m->Ricerca_, "search");
}

TEST_F(MercatoSchermo, ClickingTheSelectedTabKeepsTheBrowsedClub) {
    SquadraConGiocatori(fx, 50, QStringLiteral("A2"), 100, 12, 5, 720);
    auto* m = apri<Mercato>("Mercato");
    ASSERT_NE(m, nullptr);
    Clicca(m->LegaPuls[1]);  // A2: Club50, then Falchi
    Clicca(m->SSCommand2);
    ASSERT_EQ(m->Label8->text(), "Falchi Pavia");
    Clicca(m->Puls[0]);  // already selected
    EXPECT_EQ(m->Label8->text(), "Falchi Pavia");
    EXPECT_EQ(m->squadraCorrente(), 1);
    EXPECT_TRUE(m->PanelContatta->isVisible());

    // a selected list tab clicked again reloads its list and keeps the club too
    Clicca(m->Puls[1]);
    EXPECT_EQ(m->Label8->text(), "Delfini Napoli");
    Clicca(m->Puls[0]);
    Clicca(m->LegaPuls[1]);
    Clicca(m->SSCommand2);
    Clicca(m->Puls[0]);
    Clicca(m->Puls[0]);
    EXPECT_EQ(m->Label8->text(), "Falchi Pavia");
    // another tab and back: the browser starts again
    Clicca(m->Puls[4]);
    Clicca(m->Puls[4]);
    EXPECT_TRUE(m->pnlRicerca->isVisible());
    Clicca(m->Puls[0]);
    EXPECT_EQ(m->Label8->text(), "Delfini Napoli");
}

TEST_F(MercatoSchermo, FiltersNarrowTheListsAndNameTheChoice) {
    imposta(7, "Mercato = 1");
    imposta(8, "Mercato = 1, Ruolo = 'C'");
    auto* m = apri<Mercato>("Mercato");
    Clicca(m->Puls[1]);
    ASSERT_EQ(m->Vendita.size(), 2u);
    // the role filter of the sales list: C only, the list follows at once
    auto r = RispostaModale::quando<DettFiltro>([](DettFiltro* d) {
        Clicca(d->chk[4]);
        Clicca(d->Image1);
    });
    Clicca(m->FiltriVendita[0]);
    ASSERT_EQ(m->Vendita.size(), 1u);
    EXPECT_EQ(m->Vendita[0].id, 8);

    // the search's age filter: a gap is refused and the dialog stays, then mended
    Clicca(m->Puls[4]);
    int passi = 0;
    auto e = RispostaModale::quando<DettFiltro>([&passi](DettFiltro* d) {
        Clicca(d->chk[0]);
        Clicca(d->chk[2]);
        Clicca(d->Image1);  // refused: the message, still open
        passi = d->isVisible() ? 1 : 0;
        Clicca(d->chk[1]);
        Clicca(d->Image1);
    });
    Clicca(m->FiltriRicerca[3]);
    EXPECT_EQ(passi, 1);
    EXPECT_EQ(autopilota().messaggi().last().testo, QString::fromUtf8("Selezione non valida! Il criterio non può essere discontinuo!"));
    EXPECT_EQ(m->lblEta->text(), "oltre 26");
    Clicca(m->Image20);
    EXPECT_TRUE(m->Ricerca_.empty());  // every player is 25
}

TEST_F(MercatoSchermo, ATargetAndAnExchangeWithTheirBalanceAndTheAmount) {
    auto* m = apri<Mercato>("Mercato");
    Clicca(m->Rosa[0].Nome);  // Giocatore 7: 750, 25 years
    EXPECT_EQ(m->Label5->text(), "2.502.000");
    EXPECT_EQ(m->lblOfferta->text(), "2.502.000");
    EXPECT_TRUE(m->Image13->isVisible());
    Clicca(m->Propri[5].Nome);  // Giocatore 6: 700, worth 1,211
    EXPECT_EQ(m->Label5->text(), "1.291.000");
    Clicca(m->Propri[0].Nome);  // Giocatore 1: worth more than the target
    EXPECT_EQ(m->affare().scambio, 1);
    EXPECT_TRUE(m->Label5->text().startsWith(u'-'));
    EXPECT_FALSE(m->Image13->isVisible());
    Clicca(m->Propri[0].Nome);  // a second click clears him
    EXPECT_EQ(m->affare().scambio, 0);

    // the amount: a negative and a word are refused, the dialog stays open
    QStringList visti;
    auto r = RispostaModale::quando<MsgOfferta>([&visti](MsgOfferta* d) {
        for (const char* t : {"-1.000", "tanti", "1.500.000"}) {
            d->Text1->setText(QLatin1String(t));
            Clicca(d->Command1);
            visti << (d->isVisible() ? QStringLiteral("aperto") : QStringLiteral("chiuso"));
        }
    });
    Clicca(m->Image13);
    EXPECT_EQ(visti, (QStringList{"aperto", "aperto", "chiuso"}));
    EXPECT_EQ(m->lblOfferta->text(), "1.500.000");
    EXPECT_EQ(m->affare().offerta, 1500000);

    // a locked own player cannot be offered
    imposta(2, "RO = 99");
    m->close();
    m = apri<Mercato>("Mercato");
    Clicca(m->Rosa[0].Nome);
    Clicca(m->Propri[1].Nome);
    EXPECT_EQ(m->affare().scambio, 0);
    EXPECT_FALSE(m->Propri[1].Lock->toolTip().isEmpty());
}

TEST_F(MercatoSchermo, AFreeAgentSignedAndANegotiationStored) {
    imposta(19, "Mercato = 1");
    auto* m = apri<Mercato>("Mercato");
    Clicca(m->Puls[3]);
    Clicca(m->Vendita[0].Nome);
    EXPECT_FALSE(m->Image13->isVisible());  // a free agent comes at his price
    Clicca(m->Picture6);
    EXPECT_EQ(Campo(fx, "Squadra", 19).toInt(), 3);
    EXPECT_EQ(desk.schermo("Mercato"), nullptr);
    EXPECT_TRUE(desktornato());

    autopilota().svuota();
    m = apri<Mercato>("Mercato");
    Clicca(m->Rosa[1].Nome);  // Giocatore 8
    Clicca(m->Picture6);
    EXPECT_EQ(fx.conta(fx.tab(TabMercato), QStringLiteral("Giocatore1 = 0 AND Giocatore2 = 8")), 1);
    EXPECT_EQ(desk.schermo("Mercato"), nullptr);

    // answered "NO": nothing stored, the screen stays
    autopilota().impostaRisposta(QStringLiteral("NO"));
    m = apri<Mercato>("Mercato");
    Clicca(m->Rosa[2].Nome);
    Clicca(m->Picture6);
    EXPECT_EQ(fx.conta(fx.tab(TabMercato)), 1);
    EXPECT_EQ(desk.schermo("Mercato"), m);
}

TEST_F(MercatoSchermo, ThePendingNegotiationsAreCalledOffAndTheMarketComesBack) {
    fx.inserisci(fx.tab(TabMercato), {{"Giocatore1", 2}, {"Giocatore2", 8}, {"conguaglio", 1500}, {"Settimane", 3}});
    fx.inserisci(fx.tab(TabMercato), {{"Giocatore1", 0}, {"Giocatore2", 9}, {"conguaglio", 700}, {"Settimane", 3}});
    fx.impostazione(QStringLiteral("MERXATO"), QStringLiteral("1"), QStringLiteral("2_8"));
    auto* m = apri<Mercato>("Mercato");
    EXPECT_FALSE(m->Propri[1].Nome->isEnabled());  // Giocatore 2 is promised
    Clicca(m->Image8);
    EXPECT_FALSE(m->isVisible());
    auto* o = qobject_cast<Offerte*>(desk.schermo("Offerte"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Righe[0].Nome->text(), "Giocatore 8");
    EXPECT_EQ(o->Righe[0].Soldi->text(), QString::fromUtf8("1.500.000 €"));
    EXPECT_EQ(o->Righe[0].Cong->text(), "+ Giocatore 2");
    EXPECT_EQ(o->Righe[0].Team->text(), "Delfini Napoli");
    EXPECT_TRUE(o->Righe[2].Shape1->isVisible());
    autopilota().impostaRisposta(QStringLiteral("NO"));
    Clicca(o->Righe[0].SSCommand5);
    EXPECT_EQ(fx.conta(fx.tab(TabMercato)), 2);
    autopilota().impostaRisposta(QStringLiteral("SI"));
    Clicca(o->Righe[0].SSCommand5);
    EXPECT_EQ(fx.conta(fx.tab(TabMercato)), 1);
    EXPECT_EQ(fx.conta(fx.tab(TabImpostazioni), QStringLiteral("Chiave = 'MERXATO'")), 0);
    EXPECT_EQ(o->Righe[0].Nome->text(), "Giocatore 9");  // the others move up
    EXPECT_TRUE(o->Righe[1].Shape1->isVisible());
    Clicca(o->Image1);
    EXPECT_EQ(desk.schermo("Offerte"), nullptr);
    EXPECT_TRUE(m->isVisible());
    EXPECT_TRUE(m->Propri[1].Nome->isEnabled());  // free again
}

TEST_F(MercatoSchermo, TheSearchWindowAndTheTransferLogFill) {
    imposta(7, "Cognome = 'D''Amico'");
    auto* c = apri<Cerca>("Cerca");
    ASSERT_NE(c, nullptr);
    Clicca(c->DettGio);  // nothing typed: nothing happens
    EXPECT_FALSE(c->pnlElenco->isVisible() || c->pnlNiente->isVisible());
    c->Text1->setText(QStringLiteral("'am"));
    test::Tasto(c->Text1, Qt::Key_Return);  // Enter: the player search
    ASSERT_EQ(c->risultati().size(), 1u);
    EXPECT_EQ(c->Nome[0]->text(), "D'Amico");
    EXPECT_EQ(c->Squadra[0]->text(), "Delfini Napoli");
    c->Text1->setText(QStringLiteral("zzz"));
    Clicca(c->Image3);
    EXPECT_TRUE(c->pnlNiente->isVisible());
    EXPECT_EQ(c->Nome[0], nullptr);
    c->Text1->setText(QStringLiteral("Napoli"));
    Clicca(c->Image3);
    ASSERT_EQ(c->risultati().size(), 1u);
    EXPECT_TRUE(c->risultati()[0].squadra);
    Clicca(c->SSCommand10);
    EXPECT_EQ(desk.schermo("Cerca"), nullptr);

    fx.squadra(70, QStringLiteral("Orchi"), QStringLiteral("Enna"), QStringLiteral("C1H"));
    fx.inserisci(fx.tab(TabTrasferimenti), {{"Data", "2007-10-02"}, {"Gioc", 7}, {"Da", 4}, {"A", 3}, {"Cifra", 1500}});
    fx.inserisci(fx.tab(TabTrasferimenti), {{"Data", "2007-11-05"}, {"Gioc", 8}, {"Da", 4}, {"A", 70}, {"Cifra", 20}});
    fx.inserisci(fx.tab(TabTrasferimenti), {{"Data", "2007-11-06"}, {"Gioc", 14}, {"Da", 443}, {"A", 999}, {"Cifra", 0}});
    auto* t = apri<Trasferimenti>("Trasferimenti");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->righe().size(), 1u);  // the user's own league
    EXPECT_EQ(t->Nome[0]->text(), "D'Amico");
    Clicca(t->Leghe[4]);  // C1: every group, C1H too
    ASSERT_EQ(t->righe().size(), 1u);
    EXPECT_EQ(t->righe()[0].nomeA, "Orchi Enna");
    Clicca(t->Image3);  // the releases
    ASSERT_EQ(t->righe().size(), 1u);
    EXPECT_EQ(t->righe()[0].nomeDa, "Lupi Lecco");
    Clicca(t->SSCommand10);
    EXPECT_TRUE(desktornato());
}

TEST_F(MercatoSchermo, TheRenewalTalksAgreeOrRelease) {
    int dopo = 0;
    ImpostaDopoRinnovo([&dopo] { ++dopo; });
    const auto parametri = [](int id) {
        return ParametriSchermo{{QStringLiteral("id"), id},           {QStringLiteral("eta"), 25},
                                {QStringLiteral("forza"), 820},       {QStringLiteral("partite"), 10},
                                {QStringLiteral("punti"), 95},        {QStringLiteral("stipendioAttuale"), 7200},
                                {QStringLiteral("richiesta"), 72000}, {QStringLiteral("anni"), 1}};
    };
    auto* r = apri<RinnContratti>("RinnContratti", parametri(1));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Pts->text(), "9,5");
    Clicca(r->Image2);
    EXPECT_EQ(r->Anni->text(), "2");
    EXPECT_EQ(r->Soldi->text(), "74.160");
    {
        Estrazioni e({0.1});
        Clicca(r->SSCommand10);
    }
    EXPECT_EQ(desk.schermo("RinnContratti"), nullptr);
    EXPECT_EQ(dopo, 1);
    EXPECT_EQ(Campo(fx, "Durata", 1).toInt(), 2);

    r = apri<RinnContratti>("RinnContratti", parametri(2));
    autopilota().impostaRisposta(QStringLiteral("NO"));
    Clicca(r->SSCommand3);  // "no": the talks go on
    EXPECT_EQ(desk.schermo("RinnContratti"), r);
    autopilota().impostaRisposta(QStringLiteral("SI"));
    Clicca(r->SSCommand3);
    EXPECT_EQ(desk.schermo("RinnContratti"), nullptr);
    EXPECT_EQ(dopo, 2);
    EXPECT_EQ(Campo(fx, "Squadra", 2).toInt(), 999);
    EXPECT_EQ(fx.conta(fx.tab(TabGiocatori), QStringLiteral("Giovane = 1 AND Squadra = 3 AND Eta = 18")), 1);
    EXPECT_TRUE(autopilota().messaggi().last().testo.startsWith(QStringLiteral("Avete messo sotto contratto la giovane promessa ")));
}

TEST_F(MercatoSchermo, EveryOpenerReachesItsScreen) {
    const std::pair<int, const char*> voci[] = {{0, "Mercato"}, {3, "Trasferimenti"}};
    for (const auto& [indice, nome] : voci) {
        auto* menu = new SottoMenu(2, desk.desk());
        menu->show();
        Clicca(menu->pulsante(indice));
        QWidget* w = desk.schermo(QLatin1String(nome));
        ASSERT_NE(w, nullptr) << nome;
        w->close();
        Elabora();
    }
    const std::pair<int, const char*> notizie[] = {{7, "Mercato"}, {16, "Trasferimenti"}};
    for (const auto& [tipo, nome] : notizie) {
        fx.sav().exec(QStringLiteral("DELETE FROM %1").arg(fx.tab(TabNews)));
        InserisciNews(tipo, QStringLiteral("Oggetto"), QStringLiteral("Testo"));
        auto* n = new News(desk.desk());
        n->setObjectName(QStringLiteral("News"));
        n->show();
        Clicca(n->Oggetto[0]);
        Clicca(n->DettGio);
        QWidget* w = desk.schermo(QLatin1String(nome));
        ASSERT_NE(w, nullptr) << tipo;
        w->close();
        Elabora();
    }
}

// Thirty digits in the amount box give the game's message and keep the
// dialog open; the largest offer is taken.
TEST_F(MercatoSchermo, ATypedAmountPastAnyClubsMoneyGivesTheGamesMessage) {
    auto* m = apri<Mercato>("Mercato");
    Clicca(m->Rosa[0].Nome);
    bool aperto = false;
    QList<MessaggioRegistrato> visti;
    auto r = RispostaModale::quando<MsgOfferta>([&](MsgOfferta* d) {
        d->Text1->clear();
        test::Scrivi(d->Text1, QString(30, u'9'));
        autopilota().svuota();
        Clicca(d->Command1);
        aperto = d->isVisible();
        visti = autopilota().messaggi();
        d->Text1->setText(QStringLiteral("999.999.999.999"));  // the largest offer
        Clicca(d->Command1);
    });
    Clicca(m->Image13);
    EXPECT_TRUE(aperto);
    ASSERT_EQ(visti.size(), 1);
    EXPECT_EQ(visti[0].testo, MessaggioOffertaMassima());
    EXPECT_EQ(m->affare().offerta, kOffertaMassima);
    Affare a = m->affare();
    EXPECT_FALSE(ImpostaOfferta(a, 1e30));
    EXPECT_EQ(a.offerta, kOffertaMassima);
}

// A search text of any length is cut to what the box holds and searched:
// nothing found, never the database's own error.
TEST_F(MercatoSchermo, ASearchTextOfAnyLengthIsCutToTheBox) {
    auto* c = apri<Cerca>("Cerca");
    for (Immagine* pulsante : {c->DettGio, c->Image3}) {
        c->Text1->setText(QString(100000, QChar(0x00E8)));  // "è": two bytes each
        EXPECT_EQ(c->Text1->text().size(), kLunghezzaRicerca);
        EXPECT_NO_THROW(Clicca(pulsante));
        EXPECT_TRUE(c->pnlNiente->isVisible());
    }
    EXPECT_NO_THROW(EXPECT_TRUE(CercaGiocatori(QString(100000, u'%')).empty()));
    EXPECT_NO_THROW(EXPECT_TRUE(CercaSquadre(QString(100000, u'_')).empty()));
}

// From the desk by clicks, with the game's own message box.
TEST_F(MercatoSchermo, DalDeskAlMercato) {
    RegistraSchermiFrame();
    RegistraSchermiGiornata();
    PortaMessaggiGui messaggi;
    porte().messaggi = &messaggi;
    auto frame = test::FrameSulDesk();
    VisitaMercato(*frame);
    frame.reset();
    RegistroSchermi::istanza().impostaDesk(desk.desk());
    RicollegaLogica();
}

}  // namespace
}  // namespace corvana::test
