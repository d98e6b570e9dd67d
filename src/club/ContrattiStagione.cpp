/*
 * Runs the user club's season contracts in the save database: technical sponsor, sponsors and TV
 * rights. Each Prepara function draws random offers scaled by MoltiplicatoreContratto for the
 * user's league, inside a transaction. It draws only when no offers exist yet, or for TV when the
 * first row is all zero. The Firma functions mark rows with Scelto = 1 and report success by
 * recounting them. The Offerte functions read the rows back for the screens.
 * FirmaContrattiMigliori chains prepare-then-sign for any contract still unsigned.
 */
#include "club/ContrattiStagione.h"
#include "core/Contesto.h"
#include "core/Messaggi.h"
#include "platform/base/Casuale.h"
#include "platform/base/Numeri.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace corvana {

namespace {

// Reads the Serie column of the user's club row.
QString serieUtente() { return DbSav().cerca(TabSquadre(), ctx().IdSquadraUtente, QStringLiteral("Serie")).toString(); }

// The condition gets a leading space only when present, so an empty one yields a plain count of
// the whole table.
int conta(const QString& tabella, const QString& condizione = {}, const Parametri& p = {}) {
    return DbSav()
        .scalar(QStringLiteral("SELECT count(*) FROM %1%2").arg(tabella, condizione.isEmpty() ? QString() : u' ' + condizione), p)
        .toInt();
}

}  // namespace

// For example, a "B2C" club gets 0.2 on sponsors and 0 on TV, and any unlisted league such as
// "DALT" gets 0 everywhere.
double MoltiplicatoreContratto(Contratto tipo, const QString& serie) {
    const QString s = serie.toUpper();
    // B1 matches only B1A or B1B exactly, while B2 and C1 match by prefix.
    const bool b1 = s == QLatin1String("B1A") || s == QLatin1String("B1B");
    const bool b2 = s.startsWith(QLatin1String("B2"));
    const bool c1 = s.startsWith(QLatin1String("C1"));
    switch (tipo) {
    case Contratto::Tecnico:
        return s == QLatin1String("A") ? 1.0 : s == QLatin1String("A2") ? 0.8 : b1 ? 0.6 : b2 ? 0.4 : c1 ? 0.2 : 0.0;
    case Contratto::Sponsor:
        return s == QLatin1String("A") ? 1.0 : s == QLatin1String("A2") ? 0.8 : b1 ? 0.6 : b2 ? 0.2 : c1 ? 0.1 : 0.0;
    case Contratto::TV:
        return s == QLatin1String("A") ? 1.0 : s == QLatin1String("A2") ? 0.8 : b1 ? 0.6 : 0.0;
    }
    return 0.0;
}

// ---- technical sponsor -------------------------------------------------------

void PreparaOfferteTecnico() {
    // Drawing only into an empty table keeps the season's offers fixed across repeated screen
    // visits.
    if (conta(TabTecnico()) > 0) return;
    const double m = MoltiplicatoreContratto(Contratto::Tecnico, serieUtente());
    Database& db = DbSav();
    Transazione t(db);
    for (int i = 0; i < 5; ++i) {
        // With a multiplier of 0 every amount is zero.
        const double contratto = Rnd() * 200 * m;
        const double vittoria = Rnd() * 10 * m;
        db.exec(QStringLiteral("INSERT INTO %1 (Id, contratto, Vittoria, Scelto) VALUES (?, ?, ?, 0)").arg(TabTecnico()),
                {i, contratto, vittoria});
    }
    t.conferma();
}

bool TecnicoFirmato() { return conta(TabTecnico(), QStringLiteral("WHERE Scelto = 1")) > 0; }

bool FirmaTecnico(int offerta) {
    if (offerta < 0 || offerta > 4) return false;
    // Returning true here changes nothing; the already signed offer stays.
    if (TecnicoFirmato()) return true;  // the choice is final for the season
    Database& db = DbSav();
    Transazione t(db);
    // Clearing every flag and setting one inside a single transaction leaves at most one signed
    // offer.
    db.exec(QStringLiteral("UPDATE %1 SET Scelto = 0").arg(TabTecnico()));
    db.exec(QStringLiteral("UPDATE %1 SET Scelto = 1 WHERE Id = ?").arg(TabTecnico()), {offerta});
    t.conferma();
    // Returns false if no row has that Id, for example when the offers were never prepared.
    return TecnicoFirmato();
}

// ---- sponsors ----------------------------------------------------------------

