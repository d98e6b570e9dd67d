#pragma once
// The rollover's steps that ask nothing of the person: the old season's rows
// removed, the specialities, the new calendars, the clubs' reset and the
// Supercup, the computer clubs' summer market, ageing and retirements, the
// resets and reminders of the new season.
//
// Each runs in the caller's transaction (the season end's chain writes its
// stage marker in the same one). `anno` is the year the ended season
// finished in, as the chain stored it.
namespace corvana {

// The rows that belonged to the old season only (staff candidates,
// attendance, pending offers, extension talks, series, match-by-match rows),
// then every player's specialities from the season's archive.
void PulisciStagioneFinita(int anno);
void AssegnaSpecialita(int anno);

// Every league and group calendar of the new season (B groups rebalanced),
// the lower-series cup's first round, everything moved into the new
// season's years. Throws ErroreDb, leaving the step undone, on league sizes
// it cannot mend.
void CreaCalendariNuovaStagione(int anno);

// Standings, season money counters and season contracts reset, the poor
// clubs' injection, the user's games marked; then the Supercup on 2 October
// of `anno` (none without a champion and an opponent).
void AzzeraSquadre();
void FissaSupercoppa(int anno);

// The computer clubs' summer market, with its progress on the awards
// screen's bar (the progress port's window "PremiAnnuali").
void MercatoEstivo(int anno);

// Every player outside the user's club one year older (but for those the
// user's countdown aged already); those at their retirement age retire,
// replaced by a youth or regenerated, but for the free players, who just
// retire, at their retirement age or at 31, whichever comes first (hidden
// ones at their retirement age only).
void InvecchiaERitira();
// The two ways a player outside the user's club retires.
void SostituisciConGiovane(int idGiocatore);
void RigeneraGiocatore(int idGiocatore);

// Statistics, form and injuries cleared, the yearly strength changes, the
// standings, training, schemes, cup statistics and morale reset, the five
// reminders of the new season.
void AzzeramentiNuovaStagione();

}  // namespace corvana
