// A source built to take the edge (read by Bordi/Aggirati, tests/core/
// BordiTest.cpp; every line the check must name is marked): a dialog's
// answer that does work where Qt calls it with no edge. A plain dialog's
// accept(), reject() and done() run on Escape and on the window's close
// from Qt's frames; Qt's own message box calls done() from its buttons,
// which it connects itself, even built on ConBordo.
#include "platform/ui/Bordo.h"

#include <QDialog>
#include <QMessageBox>
#include <stdexcept>

namespace prova_bordi {

void Lavora() { throw std::runtime_error("lavoro"); }

class Semplice : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void accept() override {  // flagged
        Lavora();
        QDialog::accept();
    }
    void reject() override;                                  // flagged
    void done(int esito) override { QDialog::done(esito); }  // flagged
};

void Semplice::reject() {
    Lavora();
    QDialog::reject();
}

// Escape does nothing: nothing to let out.
class Muto : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void reject() override {}
};

class Riquadro : public corvana::ConBordo<QMessageBox> {
public:
    using corvana::ConBordo<QMessageBox>::ConBordo;

protected:
    void done(int esito) override {  // flagged
        Lavora();
        QMessageBox::done(esito);
    }
};

// Built on the edge: Escape and the close reach it through its event().
class SulBordo : public corvana::ConBordo<QDialog> {
public:
    using corvana::ConBordo<QDialog>::ConBordo;

protected:
    void reject() override {
        Lavora();
        QDialog::reject();
    }
};

}  // namespace prova_bordi