void PreparaOfferteSponsor() {
    if (conta(TabSponsor()) > 0) return;
    const double m = MoltiplicatoreContratto(Contratto::Sponsor, serieUtente());
    Database& db = DbSav();
    Transazione t(db);
    for (int i = 0; i < 8; ++i) {
        Randomize();
        const double baseCampionato = Rnd() * 1000;
        // The target position starts from a 0-4 draw, then moves by band: above 750 it stays,
        // above 500 it adds 5, otherwise 10; a draw of 3 with 600 gives 8, and a 0 becomes 1.
        int pos = static_cast<int>(Int(Rnd() * 5));
        if (baseCampionato > 750) {
        } else if (baseCampionato > 500) {
            pos += 5;
        } else {
            pos += 10;
        }
        if (pos == 0) pos = 1;
        const double finale = Rnd() * 2000;
        const double playoff = Rnd() * 5000;
        double base = Rnd() * 500;
        // The exact comparisons match the B2 (0.2) and C1 (0.1) sponsor multipliers; the base is
        // halved or thirded with integer division, dropping the remainder.
        if (m == 0.2) base = static_cast<double>(CLng(base) / 2);
        else if (m == 0.1) base = static_cast<double>(CLng(base) / 3);
        const double coppe = Rnd() * 8000;
        db.exec(QStringLiteral("INSERT INTO %1 (Id, base_inc, camp_inc, camp_pos, play_inc, fina_inc, copp_inc, Scelto) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, 0)")
                    .arg(TabSponsor()),
                {i, base, baseCampionato * m, pos, playoff, finale, coppe});
    }
    t.conferma();
}

bool SponsorFirmati() { return conta(TabSponsor(), QStringLiteral("WHERE Scelto = 1")) >= 3; }

double PremioPosizioneSponsor(int posizione) {
    if (posizione <= 0) return 0;
    // camp_pos >= posizione means the target was reached: a club placed 4th earns premiums with
    // targets 4 and above, but not 3.
    const double s =
        DbSav()
            .scalar(QStringLiteral("SELECT SUM(camp_inc) FROM %1 WHERE Scelto = 1 AND camp_pos >= ?").arg(TabSponsor()), {posizione})
            .toDouble();
    // A non-finite sum counts as no premium.
    return std::isfinite(s) ? s : 0;
}

bool FirmaSponsor(const std::vector<int>& offerte) {
    if (SponsorFirmati()) return true;
    // Duplicates collapse in the set, so {1, 1, 2} fails the size-3 test; the vector size check
    // rejects extra repeats, and the set's ends keep the ids within 0-7.
    const std::set<int> scelte(offerte.begin(), offerte.end());
    const bool valide = scelte.size() == 3 && offerte.size() == 3 && *scelte.begin() >= 0 && *scelte.rbegin() <= 7;
    if (!valide) {
        MostraMessaggio(QStringLiteral("Attenzione! E' necessario selezionare 3 sponsor!"), QStringLiteral("Merc"),
                        QStringLiteral("Sponsor"));
        return false;
    }
    Database& db = DbSav();
    Transazione t(db);
    // The set holds exactly three ids here, so exactly three rows are marked.
    for (int id : scelte) db.exec(QStringLiteral("UPDATE %1 SET Scelto = 1 WHERE Id = ?").arg(TabSponsor()), {id});
    t.conferma();
    return true;
}

// ---- TV rights -----------------------------------------------------------------

void PreparaOfferteTV() {
    Database& db = DbSav();
    const QString tv = TabTv();
    Transazione t(db);
    // Row TV = 5 is ensured before rows 1-4, so every slot exists before any offers are drawn.
    if (conta(TabTv(), QStringLiteral("WHERE TV = 5")) == 0)
        db.exec(QStringLiteral("INSERT INTO %1 (TV, Campionato, PlayOff, Coppe, ITALIA, Scelto) VALUES (5, 0, 0, 0, 0, 0)").arg(tv));
    for (int n = 1; n <= 4; ++n) {  // the rows the offers need, in order
        if (conta(TabTv(), QStringLiteral("WHERE TV = ?"), {n}) == 0)
            db.exec(QStringLiteral("INSERT INTO %1 (TV, Campionato, PlayOff, Coppe, ITALIA, Scelto) VALUES (?, 0, 0, 0, 0, 0)").arg(tv),
                    {n});
    }
    // The offers stand once drawn: a signed contract never changes by opening
    // the screen again, also for a league whose TV pays nothing for its games.
    const bool tracciate =
        !db.scalar(QStringLiteral("SELECT 1 FROM (SELECT Campionato, ITALIA, PlayOff, Coppe FROM %1 ORDER BY TV LIMIT 1) "
                                  "WHERE Campionato <> 0 OR ITALIA <> 0 OR PlayOff <> 0 OR Coppe <> 0")
                       .arg(tv))
             .isEmpty();
    if (!tracciate) {
        const double m = MoltiplicatoreContratto(Contratto::TV, serieUtente());
        for (int n = 1; n <= 5; ++n) {
            Randomize();
            // ITALIA copies the league amount, and the playoff and cup amounts add a draw on top
            // of it. So even with m = 0 the first row normally gets a nonzero amount and counts as
            // drawn next time.
            const double campionato = m * (Rnd() * 80);
            const double playoff = campionato + Rnd() * 80;
            const double coppe = campionato + Rnd() * 120;
            db.exec(QStringLiteral("UPDATE %1 SET Campionato = ?, ITALIA = ?, PlayOff = ?, Coppe = ? WHERE TV = ?").arg(tv),
                    {campionato, campionato, playoff, coppe, n});
        }
    }
    t.conferma();
}

