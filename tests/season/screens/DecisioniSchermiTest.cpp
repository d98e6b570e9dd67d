// The season end's change-of-club and registration screens offscreen,
// opened by the season end's chain and driven by clicks, with the game's
// own message box answered as the player answers it: the counter-offer,
// then a stay or a move; nineteen players, more than 18 ticks refused; 26
// players all listed. The chain is stopped by an error in the step after
// the one under test, which the player sees in the message box.
#include "support/AgganciDiProva.h"
#include "support/AppSchermi.h"
#include "support/FixtureCarriera.h"
#include "support/Impaginazione.h"
#include "support/LetturaRifiutata.h"
#include "support/Modali.h"
#include "support/ScritturaRifiutata.h"
#include "support/StatoCarriera.h"

#include "career/screens/NuovaCarriera.h"
#include "clubupdate/AiutoClub.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "cups/screens/PremiAnnuali.h"
#include "frame/screens/MsgBoxxo.h"
#include "market/RinnovoContratti.h"
#include "market/screens/Offerte.h"
#include "market/screens/RinnContratti.h"
#include "market/screens/SchermiMercato.h"
#include "season/FineStagione.h"
#include "season/screens/CambiaSquadra.h"
#include "season/screens/ConvocazioniRoster.h"
#include "stats/screens/SchermiStatistiche.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <array>

namespace corvana::test {
namespace {

// Answers every message box the game shows, Yes to a question (No when
// told), and keeps what each said ("Title: text"), and, when asked, what
// stood behind it ("Title: text [what]").
class RispondiMessaggi {
public:
    explicit RispondiMessaggi(std::function<QString()> dietro = {}, bool si = true) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this, dietro, si] {
            auto* b = qobject_cast<MsgBoxxo*>(QApplication::activeModalWidget());
            if (!b || !b->isVisible() || b == ultimo_) return;
            ultimo_ = b;
            detti_ << b->Titolo->text() + QStringLiteral(": ") + b->msg->text() +
                          (dietro ? QStringLiteral(" [") + dietro() + u']' : QString());
            Clicca(!b->cmdYes->isVisible() ? b->Command1 : si ? b->cmdYes : b->cmdNo);
        });
        timer_.start();
    }
    QStringList detti() const { return detti_; }
    void svuota() { detti_.clear(); }

private:
    QTimer timer_;
    QPointer<MsgBoxxo> ultimo_;
    QStringList detti_;
};

// A decision that could not be written, told under its screen's title
// (`titolo`): nothing changed.
QString NonRiuscita(const char* titolo) {
    return QString::fromUtf8(titolo) + QStringLiteral(": Operazione non riuscita, nulla è stato modificato");
}
const char* const kCambiaSquadra = "Elenco delle squadre in ricerca di un manager";
const char* const kRinnovo = "Rinnovo contratto";
const char* const kTesseramento = "Tesseramento";
// The decision written, a later step of the season end stopped: it is
// taken up again from the top bar.
const QString kFermata = QStringLiteral("Fine stagione: La chiusura della stagione si è interrotta: fermata di prova\n"
                                        "Per riprenderla da dove si è fermata, fare clic sulla barra in alto.");

// The season end waits at the step after `fatto`.
void Segna(FixtureCarriera& fx, PassoFineStagione fatto) {
    fx.impostazione(QStringLiteral("FINESTAGIONE"), QStringLiteral("2008"), QString::number(static_cast<int>(fatto)),
                    QStringLiteral("Fine stagione"));
}
// The chain stops with an error inside `passo`: its message is the last.
void FermaA(PassoFineStagione passo) {
    ImpostaGuastoFineStagione(passo, [] { throw ErroreDb(QStringLiteral("fermata di prova")); });
}

// The small career on the desk, the season end's decision screens, and the
// game's own message box.
struct Banco {
    Banco() {
        fx.cartella().collegaGrafica();
        CollegaFineStagione();
        RegistraCambiaSquadra();
        RegistraConvocazioniRoster();
        RegistraSchermiStatistiche();
        RegistraSchermiMercato();
        porte().messaggi = &box;
    }
    ~Banco() {
        RicollegaLogica();
        porte().messaggi = &autopilota();
        Elabora();
    }
    Banco(const Banco&) = delete;
    Banco& operator=(const Banco&) = delete;

    FixtureCarriera fx;
    DeskDiProva desk;
    PortaMessaggiGui box;
};

// The change of club due, its offers limited by the last season's place;
// the loans' step after it stops on purpose.
void PreparaCambioSquadra(FixtureCarriera& fx) {
    fx.inserisci(fx.tab(TabAlbo), {{"Id", 1}, {"Serie", "X_A2"}, {"Anno", "2008"}});  // limit 811
    fx.inserisci(fx.tab(TabNews), {{"prog", 1}, {"Data", "2008-05-04"}, {"Oggetto", "Vecchia"}, {"Descrizione", "x"}, {"letto", 0}});
    Segna(fx, PassoFineStagione::Staff);
    FermaA(PassoFineStagione::Prestiti);
}

// Three expiring contracts: Bruni's talks, Conti's retirement, Neri's
// talks; the line-up's step after them stops on purpose.
void PreparaRinnovi(FixtureCarriera& fx) {
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Durata = 2 WHERE Squadra = 3").arg(fx.tab(TabGiocatori)));
    fx.giocatore(100, 3, "PM", 850, {{"Cognome", "Bruni"}, {"Durata", 0}});
    fx.giocatore(101, 3, "C", 820, {{"Cognome", "Conti"}, {"Durata", 0}, {"Eta", 36}});
    fx.giocatore(102, 3, "A", 800, {{"Cognome", "Neri"}, {"Durata", 0}});
    Segna(fx, PassoFineStagione::ContoRovescia);
    FermaA(PassoFineStagione::Formazione);
}

