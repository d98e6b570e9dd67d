#pragma once
// The user's pending negotiations: offers for other clubs' players that the
// market stored (MERCATO_ rows, at most four, each with its MERXATO ratio
// row) and that the daily update answers when their wait runs out. A player
// named in one, wanted or given in exchange, is tied to it: he can be neither
// released nor extended, nor named in another offer.
#include "platform/db/Database.h"

#include <QSet>
#include <QString>
#include <vector>

namespace corvana {

// The ids of every player named in a pending negotiation.
QSet<int> GiocatoriInTrattativa();
bool InTrattativa(int idGiocatore);
int NumeroTrattative();

// A pending negotiation as its list shows it.
struct TrattativaAperta {
    int obiettivo = 0;                                // the other club's player the user wants
    int scambio = 0;                                  // the user's player offered with the money, 0 when none
    double conguaglio = 0;                            // thousands of euro
    QString cognome, stato, nascita, ruolo, squadra;  // the target; squadra "Squadra Citta"
    int eta = 0;
    double forza = 0;
    QString cognomeScambio;
};
// In the order they were written.
std::vector<TrattativaAperta> TrattativeAperte();

// Calls off every negotiation naming the player, with its MERXATO row, in
// one transaction.
void AnnullaTrattativa(int idGiocatore);

// Deletes the negotiations that meet `condizione` (on MERCATO_) with their
// MERXATO rows, inside the caller's transaction.
void CancellaTrattative(const QString& condizione, const Parametri& p);

}  // namespace corvana
