// Every screen of the registry, and the desk, swept by the player's hand
// with the career's reads refused, and then its writes: on the main frame of
// a small career of the real base, each screen opened by name with the
// parameters of its row; every control on it (every widget it shows) gets
// the mouse over it, a click, a right click and a context menu, Enter, the
// wheel turned both ways and the mouse away, each from the event loop as the
// player's, and after each the screen's timers run to their end (driven
// from the test, tick by tick) and what it queued runs. A window a gesture
// opens (a dialog, a menu, another screen) is swept the same way the first
// time one of its kind opens, down to a dialog of a dialog, then closed; a
// screen its own click closes is opened again, and the sweep goes on with
// the controls it has not touched yet. With the reads refused, a gesture
// the refusal stopped is made again with the reads working and the writes
// still refused, so that what only a read shows (a tab's rows, its
// filters, the window it opens) is swept with the reads refused too.
//
// What holds, on every screen: no error of a handler passes its edge into
// Qt's frames (nothing reaches the application object's last catch), the
// career's tables are as they were, and what fails in a handler is told in
// the game's message box under the title of the screen the player clicked
// (in a window it opened, under that window's), never under the game's own
// title for want of a window that has one.
//
// To add a screen: one row in kSchermi, with the parameters it is opened
// with and its title; a screen the sweep cannot open on this career says why
// in its row. The test fails on a registered screen with no row.
#include "app/Registrazione.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Staff.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/Musica.h"
#include "frame/screens/Pannelli.h"
#include "frame/screens/Schermi.h"
#include "platform/db/Database.h"
#include "support/AccessiRifiutati.h"
#include "support/AgganciDiProva.h"
#include "support/AppSchermi.h"
#include "support/FixtureCarriera.h"
#include "support/FixtureSchermi.h"
#include "support/Rotella.h"
#include "support/StatoCarriera.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QEnterEvent>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvana::test {
namespace {

// The title the game tells under when it found no screen for a failure.
// The desk itself, swept as a screen: its top, side and bottom bars.
const char* const kScrivania = "Scrivania";

struct Controllo {
    const char* nome;    // its window's object name and its own: "Bottom/Image2"
    const char* perche;  // why the sweep does not touch it
};

struct SchermoDaSpazzare {
    const char* nome;
    const char* titolo;  // the title what fails in its handlers is told under (none: the desk's, the game's own)
    ParametriSchermo parametri = {};
    const char* nonAperto = nullptr;      // why the sweep cannot open it on this career
    std::vector<Controllo> esclusi = {};  // controls it does not touch
    // the career made ready for what the screen shows (a player injured, an offer)
    void (*prepara)(FixtureCarriera&) = nullptr;
    // the windows its controls open that the sweep reaches, its writes refused
    std::vector<const char*> finestre = {};
};

// The first player of the user's club.
QString PrimoGiocatore(FixtureCarriera& fx) {
    return QStringLiteral("(SELECT MIN(Id) FROM %1 WHERE Squadra = %2)")
        .arg(fx.tab(QStringLiteral("Giocatori_")))
        .arg(FixtureCarriera::kSquadraUtente);
}

// A player of the squad injured: the infirmary's therapy dialog.
void Infortunato(FixtureCarriera& fx) {
    fx.sav().exec(QStringLiteral("UPDATE %1 SET TIPOINF = 2, DATAINF = '2007-12-07', TERAPIA = 0 WHERE Id = %2")
                      .arg(fx.tab(QStringLiteral("Giocatori_")), PrimoGiocatore(fx)));
}

// A club's offer for a player of the squad: the contracts' answer to it.
void ConOfferta(FixtureCarriera& fx) {
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Mercato = 4 WHERE Id = %2").arg(fx.tab(QStringLiteral("Giocatori_")), PrimoGiocatore(fx)));
}

// The game's music without a song to play: its notice, and its timers.
void SenzaMusica(FixtureCarriera& fx) { fx.cartella().scrivi(QStringLiteral("Sound/nomusic.txt"), "nessun brano"); }

void PrintTo(const SchermoDaSpazzare& s, std::ostream* os) { *os << s.nome; }

// clang-format off
const std::vector<SchermoDaSpazzare> kSchermi{
    {kScrivania, "", {}, nullptr,
     {{"Bottom/Image2", "the bottom bar's menu: it unloads the career, and nothing of it is left to click"}}, SenzaMusica,
     {"SottoMenu", "SottoMenu2", "SottoMenu3", "SottoMenu4", "News", "noMusic"}},
    // the squad
    {"Rosa", "Rosa", {{"ModoRosa", 0}}, nullptr, {}, nullptr, {"Tendina", "Carriera"}},
    {"Numeri", "Numeri di Maglia", {}, nullptr, {}, nullptr, {"AssegnaNumero"}},
    {"Infortuni", "Infermeria", {}, nullptr, {}, Infortunato, {"MsgTerapia"}},
    {"Schemi", "Schemi"},
    // the league and the cups
    {"ClassificaOld", "Classifica", {}, nullptr, {}, nullptr, {"ABCD", "ABCDEFGH", "ab"}},
    {"Risultati", "Risultati", {{"serie", "A"}}},
    {"Calendario", "Calendario"},
    {"Schedule", "Calendario della squadra"},
    {"Forza", "Forza delle squadre"},
    {"Programma", "Risultati parziali", {{"chiamante", "P"}, {"serie", "A"}, {"titolo", "Serie A"}, {"periodo", 0}}},
    {"TabPlayoff", "Playoff", {{"TabPlayoffDaMenu", 1}}},
    {"Playout", "Playout"},
    {"CoppeEuro", "Coppe Europee"},
    {"CoppeUleb", "Coppa ULEB"},
    {"Sorteggio", "Sorteggio"},
    {"SorteggioUleb", "Sorteggio"},
    {"FinalEight", "Final Eight"},
    {"FinalFour", "Final Four"},
    {"CoppaItaliaB", "Coppa Italia di Serie B"},
    {"AllStar", "All Star Game"},
    {"AllStarRisu", "All Star Game"},
    {"PremiAnnuali", "Premi della stagione", {{"InCorso", false}}},
    // the market
    {"Mercato", "Mercato", {}, nullptr, {}, nullptr, {"DettRuolo", "DettNazionalita", "DettForza", "DettEta", "DettStip", "MsgOfferta", "Cerca", "Offerte"}},
    {"Offerte", "Trattative in corso"},
    {"Cerca", "Ricerca"},
    {"Trasferimenti", "Trasferimenti"},
    // the answer to the offer opens once its amount is written: never with the writes refused
    {"Contratti", "Contratti della rosa", {{"ChiamanteContratti", "R"}}, nullptr, {}, ConOfferta, {"Allunga", "MsgTaglio"}},
    {"RinnContratti", "Rinnovo contratto",
     {{"id", 1}, {"richiesta", 300}, {"anni", 2}, {"eta", 25}, {"forza", 700}, {"partite", 10}, {"punti", 80}, {"stipendioAttuale", 200}}},
    // the club
    {"Finanze", "Finanze"},
    {"Palazzetto", "Palazzetto"},
    {"Merchandising", "Merchandising"},
    {"Staff", "Gestione Staff"},
    {"StaffChange", "Gestione Staff", {{"tipo", 1}}},
    {"Tecnico", "Sponsor Tecnico"},
    {"Sponsor", "Sponsor"},
    {"DirittiTV", "Diritti TV"},
    // statistics and history
    {"Migliori", "Migliori"},
    {"DatiTeam", "Scheda Squadra", {{"id", 3}}},
    {"DatiGioc", "Scheda Giocatore", {{"id", 1}, {"DaRinnovi", false}}},
    {"Carriera", "Carriera Giocatore", {{"IdGiocatoreCarriera", 1}, {"ChiamanteCarriera", ""}}},
    {"Palmares", "Palmares"},
    {"Albo", "Albo d'Oro"},
    {"AlboTop", "Squadre più titolate"},
    {"AlboVincitore", "Albo d'Oro"},
    {"Ranking", "Ranking"},
    // the season's end
    {"Riepilogo", "Riepilogo della stagione", {{"anno", 2007}}},
    {"CambiaSquadra", "Elenco delle squadre in ricerca di un manager", {{"anno", 2007}}},
    {"ConvocazioniRoster", "Tesseramento", {{"anno", 2007}}},
    // the summer and the match day
    {"Amichevoli", "Amichevoli"},
    {"PrePartita", "Prepartita", {{"casa", 3}, {"ospiti", 4}, {"serie", "A"}, {"multa", false}}},
    {"Preferenze", "Opzioni"},
    {"News", "News"},
    // the national teams
    {"Convocazioni", "Convocazioni", {}, nullptr, {}, nullptr, {"Tendina"}},
    {"SorteggioEuropei", "Sorteggio"},
    {"CalendarioEuropei", "Campionato Europeo"},
    {"SorteggioMondiali", "Sorteggio"},
    {"CalendarioMondiali", "Campionato Mondiale"},
    {"SorteggioOlimpiadi", "Sorteggio"},
    {"CalendarioOlimpiadi", "Torneo Olimpico"},
    {"SottoMenuNaz", "Nazionale", {{"Left", 0}, {"Top", 0}}},
    {"SottoMenu2Naz", "Nazionale", {{"Left", 0}, {"Top", 0}}},
    // the game's own pages
    {"Menu", "Corvana 2008", {}, nullptr, {{"Menu/SSCommand8", "the menu's exit: it ends the game"}}},
    {"Modalita", "Corvana 2008"},
    {"Crediti", "Crediti"},
    {"NuovaCarriera", "Nuova Partita"},
    {"Nuovo", "Nuova Partita"},
    {"Continua", "Partite Salvate"},
};
// clang-format on

enum class Rifiuto { Letture, Scritture };

// Which refusal stands, switched off while the sweep opens a screen again
// and reads the tables.
class Rifiuti {
public:
    Rifiuti(Rifiuto r, FixtureCarriera& fx) : rifiuto_(r), fx_(fx) {}
    void attiva() {
        if (rifiuto_ == Rifiuto::Letture) {
            scritture_.reset();
            if (!letture_) letture_.emplace(connessioni());
        } else if (!scritture_) {
            scritture_.emplace(connessioni());
        }
    }
    // The reads working again for a moment, every write still refused: the
    // way on that a gesture the refused reads stopped opens (a tab's rows,
    // its filters), taken without writing.
    void soloScritture() {
        letture_.reset();
        if (!scritture_) scritture_.emplace(connessioni());
    }
    bool letture() const { return rifiuto_ == Rifiuto::Letture; }
    void spegni() {
        letture_.reset();
        scritture_.reset();
    }

private:
    std::vector<Database*> connessioni() { return {&fx_.sav(), &fx_.base()}; }

