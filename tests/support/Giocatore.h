#pragma once
// The player, for screen tests: the game's own frame with every screen and
// the real message box, the autopilot off, played by clicks alone, each
// reaching the game from its event loop as the player's do (AppSchermi.h);
// what a click queued runs when the player next waits for the game. The
// player starts a new career from the main menu (the first club offered, a
// C1 club), answers every screen the game shows with a step of its own and
// every message box by clicking its button, and on the desk clicks the
// day's advance on a match day and continue-until on the others. A day that
// stops on the same refusal twice, a screen that does not close, a screen
// without a step or a modal window without an answer is an error (errore()).
//
// Tests play the background days with gioca(), stop at a screen with
// giocaFinoA(), replace a step with passo() and look at the modal windows
// first with osservaModali(). With CORVANA_FOTO set to a folder the player
// leaves a picture of each new screen there; with CORVANA_PERCORSO_TRACCIA
// set it writes each action on stderr.
#include "app/Registrazione.h"
#include "career/Avvio.h"
#include "career/screens/Continua.h"
#include "career/screens/Menu.h"
#include "career/screens/Modalita.h"
#include "career/screens/NuovaCarriera.h"
#include "club/ContrattiStagione.h"
#include "club/screens/DirittiTV.h"
#include "club/screens/Finanze.h"
#include "club/screens/Sponsor.h"
#include "club/screens/Tecnico.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/Preferenze.h"
#include "cups/screens/AllStar.h"
#include "cups/screens/CoppaItaliaB.h"
#include "cups/screens/FinalEight.h"
#include "cups/screens/PremiAnnuali.h"
#include "engine/Partita.h"
#include "engine/screens/AzioneGara.h"
#include "engine/screens/Gara.h"
#include "eurocups/screens/CoppeEuro.h"
#include "eurocups/screens/CoppeUleb.h"
#include "eurocups/screens/Sorteggio.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/Attesa.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/MsgBoxxo.h"
#include "frame/screens/Pannelli.h"
#include "frame/screens/Schermi.h"
#include "frame/screens/SottoMenu.h"
#include "league/screens/ClassificaOld.h"
#include "league/screens/Risultati.h"
#include "market/screens/Contratti.h"
#include "market/screens/MsgVendi.h"
#include "market/screens/RinnContratti.h"
#include "matchday/AgganciGiornata.h"
#include "matchday/screens/Preferenze.h"
#include "nationals/TorneoNazionale.h"
#include "nationals/screens/CalendarioNazionale.h"
#include "nationals/screens/Convocazioni.h"
#include "nationals/screens/SorteggioNazionale.h"
#include "platform/base/Casuale.h"
#include "platform/base/Formato.h"
#include "platform/base/Orologio.h"
#include "platform/base/Stato.h"
#include "platform/ui/Immagine.h"
#include "playoffs/screens/Playout.h"
#include "playoffs/screens/TabPlayoff.h"
#include "prematch/screens/Amichevoli.h"
#include "prematch/screens/PrePartita.h"
#include "season/FineStagione.h"
#include "season/screens/CambiaSquadra.h"
#include "season/screens/ConvocazioniRoster.h"
#include "season/screens/Riepilogo.h"
#include "squad/screens/Numeri.h"
#include "squad/screens/Rosa.h"
#include "stats/screens/AlboVincitore.h"
#include "support/AgganciDiProva.h"
#include "support/AppSchermi.h"
#include "support/Figure.h"
#include "support/Modali.h"
#include "support/Supporto.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace corvana::test {

// A change the live match needs before it goes on (a player of the user's
// club who must leave the court): the first of them, and the first fit
// player on the bench (slots); nothing when none is due or none can come in.
inline std::optional<std::pair<int, int>> CambioDovuto(const Partita& p) {
    const std::vector<int> fuori = p.GiocatoriDaSostituireUtente();
    if (fuori.empty()) return std::nullopt;
    const int lato = p.LatoUtente();
    for (int s = lato + 6; s <= lato + 12; ++s)
        if (p.Occupato(s) && p.Riga(s).F < 5 && p.Riga(s).InfortunatoInGara == 0) return std::make_pair(fuori.front(), s);
    return std::nullopt;
}

// The change made as the player makes it: the name of the player leaving,
// then the name of the one coming in, clicked on the box score.
inline void CliccaCambio(Gara* g, std::pair<int, int> cambio) {
    for (const int slot : {cambio.first, cambio.second}) {
        QTableWidget* t = g->Tabellino[slot <= 12 ? 0 : 1];
        const QRect r = t->visualRect(t->model()->index((slot - 1) % 12, 1));
        Mouse(QTest::MouseClick, t->viewport(), Qt::LeftButton, r.center());
    }
}

// The roads a walk may take where the player says no: each refusal is
// made by a click on the screen or the message box that asks.
struct StradeDelNo {
    bool tvDalRifiuto = false;     // the ledger left without the TV rights: the first match day's refusal opens them
    bool coppaB = false;           // the lower-series cup's display left on in the preferences
    bool rifiutaOfferta = false;   // after thinking the first offer over, the next one refused
    bool rifiutaSorteggi = false;  // a European draw watched once, declined when asked again
    bool restaNelClub = false;     // the other clubs' offers at the season's end declined
    bool rifiutaTorneo = false;    // a national team's offer declined
};

// The player. Its steps are its members, one per screen.
class Giocatore {
public:
    using Passo = std::function<void(QWidget*)>;

