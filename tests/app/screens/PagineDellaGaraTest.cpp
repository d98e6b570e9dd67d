// What the player looks at during the live match moves nothing of the game,
// as the player meets it: by clicks alone, the autopilot off and the game's
// own windows. A career of the real base is loaded from the menu on the eve
// of a league day of the user's club; the match is played with the other
// games by radio, once as the walker plays it, and once by a curious player
// who, at every break (10', 20', 30', the closing minutes' offer at 37'15",
// the end of regulation time when it is level) opens everything the match
// offers and puts back what he changed: the radio page, every player's card
// (a right click on his name), the detail panel (the pointer on a name), the
// commentary's arrows, every tactic switch and its caption, the defence
// options, the go-to scorer mark, a name picked for a change and let go,
// Escape; at the other stops a lighter round of the same. On TV he takes the
// closing minutes' offer and has the replays shown. The match (its score,
// its quarters, both box scores as the screen shows them), the messages read
// and the day's tables, at the desk of the next day, are those of the walk
// that opened nothing.
#include "core/Contesto.h"
#include "engine/Partita.h"
#include "engine/screens/AzioneGara.h"
#include "engine/screens/Gara.h"
#include "frame/Ricostruzione.h"
#include "league/screens/Programma.h"
#include "platform/db/Database.h"
#include "platform/ui/Immagine.h"
#include "prematch/screens/PrePartita.h"
#include "stats/screens/DatiGioc.h"
#include "support/AppSchermi.h"
#include "support/Giocatore.h"
#include "support/StagioneGiocata.h"
#include "support/StatoCarriera.h"
#include "support/Supporto.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

// Far more of the player's actions than a day takes.
constexpr int kAzioni = 400;

struct Caso {
    const char* nome;
    int seme;            // the played season's
    int squadra;         // the user's club (0: the simulator's own C1 club)
    int giorni;          // the days of the season played when the career is loaded
    unsigned semeGioco;  // the game's generator when the career is loaded
    const char* serie;   // the user's match of the next day is of this series (a prefix)
    bool tv;             // on TV, else interval by interval
    // The breaks the match has: those of regulation time, and the ends of
    // the overtimes its draws lead to.
    QStringList soste;
};

const Caso kCasi[] = {
    // A home match of Serie A on 13 January 2008, on TV.
    {"serie_a_in_tv", 7, 20, 61, 7, "A", true, {"10:00", "20:00", "30:00", "37:15"}},
    // A home match of C1 on 17 November 2007, interval by interval, level
    // at 40' and at 45'.
    {"c1_a_intervalli_supplementari", 5, 0, 30, 255, "C1", false, {"10:00", "20:00", "30:00", "40:00", "45:00"}},
};

// The box score's columns: the star, the name, then the figures.
constexpr int kStella = 0, kNome = 1;

QString Orologio(const Partita& p) {
    return QStringLiteral("%1:%2").arg(p.Minuti(), 2, 10, QLatin1Char('0')).arg(p.Secondi(), 2, 10, QLatin1Char('0'));
}

// The match as its screen shows it at the end: the score, the quarters and
// both box scores, cell by cell.
QStringList Tabellone(const Gara& g) {
    QStringList r{g.Label7->text() + u'-' + g.Label8->text()};
    for (size_t q = 0; q < g.Casa.size(); ++q) r << g.Casa[q]->text() + u'-' + g.Fuori[q]->text();
    for (const QTableWidget* t : g.Tabellino)
        for (int riga = 0; riga < t->rowCount(); ++riga) {
            QStringList celle;
            for (int c = 0; c < t->columnCount(); ++c) celle << (t->item(riga, c) ? t->item(riga, c)->text() : QString());
            r << celle.join(u'|');
        }
    return r;
}

// What the curious player opened.
struct Visti {
    QStringList radio;       // each radio page: the stop, and the scores it showed
    QStringList soste;       // the breaks where everything was opened
    int schede = 0;          // players' cards
    int pannelli = 0;        // detail panels shown
    int replay = 0;          // replays of the closing minutes
    bool passaggio = false;  // the closing minutes taken step by step
};

// The curious player. He acts on the live match one action at a time, from
// the walker's own answer to the windows in front, so that each action's
// window comes in front and is closed before the next action.
class Curioso {
public:
    explicit Curioso(bool tv) : tv_(tv) {}

