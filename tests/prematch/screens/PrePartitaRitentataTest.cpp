// The pre-match screen's draws and writes under a refused write, as the
// player meets them: a Serie A career loaded from the menu and played by
// clicks to a league day (the autopilot off, the game's own message box).
// The day's button opens the pre-match screen, which makes the opponent's
// line-up and draws the match's referees and writes them; its Continue plays
// the day, which forgets the referees. A write refused at either is told as
// the game's own failure, nothing of it left behind, the desk and its day's
// button back; clicked again once it can be written (a song chosen by the
// music in between), the day ends as the day without the refusal: the same
// referees, every table row for row, the same messages, the same draws to
// come. The same with a twelve over the nationality limits, whose fine the
// player accepts at the advance: fined once, whichever click was refused,
// in Serie A and in a C1 career; and fined once when the game is closed
// before the day is played (at the pre-match screen, or after its Continue
// was refused) and the career loaded again.
#include "career/screens/Continua.h"
#include "core/Contesto.h"
#include "frame/Sonoro.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/Pannelli.h"
#include "matchday/Giornata.h"
#include "platform/base/Casuale.h"
#include "platform/base/CasualeVista.h"
#include "platform/db/Database.h"
#include "prematch/screens/PrePartita.h"
#include "prematch/screens/StagioneDiCantu.h"
#include "support/AppSchermi.h"
#include "support/Giocatore.h"
#include "support/ScritturaRifiutata.h"
#include "support/StagioneGiocata.h"
#include "support/StatoCarriera.h"

#include <QLabel>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <optional>

using namespace corvana;

