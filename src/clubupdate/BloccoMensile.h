#pragma once
// The monthly block of the daily club update: wages, the market session
// (listings, offers and loan requests for the user's players, moves between
// computer clubs, the free-agent refill), the transfer headlines and the
// month's training results.
#include "platform/base/Data.h"

namespace corvana {

// The block runs once per calendar month: true when the month of `giorno`
// is not the one last recorded in the career's settings (row 'MESEELAB').
bool MeseDaElaborare(const Data& giorno);
void SegnaMeseElaborato(const Data& giorno);

// The whole block for the day `giorno` (the latest played date), in order:
// monthly accounts, market session, transfer headlines, training sessions.
// Records the month as done. The progress window is open throughout.
void EseguiBloccoMensile(const Data& giorno);

// Monthly wage of a player in thousands of euro: Stipendio / 1000 × 6 above
// strength 900, × 4.5 above 850, × 3.5 otherwise.
double StipendioMensile(double stipendio, double forza);

// The pieces of the block, in the order it runs them.
void ContiMensili();                     // three news items, staff and player wages
void SessioneMercato();                  // listings, offers, loan requests, moves, free-agent refill
void TitoliMercato(const Data& giorno);  // headlines of the day's big moves in the user's league
void SessioniAllenamento();              // form of the user's fit players, schemes' mastery, monthly resets

// Listing threshold of the market session (the draw must exceed it).
int SogliaMercato(int idGiocatore);

}  // namespace corvana