    bool guarda(QWidget* m) {
        if (auto* r = qobject_cast<Programma*>(m)) {
            QStringList punteggi;
            for (const GaraRadio& g : r->vista().Gare) punteggi << g.Punteggio;
            visti.radio << sosta_ + QStringLiteral(": ") + punteggi.join(QStringLiteral(", "));
            clic(r->SSCommand1);
            return true;
        }
        if (auto* d = qobject_cast<DatiGioc*>(m)) {
            ++visti.schede;
            clic(d->Image1);
            return true;
        }
        if (qobject_cast<AzioneGara*>(m)) return false;  // it closes by itself, counted as it shows
        auto* g = qobject_cast<Gara*>(m);
        if (!g || g->terminata() || g->occupato() || g->orologioInCorso()) return false;
        const Partita& p = g->partita();
        if (!p.GiocatoriDaSostituireUtente().empty()) return false;  // the change that is due, first, as the walker makes it
        if (p.PassiGiocati != passi_) {
            passi_ = p.PassiGiocati;
            sosta_ = Orologio(p);
            prepara(g);
        }
        if (azioni_.empty()) return false;
        const std::function<void()> azione = std::move(azioni_.front());
        azioni_.pop_front();
        azione();
        return true;
    }

    Visti visti;

private:
    static void clic(QWidget* w) {
        if (w) test::Clic(w);
    }
    // A click on a cell of a box score, as on the player's row there.
    static void clicCella(QTableWidget* t, int riga, int colonna) {
        test::Mouse(QTest::MouseClick, t->viewport(), Qt::LeftButton, t->visualRect(t->model()->index(riga, colonna)).center());
    }
    static QTableWidget* tabella(Gara* g, int slot) { return g->Tabellino[slot <= 12 ? 0 : 1]; }
    static int riga(int slot) { return (slot - 1) % 12; }

    void poi(std::function<void()> f) { azioni_.push_back(std::move(f)); }
    // An action on the live match while it is still in front.
    void sulla(Gara* g, std::function<void(Gara*)> f) {
        poi([g = QPointer<Gara>(g), f = std::move(f)] {
            if (g) f(g);
        });
    }
    // A click on a control of the match, twice: on and off again.
    void dueVolte(Gara* g, QWidget* w) {
        for (int i = 0; i < 2; ++i) sulla(g, [w = QPointer<QWidget>(w)](Gara*) { clic(w); });
    }

    // The right click on a player's name: his card.
    void scheda(Gara* g, int slot) {
        sulla(g, [slot](Gara* g) {
            QTableWidget* t = tabella(g, slot);
            const QPoint punto = t->visualRect(t->model()->index(riga(slot), kNome)).center();
            QContextMenuEvent e(QContextMenuEvent::Mouse, punto, t->viewport()->mapToGlobal(punto));
            QApplication::sendEvent(t->viewport(), &e);
        });
    }

