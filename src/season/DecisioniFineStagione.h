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
#include "season/FineStagione.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace corvana {

// Staff turnover: each hired member may leave and be replaced. Returns the
// message of each departure, in table order, for the chain to show once the
// step is committed.
QStringList TurnoverStaff();

// The buy-out of a player on loan, in thousands of euro: 0.55 of his value,
// × 0.33 once more for a player of the user's club signed from the free
// agents this season.
double ImportoRiscatto(double forza, double eta, bool daSvincolati);
// The loans of the user's club: the warning when more than 18 players are
// under contract, then the buy-out of each player lent out and of each
// player held on loan (one question and one transaction per player). Outside
// any transaction. A player already settled is not asked again.
void RiscattiPrestiti();
// Every remaining loan of the career ends. In the caller's transaction.
void ChiudiPrestiti();

// The user's players one year older, one contract year less, no longer
// transferable. In the caller's transaction. Each one aged here is also
// written as a `Tab_` row (Chiave ChiaveGiaInvecchiati(), Valore his id), so
// that the ageing of everybody else passes him over should he have left the
// club in between.
void ContoRovesciaContratti();
const QString& ChiaveGiaInvecchiati();

// The next expired contract of the user's club still to be dealt with
// (empty when none is left).
std::optional<int> ProssimoRinnovo();
// Whether that player retires rather than being offered a renewal.
bool DeveRitirarsi(int idGiocatore);
// His retirement: an 18-year-old Italian youth signed in his place. In the
// caller's transaction; returns the message to show once committed.
QString VerificaRitiro(int idGiocatore);
// The renewal screen's parameters for him: "id", "eta", "forza",
// "partite", "punti" (last season), "stipendioAttuale" (the yearly salary
// rounded down to hundreds; 18,000 for a negative salary unit) and
// "richiesta" (the asked yearly salary for one year: the salary unit plus a
// random raise below 1000 units, × 36; for a negative unit 18,000 to
// 54,000), "anni" 1. One draw.
ParametriSchermo ParametriRinnovo(int idGiocatore);

// At most this many players are registered for a season.
constexpr int kMassimoTesserati = 18;
// Whether the user's club holds more than 18 players (the registration
// screen is needed).
bool TesseramentoNecessario();
// Every player of the user's club, strongest first (equal strength: by id).
struct GiocatoreTesserabile {
    int id = 0;
    QString cognome, ruolo;
    double forza = 0;
    int eta = 0;
};
std::vector<GiocatoreTesserabile> RosaDaTesserare();
// "Surname (C, Forza 890, Età 23)".
QString DescriviTesserabile(const GiocatoreTesserabile& g);
// The refusal of more than 18.
QString MessaggioTroppiTesserati();
// Keeps the listed players (at most 18) and releases the others to the free
// agents (only their club changes). In the caller's transaction; throws
// ErroreDb on a list that is not allowed (too long, a player not of the
// club, a player twice), writing nothing.
void Tessera(const std::vector<int>& tenuti);
// The registration screen's Continue: the registration and the step's
// marker in one transaction, then the season end goes on.
void ConcludiTesseramento(const std::vector<int>& tenuti);

// Whether the season end waits for the person's decision of step `passo`
// (its screen's Continue has not been written yet); true too when the
// season end's stage cannot be read.
bool DecisioneAttesa(PassoFineStagione passo);

// The autopilot's answers to the change-of-club and registration screens:
// it stays at its club; it keeps the 18 strongest.
void CollegaAutopilotaDecisioni();

}  // namespace corvana
