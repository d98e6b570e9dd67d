/*
 * Reports screen-parameter faults both to the log and to the game's message box. Each
 * SchermoInApertura puts itself at the head of a chain held in a file-scope pointer when it is
 * built, and restores the previous head when it is destroyed, so nested openings form a stack. di
 * walks that chain from the innermost opening, and Letta and ParametroErrato use it to name the
 * screen.
 */
#include "core/Parametri.h"
#include "core/Messaggi.h"
#include "platform/base/Diagnostica.h"

namespace corvana {

namespace {
void segnala(const QString& testo) {
    qCCritical(logSchermi).noquote() << testo;
    MostraMessaggio(QStringLiteral("Errore interno: ") + testo, QStringLiteral("att"), QStringLiteral("Corvana"));
}

void chiaveEstranea(const QString& nome, const QString& chiave) {
    segnala(QStringLiteral("la schermata %1 non ha il parametro \"%2\".").arg(nome, chiave));
}

// The innermost screen opening: set and taken away by its object on the
// stack of the opening, never left behind, so no reset.
SchermoInApertura* inApertura = nullptr;
}  // namespace

void ParametroErrato(const ParametriSchermo& p, const char* chiave) {
    const SchermoInApertura* s = SchermoInApertura::di(p);
    segnala(QStringLiteral("%1il parametro \"%2\" vale \"%3\", di un tipo inatteso.")
                .arg(s ? QStringLiteral("la schermata %1: ").arg(s->nome()) : QString(), QLatin1String(chiave),
                     p.value(QLatin1String(chiave)).toString()));
}

void ControllaParametri(const QString& nome, const QStringList& chiavi, const ParametriSchermo& p) {
    for (auto k = p.constKeyValueBegin(); k != p.constKeyValueEnd(); ++k)
        if (!chiavi.contains(k->first)) chiaveEstranea(nome, k->first);
}

SchermoInApertura::SchermoInApertura(const QString& nome, const QHash<QString, QStringList>& registro, const ParametriSchermo& p)
    : nome_(nome), p_(p), esterno_(inApertura) {
    if (const auto chiavi = registro.constFind(nome); chiavi != registro.constEnd()) {
        chiavi_ = *chiavi;
        ControllaParametri(nome, *chiavi_, p);
    }
    inApertura = this;
}

// Restoring the outer opening is right only while openings end in the reverse order of their
// start, as objects on the stack do.
SchermoInApertura::~SchermoInApertura() { inApertura = esterno_; }

const SchermoInApertura* SchermoInApertura::di(const ParametriSchermo& p) {
    // Matching is by address, not by content. A copy of the parameters matches no opening, so
    // reads from it go unchecked.
    for (const SchermoInApertura* s = inApertura; s; s = s->esterno_)
        if (&s->p_ == &p) return s;
    return nullptr;
}

void SchermoInApertura::Letta(const ParametriSchermo& p, const char* chiave) {
    const SchermoInApertura* s = di(p);
    const QString k = QLatin1String(chiave);
    // A screen absent from the registry has no key list, so any key read while it opens is
    // reported.
    if (s && (!s->chiavi_ || !s->chiavi_->contains(k))) chiaveEstranea(s->nome_, k);
}

}  // namespace corvana
