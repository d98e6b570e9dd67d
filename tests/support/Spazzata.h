#pragma once
// The sweep of a screen by the player's hand, with the career's reads or its
// writes refused (tests/app/screens/SpazzataTest.cpp sweeps every screen of
// the registry and the desk with it). On the main frame, the screen opened
// with nothing refused; every control on it (every widget it shows) gets
// the mouse over it, a click, a right click and a context menu, Enter, the
// wheel turned both ways and the mouse away, each from the event loop as the
// player's, and after each the screen's timers run to their end (driven
// from the test, tick by tick) and what it queued runs. A window a gesture
// opens (a dialog, a menu, another screen) is swept the same way the first
// time one of its kind opens, down to a dialog of a dialog, then closed; a
// screen its own click closes is opened again, and the sweep goes on with
// the controls it has not touched yet. With the reads refused, a gesture
// that told a failure is made again with the reads working and the writes
// still refused, so that what only a read shows (a tab's rows, its filters,
// the window it opens) is swept with the reads refused too.
//
// What the player is told comes in the game's own message box (the game's
// message port, which the sweep wires): the sweep reads each box as the
// player reads it (its title and text) and answers it with its buttons, a
// question with yes, as the autopilot would; and where it was told: at a
// handler's edge, at a runner, or by a screen that failed before it was
// made, whose view it makes afresh, once the gesture is over, to read the
// heading that view shows. What it made and met is the
// sweep's account (Resoconto): every box and where the player was, the
// gestures by kind, those made again with the reads working, the windows
// reached at each depth, and the statements the refusal refused; the
// checks of a sweep (ControllaSpazzata) hold what it must have reached.
//
// The sweep runs on the game's clock as the test set it (kOraDellaSpazzata,
// platform/base/Orologio.h), one second on at each input of the player's (a
// gesture, the same made again, the answer to a box, the choice in a
// menu): the first desk an input rebuilds writes the career's save stamp,
// as in a game played by hand, whatever the machine's speed.
#include "core/Contesto.h"
#include "core/Messaggi.h"
#include "core/Porte.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/MsgBoxxo.h"
#include "frame/screens/Musica.h"
#include "frame/screens/Pannelli.h"
#include "frame/screens/Schermi.h"
#include "platform/base/Orologio.h"
#include "platform/db/Database.h"
#include "platform/ui/Modale.h"
#include "support/AccessiRifiutati.h"
#include "support/AppSchermi.h"
#include "support/Detti.h"
#include "support/Intestazioni.h"
#include "support/Rotella.h"
#include "support/StatoCarriera.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QEnterEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>
#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvana::test {

// The desk itself, swept as a screen: its top, side and bottom bars.
inline const QString kScrivania = QStringLiteral("Scrivania");
// Where the sweep's clock starts: set by the test (ImpostaAdesso, or the
// walker's orologioDelGiocatore) before its career first comes to the desk.
inline const QDateTime kOraDellaSpazzata{QDate(2008, 7, 1), QTime(21, 0)};

// What the sweep refuses: every read of the career (and, for a gesture made
// again, every write), or every write.
enum class Rifiutate { Letture, Scritture };

// Which refusal stands, switched off while the sweep opens a screen again
// and reads the tables; it counts the statements its own refusal refused.
class Rifiuti {
public:
    Rifiuti(Rifiutate r, std::vector<Database*> connessioni) : rifiutate_(r), connessioni_(std::move(connessioni)) {}
    void attiva() {
        if (rifiutate_ == Rifiutate::Letture) {
            scritture_.reset();
            if (!letture_) letture_.emplace(connessioni_, &contate_);
        } else if (!scritture_ || !scrittureContate_) {
            scritture_.reset();
            scritture_.emplace(connessioni_, &contate_);
            scrittureContate_ = true;
        }
    }
    // The reads working again for a moment, every write still refused, and
    // not counted as this sweep's: the way on that a gesture the refused
    // reads stopped opens (a tab's rows, its filters), taken without
    // writing; a view made afresh for its heading.
    void soloScritture() {
        letture_.reset();
        if (scritture_ && !scrittureContate_) return;
        scritture_.reset();
        scritture_.emplace(connessioni_);
        scrittureContate_ = false;
    }
    bool letture() const { return rifiutate_ == Rifiutate::Letture; }
    void spegni() {
        letture_.reset();
        scritture_.reset();
    }
    // The statements the refusal of this sweep (not the second passage's) refused.
    int rifiutate() const { return contate_; }

private:
    Rifiutate rifiutate_;
    std::vector<Database*> connessioni_;
    int contate_ = 0;
    std::optional<LettureRifiutate> letture_;
    std::optional<ScrittureRifiutate> scritture_;
    bool scrittureContate_ = false;
};

