/*
 * Stores, reads and removes a player's offer amount as OFFERTA rows of the settings table, keyed
 * by the player's id written as text.
 */
#include "core/Offerte.h"
#include "core/Contesto.h"
#include "core/Impostazioni.h"

namespace corvana {

void AggiungiOfferta(int idGiocatore, double importo) {
    AggiungiImpostazione(QStringLiteral("OFFERTA"), QString::number(idGiocatore), TestoNumero(importo));
}

double LeggiOfferta(int idGiocatore) {
    return DbSav()
        .scalar(
            QStringLiteral("SELECT Formula FROM %1 WHERE Chiave = 'OFFERTA' AND Valore = ? ORDER BY rowid LIMIT 1").arg(TabImpostazioni()),
            {QString::number(idGiocatore)})
        .toDouble();
}

void CancellaOfferta(int idGiocatore) {
    // Deleting by key and id leaves no row behind, so a following LeggiOfferta reads 0.
    DbSav().exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'OFFERTA' AND Valore = ?").arg(TabImpostazioni()),
                 {QString::number(idGiocatore)});
}

}  // namespace corvana
