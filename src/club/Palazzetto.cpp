/*
 * Works out the arena view of the user's club from its stored capacity and prices, and writes
 * prices and works orders back. SettoriAperti is the only place the capacity bands are set.
 * QuoteSettori, PostiSettori, CaricaPalazzetto and SalvaPrezzi all get the open sectors from it,
 * so the seats shown and the prices stored follow the same bands. The price and seat steppers keep
 * the screen's values in range before anything is saved. OrdinaLavori checks for running works and
 * inserts the new row inside one transaction.
 */
#include "club/Palazzetto.h"

#include "core/Contesto.h"
#include "platform/files/Percorsi.h"

#include <algorithm>
#include <cmath>

namespace corvana {

int SettoriAperti(double capienza) {
    // The bands are open at the bottom: exactly 300 seats open one sector and 301 open two; 1,000
    // seats still open three.
    if (capienza > 1000) return 4;
    if (capienza > 600) return 3;
    if (capienza > 300) return 2;
    return 1;
}

std::array<double, kSettori> QuoteSettori(double capienza) {
    switch (SettoriAperti(capienza)) {
    // Each row of shares sums to 1, so the sector seats add back to the capacity up to rounding.
    case 4:
        return {0.4, 0.3, 0.2, 0.1};
    case 3:
        return {0.5, 0.3, 0.2, 0};
    case 2:
        return {0.8, 0.2, 0, 0};
    default:
        return {1, 0, 0, 0};
    }
}

std::array<long long, kSettori> PostiSettori(double capienza) {
    const std::array<double, kSettori> q = QuoteSettori(capienza);
    std::array<long long, kSettori> r{};
    // Each sector is rounded on its own: 1,001 seats give 400, 300, 200 and 100.
    for (int s = 0; s < kSettori; ++s) r[s] = std::llround(capienza * q[s]);
    return r;
}

int PrezzoMinimo(int settore) {
    static constexpr int minimi[kSettori] = {5, 10, 15, 15};
    // A sector outside 0–3 takes the floor of the first or last sector instead of reading past the
    // table.
    return minimi[std::clamp(settore, 0, kSettori - 1)];
}

int CambiaPrezzo(int settore, int prezzo, int passo) {
    if (passo > 0) return prezzo < kPrezzoMassimo ? prezzo + passo : prezzo;
    if (passo < 0) return prezzo > PrezzoMinimo(settore) ? prezzo + passo : prezzo;
    return prezzo;
}

QString ImmagineArena(double capienza, int idSquadra) {
    const QString propria = QStringLiteral("Graphics\\Arena\\%1.jpg").arg(idSquadra);
    if (!RisolviFile(propria).isEmpty()) return propria;
    // This also catches a NaN capacity, which fails every comparison.
    if (!(capienza > 0)) return {};
    // There is one picture step per 1,500 seats, capped at twenty. 4,000 seats give ceil(2.67) =
    // 3, so "Arena_015"; 40,000 seats give 27, cut to 20, so "Arena_100".
    const int k = static_cast<int>(std::min(20.0, std::ceil(capienza / 1500.0)));
    // The number is zero-padded to three digits, so 5 becomes "005".
    return QStringLiteral("GRAPHICS\\Arena\\Arena_%1.jpg").arg(5 * k, 3, 10, QLatin1Char('0'));
}

VistaPalazzetto CaricaPalazzetto() {
    VistaPalazzetto v;
    Cursore c = DbSav().query(
        QStringLiteral("SELECT Luogo, Capienza, Prezzo, Prezzograd, Prezzodist, Prezzopart FROM %1 WHERE Id = ?").arg(TabSquadre()),
        {ctx().IdSquadraUtente});
    // With no row for the club, the view keeps its defaults: no seats, one sector and zero prices.
    if (c.next()) {
        v.luogo = c.valore(0).toString();
        v.capienza = c.valore(1).toLong();
        // Columns 2–5 follow the Settore order: Curva, Gradinata, Distinti, Parterre.
        for (int s = 0; s < kSettori; ++s) v.prezzi[s] = c.valore(2 + s).toInt();
    }
    v.settori = SettoriAperti(static_cast<double>(v.capienza));
    v.posti = PostiSettori(static_cast<double>(v.capienza));
    v.immagine = ImmagineArena(static_cast<double>(v.capienza), ctx().IdSquadraUtente);
    return v;
}

void SalvaPrezzi(const std::array<int, kSettori>& prezzi) {
    Database& db = DbSav();
    const QString squadre = TabSquadre();
    Transazione t(db);
    // The capacity is read from the table inside the transaction rather than taken from the
    // caller, so the zeroing below uses the stored bands.
    const double capienza =
        db.scalar(QStringLiteral("SELECT Capienza FROM %1 WHERE Id = ?").arg(squadre), {ctx().IdSquadraUtente}).toDouble();
    const int aperti = SettoriAperti(capienza);
    Parametri p;
    // The parameters follow the UPDATE's placeholders: the four prices, then the club id.
    for (int s = 0; s < kSettori; ++s) p.push_back(s < aperti ? prezzi[s] : 0);
    p.push_back(ctx().IdSquadraUtente);
    db.exec(QStringLiteral("UPDATE %1 SET Prezzo = ?, Prezzograd = ?, Prezzodist = ?, Prezzopart = ? WHERE Id = ?").arg(squadre), p);
    t.conferma();
}

// ---- expansion works --------------------------------------------------------

double CostoLavori(int posti) { return posti * 2.5; }

int CambiaPostiLavori(int posti, int passo) {
    // The step is always kPassoLavori, whatever the size of passo. The bound is tested before the
    // step, so counts that start as multiples of 100 stay within 0–2,500.
    if (passo > 0 && posti < kMassimoLavori) return posti + kPassoLavori;
    if (passo < 0 && posti > 0) return posti - kPassoLavori;
    return posti;
}

std::optional<LavoriInCorso> CaricaLavori() {
    // Only the oldest row by rowid is read; when there is none, no works are running.
    Cursore c = DbSav().query(QStringLiteral("SELECT Posti, Importo, Settimane FROM %1 ORDER BY rowid LIMIT 1").arg(TabLavori()));
    if (!c.next()) return std::nullopt;
    return LavoriInCorso{c.valore(0).toInt(), c.valore(1).toDouble(), c.valore(2).toInt()};
}

EsitoLavori OrdinaLavori(int posti) {
    if (posti == 0) return EsitoLavori::NessunPosto;
    // For example, 1,200 seats pass this test and give a row of 3,000 thousand euro and 12 steps.
    if (posti < 0 || posti > kMassimoLavori || posti % kPassoLavori != 0) return EsitoLavori::PostiNonValidi;
    Database& db = DbSav();
    Transazione t(db);
    // The running-works test shares the transaction with the insert that follows.
    if (CaricaLavori()) return EsitoLavori::GiaInCorso;
    db.exec(QStringLiteral("INSERT INTO %1 (Posti, Importo, Settimane) VALUES (?, ?, ?)").arg(TabLavori()),
            {posti, CostoLavori(posti), posti / kPassoLavori});
    t.conferma();
    return EsitoLavori::Ordinati;
}

}  // namespace corvana