// Where a failure told ended, as the sweep sees it: at a handler's edge (the
// application object told it, no action waiting for it: the test's own
// application object, AppSchermi.h, counts what it tells); at a runner, told
// at the level of a runner's action (PassoDiUnAzione: its runner, or one of
// its steps in words of its own, not a handler called while it waits); or
// elsewhere (a screen's making, a screen's or the desk's own notice, the
// season end's stop in its own words).
enum class Fine { Bordo, Azione, Altrove };

// A view of a screen asked for: its name and parameters.
struct Vista {
    QString nome;
    ParametriSchermo parametri;
};

// A view as the sweep names it: "Rosa ModoRosa=1".
inline QString NomeDellaVista(const Vista& v) {
    QStringList parti{v.nome};
    for (auto it = v.parametri.cbegin(); it != v.parametri.cend(); ++it) parti << it.key() + u'=' + it.value().toString();
    return parti.join(u' ');
}

// A box the player was shown, read as he reads it, and where he was.
struct Detto {
    QString dove;       // the gesture, by the controls' path from the screen swept
    QString finestra;   // the window of that gesture: its name, or its class
    bool sulloSchermo;  // on the screen itself, not in a window it opened
    QString titolo;
    QString testo;
    // The title of the screen it belongs to, as the registry gives it: the
    // screen being opened, if one is (what fails in its making or its
    // opening is its own), else the screen the gesture's control is on (a
    // dialog of it included; the desk's title on the desk); in a dialog
    // with a heading of its own (the market's questions), that heading; the
    // telling of a stop of the season end a gesture made, the season end's
    // own (kTitoloFineStagione).
    QString atteso;
    // Where `atteso` is the registry's title of a screen: the heading that
    // screen showed as the box was told (IntestazioneMostrata), or, for one
    // that failed before it was made, the heading the view asked for shows
    // when made afresh with the reads working (none when it cannot be made
    // so); unless the architecture page names it among those told under
    // another title (TitoliSenzaIntestazione); empty otherwise, or when it
    // showed none.
    QString intestazione;
    bool guasto;  // a failure told: the refused statement's error, in the game's words
    // told by the desk's own work (its rebuild after a screen's way out, as
    // its stamp of the time, written at most once a second), not the screen's
    bool dellaScrivania;
    Fine fine;
    // the view of a screen that failed before it was made, whose heading is
    // read once the gesture is over
    std::optional<Vista> vista = std::nullopt;
};

// What a sweep of one screen made and met.
struct Resoconto {
    std::vector<Detto> detti;  // every box shown, in order
    QMap<QString, int> gesti;  // the gestures made, by kind ("click", "wheel up", …)
    int gestiRipetuti = 0;     // the gestures made again with the reads working
    int gestiDaRipetere = 0;   // of those, the ones due: a failure told, the control still there
    // the kinds of window swept at each depth (1: opened from the screen,
    // 2: from one of those)
    std::array<QSet<QString>, 3> finestre;
    int rifiutate = 0;     // the statements the refusal refused, but in the desk's own work
    bool letture = false;  // the reads were refused (else the writes)
    bool aperto = false;
    // a window the sweep started from (Spazzino::partiDa) closed by a
    // gesture before every control was touched, and not to be opened again
    bool chiuso = false;

    int gestiFatti() const {
        int n = 0;
        for (const int g : gesti) n += g;
        return n;
    }
};

// A window the sweep of a screen reaches, at its depth (1: opened from the
// screen, 2: from one of those), by its name or its class.
struct Finestra {
    int profondita;
    const char* nome;
};