bool TVFirmata() { return conta(TabTv(), QStringLiteral("WHERE Scelto = 1")) > 0; }

bool FirmaTV(int posizione) {
    // Positions 0-4 map to TV rows 1-5. There is no already-signed check here, so signing again
    // replaces the earlier choice.
    if (posizione < 0 || posizione > 4) return false;
    Database& db = DbSav();
    Transazione t(db);
    db.exec(QStringLiteral("UPDATE %1 SET Scelto = 0").arg(TabTv()));
    db.exec(QStringLiteral("UPDATE %1 SET Scelto = 1 WHERE TV = ?").arg(TabTv()), {posizione + 1});
    t.conferma();
    return TVFirmata();
}

// ---- what the screens show ------------------------------------------------------

std::vector<OffertaTecnico> OfferteTecnico() {
    std::vector<OffertaTecnico> r;
    Cursore q = DbSav().query(QStringLiteral("SELECT contratto, Vittoria, Scelto FROM %1 ORDER BY Id LIMIT 5").arg(TabTecnico()));
    while (q.next()) r.push_back({q.valore(0).toDouble(), q.valore(1).toDouble(), q.valore(2).toInt() == 1});
    return r;
}

std::vector<OffertaSponsor> OfferteSponsor() {
    std::vector<OffertaSponsor> r;
    Cursore q = DbSav().query(QStringLiteral("SELECT base_inc, camp_inc, camp_pos, fina_inc, play_inc, copp_inc, Scelto FROM %1 "
                                             "ORDER BY Id LIMIT 8")
                                  .arg(TabSponsor()));
    while (q.next()) {
        OffertaSponsor o;
        o.contratto = q.valore(0).toDouble();
        o.campionato = q.valore(1).toDouble();
        o.posizione = q.valore(2).toInt();
        // The SELECT order differs from the INSERT: fina_inc fills `coppa` and play_inc fills
        // `playoff`.
        o.coppa = q.valore(3).toDouble();
        o.playoff = q.valore(4).toDouble();
        o.coppe = q.valore(5).toDouble();
        o.scelto = q.valore(6).toInt() == 1;
        r.push_back(o);
    }
    return r;
}

std::vector<OffertaTV> OfferteTV() {
    std::vector<OffertaTV> r;
    Cursore q = DbSav().query(QStringLiteral("SELECT Campionato, ITALIA, PlayOff, Coppe, Scelto FROM %1 ORDER BY TV LIMIT 5").arg(TabTv()));
    while (q.next())
        r.push_back(
            {q.valore(0).toDouble(), q.valore(1).toDouble(), q.valore(2).toDouble(), q.valore(3).toDouble(), q.valore(4).toInt() == 1});
    return r;
}

// ---- the careful user ------------------------------------------------------------

void FirmaContrattiMigliori() {
    Database& db = DbSav();
    if (!TecnicoFirmato()) {
        PreparaOfferteTecnico();
        // The best technical offer scores contratto + 20 × Vittoria; ties go to the lower Id.
        FirmaTecnico(
            db.scalar(QStringLiteral("SELECT Id FROM %1 ORDER BY contratto + 20 * Vittoria DESC, Id LIMIT 1").arg(TabTecnico())).toInt());
    }
    if (!SponsorFirmati()) {
        PreparaOfferteSponsor();
        std::vector<int> migliori;
        // Eight offers always exist after preparation, so this yields three ids and FirmaSponsor
        // accepts them.
        Cursore q = db.query(QStringLiteral("SELECT Id FROM %1 ORDER BY base_inc + camp_inc DESC, Id LIMIT 3").arg(TabSponsor()));
        while (q.next()) migliori.push_back(q["Id"].toInt());
        FirmaSponsor(migliori);
    }
    if (!TVFirmata()) {
        PreparaOfferteTV();
        // Subtracting 1 turns the TV row number back into the position FirmaTV expects.
        FirmaTV(db.scalar(QStringLiteral("SELECT TV FROM %1 ORDER BY Campionato + PlayOff DESC, TV LIMIT 1").arg(TabTv())).toInt() - 1);
    }
}

}  // namespace corvana