    Rifiuto rifiuto_;
    FixtureCarriera& fx_;
    std::optional<LettureRifiutate> letture_;
    std::optional<ScrittureRifiutate> scritture_;
};

// An error of a handler the game told, the title it told it under, and
// where the player was.
struct Detto {
    QString dove;       // the controls' path, from the screen swept
    bool sulloSchermo;  // on the screen itself, not in a window it opened
    QString titolo;     // empty: the handler's window had none
};

// A control of a window and the name it keeps while the window is made
// again: its class, object name and place among its siblings of that class,
// from the window down.
struct Parte {
    QPointer<QWidget> w;
    QString chiave;
};

std::vector<Parte> Parti(QWidget* finestra) {
    std::vector<Parte> r;
    r.push_back({finestra, QStringLiteral("·")});
    std::vector<std::pair<QWidget*, QString>> daVedere{{finestra, QString()}};
    for (size_t k = 0; k < daVedere.size(); ++k) {
        const auto [padre, chiavePadre] = daVedere[k];
        QHash<const QMetaObject*, int> contati;
        for (QObject* o : padre->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow()) continue;
            const QString chiave = chiavePadre + QStringLiteral(">") + QLatin1String(w->metaObject()->className()) + QStringLiteral("/") +
                                   w->objectName() + QStringLiteral("#") + QString::number(contati[w->metaObject()]++);
            daVedere.emplace_back(w, chiave);
            r.push_back({w, chiave});
        }
    }
    return r;
}

