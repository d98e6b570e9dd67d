#include "frame/screens/Schermi.h"

#include "core/Agganci.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Messaggi.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/MDIMain.h"
#include "platform/base/Casuale.h"
#include "platform/base/CasualeVista.h"
#include "platform/base/Interruzione.h"
#include "platform/db/Conferme.h"
#include "platform/db/Database.h"
#include "platform/ui/Modale.h"

#include <QLabel>
#include <QScopeGuard>
#include <utility>

namespace corvana {

namespace {

// The runners under way, nested or not: back to 0 as each returns, nothing
// to reset.
int azioniInCorso = 0;
// The handlers' edges the innermost runner's action began inside (a handler
// called while it waits is inside one more): put back as each runner
// returns, nothing to reset either.
int bordiDellAzione = -1;

// A runner's action under way, inside those around it.
class AzioneAperta {
public:
    AzioneAperta()
        : bordiFuori_(std::exchange(bordiDellAzione, BordiAperti())), fuori_(std::exchange(interna, this)), fermate_(ctx().FermateSegnate) {
        ++azioniInCorso;
    }
    ~AzioneAperta() {
        --azioniInCorso;
        bordiDellAzione = bordiFuori_;
        interna = fuori_;
    }
    AzioneAperta(const AzioneAperta&) = delete;
    AzioneAperta& operator=(const AzioneAperta&) = delete;