    explicit Giocatore(unsigned long long seme) {
        test::Applicazione();
        // the built pictures, for what the screens show
        test::CollegaGrafica(cartella_);
        // the process as it started (every picture the walk's screens ask
        // for must exist: none missing yet)
        ResetStato();
        agganciGiornata() = AgganciGiornata{};
        ImpostaSeme(seme);
        // the game's own wiring: every screen, the real message box
        RegistraTuttiGliSchermi();
        CollegaPorteGui();
        frame_ = std::make_unique<MDIMain>();
        frame_->resize(1280, 800);
        frame_->show();

        passo("Menu", [this](QWidget* s) { Clic(static_cast<Menu*>(s)->SSCommand1); });
        passo("Modalita", [this](QWidget* s) { Clic(static_cast<Modalita*>(s)->Image1); });
        passo("NuovaCarriera", [this](QWidget* s) { nuovaCarriera(static_cast<NuovaCarriera*>(s)); });
        passo("Amichevoli", [this](QWidget* s) { amichevoli(static_cast<Amichevoli*>(s)); });
        passo("Preferenze", [this](QWidget* s) { opzioni(static_cast<Preferenze*>(s)); });
        passo("Finanze", [this](QWidget* s) { finanze(static_cast<Finanze*>(s)); });
        passo("DirittiTV", [this](QWidget* s) { dirittiTV(static_cast<DirittiTV*>(s)); });
        passo("Sponsor", [this](QWidget* s) { sponsor(static_cast<Sponsor*>(s)); });
        passo("Tecnico", [this](QWidget* s) { Clic(static_cast<Tecnico*>(s)->SSCommand10); });
        passo("PrePartita", [this](QWidget* s) { prePartita(static_cast<PrePartita*>(s)); });
        passo("Risultati", [this](QWidget* s) { risultati(static_cast<Risultati*>(s)); });
        passo("ClassificaOld", [this](QWidget* s) { Clic(static_cast<ClassificaOld*>(s)->SSCommand10); });
        passo("Contratti", [this](QWidget* s) { contratti(static_cast<Contratti*>(s)); });
        passo("Numeri", [this](QWidget* s) {
            auto* n = static_cast<Numeri*>(s);
            Clic(n->SSCommand1);  // everyone numbered at one stroke
            Clic(n->SSCommand10);
        });
        passo("Rosa", [this](QWidget* s) { rosa(static_cast<Rosa*>(s)); });
        // the summary of the user's match stays until the player closes it
        passo("RiepilogoGara", [](QWidget* s) { Clic(static_cast<Wait*>(s)->Chiudi); });
        // The cups' screens after their days.
        passo("FinalEight", [this](QWidget* s) { Clic(static_cast<FinalEight*>(s)->SSCommand10); });
        passo("FinalFour", [this](QWidget* s) { Clic(static_cast<class FinalFour*>(s)->SSCommand10); });
        passo("CoppaItaliaB", [this](QWidget* s) { Clic(static_cast<CoppaItaliaB*>(s)->SSCommand10); });
        // The European cups' screens after their days.
        passo("CoppeEuro", [this](QWidget* s) { Clic(static_cast<CoppeEuro*>(s)->SSCommand10); });
        passo("CoppeUleb", [this](QWidget* s) { Clic(static_cast<CoppeUleb*>(s)->SSCommand10); });
        // The post-season's brackets after their days.
        passo("TabPlayoff", [this](QWidget* s) { Clic(static_cast<TabPlayoff*>(s)->SSCommand10); });
        passo("Playout", [this](QWidget* s) { Clic(static_cast<Playout*>(s)->SSCommand10); });
        // The season's end: the summary, the offers of other clubs, the
        // renewals, the registration, the awards.
        // Each first looks at the desk behind it (nothing of it may act).
        passo("Riepilogo", [this](QWidget* s) {
            nessunaScrivaniaConLaFineStagione(s);
            Clic(static_cast<Riepilogo*>(s)->SSCommand10);
        });
        passo("CambiaSquadra", [this](QWidget* s) {
            nessunaScrivaniaConLaFineStagione(s);
            cambiaSquadra(static_cast<CambiaSquadra*>(s));
        });
        passo("RinnContratti", [this](QWidget* s) {
            nessunaScrivaniaConLaFineStagione(s);
            Clic(static_cast<RinnContratti*>(s)->SSCommand10);
        });
        passo("ConvocazioniRoster", [this](QWidget* s) {
            nessunaScrivaniaConLaFineStagione(s);
            Clic(static_cast<ConvocazioniRoster*>(s)->SSCommand10);
        });
        passo("PremiAnnuali", [this](QWidget* s) {
            nessunaScrivaniaConLaFineStagione(s);
            Clic(static_cast<PremiAnnuali*>(s)->SSCommand10);
        });
        // The summer's national tournament: the call-ups of the national
        // team the user took (the game's own), its draw, its calendar screens.
        passo("Convocazioni", [this](QWidget* s) { convocazioni(static_cast<Convocazioni*>(s)); });
        for (const Torneo& t : Tornei()) {
            passo(QLatin1String(t.sorteggio), [this](QWidget* s) { sorteggio(static_cast<SorteggioNazionale*>(s)); });
            passo(QLatin1String(t.calendario), [this](QWidget* s) { Clic(static_cast<CalendarioNazionale*>(s)->SSCommand10); });
        }

        // Modal windows are answered from the event loop as they show.
        sorveglianza_.setInterval(0);
        QObject::connect(&sorveglianza_, &QTimer::timeout, [this] { rispondiModale(); });
        sorveglianza_.start();
    }

    ~Giocatore() {
        sorveglianza_.stop();
        frame_.reset();
        test::Elabora();
        porte() = Porte{};
        RicollegaLogica();  // no step of the gone frame stays in a hook
        ChiudiDatabase();
        ResetStato();  // the process state as it started, the live action's timings among it
    }

    void passo(const QString& schermo, Passo p) { passi_[schermo] = std::move(p); }
    // The step the player now takes on `schermo` (none: an empty one), for
    // a test that takes it after a look of its own.
    Passo passoDi(const QString& schermo) const {
        const auto it = passi_.find(schermo);
        return it == passi_.end() ? Passo() : it->second;
    }
    // While a test acts on the window in front itself (a sweep of it), the
    // player waits: no modal window answered, no summary closed, until
    // riprendi().
    void aspetta() { sorveglianza_.stop(); }
    void riprendi() { sorveglianza_.start(); }
    // Every screen in front is shown to `osserva` before its step acts on it.
    void osservaSchermi(Passo osserva) { osservaSchermi_ = std::move(osserva); }
    MDIMain* frame() const { return frame_.get(); }
    const QString& errore() const { return errore_; }
    const QStringList& messaggi() const { return messaggi_; }
    const QStringList& schermiVisti() const { return schermiVisti_; }
    int partiteGiocate() const { return partite_; }
    // How many times the friendlies planner was found with no day able to run behind it.
    int plannerControllati() const { return plannerControllati_; }
    // How many season-end screens were found with nothing of the desk acting behind them.
    int fineStagioneControllate() const { return fineStagioneControllate_; }
    // How many results screens were found with the top bar on the day to come.
    int risultatiControllati() const { return risultatiControllati_; }
    int offerteRisposte() const { return offerte_; }
    // The roads where the player says no (set before iniziaCarriera()).
    void prendi(const StradeDelNo& s) { strade_ = s; }
    // How many times a screen's step ran; how many times a modal window of
    // that name was shown.
    int passiEseguiti(const QString& schermo) const { return passiEseguiti_.value(schermo); }
    int modaliAperte(const QString& nome) const { return modaliAperte_.value(nome); }
    // The refusals made, each as "what: the question or the screen".
    const QStringList& rifiuti() const { return rifiuti_; }