class DecisioniSchermi : public ::testing::Test, protected Banco {
protected:
    void segna(PassoFineStagione fatto) { Segna(fx, fatto); }
    void fermaA(PassoFineStagione passo) { FermaA(passo); }
    PassoFineStagione fatto() { return LeggiStatoFineStagione().fatto; }
    double soldi(int club) {
        return fx.valore(QStringLiteral("SELECT Soldi FROM %1 WHERE Id = ?").arg(fx.tab(TabSquadre)), {club}).toDouble();
    }
    int squadraCarriera() { return fx.valore(QStringLiteral("SELECT SQUADRA FROM UTENTI WHERE ID = ?"), {fx.slot()}).toInt(); }
};

// ---------------------------------------------------------------- change of club

class CambiaSquadraSchermo : public DecisioniSchermi {
protected:
    void SetUp() override { PreparaCambioSquadra(fx); }
    CambiaSquadra* apri() {
        Estrazioni e({0, 0, 0});  // Delfini, Falchi and Lupi offer
        ProseguiFineStagione();
        return qobject_cast<CambiaSquadra*>(desk.schermo("CambiaSquadra"));
    }
    // The move to the club of row `riga`, its Continue drawing no counter-offer.
    void cambiaSenzaControfferta(CambiaSquadra* s, int riga) {
        Clicca(s->CasaImg[riga]);
        Estrazioni e({0.5});  // 500: no counter-offer
        Clicca(s->SSCommand10);
    }
};

TEST_F(CambiaSquadraSchermo, TheListShowsTheClubAndTheOffersStrongestFirst) {
    CambiaSquadra* s = apri();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->SquadraL[0]->text(), "Aquile Bologna");
    EXPECT_EQ(s->Money[0]->text(), QString::fromUtf8("5.000.000€"));
    EXPECT_EQ(s->Forza[0]->text(), "766");
    EXPECT_EQ(s->SquadraL[1]->text(), "Delfini Napoli");
    EXPECT_EQ(s->Forza[1]->text(), "733");
    EXPECT_EQ(s->SquadraL[2]->text(), "Falchi Pavia");
    EXPECT_EQ(s->SquadraL[3]->text(), "Lupi Lecco");
    EXPECT_EQ(s->LogoTeam[3]->toolTip(), "Serie C1 - Girone A");
    EXPECT_EQ(s->ForzaImg[1]->width(), NuovaCarriera::LarghezzaBarra(2200 / 3.0));
    EXPECT_TRUE(s->SquadraL[4]->text().isEmpty());
    EXPECT_FALSE(s->CasaImg[4]->isVisible());
    for (int k = 0; k < CambiaSquadra::kRighe; ++k) EXPECT_FALSE(s->ok[k]->isVisible());
    EXPECT_TRUE(s->Verdino->isVisible());
    Clicca(s->CasaImg[2]);
    EXPECT_TRUE(s->ok[2]->isVisible());
    EXPECT_FALSE(s->Verdino->isVisible());
    Clicca(s->CasaImg[1]);
    EXPECT_FALSE(s->ok[2]->isVisible());
    EXPECT_TRUE(s->ok[1]->isVisible());
    Clicca(s->CasaImg[5]);  // an empty row chooses nothing
    EXPECT_TRUE(s->ok[1]->isVisible());
    Clicca(s->DettGio[2]);  // the club's card, the screen stays as it was
    EXPECT_NE(desk.schermo("DatiTeam"), nullptr);
    EXPECT_TRUE(s->ok[1]->isVisible());
    EXPECT_TRUE(NessunaImmagineMancante());
}

// Each club's strength bar shows the stars its strength earns, at their own
// size and cut to the bar's width as the top bar's: the user's club of 766
// five of the ten, none squeezed into the bar.
TEST_F(CambiaSquadraSchermo, EachStrengthBarShowsTheStarsItsStrengthEarnsCutNotSqueezed) {
    CambiaSquadra* s = apri();
    ASSERT_NE(s, nullptr);
    int barre = 0;
    for (int k = 0; k < CambiaSquadra::kRighe; ++k) {
        Immagine* b = s->ForzaImg[static_cast<size_t>(k)];
        if (!b->isVisible()) continue;
        ++barre;
        EXPECT_EQ(b->pixmap().size(), QSize(142, 13)) << k;  // the row of ten stars, whole
        EXPECT_TRUE(DisegnataTagliata(b)) << k << ": " << b->width() << "x" << b->height();
    }
    EXPECT_EQ(barre, 4);
    EXPECT_EQ(s->ForzaImg[0]->width(), 71);  // half the ten stars' 142
}

