/*
 * Builds the new season's calendars in a fixed order: it stops if new Serie A games are already
 * waiting, checks every league's club count, rebalances each B pair to 14 clubs a group, lets
 * CreaCalendariCampionati write the games, then moves the written rows' dates into the new season.
 * The highest calendar rowid is read before anything is written, so only the new rows get redated.
 */
#include "season/CalendariStagione.h"

#include "core/Contesto.h"
#include "season/CalendarioGirone.h"
#include "season/NuovaStagione.h"

#include <QStringList>
#include <vector>

namespace corvana {

namespace {

// Two B groups that together must hold 28 clubs.
struct CoppiaGironi {
    const char* primo;
    const char* secondo;
    bool retrocessePrima;  // B1: the clubs relegated into the group move first
};
const CoppiaGironi kCoppie[] = {{"B1A", "B1B", true}, {"B2A", "B2B", false}, {"B2C", "B2D", false}};

// Any series starting with B, in either case, is skipped in the per-league count because its pair
// is checked by its total.
bool gironeB(const QString& serie) { return serie.startsWith(QLatin1String("B"), Qt::CaseInsensitive); }

int contaSquadreSerie(const QString& serie) {
    return static_cast<int>(DbSav().scalar(QStringLiteral("SELECT COUNT(Id) FROM %1 WHERE Serie = ?").arg(TabSquadre()), {serie}).toLong());
}

// What the season's calendars cannot be built from: every league but the B
// groups with another number of clubs, every B pair not holding 28.
QStringList dimensioniErrate() {
    QStringList r;
    for (const Campionato& c : Campionati()) {
        if (gironeB(c.serie)) continue;
        const int n = contaSquadreSerie(c.serie);
        // For example, a league expecting 16 clubs that holds 15 adds "… ha 15 squadre invece di
        // 16".
        if (n != c.squadre) r << QStringLiteral("%1 ha %2 squadre invece di %3").arg(c.serie).arg(n).arg(c.squadre);
    }
    for (const CoppiaGironi& k : kCoppie) {
        const int n = contaSquadreSerie(QLatin1String(k.primo)) + contaSquadreSerie(QLatin1String(k.secondo));
        if (n != 28)
            r << QStringLiteral("%1 e %2 hanno %3 squadre invece di 28").arg(QLatin1String(k.primo), QLatin1String(k.secondo)).arg(n);
    }
    return r;
}

// One club of `da` goes to `a`.
void spostaUna(const QString& da, const QString& a, bool retrocessePrima) {
    Database& db = DbSav();
    // With retrocessePrima, rows with Posizione 99 come first, then the lowest Id; otherwise only
    // the lowest Id.
    const QString ordine = retrocessePrima ? QStringLiteral("CASE WHEN Posizione = 99 THEN 0 ELSE 1 END, Id") : QStringLiteral("Id");
    const Valore id = db.scalar(QStringLiteral("SELECT Id FROM %1 WHERE Serie = ? ORDER BY %2 LIMIT 1").arg(TabSquadre(), ordine), {da});
    db.exec(QStringLiteral("UPDATE %1 SET Serie = ? WHERE Id = ?").arg(TabSquadre()), {a, id});
}

// Moves every row the step wrote (rowid above `dopo`) into the new season.
void ridata(int64_t dopo, int anno) {
    Database& db = DbSav();
    const QString cal = TabCalendario();
    std::vector<std::pair<int64_t, QString>> righe;
    {
        // Every new row's rowid and date is read into memory first, then each row is updated by
        // its rowid.
        Cursore c =
            db.query(QStringLiteral("SELECT rowid, Data FROM %1 WHERE rowid > ? ORDER BY rowid").arg(cal), {static_cast<long long>(dopo)});
        while (c.next()) righe.emplace_back(c.valore(0).toLong(), c.valore(1).toString());
    }
    const int base = ctx().AnnoBase;
    for (const auto& [rowid, iso] : righe) {
        const std::optional<Data> d = Data::daIso(iso);
        // A date that cannot be parsed stops the whole step with an ErroreDb.
        if (!d) throw ErroreDb(QStringLiteral("Una partita del nuovo calendario ha una data illeggibile (\"%1\").").arg(iso));
        db.exec(QStringLiteral("UPDATE %1 SET Data = ? WHERE rowid = ?").arg(cal),
                {DataNuovaStagione(*d, base, anno).iso(), static_cast<long long>(rowid)});
    }
}

}  // namespace

void RiequilibraGironiB() {
    for (const CoppiaGironi& k : kCoppie) {
        const QString primo = QLatin1String(k.primo), secondo = QLatin1String(k.secondo);
        const int n1 = contaSquadreSerie(primo), n2 = contaSquadreSerie(secondo);
        // Every pair is checked before any club moves, so a bad pair never leaves another pair
        // half moved.
        if (n1 + n2 != 28)
            throw ErroreDb(QStringLiteral("I gironi %1 e %2 hanno %3 squadre invece di 28: impossibile riportarli a 14 squadre.")
                               .arg(primo, secondo)
                               .arg(n1 + n2));
    }
    for (const CoppiaGironi& k : kCoppie) {
        const QString primo = QLatin1String(k.primo), secondo = QLatin1String(k.secondo);
        // With B1A at 16 and B1B at 12, two clubs move from B1A to B1B; the second loop then
        // starts at 14 and does nothing.
        for (int n = contaSquadreSerie(primo); n > 14; --n) spostaUna(primo, secondo, k.retrocessePrima);
        for (int n = contaSquadreSerie(primo); n < 14; ++n) spostaUna(secondo, primo, k.retrocessePrima);
    }
}

Data DataNuovaStagione(const Data& modello, int annoBase, int anno) {
    // Only a date in annoBase goes to `anno`; any other year goes to `anno + 1`. With annoBase
    // 2000 and anno 2005, 2000-09-10 becomes 2005-09-10 and 2001-03-04 becomes 2006-03-04. A 29
    // February becomes the 28th when the new year is not a leap year.
    const int a = modello.anno() == annoBase ? anno : anno + 1;
    const int giorno = modello.mese() == 2 && modello.giorno() == 29 && !Data::bisestile(a) ? 28 : modello.giorno();
    return Data(a, modello.mese(), giorno);
}

void CreaCalendariNuovaStagione(int anno) {
    Database& db = DbSav();
    const QString cal = TabCalendario();
    if (anno <= ctx().AnnoBase)
        throw ErroreDb(QStringLiteral("L'anno della stagione conclusa (%1) non è valido: calendari non creati.").arg(anno));
    // Already written: the new season's Serie A is waiting to be played.
    if (!db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Serie = 'A' AND PF = 0 AND PS = 0 LIMIT 1").arg(cal)).isEmpty()) return;
    const QStringList errate = dimensioniErrate();
    if (!errate.isEmpty())
        throw ErroreDb(QStringLiteral("Impossibile creare i calendari della nuova stagione: %1.").arg(errate.join(QStringLiteral("; "))));

    // On an empty calendar COALESCE gives 0, so every row written afterwards is redated.
    const int64_t prima = db.scalar(QStringLiteral("SELECT COALESCE(MAX(rowid), 0) FROM %1").arg(cal)).toLong();
    RiequilibraGironiB();
    CreaCalendariCampionati();
    ridata(prima, anno);
}

}  // namespace corvana