    // The game starts: the frame's load shows the menu.
    void avvia() { ASSERT_TRUE(frame_->carica()); }

    // The menu's load instead of a new career: the first career of the list
    // in the game's folder (a played season copied there), loaded.
    void caricaLaPrimaCarriera() {
        passo("Menu", [](QWidget* s) { test::Clicca(static_cast<Menu*>(s)->SSCommand2); });
        passo("Continua", [](QWidget* s) {
            auto* l = static_cast<Continua*>(s);
            test::Clicca(l->SquadraL[0]);
            test::Clicca(l->SSCommand10);
        });
    }

    // The game started and a new career begun from the menu: the menu, a new
    // career of a C1 club, the friendlies; then on the desk the lower-series
    // cup's display switched off in the preferences (until that cup has its
    // screen) and the TV rights signed from the ledger of the club submenu.
    // The other contracts come with the day's refusals.
    void iniziaCarriera() {
        avvia();
        gioca([] { return ctx().SlotCarriera > 0; }, 20);
        if (!errore_.isEmpty() || ctx().SlotCarriera == 0) return;
        apriPreferenze();
        gioca([] { return true; }, 5);
        apriFinanzeDalMenu();
        gioca([] { return true; }, 5);
    }

    // The visible screen of that name on the desk, or nullptr.
    QWidget* schermo(const QString& nome) const {
        Elabora();
        for (QWidget* w : frame_->desk()->findChildren<QWidget*>(nome, Qt::FindDirectChildrenOnly))
            if (w->isVisible()) return w;
        return nullptr;
    }

    // Plays until `basta` says so, or a failure. One round: wait until the
    // game stands still, then act on the screen in front, or on the desk.
    void gioca(const std::function<bool()>& basta, int limiteAzioni) {
        for (int azioni = 0; azioni < limiteAzioni && errore_.isEmpty(); ++azioni) {
            if (!attendiQuiete()) return;
            controllaSchermiSenzaPasso();
            if (!errore_.isEmpty()) return;
            if (QWidget* s = schermoDavanti()) {
                if (s->objectName() == fermaA_) return;
                eseguiPasso(s);
                continue;
            }
            if (basta()) return;
            scrivania();
        }
        if (errore_.isEmpty()) fallisci(QStringLiteral("troppe azioni senza arrivare alla meta"));
    }

    // Plays on, as the player does, until `giorni` days after today.
    void giocaGiorni(int giorni, int limiteAzioni) {
        const Data fine = ctx().DataCorrente.piuGiorni(giorni);
        gioca([fine] { return ctx().DataCorrente >= fine; }, limiteAzioni);
    }

    // Plays until the screen `nome` is in front (the desk's advance clicked
    // as on any day), and leaves it to the caller; nullptr on a failure.
    QWidget* giocaFinoA(const QString& nome, int limiteAzioni) {
        fermaA_ = nome;
        gioca([] { return false; }, limiteAzioni);
        fermaA_.clear();
        QWidget* s = errore_.isEmpty() ? schermoDavanti() : nullptr;
        return s && s->objectName() == nome ? s : nullptr;
    }

    // Plays until the desk shows a day of the user's club of series `serie`
    // (a league group: "C1A"; a prefix: any "C1" group), no later than
    // `limiteAzioni` actions; false on a failure.
    bool giocaFinoAllaPartita(const std::function<bool(const QString&)>& serie, int limiteAzioni) {
        gioca([&] { return frame_->tag() == QLatin1String("SI") && serie(statoFrame().partita.serie); }, limiteAzioni);
        return errore_.isEmpty();
    }

    // On the desk of a match day, the match made ready as a player makes it
    // before the advance: from the squad screen, the contracts (every open
    // offer answered, which the day would otherwise refuse), then back on
    // the squad its automatic order, every fit player in the twelve. False
    // on a failure.
    bool preparaPartita() {
        apriRosa();
        auto* r = qobject_cast<Rosa*>(schermo(QStringLiteral("Rosa")));
        if (!r) {
            fallisci(QStringLiteral("la rosa non si apre"));
            return false;
        }
        Clic(r->SSCommand11);
        gioca([] { return true; }, 100);
        if (!schermiVisti_.contains(QStringLiteral("Contratti"))) fallisci(QStringLiteral("i contratti non si aprono dalla rosa"));
        return errore_.isEmpty();
    }

    // The modal windows are shown to `osserva` first; when it returns true it
    // has answered the window itself.
    void osservaModali(std::function<bool(QWidget*)> osserva) { osserva_ = std::move(osserva); }
    // The live match may run interval by interval (the pre-match screen's
    // step mode): Continue at each stop. Otherwise the player watches it on TV.
    void ammettiPassoPasso() {
        soloTV_ = false;
        AzioneGara::impostaTempi(0, 0, 0);
    }
    const CartellaGioco& cartella() const { return cartella_; }

    // Another walk from the desk (a helper of the screens' own tests), which
    // answers its own windows; the game's messages are still answered here.
    void visita(const std::function<void(MDIMain&)>& percorso) {
        inVisita_ = true;
        percorso(*frame_);
        inVisita_ = false;
        controllaSchermiSenzaPasso();
    }

