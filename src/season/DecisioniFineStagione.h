#pragma once
// The rollover's steps about the user's own club, where the person decides:
// the staff turnover, the change of club, the loans, the contract countdown,
// the renewals (or a retirement) and the squad registration.
//
// Functions without a transaction of their own run in the caller's (the
// season end's chain writes its stage marker in the same one); those that
// put a question through the message port write each answer in its own
// transaction and must be called outside any.
#include "core/Porte.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace corvana {

// Staff turnover: each hired member may leave and be replaced. Returns the
// message of each departure, in table order, for the chain to show once the
// step is committed.
QStringList TurnoverStaff();

// The loans of the user's club: the warning when more than 18 players are
// under contract, then the buy-out of each player lent out and of each
// player held on loan (one question and one transaction per player). Outside
// any transaction. A player already settled is not asked again.
void RiscattiPrestiti();
// Every remaining loan of the career ends. In the caller's transaction.
void ChiudiPrestiti();

// The user's players one year older, one contract year less, no longer
// transferable. In the caller's transaction.
void ContoRovesciaContratti();

// The next expired contract of the user's club still to be dealt with
// (empty when none is left).
std::optional<int> ProssimoRinnovo();
// Whether that player retires rather than being offered a renewal.
bool DeveRitirarsi(int idGiocatore);
// His retirement: an 18-year-old Italian youth signed in his place. In the
// caller's transaction; returns the message to show once committed.
QString VerificaRitiro(int idGiocatore);
// The renewal screen's parameters for him (current and asked salary).
ParametriSchermo ParametriRinnovo(int idGiocatore);

// Whether the user's club holds more than 18 players (the registration
// screen is needed).
bool TesseramentoNecessario();
// Keeps the listed players (at most 18) and releases the others to the free
// agents. In the caller's transaction; throws ErroreDb on a list that is
// not allowed.
void Tessera(const std::vector<int>& tenuti);

// The autopilot's answers to the change-of-club and registration screens.
void CollegaAutopilotaDecisioni();

}  // namespace corvana
