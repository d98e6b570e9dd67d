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