// The checks of a sweep, each with a floor that a weaker sweep falls under:
// - every failure told (by a handler's edge, a runner, a screen's notice)
//   is under the title of the screen it belongs to, as the registry gives
//   it (Detto::atteso), which is the heading that screen shows then
//   (Detto::intestazione), whatever view it shows, and for a screen that
//   failed before it was made, the heading of the view asked for;
// - a failure told at a handler's edge reads as the one sentence of a
//   failure that changed nothing (TestoNullaModificato), as a runner tells
//   it; and none told at a runner reads as the refused statement's error
//   alone (the runner's words for a click that wrote part of its work,
//   which no sweep makes: it tells the one sentence, the season end's stop
//   its own words, a step of its action its own notice); nor any a screen
//   or the desk tells on its own (what it could not read, in the one
//   sentence of a read that failed, TestoLetturaFallita; a notice of its
//   own words);
// - the refusal bit: it refused statements, or failed what the player did
//   (what the views of the read refusal fail is not counted: see
//   TabelleRifiutate), the desk's own work apart; and where
//   `nienteDaRifiutare` says why the screen, once open, has nothing for it
//   to refuse, it refused nothing, and with the reads refused failed
//   nothing either (a row excused as reading nothing fails as soon as one
//   of its gestures reads);
// - every kind of gesture was made, on at least a control in four of those
//   it touched (the mouse over each first; a control its click closed gets
//   no more; Enter only where one takes the focus);
// - with the reads refused, every gesture that told a failure, its control
//   still there, was made again with the reads working;
// - it reached `finestre`, each at its depth, and met each of `viste`
//   (NomeDellaVista) failing before it was made.
inline void ControllaSpazzata(const Resoconto& r, const char* nienteDaRifiutare, const std::vector<Finestra>& finestre,
                              const QStringList& viste = {}) {
    ASSERT_TRUE(r.aperto) << "the screen could not be opened";
    int guasti = 0;
    QSet<QString> fallite;
    for (const Detto& d : r.detti) {
        if (!d.guasto) continue;
        guasti += !d.dellaScrivania;
        const std::string dove = d.dove.toStdString() + (d.sulloSchermo ? "" : " (in " + d.finestra.toStdString() + ")");
        EXPECT_EQ(d.titolo, d.atteso) << dove << " told " << d.testo.toStdString();
        if (d.vista) fallite << NomeDellaVista(*d.vista);
        if (!d.intestazione.isEmpty()) {
            EXPECT_EQ(d.atteso, d.intestazione)
                << dove << " told " << d.testo.toStdString() << " under a title "
                << (d.vista ? "the heading of the view asked for (" + NomeDellaVista(*d.vista).toStdString() + ") does not show"
                            : "its screen's heading did not show");
        }
        if (d.fine == Fine::Bordo) {
            EXPECT_TRUE(DiceConUnErrore(TestoNullaModificato(), d.testo))
                << dove << " told at a handler's edge, under " << d.titolo.toStdString() << ", " << d.testo.toStdString()
                << ": not the one sentence of a failure that changed nothing";
        }
        if (d.fine == Fine::Azione) {
            EXPECT_FALSE(SoloIlGuasto(d.testo))
                << dove << " told at a runner, under " << d.titolo.toStdString() << ", " << d.testo.toStdString()
                << " alone: not the one sentence of a failure that changed nothing";
        }
        if (d.fine == Fine::Altrove) {
            EXPECT_FALSE(SoloIlGuasto(d.testo))
                << dove << " told on its own by a screen or the desk, under " << d.titolo.toStdString() << ", " << d.testo.toStdString()
                << " alone: not the one sentence of a read that failed (what could not be read, that reading it changed nothing)";
        }
    }
    if (nienteDaRifiutare) {
        EXPECT_TRUE(r.rifiutate == 0 && (!r.letture || guasti == 0))
            << "the refusal refused " << r.rifiutate << " statements and " << guasti
            << " failures were told, though its row says: " << nienteDaRifiutare;
    } else {
        EXPECT_TRUE(r.rifiutate > 0 || guasti > 0) << "the refusal refused no statement and failed nothing the player did";
    }
    const int toccati = r.gesti.value(QStringLiteral("enter"));
    EXPECT_GT(toccati, 0) << "no control touched";
    for (const char* g : {"move", "click", "right click", "context menu", "wheel down", "wheel up", "leave"}) {
        EXPECT_GE(4 * r.gesti.value(QLatin1String(g)), std::max(toccati, 4))
            << "a " << g << " on " << r.gesti.value(QLatin1String(g)) << " of " << toccati << " controls touched";
    }
    EXPECT_GE(r.gestiRipetuti, r.gestiDaRipetere) << "gestures that told a failure, not made again with the reads working";
    for (const Finestra& f : finestre) {
        EXPECT_TRUE(r.finestre[static_cast<size_t>(f.profondita)].contains(QLatin1String(f.nome)))
            << "the sweep did not reach " << f.nome << " at depth " << f.profondita
            << " (there: " << QStringList(r.finestre[static_cast<size_t>(f.profondita)].values()).join(QStringLiteral(", ")).toStdString()
            << ")";
    }
    for (const QString& v : viste) {
        EXPECT_TRUE(fallite.contains(v)) << "the sweep did not meet " << v.toStdString() << " failing before it was made (it met: "
                                         << QStringList(fallite.values()).join(QStringLiteral(", ")).toStdString() << ")";
    }
}

