/*
 * Asks for the money offered for a transfer target in a modal dialog and hands back the confirmed
 * figure. The field starts from the current offer. The button and the Return key both go through
 * conferma, which alone sets the amount and accepts, so ChiediImporto returns an empty optional
 * when the dialog is closed any other way.
 */
#include "market/screens/MsgOfferta.h"

#include "core/Messaggi.h"
#include "market/Offerta.h"
#include "platform/base/Formato.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"

#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace corvana {

MsgOfferta::MsgOfferta(double offerta, QWidget* parent)
    : DialogoMercato(parent, QStringLiteral("Offerta per il Giocatore"),
                     QStringLiteral("Inserire l'importo offerto alla squadra per la cessione del giocatore"), 420) {
    setObjectName(QStringLiteral("MsgOfferta"));
    msg->setGeometry(64, 36, 340, 44);
    Text1 = new QLineEdit(FormatoNumero(offerta), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(64, 90, 200, 26);
    Text1->setAlignment(Qt::AlignRight);
    // The largest offer with its separators, and a few more characters.
    Text1->setMaxLength(static_cast<int>(FormatoNumero(kOffertaMassima).size()) + 5);
    Command1 = pulsante("Command1", "Effettua.gif", 0, 1);
    Collega(Command1, &Immagine::cliccato, this, &MsgOfferta::conferma);
    Collega(Text1, &QLineEdit::returnPressed, this, &MsgOfferta::conferma);
}

void MsgOfferta::conferma() {
    // Text that LeggiNumero cannot read, or a figure that is not finite, leaves the dialog open
    // with the focus back on the field.
    const std::optional<double> v = LeggiNumero(Text1->text());
    if (!v || !std::isfinite(*v)) {
        Text1->setFocus();
        return;
    }
    if (*v > kOffertaMassima) {
        MostraMessaggio(MessaggioOffertaMassima(), QStringLiteral("att"), QStringLiteral("Mercato"));
        Text1->setFocus();
        return;
    }
    Text1->setText(FormatoNumero(*v));
    importo_ = *v;
    accept();
}

std::optional<double> ChiediImporto(double offerta, QWidget* parent) {
    MsgOfferta d(offerta, parent);
    d.exec();
    return d.importo();
}

}  // namespace corvana