bool Visibile(QWidget* w) { return w && w->isVisible() && !w->size().isEmpty(); }

// The desk's own bars, made again with it: no window a gesture opened.
bool DellaScrivania(QWidget* w) {
    return qobject_cast<Alto*>(w) || qobject_cast<Bottom*>(w) || qobject_cast<Lato*>(w) || qobject_cast<ClassLato*>(w);
}

// The kind of a window, for sweeping each kind once.
QString Tipo(QWidget* w) { return w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName(); }

class Spazzino {
public:
    Spazzino(const SchermoDaSpazzare& s, Rifiuti& rifiuti, FixtureCarriera& fx, MDIMain& frame)
        : s_(s), rifiuti_(rifiuti), fx_(fx), frame_(frame) {
        for (const Controllo& c : s.esclusi) esclusi_ << QLatin1String(c.nome);
        QObject::connect(&sentinella_, &QTimer::timeout, [this] { modale(); });
        sentinella_.setInterval(0);
    }

    // The whole sweep of the screen: false when it could not be opened.
    bool spazza() {
        sentinella_.start();
        bool aperto = false, finito = false;
        for (int volte = 0; volte < kRiaperture && !finito; ++volte) {
            QPointer<QWidget> s = apri();
            if (!s) break;
            aperto = true;
            const qsizetype toccatiPrima = toccati_.size();
            finito = spazzaFinestra(s, 0, true);
            confronta();
            // A control it showed and a later gesture hid again (a tab's
            // page, left for the next tab) is reached on the screen opened
            // afresh, for as long as that reaches one more.
            if (finito && toccati_.size() > toccatiPrima && !(visti_ - toccati_).isEmpty()) {
                finito = false;
                if (s && s != &frame_) s->close();
                Elabora();
            }
        }
        sentinella_.stop();
        EXPECT_TRUE(finito || !aperto) << s_.nome << " closed more than " << kRiaperture << " times before every control was touched";
        return aperto || modaleSchermo_;
    }

