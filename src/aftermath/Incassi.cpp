/*
 * Works out the takings of a match played by the user's club. It computes a weighted average
 * ticket price, then a fill percentage from that price, both clubs' standings and a random term,
 * then an attendance capped by the competition's level. From these it books merchandise, gate
 * takings with the attendance log and records, and the chosen TV contract's rights.
 * RegistraIncassi drives all of this inside one transaction and books each amount as a movement;
 * PrezzoMedioBiglietto and CampoDirittiTv are pure helpers it calls.
 */
#include "aftermath/Incassi.h"

#include "aftermath/Merchandising.h"
#include "core/Contesto.h"
#include "core/Finanze.h"
#include "core/Letture.h"
#include "core/Record.h"
#include "platform/base/Casuale.h"
#include "platform/base/Formato.h"
#include "platform/base/Numeri.h"

#include <algorithm>
#include <cmath>

namespace corvana {

// Bigger arenas mix in more sectors. With 800 seats and prices 20, 10 and 10, the result is 0.5·20
// + 0.3·10 + 0.2·10 = 15. The fourth price counts only from 1001 seats.
int PrezzoMedioBiglietto(double capienza, double prezzo, double prezzoGrad, double prezzoDist, double prezzoPart) {
    double m;
    if (capienza < 301) m = prezzo;
    else if (capienza < 601) m = 0.8 * prezzo + 0.2 * prezzoGrad;
    else if (capienza < 1001) m = 0.5 * prezzo + 0.3 * prezzoGrad + 0.2 * prezzoDist;
    else m = 0.4 * prezzo + 0.3 * prezzoGrad + 0.2 * prezzoDist + 0.1 * prezzoPart;
    return CInt(m);
}

QString CampoDirittiTv(const QString& serie) {
    const QString due = serie.left(2);
    // Any code ending in P except SUP counts as a play-off. This test comes first, so a play-off
    // round of a league is paid from the PlayOff field.
    if (serie.endsWith(u'P') && serie != QLatin1String("SUP")) return QStringLiteral("PlayOff");
    if (serie == QLatin1String("A") || serie == QLatin1String("A2") || due == QLatin1String("B1") || due == QLatin1String("B2") ||
        due == QLatin1String("C1"))
        return QStringLiteral("Campionato");
    // A24F and A24S reach this test because the league test above matches A2 only exactly.
    if (due == QLatin1String("CI") || serie == QLatin1String("SUP") || serie == QLatin1String("A24F") || serie == QLatin1String("A24S"))
        return QStringLiteral("ITALIA");
    if (due == QLatin1String("EU") || due == QLatin1String("UL") || due == QLatin1String("FE")) return QStringLiteral("Coppe");
    // Friendlies and every unlisted code earn no TV rights.
    return {};
}

namespace {

// The crowd base: the arena's seats, capped by the level of the competition.
double SpettatoriBase(const QString& serie, double capienza) {
    float s = static_cast<float>(capienza);
    const QString due = serie.left(2);
    // A FRIE match is capped at 300 minus up to 50 times the draw, even in a large arena. Codes
    // not listed keep the full capacity. An arena under its cap keeps every seat and draws
    // nothing; for example, a 2000-seat B1 arena becomes 1500 − 100·Rnd().
    if (serie == QLatin1String("FRIE")) {
        if (s > 500) s = static_cast<float>(300 - 50 * Rnd());
    } else if (due == QLatin1String("C1")) {
        if (s > 500) s = static_cast<float>(500 - 50 * Rnd());
    } else if (due == QLatin1String("B2") || due == QLatin1String("CB")) {
        if (s > 750) s = static_cast<float>(750 - 50 * Rnd());
    } else if (due == QLatin1String("B1")) {
        if (s > 1500) s = static_cast<float>(1500 - 100 * Rnd());
    } else if (due == QLatin1String("A2")) {
        if (s > 4000) s = static_cast<float>(4000 - 250 * Rnd());
    }
    return s;
}

}  // namespace

IncassiPartita RegistraIncassi(const QString& serie, int idCasa, int idOspiti) {
    IncassiPartita e;
    const int utente = ctx().IdSquadraUtente;
    // A match without the user's club returns the default receipts and touches neither the
    // database nor the random draws.
    if (idCasa != utente && idOspiti != utente) return e;
    Database& db = DbSav();
    Transazione t(db);
    const QString squadre = TabSquadre();

    // The crowd: price, the home club's standing, the seats.
    double capienza = 0;
    int riemp = 0;
    {
        Cursore c =
            db.query(QStringLiteral("SELECT Capienza, Prezzo, Prezzograd, Prezzodist, Prezzopart, Posizione FROM %1 WHERE Id = ? LIMIT 1")
                         .arg(squadre),
                     {idCasa});
        if (c.next()) {
            capienza = std::max(0.0, c.valore(0).toDouble());
            e.PrezzoMedio = PrezzoMedioBiglietto(capienza, c.valore(1).toDouble(), c.valore(2).toDouble(), c.valore(3).toDouble(),
                                                 c.valore(4).toDouble());
            // The fill starts from the home club's standing: position 2 gives 48 − 6 = 42.
            riemp = 48 - 3 * c.valore(5).toInt();
        }
    }
    // The price comes next. An average price of 15 adds 30, and a price above 45 subtracts. If the
    // sum is negative at this point it is reset to 5 before the visitors are counted.
    riemp += 45 - e.PrezzoMedio;
    if (riemp < 0) riemp = 5;
    e.Spettatori = SpettatoriBase(serie, capienza);
    // Visitors at position 10 add 18, and the draw adds up to 10 more. In the example, 42 + 30 +
    // 18 + draw reaches 90–100 and is clamped to 100.
    riemp += 48 - 3 * db.scalar(QStringLiteral("SELECT Posizione FROM %1 WHERE Id = ? LIMIT 1").arg(squadre), {idOspiti}).toInt();
    riemp += CInt(10 * Rnd());
    if (riemp > 100) riemp = 100;
    if (riemp < 0) riemp = 0;  // a crowd is never negative
    e.Riempimento = riemp;
    // The attendance is rounded half up: 1450 seats at 90% give 1305.
    e.Presenze = static_cast<long long>(std::floor(e.Spettatori * riemp / 100.0 + 0.5));
    e.Calcolati = true;

    // Merchandise, in the home club's own arena, whichever side the user is on.
    e.CampoProprio = LeggiCampoNeutro(serie).toString() != QLatin1String("S");
    // Buyers are 8% of the unrounded crowd (104.4 in the example). They buy only in the home
    // club's own arena, whichever side the user is on.
    if (e.CampoProprio) VendiMerchandising(e.Spettatori * riemp / 100.0 * 0.08);

    // Gate takings, the attendance log and the records: the user at home.
    if (idCasa == utente && e.CampoProprio) {
        e.Biglietti = true;
        // The takings are booked in thousands: 1305 × 15 / 1000 = 19.575, shown as the euro amount
        // 19575.
        e.Incasso = static_cast<double>(e.Presenze) * e.PrezzoMedio / 1000.0;
        RegistraMovimento(QStringLiteral("Biglietti"), e.Incasso);
        e.TestoIncasso = FormatoNumero(e.Incasso * 1000);
        // The match's date: its calendar row is still the earliest unplayed one of the pair.
        Valore data = db.scalar(QStringLiteral("SELECT Data FROM %1 WHERE Casa = ? AND Ospiti = ? AND PF = 0 ORDER BY Data, rowid LIMIT 1")
                                    .arg(TabCalendario()),
                                {idCasa, idOspiti});
        // If the pair has no unplayed calendar row, the log uses the current date.
        if (data.vuoto()) data = ctx().DataCorrente.iso();
        db.exec(QStringLiteral("INSERT INTO %1 (Chiave, Data, Valore) VALUES ('CAPIENZA', ?, ?)").arg(TabStat()),
                {data, static_cast<long long>(e.Presenze)});
        RegistraRecord(static_cast<int>(e.Presenze), QStringLiteral("HI_SP"));
        // The records take whole values: the attendance, and the attendance times the price in
        // euro.
        RegistraRecord(static_cast<int>(e.Presenze * e.PrezzoMedio), QStringLiteral("HI_IN"));
    } else {
        // Away or on neutral ground the user sells no tickets.
        e.TestoIncasso = QStringLiteral("n.d.");
    }

    // TV rights of the chosen contract, by the class of the competition.
    const QString campo = CampoDirittiTv(serie);
    if (!campo.isEmpty()) {
        // The field name from CampoDirittiTv is the column read. The first chosen contract by
        // rowid pays, and an empty value books nothing.
        const Valore tv = db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Scelto = 1 ORDER BY rowid LIMIT 1").arg(campo, TabTv()));
        if (!tv.isEmpty()) {
            e.DirittiTv = tv.toDouble();
            RegistraMovimento(QStringLiteral("Diritti TV"), e.DirittiTv);
        }
    }
    t.conferma();
    return e;
}

}  // namespace corvana