    // On the desk, the ledger from the club submenu.
    void apriFinanzeDalMenu() { apriDalSottoMenu(2, 1); }
    // On the desk, the preferences of the desk submenu.
    void apriPreferenze() { apriDalSottoMenu(3, 5); }
    // On the desk, the squad of the squad submenu.
    void apriRosa() { apriDalSottoMenu(1, 0); }

    // What the desk asks of the player: the day's advance on a match day (or
    // on any day with `unGiorno`), continue-until on the others.
    void scrivania(bool unGiorno = false) {
        MDIMain* f = frame_.get();
        if (!f->bottom() || !f->bottom()->isVisible()) {
            soloAlto();
            return;
        }
        giornoPrima_ = ctx().DataCorrente;
        messaggiPrima_ = messaggi_.size();
        tic();
        if (unGiorno || f->tag() == QLatin1String("SI")) Clic(f->bottom()->Image3);
        else Clic(f->bottom()->Image1);
        traccia(QStringLiteral("scrivania"));
        attendiQuiete();
        // A day that stops must name what to do and open where to do it:
        // the same stop twice on one day is a dead end.
        if (errore_.isEmpty() && ctx().DataCorrente == giornoPrima_ && !schermoDavanti() && messaggi_.size() > messaggiPrima_) {
            const QString fermo = giornoPrima_.testo() + QStringLiteral(" ") + messaggi_.back();
            if (fermo == ultimoFermo_)
                fallisci(QStringLiteral("il giorno si ferma su un rifiuto che nessuno schermo risolve: ") + messaggi_.back());
            ultimoFermo_ = fermo;
        }
    }

    // How many times the desk showed its top bar alone, nothing in front,
    // and the player clicked it.
    int clicSoloAlto() const { return clicSoloAlto_; }
    // Shown the desk with its top bar alone, before the player clicks it.
    void osservaSoloAlto(std::function<void(MDIMain&)> osserva) { osservaSoloAlto_ = std::move(osserva); }
    // The player's seconds: the game's clock fixed at `da`, one second on at
    // each action of the player (a screen's step, a click on the desk, the
    // answer to a window), so that every desk rebuilt after one writes the
    // career's save stamp anew, as in a game played by hand.
    void orologioDelGiocatore(const QDateTime& da) {
        secondiDelGiocatore_ = true;
        ImpostaAdesso(da);
    }

private:
    // The desk shows its top bar alone and nothing in front of it (a season
    // end stopped on an error): the player clicks the bar, the only thing
    // there. A click that brings nothing (no screen, no message, no day's
    // buttons) leaves the player with no way on.
    void soloAlto() {
        MDIMain* f = frame_.get();
        const qsizetype prima = messaggi_.size();
        ++clicSoloAlto_;
        tic();
        if (osservaSoloAlto_) osservaSoloAlto_(*f);
        traccia(QStringLiteral("barra in alto"));
        Clic(f->alto());
        attendiQuiete();
        if (errore_.isEmpty() && !schermoDavanti() && messaggi_.size() == prima && !(f->bottom() && f->bottom()->isVisible()))
            fallisci(QStringLiteral("la scrivania mostra solo la barra in alto, e un clic su di essa non porta da nessuna parte"));
    }

    // ---- waiting --------------------------------------------------------------

    // The game stands still: a screen waits for the player, or the desk does.
    bool attendiQuiete() {
        test::Elabora();  // what the last click queued runs first
        const bool ok = QTest::qWaitFor(
            [this] {
                if (!errore_.isEmpty()) return true;
                if (QApplication::activeModalWidget()) return false;
                if (schermoDavanti()) return true;
                MDIMain* f = frame_.get();
                // the desk, or its top bar alone with nothing in front (all
                // it then offers the player is a click on it)
                return f->alto() && f->alto()->isVisible() && !f->giornoInCoda();
            },
            600000);
        if (!ok) fallisci(QStringLiteral("il gioco non torna al giocatore"));
        return ok && errore_.isEmpty();
    }

    // The screen in front of the desk (not its panels nor the waiting
    // windows): the desk's children are stacked from the bottom up.
    QWidget* schermoDavanti() const {
        static const QStringList propri{"Alto", "Bottom", "Lato", "ClassLato", "Id3", "Wait", "WaitLight", "WaitSettimanale", ""};
        const QList<QWidget*> figli = frame_->desk()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (auto w = figli.crbegin(); w != figli.crend(); ++w)
            if ((*w)->isVisible() && !propri.contains((*w)->objectName()) && !qobject_cast<SottoMenu*>(*w)) return *w;
        return nullptr;
    }

    void eseguiPasso(QWidget* s) {
        const QString nome = s->objectName();
        const auto it = passi_.find(nome);
        if (it == passi_.end()) {
            fallisci(QStringLiteral("schermo senza passo nel percorso: ") + nome);
            return;
        }
        visto(nome);
        passiEseguiti_[nome] += 1;
        tic();
        QPointer<QWidget> prima = s;
        traccia(nome);
        if (osservaSchermi_) osservaSchermi_(s);
        it->second(s);
        test::Elabora();
        if (prima && prima->isVisible() && prima == schermoDavanti() && errore_.isEmpty() && ++stessoSchermo_ > 5)
            fallisci(QStringLiteral("lo schermo non si chiude: ") + nome);
        if (!prima || !prima->isVisible()) stessoSchermo_ = 0;
    }

    // A screen the game opened by a name that has no screen goes to the
    // autopilot, which the walk never uses: that is a dead end.
    void controllaSchermiSenzaPasso() {
        for (const SchermoRegistrato& s : autopilota().schermi())
            fallisci(QStringLiteral("il gioco apre uno schermo che non esiste: ") + s.nome);
        autopilota().svuota();
    }

    // With CORVANA_PERCORSO_TRACCIA set, each action on stderr.
    static void traccia(const QString& azione) {
        if (qEnvironmentVariableIsSet("CORVANA_PERCORSO_TRACCIA"))
            fprintf(stderr, "[percorso] %s %s\n", qPrintable(ctx().DataCorrente.testo()), qPrintable(azione));
    }

    void visto(const QString& nome) {
        if (schermiVisti_.contains(nome)) return;
        schermiVisti_ << nome;
        foto(nome);
    }