    const std::vector<Detto>& detti() const { return detti_; }
    int gesti() const { return gesti_; }
    const QSet<QString>& viste() const { return viste_; }

private:
    static constexpr int kRiaperture = 40;
    static constexpr int kProfondita = 2;
    static constexpr int kScatti = 300;  // the ticks a timer runs before it counts as one that never ends

    // The screen opened by name (the desk: its bars made again), with
    // nothing refused; its tables as they are then. Null when it is not on
    // the desk (refused, or a modal window already swept and gone).
    QWidget* apri() {
        rifiuti_.spegni();
        Elabora();
        if (QLatin1String(s_.nome) == QLatin1String(kScrivania)) {
            frame_.AggiornaPannelli();
            prima_ = impronte_.leggi(fx_.sav());
            rifiuti_.attiva();
            // its music, as the game's start sets it going
            if (!musica_) {
                musica_ = true;
                ctx().MusicaAttiva = true;
                AvviaMusica(&frame_);
            }
            return &frame_;
        }
        inApertura_ = true;
        const bool aperto = ApriSchermo(QLatin1String(s_.nome), s_.parametri);
        inApertura_ = false;
        EXPECT_TRUE(aperto || modaleSchermo_) << s_.nome << " refused to open with nothing refused";
        QWidget* w = nullptr;
        for (QWidget* x : frame_.desk()->findChildren<QWidget*>(QLatin1String(s_.nome), Qt::FindDirectChildrenOnly))
            if (x->isVisible()) w = x;
        prima_ = impronte_.leggi(fx_.sav());
        rifiuti_.attiva();
        return w;
    }

