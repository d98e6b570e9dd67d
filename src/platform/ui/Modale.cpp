#include "platform/ui/Modale.h"
#include "platform/base/CasualeVista.h"
#include "platform/base/Diagnostica.h"
#include "platform/base/Interruzione.h"
#include "platform/base/Stato.h"
#include "platform/db/Conferme.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>

namespace corvana {

namespace {
bool uscita = false;
const AzzeraStato azzeraUscita(
    "uscitaRichiesta", [] { uscita = false; }, [] { uscita = true; },
    [] { return ConfrontaParti({"uscita"}, std::tie(uscita), std::tuple(false)); });

// An action's wait (a modal window, a loop of its own), and the error that ended it.
struct Attesa;
// The innermost one: it follows the calls of EseguiModale and EseguiAttesa,
// set and put back by each, so it needs no reset.
Attesa* attesa = nullptr;

struct Attesa {
    explicit Attesa(std::function<void()> fine) : termina(std::move(fine)), esterna(std::exchange(attesa, this)) {}
    ~Attesa() { attesa = esterna; }
    Attesa(const Attesa&) = delete;
    Attesa& operator=(const Attesa&) = delete;
    const std::function<void()> termina;  // ends the wait: the window hidden, the loop quit
    Attesa* const esterna;                // the wait under it
    std::exception_ptr errore;
};

// Runs one wait; the error that ended it, if any.
std::exception_ptr Attendi(const std::function<void()>& fine, const std::function<void()>& esegui) {
    Attesa questa(fine);
    esegui();
    return questa.errore;
}

// Wiring, set once by the application object.
AvvisoErrori& avvisoErrori() {
    static AvvisoErrori a;
    return a;
}

void Avvisa(const std::exception& e, const QObject* dove, bool scrittaInParte) {
    if (avvisoErrori()) avvisoErrori()(e, TitoloDi(dove), scrittaInParte);
    else qCCritical(logDatabase).noquote() << "Errore di un gestore non riportato:" << QString::fromUtf8(e.what());
}

// The edges the running code is inside: each AlBordo counts itself and
// takes itself off as it returns, so it needs no reset.
int bordi = 0;

struct Bordo {
    Bordo() { ++bordi; }
    ~Bordo() { --bordi; }
    Bordo(const Bordo&) = delete;
    Bordo& operator=(const Bordo&) = delete;
};

// What the guard of a handler names: its object's class, without the game's namespace.
const char* NomeDelGestore(const QObject* dove) {
    if (!dove) return "un gestore";
    const char* classe = dove->metaObject()->className();
    const char* fine = std::strrchr(classe, ':');
    return fine ? fine + 1 : classe;
}

const char* const kTitolo = "titoloSchermo";
const char* const kIntestazione = "intestazioneSchermo";
}  // namespace

void RichiediUscita(int codice) {
    uscita = true;
    QCoreApplication::exit(codice);
}

bool UscitaRichiesta() { return uscita; }

int EseguiModale(QDialog& finestra) {
    if (uscita) throw Interruzione{};
    int esito = 0;
    const std::exception_ptr errore = Attendi([&finestra] { finestra.hide(); }, [&] { esito = finestra.exec(); });
    if (errore) {
        finestra.hide();
        std::rethrow_exception(errore);
    }
    // A window closed through its buttons is hidden; one still showing was
    // left by an event loop told to end.
    if (uscita || finestra.isVisible()) {
        finestra.hide();
        throw Interruzione{};
    }
    return esito;
}

void EseguiAttesa(QEventLoop& ciclo) {
    if (uscita) throw Interruzione{};
    const std::exception_ptr errore = Attendi([&ciclo] { ciclo.quit(); }, [&ciclo] { ciclo.exec(); });
    if (errore) std::rethrow_exception(errore);
    if (uscita) throw Interruzione{};
}

bool RiportaAllAzione(std::exception_ptr errore) {
    if (!attesa) return false;
    // The first error ends the wait; what follows it before the wait is
    // over comes from the same failure.
    if (!attesa->errore) attesa->errore = std::move(errore);
    attesa->termina();
    return true;
}

void AlBordo(const QObject* dove, const std::function<void()>& gestore) noexcept {
    const Bordo bordo;
    // Outside the game's own work a handler only shows.
    std::optional<SoloVista> vista;
    if (!LavoroDelGiocoInCorso()) vista.emplace(NomeDelGestore(dove));
    // what the handler had written for good before it failed (an action of
    // its own that worked, then a read after it)
    const unsigned long conferme = ScrittureConfermate();
    try {
        gestore();
    } catch (...) {
        ErroreDiUnGestore(std::current_exception(), dove, ScrittureConfermate() != conferme);
    }
}

int BordiAperti() { return bordi; }

void ErroreDiUnGestore(std::exception_ptr errore, const QObject* dove, bool scrittaInParte) noexcept {
    try {
        try {
            std::rethrow_exception(errore);
        } catch (const Interruzione&) {
            // The game is ending: the action was abandoned and rolled back.
        } catch (const std::exception& e) {
            if (uscita) {
                qCWarning(logDatabase).noquote() << QString::fromUtf8(e.what());
                return;
            }
            // The action waiting fails with it: its wait ends, and its
            // runner rolls it back and tells it.
            if (!RiportaAllAzione(errore)) Avvisa(e, dove, scrittaInParte);
        } catch (...) {
            if (!uscita && !RiportaAllAzione(errore)) Avvisa(std::runtime_error("eccezione sconosciuta"), dove, scrittaInParte);
        }
    } catch (...) {
        // telling it failed too: nothing more can be said
    }
}

void ImpostaAvvisoErrori(AvvisoErrori avviso) { avvisoErrori() = std::move(avviso); }

void ImpostaTitolo(QObject* finestra, const QString& titolo, const QLabel* intestazione) {
    finestra->setProperty(kTitolo, titolo);
    finestra->setProperty(kIntestazione, QVariant::fromValue(QPointer<QObject>(const_cast<QLabel*>(intestazione))));
}

QString TitoloDi(const QObject* parte) {
    for (const QObject* o = parte; o; o = o->parent())
        if (const QVariant t = o->property(kTitolo); t.isValid()) {
            if (const auto* i = qobject_cast<const QLabel*>(o->property(kIntestazione).value<QPointer<QObject>>().data()))
                if (QString h = TestoIntestazione(*i); !h.isEmpty()) return h;
            return t.toString();
        }
    return {};
}

QString TestoIntestazione(const QLabel& intestazione) {
    return intestazione.text().isEmpty() ? intestazione.accessibleName() : intestazione.text();
}

}  // namespace corvana