// Any part of a row chooses it, as its logo does: the club's name, its
// series logo, its strength (the figure and the bar) and its money, on an
// offer and on the user's own club; an empty row chooses nothing. The club
// chosen by its name is the one Continue moves the coach to.
TEST_F(CambiaSquadraSchermo, AClickOnAnyPartOfARowChoosesIt) {
    CambiaSquadra* s = apri();
    ASSERT_NE(s, nullptr);
    const auto scelte = [s] {
        std::vector<int> v;
        for (int k = 0; k < CambiaSquadra::kRighe; ++k)
            if (s->ok[k]->isVisible()) v.push_back(k);
        return v;
    };
    struct Parte {
        const char* nome;
        std::function<QWidget*(int riga)> di;
    };
    const std::vector<Parte> parti{
        {"nome", [s](int k) { return s->SquadraL[k]; }}, {"serie", [s](int k) { return s->LogoTeam[k]; }},
        {"forza", [s](int k) { return s->Forza[k]; }},   {"barra della forza", [s](int k) { return s->ForzaImg[k]; }},
        {"soldi", [s](int k) { return s->Money[k]; }},   {"logo", [s](int k) { return s->CasaImg[k]; }},
    };
    // each part clicked on an offer, then on the user's club: every click moves the tick
    for (const Parte& p : parti)
        for (int riga : {2, 0}) {
            CliccaNelPunto(s, Centro(s, p.di(riga)));
            EXPECT_EQ(scelte(), std::vector<int>{riga}) << p.nome << ", riga " << riga;
        }
    EXPECT_FALSE(s->Verdino->isVisible());
    CliccaNelPunto(s, Centro(s, s->SquadraL[5]));  // an empty row
    EXPECT_EQ(scelte(), std::vector<int>{0});

    RispondiMessaggi r;
    CliccaNelPunto(s, Centro(s, s->SquadraL[2]));
    if (SchermateRichieste()) {
        desk.desk()->resize(1280, 1024);
        FotografaSchermo(desk.desk(), QStringLiteral("cambiasquadra_scelta_dal_nome.png"));
    }
    {
        Estrazioni e({0.5});  // 500: no counter-offer
        Clicca(s->SSCommand10);
    }
    EXPECT_EQ(r.detti(), QStringList{kFermata});  // the loans' step, stopped on purpose
    EXPECT_EQ(ctx().IdSquadraUtente, 21);
    EXPECT_EQ(squadraCarriera(), 21);
}

// Each row shows its club's money to the euro (Soldi × 1000, "#,##0€"): the
// user's club, whose ledger moves in euros, reads so beside offers in round
// thousands, and its counter-offer adds its million to that figure.
TEST_F(CambiaSquadraSchermo, TheMoneyOfEachRowToTheEuroTheCounterOfferAddedToIt) {
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Soldi = 19092.687 WHERE Id = 3").arg(fx.tab(TabSquadre)));
    CambiaSquadra* s = apri();
    ASSERT_NE(s, nullptr);
    desk.desk()->resize(1280, 1024);
    EXPECT_EQ(s->Money[0]->text(), QString::fromUtf8("19.092.687€"));
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(s->Money[k]->text().endsWith(QString::fromUtf8(".000€"))) << k;
    if (SchermateRichieste()) FotografaSchermo(desk.desk(), QStringLiteral("CambiaSquadra.png"));
    RispondiMessaggi r;
    Clicca(s->CasaImg[1]);
    {
        Estrazioni e({0.9});
        Clicca(s->SSCommand10);
    }
    EXPECT_EQ(s->Money[0]->text(), QString::fromUtf8("20.092.687€"));
    EXPECT_DOUBLE_EQ(soldi(3), 20092.687);
}

// The club's counter-offer, then the coach stays (row 0 ticked) or goes
// (his choice left as it was): the million stays with the club either way.
class ControffertaSchermo : public CambiaSquadraSchermo, public ::testing::WithParamInterface<bool> {};

TEST_P(ControffertaSchermo, ACounterOfferThenAStayOrAMove) {
    const bool resta = GetParam();
    CambiaSquadra* s = apri();
    ASSERT_NE(s, nullptr);
    RispondiMessaggi r;
    Clicca(s->CasaImg[1]);
    {
        Estrazioni e({0.9});
        Clicca(s->SSCommand10);
    }
    EXPECT_EQ(
        r.detti(),
        QStringList{"Rinnovo Contratto: La Società vi propone 1.000.000 € di Budget aggiuntivo per trattenervi al comando della squadra!"});
    EXPECT_EQ(desk.schermo("CambiaSquadra"), s);
    EXPECT_EQ(s->Money[0]->text(), QString::fromUtf8("6.000.000€"));
    EXPECT_DOUBLE_EQ(soldi(3), 6000);
    EXPECT_EQ(fatto(), PassoFineStagione::Staff);

    if (resta) Clicca(s->CasaImg[0]);
    {
        Estrazioni e({0.9});  // no second counter-offer
        Clicca(s->SSCommand10);
        EXPECT_EQ(e.usate(), 0u);
    }
    EXPECT_EQ(r.detti().last(), kFermata);  // the loans' step, stopped on purpose
    EXPECT_EQ(desk.schermo("CambiaSquadra"), nullptr);
    EXPECT_EQ(fatto(), PassoFineStagione::CambioSquadra);
    const int club = resta ? 3 : 4;
    EXPECT_EQ(ctx().IdSquadraUtente, club);
    EXPECT_EQ(squadraCarriera(), club);
    EXPECT_DOUBLE_EQ(soldi(3), 6000);
    EXPECT_EQ(fx.conta(fx.tab(TabNews)), resta ? 1 : 0);
    EXPECT_EQ(fx.valore(QStringLiteral("SELECT Coach FROM %1 WHERE Id = 4").arg(fx.tab(TabSquadre))).toString(),
              resta ? "Allenatore 4" : "Bianchi Sandro");
}

