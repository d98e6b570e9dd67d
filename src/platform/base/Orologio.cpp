/*
 * Holds the time a test sets in a function-local static; while that static is empty, Adesso reads
 * the system clock.
 */
#include "platform/base/Orologio.h"
#include "platform/base/Stato.h"

namespace corvana {
namespace {
std::optional<QDateTime>& fisso() {
    static std::optional<QDateTime> f;
    return f;
}
// Registered for ResetStato: the reset empties the fixed time, the probe sets one, and its part
// counts as new only when it is empty.
const AzzeraStato azzeraOrologio(
    "orologio", [] { fisso().reset(); }, [] { fisso() = QDateTime(QDate(2008, 1, 2), QTime(3, 4, 5)); },
    [] {
        const std::optional<QDateTime> nessuno;
        return ConfrontaParti({"fisso"}, std::tie(fisso()), std::tie(nessuno));
    });
}  // namespace
QDateTime Adesso() { return fisso() ? *fisso() : QDateTime::currentDateTime(); }
void ImpostaAdesso(std::optional<QDateTime> f) { fisso() = std::move(f); }
bool AdessoImpostato() { return fisso().has_value(); }
void AvanzaAdesso(qint64 secondi) {
    if (fisso()) fisso() = fisso()->addSecs(secondi);
}
}  // namespace corvana
