#pragma once
// The deal the user composes on the market screen and its submission: the
// wanted player (the target) with his price and the kind of deal his row
// allows, the own player given in exchange with his value, the balance and
// the money offered. The submission runs its checks (each refusal shows the
// game's message and writes nothing), asks for confirmation, then either
// signs at once (transfer list, loans, free agents: the other side answers
// by the ratio of money to price) or stores a negotiation that the daily
// update answers later. Each road is one transaction.
#include "market/Mercato.h"

#include <QString>

namespace corvana {

struct Affare {
    int obiettivo = 0;  // 0: no target chosen
    QString cognome;
    double prezzo = 0;  // thousands of euro
    TipoAffare tipo = TipoAffare::Trattativa;

    int scambio = 0;  // the own player given, 0 when none
    QString cognomeScambio;
    double valoreScambio = 0;  // thousands of euro

    double offerta = 0;  // the money offered, euro

    // Price less the exchange value, thousands of euro (negative while
    // composing when the player given is worth more).
    double saldo() const { return obiettivo != 0 ? prezzo - valoreScambio : 0; }
    // Whether the amount may be changed: a target other than a free agent
    // and money to offer.
    bool importoModificabile() const { return obiettivo != 0 && tipo != TipoAffare::Svincolato && offerta > 0; }
};

// Each change of the deal resets the money offered to the balance.
void ScegliObiettivo(Affare& a, const RigaMercato& r);  // a loan or a free agent clears the exchange
void TogliObiettivo(Affare& a);
// False, changing nothing, when he may not be given (locked or in a pending
// negotiation) or the target is a loan or a free agent.
bool ScegliScambio(Affare& a, const RigaPropria& r);
void TogliScambio(Affare& a);
// The largest amount a club can offer, euro (no club holds more), and the
// game's message for a typed amount past it.
constexpr double kOffertaMassima = 999999999999.0;
QString MessaggioOffertaMassima();
// The amount typed in the offer dialog, euro; a negative one, or one past
// kOffertaMassima, is refused.
bool ImpostaOfferta(Affare& a, double euro);

enum class EsitoOfferta {
    Nessuna,      // no target: nothing happens
    Fermata,      // a check refused it, or the user did not confirm: nothing written
    Memorizzata,  // a negotiation stored for the daily update
    Conclusa,     // signed: players, money and logs moved
    Rifiutata,    // the club or the free agent said no: he leaves the market
};
constexpr int kMassimoTrattative = 4;
constexpr int kMassimoContratti = 24;
// A computer club sells or lends nobody when it would be left with fewer.
constexpr int kMinimoGiocatoriCedente = 10;

// The confirmation question of a deal.
QString DomandaOfferta(const Affare& a);
EsitoOfferta InviaOfferta(const Affare& a);

}  // namespace corvana
