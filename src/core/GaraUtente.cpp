/*
 * Keeps one process-wide GaraUtente and registers it with AzzeraStato under "garaUtente": a reset
 * to the default, a fill that changes one field of each part, and a comparison of each part with a
 * fresh default.
 */
#include "core/GaraUtente.h"

#include "platform/base/Stato.h"

#include <tuple>

namespace corvana {

GaraUtente& garaUtente() {
    static GaraUtente g;
    return g;
}

namespace {
// Binds the three members in declaration order; a new member breaks this binding until it is
// listed here and in the names.
auto partiGaraUtente(const GaraUtente& g) {
    const auto& [serieRadio, risultatiRadio, incassi] = g;
    return std::tie(serieRadio, risultatiRadio, incassi);
}
const AzzeraStato azzeraGaraUtente(
    "garaUtente", [] { garaUtente() = GaraUtente{}; },
    [] {
        GaraUtente& g = garaUtente();
        g.SerieRadio = QStringLiteral("A");
        g.RisultatiRadio[0].casa = 80;
        g.Incassi.Calcolati = true;
    },
    [] {
        const GaraUtente nuova;
        return ConfrontaParti({"SerieRadio", "RisultatiRadio", "Incassi"}, partiGaraUtente(garaUtente()), partiGaraUtente(nuova));
    });
}  // namespace

}  // namespace corvana
