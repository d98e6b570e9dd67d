#pragma once
// How game logic reaches the person: messages, screens, progress windows.
// The GUI wires real screens; tests and the simulator wire the autopilot.
#include <QString>
#include <QVariantMap>
#include <functional>

namespace corvana {

class PortaMessaggi {
public:
    virtual ~PortaMessaggi() = default;
    // Shows the game's message box and returns when it is closed. A yes/no
    // box writes "SI" or "NO" to ctx().RispostaMsg; an OK box leaves it.
    virtual void mostra(const QString& testo, const QString& tipo, const QString& titolo) = 0;
};

using ParametriSchermo = QVariantMap;

class PortaSchermi {
public:
    virtual ~PortaSchermi() = default;
    // Opens a screen by name ("PrePartita", "Risultati", …) with its parameters.
    virtual void apri(const QString& nome, const ParametriSchermo& parametri) = 0;
};

class PortaProgresso {
public:
    virtual ~PortaProgresso() = default;
    virtual void inizio(const QString& finestra, const QString& testo) = 0;
    virtual void avanzamento(int fatto, int totale, const QString& testo) = 0;
    virtual void fine(const QString& finestra) = 0;
};

struct Porte {
    PortaMessaggi* messaggi = nullptr;
    PortaSchermi* schermi = nullptr;
    PortaProgresso* progresso = nullptr;
    // The one notice that the game's present changed: whoever shows it (the
    // desk's top bar, over whatever screen is open) decides what to read
    // again. Unset (headless), nobody is told.
    std::function<void()> presente;
    // How the person takes up a season end that a step's error stopped, as
    // this front end offers it, said after why it stopped. Empty: the game's
    // own way, a click on the top bar.
    QString ripresaFineStagione;
    // Whether the log keeps the engine's own words after the game's for a
    // fault of the disk that a message told (the game's log does, for
    // whoever reads it; the simulator, whose log is its output, does not).
    bool dettaglioDelDisco = true;
};

// The ports in force. Unset ports fall back to the autopilot.
Porte& porte();
PortaMessaggi& PortaMsg();
PortaSchermi& PortaSch();
PortaProgresso& PortaProg();
// The game's present changed: the user's club's money (every booking, a
// counter-offer), the club he coaches (a change of club), a step of the
// season's end committed or stopped. Called as often as it changes: whoever
// shows it reads it again once for many notices.
void AvvisaPresente();

}  // namespace corvana
