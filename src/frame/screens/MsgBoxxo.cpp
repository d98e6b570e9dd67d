/*
 * Builds the game's borderless message box and shows one per message through the on-screen message
 * port. The constructor lays out a box of fixed size in twips: a stretched background, the kind's
 * picture, the text, an OK button and a hidden Yes/No pair. imposta then fills the box and makes
 * it taller to fit the text. A Yes or No click stores "SI" or "NO" in the context's RispostaMsg
 * before accepting, so the caller reads the answer there once the modal run is over.
 */
#include "frame/screens/MsgBoxxo.h"
#include "core/Agganci.h"
#include "core/Contesto.h"
#include "core/Messaggi.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/Schermi.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Modale.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QLabel>

#include <algorithm>

namespace corvana {

// The box is modal and starts at the designed 6000 by 2595 twips; imposta may make it taller but
// never narrower.
MsgBoxxo::MsgBoxxo(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("MsgBoxxo"));
    setModal(true);
    setFixedSize(Tw(6000), Tw(2595));
    sfondo = new Immagine(this);
    sfondo->setScaledContents(true);
    sfondo->setGeometry(TwRect(0, 0, 6000, 2595));
    sfondo->impostaImmagine(QStringLiteral("Graphics\\Form\\MsgBox.gif"));

    Titolo = new QLabel(this);
    Titolo->setObjectName(QStringLiteral("Titolo"));
    Titolo->setGeometry(TwRect(120, 75, 5775, 255));
    Titolo->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-family: Verdana;"));

    Immag = new Immagine(this);
    Immag->setObjectName(QStringLiteral("Immag"));
    Immag->setGeometry(TwRect(240, 600, 480, 480));

    msg = new QLabel(this);
    msg->setObjectName(QStringLiteral("msg"));
    msg->setGeometry(TwRect(840, 600, 4695, 1095));
    msg->setWordWrap(true);
    msg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    msg->setStyleSheet(QStringLiteral("font-family: Tahoma; color: white;"));  // light on the dark box

    Command1 = new PulsanteImmagine(QStringLiteral("GRAPHICS\\BUTTON\\ok.gif"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(TwRect(2160, 1920, 2070, 540));
    cmdYes = new PulsanteImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Si.gif"), this);
    cmdYes->setObjectName(QStringLiteral("cmdYes"));
    cmdYes->setGeometry(TwRect(1080, 1920, 2070, 540));
    cmdYes->hide();
    cmdNo = new PulsanteImmagine(QStringLiteral("GRAPHICS\\BUTTON\\no.gif"), this);
    cmdNo->setObjectName(QStringLiteral("cmdNo"));
    cmdNo->setGeometry(TwRect(3240, 1920, 2070, 540));
    cmdNo->hide();

    // OK only accepts and leaves RispostaMsg as it was; only the Yes and No buttons write it.
    Collega(Command1, &Immagine::cliccato, this, &QDialog::accept);
    Collega(cmdYes, &Immagine::cliccato, this, [this] {
        ctx().RispostaMsg = QStringLiteral("SI");
        accept();
    });
    Collega(cmdNo, &Immagine::cliccato, this, [this] {
        ctx().RispostaMsg = QStringLiteral("NO");
        accept();
    });
}

void MsgBoxxo::imposta(const QString& testo, const QString& tipo, const QString& titolo) {
    Titolo->setText(titolo);
    msg->setText(testo);
    // A text longer than the designed box makes the box taller (its picture
    // stretched with it), the buttons moving down: no line is ever cut off.
    const int altezzaTesto = msg->heightForWidth(msg->width());
    const int crescita = std::max(0, altezzaTesto - Tw(1095));
    msg->resize(msg->width(), Tw(1095) + crescita);
    // The three buttons share one row, so each moves down by the same amount, whether it is shown
    // or hidden.
    for (QWidget* p : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(cmdYes), static_cast<QWidget*>(cmdNo)})
        p->move(p->x(), Tw(1920) + crescita);
    setFixedSize(Tw(6000), Tw(2595) + crescita);
    // The background has scaled contents, so resizing it to the new size stretches the picture
    // over the taller box.
    sfondo->resize(size());
    Immag->impostaImmagine(ImmagineMessaggio(tipo));
    // Only a question kind swaps OK for Yes and No, and imposta never shows OK again, which is why
    // the port builds a new box for each message.
    if (MessaggioSiNo(tipo)) {
        Command1->hide();
        cmdYes->show();
        cmdNo->show();
    }
}

void PortaMessaggiGui::mostra(const QString& testo, const QString& tipo, const QString& titolo) {
    // a question of the day comes after the summary of the user's match
    ChiamaAggancio("attendiRiepilogoGara", agganciFrame().attendiRiepilogoGara);
    // When a desk is registered, the box takes the desk's window as parent and is centred on it;
    // without a desk it has no parent and is not moved.
    QWidget* padre = RegistroSchermi::istanza().desk();
    MsgBoxxo box(padre ? padre->window() : nullptr);
    box.imposta(testo, tipo, titolo);
    if (padre) {
        const QRect g = padre->window()->geometry();
        box.move(g.center() - QPoint(box.width() / 2, box.height() / 2));
    }
    EseguiModale(box);
}

}  // namespace corvana