    // The tables as they were when the screen was last opened.
    void confronta() {
        rifiuti_.spegni();
        Elabora();
        const QMap<QString, QByteArray> dopo = impronte_.leggi(fx_.sav());
        EXPECT_EQ(TabelleDiverse(prima_, dopo), "") << "written by the sweep of " << s_.nome << ", by now at " << ultimo_.toStdString();
    }

    // Sweeps `finestra` (the screen, or a window a gesture opened at depth
    // `profondita`); for the screen, true once every control it shows was
    // touched, false when it closed on the way.
    bool spazzaFinestra(QWidget* finestra, int profondita, bool schermo) {
        const QPointer<QWidget> f(finestra);
        aperte_ << f;
        bool finito = false;
        // what a gesture showed is touched first, the latest first (a tab's
        // page, a list's rows), before the next tab hides it again
        QSet<QString> vistePrima;
        QStringList mostrate;
        for (bool primo = true;; primo = false) {
            if (!f || !f->isVisible()) break;
            std::optional<Parte> prossima;
            QHash<QString, Parte> daToccare;
            QSet<QString> visibili;
            QStringList nuove;
            for (const Parte& p : Parti(f)) {
                if (!Visibile(p.w) || escluso(p.w)) continue;
                const QString chiave = percorso(profondita, f, p.chiave);
                visibili << chiave;
                if (schermo) visti_ << chiave;
                if (!primo && !vistePrima.contains(chiave)) nuove << chiave;
                if (toccati_.contains(chiave)) continue;
                daToccare.insert(chiave, p);
                if (!prossima) prossima = p;
            }
            if (!prossima) {
                finito = true;
                break;
            }
            for (const QString& k : nuove) mostrate.removeAll(k);
            mostrate = nuove + mostrate;
            for (const QString& k : mostrate)
                if (const auto it = daToccare.constFind(k); it != daToccare.constEnd()) {
                    prossima = *it;
                    break;
                }
            vistePrima = visibili;
            const QString chiave = percorso(profondita, f, prossima->chiave);
            toccati_ << chiave;
            tocca(prossima->w, chiave, schermo, profondita);
        }
        aperte_.removeAll(f);
        return finito;
    }

    QString percorso(int profondita, QWidget* finestra, const QString& chiave) const {
        return QString::number(profondita) + QStringLiteral(":") + Tipo(finestra) + QStringLiteral(":") + chiave;
    }

    bool escluso(QWidget* w) const {
        return w && w->parentWidget() && esclusi_.contains(w->parentWidget()->objectName() + QStringLiteral("/") + w->objectName());
    }

