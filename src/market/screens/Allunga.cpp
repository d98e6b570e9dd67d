/*
 * A modal dialog for proposing a contract extension to one player. The arrows step the years shown
 * between 2 and 4, and the salary box is reformatted whenever it loses focus. Effettua sends the
 * years and salary to ProponiRinnovo through EseguiAzione, and the dialog closes only when that
 * action ran. Valuta closes the dialog without proposing.
 */
#include "market/screens/Allunga.h"

#include "core/Messaggi.h"
#include "frame/screens/Schermi.h"
#include "market/Contratti.h"
#include "platform/base/Formato.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Modale.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace corvana {

namespace allunga {
namespace {
const QString kTitolo = QStringLiteral("Contrattazione proglungamento contratto");

QLabel* etichetta(QWidget* padre, const QString& testo, const QRect& r, const char* nome = nullptr) {
    auto* l = new QLabel(testo, padre);
    if (nome) l->setObjectName(QLatin1String(nome));
    l->setGeometry(r);
    l->setStyleSheet(QStringLiteral("color: white;"));
    return l;
}
}  // namespace
}  // namespace allunga

Allunga::Allunga(int idGiocatore, const QString& nome, double stipendioAnnuo, QWidget* parent)
    : ConBordo<QDialog>(parent ? parent->window() : nullptr, Qt::Dialog | Qt::FramelessWindowHint), id_(idGiocatore) {
    setObjectName(QStringLiteral("Allunga"));
    // a window of its own over the main window: what it tells, and what
    // fails in it, goes under the heading it shows
    ImpostaTitolo(this, allunga::kTitolo);
    setModal(true);
    setFixedSize(440, 260);
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\Allunga.gif"));
    TitoloSchermo(this, allunga::kTitolo, QRect(10, 4, 420, 20));
    allunga::etichetta(this, QStringLiteral("Giocatore:"), QRect(20, 44, 170, 20));
    lblNome = allunga::etichetta(this, nome, QRect(200, 44, 220, 20), "lblNome");
    allunga::etichetta(this, QStringLiteral("Stipendio annuo attuale:"), QRect(20, 72, 170, 20));
    lblStip = allunga::etichetta(this, FormatoNumero(stipendioAnnuo), QRect(200, 72, 220, 20), "lblStip");
    allunga::etichetta(this, QStringLiteral("Proposta di rinnovo:"), QRect(20, 112, 170, 20));
    SSCommand1 = NuovoPulsante(this, "SSCommand1", "Sx.gif", QRect(200, 108, 28, 28));
    // The years start at 2, the lowest value Meno allows.
    lblAnni = allunga::etichetta(this, QStringLiteral("2"), QRect(236, 112, 24, 20), "lblAnni");
    lblAnni->setAlignment(Qt::AlignCenter);
    SSCommand2 = NuovoPulsante(this, "SSCommand2", "Dx.gif", QRect(264, 108, 28, 28));
    allunga::etichetta(this, QStringLiteral("Stipendio:"), QRect(20, 150, 170, 20));
    txtStip = new QLineEdit(FormatoNumero(stipendioAnnuo), this);
    txtStip->setObjectName(QStringLiteral("txtStip"));
    txtStip->setGeometry(200, 146, 160, 26);
    txtStip->installEventFilter(this);
    Command1 = NuovoPulsante(this, "Command1", "Effettua.gif", QRect(60, 200, 138, 36));
    Command3 = NuovoPulsante(this, "Command3", "Valuta.gif", QRect(242, 200, 138, 36));
    Collega(SSCommand1, &Immagine::cliccato, this, &Allunga::Meno);
    Collega(SSCommand2, &Immagine::cliccato, this, &Allunga::Piu);
    Collega(Command1, &Immagine::cliccato, this, &Allunga::Effettua);
    Collega(Command3, &Immagine::cliccato, this, &QDialog::accept);
}

void Allunga::Meno() {
    const int anni = lblAnni->text().toInt();
    // Meno stops at 2 and Piu stops at 4. Both read the count back from the label's text.
    if (anni > 2) lblAnni->setText(QString::number(anni - 1));
}

void Allunga::Piu() {
    const int anni = lblAnni->text().toInt();
    if (anni < 4) lblAnni->setText(QString::number(anni + 1));
}

// The salary box shows a valid figure as "#,##0"; false when it holds none.
bool Allunga::riformatta() {
    const std::optional<double> v = LeggiNumero(txtStip->text());
    if (!v) return false;
    txtStip->setText(FormatoNumero(*v));
    return true;
}

bool Allunga::filtra(QObject* o, QEvent* e) {
    // leaving the salary box: a figure is shown formatted, anything else keeps the focus there
    if (o == txtStip && e->type() == QEvent::FocusOut && !riformatta()) Rinvia(0, txtStip, [t = txtStip] { t->setFocus(); });
    return QDialog::eventFilter(o, e);
}

void Allunga::Effettua() {
    if (!riformatta()) {
        MostraMessaggio(QStringLiteral("Scrivere lo stipendio annuo proposto in euro, ad esempio 360.000"), QStringLiteral("Merc"),
                        TitoloDelloSchermo(this));
        txtStip->setFocus();
        return;
    }
    // The figure is read again from the text that riformatta has just rewritten.
    const double stipendio = *LeggiNumero(txtStip->text());
    const int anni = lblAnni->text().toInt();
    bool fatto = false;
    // When the action does not run, the dialog stays open and proposta_ is left unchanged.
    // Otherwise proposta_ records ProponiRinnovo's result before the dialog is accepted.
    if (!EseguiAzione([&] { fatto = ProponiRinnovo(id_, stipendio, anni); }, TitoloDelloSchermo(this))) return;
    proposta_ = fatto;
    accept();
}

void Allunga::showEvent(QShowEvent* e) {
    // The dialog is centred over the parent window each time it shows. With no parent, its
    // position is left alone.
    if (QWidget* w = parentWidget()) move(w->geometry().center() - QPoint(width() / 2, height() / 2));
    QDialog::showEvent(e);
}

}  // namespace corvana
