/*
 * Runs the monthly training camp for the user's club. A fixed table of five centres gives each
 * one's price, strength gains and form-loss deduction. The Allenamento flag of the career slot's
 * UTENTI row tells whether the camp is still to be done. ConfermaRitiro turns the screen's ticks
 * into one centre and calls EseguiRitiro. EseguiRitiro checks the flag again, then in one
 * transaction raises strength, draws form losses, sets the flag and books the price.
 */
#include "squad/Ritiro.h"

#include "core/Contesto.h"
#include "core/Finanze.h"
#include "core/Messaggi.h"
#include "platform/base/Casuale.h"
#include "platform/base/Numeri.h"
#include "platform/db/Database.h"

#include <vector>

namespace corvana {

const std::array<CentroRitiro, NumeroCentri>& CentriRitiro() {
    // Fields in order: name, price, gain below 890, gain from 890, deduction.
    static const std::array<CentroRitiro, NumeroCentri> c{{{"Top Campus Center", 300, 2, 1, 50},
                                                           {"Best Fitness Center", 260, 2, 1, 40},
                                                           {"Health & Sport Center", 200, 2, 1, 30},
                                                           {"Basket Technic Center", 160, 1, 0, 20},
                                                           {"Athletic Care Center", 120, 1, 0, 10}}};
    return c;
}

bool RitiroDisponibile() {
    return DbSav().scalar(QStringLiteral("SELECT Allenamento FROM UTENTI WHERE Id = ?"), {ctx().SlotCarriera}).toInt() == 0;
}

EsitoRitiro ConfermaRitiro(const std::array<bool, NumeroCentri>& scelti) {
    int quanti = 0, ultimo = -1;
    for (int i = 0; i < NumeroCentri; ++i)
        if (scelti[static_cast<size_t>(i)]) {
            ++quanti;
            ultimo = i;
        }
    // This is checked before the zero case, so two ticks show the message and run nothing.
    if (quanti > 1) {
        MostraMessaggio(QStringLiteral("Attenzione! E' possibile scegliere solo un tipo di allenamento!"), QStringLiteral("Stop"),
                        QStringLiteral("Allenamenti"));
        return EsitoRitiro::Rifiutato;
    }
    if (quanti == 0) return EsitoRitiro::Nessuno;
    // A false return, for a camp already done, reads as Nessuno, the same as no tick.
    return EseguiRitiro(ultimo) ? EsitoRitiro::Eseguito : EsitoRitiro::Nessuno;
}

bool EseguiRitiro(int centro) {
    if (centro < 0 || centro >= NumeroCentri || !RitiroDisponibile()) return false;
    const CentroRitiro& c = CentriRitiro()[static_cast<size_t>(centro)];
    Database& db = DbSav();
    const QString g = TabGiocatori();
    const int utente = ctx().IdSquadraUtente;
    Transazione t(db);
    // Each player gains by his strength before the camp: the upper band first.
    db.exec(QStringLiteral("UPDATE %1 SET Forza = Forza + ? WHERE Squadra = ? AND DATAINF IS NULL AND Forza >= 890").arg(g),
            {c.guadagnoAlto, utente});
    // A player at 889 at the first centre gets +2 here and reaches 891; had this update run first,
    // the upper-band update would add 1 more.
    db.exec(QStringLiteral("UPDATE %1 SET Forza = Forza + ? WHERE Squadra = ? AND DATAINF IS NULL AND Forza < 890").arg(g),
            {c.guadagno, utente});
    std::vector<int> sani;
    {
        // The ids are collected and the cursor closed before the form updates, and Id order fixes
        // which player takes which draw.
        Cursore q = db.query(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? AND DATAINF IS NULL ORDER BY Id").arg(g), {utente});
        while (q.next()) sani.push_back(q.valore(0).toInt());
    }
    for (int id : sani) {
        // For example, a draw of 960 at the first centre (deduction 50) gives 910, so the loss is
        // CInt(10) / 4 = 2. At the last centre (deduction 10), 930 gives 920 and a loss of 5.
        const float d = static_cast<float>(Rnd() * 1000) - static_cast<float>(c.deduzione);
        if (d <= 900) continue;
        const int perdita = CInt(d - 900) / 4;
        // The SQL max keeps form from going below 0.
        db.exec(QStringLiteral("UPDATE %1 SET Forma = max(0, Forma - ?) WHERE Id = ?").arg(g), {perdita, id});
    }
    db.exec(QStringLiteral("UPDATE UTENTI SET Allenamento = 1 WHERE Id = ?"), {ctx().SlotCarriera});
    // The price is booked as a negative amount, an outflow.
    RegistraMovimento(QStringLiteral("Ritiri"), -c.prezzo);
    t.conferma();
    return true;
}

}  // namespace corvana
