// The live match screen driving the engine: the same match as the headless
// stepper, the on-court check, manual swaps and the tactic switches.
#include "engine/screens/Gara.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "engine/Partita.h"
#include "engine/screens/AzioneGara.h"
#include "platform/base/Casuale.h"
#include "platform/base/CasualeVista.h"
#include "platform/base/Stato.h"
#include "platform/db/Database.h"
#include "platform/ui/Animazione.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Modale.h"
#include "platform/ui/Twips.h"
#include "support/AppSchermi.h"
#include "support/Rotella.h"
#include "support/Segnalazioni.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace corvana;

namespace {

SquadraScheda squadra(int id, double media) {
    static const char* ruoli[] = {"PM", "G", "AP", "AG", "C", "PM", "G", "AP", "AG", "C", "G/AP", "AG/C"};
    SquadraScheda s;
    s.Id = id;
    s.Nome = QStringLiteral("Squadra%1 Citta%1").arg(id);
    for (int i = 0; i < 12; ++i) {
        GiocatoreScheda g;
        g.Id = id * 100 + i + 1;
        g.Cognome = QStringLiteral("Cognome%1").arg(g.Id);
        g.Nome = QStringLiteral("N");
        g.Ruolo = QLatin1String(ruoli[i]);
        g.Stato = g.Nascita = QStringLiteral("ITA");
        g.Forza = media + 40 - 8 * i;
        g.Posiz = i + 1;
        s.Giocatori.push_back(g);
    }
    return s;
}

SchedaPartita scheda() {
    SchedaPartita s;
    s.Casa = squadra(1, 820);
    s.Ospiti = squadra(2, 810);
    s.PartitaUtente = true;
    s.IdSquadraUtente = 1;
    s.SerieCorrente = QStringLiteral("A");
    s.Tattica.Offensivo = 99;
    s.Tattica.Difesa = QStringLiteral("UO");
    return s;
}

OpzioniGara opzioni(double velocita) {
    OpzioniGara o;
    o.VelocitaPartita = velocita;
    o.LivelloVelocita = 3;
    o.ModalitaStep = false;
    return o;
}

void prepara(Partita& p, unsigned seme, const OpzioniGara& o, const SchedaPartita& s = scheda()) {
    ImpostaSeme(seme);
    p.Opzioni = o;
    p.Prepara(s);
}

// The headless stepper with the user's part played as the screen's test
// plays it: at every stop, players who must leave are taken off.
void giocaSenzaSchermo(Partita& p) {
    while (!p.Finita()) {
        if (!p.GiocatoriDaSostituireUtente().empty()) p.CambiObbligatoriUtente(false);
        while (p.Passo() && !p.SostaRichiesta()) {}
    }
}

void confronta(const Partita& a, const Partita& b) {
    EXPECT_EQ(a.PuntiCasa, b.PuntiCasa);
    EXPECT_EQ(a.PuntiOspiti, b.PuntiOspiti);
    EXPECT_EQ(a.PeriodoCorrente, b.PeriodoCorrente);
    for (int s = 1; s <= 24; ++s) {
        const RigaGara &x = a.Riga(s), &y = b.Riga(s);
        EXPECT_EQ(x.Id, y.Id) << s;
        EXPECT_EQ(x.pt, y.pt) << s;
        EXPECT_EQ(x.VAL, y.VAL) << s;
        EXPECT_EQ(x.T2 + x.T3 + x.TLT, y.T2 + y.T3 + y.TLT) << s;
        EXPECT_EQ(x.Min, y.Min) << s;
        EXPECT_EQ(x.F, y.F) << s;
    }
}

void sommaQuarti(const Gara& g, const Partita& p) {
    double casa = 0, ospiti = 0;
    for (int q = 0; q < 5; ++q) {
        casa += g.Casa[static_cast<size_t>(q)]->text().toDouble();
        ospiti += g.Fuori[static_cast<size_t>(q)]->text().toDouble();
    }
    EXPECT_EQ(casa, p.PuntiCasa);
    EXPECT_EQ(ospiti, p.PuntiOspiti);
    EXPECT_EQ(g.Label7->text().toDouble(), p.PuntiCasa);
    EXPECT_EQ(g.Label8->text().toDouble(), p.PuntiOspiti);
}

// Scripted draws of what is only shown for one block, then 0.5 for ever.
class ScopedSorgente {
public:
    explicit ScopedSorgente(std::vector<double> v) : valori_(std::move(v)) {
        ImpostaSorgenteVista([this] { return i_ < valori_.size() ? valori_[i_++] : 0.5; });
    }
    ~ScopedSorgente() { ImpostaSorgenteVista(nullptr); }

private:
    std::vector<double> valori_;
    size_t i_ = 0;
};

class GaraTest : public ::testing::Test {
protected:
    // The live action's timings and the animations' speed are the game's
    // own again after each case, whatever it set.
    void SetUp() override { ResetStato(); }
    void TearDown() override { ResetStato(); }
    test::DeskDiProva desk;
};

TEST_F(GaraTest, StepModePlaysTheSameMatchAsTheHeadlessStepper) {
    for (unsigned seme : {3u, 17u, 41u}) {
        Partita atteso, p;
        prepara(atteso, seme, opzioni(20));
        giocaSenzaSchermo(atteso);
        prepara(p, seme, opzioni(20));
        Gara g(p, desk.desk());
        int rifiuti = 0, pressioni = 0;
        while (!g.terminata() && pressioni < 2000) {
            const auto prima = autopilota().messaggi().size();
            g.Continua();
            ++pressioni;
            if (autopilota().messaggi().size() > prima) {
                ++rifiuti;
                EXPECT_EQ(autopilota().messaggi().back().titolo, QStringLiteral("Sostituzione!"));
                p.CambiObbligatoriUtente(false);
            }
        }
        ASSERT_TRUE(p.Finita()) << seme;
        confronta(atteso, p);
        sommaQuarti(g, p);
        EXPECT_NE(p.PuntiCasa, p.PuntiOspiti);
        EXPECT_TRUE(g.SSCommand10->isVisibleTo(&g));
        g.Continua();  // Continue at the end closes the screen
        EXPECT_EQ(g.result(), QDialog::Accepted);
        autopilota().svuota();
    }
}

TEST_F(GaraTest, TvModeWithAFastClockPlaysTheSameMatch) {
    Partita atteso, p;
    prepara(atteso, 29, opzioni(99));
    giocaSenzaSchermo(atteso);
    prepara(p, 29, opzioni(99));
    Gara g(p, desk.desk());
    g.Timer1->setInterval(0);
    ASSERT_TRUE(g.orologioInCorso());
    int pause = 0;
    for (int i = 0; i < 1000000 && !g.terminata(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!g.terminata() && !g.orologioInCorso()) {
            // A quarter break, the offer of the closing minutes, or a refusal.
            if (!p.GiocatoriDaSostituireUtente().empty()) p.CambiObbligatoriUtente(false);
            ++pause;
            g.Pausa();
        }
    }
    ASSERT_TRUE(g.terminata());
    EXPECT_GE(pause, 4);  // three quarter breaks and the 37:15 offer at least
    EXPECT_FALSE(g.orologioInCorso());
    confronta(atteso, p);
    sommaQuarti(g, p);
}

TEST_F(GaraTest, AFouledOutOrInjuredPlayerOnCourtBlocksContinueWithOneMessage) {
    struct Caso {
        bool tv;
        bool infortunio;
        const char* testo;
        const char* tipo;
    };
    for (const Caso& c : {Caso{false, false, " ha 5 falli!", "Falli"}, Caso{true, true, " ha subito un infortunio!", "Info"}}) {
        autopilota().svuota();
        Partita p;
        prepara(p, 5, opzioni(c.tv ? 99 : 20));
        Gara g(p, desk.desk());
        g.Timer1->setInterval(0);
        RigaGara& r = p.TabellaGara[3];
        if (c.infortunio) r.InfortunatoInGara = 1;
        else r.F = 5;
        // Another player failing later in the order gives no second message.
        p.TabellaGara[4].F = 5;
        const int passi = p.PassiGiocati;
        if (c.tv) {
            for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
        } else {
            g.Continua();
        }
        ASSERT_EQ(autopilota().messaggi().size(), 1);
        EXPECT_EQ(autopilota().messaggi()[0].testo, r.NomeGiocatore + QLatin1String(c.testo));
        EXPECT_EQ(autopilota().messaggi()[0].tipo, QLatin1String(c.tipo));
        EXPECT_EQ(p.PassiGiocati, passi);
        EXPECT_FALSE(g.orologioInCorso());  // the clock stopped before the box
        // Swapping both out with bench players lets the match go on.
        g.CliccaNome(3);
        g.CliccaNome(9);
        g.CliccaNome(4);
        g.CliccaNome(10);
        if (c.tv) g.Pausa();
        else g.Continua();
        for (int i = 0; i < 20 && p.PassiGiocati == passi; ++i) QCoreApplication::processEvents();
        EXPECT_GT(p.PassiGiocati, passi);
        EXPECT_EQ(autopilota().messaggi().size(), 1);
    }
}

TEST_F(GaraTest, AManualSwapMovesTheWholeRowsAndOnlyOnTheUsersSide) {
    Partita p;
    prepara(p, 8, opzioni(20));
    Gara g(p, desk.desk());
    g.Continua();
    g.Continua();
    const RigaGara due = p.Riga(2), otto = p.Riga(8);
    ASSERT_GT(due.Min, 0);
    g.CliccaNome(8);  // bench first, then the court: the same exchange
    EXPECT_EQ(g.selezione(0), 8);
    g.CliccaNome(2);
    EXPECT_EQ(g.selezione(0), 0);
    EXPECT_EQ(p.Riga(2).Id, otto.Id);
    EXPECT_EQ(p.Riga(8).Id, due.Id);
    EXPECT_EQ(p.Riga(8).Condizione, due.Condizione);
    EXPECT_EQ(p.Riga(8).Min, due.Min);
    EXPECT_EQ(p.Riga(8).pt, due.pt);
    EXPECT_EQ(p.Riga(8).F, due.F);
    EXPECT_EQ(p.Riga(2).Condizione, otto.Condizione);
    EXPECT_EQ(g.Tabellino[0]->item(1, 1)->text(), otto.NomeGiocatore);
    // A name clicked twice is deselected; the opponent's names do nothing.
    g.CliccaNome(5);
    g.CliccaNome(5);
    EXPECT_EQ(g.selezione(0), 0);
    const int id14 = p.Riga(14).Id;
    g.CliccaNome(14);
    g.CliccaNome(20);
    EXPECT_EQ(p.Riga(14).Id, id14);
    // The go-to scorer mark reaches the engine at the next Continue.
    g.SFive(4);
    g.SFive(16);
    EXPECT_EQ(g.terminale(), 4);
    g.Continua();
    EXPECT_EQ(p.TerminaleCasa, 4);
}

TEST_F(GaraTest, TheScorerPanelNamesTheScorerAfterHisRowChangesHands) {
    Partita p;
    prepara(p, 8, opzioni(20));
    Gara g(p, desk.desk());
    // On to a basket of a user's player on court.
    for (int i = 0; i < 400 && !(p.MarcatoreSlot >= 1 && p.MarcatoreSlot <= 5) && !p.Finita(); ++i) g.Continua();
    const int slot = p.MarcatoreSlot;
    ASSERT_TRUE(slot >= 1 && slot <= 5);
    const QString marcatore = p.Riga(slot).NomeGiocatore;
    const QString punti = g.Punti->text();
    EXPECT_EQ(g.Nominativo->text(), marcatore);
    // He goes to the bench: the panel still names him for his basket.
    const QString entra = p.Riga(8).NomeGiocatore;
    g.CliccaNome(8);
    g.CliccaNome(slot);
    ASSERT_EQ(p.Riga(slot).NomeGiocatore, entra);
    EXPECT_EQ(g.Nominativo->text(), marcatore);
    EXPECT_EQ(g.Punti->text(), punti);
}

TEST_F(GaraTest, TheAllStarResultOpensOverTheFinalScore) {
    // What the screen showed when the closing steps opened the result card.
    struct Chiusura : ConseguenzePartita {
        Gara* g = nullptr;
        QString casa, ospiti;
        void FineAllStar(const Partita&) override {
            casa = g->Label7->text();
            ospiti = g->Label8->text();
        }
    } chiusura;
    SchedaPartita sc = scheda();
    sc.SerieCorrente = QStringLiteral("STAR");
    ImpostaSeme(5);
    Partita p;
    p.Opzioni = opzioni(40);  // a stop at every half: the second half in one stretch
    p.Prepara(sc);
    p.Conseguenze = &chiusura;
    Gara g(p, desk.desk());
    chiusura.g = &g;
    for (int i = 0; i < 2000 && !g.terminata(); ++i) {
        const auto prima = autopilota().messaggi().size();
        g.Continua();
        if (autopilota().messaggi().size() > prima) p.CambiObbligatoriUtente(false);
    }
    ASSERT_TRUE(p.Finita());
    ASSERT_FALSE(chiusura.casa.isEmpty());
    EXPECT_EQ(chiusura.casa.toDouble(), p.PuntiCasa);
    EXPECT_EQ(chiusura.ospiti.toDouble(), p.PuntiOspiti);
}

TEST_F(GaraTest, TacticSwitchesReachTheEngineAndCaptionsActAsTheirSwitch) {
    // The switches set before the first possession give the same match as a
    // headless engine with those options.
    Partita atteso;
    prepara(atteso, 9, opzioni(20));
    atteso.Opzioni.TrePunti = true;
    atteso.Opzioni.Difesa = 4;
    giocaSenzaSchermo(atteso);

    Partita p;
    prepara(p, 9, opzioni(20));
    Gara g(p, desk.desk());
    EXPECT_EQ(g.Option[0]->tag(), QStringLiteral("True"));  // "UO" from the tactics row
    EXPECT_EQ(p.Opzioni.Difesa, 1);
    g.CliccaSwitch(g.chkPressing);
    g.CliccaDidascalia(0);  // "Forza tiro da 3"
    g.CliccaDidascalia(2);  // "Difesa a Uomo": nothing
    g.VerificaOption(4);
    EXPECT_TRUE(p.Opzioni.Pressing);
    EXPECT_TRUE(p.Opzioni.TrePunti);
    EXPECT_EQ(p.Opzioni.Difesa, 4);
    EXPECT_EQ(g.Option[0]->tag(), QStringLiteral("False"));
    g.CliccaSwitch(g.chkPressing);
    EXPECT_FALSE(p.Opzioni.Pressing);
    EXPECT_EQ(g.chkPressing->tag(), QStringLiteral("0"));
    while (!g.terminata()) {
        const auto prima = autopilota().messaggi().size();
        g.Continua();
        if (autopilota().messaggi().size() > prima) p.CambiObbligatoriUtente(false);
    }
    confronta(atteso, p);
}

TEST_F(GaraTest, CommentaryShowsSevenNewestLinesAndPagesBack) {
    Partita p;
    prepara(p, 12, opzioni(40));
    Gara g(p, desk.desk());
    g.Continua();
    ASSERT_GT(p.CronacaGara.size(), 14u);
    EXPECT_FALSE(g.Cronaca[0]->text().isEmpty());
    EXPECT_FALSE(g.CronacaTempo[0]->text().isEmpty());  // the top line always shows its time
    EXPECT_EQ(g.CronacaTempo[0]->text(), QStringLiteral("10:00"));
    const QString primo = g.Cronaca[0]->text();
    g.Giu();
    EXPECT_TRUE(g.Up->isVisibleTo(&g));
    EXPECT_NE(g.Cronaca[0]->text(), primo);
    g.Su();
    EXPECT_EQ(g.Cronaca[0]->text(), primo);
    EXPECT_FALSE(g.Up->isVisibleTo(&g));
}

// The mouse wheel over the commentary turns its pages as its arrows do, a
// page a notch (a touchpad's half notches adding up to one), over its lines
// as over its arrows, and no further than its oldest line; past it, where
// the down arrow goes on, it brings the lines back.
TEST_F(GaraTest, TheWheelTurnsTheCommentaryAPageANotchAsItsArrowsDo) {
    OpzioniGara o = opzioni(40);
    o.ModalitaStep = true;  // no clock: the commentary stands still between the turns
    Partita p;
    prepara(p, 12, o);
    Gara g(p, desk.desk());
    g.show();
    for (int k = 0; k < 200 && p.CronacaGara.size() <= 30 && !g.terminata(); ++k) {
        g.Continua();
        if (!p.GiocatoriDaSostituireUtente().empty()) p.CambiObbligatoriUtente(false);
    }
    test::Elabora();
    ASSERT_FALSE(g.orologioInCorso());
    const int righe = static_cast<int>(p.CronacaGara.size());
    ASSERT_GT(righe, 30);
    const auto pagina = [&g] {
        QStringList t;
        for (const QLabel* l : g.Cronaca) t << l->text();
        return t.join(u'|');
    };
    const QString prima = pagina();
    test::GiraRotella(g.Cronaca[3], 1);
    const QString seconda = pagina();
    EXPECT_NE(seconda, prima);
    EXPECT_TRUE(g.Up->isVisible());
    test::Clicca(g.Up);
    EXPECT_EQ(pagina(), prima);
    test::Clicca(g.Down);
    EXPECT_EQ(pagina(), seconda) << "a notch turns another page than the arrow";
    test::GiraRotella(g.Up, -1);
    EXPECT_EQ(pagina(), prima) << "a notch back over the arrow";
    EXPECT_FALSE(g.Up->isVisible());
    test::GiraRotella(g.Cronaca[0], 1, std::nullopt, 60);
    EXPECT_EQ(pagina(), prima) << "half a notch turns no page";
    test::GiraRotella(g.Cronaca[0], 1, std::nullopt, 60);
    EXPECT_EQ(pagina(), seconda) << "two half notches turn one";
    // to the oldest line, which the last page shows, and no further
    test::GiraRotella(g.Down, 100);
    const QString ultima = pagina();
    EXPECT_FALSE(g.Cronaca[0]->text().isEmpty());
    EXPECT_FALSE(g.Cronaca[static_cast<size_t>((righe - 1) % 7)]->text().isEmpty());
    test::GiraRotella(g.Cronaca[3], 1);
    EXPECT_EQ(pagina(), ultima) << "the wheel turns past the oldest line";
    test::Clicca(g.Down);
    EXPECT_TRUE(g.Cronaca[0]->text().isEmpty());  // the arrow goes on, its lines empty
    test::GiraRotella(g.Cronaca[3], -1);
    EXPECT_EQ(pagina(), ultima);
    test::GiraRotella(g.Cronaca[3], -100);
    EXPECT_EQ(pagina(), prima);
}

TEST_F(GaraTest, ReplaysComeOnlyInTheClosingMinutesOfAStepByStepMatch) {
    for (bool schermoVero : {false, true}) {
        Partita p;
        OpzioniGara o = opzioni(20);
        o.ModalitaStep = true;
        prepara(p, 21, o);
        Gara g(p, desk.desk());
        int repliche = 0;
        if (schermoVero) {
            AzioneGara::impostaTempi(0, 0, 60000);
            Animazione::impostaAccelerazione(1000);  // the descriptions play in a few milliseconds
            Gara::impostaRiproduzione(nullptr);
        } else {
            Gara::impostaRiproduzione([&](const Partita& q, const SceltaAnimazione& s) {
                ++repliche;
                EXPECT_TRUE(s.valida);
                // Second half from its 71st step on, or overtime.
                EXPECT_TRUE((q.TempoCorrente == 2 && q.MinutoGara >= 71) || q.TempoCorrente >= 3) << q.MinutoGara;
            });
        }
        ASSERT_EQ(g.chkAction->tag(), QStringLiteral("1"));
        int passi = 0;
        while (!g.terminata() && passi < 5000) {
            ++passi;
            if (p.Minuti() >= 35 && g.chkLive->tag() != QStringLiteral("1")) {
                EXPECT_TRUE(g.chkLive->isVisibleTo(&g));  // revealed in the closing minutes
                g.CliccaSwitch(g.chkLive);
            }
            const auto prima = autopilota().messaggi().size();
            g.Continua();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !g.occupato(); }, 600000));
            if (autopilota().messaggi().size() > prima) p.CambiObbligatoriUtente(false);
        }
        EXPECT_TRUE(g.terminata());
        if (!schermoVero) {
            EXPECT_GT(repliche, 0);
        }
        // Eight stretches of five minutes, then one possession a stop in the
        // closing 2:45 once the live switch is on.
        EXPECT_GE(passi, 17);
    }
    Gara::impostaRiproduzione(nullptr);
}