namespace prepartitaritentata {
namespace {

using prepartita::kClub;
using prepartita::kGiorni;
using prepartita::kSeme;
constexpr int kC1 = 0;  // the simulator's own club, in Serie C1

// Where the write is refused: nowhere, the screen's opening (the referees
// stored), its Continue (the day forgetting them).
enum class Rifiuto { Nessuno, Apertura, Continua };

struct Caso {
    Rifiuto rifiuto;
    bool stranieri;       // seven of the twelve made Serbian: too few Italians, too many from outside the Union
    int squadra = kClub;  // the user's club: a Serie A club (the crew from the competition's pool) or a C1 one (generated names)
};

using prepartita::kDomandaMulta;
// A refused click's failure, after the title it is told under.
const QString kNonRiuscita = QStringLiteral(": Operazione non riuscita, nulla è stato modificato: ");

using prepartita::Multe;

// Seven of the user's twelve, the first by line-up place, made Serbian.
void SetteSerbi() {
    DbSav().exec(QStringLiteral("UPDATE %1 SET Stato = 'SRB' WHERE Id IN (SELECT Id FROM %1 WHERE Squadra = ? AND Posiz BETWEEN 1 "
                                "AND 12 ORDER BY Posiz LIMIT 7)")
                     .arg(TabGiocatori()),
                 {ctx().IdSquadraUtente});
}

// What is only shown draws from a source of its own, the same on every
// road (the referees on screen among it).
void VistaFissa() {
    ImpostaSorgenteVista([m = casuale::Motore(kSeme)]() mutable { return casuale::Uniforme(m()); });
}

struct EsitoGiornata {
    QString errore;
    Data giorno;
    QStringList arbitri;  // the crew on the screen the day was played from
    QMap<QString, QByteArray> tabelle;
    QStringList detti;      // the messages, the refused try's left out
    QStringList rifiutato;  // the refused try's messages
    QString titolo;         // the title of the refused click's screen: the desk's, or the pre-match screen's
    std::array<double, 4> prossime{};
    // Right after the refused click: the tables as before it, the crew
    // stored, a pre-match screen on the desk, the music held, the day's
    // button shown.
    bool tabelleComePrima = false;
    int arbitriSalvati = -1;
    bool schermoAperto = true, musicaSospesa = true, pulsanteDelGiorno = false;
    int multe = -1;  // the fines booked from the desk of the match day to the day after
};

// What the day leaves, read once it is over: every table, the fines booked
// since `multePrima`, the draws to come.
void FineDelGiorno(EsitoGiornata& e, int multePrima) {
    e.tabelle = test::ImpronteTabelle(DbSav());
    e.multe = Multe() - multePrima;
    for (double& x : e.prossime) x = Rnd();
}

// The game's own failure of a click, told under `titolo`: nothing changed.
QString NullaModificato(const QString& titolo) { return titolo + kNonRiuscita; }

int ArbitriSalvati() {
    return DbSav().scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Chiave = 'ARBITRO'").arg(TabImpostazioni())).toInt();
}

// The music's timer chooses a song: three tracks of the player's own.
void UnaCanzone(const QTemporaryDir& brani) {
    for (const char* nome : {"uno.mp3", "due.mp3", "tre.mp3"}) {
        QFile f(brani.filePath(QLatin1String(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(400, '\x55'));
    }
    playlist().carica(brani.path());
    EXPECT_GE(playlist().scegli(), 0);
}

// The career loaded from the menu, played by clicks to the desk of its
// first league day, that day played (with seven of the twelve made Serbian
// on that desk when `stranieri`); the write refused once where `rifiuto`
// says, then clicked again once it can be written.
// The played season of the user's club `squadra` copied into the player's
// game, to be loaded from the menu as the game starts; false when it could
// not be copied.
bool Stagione(test::Giocatore& g, int squadra = kClub) {
    VistaFissa();
    if (!test::CopiaStagioneGiocata(kSeme, g.cartella().percorso(), squadra, kGiorni)) return false;
    g.passo(QStringLiteral("Menu"), [](QWidget* s) { test::Clicca(s->findChild<QWidget*>(QStringLiteral("SSCommand2"))); });
    g.passo(QStringLiteral("Continua"), [](QWidget* s) {
        auto* c = static_cast<Continua*>(s);
        test::Clicca(c->SquadraL[0]);
        test::Clicca(c->SSCommand10);
    });
    return true;
}

// A league day of the user's club `squadra`.
std::function<bool(const QString&)> PartitaDiLega(int squadra = kClub) {
    if (squadra == kC1) return [](const QString& serie) { return serie.startsWith(QLatin1String("C1")); };
    return [](const QString& serie) { return serie == QLatin1String("A"); };
}

EsitoGiornata Gioca(Rifiuto rifiuto, bool stranieri = false, int squadra = kClub) {
    EsitoGiornata e;
    test::Giocatore g(kSeme);
    if (!Stagione(g, squadra)) {
        e.errore = QStringLiteral("la stagione giocata non si copia");
        return e;
    }
    QTemporaryDir brani;
    qsizetype primaDelRifiuto = -1, dopoIlRifiuto = -1;
    // A click with the write refused: when the game told a failure, what the
    // click left, then the room given back and a song.
    const auto rifiutata = [&](const std::function<void()>& clic) {
        const QMap<QString, QByteArray> prima = test::ImpronteTabelle(DbSav());
        const qsizetype detti = g.messaggi().size();
        clic();
        bool fallita = false;
        for (qsizetype k = detti; k < g.messaggi().size(); ++k) fallita |= g.messaggi()[k].contains(kNonRiuscita);
        if (!fallita) return;
        primaDelRifiuto = detti;
        dopoIlRifiuto = g.messaggi().size();
        e.tabelleComePrima = test::ImpronteTabelle(DbSav()) == prima;
        e.arbitriSalvati = ArbitriSalvati();
        e.schermoAperto = g.schermo(QStringLiteral("PrePartita")) != nullptr;
        e.musicaSospesa = ctx().MusicaSospesa;
        e.pulsanteDelGiorno = g.frame()->bottom() && g.frame()->bottom()->isVisible() && g.frame()->bottom()->Image3->isVisible();
        test::AmmettiScrittura(DbSav());
        UnaCanzone(brani);
    };
    bool continuaRifiutato = false;
    g.passo(QStringLiteral("PrePartita"), [&](QWidget* s) {
        auto* p = static_cast<PrePartita*>(s);
        e.arbitri.clear();
        for (QLabel* a : p->Arbitro) e.arbitri << a->text();
        if (p->Label2->text() != QLatin1String("Tv")) test::Clicca(p->cmdScore);  // the match on TV
        if (rifiuto == Rifiuto::Continua && !continuaRifiutato) {
            continuaRifiutato = true;
            e.titolo = p->TitoloVerde->text();
            test::RifiutaScrittura(DbSav(), QStringLiteral("DELETE"), TabImpostazioni(), QStringLiteral("OLD.Chiave = 'ARBITRO'"));
            rifiutata([p] { test::Clicca(p->SSCommand10); });
            return;
        }
        test::Clicca(p->SSCommand10);
    });

    g.avvia();
    if (!g.giocaFinoAllaPartita(PartitaDiLega(squadra), 300)) {
        e.errore = g.errore();
        return e;
    }
    e.giorno = ctx().DataCorrente;
    if (stranieri) SetteSerbi();
    const int multePrima = Multe();
    if (rifiuto == Rifiuto::Apertura) {
        e.titolo = QStringLiteral("Corvana");
        test::RifiutaScrittura(DbSav(), QStringLiteral("INSERT"), TabImpostazioni(), QStringLiteral("NEW.Chiave = 'ARBITRO'"));
        // The day's button; a check that stops the day before the screen (the
        // shirt numbers) is settled where it opens, then the button again.
        for (int i = 0; i < 5 && primaDelRifiuto < 0 && g.errore().isEmpty(); ++i) {
            rifiutata([&] { g.scrivania(); });
            if (primaDelRifiuto < 0) g.gioca([] { return true; }, 20);
        }
        if (primaDelRifiuto < 0) e.errore = QStringLiteral("il pulsante del giorno non arriva alla scrittura rifiutata");
    }
    g.gioca([&] { return ctx().DataCorrente > e.giorno; }, 100);
    if (e.errore.isEmpty()) e.errore = g.errore();
    e.detti = g.messaggi();
    if (primaDelRifiuto >= 0) {
        e.rifiutato = e.detti.mid(primaDelRifiuto, dopoIlRifiuto - primaDelRifiuto);
        e.detti.remove(primaDelRifiuto, dopoIlRifiuto - primaDelRifiuto);
    }
    FineDelGiorno(e, multePrima);
    return e;
}

std::string NomeDelCaso(const Caso& c) {
    return std::string(c.rifiuto == Rifiuto::Apertura ? "Apertura" : "Continua") + (c.stranieri ? "Stranieri" : "") +
           (c.squadra == kC1 ? "C1" : "");
}
void PrintTo(const Caso& c, std::ostream* os) { *os << NomeDelCaso(c); }

class PrePartitaRitentata : public ::testing::TestWithParam<Caso> {};

TEST_P(PrePartitaRitentata, ClickedAgainTheDayEndsAsWithoutTheRefusal) {
    const Caso& c = GetParam();
    QString errore;
    ASSERT_FALSE(test::StagioneGiocata(kSeme, &errore, c.squadra, kGiorni).isEmpty()) << errore.toStdString();
    const EsitoGiornata intera = Gioca(Rifiuto::Nessuno, c.stranieri, c.squadra);
    ASSERT_TRUE(intera.errore.isEmpty()) << intera.errore.toStdString();
    const EsitoGiornata ritentata = Gioca(c.rifiuto, c.stranieri, c.squadra);
    ASSERT_TRUE(ritentata.errore.isEmpty()) << ritentata.errore.toStdString();
    ASSERT_EQ(ritentata.giorno, intera.giorno);
    // Over the limits the day without the refusal asks once and fines once.
    EXPECT_EQ(intera.detti.count(kDomandaMulta), c.stranieri ? 1 : 0);
    EXPECT_EQ(intera.multe, c.stranieri ? 1 : 0);

    // The refused click: the game's own failure under the title of the
    // screen clicked (the desk's advance, the pre-match screen's Continue),
    // nothing else said (but for what its advance asked, which is asked
    // again), nothing of it left, no screen half made, the desk with its
    // day's button.
    ASSERT_FALSE(ritentata.rifiutato.isEmpty());
    ASSERT_FALSE(ritentata.titolo.isEmpty());
    EXPECT_TRUE(ritentata.rifiutato.back().startsWith(NullaModificato(ritentata.titolo))) << ritentata.rifiutato.back().toStdString();
    const QStringList chiesto = ritentata.rifiutato.mid(0, ritentata.rifiutato.size() - 1);
    if (c.rifiuto == Rifiuto::Apertura && c.stranieri) {
        ASSERT_FALSE(chiesto.isEmpty());
        EXPECT_EQ(chiesto.back(), kDomandaMulta);
    } else {
        EXPECT_TRUE(chiesto.isEmpty()) << chiesto.join(u'\n').toStdString();
    }
    for (const QString& m : chiesto) EXPECT_EQ(ritentata.detti.count(m), intera.detti.count(m)) << m.toStdString();
    EXPECT_TRUE(ritentata.tabelleComePrima);
    EXPECT_EQ(ritentata.arbitriSalvati, c.rifiuto == Rifiuto::Apertura ? 0 : 1);  // the crew of the screen kept for its retry
    EXPECT_FALSE(ritentata.schermoAperto);
    EXPECT_FALSE(ritentata.musicaSospesa);
    EXPECT_TRUE(ritentata.pulsanteDelGiorno);

    // Clicked again: as the day without the refusal, fined as often.
    EXPECT_EQ(ritentata.arbitri, intera.arbitri);
    EXPECT_EQ(test::TabelleDiverse(ritentata.tabelle, intera.tabelle), "");
    EXPECT_EQ(ritentata.detti, intera.detti);
    EXPECT_EQ(ritentata.prossime, intera.prossime);
    EXPECT_EQ(ritentata.multe, intera.multe);
}

INSTANTIATE_TEST_SUITE_P(Rifiuti, PrePartitaRitentata,
                         ::testing::Values(Caso{Rifiuto::Apertura, false}, Caso{Rifiuto::Continua, false}, Caso{Rifiuto::Apertura, true},
                                           Caso{Rifiuto::Continua, true}, Caso{Rifiuto::Apertura, true, kC1},
                                           Caso{Rifiuto::Continua, true, kC1}),
                         [](const ::testing::TestParamInfo<Caso>& i) { return NomeDelCaso(i.param); });

// Where the game is closed before the day is played: at the pre-match
// screen, the fine accepted; on the desk after a Continue that could not be
// written.
enum class Chiusura { PrePartita, ContinuaRifiutato };

struct CasoChiusura {
    Chiusura chiusura;
    int squadra = kClub;
};

// The career loaded from the menu and played by clicks to the desk of its
// first league day, seven of the twelve made Serbian there and the fine
// accepted at the advance; the game closed where `chiusura` says (what its
// disk holds then is kept), started again, the career loaded from the menu,
// and the day played from the desk. What the game keeps only while it runs
// is carried over, so that the day can be told from the day played without
// closing: the draws to come, and the driver's state of the day (among it
// the side with the ball at the last match's end, which the next match
// starts from).
EsitoGiornata GiocaDopoLaChiusura(Chiusura chiusura, int squadra) {
    EsitoGiornata e;
    QTemporaryDir disco;
    std::optional<SegnoCasuale> estrazioni;
    StatoGiornata giornata;
    int multePrima = 0;
    {
        test::Giocatore g(kSeme);
        if (!Stagione(g, squadra)) {
            e.errore = QStringLiteral("la stagione giocata non si copia");
            return e;
        }
        qsizetype primaDelRifiuto = -1;
        g.passo(QStringLiteral("PrePartita"), [&](QWidget* s) {
            // reached on the road of the refused Continue alone
            auto* p = static_cast<PrePartita*>(s);
            for (QLabel* a : p->Arbitro) e.arbitri << a->text();
            if (p->Label2->text() != QLatin1String("Tv")) test::Clicca(p->cmdScore);
            primaDelRifiuto = g.messaggi().size();
            test::RifiutaScrittura(DbSav(), QStringLiteral("DELETE"), TabImpostazioni(), QStringLiteral("OLD.Chiave = 'ARBITRO'"));
            test::Clicca(p->SSCommand10);
            test::AmmettiScrittura(DbSav());
        });
        g.avvia();
        if (!g.giocaFinoAllaPartita(PartitaDiLega(squadra), 300)) {
            e.errore = g.errore();
            return e;
        }
        e.giorno = ctx().DataCorrente;
        SetteSerbi();
        multePrima = Multe();
        if (chiusura == Chiusura::PrePartita) {
            auto* p = qobject_cast<PrePartita*>(g.giocaFinoA(QStringLiteral("PrePartita"), 20));
            if (!p) {
                e.errore = QStringLiteral("la pre-partita non si apre: ") + g.errore();
                return e;
            }
            for (QLabel* a : p->Arbitro) e.arbitri << a->text();
        } else {
            g.gioca([&] { return primaDelRifiuto >= 0; }, 20);
        }
        if (!g.errore().isEmpty()) {
            e.errore = g.errore();
            return e;
        }
        e.detti = g.messaggi();
        if (primaDelRifiuto >= 0) {
            e.rifiutato = e.detti.mid(primaDelRifiuto);
            e.detti.remove(primaDelRifiuto, e.detti.size() - primaDelRifiuto);
        }
        // The game is closed here: what its disk holds, the draws to come.
        if (!test::CopiaDatiInstallazione(g.cartella().percorso(), disco.path())) {
            e.errore = QStringLiteral("il salvataggio non si copia");
            return e;
        }
        estrazioni.emplace();
        giornata = statoGiornata();
    }
    test::Giocatore g(kSeme);
    VistaFissa();
    if (!test::CopiaDatiInstallazione(disco.path(), g.cartella().percorso())) {
        e.errore = QStringLiteral("il salvataggio non si copia nel gioco riaperto");
        return e;
    }
    g.caricaLaPrimaCarriera();
    g.passo(QStringLiteral("PrePartita"), [&](QWidget* s) {
        auto* p = static_cast<PrePartita*>(s);
        QStringList arbitri;
        for (QLabel* a : p->Arbitro) arbitri << a->text();
        if (arbitri != e.arbitri) e.errore = QStringLiteral("altri arbitri dopo la chiusura: ") + arbitri.join(u',');
        if (p->Label2->text() != QLatin1String("Tv")) test::Clicca(p->cmdScore);
        test::Clicca(p->SSCommand10);
    });
    g.avvia();
    g.gioca([] { return true; }, 20);  // the desk of the career loaded
    if (ctx().DataCorrente != e.giorno && g.errore().isEmpty()) e.errore = QStringLiteral("la carriera caricata è a un altro giorno");
    estrazioni->ripristina();
    statoGiornata() = giornata;
    g.gioca([&] { return ctx().DataCorrente > e.giorno; }, 100);
    if (e.errore.isEmpty()) e.errore = g.errore();
    e.detti += g.messaggi();
    FineDelGiorno(e, multePrima);
    return e;
}

std::string NomeChiusura(const CasoChiusura& c) {
    return std::string(c.chiusura == Chiusura::PrePartita ? "PrePartita" : "ContinuaRifiutato") + (c.squadra == kC1 ? "C1" : "");
}
void PrintTo(const CasoChiusura& c, std::ostream* os) { *os << NomeChiusura(c); }

class PrePartitaChiusa : public ::testing::TestWithParam<CasoChiusura> {};

// The fine accepted is paid for the match, whatever the game did before
// the day: loaded again, the advance asks nothing, and the day ends as the
// day played without closing the game (nor its refused Continue).
TEST_P(PrePartitaChiusa, LoadedAgainTheDayIsFinedOnceAndEndsAsWithoutTheClose) {
    const CasoChiusura& c = GetParam();
    const EsitoGiornata intera = Gioca(Rifiuto::Nessuno, true, c.squadra);
    ASSERT_TRUE(intera.errore.isEmpty()) << intera.errore.toStdString();
    const EsitoGiornata chiusa = GiocaDopoLaChiusura(c.chiusura, c.squadra);
    ASSERT_TRUE(chiusa.errore.isEmpty()) << chiusa.errore.toStdString();
    ASSERT_EQ(chiusa.giorno, intera.giorno);
    if (c.chiusura == Chiusura::ContinuaRifiutato) {
        ASSERT_FALSE(chiusa.rifiutato.isEmpty());
        EXPECT_TRUE(chiusa.rifiutato.back().contains(kNonRiuscita)) << chiusa.rifiutato.back().toStdString();
    }

    EXPECT_EQ(chiusa.detti.count(kDomandaMulta), 1) << chiusa.detti.join(u'\n').toStdString();
    EXPECT_EQ(chiusa.multe, 1);
    EXPECT_EQ(chiusa.arbitri, intera.arbitri);
    EXPECT_EQ(test::TabelleDiverse(chiusa.tabelle, intera.tabelle), "");
    EXPECT_EQ(chiusa.detti, intera.detti);
    EXPECT_EQ(chiusa.prossime, intera.prossime);
}

INSTANTIATE_TEST_SUITE_P(Chiusure, PrePartitaChiusa,
                         ::testing::Values(CasoChiusura{Chiusura::PrePartita}, CasoChiusura{Chiusura::ContinuaRifiutato},
                                           CasoChiusura{Chiusura::PrePartita, kC1}, CasoChiusura{Chiusura::ContinuaRifiutato, kC1}),
                         [](const ::testing::TestParamInfo<CasoChiusura>& i) { return NomeChiusura(i.param); });

// The game started, played by clicks to the desk of the first league day,
// seven of the twelve made Serbian there, and on to the day after it: what
// was said, and the fines booked, from that desk on (`errore` when the road
// failed).
struct DalGiornoDiLega {
    QString errore;
    QStringList detti;
    int multe = 0;
};
DalGiornoDiLega GiocaConSetteSerbi(test::Giocatore& g) {
    DalGiornoDiLega d;
    g.avvia();
    if (!g.giocaFinoAllaPartita(PartitaDiLega(), 300)) {
        d.errore = g.errore();
        return d;
    }
    const Data giorno = ctx().DataCorrente;
    SetteSerbi();
    const int multe = Multe();
    const qsizetype prima = g.messaggi().size();
    g.gioca([&] { return ctx().DataCorrente > giorno; }, 100);
    d.errore = g.errore();
    d.detti = g.messaggi().mid(prima);
    d.multe = Multe() - multe;
    return d;
}

// Over the limits, Back from the pre-match screen leaves the match for now:
// the next advance checks the twelve, asks and fines again. A Continue that
// could not be written leaves the fine paid: the advance after it shows the
// screen again without a word of the limits, and the day is fined twice,
// once for each question answered.
TEST(PrePartitaStranieri, BackAsksForTheFineAgainAFailedContinueDoesNot) {
    QString errore;
    ASSERT_FALSE(test::StagioneGiocata(kSeme, &errore, kClub, kGiorni).isEmpty()) << errore.toStdString();
    test::Giocatore g(kSeme);
    ASSERT_TRUE(Stagione(g));
    int aperture = 0;
    QStringList arbitri;
    g.passo(QStringLiteral("PrePartita"), [&](QWidget* s) {
        auto* p = static_cast<PrePartita*>(s);
        ++aperture;
        arbitri << p->Arbitro[0]->text();
        if (aperture == 1) {
            test::Clicca(p->SSCommand1);  // Back
            return;
        }
        if (p->Label2->text() != QLatin1String("Tv")) test::Clicca(p->cmdScore);
        if (aperture == 2) {
            test::RifiutaScrittura(DbSav(), QStringLiteral("DELETE"), TabImpostazioni(), QStringLiteral("OLD.Chiave = 'ARBITRO'"));
            test::Clicca(p->SSCommand10);
            test::AmmettiScrittura(DbSav());
            return;
        }
        test::Clicca(p->SSCommand10);
    });
    const DalGiornoDiLega d = GiocaConSetteSerbi(g);
    ASSERT_TRUE(d.errore.isEmpty()) << d.errore.toStdString();

    EXPECT_EQ(aperture, 3);
    EXPECT_EQ(arbitri, QStringList(3, arbitri.value(0)));  // one crew for the match, whatever the clicks
    EXPECT_EQ(d.detti.count(kDomandaMulta), 2) << d.detti.join(u'\n').toStdString();
    EXPECT_EQ(std::count_if(d.detti.begin(), d.detti.end(), [](const QString& m) { return m.contains(kNonRiuscita); }), 1);
    EXPECT_EQ(d.multe, 2);
}

// Over the limits, a Back that cannot be written (the fine's mark kept) is
// told under the screen's title and leaves everything as it was: the screen
// open with the music held, every table, the fine paid. Clicked again once it
// can be written, Back goes to the desk, and the next advance asks and
// fines again.
TEST(PrePartitaStranieri, ARefusedBackIsToldUnderTheScreensTitleAndLeavesAllAsItWas) {
    test::Giocatore g(kSeme);
    ASSERT_TRUE(Stagione(g));
    int aperture = 0;
    QString titolo;
    QStringList rifiutato;
    bool tabelleComePrima = false, schermoAperto = false, musicaSospesa = false, pulsanteDelGiorno = true;
    g.passo(QStringLiteral("PrePartita"), [&](QWidget* s) {
        auto* p = static_cast<PrePartita*>(s);
        if (++aperture > 1) {
            if (p->Label2->text() != QLatin1String("Tv")) test::Clicca(p->cmdScore);
            test::Clicca(p->SSCommand10);
            return;
        }
        titolo = p->TitoloVerde->text();
        const QMap<QString, QByteArray> prima = test::ImpronteTabelle(DbSav());
        const qsizetype detti = g.messaggi().size();
        test::RifiutaScrittura(DbSav(), QStringLiteral("DELETE"), TabImpostazioni(), QStringLiteral("OLD.Chiave = 'MULTA'"));
        test::Clicca(p->SSCommand1);
        test::AmmettiScrittura(DbSav());
        rifiutato = g.messaggi().mid(detti);
        tabelleComePrima = test::ImpronteTabelle(DbSav()) == prima;
        schermoAperto = g.schermo(QStringLiteral("PrePartita")) == p;
        musicaSospesa = ctx().MusicaSospesa;
        pulsanteDelGiorno = g.frame()->bottom() && g.frame()->bottom()->isVisible();
        if (schermoAperto) test::Clicca(p->SSCommand1);
    });
    const DalGiornoDiLega d = GiocaConSetteSerbi(g);
    ASSERT_TRUE(d.errore.isEmpty()) << d.errore.toStdString();

    ASSERT_FALSE(titolo.isEmpty());
    ASSERT_EQ(rifiutato.size(), 1) << rifiutato.join(u'\n').toStdString();
    EXPECT_TRUE(rifiutato[0].startsWith(NullaModificato(titolo))) << rifiutato[0].toStdString();
    EXPECT_TRUE(tabelleComePrima);
    EXPECT_TRUE(schermoAperto);
    EXPECT_TRUE(musicaSospesa);
    EXPECT_FALSE(pulsanteDelGiorno);
    // Back once it could be written: asked again, fined again.
    EXPECT_EQ(aperture, 2);
    EXPECT_EQ(d.detti.count(kDomandaMulta), 2) << d.detti.join(u'\n').toStdString();
    EXPECT_EQ(d.multe, 2);
}

// The fine's paid mark is the match's alone: the next match, with the same
// twelve over the limits, is asked and fined again (neither the mark left
// behind by the day nor one read for another date may spare it).
TEST(PrePartitaStranieri, TheNextMatchWithTheSameTwelveIsAskedAndFinedAgain) {
    test::Giocatore g(kSeme);
    ASSERT_TRUE(Stagione(g));
    const DalGiornoDiLega prima = GiocaConSetteSerbi(g);
    ASSERT_TRUE(prima.errore.isEmpty()) << prima.errore.toStdString();
    ASSERT_EQ(prima.detti.count(kDomandaMulta), 1) << prima.detti.join(u'\n').toStdString();
    ASSERT_EQ(prima.multe, 1);

    const Data primoGiorno = ctx().DataCorrente;
    ASSERT_TRUE(g.giocaFinoAllaPartita(PartitaDiLega(), 300)) << g.errore().toStdString();
    ASSERT_GT(ctx().DataCorrente, primoGiorno);
    const Data giorno = ctx().DataCorrente;
    const int multe = Multe();
    const qsizetype detti = g.messaggi().size();
    g.gioca([&] { return ctx().DataCorrente > giorno; }, 100);
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    EXPECT_EQ(g.messaggi().mid(detti).count(kDomandaMulta), 1) << g.messaggi().mid(detti).join(u'\n').toStdString();
    EXPECT_EQ(Multe() - multe, 1);
}

}  // namespace

}  // namespace prepartitaritentata
