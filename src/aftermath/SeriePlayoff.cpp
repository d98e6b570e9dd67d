#include "aftermath/SeriePlayoff.h"

#include "core/Contesto.h"
#include "playoffs/TurniPlayoff.h"

namespace corvana {

namespace {

// The season of the B1 ties: the year of the latest played game, the year
// every post-season round is dated in.
int AnnoSpareggiB1() { return AnnoStagioneGiocata(); }

// Decides the open two-game tie of round `serie` whose two games are both
// played: the higher aggregate goes through, a level aggregate sends the
// series' second club through.
void DecidiAggregato(const QString& serie, int anno) {
    Database& db = DbSav();
    int casa = 0, ospiti = 0;
    {
        Cursore c =
            db.query(QStringLiteral("SELECT Casa, Ospiti FROM %1 WHERE Serie = ? AND Passa = 0 AND V + P = 2 ORDER BY rowid LIMIT 1")
                         .arg(TabSeriePlayoff()),
                     {serie});
        if (!c.next()) return;
        casa = c.valore(0).toInt();
        ospiti = c.valore(1).toInt();
    }
    double totCasa = 0, totOspiti = 0;
    {
        // Each club's points are read from its own side of every game, so the
        // totals hold whoever was at home in game 1.
        Cursore c = db.query(QStringLiteral("SELECT Casa, Ospiti, PF, PS FROM %1 WHERE Serie = ? AND Year(Data) = ? AND PF > 0 "
                                            "AND ((Casa = ? AND Ospiti = ?) OR (Casa = ? AND Ospiti = ?)) ORDER BY Data, rowid")
                                 .arg(TabCalendario()),
                             {serie, anno, casa, ospiti, ospiti, casa});
        while (c.next()) {
            const int h = c.valore(0).toInt();
            const double pf = c.valore(2).toDouble(), ps = c.valore(3).toDouble();
            if (h == casa) {
                totCasa += pf;
                totOspiti += ps;
            } else {
                totCasa += ps;
                totOspiti += pf;
            }
        }
    }
    const QString chi = totCasa > totOspiti ? QStringLiteral("Casa") : QStringLiteral("Ospiti");
    db.exec(
        QStringLiteral("UPDATE %1 SET Passa = %2 WHERE Serie = ? AND Casa = ? AND Ospiti = ? AND Passa < 1").arg(TabSeriePlayoff(), chi),
        {serie, casa, ospiti});
}

// The tie-break between the winner of B1RP and the loser of B1FP, made once
// both are decided: game 1 on 8 June at the B1RP winner's home, game 2 on
// 10 June at the other club's.
void CreaSpareggioB1(int anno) {
    Database& db = DbSav();
    if (!db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Serie = 'B1XP' LIMIT 1").arg(TabSeriePlayoff())).isEmpty()) return;
    const int x1 =
        db.scalar(QStringLiteral("SELECT Passa FROM %1 WHERE Serie = 'B1RP' ORDER BY rowid LIMIT 1").arg(TabSeriePlayoff())).toInt();
    int x2 = 0;
    {
        Cursore c = db.query(
            QStringLiteral("SELECT Casa, Ospiti, Passa FROM %1 WHERE Serie = 'B1FP' ORDER BY rowid LIMIT 1").arg(TabSeriePlayoff()));
        if (c.next()) {
            const int casa = c.valore(0).toInt(), ospiti = c.valore(1).toInt(), passa = c.valore(2).toInt();
            if (passa != 0 && passa == casa) x2 = ospiti;
            else if (passa != 0 && passa == ospiti) x2 = casa;
        }
    }
    if (x1 == 0 || x2 == 0) return;
    const TurnoPlayoff& t = *TurnoDiCodice(QStringLiteral("B1XP"));
    ScriviSerie(t, t.base(0) + 1, x1, x2, anno);
    SegnaPartiteUtente();
}

}  // namespace

int VittorieNecessarie(const QString& serie) {
    const TurnoPlayoff* t = TurnoDiCodice(serie);
    return t ? t->vittorie : 0;
}

bool SerieAndataRitorno(const QString& serie) {
    const TurnoPlayoff* t = TurnoDiCodice(serie);
    return t && t->vittorie == 0;
}

void AggiornaSeriePlayoff(const QString& serie, int idCasa, int idOspiti, double puntiCasa, double puntiOspiti) {
    Database& db = DbSav();
    Transazione t(db);
    const QString po = TabSeriePlayoff();

    // The win goes to the series row in whichever orientation it was written:
    // V counts the wins of the series' first club, P those of the second.
    const int vincitore = puntiCasa > puntiOspiti ? idCasa : idOspiti;
    db.exec(QStringLiteral("UPDATE %1 SET V = COALESCE(V, 0) + 1 WHERE Serie = ? AND Casa = ? AND Ospiti IN (?, ?)").arg(po),
            {serie, vincitore, idCasa, idOspiti});
    db.exec(QStringLiteral("UPDATE %1 SET P = COALESCE(P, 0) + 1 WHERE Serie = ? AND Ospiti = ? AND Casa IN (?, ?)").arg(po),
            {serie, vincitore, idCasa, idOspiti});

    if (SerieAndataRitorno(serie)) {
        const int anno = AnnoSpareggiB1();
        DecidiAggregato(serie, anno);
        if (serie != QLatin1String("B1XP")) CreaSpareggioB1(anno);
    } else if (const int w = VittorieNecessarie(serie); w > 0) {
        db.exec(QStringLiteral("UPDATE %1 SET Passa = Ospiti WHERE Serie = ? AND P = ? AND Passa < 1").arg(po), {serie, w});
        db.exec(QStringLiteral("UPDATE %1 SET Passa = Casa WHERE Serie = ? AND V = ? AND Passa < 1").arg(po), {serie, w});
    }

    // A decided series drops its games still to play: only this round's games
    // between these two clubs.
    const bool decisa =
        !db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Serie = ? AND Casa IN (?, ?) AND Ospiti IN (?, ?) AND Passa > 0 LIMIT 1").arg(po),
                   {serie, idCasa, idOspiti, idCasa, idOspiti})
             .isEmpty();
    if (decisa)
        db.exec(QStringLiteral("DELETE FROM %1 WHERE Serie = ? AND Casa IN (?, ?) AND Ospiti IN (?, ?) AND PF < 1").arg(TabCalendario()),
                {serie, idCasa, idOspiti, idCasa, idOspiti});
    t.conferma();
}

}  // namespace corvana
