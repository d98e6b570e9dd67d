#include "nationals/FineTorneo.h"

#include "aftermath/Vincitore.h"
#include "core/Contesto.h"
#include "core/Porte.h"
#include "core/Schema.h"
#include "core/SquadreRiservate.h"
#include "core/Svincoli.h"
#include "nationals/TorneoNazionale.h"
#include "prematch/Amichevoli.h"
#include "squad/Formazione.h"

#include <QStringList>
#include <set>
#include <vector>

namespace corvana {

bool ChiudiCalendarioNazionale() {
    if (!FinaleNazionaliGiocata()) {
        PortaSch().apri(QStringLiteral("AggiornaPannelli"), {});
        return false;
    }
    Database& db = DbSav();
    const Torneo& t = *UltimoTorneo();
    const int anno = AnnoTorneo();
    {
        Transazione tr(db);
        Cursore c = db.query(
            QStringLiteral("SELECT Casa, Ospiti, PF, PS FROM %1 WHERE Serie = ? AND substr(Data, 1, 4) = ? ORDER BY Gio, rowid LIMIT 1")
                .arg(TabCalendario()),
            {t.codice("FI"), QString::number(anno)});
        c.next();
        const int vincitore = c.valore(2).toDouble() > c.valore(3).toDouble() ? c.valore(0).toInt() : c.valore(1).toInt();
        // The winner is shown with its players and coach before they go home.
        ScriviAlbo(QLatin1String(t.albo), QString::number(anno), vincitore);
        MostraVincitore(QLatin1String(t.albo));
        ChiudiTorneoNazionali();
        tr.conferma();
    }
    // The planner of the club's friendlies; the top bar follows the user
    // back to his club, the day buttons come back at the planner's Continue.
    MostraAmichevoli();
    PortaSch().apri(QStringLiteral("AggiornaPannelli"), {});
    return true;
}

void ChiudiTorneoNazionali() {
    Database& db = DbSav();
    Contesto& x = ctx();
    x.ModalitaNazionale = false;
    if (Nazionale(x.IdSquadraUtente))
        db.exec(
            QStringLiteral("UPDATE %1 SET Coach = (SELECT Coach FROM base.SQUADRE_BASE B WHERE B.Id = ?) WHERE Id = ?").arg(TabSquadre()),
            {x.IdSquadraUtente, x.IdSquadraUtente});

    // Everyone at a national team: the called-up go back to their clubs, the
    // rest to the free-agent pool; each one's tournament first goes into his
    // history, while he still belongs to the national team.
    struct Rientro {
        int id, club;
    };
    std::vector<Rientro> rientri;
    {
        Cursore c = db.query(QStringLiteral("SELECT Id, SqPrestito FROM %1 WHERE Squadra BETWEEN ? AND ? ORDER BY Id").arg(TabGiocatori()),
                             {kPrimaNazionale, kUltimaNazionale});
        while (c.next()) rientri.push_back({c.valore(0).toInt(), c.valore(1).toInt()});
    }
    std::set<int> club;
    // The summer's games go under the summer's year: the calendar already
    // holds the next season, whose latest date is a year later.
    const int anno = AnnoTorneo();
    for (const Rientro& r : rientri) {
        ArchiviaStatisticheGiocatore(r.id, -1, anno);
        if (r.club != 0) {
            db.exec(QStringLiteral("UPDATE %1 SET Squadra = SqPrestito, SqPrestito = 0 WHERE Id = ?").arg(TabGiocatori()), {r.id});
            club.insert(r.club);
        } else {
            db.exec(QStringLiteral("UPDATE %1 SET Squadra = ?, Posiz = 0 WHERE Id = ?").arg(TabGiocatori()), {kSvincolatiOfferti, r.id});
        }
    }

    {
        Cursore c = db.query(QStringLiteral("SELECT SQUADRA, GIOCATORE FROM UTENTI WHERE ID = ?"), {x.SlotCarriera});
        if (c.next()) {
            x.IdSquadraUtente = c.valore(0).toInt();
            x.NomeAllenatore = c.valore(1).toString();
        }
    }
    // Two players of a club must not share a place: the ones back from the
    // tournament keep the national team's.
    {
        Cursore c = db.query(QStringLiteral("SELECT DISTINCT S.Id FROM %1 S JOIN %2 G ON S.Id = G.Squadra WHERE S.Id <> ? AND G.Posiz = 0")
                                 .arg(TabSquadre(), TabGiocatori()),
                             {x.IdSquadraUtente});
        while (c.next()) club.insert(c.valore(0).toInt());
    }
    for (int id : club) {
        if (Svincolati(id) || Nazionale(id)) continue;
        x.SquadraCurata = false;
        ImpostaFormazione(id);
    }
    // Only the rows with a counter to clear: the retired players' are clear
    // summer after summer.
    QStringList azzera, diverso;
    for (const QString& colonna : ColonneStatistiche() + QStringList{QStringLiteral("RO")}) {
        azzera << colonna + QStringLiteral(" = 0");
        diverso << colonna + QStringLiteral(" IS NOT 0");
    }
    db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                .arg(TabGiocatori(), azzera.join(QStringLiteral(", ")), diverso.join(QStringLiteral(" OR "))));
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'SQUADRA'").arg(TabImpostazioni()));
}

}  // namespace corvana
