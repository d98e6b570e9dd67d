/*
 * Builds the contracts screen's small modal dialogs, which the subclasses fill with their own
 * buttons. The constructor lays out a fixed frame of title strip, money picture and word-wrapped
 * question. `pulsante` places a bottom-row button by its slot, and `showEvent` centres the dialog
 * over its parent each time it appears.
 */
#include "market/screens/DialogoMercato.h"

#include "platform/ui/Immagine.h"
#include "platform/ui/Modale.h"

#include <QLabel>

namespace corvana {

// The dialog is parented to the parent's top-level window, not to the widget that asked (a null
// parent gives none), so `showEvent` centres it over the whole game window. Only the width varies;
// the height is always 190, which the fixed positions of the picture, the text and the button row
// at y 140 rely on.
DialogoMercato::DialogoMercato(QWidget* parent, const QString& titolo, const QString& domanda, int larghezza)
    : ConBordo<QDialog>(parent ? parent->window() : nullptr, Qt::Dialog | Qt::FramelessWindowHint) {
    setModal(true);
    // a window of its own over the main window: what it tells, and what
    // fails in it, goes under the heading it shows
    ImpostaTitolo(this, titolo);
    setFixedSize(larghezza, 190);
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\MsgMercato.gif"));
    Titolo = new QLabel(titolo, this);
    Titolo->setObjectName(QStringLiteral("Titolo"));
    Titolo->setGeometry(10, 4, larghezza - 20, 20);
    Titolo->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    Immag = new Immagine(this);
    Immag->setObjectName(QStringLiteral("Immag"));
    Immag->setGeometry(18, 44, 32, 32);
    Immag->impostaImmagine(QStringLiteral("GRAPHICS\\MSGBOX\\money.gif"));
    msg = new QLabel(domanda, this);
    msg->setObjectName(QStringLiteral("msg"));
    msg->setGeometry(64, 40, larghezza - 80, 88);
    msg->setWordWrap(true);
    msg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    msg->setStyleSheet(QStringLiteral("color: white;"));
}

PulsanteImmagine* DialogoMercato::pulsante(const char* nome, const char* immagine, int indice, int quanti) {
    // The width less a 10-pixel margin each side is split into `quanti` equal slots, and each
    // 138-pixel button is centred in its slot. For a width of 400 and two buttons, `passo` is 190,
    // so button 0 stands at x 36 and button 1 at x 226. Slots narrower than 138 give a negative
    // offset, and the buttons overlap.
    const int passo = (width() - 20) / quanti;
    return NuovoPulsante(this, nome, immagine, QRect(10 + indice * passo + (passo - 138) / 2, 140, 138, 36));
}

void DialogoMercato::showEvent(QShowEvent* e) {
    // over the middle of the game's window
    if (QWidget* w = parentWidget()) move(w->geometry().center() - QPoint(width() / 2, height() / 2));
    QDialog::showEvent(e);
}

}  // namespace corvana