    // Every gesture of the player on `w`, each followed by what it set going.
    void tocca(const QPointer<QWidget>& w, const QString& chiave, bool schermo, int profondita) {
        const auto gesto = [&](const char* nome, const std::function<void(QWidget*)>& fai) {
            if (!Visibile(w)) return;
            const QString dove = chiave + QStringLiteral(" ") + QLatin1String(nome);
            ultimo_ = dove;
            SCOPED_TRACE(dove.toStdString());
            const QList<QWidget*> finestre = Finestre();
            ++gesti_;
            const auto racconta = [&] {
                // what was told since the last gesture (a window this one
                // opened tells its own gestures' part itself)
                const QStringList& t = ErroriDeiGestoriAttesi::titoli();
                for (; raccontati_ < t.size(); ++raccontati_) detti_.push_back({dove, schermo, t[raccontati_]});
            };
            racconta();
            const size_t dettiPrima = detti_.size();
            SulBersaglio(w, fai);
            racconta();
            Elabora();
            corriTimer();
            racconta();
            nuoveFinestre(finestre, profondita);
            racconta();
            // With the reads refused, what the gesture would have shown had
            // they worked is reached too: the gesture again, reads working
            // and writes refused, as far as the window it opens (swept with
            // the reads refused again) or what it shows on its own.
            if (rifiuti_.letture() && detti_.size() > dettiPrima && Visibile(w)) {
                rifiuti_.soloScritture();
                passaggio_ = true;
                SulBersaglio(w, fai);
                Elabora();
                corriTimer();
                fineDelPassaggio();
                racconta();
                nuoveFinestre(finestre, profondita);
                racconta();
            }
        };
        const auto centro = [](QWidget* b) { return b->rect().center(); };
        gesto("enter", [&](QWidget* b) {
            const QPointF p = centro(b);
            QEnterEvent e(p, b->mapTo(b->window(), p), b->mapToGlobal(p));
            QCoreApplication::sendEvent(b, &e);
        });
        gesto("move", [&](QWidget* b) {
            const QPointF p = centro(b);
            QMouseEvent e(QEvent::MouseMove, p, b->mapTo(b->window(), p), b->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QSpontaneKeyEvent::setSpontaneous(&e);
            QCoreApplication::sendEvent(b, &e);
        });
        gesto("click", [&](QWidget* b) { QTest::mouseClick(b, Qt::LeftButton, {}, centro(b)); });
        gesto("right click", [&](QWidget* b) { QTest::mouseClick(b, Qt::RightButton, {}, centro(b)); });
        gesto("context menu", [&](QWidget* b) {
            QContextMenuEvent e(QContextMenuEvent::Mouse, centro(b), b->mapToGlobal(centro(b)));
            QSpontaneKeyEvent::setSpontaneous(&e);
            QCoreApplication::sendEvent(b, &e);
        });
        if (w && w->focusPolicy() != Qt::NoFocus)
            gesto("Enter", [](QWidget* b) {
                // a field the player fills first
                if (auto* campo = qobject_cast<QLineEdit*>(b); campo && campo->text().isEmpty()) QTest::keyClicks(b, QStringLiteral("a"));
                QTest::keyClick(b, Qt::Key_Return);
            });
        gesto("wheel down", [](QWidget* b) { GiraRotella(b, 1); });
        gesto("wheel up", [](QWidget* b) { GiraRotella(b, -1); });
        gesto("leave", [](QWidget* b) {
            QEvent e(QEvent::Leave);
            QCoreApplication::sendEvent(b, &e);
        });
    }

    // The windows the player sees: the top-level ones and the screens on the desk.
    QList<QWidget*> Finestre() const {
        QList<QWidget*> r;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) r << w;
        for (QWidget* w : frame_.desk()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisible()) r << w;
        return r;
    }

    // A window the gesture opened and left open is swept, the first time
    // one of its kind opens, and closed.
    void nuoveFinestre(const QList<QWidget*>& prima, int profondita) {
        for (int giri = 0; giri < 10; ++giri) {
            QPointer<QWidget> nuova;
            for (QWidget* w : Finestre())
                if (!prima.contains(w) && !aperte_.contains(w) && w != &frame_ && !DellaScrivania(w)) {
                    nuova = w;
                    break;
                }
            if (!nuova) return;
            if (profondita < kProfondita && !viste_.contains(Tipo(nuova))) {
                viste_ << Tipo(nuova);
                spazzaFinestra(nuova, profondita + 1, false);
            }
            if (nuova) nuova->close();
            Elabora();
            // the desk as a screen that closed would give it back
            if (QLatin1String(s_.nome) == QLatin1String(kScrivania)) riapriScrivania();
        }
    }