TEST_F(GaraTest, TvModeOffersTheClosingMinutesStepByStepAndCtrlEnterPauses) {
    Partita p;
    prepara(p, 33, opzioni(99));
    Gara g(p, desk.desk());
    g.Timer1->setInterval(0);
    test::Tasto(&g, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(g.orologioInCorso());
    test::Tasto(&g, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(g.orologioInCorso());
    auto messaggi = autopilota().messaggi().size();
    for (int i = 0; i < 1000000 && !g.cmdCambiaLive->isVisibleTo(&g) && !g.terminata(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!g.orologioInCorso() && !g.cmdCambiaLive->isVisibleTo(&g)) {
            if (autopilota().messaggi().size() > messaggi) {
                // A refusal stopped the clock: the user takes the player off.
                messaggi = autopilota().messaggi().size();
                p.CambiObbligatoriUtente(false);
            } else {
                // Quarter breaks: the clock stopped by itself at 10:00, 20:00, 30:00.
                EXPECT_EQ(p.Secondi(), 0);
                EXPECT_EQ(p.Minuti() % 10, 0);
            }
            g.Pausa();
        }
    }
    ASSERT_TRUE(g.cmdCambiaLive->isVisibleTo(&g));
    EXPECT_EQ(p.Minuti(), 37);
    EXPECT_EQ(p.Secondi(), 15);
    EXPECT_FALSE(g.orologioInCorso());
    g.PassaAlLive();
    EXPECT_EQ(p.Opzioni.VelocitaPartita, 10);
    EXPECT_TRUE(p.Opzioni.LiveMatch);
    EXPECT_FALSE(p.Opzioni.LiveAction);
    EXPECT_EQ(g.chkLive->tag(), QStringLiteral("1"));
    EXPECT_TRUE(g.SSCommand10->isVisibleTo(&g));
    EXPECT_FALSE(g.cmdStop->isVisibleTo(&g));
    // From here one possession a Continue, with the clock never running again.
    int premute = 0;
    while (!g.terminata() && premute < 200) {
        const int prima = p.PassiGiocati;
        const auto msg = autopilota().messaggi().size();
        g.Continua();
        ++premute;
        if (autopilota().messaggi().size() > msg) {
            p.CambiObbligatoriUtente(false);
        } else {
            EXPECT_EQ(p.PassiGiocati, prima + 1);
        }
        EXPECT_FALSE(g.orologioInCorso());
    }
    EXPECT_TRUE(g.terminata());
}

TEST_F(GaraTest, TheDetailPanelShowsFlagsBarAndSpecialitiesAndFollowsASwap) {
    SchedaPartita sc = scheda();
    GiocatoreScheda& primo = sc.Casa.Giocatori[0];  // row 1, on court
    primo.Nascita = QStringLiteral("ARG");
    primo.Spec = QStringLiteral("3R");
    primo.Forza = 850;
    sc.Casa.Giocatori[7].Forza = 600;  // row 8, on the bench
    ImpostaSeme(6);
    Partita p;
    p.Opzioni = opzioni(20);
    p.Prepara(sc);
    Gara g(p, desk.desk());
    g.show();
    // The panel opens at the timer's tick, not at once.
    g.Movimento(1);
    EXPECT_FALSE(g.PiccDett->isVisible());
    // The delay is the panel's own timer: the test lets it run out.
    ASSERT_TRUE(g.TimerDett->isActive());
    EXPECT_EQ(g.TimerDett->interval(), 600);
    ASSERT_TRUE(QMetaObject::invokeMethod(g.TimerDett, "timeout"));
    ASSERT_TRUE(g.PiccDett->isVisible());
    EXPECT_TRUE(g.lblNome->text().contains(p.Riga(1).NomeGiocatore));
    EXPECT_EQ(g.FlagDett[0]->immagine(), QStringLiteral("Graphics\\Flags\\ITA.ICO"));
    EXPECT_EQ(g.FlagDett[1]->immagine(), QStringLiteral("Graphics\\Flags\\ARG.ico"));
    EXPECT_FALSE(g.FlagDett[1]->isHidden());
    EXPECT_EQ(g.Altezza->text(), QStringLiteral("200 cm"));
    const double forza = p.Riga(1).Forza;  // the match's strength: no career to read the record from
    ASSERT_GT(forza, 700);
    EXPECT_EQ(g.Forza->text(), QString::number(forza, 'f', 0));
    EXPECT_EQ(g.ForzaImg->width(), Tw(static_cast<int>(std::lround((forza - 700) * 4))));  // (strength - 700) x 4 twips
    EXPECT_EQ(g.Specialista[0]->immagine(), QStringLiteral("Graphics\\MsgBox\\3.gif"));
    EXPECT_EQ(g.Specialista[1]->immagine(), QStringLiteral("Graphics\\MsgBox\\R.gif"));
    EXPECT_EQ(g.Specialista[1]->toolTip(), QStringLiteral("Ottimo Rimbalzista"));
    EXPECT_FALSE(g.Specialista[0]->pixmap().isNull());

    // A swap of row 1 with row 8: the panel shows the newcomer at once.
    const QString entra = p.Riga(8).NomeGiocatore;
    g.CliccaNome(8);
    g.CliccaNome(1);
    ASSERT_EQ(p.Riga(1).NomeGiocatore, entra);
    EXPECT_TRUE(g.lblNome->text().contains(entra));
    EXPECT_LT(p.Riga(1).Forza, 700);
    EXPECT_EQ(g.ForzaImg->width(), 0);       // 700 or less: no bar
    EXPECT_TRUE(g.FlagDett[1]->isHidden());  // born where he plays: one flag
    EXPECT_TRUE(g.Specialista[0]->isHidden());
    EXPECT_TRUE(g.Specialista[1]->isHidden());

    // The pointer on the background closes it.
    g.Spegni();
    EXPECT_FALSE(g.PiccDett->isVisible());
    EXPECT_FALSE(g.TimerDett->isActive());
    EXPECT_TRUE(test::NessunaImmagineMancante());
}

TEST(SceltaAnimazione, CodesGiveTheirDescriptionsPointsAndTexts) {
    // The replay is only shown: it draws apart, the game's draws unmoved.
    ImpostaSeme(3);
    const double primaDelGioco = Rnd();
    ImpostaSeme(3);
    {
        ScopedSorgente s({0.150});
        const SceltaAnimazione a = ScegliAnimazione("2T", "x", 0, false);
        EXPECT_EQ(a.primo, QStringLiteral("T2_Pivot"));  // bands are strict upper bounds
        EXPECT_EQ(a.puntiPrimo, 0);
    }
    {
        ScopedSorgente s({0.9, 0.1});
        const SceltaAnimazione a = ScegliAnimazione("TLS_TLT", "", 12, true);
        EXPECT_EQ(a.lato, 0);  // the ball changed hands: the other side
        EXPECT_EQ(a.primo, QStringLiteral("TLS_Giro"));
        EXPECT_EQ(a.secondo, QStringLiteral("TLT_Ferro"));
        EXPECT_EQ(a.puntiPrimo, 1);
        EXPECT_EQ(a.puntiSecondo, 0);
        EXPECT_EQ(a.testo, QStringLiteral("Ha segnato un Tiro Libero._Ha sbagliato un Tiro libero."));
    }
    EXPECT_FALSE(ScegliAnimazione("", "", 0, false).valida);
    EXPECT_FALSE(ScegliAnimazione("RI", "", 0, false).valida);
    ScegliAnimazione("3S", "", 0, false);  // drawn by the replay's own generator
    EXPECT_EQ(Rnd(), primaDelGioco);
}

TEST_F(GaraTest, TheActionScreenStartsFromTheScoreBeforeTheActionAndClosesByItself) {
    Partita p;
    prepara(p, 4, opzioni(20));
    p.PuntiCasa = 58;
    p.PuntiOspiti = 63;  // after the away side's two-point basket
    SceltaAnimazione s;
    s.valida = true;
    s.primo = QStringLiteral("non_esiste");  // a description that cannot be read ends at once
    s.puntiPrimo = 2;
    s.lato = 12;
    s.testo = QStringLiteral("Canestro!");
    // A limit far away: only the end of the description can close it.
    AzioneGara::impostaTempi(0, 0, 3600000);
    AzioneGara a(p, s, desk.desk());
    EXPECT_EQ(a.PtOspiti->text(), QStringLiteral("61"));
    EXPECT_EQ(a.PtCasa->text(), QStringLiteral("58"));
    a.exec();
    EXPECT_EQ(a.PtOspiti->text(), QStringLiteral("63"));
    EXPECT_EQ(a.PtCasa->text(), QStringLiteral("58"));
    EXPECT_EQ(a.Cron->text(), QStringLiteral("Canestro!"));
}

// Every replay of a whole match, played by the real action screen: after
// it, the screen's score is the match's score.
TEST_F(GaraTest, AfterEveryReplayItsScoreIsTheMatchsScore) {
    Partita p;
    OpzioniGara o = opzioni(20);
    o.ModalitaStep = true;
    o.LiveMatch = true;
    o.LiveAction = true;
    prepara(p, 21, o);
    Gara g(p, desk.desk());
    AzioneGara::impostaTempi(0, 0, 3600000);  // each replay ends with its description, never by the time-out
    Animazione::impostaAccelerazione(1000);
    int repliche = 0, conPunti = 0;
    Gara::impostaRiproduzione([&](const Partita& q, const SceltaAnimazione& s) {
        AzioneGara a(q, s, desk.desk());
        a.exec();
        ++repliche;
        conPunti += s.puntiPrimo + s.puntiSecondo > 0;
        EXPECT_EQ(a.PtCasa->text().toDouble(), q.PuntiCasa) << s.primo.toStdString();
        EXPECT_EQ(a.PtOspiti->text().toDouble(), q.PuntiOspiti) << s.primo.toStdString();
    });
    for (int passi = 0; !g.terminata() && passi < 5000; ++passi) {
        const auto prima = autopilota().messaggi().size();
        g.Continua();
        ASSERT_FALSE(g.occupato());
        if (autopilota().messaggi().size() > prima) p.CambiObbligatoriUtente(false);
    }
    EXPECT_TRUE(g.terminata());
    EXPECT_GT(conPunti, 0);
    EXPECT_GE(repliche, conPunti);
    Gara::impostaRiproduzione(nullptr);
}

namespace {

// A step-by-step match with its closing minutes live and their replays.
OpzioniGara conRepliche() {
    OpzioniGara o = opzioni(20);
    o.ModalitaStep = true;
    o.LiveMatch = true;
    o.LiveAction = true;
    return o;
}

// Plays the match by Continue to its end, the changes that are due made;
// `replay` runs where each replay of the closing minutes shows.
void GiocaConRepliche(Partita& p, Gara& g, const std::function<void()>& replay) {
    Gara::impostaRiproduzione([&replay](const Partita&, const SceltaAnimazione&) { replay(); });
    for (int passi = 0; !g.terminata() && passi < 5000; ++passi) {
        const auto prima = autopilota().messaggi().size();
        g.Continua();
        if (autopilota().messaggi().size() > prima) p.CambiObbligatoriUtente(false);
    }
    Gara::impostaRiproduzione(nullptr);
    autopilota().svuota();
}

}  // namespace

// Between the engine's steps the live match only shows: a draw of the game's
// generator there (a replay that drew it by mistake) is told, naming the live
// match, and served apart, so that the match is the headless one all the same.
TEST_F(GaraTest, ADrawOfTheGamesWhileTheLiveMatchOnlyShowsIsToldAndTheMatchStaysTheHeadlessOne) {
    Partita atteso;
    prepara(atteso, 21, conRepliche());
    giocaSenzaSchermo(atteso);
    for (const bool sbaglia : {false, true}) {
        SCOPED_TRACE(sbaglia ? "a replay draws the game's generator" : "the replays draw their own");
        Partita p;
        prepara(p, 21, conRepliche());
        Gara g(p, desk.desk());
        int repliche = 0;
        QStringList segnalate;
        {
            const test::Segnalazioni segnalazioni;
            GiocaConRepliche(p, g, [&] {
                ++repliche;
                if (sbaglia) (void)Rnd();
            });
            segnalate = test::Segnalazioni::testi();
        }
        ASSERT_TRUE(g.terminata());
        EXPECT_GT(repliche, 0);
        confronta(atteso, p);
        const QString detta = test::Segnalazione(QStringLiteral("la partita in diretta, tra un tratto e l'altro"));
        EXPECT_EQ(segnalate, sbaglia ? QStringList(repliche, detta) : QStringList{});
    }
}

// What the live match shows draws from a generator of its own that follows
// none of the game's: none of its draws while the match shows is one of the
// game's draws of the match's seed.
TEST_F(GaraTest, TheDrawsOfWhatTheLiveMatchShowsAreNoneOfTheGames) {
    Partita p;
    prepara(p, 21, conRepliche());
    std::vector<double> viste;
    {
        Gara g(p, desk.desk());
        GiocaConRepliche(p, g, [&viste] {
            for (int i = 0; i < 4; ++i) viste.push_back(RndVista());
        });
        ASSERT_TRUE(g.terminata());
    }
    ASSERT_FALSE(viste.empty());
    // The game's draws from the seed on, well past the match's own.
    casuale::Motore motore(21);
    std::vector<double> delGioco(2'000'000);
    for (double& x : delGioco) x = casuale::Uniforme(motore());
    std::sort(delGioco.begin(), delGioco.end());
    ASSERT_TRUE(std::binary_search(delGioco.begin(), delGioco.end(), Rnd())) << "the match drew past them";
    const auto comuni = std::count_if(viste.begin(), viste.end(),
                                      [&delGioco](double x) { return std::binary_search(delGioco.begin(), delGioco.end(), x); });
    EXPECT_EQ(comuni, 0) << "of " << viste.size() << " draws of what is shown";
}

// The final whistle's writes run from the match's own clock (on TV) or from
// its Continue (step by step). One refused ends the match's window at once
// and reaches the action that opened it as the game opens it (EseguiModale),
// to be rolled back and told there; the same match without the refusal ends
// on the screen, written once, and its Continue closes it.
TEST_F(GaraTest, AWriteRefusedAtTheFinalWhistleClosesTheWindowAndReachesTheActionThatOpenedIt) {
    struct Chiusura : ConseguenzePartita {
        bool rifiuta = false;
        int scritti = 0;
        void ScriviRisultato(const Partita&) override {
            if (rifiuta) throw ErroreDb(QStringLiteral("scrittura rifiutata"));
            ++scritti;
        }
    };
    for (const bool tv : {true, false}) {
        for (const bool rifiuta : {false, true}) {
            SCOPED_TRACE(std::string(tv ? "TV" : "passo passo") + (rifiuta ? ", rifiutata" : ""));
            autopilota().svuota();
            Chiusura chiusura;
            chiusura.rifiuta = rifiuta;
            Partita p;
            prepara(p, 14, opzioni(tv ? 99 : 20));
            p.Conseguenze = &chiusura;
            Gara g(p, desk.desk());
            g.Timer1->setInterval(0);
            // The player, from the window's own loop: a change that is due
            // made on the box score, the clock started again at its stops,
            // Continue at each stop step by step and at the end.
            bool ferma = false;
            QTimer giocatore;
            giocatore.setInterval(0);
            QObject::connect(&giocatore, &QTimer::timeout, [&] {
                if (QApplication::activeModalWidget() != &g) return;
                if (g.occupato() && p.Finita()) {
                    // stuck on the ended match: the test closes the window, a failure
                    ferma = true;
                    g.hide();
                    return;
                }
                if (g.occupato() || g.orologioInCorso()) return;
                if (!g.terminata() && !p.GiocatoriDaSostituireUtente().empty()) {
                    const int fuori = p.GiocatoriDaSostituireUtente().front();
                    int dentro = 0;
                    for (int slot = 6; slot <= 12 && !dentro; ++slot)
                        if (p.Occupato(slot) && p.Riga(slot).F < 5 && p.Riga(slot).InfortunatoInGara == 0) dentro = slot;
                    ASSERT_NE(dentro, 0);
                    for (const int slot : {fuori, dentro}) {
                        QTableWidget* t = g.Tabellino[0];
                        test::Mouse(QTest::MouseClick, t->viewport(), Qt::LeftButton,
                                    t->visualRect(t->model()->index(slot - 1, 1)).center());
                    }
                    return;
                }
                QWidget* b = g.terminata() || !tv ? static_cast<QWidget*>(g.SSCommand10) : g.cmdStop;
                test::Clic(b);
            });
            giocatore.start();
            std::string errore;
            try {
                EseguiModale(g);
            } catch (const ErroreDb& e) {
                errore = e.what();
            }
            giocatore.stop();
            EXPECT_TRUE(p.Finita());
            EXPECT_EQ(errore, rifiuta ? "scrittura rifiutata" : "");
            EXPECT_FALSE(ferma) << "the window stayed on the ended match";
            EXPECT_FALSE(g.isVisible());
            EXPECT_EQ(g.terminata(), !rifiuta);
            EXPECT_EQ(chiusura.scritti, rifiuta ? 0 : 1);
            for (const auto& m : autopilota().messaggi()) EXPECT_EQ(m.titolo, QStringLiteral("Sostituzione!")) << m.testo.toStdString();
        }
    }
}

// The offer of the closing minutes step by step shows at 37:15 beside the
// pause button: the player resumes the clock where the button always stands.
TEST_F(GaraTest, TheStepByStepOfferLeavesThePauseButtonWhereItStands) {
    Partita p;
    prepara(p, 33, opzioni(99));
    Gara g(p, desk.desk());
    g.show();
    test::Elabora();
    const QRect prima(g.cmdStop->mapTo(&g, QPoint(0, 0)), g.cmdStop->size());
    // The clock's ticks come from the test; at every stop the player resumes.
    auto messaggi = autopilota().messaggi().size();
    for (int i = 0; i < 100000 && !g.cmdCambiaLive->isVisibleTo(&g) && !g.terminata(); ++i) {
        if (g.orologioInCorso()) {
            g.Tick();
            continue;
        }
        if (autopilota().messaggi().size() > messaggi) {
            messaggi = autopilota().messaggi().size();
            p.CambiObbligatoriUtente(false);
        }
        g.Pausa();
    }
    ASSERT_TRUE(g.cmdCambiaLive->isVisibleTo(&g));
    ASSERT_EQ(p.Minuti(), 37);
    ASSERT_FALSE(g.orologioInCorso());
    test::Elabora();
    if (test::SchermateRichieste()) test::SalvaSchermata(&g, QStringLiteral("gara_3715.png"));
    EXPECT_EQ(QRect(g.cmdStop->mapTo(&g, QPoint(0, 0)), g.cmdStop->size()), prima);
    EXPECT_GE(g.cmdCambiaLive->width(), g.cmdCambiaLive->fontMetrics().horizontalAdvance(g.cmdCambiaLive->text()));
    // A click where the pause button stood before the offer resumes the clock.
    QWidget* sotto = g.childAt(prima.center());
    ASSERT_EQ(sotto, g.cmdStop);
    test::Mouse(QTest::MouseClick, sotto, Qt::LeftButton, sotto->mapFrom(&g, prima.center()));
    EXPECT_TRUE(g.orologioInCorso());
    g.Timer1->stop();
}

// The energy bars at the breaks as the player sees them: what the window
// holds on screen (its backing store, not a fresh paint), a visiting side of
// nine players. At each break of regulation time every row's bar shows its
// player's energy as a bar painted now would, and an empty row shows no bar:
// its cell is as empty as the totals' own.
TEST_F(GaraTest, AtEveryBreakTheScreenShowsEachRowsEnergyAndNoBarInAnEmptyRow) {
    SchedaPartita s = scheda();
    s.Ospiti.Giocatori.resize(9);
    Partita p;
    prepara(p, 3, opzioni(99), s);
    Gara g(p, desk.desk());
    g.show();
    test::Elabora();
    constexpr int kEnergia = 15;  // the box score's last column
    QStringList soste;
    while (soste.size() < 3 && !g.terminata()) {
        // the clock's ticks from the test, up to the next break
        test::Scorri(g.Timer1, 100000);
        ASSERT_FALSE(g.orologioInCorso());
        ASSERT_TRUE(p.GiocatoriDaSostituireUtente().empty()) << "a change is due: pick another seed";
        test::Elabora();
        const QString sosta = QStringLiteral("%1:%2").arg(p.Minuti()).arg(p.Secondi(), 2, 10, QLatin1Char('0'));
        soste << sosta;
        SCOPED_TRACE(sosta.toStdString());
        const QImage schermo = QGuiApplication::primaryScreen()->grabWindow(g.winId()).toImage();
        const QImage fresco = g.grab().toImage();
        ASSERT_FALSE(schermo.isNull());
        for (int lato = 0; lato < 2; ++lato) {
            const QTableWidget* t = g.Tabellino[static_cast<size_t>(lato)];
            const auto cella = [&](int riga) {
                const QRect r = t->visualRect(t->model()->index(riga, kEnergia));
                return QRect(t->viewport()->mapTo(&g, r.topLeft()), r.size());
            };
            const QImage vuota = schermo.copy(cella(12));  // the totals' row has no bar
            for (int riga = 0; riga < 12; ++riga) {
                const int slot = lato * 12 + riga + 1;
                SCOPED_TRACE(slot);
                const QImage vista = schermo.copy(cella(riga));
                if (!p.Occupato(slot)) {
                    EXPECT_TRUE(vista == vuota) << "a bar in an empty row";
                    continue;
                }
                const auto* bar = qobject_cast<const QProgressBar*>(t->cellWidget(riga, kEnergia));
                ASSERT_NE(bar, nullptr);
                EXPECT_EQ(bar->value(), static_cast<int>(std::clamp(p.Riga(slot).Condizione, 0.0, 100.0)));
                EXPECT_TRUE(vista == fresco.copy(cella(riga))) << "the bar on screen is not at " << bar->value();
            }
        }
        test::Clicca(g.cmdStop);
    }
    EXPECT_EQ(soste, (QStringList{"10:00", "20:00", "30:00"}));
    g.Timer1->stop();
}

}  // namespace