INSTANTIATE_TEST_SUITE_P(Scelte, ControffertaSchermo, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Resta" : "Cambia"; });

TEST_F(CambiaSquadraSchermo, WithoutACounterOfferOneContinueMoves) {
    CambiaSquadra* s = apri();
    ASSERT_NE(s, nullptr);
    RispondiMessaggi r;
    cambiaSenzaControfferta(s, 2);
    EXPECT_EQ(r.detti(), QStringList{kFermata});
    EXPECT_EQ(ctx().IdSquadraUtente, 21);
    EXPECT_DOUBLE_EQ(soldi(3), 5000);
}

// A decision that cannot be written brings the screen back as it was.
TEST_F(CambiaSquadraSchermo, AFailedMoveBringsTheScreenBack) {
    fermaA(PassoFineStagione::CambioSquadra);
    CambiaSquadra* s = apri();
    ASSERT_NE(s, nullptr);
    RispondiMessaggi r;
    Clicca(s->CasaImg[2]);
    {
        Estrazioni e({0.5});
        Clicca(s->SSCommand10);
    }
    EXPECT_EQ(r.detti(), QStringList{NonRiuscita(kCambiaSquadra) + QStringLiteral(": fermata di prova")});
    EXPECT_EQ(desk.schermo("CambiaSquadra"), s);
    EXPECT_TRUE(s->ok[2]->isVisible());
    EXPECT_EQ(fatto(), PassoFineStagione::Staff);
    EXPECT_EQ(ctx().IdSquadraUtente, 3);
    EXPECT_EQ(squadraCarriera(), 3);
    EXPECT_EQ(fx.conta(fx.tab(TabNews)), 1);
}

// While a stopped season end stands, only a click that stops it tells the
// stop, once, under the season end's title: the change of club's Continue,
// whose chain stops at the loans, and then the top bar's take-up, which
// stops there again. A click that fails for a cause of its own meanwhile
// (a negotiation on the market whose call-off cannot be written) is told
// as its own, under its screen's title: nothing was changed, and the stop
// stands as it stood.
TEST_F(CambiaSquadraSchermo, WhileTheStopStandsOnlyAClickThatStopsItTellsTheStop) {
    CambiaSquadra* s = apri();
    ASSERT_NE(s, nullptr);
    RispondiMessaggi r;
    cambiaSenzaControfferta(s, 2);
    EXPECT_EQ(r.detti(), QStringList{kFermata});
    ASSERT_TRUE(FineStagioneFermata());

    r.svuota();
    fx.inserisci(fx.tab(TabMercato), {{"Giocatore1", 0}, {"Giocatore2", 9}, {"conguaglio", 700}, {"Settimane", 3}});
    ASSERT_TRUE(ApriSchermo(QStringLiteral("Offerte")));
    auto* offerte = qobject_cast<Offerte*>(desk.schermo("Offerte"));
    ASSERT_NE(offerte, nullptr);
    RifiutaScrittura(fx.sav(), QStringLiteral("DELETE"), fx.tab(TabMercato));
    Clicca(offerte->Righe[0].SSCommand5);
    AmmettiScrittura(fx.sav());
    EXPECT_EQ(r.detti(), QStringList({"Mercato: Siete sicuri di voler annullare la trattativa?",
                                      NonRiuscita("Trattative in corso") + QStringLiteral(": Errore interno del database (codice 19).")}));
    EXPECT_EQ(fx.conta(fx.tab(TabMercato)), 1);
    EXPECT_TRUE(FineStagioneFermata());
    EXPECT_EQ(fatto(), PassoFineStagione::CambioSquadra);

    r.svuota();
    EXPECT_FALSE(EseguiAzione(RiprendiFineStagioneFermata, QStringLiteral("Scrivania")));
    EXPECT_EQ(r.detti(), QStringList{kFermata});  // the loans' step, stopped on purpose again
    EXPECT_TRUE(FineStagioneFermata());
}

// ---------------------------------------------------------------- registration

// `n` players at the user's club, strongest first by id from 100, the
// registration due; the line-up's step after it stops on purpose.
void PreparaTesseramento(FixtureCarriera& fx, int n) {
    fx.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Squadra = 3").arg(fx.tab(TabGiocatori)));
    for (int i = 0; i < n; ++i) fx.giocatore(100 + i, 3, i % 2 ? "C" : "PM", 890 - 5 * i, {{"Posiz", i < 12 ? i + 1 : 0}, {"Durata", 2}});
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Cognome = 'Rossi', Eta = 23 WHERE Id = 100").arg(fx.tab(TabGiocatori)));
    Segna(fx, PassoFineStagione::ContoRovescia);
    FermaA(PassoFineStagione::Formazione);
}

class ConvocazioniRosterSchermo : public DecisioniSchermi {
protected:
    void rosa(int n) { PreparaTesseramento(fx, n); }
    ConvocazioniRoster* apri() {
        ProseguiFineStagione();
        return qobject_cast<ConvocazioniRoster*>(desk.schermo("ConvocazioniRoster"));
    }
    std::vector<QString> spunte(ConvocazioniRoster* s) {
        std::vector<QString> r;
        for (Immagine* c : s->chkPlayer) r.push_back(c->tag());
        return r;
    }
};

TEST_F(ConvocazioniRosterSchermo, NineteenPlayersMoreThanEighteenTicksRefusedThenTheUntickedReleased) {
    rosa(19);
    ConvocazioniRoster* s = apri();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->lblNome.size(), 19u);
    EXPECT_EQ(s->lblNome[0]->text(), QString::fromUtf8("Rossi (PM, Forza 890, Età 23)"));
    EXPECT_EQ(s->lblNome[18]->text(), QString::fromUtf8("Giocatore 118 (PM, Forza 800, Età 25)"));
    EXPECT_EQ(s->chkPlayer[17]->tag(), "1");
    EXPECT_EQ(s->chkPlayer[18]->tag(), "0");
    EXPECT_TRUE(s->chkPlayer[18]->immagine().endsWith("Check_False.gif"));
    EXPECT_TRUE(s->Label1->text().startsWith(QString::fromUtf8("Avete attualmente più di 18 giocatori sotto contratto")));

    RispondiMessaggi r;
    Clicca(s->chkPlayer[18]);  // 19 ticked
    const std::vector<QString> prima = spunte(s);
    Clicca(s->SSCommand10);
    EXPECT_EQ(r.detti(), QStringList{"Tesseramento: Attenzione! E' consentito il tesseramento di massimo 18 giocatori!"});
    EXPECT_EQ(desk.schermo("ConvocazioniRoster"), s);
    EXPECT_EQ(spunte(s), prima);
    EXPECT_EQ(GiocatoriDi(fx, 3), 19);
    EXPECT_EQ(fatto(), PassoFineStagione::Rinnovi);

    Clicca(s->chkPlayer[0]);  // the strongest left out
    EXPECT_TRUE(s->chkPlayer[0]->immagine().endsWith("Check_False.gif"));
    r.svuota();
    Clicca(s->SSCommand10);
    EXPECT_EQ(r.detti(), QStringList{kFermata});  // the line-up's step, stopped on purpose
    EXPECT_EQ(desk.schermo("ConvocazioniRoster"), nullptr);
    EXPECT_EQ(fatto(), PassoFineStagione::Tesseramento);
    EXPECT_EQ(GiocatoriDi(fx, 3), 18);
    EXPECT_EQ(Campo(fx, "Squadra", 100).toInt(), 999);
    EXPECT_EQ(Campo(fx, "Squadra", 118).toInt(), 3);
}

