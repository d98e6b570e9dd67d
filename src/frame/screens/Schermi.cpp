#include "frame/screens/Schermi.h"

namespace corvana {

RegistroSchermi& RegistroSchermi::istanza() {
    static RegistroSchermi r;
    return r;
}

QWidget* RegistroSchermi::crea(const QString& nome, const ParametriSchermo& p) {
    const auto it = fabbriche_.constFind(nome);
    if (it == fabbriche_.constEnd()) return nullptr;
    QWidget* w = (*it)(desk_, p);
    if (w) {
        w->setObjectName(nome);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        w->raise();
    }
    return w;
}

void ApriSchermo(const QString& nome, const ParametriSchermo& p) { PortaSch().apri(nome, p); }

bool SchermoDisponibile(const QString& nome) { return RegistroSchermi::istanza().esiste(nome); }

}  // namespace corvana
