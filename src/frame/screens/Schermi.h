#pragma once
// The screens of the game by name, and the GUI side of the screen port:
// opening a screen creates it as a child window of the main frame's desk.
#include "core/Parametri.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <functional>

namespace corvana {

class RegistroSchermi final : public PortaSchermi {
public:
    using Fabbrica = std::function<QWidget*(QWidget* desk, const ParametriSchermo&)>;

    static RegistroSchermi& istanza();
    void registra(const QString& nome, Fabbrica f) { fabbriche_.insert(nome, std::move(f)); }
    // A screen that takes parameters names them (`chiavi`), and its factory
    // reads them with Parametro(): opening it with another name (a misspelt
    // key, which would read as 0) is a fault, reported on stderr and in the
    // game's message box.
    void registra(const QString& nome, QStringList chiavi, Fabbrica f) {
        chiavi_.insert(nome, std::move(chiavi));
        registra(nome, std::move(f));
    }
    // A screen the game may ask for again while it is open (the season end's
    // screens, when the chain is taken up again): the open one comes to the
    // front instead of a second one.
    void registraUnica(const QString& nome, Fabbrica f) {
        registra(nome, std::move(f));
        uniche_.insert(nome);
    }
    void registraUnica(const QString& nome, QStringList chiavi, Fabbrica f) {
        chiavi_.insert(nome, std::move(chiavi));
        registraUnica(nome, std::move(f));
    }
    bool esiste(const QString& nome) const { return fabbriche_.contains(nome); }
    QStringList nomi() const { return fabbriche_.keys(); }
    // The desk's rebuild, which screens and logic ask for by the name
    // "AggiornaPannelli" where a next screen would go: an action of the
    // frame, not a screen. Without one the name goes to the autopilot.
    void impostaAggiornaPannelli(std::function<void()> azione) { aggiornaPannelli_ = std::move(azione); }
    // Creates and shows the screen; returns it (nullptr for an unknown name).
    QWidget* crea(const QString& nome, const ParametriSchermo& p = {});
    // Opens a registered screen; a name without a screen goes to the autopilot.
    void apri(const QString& nome, const ParametriSchermo& p) override;

    void impostaDesk(QWidget* desk) { desk_ = desk; }
    QWidget* desk() const { return desk_; }

private:
    QHash<QString, Fabbrica> fabbriche_;
    std::function<void()> aggiornaPannelli_;
    QSet<QString> uniche_;
    QHash<QString, QStringList> chiavi_;
    QPointer<QWidget> desk_;
};

// Opens a screen by name through the screen port.
void ApriSchermo(const QString& nome, const ParametriSchermo& p = {});
bool SchermoDisponibile(const QString& nome);
// A screen's way out: closes it once (`chiuso` guards a second click while it
// goes) and opens the named screen; "AggiornaPannelli" gives the desk back.
void LasciaSchermo(QWidget* schermo, bool& chiuso, const QString& poi, const ParametriSchermo& p = {});

// Runs what a button asks of the game: the one runner of every button. A
// failure (the action's transaction rolled back, its random draws put back
// with those the click made before it) is shown in the game's message box
// under `titolo`, and the answer is then false. The player reads what is
// true: nothing was changed, with the reason; the reason alone when part of
// the click was committed before the failure (a day played, then a screen
// after it); the season end's stop when the action went on with it and it
// stopped. The game ending (Interruzione) passes through.
bool EseguiAzione(const std::function<void()>& azione, const QString& titolo = QStringLiteral("Corvana"));

}  // namespace corvana