TEST_F(ConvocazioniRosterSchermo, TwentySixPlayersAreAllListedAndTheEightWeakestGo) {
    rosa(26);
    ConvocazioniRoster* s = apri();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->lblNome.size(), 26u);
    for (int k = 0; k < 26; ++k) EXPECT_EQ(s->chkPlayer[static_cast<size_t>(k)]->tag(), k < 18 ? "1" : "0") << k;
    EXPECT_EQ(s->lblNome[25]->text(), QString::fromUtf8("Giocatore 125 (C, Forza 765, Età 25)"));
    // two columns of 13: the list scrolls to its last row
    EXPECT_GT(s->Elenco->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(s->lblNome[12]->x(), s->lblNome[0]->x());
    EXPECT_GT(s->lblNome[13]->x(), s->lblNome[0]->x());
    s->Elenco->ensureWidgetVisible(s->chkPlayer[25]);
    Elabora();
    RispondiMessaggi r;
    Clicca(s->SSCommand10);
    EXPECT_EQ(r.detti(), QStringList{kFermata});
    EXPECT_EQ(GiocatoriDi(fx, 3), 18);
    for (int id = 118; id < 126; ++id) EXPECT_EQ(Campo(fx, "Squadra", id).toInt(), 999) << id;
    EXPECT_TRUE(NessunaImmagineMancante());
}

// ---------------------------------------------------------------- renewals

// Three expiring contracts, walked by the season end's chain: Bruni's talks,
// Conti's retirement, Neri's talks. Each outcome is told once the window of
// its talks has gone, before the next window opens: the agreement in the
// player's words, the youth signed in a leaver's place.
class RinnoviSchermo : public DecisioniSchermi {
protected:
    void SetUp() override { PreparaRinnovi(fx); }
    // The renewal window on show behind a message ("-" for none), without
    // letting any pending event run.
    QString dietro() const {
        for (auto* r : desk.desk()->findChildren<RinnContratti*>(QString(), Qt::FindDirectChildrenOnly))
            if (r->isVisible()) return r->Nome->text();
        return QStringLiteral("-");
    }
    QString giovane() {
        return fx
            .valore(QStringLiteral("SELECT Cognome FROM %1 WHERE Giovane = 1 AND Squadra = 3 ORDER BY Id DESC LIMIT 1")
                        .arg(fx.tab(TabGiocatori)))
            .toString();
    }
};

