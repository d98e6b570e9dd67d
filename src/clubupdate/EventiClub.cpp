/*
 * Runs two end-of-day steps for clubs. The first is the user's club's chance events: three
 * separate draws, each re-reading money and seats and then posting news, booking money or writing
 * the arena's capacity. The second collects every other club that has players, in rowid order, and
 * hands the list to FormazioniClub for their line-ups.
 */
#include "clubupdate/EventiClub.h"

#include "clubupdate/Collegamenti.h"
#include "core/Contesto.h"
#include "core/Finanze.h"
#include "core/News.h"
#include "core/SquadreRiservate.h"
#include "platform/base/Casuale.h"
#include "platform/base/Formato.h"
#include "platform/base/Numeri.h"

#include <cmath>
#include <vector>

namespace corvana {

namespace {

// Each call to this helper is a fresh draw, so the three events below are independent and more
// than one can happen on the same day.
float estrazione() { return static_cast<float>(1000 * Rnd()); }

struct Club {
    double soldi = 0;
    double capienza = 0;
};

// If no row is found, both values stay 0. Money that is not finite is also treated as 0, so the
// fine falls back to 250 and the deal to 100.
Club leggiClubUtente() {
    Club c;
    Cursore r =
        DbSav().query(QStringLiteral("SELECT Soldi, Capienza FROM %1 WHERE Id = ? LIMIT 1").arg(TabSquadre()), {ctx().IdSquadraUtente});
    if (r.next()) {
        c.soldi = r.valore(0).toDouble();
        c.capienza = r.valore(1).toDouble();
    }
    if (!std::isfinite(c.soldi)) c.soldi = 0;
    return c;
}

}  // namespace

void EventiCasualiClub() {
    if (estrazione() > 970) {
        const Club c = leggiClubUtente();
        // For example, money of 2000 gives a fine of 60. The news shows 60 × 1000 and the booking
        // is −60.
        const double multa = c.soldi > 0 ? c.soldi * 0.03 : 250;
        InserisciNews(2, QStringLiteral("Tifoseria indisciplinata"),
                      QStringLiteral("A causa di danneggiamenti dei tifosi siete costretti a pagare ") + FormatoNumero(multa * 1000) +
                          QStringLiteral("€ di danni"));
        RegistraMovimento(QStringLiteral("Multe Tifosi"), -multa);
    }
    if (estrazione() > 989) {
        const Club c = leggiClubUtente();
        // For example, with 5000 seats, 450 are lost and 4550 are written. The stored value passes
        // through Int, so fractional seats are dropped.
        const double persi = c.capienza * 0.09;
        InserisciNews(2, QStringLiteral("Riduzione capienza"),
                      FormatoNumero(persi) +
                          QStringLiteral(" posti sono in cattivo stato e devono essere ricostruiti. La capienza attuale è di ") +
                          FormatoNumero(c.capienza - persi) + QStringLiteral(" posti"));
        DbSav().exec(QStringLiteral("UPDATE %1 SET Capienza = ? WHERE Id = ?").arg(TabSquadre()),
                     {static_cast<long long>(Int(c.capienza - persi)), ctx().IdSquadraUtente});
    }
    if (estrazione() > 990) {
        const Club c = leggiClubUtente();
        // For example, money of 2000 gives a deal worth 200, booked as income.
        const double accordo = c.soldi > 0 ? c.soldi * 0.10 : 100;
        InserisciNews(2, QStringLiteral("Accordo di Marketing"),
                      QStringLiteral("Gli sponsor vi hanno offerto un accordo di Marketing per la somma di ") +
                          FormatoNumero(accordo * 1000) + QStringLiteral("€"));
        RegistraMovimento(QStringLiteral("Accordi Marketing"), accordo);
    }
}

void AggiornaFormazioniAltriClub() {
    Database& db = DbSav();
    // Any STAR row in the settings stops the whole step.
    if (!db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Chiave = 'STAR' LIMIT 1").arg(TabImpostazioni())).isEmpty()) return;
    const QString squadre = TabSquadre();
    // A club without players (a national team outside its tournament) has no
    // line-up to set: filling it with generated players would only feed the
    // market with people who never played.
    const QString conGiocatori = QStringLiteral(" AND EXISTS (SELECT 1 FROM %1 g WHERE g.Squadra = s.Id)").arg(TabGiocatori());
    QString sql = QStringLiteral("SELECT Id FROM %1 s WHERE Id <> ?%2").arg(squadre, conGiocatori);
    // The user's id binds the first marker. In national mode the two national-team bounds bind the
    // next two, in that order.
    Parametri p{ctx().IdSquadraUtente};
    // While the user coaches a national team, the other national teams.
    if (ctx().ModalitaNazionale) {
        sql += QStringLiteral(" AND Id BETWEEN ? AND ?");
        p.insert(p.end(), {kPrimaNazionale, kUltimaNazionale});
    }
    // Ordering by rowid gives FormazioniClub the same club order on every run.
    sql += QStringLiteral(" ORDER BY rowid");
    std::vector<int> club;
    {
        Cursore c = db.query(sql, p);
        while (c.next()) club.push_back(c.valore(0).toInt());
    }
    FormazioniClub(club);
}

}  // namespace corvana
