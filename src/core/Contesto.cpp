#include "core/Contesto.h"
#include "platform/base/Stato.h"

namespace corvana {

namespace {
Contesto& istanza() {
    static Contesto c;
    return c;
}
}  // namespace

Contesto& ctx() { return istanza(); }

void ResetContesto() { istanza() = Contesto{}; }
namespace {
const AzzeraStato azzeraContesto(
    "contesto", ResetContesto,
    [] {
        ctx().SlotCarriera = 4;  // not the context's own first value
        ctx().SerieCorrente = QStringLiteral("A2");
    },
    [] { return ctx().SlotCarriera == Contesto{}.SlotCarriera && ctx().SerieCorrente.isEmpty(); });
}

Database& DbSav() {
    if (!ctx().DbSalvataggio) throw ErroreDb(QStringLiteral("Il database dei salvataggi non è aperto."));
    return *ctx().DbSalvataggio;
}

Database& DbBas() {
    if (!ctx().DbBase) throw ErroreDb(QStringLiteral("Il database di base non è aperto."));
    return *ctx().DbBase;
}

QString NomeTabella(const QString& stem, int slot) { return stem + QString::number(slot); }
QString NomeIndice(const QString& indice, const QString& nomeTabella) { return nomeTabella + u'_' + indice; }
QString Tab(const QString& stem) { return NomeTabella(stem, ctx().SlotCarriera); }

QString PasswordGioco() { return QStringLiteral("Vr3!Corvana#08"); }

}  // namespace corvana
