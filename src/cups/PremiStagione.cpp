#include "cups/PremiStagione.h"

#include "core/Agganci.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "cups/FiltriRuolo.h"
#include "prematch/Amichevoli.h"
#include "stats/ClassificheMigliori.h"

#include <QStringList>

namespace corvana {

namespace {

bool coppa(int k) { return k == 5 || k == 6 || k == 7; }

// The SQL of a competition's players: the player table `g` with `c` holding
// the statistics ranked (the league row itself, or the cup row), limited to
// the competition's clubs by one bound value.
QString giocatoriCompetizione(int k) {
    if (coppa(k))
        return QStringLiteral("FROM %1 g JOIN %2 c ON c.Id = g.Id WHERE g.Squadra IN (SELECT Id FROM %3 WHERE Compet = ?)")
            .arg(TabGiocatori(), TabGiocatoriCoppe(), TabCoppe());
    // From the league's clubs to their players by the club's index: the
    // retired players that pile up in the pool are never walked. (Every
    // query over it orders by a unique key or aggregates, so the walk's
    // order does not show.)
    return QStringLiteral("FROM %2 q CROSS JOIN %1 g ON g.Squadra = q.Id CROSS JOIN %1 c INDEXED BY %3 ON c.Id = g.Id WHERE q.Serie LIKE ?")
        .arg(TabGiocatori(), TabSquadre(), NomeIndice(QStringLiteral("SoloId"), TabGiocatori()));
}

QString parametro(int k) {
    QString c = CodicePremi(k);
    return c.replace(u'?', u'_');
}

void scegliMigliori(int k, PremiCompetizione& p) {
    Database& db = DbSav();
    const QString da = giocatoriCompetizione(k);
    const QString codice = parametro(k);
    const int minimo = QualificatoreMigliori(db.scalar(QStringLiteral("SELECT MAX(c.PG) ") + da, {codice}).toInt());
    QStringList esclusi;
    for (int s = 1; s <= 6; ++s) {
        // A player holds one role award; the MVP may also hold one.
        const QString esclusione =
            s < 6 && !esclusi.isEmpty() ? QStringLiteral(" AND g.Id NOT IN (%1)").arg(esclusi.join(u',')) : QString();
        Cursore q = db.query(QStringLiteral("SELECT g.Id, g.Squadra ") + da +
                                 QStringLiteral(" AND c.PG > ? AND g.Ruolo IN %1%2 ORDER BY 1.0 * c.VAL / c.PG DESC, g.Id LIMIT 1")
                                     .arg(FiltroRuolo(s), esclusione),
                             {codice, minimo});
        if (!q.next()) continue;
        Premiato& x = p.giocatori[static_cast<size_t>(s - 1)];
        x.giocatore = q.valore(0).toInt();
        x.squadra = q.valore(1).toInt();
        if (s < 6) esclusi << QString::number(x.giocatore);
    }
    if (coppa(k)) {
        // The coach of the cup's latest winner.
        const Valore id =
            db.scalar(QStringLiteral("SELECT Id FROM %1 WHERE Serie = ? ORDER BY Anno DESC, rowid DESC LIMIT 1").arg(TabAlbo()), {codice});
        if (id.isEmpty()) return;
        p.squadraCoach = id.toInt();
        p.coach = LeggiAllenatoreSquadra(id).toString();
        return;
    }
    // The coach of the club with the most league wins.
    Cursore q = db.query(
        QStringLiteral("SELECT Id, Coach FROM %1 WHERE Serie LIKE ? ORDER BY COALESCE(Vinte, 0) + COALESCE(VinteF, 0) DESC, Id LIMIT 1")
            .arg(TabSquadre()),
        {codice});
    if (!q.next()) return;
    p.squadraCoach = q.valore(0).toInt();
    p.coach = q.valore(1).toString();
}

// A hook, set by the wiring: not state, no reset.
std::function<bool(const QString&)>& avvioTorneo() {
    static std::function<bool(const QString&)> f;
    return f;
}

}  // namespace

QString CodicePremi(int k) {
    static const std::array<const char*, kCompetizioniPremi> codici{"A", "A2", "B1?", "B2?", "ULE", "EUR", "FEC", "C1?"};
    return k >= 1 && k <= kCompetizioniPremi ? QLatin1String(codici[static_cast<size_t>(k - 1)]) : QString();
}

PremiStagione CalcolaPremiStagione() {
    PremiStagione p;
    for (int k : {1, 2, 3, 4, 8, 5, 6}) scegliMigliori(k, p[k]);  // the third European cup has no awards
    return p;
}

void SalvaPremiStagione(const PremiStagione& premi) {
    Database& db = DbSav();
    const QString t = TabImpostazioni();
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'PREMI'").arg(t));
    const QString ins = QStringLiteral("INSERT INTO %1 (Chiave, Valore, Formula, Descr) VALUES ('PREMI', ?, ?, ?)").arg(t);
    for (int k = 1; k <= kCompetizioniPremi; ++k) {
        const PremiCompetizione& c = premi[k];
        for (int s = 1; s <= 6; ++s) {
            const Premiato& x = c.giocatori[static_cast<size_t>(s - 1)];
            if (x.giocatore != 0)
                db.exec(ins, {QStringLiteral("%1.%2").arg(k).arg(s), QString::number(x.giocatore), QString::number(x.squadra)});
        }
        if (c.squadraCoach != 0) db.exec(ins, {QStringLiteral("%1.7").arg(k), c.coach, QString::number(c.squadraCoach)});
    }
}

PremiStagione LeggiPremiStagione() {
    PremiStagione p;
    Cursore q =
        DbSav().query(QStringLiteral("SELECT Valore, Formula, Descr FROM %1 WHERE Chiave = 'PREMI' ORDER BY rowid").arg(TabImpostazioni()));
    while (q.next()) {
        const QStringList chiave = q.valore(0).toString().split(u'.');
        if (chiave.size() != 2) continue;
        const int k = chiave[0].toInt(), s = chiave[1].toInt();
        if (k < 1 || k > kCompetizioniPremi || s < 1 || s > 7) continue;
        PremiCompetizione& c = p[k];
        if (s == 7) {
            c.coach = q.valore(1).toString();
            c.squadraCoach = q.valore(2).toString().toInt();
        } else {
            c.giocatori[static_cast<size_t>(s - 1)] = {q.valore(1).toString().toInt(), q.valore(2).toString().toInt()};
        }
    }
    return p;
}

void RegistraPremiStagione() { SalvaPremiStagione(CalcolaPremiStagione()); }

QString TorneoNazionaleDovuto() {
    Database& db = DbSav();
    if (!db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Chiave = 'BATCH' AND Valore = 'NAZIO' LIMIT 1").arg(TabImpostazioni())).isEmpty())
        return {};
    const QString primo = db.scalar(QStringLiteral("SELECT MIN(Data) FROM %1 WHERE PF = 0").arg(TabCalendario())).toString();
    if (primo.size() < 4) return {};
    return db.scalar(QStringLiteral("SELECT Formula FROM base.Tab_Base WHERE Chiave = 'NAZIO' AND Valore = ? LIMIT 1"), {primo.left(4)})
        .toString();
}

void ImpostaAvvioTorneoNazionale(std::function<bool(const QString& formula)> avvia) { avvioTorneo() = std::move(avvia); }
bool AvvioTorneoNazionaleImpostato() { return static_cast<bool>(avvioTorneo()); }

void ContinuaPremiAnnuali() {
    const QString formula = TorneoNazionaleDovuto();
    if (!formula.isEmpty() && ChiamaAggancio("avvioTorneoNazionale", avvioTorneo(), formula)) return;
    MostraAmichevoli();
}

}  // namespace corvana
