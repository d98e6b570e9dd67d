/*
 * Keeps the user's shirt numbers as settings rows and reads them back. numeroLibero checks whether
 * any row holds a given number; NumeriLiberi, NumeraAutomaticamente and AssegnaNumeroMaglia all
 * rely on it to keep a number to a single player. GiocatoriSenzaNumero feeds
 * NumeraAutomaticamente, which hands out the lowest free numbers in depth-chart order.
 * PulisciNumeriMaglia removes rows whose player is outside the user's team and the two selection
 * clubs. Every write runs inside a Transazione.
 */
#include "squad/Numeri.h"
#include "core/Contesto.h"
#include "core/SquadreRiservate.h"

namespace corvana {

namespace {

// The number is matched as the decimal text that the inserts in this code write into Formula.
bool numeroLibero(int numero) {
    return DbSav()
               .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Chiave = 'NUM' AND Formula = ?").arg(TabImpostazioni()),
                       {QString::number(numero)})
               .toInt() == 0;
}
}  // namespace

std::vector<PostoNumero> PostiNumeri() {
    std::vector<PostoNumero> r;
    // The LIMIT is 21 - 4 + 1 = 18, one place for each number. Each player shows the first NUM row
    // in rowid order that names his id.
    Cursore q = DbSav().query(
        QStringLiteral("SELECT G.Id, G.Cognome, G.Nome, G.Ruolo, G.Stato, "
                       "(SELECT Formula FROM %2 T WHERE T.Chiave = 'NUM' AND Val(T.Valore) = G.Id ORDER BY T.rowid LIMIT 1) AS Numero "
                       "FROM %1 G WHERE G.Squadra = ? ORDER BY G.Posiz, G.Id LIMIT ?")
            .arg(TabGiocatori(), TabImpostazioni()),
        {ctx().IdSquadraUtente, UltimoNumeroMaglia - PrimoNumeroMaglia + 1});
    while (q.next())
        r.push_back({q["Id"].toInt(), q["Cognome"].toString() + u' ' + q["Nome"].toString(), q["Ruolo"].toString(), q["Stato"].toString(),
                     q["Numero"].toInt()});
    return r;
}

std::vector<int> NumeriLiberi() {
    std::vector<int> r;
    for (int n = PrimoNumeroMaglia; n <= UltimoNumeroMaglia; ++n)
        if (numeroLibero(n)) r.push_back(n);
    return r;
}

void PulisciNumeriMaglia() {
    Database& db = DbSav();
    Transazione t(db);
    // A row survives only while Val(Valore) names a player of the user's team, kSelezioneStranieri
    // or kSelezioneItaliani.
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'NUM' AND NOT EXISTS "
                           "(SELECT Id FROM %2 G WHERE G.Id = Val(%1.Valore) AND G.Squadra IN (?, ?, ?))")
                .arg(TabImpostazioni(), TabGiocatori()),
            {ctx().IdSquadraUtente, kSelezioneStranieri, kSelezioneItaliani});
    t.conferma();
}

int NumeroMaglia(int idGiocatore) {
    // When a player has more than one row, the earliest by rowid is taken.
    return DbSav()
        .scalar(QStringLiteral("SELECT Formula FROM %1 WHERE Chiave = 'NUM' AND Val(Valore) = ? ORDER BY rowid").arg(TabImpostazioni()),
                {idGiocatore})
        .toInt();
}

// A NULL from Val in the subquery makes IN return NULL instead of false when nothing matches. IS
// NOT 1 counts that NULL as no number.
std::vector<int> GiocatoriSenzaNumero() {
    std::vector<int> r;
    // The numbered players are gathered once, not looked for again for each
    // player; a player whose id matches none of them (or is not a number)
    // has no number.
    Cursore q = DbSav().query(QStringLiteral("SELECT Id FROM %1 G WHERE Squadra = ? AND "
                                             "(G.Id IN (SELECT Val(T.Valore) FROM %2 T WHERE T.Chiave = 'NUM')) IS NOT 1 "
                                             "ORDER BY Posiz, Id")
                                  .arg(TabGiocatori(), TabImpostazioni()),
                              {ctx().IdSquadraUtente});
    while (q.next()) r.push_back(q["Id"].toInt());
    return r;
}

int NumeraAutomaticamente() {
    Database& db = DbSav();
    Transazione t(db);
    const std::vector<int> senza = GiocatoriSenzaNumero();
    // The numbers taken, read once and kept up to date with those given here.
    std::vector<bool> preso(UltimoNumeroMaglia - PrimoNumeroMaglia + 1, false);
    if (!senza.empty())
        for (int n = PrimoNumeroMaglia; n <= UltimoNumeroMaglia; ++n) preso[n - PrimoNumeroMaglia] = !numeroLibero(n);
    int numerati = 0;
    for (int id : senza) {
        // The lowest free number goes to the earliest player in depth-chart order: with 4 and 5
        // taken, the first player gets 6 and the next 7. A player left over once all 18 numbers
        // are taken stays without one.
        for (int n = PrimoNumeroMaglia; n <= UltimoNumeroMaglia; ++n) {
            if (preso[n - PrimoNumeroMaglia]) continue;
            db.exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore, Formula) VALUES ('NUM', ?, ?)").arg(TabImpostazioni()),
                    {QString::number(id), QString::number(n)});
            preso[n - PrimoNumeroMaglia] = true;
            ++numerati;
            break;
        }
    }
    t.conferma();
    return numerati;
}

bool AssegnaNumeroMaglia(int idGiocatore, int numero) {
    // A number the player already holds counts as not free, so assigning it again returns false.
    if (numero < PrimoNumeroMaglia || numero > UltimoNumeroMaglia || !numeroLibero(numero)) return false;
    Database& db = DbSav();
    Transazione t(db);
    // The old row is deleted before the insert, which keeps one row per player.
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'NUM' AND Val(Valore) = ?").arg(TabImpostazioni()), {idGiocatore});
    db.exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore, Formula) VALUES ('NUM', ?, ?)").arg(TabImpostazioni()),
            {QString::number(idGiocatore), QString::number(numero)});
    t.conferma();
    return true;
}

}  // namespace corvana