    // The pointer on a name, left there until the panel's timer runs out,
    // then moved onto the star beside it.
    void pannello(Gara* g, int slot) {
        const auto muovi = [slot](Gara* g, int colonna) {
            QTableWidget* t = tabella(g, slot);
            const QPoint punto = t->visualRect(t->model()->index(riga(slot), colonna)).center();
            QMouseEvent e(QEvent::MouseMove, punto, t->viewport()->mapToGlobal(punto), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(t->viewport(), &e);
        };
        sulla(g, [muovi](Gara* g) { muovi(g, kNome); });
        sulla(g, [this](Gara* g) {
            if (g->TimerDett->isActive()) QMetaObject::invokeMethod(g->TimerDett, "timeout");
            if (g->PiccDett->isVisible()) ++visti.pannelli;
        });
        sulla(g, [muovi](Gara* g) { muovi(g, kStella); });
    }

    void prepara(Gara* g) {
        const Partita& p = g->partita();
        const int lato = p.LatoUtente();
        const bool sosta = g->cmdRadio->isVisible() || g->cmdCambiaLive->isVisible() ||
                           (p.Secondi() == 0 && (p.Minuti() % 10 == 0 || (p.Minuti() > 40 && p.Minuti() % 5 == 0)));
        std::vector<int> presenti;
        for (int s = 1; s <= 24; ++s)
            if (p.Occupato(s) && p.Riga(s).Id != 0) presenti.push_back(s);
        if (presenti.empty()) return;
        if (sosta) visti.soste << sosta_;
        if (g->cmdRadio->isVisible()) sulla(g, [](Gara* g) { clic(g->cmdRadio); });
        // Every player's card at a break; one of each side at the other stops.
        if (sosta) {
            for (const int s : presenti) scheda(g, s);
        } else {
            const int k = leggere_++;
            scheda(g, lato + 1 + k % 5);
            scheda(g, 12 - lato + 1 + k % 5);
        }
        pannello(g, lato + 1 + leggere_ % 5);
        sulla(g, [](Gara* g) { clic(g->Down); });
        sulla(g, [](Gara* g) { clic(g->Up); });
        for (Immagine* c : {g->ChkTrePunti, g->chkControPiede, g->chkIsolamento, g->chkPickRoll, g->chkPressing, g->chkSistematico})
            dueVolte(g, c);
        if (sosta) {
            for (const int i : {0, 1, 3, 4, 6, 7}) dueVolte(g, g->Label15[static_cast<size_t>(i)]);
            for (Immagine* c : {g->chkLive, g->chkAction})
                if (c->isVisible()) dueVolte(g, c);
            // Every other defence, then the one in use again.
            const int difesa = p.Opzioni.Difesa;
            if (difesa >= 1 && difesa <= 4) {
                for (int k = 1; k <= 4; ++k)
                    if (k != difesa) sulla(g, [k](Gara* g) { clic(g->Option[static_cast<size_t>(k - 1)]); });
                sulla(g, [difesa](Gara* g) { clic(g->Option[static_cast<size_t>(difesa - 1)]); });
            }
            // The go-to scorer mark on another player on court, then back.
            const int capo = g->terminale();
            const int altro = capo % 5 + 1;
            sulla(g, [lato, altro](Gara* g) { clicCella(g->Tabellino[static_cast<size_t>(lato / 12)], altro - 1, kStella); });
            sulla(g, [lato, capo](Gara* g) { clicCella(g->Tabellino[static_cast<size_t>(lato / 12)], capo - 1, kStella); });
            // A name picked for a change, and let go.
            for (int i = 0; i < 2; ++i) sulla(g, [lato](Gara* g) { clicCella(g->Tabellino[static_cast<size_t>(lato / 12)], 6, kNome); });
            sulla(g, [](Gara* g) { test::Tasto(g, Qt::Key_Escape); });
        }
        // On TV, the closing minutes step by step, with their replays.
        if (tv_ && g->cmdCambiaLive->isVisible()) {
            sulla(g, [this](Gara* g) {
                clic(g->cmdCambiaLive);
                visti.passaggio = !g->modoTV();
            });
            sulla(g, [](Gara* g) {
                if (g->chkAction->tag() != QLatin1String("1")) clic(g->chkAction);
            });
        }
    }

    bool tv_;
    std::deque<std::function<void()>> azioni_;
    int passi_ = -1;
    QString sosta_;
    int leggere_ = 0;
};

// Every replay the match shows, counted as it shows: it may close before the
// walker's watch comes round to it.
class ContaReplay : public QObject {
public:
    ContaReplay() { qApp->installEventFilter(this); }
    ~ContaReplay() override { qApp->removeEventFilter(this); }
    ContaReplay(const ContaReplay&) = delete;
    ContaReplay& operator=(const ContaReplay&) = delete;
    int replay = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && qobject_cast<AzioneGara*>(o)) ++replay;
        return false;
    }
};

struct Esito {
    QString errore;
    QString giorno;       // the day played and the user's match of it
    QStringList partita;  // the match as its screen showed it at the end
    QStringList letti;    // the messages read
    QMap<QString, QByteArray> impronta;
    Visti visti;
};

