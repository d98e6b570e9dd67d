/*
 * Reads the latest national tournament through UltimoTorneo, GareFase and AnnoTorneo and checks it
 * against the save's calendar, honours and players tables. Both functions take the games of the
 * tournament's "FI" phase as its final. RigaTorneoNazionale builds one summary line.
 * AnomalieTorneoNazionale lists what the tournament left behind.
 */
#include "Nazionali.h"

#include "LettureSim.h"
#include "core/Contesto.h"
#include "core/SquadreRiservate.h"
#include "nationals/TorneoNazionale.h"
#include "nationals/VisteNazionali.h"

namespace corvana::sim {

QString RigaTorneoNazionale() {
    const Torneo* t = UltimoTorneo();
    if (!t) return QStringLiteral("Torneo nazionale: nessuno");
    const std::vector<GaraVista> finale = GareFase(t->codice("FI"));
    // The champion comes from the score of the first final game; a missing or unplayed final shows
    // a placeholder instead.
    const QString campione = finale.empty() || !finale[0].giocata
                                 ? QStringLiteral("(finale non giocata)")
                                 : (finale[0].pf > finale[0].ps ? finale[0].casa.nome : finale[0].ospiti.nome);
    // Counts calendar rows whose Serie starts with the tournament's prefix and whose date's first
    // four characters give the tournament year.
    const int partite = conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie LIKE ? AND substr(Data, 1, 4) = ?").arg(TabCalendario()),
                              {QLatin1String(t->prefisso) + u'%', QString::number(AnnoTorneo())});
    return QStringLiteral("Torneo nazionale %1 %2: %3 partite, campione %4")
        .arg(QLatin1String(t->formula))
        .arg(AnnoTorneo())
        .arg(partite)
        .arg(campione);
}

QStringList AnomalieTorneoNazionale() {
    QStringList r;
    const Torneo* t = UltimoTorneo();
    // No tournament at all is reported as a single anomaly, and nothing else is checked.
    if (!t) return {QStringLiteral("finito senza partite")};
    const int anno = AnnoTorneo();
    const std::vector<GaraVista> finale = GareFase(t->codice("FI"));
    // Exactly one final game, and it played; otherwise the number of final games is reported.
    if (finale.size() != 1 || !finale[0].giocata) {
        r << QStringLiteral("%1 finali giocate").arg(finale.size());
    } else {
        const int titoli = conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = ? AND Anno = ?").arg(TabAlbo()),
                                 {QLatin1String(t->albo), QString::number(anno)});
        // Reads the champion's Id as a number through conta, so it can be compared with the
        // final's winner.
        const int campione = conta(QStringLiteral("SELECT Id FROM %1 WHERE Serie = ? AND Anno = ?").arg(TabAlbo()),
                                   {QLatin1String(t->albo), QString::number(anno)});
        // The champion check runs only when exactly one honours row exists for that year.
        if (titoli != 1) r << QStringLiteral("%1 vincitori nell'albo").arg(titoli);
        else if (campione != finale[0].vincitore()) r << QStringLiteral("nell'albo non c'è chi ha vinto la finale");
    }
    // Any player still in a team between the first and last national ids is left over.
    if (const int n = conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra BETWEEN ? AND ?").arg(TabGiocatori()),
                            {kPrimaNazionale, kUltimaNazionale});
        n > 0)
        r << QStringLiteral("%1 giocatori rimasti in nazionale").arg(n);
    if (TorneoInCorso()) r << QStringLiteral("la riga SQUADRA è rimasta");
    if (ctx().ModalitaNazionale) r << QStringLiteral("modalità nazionale ancora attiva");
    return r;
}

}  // namespace corvana::sim