    void fallisci(const QString& perche) {
        if (errore_.isEmpty()) errore_ = perche + QStringLiteral(" (") + ctx().DataCorrente.testo() + QStringLiteral(")");
    }

    void foto(const QString& nome) {
        const QString cartella = qEnvironmentVariable("CORVANA_FOTO");
        if (cartella.isEmpty()) return;
        test::Elabora();
        // on a real display the whole screen, with the windows of their own (the live match, the dialogs)
        const QPixmap px = QGuiApplication::platformName() == QLatin1String("offscreen") ? frame_->grab()
                                                                                         : QGuiApplication::primaryScreen()->grabWindow(0);
        px.save(QDir(cartella).filePath(QStringLiteral("percorso_%1.png").arg(nome)));
    }

    void apriDalSottoMenu(int sottoMenu, int voce) {
        Clic(frame_->lato()->Image1[static_cast<size_t>(sottoMenu)]);
        test::Elabora();
        // it slides open on its own timer, run here to its end
        SottoMenu* m = frame_->desk()->findChild<SottoMenu*>(QString(), Qt::FindDirectChildrenOnly);
        if (m) test::Scorri(m->Timer1);
        if (!m || !m->isVisible()) {
            fallisci(QStringLiteral("il sottomenu non si apre"));
            return;
        }
        visto(QStringLiteral("SottoMenu"));
        Clic(m->pulsante(voce));
        test::Elabora();
    }

    // ---- modal windows ------------------------------------------------------------

    // Runs `azione` from the event loop, so that a window it opens in turn
    // is answered too.
    void poi(std::function<void()> azione) {
        inCorso_ = true;
        QTimer::singleShot(0, [this, azione] {
            inCorso_ = false;
            azione();
        });
    }

    void rispondiModale() {
        if (inCorso_) return;
        QWidget* m = QApplication::activeModalWidget();
        if (!m) {
            // the summary of the user's match, which the day waits on before
            // showing anything else: its own step, its own close button
            // (busy until the step is over: an observer of the screens may
            // let the events run meanwhile)
            if (QWidget* r = riepilogoInAttesa()) {
                inCorso_ = true;
                QTimer::singleShot(0, [this, r = QPointer<QWidget>(r)] {
                    if (r && r->isVisible()) eseguiPasso(r);
                    inCorso_ = false;
                });
            }
            return;
        }
        if (!m->isVisible()) return;
        if (m != ultimaModale_) {
            ultimaModale_ = m;
            modaliAperte_[m->objectName()] += 1;
            tic();
            nessunaRigaRossaSotto(m);
        }
        if (osserva_ && osserva_(m)) return;
        if (auto* b = qobject_cast<MsgBoxxo*>(m)) {
            const QString testo = b->Titolo->text() + QStringLiteral(": ") + b->msg->text();
            messaggi_ << testo;
            // a yes/no question: yes (the fine for the nationality limits is
            // paid), unless the walk takes the road of a no
            QWidget* tasto = b->cmdYes->isVisible() ? static_cast<QWidget*>(b->cmdYes) : b->Command1;
            if (b->cmdYes->isVisible() && diceNo(b->Titolo->text(), b->msg->text())) {
                rifiuti_ << testo;
                tasto = b->cmdNo;
            }
            poi([tasto = QPointer<QWidget>(tasto)] { Clic(tasto); });
        } else if (auto* g = qobject_cast<Gara*>(m)) {
            gara(g);
        } else if (qobject_cast<AzioneGara*>(m)) {
            // a replay of the match, as short as the test lets it be: it closes itself
            visto(QStringLiteral("AzioneGara"));
        } else if (auto* v = qobject_cast<MsgVendi*>(m)) {
            rispondiOfferta(v);
        } else if (auto* a = qobject_cast<AlboVincitore*>(m)) {
            visto(QStringLiteral("AlboVincitore"));
            if (ctx().StagioneFinita && FineStagioneDaCompletare())
                altoDellaFineStagione(QStringLiteral("la carta del vincitore"), nullptr);
            messaggi_ << a->TitoloVerde->text() + QStringLiteral(": ") + a->SquadraH->text();
            poi([b = QPointer<QWidget>(a->SSCommand10)] { Clic(b); });
        } else if (auto* a = qobject_cast<AllStar*>(m)) {
            visto(a->objectName());
            poi([b = QPointer<QWidget>(a->SSCommand10)] { Clic(b); });
        } else if (auto* d = qobject_cast<Sorteggio*>(m)) {
            // The draw the player asked to watch: the wheel, as fast as the
            // test lets it turn, then Continue once the last club is placed.
            visto(d->objectName());
            if (d->finito()) {
                poi([b = QPointer<QWidget>(d->SSCommand10)] { Clic(b); });
            } else if (d->imgCage->isEnabled()) {
                d->impostaIntervalli(0, 0);
                poi([b = QPointer<QWidget>(d->imgCage)] { Clic(b); });
            }
        } else if (!inVisita_) {
            fallisci(QStringLiteral("finestra modale senza risposta: ") + QLatin1String(m->metaObject()->className()));
            m->hide();
        }
    }

    // The top bar's red line says the season end is stopped, and only while
    // it is: it comes once the stop is told, and goes as soon as a click on
    // the bar takes the season end up. No window the game shows stands over
    // it, neither the stop's message nor any of a take-up.
    void nessunaRigaRossaSotto(QWidget* m) {
        const Alto* a = frame_ ? frame_->alto() : nullptr;
        if (!a || !a->Ripresa->isVisible()) return;
        const auto* b = qobject_cast<MsgBoxxo*>(m);
        fallisci(QStringLiteral("la barra in alto dice che la chiusura della stagione è interrotta sotto \"%1\"")
                     .arg(b ? b->Titolo->text() + QStringLiteral(": ") + b->msg->text() : QLatin1String(m->metaObject()->className())));
    }

    void tic() {
        if (secondiDelGiocatore_) AvanzaAdesso(1);
    }

    QWidget* riepilogoInAttesa() const {
        if (!frame_) return nullptr;
        for (Wait* w : frame_->desk()->findChildren<Wait*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisible() && w->inAttesa()) return w;
        return nullptr;
    }