// The career of `c` loaded from the menu and its next day played by clicks,
// the user's match with the other games by radio; with `curioso`, by the
// curious player.
Esito Percorri(const Caso& c, bool curioso) {
    Esito e;
    test::Giocatore g(c.semeGioco);
    if (!test::CopiaStagioneGiocata(c.seme, g.cartella().percorso(), c.squadra, c.giorni)) {
        e.errore = QStringLiteral("la stagione giocata non si copia");
        return e;
    }
    g.frame()->resize(1280, 1024);
    g.ammettiPassoPasso();
    g.caricaLaPrimaCarriera();
    // The other games by radio; on TV or interval by interval.
    g.passo(QStringLiteral("PrePartita"), [&c](QWidget* s) {
        auto* pre = static_cast<PrePartita*>(s);
        if (pre->cmdRadio->isEnabled() && pre->cmdRadio->tag() == QLatin1String("Falso")) test::Clicca(pre->cmdRadio);
        if ((pre->Label2->text() == QLatin1String("Tv")) != c.tv) test::Clicca(pre->cmdScore);
        test::Clicca(pre->SSCommand10);
    });
    Curioso chi(c.tv);
    const ContaReplay replay;
    if (curioso) g.osservaModali([&chi](QWidget* m) { return chi.guarda(m); });
    g.osservaSchermi([&e](QWidget* s) {
        if (auto* gara = qobject_cast<Gara*>(s); gara && gara->terminata()) e.partita = Tabellone(*gara);
    });

    g.avvia();
    g.gioca([] { return true; }, 50);
    if (statoFrame().partita.giocaOggi) g.preparaPartita();
    if (!g.errore().isEmpty()) {
        e.errore = g.errore();
        return e;
    }
    const auto& partita = statoFrame().partita;
    e.giorno = ctx().DataCorrente.testo() + u' ' + partita.serie;
    if (!partita.giocaOggi || !partita.serie.startsWith(QLatin1String(c.serie))) {
        e.errore = QStringLiteral("nessuna partita di lega della squadra dell'utente il ") + e.giorno;
        return e;
    }
    const Data oggi = ctx().DataCorrente;
    g.scrivania(true);
    g.gioca([oggi] { return ctx().DataCorrente > oggi; }, kAzioni);
    e.errore = g.errore();
    e.letti = g.messaggi();
    e.impronta = test::ImpronteTabelle(DbSav(), test::Righe::InOrdine);
    e.visti = chi.visti;
    e.visti.replay = replay.replay;
    return e;
}

TEST(PagineDellaGara, EverythingOpenedAtEveryBreakOfTheLiveMatchLeavesTheMatchAndTheDayAsWhenNothingIsOpened) {
    if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
        GTEST_SKIP() << "the base database is not built";
    test::Applicazione();
    for (const Caso& c : kCasi) {
        SCOPED_TRACE(c.nome);
        QString errore;
        ASSERT_FALSE(test::StagioneGiocata(c.seme, &errore, c.squadra, c.giorni).isEmpty()) << errore.toStdString();
        test::NelCicloDegliEventi([&c] {
            const Esito senza = Percorri(c, false);
            ASSERT_TRUE(senza.errore.isEmpty()) << senza.errore.toStdString();
            const Esito con = Percorri(c, true);
            ASSERT_TRUE(con.errore.isEmpty()) << con.errore.toStdString();
            SCOPED_TRACE(con.giorno.toStdString());

            // The curious player did open everything, at every break: the
            // radio page at every ten minutes, its scores with their minute
            // (the last with "Finale" once the others are over).
            const Visti& v = con.visti;
            EXPECT_TRUE(senza.visti.radio.isEmpty());
            EXPECT_TRUE(senza.visti.soste.isEmpty());
            EXPECT_EQ(v.soste, c.soste) << "the match no longer has the breaks of its case: a change of the game's draws? Pick "
                                           "another seed of the game (semeGioco) whose match has them";
            QStringList radio;
            for (const QString& r : v.radio) {
                radio << r.left(5);
                EXPECT_TRUE(r.contains(QStringLiteral("')")) || r.contains(QStringLiteral("(Finale)"))) << r.toStdString();
            }
            QStringList decine;
            for (const QString& s : c.soste)
                if (s.endsWith(QLatin1String("0:00"))) decine << s;
            EXPECT_EQ(radio, decine);
            EXPECT_GE(v.schede, 24 * static_cast<int>(c.soste.size()));
            EXPECT_GE(v.pannelli, static_cast<int>(c.soste.size()));
            // On TV, the closing minutes taken step by step, with their replays.
            EXPECT_EQ(v.passaggio, c.tv);
            if (c.tv) {
                EXPECT_GT(v.replay, 0);
            }

            // And the match and the day are as without it.
            ASSERT_FALSE(senza.partita.isEmpty());
            EXPECT_EQ(con.partita, senza.partita);
            EXPECT_EQ(con.letti, senza.letti);
            EXPECT_EQ(test::TabelleDiverse(con.impronta, senza.impronta), "");
        });
    }
}

}  // namespace