    // Whether the season end stands stopped by a stop marked while this
    // action ran (a step it ran failed, or a take-up of it stopped again),
    // not told yet: not one that stood before its click.
    bool fermataSua() const { return FineStagioneFermata() && ctx().FermateSegnate != fermate_; }
    // The stop told, once: no runner around this one tells it again.
    void fermataDetta() {
        for (AzioneAperta* a = this; a; a = a->fuori_) a->fermate_ = ctx().FermateSegnate;
    }

private:
    // The innermost action under way: put back as each runner returns,
    // nothing to reset.
    static inline AzioneAperta* interna = nullptr;
    int bordiFuori_;
    AzioneAperta* fuori_;
    unsigned long fermate_;
};

EsitoAzione Fallita(const std::exception& e, unsigned long conferme, const QString& titolo, AzioneAperta& aperta) {
    RipristinaEstrazioni();
    const EsitoAzione esito = ScrittureConfermate() != conferme ? EsitoAzione::ScrittaInParte : EsitoAzione::NullaScritto;
    // No next day of continue-until after a failure the player has to read.
    statoFrame().ContinuaFinoAllaFine = false;
    // The season end the action went on with stopped on the way: told as
    // its stop, under its own title; what it did before the step that
    // failed stays done. A stop that stood before the click, and stands
    // still, is none of this click's: what failed is told as its own.
    const bool fermata = aperta.fermataSua();
    // What the top bar showed of the undone work goes with it before he reads
    // why; a stopped season end's line comes once its stop is told.
    if (MDIMain* f = MDIMain::corrente(); f && !fermata) f->PresenteAnnullato();
    if (fermata) {
        MostraFineStagioneFermata(e);
        aperta.fermataDetta();
    } else {
        // Part of the click stays written (a day committed, then what shows
        // it failed): the reason alone, which says nothing saved was lost.
        MostraFallimento(e, titolo, esito == EsitoAzione::ScrittaInParte);
    }
    return esito;
}

// A screen's making: false when it failed, its draws put back and told under
// the screen's title. What it cannot keep to itself goes on: the game
// ending, a read SQLite answered by ending the open transaction, and any
// failure of a screen made as a step of a runner's action, which that
// action's runner tells.
bool Fatto(const std::function<void()>& fai, const QString& titolo) {
    const TentativoRaccolto tentativo;
    const auto rifiutato = [&titolo](const std::exception& e) {
        RipristinaEstrazioni();
        MostraFallimento(e, titolo);
        return false;
    };
    try {
        fai();
        return true;
    } catch (const Interruzione&) {
        throw;
    } catch (const ErroreDb& e) {
        ProseguiSenzaLettura(e);
        if (PassoDiUnAzione()) throw;
        return rifiutato(e);
    } catch (const std::exception& e) {
        if (PassoDiUnAzione()) throw;
        return rifiutato(ErroreDelGioco(e.what()));
    } catch (...) {
        if (PassoDiUnAzione()) throw;
        return rifiutato(ErroreDelGioco("eccezione sconosciuta"));
    }
}

}  // namespace

RegistroSchermi& RegistroSchermi::istanza() {
    static RegistroSchermi r;
    return r;
}

const AzzeraStato RegistroSchermi::azzeramento_(
    "registroSchermi",
    [] {
        RegistroSchermi& r = istanza();
        r.fabbriche_.clear();
        r.titoli_.clear();
        r.intestazioni_.clear();
        r.viste_.clear();
        r.aggiornaPannelli_ = nullptr;
        r.uniche_.clear();
        r.chiavi_.clear();
    },
    [] {
        RegistroSchermi& r = istanza();
        r.registraUnica(QStringLiteral("ProvaAzzeramento"), QStringLiteral("Prova"), {QStringLiteral("Modo")},
                        [](QWidget*, const ParametriSchermo&) -> QWidget* { return nullptr; });
        r.intestazioni_.insert(QStringLiteral("ProvaAzzeramento"), [](const QWidget*) -> const QLabel* { return nullptr; });
        r.viste_.insert(QStringLiteral("ProvaAzzeramento"), [](const ParametriSchermo&) { return QStringLiteral("Prova"); });
        r.impostaAggiornaPannelli([] {});
    },
    [] {
        const auto campi = [](const RegistroSchermi& r) {
            return std::tie(r.fabbriche_, r.titoli_, r.intestazioni_, r.viste_, r.aggiornaPannelli_, r.uniche_, r.chiavi_);
        };
        const RegistroSchermi nuovo;
        return ConfrontaParti({"fabbriche", "titoli", "intestazioni", "viste", "aggiornaPannelli", "uniche", "chiavi"}, campi(istanza()),
                              campi(nuovo));
    });

QWidget* RegistroSchermi::crea(const QString& nome, const ParametriSchermo& p) {
    bool rifiutata = false;
    return crea(nome, p, rifiutata);
}

QWidget* RegistroSchermi::crea(const QString& nome, const ParametriSchermo& p, bool& rifiutata) {
    rifiutata = false;
    const auto it = fabbriche_.constFind(nome);
    if (it == fabbriche_.constEnd()) return nullptr;
    const SchermoInApertura apertura(nome, chiavi_, p);
    if (uniche_.contains(nome) && desk_)
        for (QWidget* aperta : desk_->findChildren<QWidget*>(nome, Qt::FindDirectChildrenOnly))
            if (aperta->isVisible()) {
                aperta->raise();
                return aperta;
            }
    bool* const fuori = std::exchange(rifiutata_, &rifiutata);
    const auto rimetti = qScopeGuard([this, fuori] { rifiutata_ = fuori; });
    // A screen shows what the game has done: while it is made, shown and
    // filled the game's generator is not for it. The game's own work it
    // runs as it opens says so: an opening, or any action, through the
    // runner; the draws a screen makes as the game's, with DelGioco.
    const QByteArray cosa = (QStringLiteral("lo schermo ") + nome).toUtf8();
    const SoloVista vista(cosa.constData());
    QWidget* w = nullptr;
    // what fails before its heading reads is told under the view asked for
    const QString titoloDellaVista = titolo(nome, p);
    inCreazione_.append({nome, titoloDellaVista});
    const auto creato = qScopeGuard([this] { inCreazione_.removeLast(); });
    if (!Fatto([&] { w = (*it)(desk_, p); }, titoloDellaVista)) {
        rifiutata = true;
        return nullptr;
    }
    if (w) {
        w->setObjectName(nome);
        const auto intestazione = intestazioni_.constFind(nome);
        ImpostaTitolo(w, titoloDellaVista, intestazione != intestazioni_.constEnd() ? (*intestazione)(w) : nullptr);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        w->raise();
    }
    return w;
}

QString RegistroSchermi::titolo(const QString& nome, const QWidget* schermo) const {
    if (const auto i = intestazioni_.constFind(nome); schermo && i != intestazioni_.constEnd())
        if (const QLabel* l = (*i)(schermo))
            if (QString h = TestoIntestazione(*l); !h.isEmpty()) return h;
    for (auto c = inCreazione_.crbegin(); c != inCreazione_.crend(); ++c)
        if (c->nome == nome) return c->titolo;
    return titoli_.value(nome);
}

QString RegistroSchermi::titolo(const QString& nome, const ParametriSchermo& p) const {
    if (const auto v = viste_.constFind(nome); v != viste_.constEnd())
        if (QString t = (*v)(p); !t.isEmpty()) return t;
    return titoli_.value(nome);
}

void RegistroSchermi::registraConApertura(const QString& nome, const QString& titolo, std::function<void()> apertura, Fabbrica f) {
    registra(nome, titolo,
             [this, titolo, apertura = std::move(apertura), f = std::move(f)](QWidget* desk, const ParametriSchermo& p) -> QWidget* {
                 if (EseguiAzione(apertura, titolo)) return f(desk, p);
                 // told to this screen's making (those opened inside the opening
                 // have given the place back)
                 *rifiutata_ = true;
                 return nullptr;
             });
}

void RegistroSchermi::apri(const QString& nome, const ParametriSchermo& p) {
    // This opening answers the asker; whatever opens inside it, its own.
    bool* const richiesta = std::exchange(richiesta_, nullptr);
    // what the game shows next comes after the summary of the user's match
    ChiamaAggancio("attendiRiepilogoGara", agganciFrame().attendiRiepilogoGara);
    if (aggiornaPannelli_ && nome == QLatin1String("AggiornaPannelli")) {
        aggiornaPannelli_();
        return;
    }
    // A screen not on screen yet runs as the autopilot runs it (its Continue).
    if (!fabbriche_.contains(nome)) {
        autopilota().apri(nome, p);
        return;
    }
    bool rifiutata = false;
    crea(nome, p, rifiutata);
    if (richiesta) *richiesta = rifiutata;
}

RegistroSchermi::Richiesta::Richiesta(bool& rifiutata) : fuori_(std::exchange(istanza().richiesta_, &rifiutata)) { rifiutata = false; }
RegistroSchermi::Richiesta::~Richiesta() { istanza().richiesta_ = fuori_; }

bool ApriSchermo(const QString& nome, const ParametriSchermo& p) {
    bool rifiutata = false;
    const RegistroSchermi::Richiesta richiesta(rifiutata);
    PortaSch().apri(nome, p);
    return !rifiutata;
}

QString TitoloDelloSchermo(const QWidget* parte) {
    if (QString t = TitoloDi(parte); !t.isEmpty()) return t;
    const RegistroSchermi& r = RegistroSchermi::istanza();
    for (const QWidget* w = parte; w; w = w->parentWidget())
        if ((w->isWindow() || w->parentWidget() == r.desk()) && r.esiste(w->objectName())) return r.titolo(w->objectName(), w);
    return r.titolo(r.inCreazione());
}

bool SchermoDisponibile(const QString& nome) { return RegistroSchermi::istanza().esiste(nome); }

bool LasciaSchermo(QWidget* schermo, bool& chiuso, const QString& poi, const ParametriSchermo& p) {
    if (chiuso) return false;
    chiuso = true;
    // out of sight while the next one opens, closed once it has
    schermo->hide();
    if (!ApriSchermo(poi, p)) {
        schermo->show();
        chiuso = false;
        return false;
    }
    schermo->close();
    return true;
}

bool EseguiAzione(const std::function<void()>& azione, const QString& titolo) {
    return EseguiAzioneConEsito(azione, titolo) == EsitoAzione::Riuscita;
}

EsitoAzione EseguiAzioneConEsito(const std::function<void()>& azione, const QString& titolo) {
    // A piece of work (or part of the click's, when the click holds the
    // mark): nothing written, nothing drawn. Inside another action, which
    // goes on after it, it puts back its own draws alone.
    const TentativoRaccolto tentativo;
    // The game's own work, whatever only shows around it (a screen that
    // runs it as it is made): its draws are the game's.
    const LavoroDelGioco lavoro;
    const unsigned long conferme = ScrittureConfermate();
    const bool esterna = !AzioneInCorso();
    AzioneAperta aperta;
    try {
        azione();
    } catch (const Interruzione&) {
        throw;
    } catch (const ErroreDb& e) {
        return Fallita(e, conferme, titolo, aperta);
    } catch (const std::exception& e) {
        return Fallita(ErroreDelGioco(e.what()), conferme, titolo, aperta);
    } catch (...) {
        return Fallita(ErroreDelGioco("eccezione sconosciuta"), conferme, titolo, aperta);
    }
    // What the click committed shows on the top bar while its screen stays
    // open (a sale, a cut, a change of the line-up): read once the outermost
    // action is over, unless the bar was read whole after its last commit.
    if (esterna && ScrittureConfermate() != conferme)
        if (MDIMain* f = MDIMain::corrente()) f->PresenteConfermato();
    return EsitoAzione::Riuscita;
}

bool AzioneInCorso() { return azioniInCorso > 0; }

bool PassoDiUnAzione() { return azioniInCorso > 0 && BordiAperti() == bordiDellAzione; }

}  // namespace corvana