    // The questions the walk answers no: a European draw it has watched
    // before, a national team's offer.
    bool diceNo(const QString& titolo, const QString& testo) {
        if (strade_.rifiutaSorteggi && testo.startsWith(QLatin1String("Volete assistere al sorteggio"))) {
            if (sorteggiGuardati_.contains(titolo)) return true;
            sorteggiGuardati_.insert(titolo);
            return false;
        }
        if (strade_.rifiutaTorneo && testo.startsWith(QLatin1String("Congratulazioni! La Federazione Pallacanestro")) &&
            testo.endsWith(QLatin1String("Accettate l'invito?")))
            return true;
        return false;
    }

    // ---- the steps, one per screen --------------------------------------------------

    void nuovaCarriera(NuovaCarriera* s) {
        s->Text1->clear();
        Scrivi(s->Text1, QStringLiteral("Mario Rossi"));
        Clic(s->CasaImg[0]);  // the first club offered, a C1 club
        Clic(s->SSCommand10);
    }

    // The strongest of each role in turn (the drop-down's choice, then its
    // load button), until twelve; then Continue.
    void convocazioni(Convocazioni* c) {
        for (int giro = 0; giro < 6 && c->ContaConvocati() < kConvocati; ++giro)
            for (int ruolo = 0; ruolo < 5 && c->ContaConvocati() < kConvocati; ++ruolo) {
                c->ScegliRuolo(ruolo);
                Clic(c->cmdEstrai);
                if (c->righe[0].Agg->isVisible()) Clic(c->righe[0].Agg);
            }
        Clic(c->SSCommand10);
    }

    // The wheel, on a fast timer until the last nation is placed; then Continue.
    void sorteggio(SorteggioNazionale* s) {
        if (s->finito()) {
            Clic(s->SSCommand10);
            return;
        }
        s->TimerRuota->setInterval(0);
        s->TimerBiglietto->setInterval(0);
        QSignalSpy finito(s, &SorteggioNazionale::sorteggioFinito);
        Clic(s->imgCage);
        if (!s->finito() && !finito.wait(60000)) fallisci(QStringLiteral("il sorteggio non finisce"));
    }

    void amichevoli(Amichevoli* s) {
        nessunGiornoColPlanner(s);
        // two friendlies against the first clubs of the list, the second at home
        Clic(s->Logo[0]);
        Clic(s->Logo[1]);
        Clic(s->Localit[1]);
        Clic(s->SSCommand10);
    }

    // While the planner is open no day passes: the desk shows no button that
    // runs one (and were one there, a click on it would change nothing), a
    // click on the top bar (which rebuilds the desk) brings none back, and
    // the planner offers no date on or before the last day played.
    void nessunGiornoColPlanner(Amichevoli* s) {
        MDIMain* f = frame_.get();
        if (ctx().StagioneFinita) altoDellaFineStagione(s->objectName(), s);  // the summer's, not a new career's
        const Data oggi = ctx().DataCorrente;
        const auto giocate = [] {
            return DbSav().scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE PF <> 0").arg(TabCalendario())).toInt();
        };
        const int prima = giocate();
        const auto pulsantiDelGiorno = [f] { return f->bottom() && f->bottom()->isVisible(); };
        if (pulsantiDelGiorno()) {
            fallisci(QStringLiteral("i pulsanti del giorno accanto al planner delle amichevoli"));
            Clic(f->bottom()->Image3);
            test::Elabora();
        }
        if (f->alto() && f->alto()->isVisible()) {
            Clic(f->alto());
            test::Elabora();
            if (pulsantiDelGiorno()) fallisci(QStringLiteral("i pulsanti del giorno tornano col planner aperto"));
        }
        if (giocate() != prima || ctx().DataCorrente != oggi)
            fallisci(QStringLiteral("un giorno passa col planner delle amichevoli aperto"));
        const auto ultima =
            Data::daIso(DbSav().scalar(QStringLiteral("SELECT MAX(Data) FROM %1 WHERE PF <> 0").arg(TabCalendario())).toString());
        for (QLabel* d : s->Dat) {
            const auto data = Data::daTesto(d->text());
            if (data && ultima && *data <= *ultima) fallisci(QStringLiteral("il planner offre il %1, giorno già passato").arg(d->text()));
        }
        ++plannerControllati_;
    }

    // While the season's end waits on its screens no day can run and nothing
    // of the desk acts behind them, however the season end began (the last
    // day played, or a career loaded between that day and its end): the side
    // bar (the news among its buttons), the bottom bar (the day's advance and
    // continue-until) and the standings are away, and a click on the top bar
    // (which rebuilds the desk) brings none of them back.
    void nessunaScrivaniaConLaFineStagione(QWidget* s) {
        MDIMain* f = frame_.get();
        altoDellaFineStagione(s->objectName(), s);
        const auto barre = [f] {
            QStringList b;
            if (f->lato() && f->lato()->isVisible()) b << QStringLiteral("barra laterale");
            if (f->bottom() && f->bottom()->isVisible()) b << QStringLiteral("barra in basso");
            if (f->classLato() && f->classLato()->isVisible()) b << QStringLiteral("classifica");
            return b.join(QStringLiteral(", "));
        };
        if (const QString b = barre(); !b.isEmpty()) {
            fallisci(QStringLiteral("la scrivania (%1) accanto a %2 della fine stagione").arg(b, s->objectName()));
            return;
        }
        if (f->alto() && f->alto()->isVisible()) {
            Clic(f->alto());
            test::Elabora();
            if (const QString b = barre(); !b.isEmpty())
                fallisci(QStringLiteral("la scrivania (%1) torna accanto a %2 della fine stagione").arg(b, s->objectName()));
        }
        ++fineStagioneControllate_;
    }