// A control of a window and the name it keeps while the window is made
// again: its class, object name and place among its siblings of that class,
// from the window down.
struct Parte {
    QPointer<QWidget> w;
    QString chiave;
};

inline std::vector<Parte> Parti(QWidget* finestra) {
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

inline bool Visibile(QWidget* w) { return w && w->isVisible() && !w->size().isEmpty(); }

// The desk's own bars, made again with it: no window a gesture opened.
inline bool DellaScrivania(QWidget* w) {
    return qobject_cast<Alto*>(w) || qobject_cast<Bottom*>(w) || qobject_cast<Lato*>(w) || qobject_cast<ClassLato*>(w);
}

// The kind of a window, for sweeping each kind once.
inline QString Tipo(QWidget* w) { return w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName(); }

// The screen port as the game wires it (the registry), watched: the screens
// being opened, innermost last, each while it is made and its opening runs;
// and, for a screen that is not the desk, the statements refused while the
// desk is rebuilt (its own work, not the screen's).
class PortaOsservata final : public PortaSchermi {
public:
    PortaOsservata(const Rifiuti& rifiuti, bool scrivania) : rifiuti_(rifiuti), scrivania_(scrivania) {}
    void apri(const QString& nome, const ParametriSchermo& p) override {
        const bool rifacimento = !scrivania_ && nome == QLatin1String("AggiornaPannelli") && !dellaScrivania();
        const int prima = rifiuti_.rifiutate();
        inApertura_ << nome;
        parametri_ << p;
        const auto fine = qScopeGuard([&] {
            inApertura_.removeLast();
            parametri_.removeLast();
            if (rifacimento) rifiutateDellaScrivania_ += rifiuti_.rifiutate() - prima;
        });
        RegistroSchermi::istanza().apri(nome, p);
    }
    const QStringList& inApertura() const { return inApertura_; }
    // the parameters each of those was asked for with
    const QList<ParametriSchermo>& parametri() const { return parametri_; }
    // Whether the desk is being rebuilt after a screen's way out.
    bool dellaScrivania() const { return !scrivania_ && inApertura_.contains(QLatin1String("AggiornaPannelli")); }
    int rifiutateDellaScrivania() const { return rifiutateDellaScrivania_; }

private:
    const Rifiuti& rifiuti_;
    const bool scrivania_;
    QStringList inApertura_;
    QList<ParametriSchermo> parametri_;
    int rifiutateDellaScrivania_ = 0;
};

class Spazzino {
public:
    // `nome`: a screen of the registry, opened by name with `parametri`, or
    // kScrivania; `esclusi`: the controls it does not touch, as
    // "window/control" by their object names.
    Spazzino(QString nome, ParametriSchermo parametri, const QStringList& esclusi, Rifiuti& rifiuti, Database& sav, MDIMain& frame)
        : nome_(std::move(nome)),
          parametri_(std::move(parametri)),
          rifiuti_(rifiuti),
          sav_(sav),
          frame_(frame),
          porta_(rifiuti, nome_ == kScrivania) {
        for (const QString& c : esclusi) esclusi_ << c;
        bordiDetti_ = ErroriDeiGestoriAttesi::titoli().size();
        if (!AdessoImpostato())
            ADD_FAILURE() << "the sweep of " << nome_.toStdString() << " on the system's clock: the test sets the game's";
        QObject::connect(&sentinella_, &QTimer::timeout, [this] { modale(); });
        sentinella_.setInterval(0);
    }

    // The sweep starts on `finestra`, the window the game itself put in
    // front on its own road (a screen, the summary of the user's match, a
    // modal window of its own such as the live match), instead of opening
    // the screen by name: a screen of the registry closed on the way is
    // opened again by name with the parameters given, any other window is
    // not (the sweep ends where it closed).
    void partiDa(QWidget* finestra) { inFronte_ = finestra; }

    // The whole sweep of the screen; its account.
    Resoconto spazza() {
        PortaSchermi* const porta = std::exchange(porte().schermi, &porta_);
        // the notice of the present, as a take-up of a stopped season end gives it
        std::function<void()> presente = porte().presente;
        porte().presente = [this, presente] {
            vediFermata();
            if (presente) presente();
        };
        const auto rimetti = qScopeGuard([porta, presente] {
            porte().schermi = porta;
            porte().presente = presente;
        });
        vediFermata();
        sentinella_.start();
        bool aperto = false, finito = false;
        for (int volte = 0; volte < kRiaperture && !finito; ++volte) {
            QPointer<QWidget> s = apri();
            if (!s) {
                // a window of the game's road that a gesture closed: no way
                // back to it, nor to what it showed and was not touched (a
                // modal screen of the registry opened again by name was
                // swept, and closed, as it opened)
                finito = (visti_ - toccati_).isEmpty();
                resoconto_.chiuso = aperto && !finito;
                break;
            }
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
        leggiViste(0);
        EXPECT_TRUE(finito || !aperto || resoconto_.chiuso)
            << nome_.toStdString() << " closed more than " << kRiaperture << " times before every control was touched";
        resoconto_.aperto = aperto || modaleSchermo_;
        resoconto_.rifiutate = rifiuti_.rifiutate() - porta_.rifiutateDellaScrivania();
        resoconto_.letture = rifiuti_.letture();
        return resoconto_;
    }

private:
    static constexpr int kRiaperture = 40;
    static constexpr int kProfondita = 2;
    static constexpr int kScatti = 300;  // the ticks a timer runs before it counts as one that never ends

    bool scrivania() const { return nome_ == kScrivania; }

    // The season end not stopped now: a stop told from now on is one that
    // began since, by what the sweep did (a step it ran, or a take-up that
    // stopped again).
    void vediFermata() {
        if (!FineStagioneFermata()) fermataNuova_ = true;
    }

    // Whether `box` tells a stopped season end: the stop's own words, with
    // the error in their place.
    static bool DiceLaFermata(const MsgBoxxo* box) { return DiceConUnErrore(TestoFineStagioneFermata(), box->msg->text()); }

    // The screen opened by name (the desk: its bars made again), with
    // nothing refused; its tables as they are then. Null when it is not on
    // the desk (refused, or a modal window already swept and gone).
    QWidget* apri() {
        if (QPointer<QWidget> w = std::exchange(inFronte_, nullptr); w && w->isVisible()) {
            // no event runs first: a modal window in front stays the one swept
            rifiuti_.spegni();
            prima_ = impronte_.leggi(sav_);
            rifiuti_.attiva();
            return w;
        }
        if (!scrivania() && !RegistroSchermi::istanza().esiste(nome_)) return nullptr;
        rifiuti_.spegni();
        Elabora();
        if (scrivania()) {
            frame_.AggiornaPannelli();
            prima_ = impronte_.leggi(sav_);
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
        const bool aperto = ApriSchermo(nome_, parametri_);
        inApertura_ = false;
        EXPECT_TRUE(aperto || modaleSchermo_) << nome_.toStdString() << " refused to open with nothing refused";
        QWidget* w = nullptr;
        for (QWidget* x : frame_.desk()->findChildren<QWidget*>(nome_, Qt::FindDirectChildrenOnly))
            if (x->isVisible()) w = x;
        prima_ = impronte_.leggi(sav_);
        rifiuti_.attiva();
        return w;
    }

    // The tables as they were when the screen was last opened.
    void confronta() {
        rifiuti_.spegni();
        Elabora();
        const QMap<QString, QByteArray> dopo = impronte_.leggi(sav_);
        EXPECT_EQ(TabelleDiverse(prima_, dopo), "")
            << "written by the sweep of " << nome_.toStdString() << ", by now at " << dove_.toStdString();
    }

    // Sweeps `finestra` (the screen, or a window a gesture opened at depth
    // `profondita`); for the screen, true once every control it shows was
    // touched, false when it closed on the way.
    bool spazzaFinestra(QWidget* finestra, int profondita, bool schermo) {
        const QPointer<QWidget> f(finestra);
        if (!schermo) resoconto_.finestre[static_cast<size_t>(profondita)] << Tipo(finestra);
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
            tocca(prossima->w, chiave, schermo ? QString() : Tipo(f), profondita);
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

    // An input of the player's on `w`, a second after his last one.
    static void dalGiocatore(QWidget* w, const std::function<void(QWidget*)>& fai) {
        AvanzaAdesso(1);
        SulBersaglio(w, fai);
    }

    // Every gesture of the player on `w` (in the window `finestra`: empty
    // for the screen itself), each followed by what it set going.
    void tocca(const QPointer<QWidget>& w, const QString& chiave, const QString& finestra, int profondita) {
        const auto gesto = [&](const char* nome, const std::function<void(QWidget*)>& fai) {
            if (!Visibile(w)) return;
            vediFermata();
            // where the player is, for what he is told meanwhile; put back
            // for the gesture of the window that opened this one
            const auto dove = std::exchange(dove_, chiave + QStringLiteral(" ") + QLatin1String(nome));
            const auto inFinestra = std::exchange(finestra_, finestra);
            const QPointer<QWidget> suChi = std::exchange(bersaglio_, w);
            SCOPED_TRACE(dove_.toStdString());
            const QList<QWidget*> finestre = Finestre();
            ++resoconto_.gesti[QLatin1String(nome)];
            const size_t dettiPrima = resoconto_.detti.size();
            dalGiocatore(w, fai);
            Elabora();
            corriTimer();
            nuoveFinestre(finestre, profondita);
            // With the reads refused, what the gesture would have shown had
            // they worked is reached too: the gesture that told a failure
            // again, reads working and writes refused, as far as the window
            // it opens (swept with the reads refused again) or what it shows
            // on its own.
            bool guasto = false;
            for (size_t k = dettiPrima; k < resoconto_.detti.size(); ++k) guasto = guasto || resoconto_.detti[k].guasto;
            if (rifiuti_.letture() && guasto && Visibile(w)) ++resoconto_.gestiDaRipetere;
            if (rifiuti_.letture() && guasto && Visibile(w)) {
                rifiuti_.soloScritture();
                passaggio_ = true;
                ++resoconto_.gestiRipetuti;
                dalGiocatore(w, fai);
                Elabora();
                corriTimer();
                fineDelPassaggio();
                nuoveFinestre(finestre, profondita);
            }
            leggiViste(dettiPrima);
            dove_ = dove;
            finestra_ = inFinestra;
            bersaglio_ = suChi;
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
            if (scrivania()) riapriScrivania();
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

    // The heading of each view asked for that failed before it was made,
    // among the boxes told from `dal` on (Detto::intestazione).
    void leggiViste(size_t dal) {
        for (size_t k = dal; k < resoconto_.detti.size(); ++k)
            if (Detto& d = resoconto_.detti[k]; d.vista && d.intestazione.isEmpty()) d.intestazione = intestazioneDellaVista(*d.vista);
    }

    // The heading the view `v` shows, made afresh by the registry with the
    // reads working and every write refused, then closed: once a sweep for
    // each view. None when it cannot be made so (it tells something as it
    // is made: its opening writes), or is done before it returns (a modal
    // window, closed unswept).
    QString intestazioneDellaVista(const Vista& v) {
        const QString chiave = NomeDellaVista(v);
        if (const auto it = intestazioniDelleViste_.constFind(chiave); it != intestazioniDelleViste_.constEnd()) return *it;
        const QList<QWidget*> prima = Finestre();
        rifiuti_.soloScritture();
        rilettura_ = true;
        rilettaConAvvisi_ = false;
        const QPointer<QWidget> w = RegistroSchermi::istanza().crea(v.nome, v.parametri);
        const QString intestazione = w && !rilettaConAvvisi_ ? IntestazioneMostrata(w) : QString();
        if (w && !prima.contains(w)) w->close();
        Elabora();
        rilettura_ = false;
        rifiuti_.attiva();
        intestazioniDelleViste_.insert(chiave, intestazione);
        return intestazione;
    }

    // The passage with the reads working ends where what it opened is swept.
    void fineDelPassaggio() {
        if (!passaggio_) return;
        passaggio_ = false;
        rifiuti_.attiva();
    }

    // The game's message box, read as the player reads it and answered with
    // its buttons: yes to a question, as the autopilot answers.
    void riquadro(MsgBoxxo* box) {
        // a stopped season end is told as its stop, under its own title,
        // whatever screen's click ran the step that stopped (a write
        // refused): the box that tells, in the stop's words, a stop the
        // sweep made since the last one told, once
        const bool fermata = FineStagioneFermata() && fermataNuova_ && DiceLaFermata(box);
        // told at a handler's edge: the application object told one more
        const bool dalBordo = std::exchange(bordiDetti_, ErroriDeiGestoriAttesi::titoli().size()) != bordiDetti_;
        // a view made afresh for its heading: what it tells is not the player's
        if (rilettura_) {
            rilettaConAvvisi_ = true;
        } else {
            if (fermata) fermataNuova_ = false;
            QWidget* schermo = nullptr;
            std::optional<Vista> vista;
            const QString titolo = fermata ? QLatin1String(kTitoloFineStagione) : atteso(&schermo, &vista);
            const QString intestazione = schermo && !SenzaIntestazione(schermo->objectName()) ? IntestazioneMostrata(schermo) : QString();
            const Fine fine = dalBordo ? Fine::Bordo : PassoDiUnAzione() && !DiceLaFermata(box) ? Fine::Azione : Fine::Altrove;
            resoconto_.detti.push_back(
                {dove_, finestra_, finestra_.isEmpty(), box->Titolo->text(), box->msg->text(), titolo, intestazione,
                 DiceUnGuasto(box->msg->text()), porta_.dellaScrivania(), fine,
                 vista && !SenzaIntestazione(vista->nome) && !IntestazioneDellaCarriera(vista->nome) ? vista : std::nullopt});
        }
        dalGiocatore(box->cmdYes->isVisible() ? box->cmdYes : box->Command1,
                     [](QWidget* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); });
    }

    // The title what is told now belongs under (Detto::atteso); in
    // `schermo`, the screen of the registry whose title it is, when it is
    // one and made; in `vista`, the view asked for of one being opened and
    // not made yet.
    QString atteso(QWidget** schermo, std::optional<Vista>* vista) const {
        const RegistroSchermi& r = RegistroSchermi::istanza();
        const auto di = [&](const QString& nome, QWidget* w) {
            *schermo = w;
            return r.titolo(nome, w);
        };
        const QStringList& inApertura = porta_.inApertura();
        for (qsizetype n = inApertura.size() - 1; n >= 0; --n) {
            if (inApertura[n] == QLatin1String("AggiornaPannelli")) return kTitoloScrivania;
            if (!r.esiste(inApertura[n])) continue;
            // the screen made by now, if it is (its heading as it reads)
            const QList<QWidget*> fatti = frame_.desk()->findChildren<QWidget*>(inApertura[n], Qt::FindDirectChildrenOnly);
            if (fatti.isEmpty()) *vista = Vista{inApertura[n], porta_.parametri()[n]};
            return di(inApertura[n], fatti.isEmpty() ? nullptr : fatti.back());
        }
        for (QWidget* w = bersaglio_; w; w = w->parentWidget()) {
            if (w->parentWidget() == frame_.desk() && r.esiste(w->objectName())) return di(w->objectName(), w);
            if (w->isWindow() && !TitoloDi(w).isEmpty()) return TitoloDi(w);
        }
        if (scrivania()) return kTitoloScrivania;
        const QList<QWidget*> schermi = frame_.desk()->findChildren<QWidget*>(nome_, Qt::FindDirectChildrenOnly);
        return di(nome_, schermi.isEmpty() ? nullptr : schermi.back());
    }

    // A modal window or a menu, from inside its own loop: the game's message
    // box read and answered; the screen itself when it is one (swept under
    // the refusal), any other swept the first time one of its kind opens;
    // then closed.
    void modale() {
        QWidget* m = QApplication::activePopupWidget();
        if (!m) m = QApplication::activeModalWidget();
        if (!m || !m->isVisible() || aperte_.contains(m) || inModale_.contains(m)) return;
        const QPointer<QWidget> mp(m);
        inModale_ << mp;
        // a modal window this one opens is seen from inside its loop: the
        // timer of this call does not fire again until the call is over
        QTimer interna;
        QObject::connect(&interna, &QTimer::timeout, [this] { modale(); });
        interna.start(0);
        if (auto* box = qobject_cast<MsgBoxxo*>(m)) {
            riquadro(box);
        } else {
            fineDelPassaggio();
            if (rilettura_) {
                // a view made afresh for its heading that is a modal window: closed unswept
            } else if (auto* menu = qobject_cast<QMenu*>(m)) {
                // the player's choice: its first entry
                for (QAction* a : menu->actions())
                    if (a->isEnabled() && !a->isSeparator()) {
                        menu->setActiveAction(a);
                        break;
                    }
                dalGiocatore(menu, [](QWidget* b) { QTest::keyClick(b, Qt::Key_Return); });
            } else if (inApertura_ && !modaleSchermo_ && inModale_.size() == 1) {
                // the screen itself, a modal window done before its opening returns
                modaleSchermo_ = true;
                prima_ = impronte_.leggi(sav_);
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
        }
        inModale_.removeAll(mp);
    }

    const QString nome_;
    const ParametriSchermo parametri_;
    Rifiuti& rifiuti_;
    Database& sav_;
    MDIMain& frame_;
    QSet<QString> esclusi_;
    QTimer sentinella_;
    QSet<QString> toccati_;
    QSet<QString> visti_;  // the screen's own controls it ever showed
    QSet<QString> viste_;
    QSet<const QTimer*> perpetui_;
    QList<QPointer<QWidget>> aperte_, inModale_;
    QMap<QString, QByteArray> prima_;
    ImpronteRicordate impronte_;  // the tables read again only when they may have changed
    Resoconto resoconto_;
    PortaOsservata porta_;
    QPointer<QWidget> inFronte_;   // the window the game put in front, swept first (partiDa)
    QPointer<QWidget> bersaglio_;  // the control of the gesture under way
    QString dove_;                 // the gesture under way
    QString finestra_;             // its window, empty on the screen itself
    bool inApertura_ = false;
    bool musica_ = false;
    bool modaleSchermo_ = false;
    bool passaggio_ = false;         // the gesture again, the reads working: it opens the way on
    bool rilettura_ = false;         // a view made afresh for its heading (intestazioneDellaVista)
    bool rilettaConAvvisi_ = false;  // and a box told as it was made
    QHash<QString, QString> intestazioniDelleViste_;
    qsizetype bordiDetti_ = 0;  // the failures the application object told at a handler's edge so far
    // the season end seen not stopped since the last stop told (vediFermata)
    bool fermataNuova_ = false;
};

}  // namespace corvana::test
