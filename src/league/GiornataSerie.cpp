/*
 * Reads the round fixtures of one league or group from the career calendar. GiornataApertura picks
 * the round to open on, and UltimaGiornataSerie bounds the forward step. CaricaGiornataSerie loads
 * one round's games with both clubs' names, cities and logos, walking back one round at a time
 * until a round has games. Only games dated on or after the season start are read, so rows of
 * earlier seasons in the same calendar are skipped.
 */
#include "league/GiornataSerie.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "league/Risultati.h"
#include "platform/db/Database.h"
#include "prematch/InfoPrePartita.h"

namespace corvana {

namespace {

void lato(int id, QString& squadra, QString& citta, QString& logo) {
    squadra = LeggiNomeSquadra(id).toString();
    citta = LeggiCittaSquadra(id).toString();
    logo = LeggiLogoSquadra(id).toString();
}

}  // namespace

int UltimaGiornataSerie(const QString& serie) {
    return DbSav().scalar(QStringLiteral("SELECT MAX(Gio) FROM %1 WHERE Serie = ?").arg(TabCalendario()), {serie}).toInt();
}

int GiornataApertura(const QString& serie) {
    // The query is not filtered on `serie`: the round comes from every counted competition, and
    // `serie` only decides whether C1 rows take part.
    QString sql = QStringLiteral("SELECT MIN(Gio) FROM %1 WHERE PF = 0 AND Serie <> 'FRIE' AND Serie <> 'SUP' AND Serie NOT LIKE 'CB%'")
                      .arg(TabCalendario());
    if (!GironiClassifica(serie).C1) sql += QStringLiteral(" AND Serie NOT LIKE 'C1%'");
    const Valore g = DbSav().scalar(sql);
    // A null MIN (no unplayed game) or a round below 1 falls back to the last round, never below
    // 1, even for a series without calendar rows.
    if (!g.vuoto() && g.toInt() >= 1) return g.toInt();
    return std::max(1, UltimaGiornataSerie(serie));
}

VistaGiornata CaricaGiornataSerie(const QString& serie, int giornata) {
    Database& db = DbSav();
    const QString cal = TabCalendario();
    // The season start bounds the rows read, so a round number repeated from an earlier season is
    // not mixed in.
    const QString inizio = InizioStagioneConfronto(db).iso();
    VistaGiornata v;
    v.Serie = serie;
    // The loop ends only through the return below: asking for round 12 when rounds 12 and 11 are
    // empty loads round 10, and round 1 is returned even when empty.
    for (v.Giornata = std::max(1, giornata);; --v.Giornata) {
        v.Etichetta = QStringLiteral("%1 Giornata").arg(v.Giornata);
        // A B2 group's round also lists the play-off games its clubs host.
        const QString sql = GironiClassifica(serie).B2
                                ? QStringLiteral("SELECT Serie, Gio, Casa, Ospiti, PF, PS FROM %1 WHERE Data >= ?1 AND Gio = ?2 "
                                                 "AND Serie IN (?3, 'B2QP', 'B2SP', 'B2FP') "
                                                 "AND Casa IN (SELECT Id FROM %2 WHERE Serie = ?3) ORDER BY rowid")
                                      .arg(cal, TabSquadre())
                                : QStringLiteral("SELECT Serie, Gio, Casa, Ospiti, PF, PS FROM %1 WHERE Data >= ?1 AND Gio = ?2 "
                                                 "AND Serie = ?3 ORDER BY rowid")
                                      .arg(cal);
        Cursore c = db.query(sql, {inizio, v.Giornata, serie});
        while (c.next()) {
            // The title takes the series and round of whichever row comes first by rowid, so for a
            // B2 group it may carry a play-off description.
            if (v.Gare.empty())
                v.Titolo =
                    LeggiDescrizioneSerie(c.valore(0).toString()).toString() + QStringLiteral(" -  %1 Giornata").arg(c.valore(1).toInt());
            GaraGiornata g;
            g.Casa = c.valore(2).toInt();
            g.Ospiti = c.valore(3).toInt();
            g.PF = c.valore(4).toInt();
            g.PS = c.valore(5).toInt();
            lato(g.Casa, g.SquadraCasa, g.CittaCasa, g.LogoCasa);
            lato(g.Ospiti, g.SquadraOspiti, g.CittaOspiti, g.LogoOspiti);
            g.UtenteCasa = g.Casa == ctx().IdSquadraUtente;
            g.UtenteOspiti = g.Ospiti == ctx().IdSquadraUtente;
            v.Gare.push_back(g);
        }
        if (!v.Gare.empty() || v.Giornata <= 1) return v;
    }
}

}  // namespace corvana