    // Over the season's end and the summer's screens (the winner card, the
    // summary, the change of club, the renewals, the registration, the
    // awards, the friendlies planner) the top bar stands as over a day
    // played with the advance button, whatever the road that led there
    // (continue-until, a load): above the screen, on the last day played
    // (no day has been played since), with the club the player coaches now
    // and its money.
    void altoDellaFineStagione(const QString& nome, const QWidget* s) {
        MDIMain* f = frame_.get();
        const Alto* a = f->alto();
        if (!a || !a->isVisible()) {
            fallisci(QStringLiteral("nessuna barra in alto accanto a %1").arg(nome));
            return;
        }
        if (s && s->geometry().top() < a->geometry().bottom())
            fallisci(
                QStringLiteral("%1 sale sulla barra in alto (%2 < %3)").arg(nome).arg(s->geometry().top()).arg(a->geometry().bottom()));
        const QString ultimo = DataEstesa(UltimaDataGiocata());
        if (a->Data->text() != ultimo)
            fallisci(QStringLiteral("la barra in alto accanto a %1 dice il %2 invece del %3, l'ultimo giorno giocato")
                         .arg(nome, a->Data->text(), ultimo));
        const auto intero = [](const QLabel* l) { return l->toolTip().isEmpty() ? l->text() : l->toolTip(); };
        const QString club =
            DbSav()
                .scalar(QStringLiteral("SELECT Squadra || ' ' || Citta FROM %1 WHERE Id = ?").arg(TabSquadre()), {ctx().IdSquadraUtente})
                .toString();
        if (intero(a->txtCasa) != club || a->Cassa->text() != CassaUtente())
            fallisci(QStringLiteral("la barra in alto accanto a %1 mostra %2 (%3) invece di %4 (%5)")
                         .arg(nome, intero(a->txtCasa), a->Cassa->text(), club, CassaUtente()));
    }

    // While a day's results are up, the top bar shows the day to come and
    // the user's match of it (the match just played is over): as the
    // calendar has it once the day is committed.
    void altoSulGiornoDopo(QWidget* s) {
        MDIMain* f = frame_.get();
        if (!f->alto() || !f->alto()->isVisible()) return;
        const QString cal = TabCalendario(), squadre = TabSquadre();
        const auto giorno = Data::daIso(DbSav().scalar(QStringLiteral("SELECT MIN(Data) FROM %1 WHERE PF < 1").arg(cal)).toString());
        if (!giorno) return;
        const auto nome = [&](int id) {
            return DbSav().scalar(QStringLiteral("SELECT Squadra || ' ' || Citta FROM %1 WHERE Id = ?").arg(squadre), {id}).toString();
        };
        QString casa = nome(ctx().IdSquadraUtente), ospiti = QStringLiteral("Nessuna Partita!");
        {
            Cursore c = DbSav().query(
                QStringLiteral("SELECT Casa, Ospiti FROM %1 WHERE Data = ? AND Vista = ? ORDER BY Serie, rowid LIMIT 1").arg(cal),
                {giorno->iso(), ctx().IdSquadraUtente});
            if (c.next()) {
                casa = nome(c.valore(0).toInt());
                ospiti = nome(c.valore(1).toInt());
            }
        }
        const auto intero = [](const QLabel* l) { return l->toolTip().isEmpty() ? l->text() : l->toolTip(); };
        const Alto* a = f->alto();
        const QString visto = a->Data->text() + QStringLiteral(": ") + intero(a->txtCasa) + QStringLiteral(" - ") + intero(a->txtOspiti);
        const QString atteso = DataEstesa(*giorno) + QStringLiteral(": ") + casa + QStringLiteral(" - ") + ospiti;
        if (visto != atteso)
            fallisci(QStringLiteral("la barra in alto accanto a %1 dice \"%2\" invece di \"%3\"").arg(s->objectName(), visto, atteso));
        ++risultatiControllati_;
        // the picture of the first results after a match of the user's club
        const bool dopoLaPartita =
            DbSav()
                .scalar(QStringLiteral(
                            "SELECT count(*) FROM %1 WHERE Vista = ? AND PF <> 0 AND Data = (SELECT MAX(Data) FROM %1 WHERE PF <> 0)")
                            .arg(cal),
                        {ctx().IdSquadraUtente})
                .toInt() > 0;
        if (dopoLaPartita && !fotoDopoLaPartita_) {
            fotoDopoLaPartita_ = true;
            foto(QStringLiteral("RisultatiDopoLaPartita"));
        }
    }

    // The lower-series cup's display switched off (its days then only
    // simulated), unless the walk keeps its screens.
    void opzioni(Preferenze* s) {
        if (Immagine* cob = s->casella(QStringLiteral("COB")); !strade_.coppaB && cob && cob->tag() == QLatin1String("1")) Clic(cob);
        Clic(s->SSCommand1);
    }

    // The ledger leads to the TV rights until they are signed, then back to
    // the desk; on the road of the refusal it is left as it is.
    void finanze(Finanze* s) { Clic(TVFirmata() || strade_.tvDalRifiuto ? s->SSCommand10 : s->SSCommand3); }

    void dirittiTV(DirittiTV* s) {
        Clic(s->SSRibbon1[3]);  // the highlighted offer is the one signed
        Clic(s->SSCommand10);
    }

    void sponsor(Sponsor* s) {
        for (int i : {0, 3, 5})
            if (s->chkSponsor[static_cast<size_t>(i)]->isEnabled()) Clic(s->chkSponsor[static_cast<size_t>(i)]);
        Clic(s->SSCommand10);
    }

    void prePartita(PrePartita* s) {
        if (s->Label2->text() != QLatin1String("Tv")) Clic(s->cmdScore);  // the match on TV
        Clic(s->SSCommand10);
    }

