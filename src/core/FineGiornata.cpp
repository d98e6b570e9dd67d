/*
 * Holds one process-wide FineGiornata that the day's code fills through the three setters below.
 * It is registered with AzzeraStato under "fineGiornata" with three functions: a reset to the
 * default, a fill of every part with non-default values, and a part-by-part comparison with a
 * fresh default.
 */
#include "core/FineGiornata.h"

#include "platform/base/Stato.h"

#include <tuple>

namespace corvana {

FineGiornata& fineGiornata() {
    static FineGiornata f;
    return f;
}

namespace {
// The structured binding must name every member of FineGiornata in declaration order, so a new
// field fails to compile here until it is also added to the names passed to ConfrontaParti.
auto partiFineGiornata(const FineGiornata& f) {
    const auto& [modali, schermo, parametri, pannelli] = f;
    return std::tie(modali, schermo, parametri, pannelli);
}
const AzzeraStato azzeraFineGiornata(
    "fineGiornata", [] { fineGiornata() = FineGiornata{}; },
    [] {
        fineGiornata() = {
            {{QStringLiteral("AlboVincitore"), {}}}, QStringLiteral("Risultati"), {{QStringLiteral("serie"), QStringLiteral("A")}}, true};
    },
    [] {
        const FineGiornata nuova;
        return ConfrontaParti({"modali", "schermo", "parametri", "pannelli"}, partiFineGiornata(fineGiornata()), partiFineGiornata(nuova));
    });
}  // namespace

void MostraAFineGiornata(const QString& nome, const ParametriSchermo& parametri) {
    fineGiornata().schermo = nome;
    fineGiornata().parametri = parametri;
}

// Appends, so modals keep the order of the calls and a repeated name is kept twice.
void MostraDopoLaConferma(const QString& nome, const ParametriSchermo& parametri) { fineGiornata().modali.emplace_back(nome, parametri); }

void AggiornaPannelliAFineGiornata() { fineGiornata().pannelli = true; }

}  // namespace corvana
