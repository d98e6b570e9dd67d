/*
 * Keeps computer clubs near their target strength. BilanciaSquadre reads each club's target from
 * the MERCATO settings rows and, by the gap to the squad's average Forza, either calls
 * CediMigliori and rebuilds the line-up or scales every player's Forza by 1 %. CediMigliori offers
 * a club's players strongest first through TrasferisciGiocatore and tops the roster up when fewer
 * than 12 remain.
 */
#include "clubupdate/Bilanciamento.h"

#include "clubupdate/Collegamenti.h"
#include "clubupdate/TrasferimentiComputer.h"
#include "core/Contesto.h"
#include "platform/base/Casuale.h"
#include "platform/base/Numeri.h"

#include <vector>

namespace corvana {

void CediMigliori(int idSquadra, int quanti, bool fineStagione) {
    // The user's club is never thinned here, whatever the caller passes.
    if (idSquadra == ctx().IdSquadraUtente) return;
    Database& db = DbSav();
    const QString giocatori = TabGiocatori();
    std::vector<int> migliori;
    {
        // Players of equal Forza are offered lowest id first.
        Cursore c = db.query(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? ORDER BY Forza DESC, Id").arg(giocatori), {idSquadra});
        while (c.next()) migliori.push_back(c.valore(0).toInt());
    }
    if (migliori.empty()) return;
    // Its best are offered first; one nobody takes whom the club keeps
    // rather than release gives his turn to the next.
    int offerti = 0;
    for (size_t i = 0; i < migliori.size() && offerti < quanti; ++i)
        if (TrasferisciGiocatore(migliori[i], offerti == 0 ? -1 : (fineStagione ? -1 : 0)) != EsitoCessione::Trattenuto) ++offerti;

    const int rosa =
        static_cast<int>(db.scalar(QStringLiteral("SELECT COUNT(Id) FROM %1 WHERE Squadra = ?").arg(giocatori), {idSquadra}).toLong());
    if (rosa < 12) {
        // Two newcomers: free players whose strength the club's market level
        // suits when there are any, else youths made up on the spot.
        for (int k = IngaggiaSvincolati({{idSquadra, rosa + 2}}); k < 2; ++k)
            AggiungiGiocatoreGenerato(idSquadra, static_cast<int>(Int(9 * Rnd())));
    }
}

void BilanciaSquadre(bool includiUtente) {
    Database& db = DbSav();
    const QString giocatori = TabGiocatori();
    struct Obiettivo {
        int club;
        double forza;
    };
    std::vector<Obiettivo> obiettivi;
    {
        Cursore c =
            db.query(QStringLiteral("SELECT Valore, Formula FROM %1 WHERE Chiave = 'MERCATO' ORDER BY rowid").arg(TabImpostazioni()));
        while (c.next()) obiettivi.push_back({Satura<int>(std::trunc(Val(c.valore(0).toString()))), Val(c.valore(1).toString())});
    }
    for (const Obiettivo& o : obiettivi) {
        if (o.club == ctx().IdSquadraUtente && !includiUtente) continue;
        const Valore media = db.scalar(QStringLiteral("SELECT AVG(Forza) FROM %1 WHERE Squadra = ?").arg(giocatori), {o.club});
        // A club with no players has no average and is skipped.
        if (media.vuoto()) continue;
        // The checks run from the largest gap down. For example, a gap of 45 gives two players
        // away, 25 gives one, 10 lowers every player's Forza by 1 %, -10 raises it by 1 %, and
        // anything from -7 to 7 leaves the club alone.
        const double scarto = media.toDouble() - o.forza;
        if (scarto > 40) {
            // includiUtente is passed on as CediMigliori's fineStagione.
            CediMigliori(o.club, 2, includiUtente);
            FormazioneClub(o.club);
        } else if (scarto > 20) {
            CediMigliori(o.club, 1, includiUtente);
            FormazioneClub(o.club);
        } else if (scarto < -7) {
            db.exec(QStringLiteral("UPDATE %1 SET Forza = Forza * 1.01 WHERE Squadra = ?").arg(giocatori), {o.club});
        } else if (scarto > 7) {
            db.exec(QStringLiteral("UPDATE %1 SET Forza = Forza * 0.99 WHERE Squadra = ?").arg(giocatori), {o.club});
        }
    }
}

}  // namespace corvana
