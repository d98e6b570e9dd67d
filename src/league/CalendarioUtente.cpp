/*
 * Reads the user's club's games of this season from the save database's calendar table. It gives a
 * count for the whole list, a starting offset that puts the last ten played games first, and one
 * page of rows turned into PartitaUtente seen from the user's side. All three share one condition:
 * a nonzero Vista, a date from the season's start on, and a series not starting with N.
 */
#include "league/CalendarioUtente.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/SquadreRiservate.h"
#include "platform/base/Data.h"
#include "platform/db/Database.h"
#include "prematch/InfoPrePartita.h"

namespace corvana {

namespace {

// Every game of the user's club this season, national-team codes left out.
const QString partiteUtente = QStringLiteral("FROM %1 WHERE Vista <> 0 AND Data >= ? AND Serie NOT LIKE 'N%'");

// How many of those games meet the further condition `e` (" AND …").
int contaPartite(const QString& e = {}) {
    Database& db = DbSav();
    // %1 takes the calendar table's name and the single ? takes the season start as an ISO date.
    return db.scalar((QStringLiteral("SELECT COUNT(*) ") + partiteUtente + e).arg(TabCalendario()), {InizioStagioneConfronto(db).iso()})
        .toInt();
}

}  // namespace

int InizioSchedule() {
    // A game counts as played when PF is nonzero. With 14 played the answer is 4, so the page
    // opens on games 5 to 14; ten or fewer gives 0.
    const int giocate = contaPartite(QStringLiteral(" AND PF <> 0"));
    return giocate > 10 ? giocate - 10 : 0;
}

int PartiteSchedule() { return contaPartite(); }

std::vector<PartitaUtente> CaricaSchedule(int inizio) {
    Database& db = DbSav();
    std::vector<PartitaUtente> r;
    // rowid breaks ties between games on the same date, so consecutive pages neither overlap nor
    // skip. A negative start reads from 0.
    Cursore c = db.query((QStringLiteral("SELECT Data, Serie, Casa, Ospiti, PF, PS, Vista ") + partiteUtente +
                          QStringLiteral(" ORDER BY Data, rowid LIMIT ? OFFSET ?"))
                             .arg(TabCalendario()),
                         {InizioStagioneConfronto(db).iso(), RigheSchedule, std::max(0, inizio)});
    while (c.next()) {
        PartitaUtente p;
        p.Serie = c["Serie"].toString();
        p.LogoSerie = LeggiLogoSerie(p.Serie).toString().replace(QStringLiteral(".gif"), QStringLiteral("_mini.gif"), Qt::CaseInsensitive);
        p.DescrizioneSerie = LeggiDescrizioneSerie(p.Serie).toString();
        if (const auto d = Data::daIso(c["Data"].toString())) p.Data = d->testo();
        const int casa = c["Casa"].toInt(), ospiti = c["Ospiti"].toInt(), pf = c["PF"].toInt(), ps = c["PS"].toInt();
        // The user's side: the All-Star game is played by the foreigners' selection.
        const int f = p.Serie.compare(QLatin1String("STAR"), Qt::CaseInsensitive) == 0 ? kSelezioneStranieri : c["Vista"].toInt();
        p.Luogo = casa == f ? QStringLiteral("Casa") : QStringLiteral("Trasferta");
        p.Avversario = casa == f ? ospiti : casa;
        // A neutral venue overrides home and away for Luogo, but the opponent is still chosen by
        // the home test.
        if (LeggiCampoNeutro(p.Serie).toString() == QLatin1String("S")) p.Luogo = QStringLiteral("Neutro");
        p.NomeAvversario = LeggiNomeCompletoSquadra(p.Avversario).toString();
        p.LogoAvversario = LeggiLogoSquadra(p.Avversario).toString();
        // A PF of 0 means the game is not yet played; a level score sets neither Vinta nor
        // Risultato. At home, 85-80 gives "V 85-80"; away with PF 85 and PS 80 gives "P 80-85",
        // the user's points first.
        if (pf != 0) {
            if ((casa == f && pf > ps) || (ospiti == f && ps > pf)) p.Vinta = true;
            if (casa == f && pf != ps) p.Risultato = QStringLiteral("%1 %2-%3").arg(pf > ps ? "V" : "P").arg(pf).arg(ps);
            else if (ospiti == f && pf != ps) p.Risultato = QStringLiteral("%1 %2-%3").arg(ps > pf ? "V" : "P").arg(ps).arg(pf);
        }
        r.push_back(p);
    }
    return r;
}

}  // namespace corvana
