// A source built to take the edge (read by Bordi/Aggirati, tests/core/
// BordiTest.cpp; every line the check must name is marked): a dialog opened
// with the slot its answer goes to, which Qt connects itself with no edge;
// the dialog opened alone and its finished connected through Collega stands
// behind it.
#include "platform/ui/Bordo.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QObject>

namespace prova_bordi {

void Aperture(QWidget* w, QObject* ricevente) {
    auto* riquadro = new QMessageBox(w);
    riquadro->open(ricevente, SLOT(deleteLater()));  // flagged
    auto* scelta = new QFileDialog(w);
    const char* dove = SIGNAL(destroyed());  // flagged
    scelta->open(ricevente, dove);

    auto* solo = new QDialog(w);
    corvana::Collega(solo, &QDialog::finished, w, [solo] { solo->deleteLater(); });
    solo->open();
}

}  // namespace prova_bordi
