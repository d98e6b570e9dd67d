#pragma once
// The game's own message window: borderless, a title strip, the kind's
// picture, the text, and OK or Yes/No picture buttons.
#include "core/Porte.h"

#include <QDialog>

class QLabel;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class MsgBoxxo : public QDialog {
    Q_OBJECT
public:
    explicit MsgBoxxo(QWidget* parent = nullptr);
    // The box grows taller to show the whole text.
    void imposta(const QString& testo, const QString& tipo, const QString& titolo);
    // Escape and the window's close do nothing: the box closes only through
    // its buttons, so a question is never left without an answer.
    void reject() override {}

    QLabel* Titolo;
    QLabel* msg;
    Immagine* Immag;
    PulsanteImmagine* Command1;
    PulsanteImmagine* cmdYes;
    PulsanteImmagine* cmdNo;

private:
    Immagine* sfondo;
};

// The message port on screen: a modal MsgBoxxo per message.
class PortaMessaggiGui final : public PortaMessaggi {
public:
    void mostra(const QString& testo, const QString& tipo, const QString& titolo) override;
};

}  // namespace corvana