    // The desk's bars again, as a screen's way out makes them (one a click
    // opened hid them and took them away from the player).
    void riapriScrivania() {
        confronta();
        apri();
    }

    // Every active timer of the windows being swept runs to its end (a
    // draw's wheel, a menu's slide), tick by tick, as the event loop would
    // run it; one that never ends (the music's, a clock) a tick a gesture
    // once it has shown it does not.
    void corriTimer() {
        QList<QPointer<QTimer>> timer;
        for (const QPointer<QWidget>& f : aperte_)
            if (f)
                for (QTimer* t : f->findChildren<QTimer*>())
                    if (t->isActive()) timer << t;
        for (const QPointer<QTimer>& t : timer) {
            const bool perpetuo = perpetui_.contains(t.data());
            for (int scatti = 0; t && t->isActive() && scatti < (perpetuo ? 1 : kScatti); ++scatti) {
                NelCicloDegliEventi([&t] {
                    if (!t) return;
                    QTimerEvent e(t->timerId());
                    QCoreApplication::sendEvent(t, &e);
                });
                Elabora();
            }
            if (t && t->isActive()) perpetui_ << t.data();
        }
    }

    // The passage with the reads working ends where what it opened is swept.
    void fineDelPassaggio() {
        if (!passaggio_) return;
        passaggio_ = false;
        rifiuti_.attiva();
    }

    // A modal window or a menu, from inside its own loop: the screen itself
    // when it is one (swept under the refusal), any other swept the first
    // time one of its kind opens; then closed.
    void modale() {
        QWidget* m = QApplication::activePopupWidget();
        if (!m) m = QApplication::activeModalWidget();
        if (!m || !m->isVisible() || aperte_.contains(m) || inModale_.contains(m)) return;
        const QPointer<QWidget> mp(m);
        inModale_ << mp;
        fineDelPassaggio();
        if (auto* menu = qobject_cast<QMenu*>(m)) {
            // the player's choice: its first entry
            for (QAction* a : menu->actions())
                if (a->isEnabled() && !a->isSeparator()) {
                    menu->setActiveAction(a);
                    break;
                }
            SulBersaglio(menu, [](QWidget* b) { QTest::keyClick(b, Qt::Key_Return); });
        } else if (inApertura_ && !modaleSchermo_ && inModale_.size() == 1) {
            // the screen itself, a modal window done before its opening returns
            modaleSchermo_ = true;
            prima_ = impronte_.leggi(fx_.sav());
            rifiuti_.attiva();
            spazzaFinestra(m, 0, true);
            confronta();
        } else {
            const int profondita = static_cast<int>(inModale_.size());
            if (profondita <= kProfondita && !viste_.contains(Tipo(m))) {
                viste_ << Tipo(m);
                spazzaFinestra(m, profondita, false);
            }
        }
        if (mp && mp->isVisible()) {
            // as its own buttons close it (some take no Escape)
            if (auto* d = qobject_cast<QDialog*>(mp.data())) d->done(QDialog::Rejected);
            else mp->close();
        }
        inModale_.removeAll(mp);
    }

    const SchermoDaSpazzare& s_;
    Rifiuti& rifiuti_;
    FixtureCarriera& fx_;
    MDIMain& frame_;
    QSet<QString> esclusi_;
    QTimer sentinella_;
    QSet<QString> toccati_;
    QSet<QString> visti_;  // the screen's own controls it ever showed
    QSet<QString> viste_;
    QSet<const QTimer*> perpetui_;
    QList<QPointer<QWidget>> aperte_, inModale_;
    QMap<QString, QByteArray> prima_;
    ImpronteRicordate impronte_;
    std::vector<Detto> detti_;
    QString ultimo_;
    int gesti_ = 0;
    qsizetype raccontati_ = 0;  // the errors already put down to a gesture
    bool inApertura_ = false;
    bool musica_ = false;
    bool modaleSchermo_ = false;
    bool passaggio_ = false;  // the gesture again, the reads working: it opens the way on
};