TEST_F(RinnoviSchermo, EachOutcomeIsToldWithItsWindowGoneBeforeTheNextTalks) {
    int foto = 0;
    RispondiMessaggi r([this, &foto] {
        if (SchermateRichieste()) SalvaSchermoIntero(QApplication::activeModalWidget(), QStringLiteral("Rinnovi_%1.png").arg(++foto));
        return dietro();
    });
    ProseguiFineStagione();
    auto* s = qobject_cast<RinnContratti*>(desk.schermo("RinnContratti"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Nome->text(), "Bruni");
    EXPECT_TRUE(r.detti().isEmpty());
    if (SchermateRichieste()) SalvaSchermoIntero(desk.desk(), QStringLiteral("Rinnovi_0.png"));
    Clicca(s->Image2);  // two years
    {
        Estrazioni e({0.1});  // he agrees
        Clicca(s->SSCommand10);
    }
    const QString giovaneConti = giovane();
    s = qobject_cast<RinnContratti*>(desk.schermo("RinnContratti"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Nome->text(), "Neri");
    EXPECT_EQ(r.detti(),
              (QStringList{QString::fromUtf8("Rinnovo Contratto: Il giocatore Bruni ha accettato la proposta di rinnovo contratto ed "
                                             "è contento di indossare questa maglia anche per i prossimi 2 anni. [-]"),
                           QString::fromUtf8("Giovanili: Il giocatore Conti abbandona l'attività cestistica.\r\nAvete messo "
                                             "sotto contratto la giovane promessa ") +
                               giovaneConti + QStringLiteral(" [-]")}));
    EXPECT_EQ(Campo(fx, "Durata", 100).toInt(), 2);

    r.svuota();
    Clicca(s->SSCommand3);  // Neri's talks stopped: asked over his window, the youth told without it
    EXPECT_EQ(r.detti(), (QStringList{QStringLiteral("Rinnovo Contratto: Siete sicuri di voler interrompere le trattative? [Neri]"),
                                      QStringLiteral("Giovanili: Avete messo sotto contratto la giovane promessa ") + giovane() +
                                          QStringLiteral(" [-]"),
                                      kFermata + QStringLiteral(" [-]")}));
    EXPECT_EQ(desk.schermo("RinnContratti"), nullptr);
    EXPECT_EQ(Campo(fx, "Squadra", 102).toInt(), 999);
    EXPECT_EQ(fatto(), PassoFineStagione::Tesseramento);
}

// ---------------------------------------------------------------- a decision retried

// A write the database refuses: one kind of statement of a career table,
// as a full disk refuses the first write of the decision.
struct Rifiuto {
    std::function<void(FixtureCarriera&)> arma, disarma;
};
Rifiuto RifiutaUnaScrittura(const char* evento, TabellaDiCarriera tabella) {
    return {[evento, tabella](FixtureCarriera& fx) { RifiutaScrittura(fx.sav(), QLatin1String(evento), fx.tab(tabella)); },
            [](FixtureCarriera& fx) { AmmettiScrittura(fx.sav()); }};
}
// The decision's own step cannot be written; `poi` is the step that stops
// on purpose again once it can.
Rifiuto RifiutaPasso(PassoFineStagione passo, PassoFineStagione poi) {
    return {[passo](FixtureCarriera&) { FermaA(passo); }, [poi](FixtureCarriera&) { FermaA(poi); }};
}

struct CasoRitentato {
    const char* nome;
    const char* titolo;  // the decision's screen's, over its failure
    void (*prepara)(FixtureCarriera&);
    bool si;  // the answer to the game's questions
    // The clicks of the case; `decidi` clicks the decision's button, which
    // the fault run sees refused once before it clicks it again.
    std::function<void(Banco&, const std::function<void(QWidget*)>& decidi)> gioca;
    Rifiuto rifiuto;
    // What the refused click asks on the way, before it says that nothing
    // was changed: no outcome it could not write.
    QStringList chiede;
};

struct EsitoDecisione {
    QMap<QString, QByteArray> tabelle;
    std::array<double, 4> prossime{};
    QStringList detti;      // the messages, the refused try's left out
    QStringList rifiutati;  // the refused try's
};

// Runs the case on a fresh career; with `guasto` the decision's first click
// is refused: it says nothing was changed, and its screen stays as it was.
EsitoDecisione Ritenta(const CasoRitentato& c, bool guasto) {
    Banco b;
    c.prepara(b.fx);
    RispondiMessaggi r({}, c.si);
    const QString nonRiuscita = NonRiuscita(c.titolo);
    qsizetype tentativo = 0, riprova = 0;  // the refused try's messages
    c.gioca(b, [&](QWidget* pulsante) {
        if (guasto) {
            c.rifiuto.arma(b.fx);
            tentativo = r.detti().size();
            Clicca(pulsante);
            riprova = r.detti().size();
            EXPECT_TRUE(r.detti().value(riprova - 1).startsWith(nonRiuscita)) << r.detti().value(riprova - 1).toStdString();
            EXPECT_TRUE(pulsante->isVisible()) << c.nome << ": the decision's screen went";
            c.rifiuto.disarma(b.fx);
        }
        Clicca(pulsante);
    });
    QStringList detti = r.detti();
    const QStringList rifiutati = detti.mid(tentativo, riprova - tentativo);
    detti.remove(tentativo, riprova - tentativo);
    EsitoDecisione e{test::ImpronteTabelle(b.fx.sav()), {}, detti, rifiutati};
    for (double& x : e.prossime) x = Rnd();
    return e;
}

void PrintTo(const CasoRitentato& c, std::ostream* os) { *os << c.nome; }

class DecisioneRitentata : public ::testing::TestWithParam<CasoRitentato> {};

// A decision whose write is refused, clicked again once it can be written,
// ends as the decision clicked once without the refusal: the same answers
// drawn, every table row for row, the same messages, the same draws to come.
// The refused click says only what is true: the questions it asked on the
// way, then that nothing was changed, never an outcome it could not write.
TEST_P(DecisioneRitentata, ClickedAgainItEndsAsWithoutTheRefusal) {
    const CasoRitentato& c = GetParam();
    const EsitoDecisione intera = Ritenta(c, false);
    const EsitoDecisione ritentata = Ritenta(c, true);
    EXPECT_EQ(test::TabelleDiverse(ritentata.tabelle, intera.tabelle), "");
    EXPECT_EQ(ritentata.detti, intera.detti);
    EXPECT_EQ(ritentata.prossime, intera.prossime);
    EXPECT_EQ(ritentata.rifiutati.mid(0, ritentata.rifiutati.size() - 1), c.chiede);
}

// The awards' Continue whose first read, the season end's stage, the disk
// refuses: told under the awards' own title, nothing changed, and the awards
// back in front, their Continue to click again (the desk behind them shows
// its top bar alone, with no stop to take up); clicked again once the read
// goes through, the summer starts and the awards go.
TEST(PremiRifiutati, AContinueThatFailsBeforeTheSummerStartsIsToldUnderTheAwardsTitle) {
    Banco b;
    RegistraPremiAnnuali();
    Segna(b.fx, PassoFineStagione::Azzeramenti);
    ctx().StagioneFinita = true;
    const auto prima = test::ImpronteTabelle(b.fx.sav());
    ApriSchermo(QStringLiteral("PremiAnnuali"));
    auto* premi = qobject_cast<PremiAnnuali*>(b.desk.schermo("PremiAnnuali"));
    ASSERT_NE(premi, nullptr);
    RispondiMessaggi r;
    RifiutaLettura(b.fx.sav(), b.fx.tab(TabImpostazioni), QStringLiteral("Chiave = 'FINESTAGIONE'"));
    Clicca(premi->SSCommand10);
    AmmettiLettura(b.fx.sav(), b.fx.tab(TabImpostazioni));
    ASSERT_EQ(r.detti().size(), 1) << r.detti().join(u'\n').toStdString();
    EXPECT_TRUE(r.detti().front().startsWith(NonRiuscita("Premi della stagione"))) << r.detti().front().toStdString();
    EXPECT_EQ(test::TabelleDiverse(test::ImpronteTabelle(b.fx.sav()), prima), "");
    ASSERT_FALSE(FineStagioneFermata());
    ASSERT_EQ(b.desk.schermo("PremiAnnuali"), premi);
    EXPECT_FALSE(premi->chiuso());

    Clicca(premi->SSCommand10);
    EXPECT_EQ(r.detti().size(), 1) << r.detti().join(u'\n').toStdString();
    EXPECT_EQ(b.desk.schermo("PremiAnnuali"), nullptr);
    EXPECT_FALSE(FineStagioneDaCompletare());
}

// A decision's Continue whose read of the season end's stage the disk
// refuses: told under its screen's title, nothing changed, and the screen
// back in front, its Continue to click again (nothing says the decision was
// written, and no stop is there to take up from the top bar); clicked again
// once the read goes through, the decision is written and the screen goes.
struct CasoIlleggibile {
    const char* nome;
    const char* titolo;
    void (*prepara)(FixtureCarriera&);
    const char* schermo;
    PassoFineStagione scritto;  // the step the decision writes
};

void PrintTo(const CasoIlleggibile& c, std::ostream* os) { *os << c.nome; }

const CasoIlleggibile kIlleggibili[] = {
    {"CambioSquadra", kCambiaSquadra, PreparaCambioSquadra, "CambiaSquadra", PassoFineStagione::CambioSquadra},
    {"Tesseramento", kTesseramento, [](FixtureCarriera& fx) { PreparaTesseramento(fx, 19); }, "ConvocazioniRoster",
     PassoFineStagione::Tesseramento},
};

class DecisioneIlleggibile : public ::testing::TestWithParam<CasoIlleggibile> {};

TEST_P(DecisioneIlleggibile, AContinueWhoseReadOfTheSeasonEndsStageIsRefusedBringsTheScreenBackToClickAgain) {
    const CasoIlleggibile& c = GetParam();
    Banco b;
    c.prepara(b.fx);
    ProseguiFineStagione();
    QWidget* s = b.desk.schermo(QLatin1String(c.schermo));
    ASSERT_NE(s, nullptr);
    QWidget* continua = s->findChild<QWidget*>(QStringLiteral("SSCommand10"));
    ASSERT_NE(continua, nullptr);
    const auto prima = test::ImpronteTabelle(b.fx.sav());
    RispondiMessaggi r;
    RifiutaLettura(b.fx.sav(), b.fx.tab(TabImpostazioni), QStringLiteral("Chiave = 'FINESTAGIONE'"));
    Clicca(continua);
    AmmettiLettura(b.fx.sav(), b.fx.tab(TabImpostazioni));
    ASSERT_EQ(r.detti().size(), 1) << r.detti().join(u'\n').toStdString();
    EXPECT_TRUE(r.detti().front().startsWith(NonRiuscita(c.titolo))) << r.detti().front().toStdString();
    EXPECT_EQ(test::TabelleDiverse(test::ImpronteTabelle(b.fx.sav()), prima), "");
    EXPECT_FALSE(FineStagioneFermata());
    ASSERT_EQ(b.desk.schermo(QLatin1String(c.schermo)), s);

    r.svuota();
    Clicca(continua);
    EXPECT_EQ(r.detti(), QStringList{kFermata});  // the next step, stopped on purpose
    EXPECT_EQ(b.desk.schermo(QLatin1String(c.schermo)), nullptr);
    EXPECT_EQ(LeggiStatoFineStagione().fatto, c.scritto);
}

INSTANTIATE_TEST_SUITE_P(Decisioni, DecisioneIlleggibile, ::testing::ValuesIn(kIlleggibili),
                         [](const ::testing::TestParamInfo<CasoIlleggibile>& i) { return std::string(i.param.nome); });

RinnContratti* Rinnovo(Banco& b) {
    ProseguiFineStagione();
    return qobject_cast<RinnContratti*>(b.desk.schermo("RinnContratti"));
}
// The change of club with an offer chosen; the seed decides the club's answer.
CambiaSquadra* SceltaAltroClub(Banco& b) {
    ProseguiFineStagione();
    auto* s = qobject_cast<CambiaSquadra*>(b.desk.schermo("CambiaSquadra"));
    if (!s || s->Id[1]->text().isEmpty()) return nullptr;
    Clicca(s->CasaImg[1]);
    return s;
}

// The first draws of each seed decide (mt19937-64): 11 gives 0.166 then
// 0.773, 2 gives 0.904, 4 gives 0.786 then 0.454, 8 gives 0.484 then 0.918,
// so that a retry that draws anew answers otherwise.
const std::vector<CasoRitentato> kRitentati{
    {"RinnovoAccettato",
     kRinnovo,
     PreparaRinnovi,
     true,
     [](Banco& b, const auto& decidi) {
         RinnContratti* s = Rinnovo(b);
         ASSERT_NE(s, nullptr);
         ImpostaSeme(11);  // he agrees
         decidi(s->SSCommand10);
         EXPECT_EQ(Campo(b.fx, "Durata", 100).toInt(), 1);
     },
     RifiutaUnaScrittura("UPDATE OF Durata", TabGiocatori),
     {}},
    {"GiovaneDopoUnRifiuto",
     kRinnovo,
     PreparaRinnovi,
     false,
     [](Banco& b, const auto& decidi) {
         RinnContratti* s = Rinnovo(b);
         ASSERT_NE(s, nullptr);
         ImpostaSeme(2);  // he refuses, no retry: a youth in his place
         decidi(s->SSCommand10);
         EXPECT_EQ(Campo(b.fx, "Squadra", 100).toInt(), 999);
     },
     RifiutaUnaScrittura("INSERT", TabGiocatori),
     {QStringLiteral("Rinnovo Contratto: Il giocatore Bruni ha rifiutato la vostra proposta di rinnovo, volete ritrattare con un "
                     "incremento del 10%?")}},
    {"GiovaneDopoIlRifiutoDefinitivo",
     kRinnovo,
     PreparaRinnovi,
     true,
     [](Banco& b, const auto& decidi) {
         RinnContratti* s = Rinnovo(b);
         ASSERT_NE(s, nullptr);
         ImpostaSeme(2);  // he refuses; the retry at 10 % more is taken
         Clicca(s->SSCommand10);
         ImpostaSeme(2);  // he refuses again, for good: a youth in his place
         decidi(s->SSCommand10);
         EXPECT_EQ(Campo(b.fx, "Squadra", 100).toInt(), 999);
     },
     RifiutaUnaScrittura("INSERT", TabGiocatori),
     {}},
    {"Controfferta",
     kCambiaSquadra,
     PreparaCambioSquadra,
     true,
     [](Banco& b, const auto& decidi) {
         CambiaSquadra* s = SceltaAltroClub(b);
         ASSERT_NE(s, nullptr);
         ImpostaSeme(4);  // the club offers a million to keep him
         decidi(s->SSCommand10);
         EXPECT_EQ(b.fx.valore(QStringLiteral("SELECT Soldi FROM %1 WHERE Id = 3").arg(b.fx.tab(TabSquadre))).toDouble(), 6000);
         Clicca(s->SSCommand10);  // he goes all the same
     },
     RifiutaUnaScrittura("UPDATE OF Soldi", TabSquadre),
     {}},
    {"CambioDopoLaControfferta",
     kCambiaSquadra,
     PreparaCambioSquadra,
     true,
     [](Banco& b, const auto& decidi) {
         CambiaSquadra* s = SceltaAltroClub(b);
         ASSERT_NE(s, nullptr);
         ImpostaSeme(4);
         Clicca(s->SSCommand10);  // the counter-offer
         decidi(s->SSCommand10);  // his choice kept
         EXPECT_NE(ctx().IdSquadraUtente, 3);
     },
     RifiutaPasso(PassoFineStagione::CambioSquadra, PassoFineStagione::Prestiti),
     {}},
    {"CambioSenzaControfferta",
     kCambiaSquadra,
     PreparaCambioSquadra,
     true,
     [](Banco& b, const auto& decidi) {
         CambiaSquadra* s = SceltaAltroClub(b);
         ASSERT_NE(s, nullptr);
         ImpostaSeme(8);  // no counter-offer: the move at once
         decidi(s->SSCommand10);
         EXPECT_NE(ctx().IdSquadraUtente, 3);
     },
     RifiutaPasso(PassoFineStagione::CambioSquadra, PassoFineStagione::Prestiti),
     {}},
    {"TrattativeInterrotte",
     kRinnovo,
     PreparaRinnovi,
     true,
     [](Banco& b, const auto& decidi) {
         RinnContratti* s = Rinnovo(b);
         ASSERT_NE(s, nullptr);
         decidi(s->SSCommand3);  // asked, then a youth in his place
         EXPECT_EQ(Campo(b.fx, "Squadra", 100).toInt(), 999);
     },
     RifiutaUnaScrittura("INSERT", TabGiocatori),
     {QStringLiteral("Rinnovo Contratto: Siete sicuri di voler interrompere le trattative?")}},
    {"Tesseramento",
     kTesseramento,
     [](FixtureCarriera& fx) { PreparaTesseramento(fx, 19); },
     true,
     [](Banco& b, const auto& decidi) {
         ProseguiFineStagione();
         auto* s = qobject_cast<ConvocazioniRoster*>(b.desk.schermo("ConvocazioniRoster"));
         ASSERT_NE(s, nullptr);
         decidi(s->SSCommand10);  // the 18 strongest kept
         EXPECT_EQ(GiocatoriDi(b.fx, 3), 18);
     },
     RifiutaPasso(PassoFineStagione::Tesseramento, PassoFineStagione::Formazione),
     {}},
};

INSTANTIATE_TEST_SUITE_P(Decisioni, DecisioneRitentata, ::testing::ValuesIn(kRitentati),
                         [](const ::testing::TestParamInfo<CasoRitentato>& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace corvana::test