    // The live match on TV: the clock runs as fast as the test lets it; at
    // its stops the player makes the changes that are due and starts it
    // again; at the end Continue. Interval by interval (when allowed): the
    // changes due, then Continue at each stop.
    void gara(Gara* g) {
        const Partita& p = g->partita();
        if (p.PuntiCasa + p.PuntiOspiti > 20) visto(QStringLiteral("Gara"));
        if (g->terminata()) {
            // Continue closes the ended match, its final whistle written or
            // refused: a window that outlives a few of its clicks never goes
            if (g != garaFinita_) {
                garaFinita_ = g;
                continuaSullaFinita_ = 0;
                ++partite_;
                // the live match is shown to the observer as it ends, its figures whole
                if (osservaSchermi_) osservaSchermi_(g);
            } else if (++continuaSullaFinita_ > 3) {
                fallisci(QStringLiteral("la partita finita non si chiude con Continua"));
                g->hide();
                return;
            }
            poi([b = QPointer<QWidget>(g->SSCommand10)] { Clic(b); });
            return;
        }
        // The match over, its window waits on its final whistle, written at
        // once: one still waiting past a deadline only a hang reaches never
        // ends (an error of the final whistle gone astray).
        if (p.Finita()) {
            if (g != garaSulFischio_) {
                garaSulFischio_ = g;
                fischio_.start();
            } else if (fischio_.hasExpired(60'000)) {
                fallisci(QStringLiteral("la partita finita non arriva al fischio finale"));
                g->hide();
                return;
            }
        }
        if (!g->modoTV() && soloTV_) {
            fallisci(QStringLiteral("la partita non è in modalità TV"));
            return;
        }
        if (g->Timer1->interval() != 0) g->Timer1->setInterval(0);
        if (g->orologioInCorso() || g->occupato()) return;
        if (!p.GiocatoriDaSostituireUtente().empty()) {
            const auto cambio = CambioDovuto(p);
            if (!cambio) {
                fallisci(QStringLiteral("nessun cambio possibile in panchina"));
                return;
            }
            poi([g = QPointer<Gara>(g), cambio] {
                if (g) CliccaCambio(g, *cambio);
            });
            return;
        }
        // the clock again, or the next interval
        poi([b = QPointer<QWidget>(g->modoTV() ? g->cmdStop : g->SSCommand10)] { Clic(b); });
    }

    void risultati(Risultati* s) {
        altoSulGiornoDopo(s);
        Clic(s->SSCommand10);
    }

    // The first club that offers a job is taken (Continue twice when the
    // club answers with its counter-offer); without offers the coach stays.
    // On the road of the no, every offer is declined: no club ticked, he stays.
    void cambiaSquadra(CambiaSquadra* s) {
        if (s->CasaImg[1]->isVisible() && strade_.restaNelClub) {
            rifiuti_ << QStringLiteral("CambiaSquadra: ") + s->SquadraL[1]->text();
        } else if (s->CasaImg[1]->isVisible() && !s->ok[1]->isVisible()) {
            Clic(s->CasaImg[1]);
        }
        Clic(s->SSCommand10);
    }

    // The squad, opened by the refusal of an unfit starter: the automatic
    // order, then any player still unfit among the twelve swapped with a fit
    // one beyond them, two names clicked.
    void rosa(Rosa* s) {
        Clic(s->SSCommand1);
        const auto abile = [s](size_t k) { return s->righe()[k].forma > 0 && s->Righe[k].ImgInf->toolTip().isEmpty(); };
        for (size_t k = 0; k < std::min<size_t>(12, s->righe().size()); ++k) {
            if (abile(k)) continue;
            for (size_t j = 12; j < s->righe().size(); ++j) {
                if (!abile(j)) continue;
                Clic(s->Righe[k].Nome);
                Clic(s->Righe[j].Nome);
                break;
            }
        }
        Clic(s->SSCommand10);
    }

    // Each offer is answered in the dialog: the squad keeps at least
    // thirteen players, the first offer is thought over once.
    void contratti(Contratti* s) {
        for (size_t k = 0; k < s->righe().size(); ++k) {
            const StatoContratto st = s->righe()[k].statoContratto;
            if (st == StatoContratto::Offerta || st == StatoContratto::RichiestaPrestito) {
                Clic(s->Roster[k].Lock);
                return;  // the roster reloads: the next round sees the rest
            }
        }
        Clic(s->SSCommand10);
    }

    void rispondiOfferta(MsgVendi* v) {
        visto(QStringLiteral("MsgVendi"));
        ++offerte_;
        QWidget* tasto = v->Command2;
        if (!pensato_) {
            pensato_ = true;
            tasto = v->Command3;
        } else if (strade_.rifiutaOfferta && !offertaRifiutata_) {
            offertaRifiutata_ = true;  // Command2 refuses
            rifiuti_ << QStringLiteral("Offerta: ") + v->msg->text();
        } else if (frame_ && squadra() > 13) {
            tasto = v->Command1;
        }
        messaggi_ << QStringLiteral("Offerta: ") + v->msg->text();
        poi([tasto = QPointer<QWidget>(tasto)] { Clic(tasto); });
    }

    static int squadra() {
        return DbSav()
            .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra = ?").arg(TabGiocatori()), {ctx().IdSquadraUtente})
            .toInt();
    }

    test::CartellaGioco cartella_{true};
    std::unique_ptr<MDIMain> frame_;
    std::map<QString, Passo> passi_;
    QTimer sorveglianza_;
    std::function<bool(QWidget*)> osserva_;
    std::function<void(MDIMain&)> osservaSoloAlto_;
    Passo osservaSchermi_;
    QString fermaA_;
    bool soloTV_ = true;
    bool inCorso_ = false;
    bool inVisita_ = false;
    QString errore_;
    QStringList messaggi_;
    QStringList schermiVisti_;
    int partite_ = 0;
    int offerte_ = 0;
    int plannerControllati_ = 0;
    int fineStagioneControllate_ = 0;
    int risultatiControllati_ = 0;
    int clicSoloAlto_ = 0;
    bool fotoDopoLaPartita_ = false;
    bool pensato_ = false;
    StradeDelNo strade_;
    bool offertaRifiutata_ = false;
    QSet<QString> sorteggiGuardati_;
    QStringList rifiuti_;
    QHash<QString, int> passiEseguiti_;
    QHash<QString, int> modaliAperte_;
    QPointer<QWidget> ultimaModale_;
    QPointer<Gara> garaFinita_;  // the ended match whose Continue was clicked
    int continuaSullaFinita_ = 0;
    QPointer<Gara> garaSulFischio_;  // the match over, waiting on its final whistle since `fischio_`
    QElapsedTimer fischio_;
    int stessoSchermo_ = 0;
    Data giornoPrima_;
    qsizetype messaggiPrima_ = 0;
    QString ultimoFermo_;
    bool secondiDelGiocatore_ = false;  // the game's clock moved on at each action (orologioDelGiocatore)
};

}  // namespace corvana::test