class Spazzata : public ::testing::TestWithParam<SchermoDaSpazzare> {
protected:
    void spazza(Rifiuto rifiuto) {
        const SchermoDaSpazzare& s = GetParam();
        if (s.nonAperto) GTEST_SKIP() << s.nonAperto;
        FixtureCarriera fx([] {
            FixtureCarriera::Opzioni o;
            o.baseCostruita = true;
            return o;
        }());
        fx.cartella().collegaGrafica();
        DeskDiProva desk;
        CollegaLogicaGioco();
        RegistraTuttiGliSchermi();
        CaricaStaff();
        if (s.prepara) s.prepara(fx);
        ASSERT_TRUE(RegistroSchermi::istanza().esiste(QLatin1String(s.nome)) || QLatin1String(s.nome) == QLatin1String(kScrivania))
            << s.nome << " is not a screen of the registry";
        auto frame = FrameSulDesk(1024);
        autopilota().svuota();
        std::vector<Detto> detti;
        int gesti = 0;
        QSet<QString> viste;
        {
            const ErroriDeiGestoriAttesi attesi;
            Rifiuti rifiuti(rifiuto, fx);
            Spazzino spazzino(s, rifiuti, fx, *frame);
            EXPECT_TRUE(spazzino.spazza()) << s.nome << " could not be opened";
            rifiuti.spegni();
            detti = spazzino.detti();
            gesti = spazzino.gesti();
            viste = spazzino.viste();
        }
        EXPECT_GT(gesti, 0);
        // what reads work for it opens, the sweep reaches
        if (rifiuto == Rifiuto::Scritture) {
            for (const char* f : s.finestre) EXPECT_TRUE(viste.contains(QLatin1String(f))) << "the sweep did not reach " << f;
        }
        for (const Detto& d : detti) {
            const std::string detto = d.dove.toStdString() + " told under \"" + d.titolo.toStdString() + "\"";
            if (d.sulloSchermo) {
                EXPECT_EQ(d.titolo, QLatin1String(s.titolo)) << detto;
            } else if (*s.titolo) {
                EXPECT_FALSE(d.titolo.isEmpty()) << detto << ": a window with no title of its own";
            }
        }
        frame.reset();
        RegistroSchermi::istanza().impostaDesk(desk.desk());
        RicollegaLogica();
        Elabora();
    }
};

// Both sweeps of a screen in one test: one process starts for the two.
TEST_P(Spazzata, WithEveryReadAndThenEveryWriteRefusedNoErrorPassesAnEdgeNothingIsWrittenAndWhatFailsIsToldUnderTheScreensTitle) {
    {
        SCOPED_TRACE("every read refused");
        spazza(Rifiuto::Letture);
    }
    SCOPED_TRACE("every write refused");
    spazza(Rifiuto::Scritture);
}

INSTANTIATE_TEST_SUITE_P(Schermi, Spazzata, ::testing::ValuesIn(kSchermi),
                         [](const ::testing::TestParamInfo<SchermoDaSpazzare>& i) { return std::string(i.param.nome); });

// Every screen the registry makes has its row, and every row a screen.
TEST(Spazzata, EveryRegisteredScreenHasItsRow) {
    Applicazione();
    FixtureCarriera fx;
    RegistraTuttiGliSchermi();
    QSet<QString> righe;
    for (const SchermoDaSpazzare& s : kSchermi) righe << QLatin1String(s.nome);
    for (const QString& n : RegistroSchermi::istanza().nomi()) EXPECT_TRUE(righe.contains(n)) << n.toStdString() << " has no row";
    for (const QString& n : righe)
        EXPECT_TRUE(RegistroSchermi::istanza().esiste(n) || n == QLatin1String(kScrivania)) << n.toStdString() << " is no screen";
}

}  // namespace
}  // namespace corvana::test
