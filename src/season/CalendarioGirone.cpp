/*
 * Builds a season's league calendars from the base templates. CopiaModelloCalendario inserts a
 * template's rows under a competition code, turning every place into a placeholder.
 * DistribuisciSquadre then replaces those placeholders with the league's clubs in shuffled order.
 * CreaCalendarioGirone wraps both for one group and works under a temporary code until the rows
 * are dealt. CreaCalendariCampionati checks every league of Campionati before writing anything,
 * and ends with the lower-series cup's first round.
 */
#include "season/CalendarioGirone.h"

#include "core/Contesto.h"
#include "core/Schema.h"
#include "cups/CoppaItaliaB.h"
#include "platform/base/Casuale.h"

#include <algorithm>

namespace corvana {

namespace {

// Competition code of freshly copied template rows, before their league's own.
const QString kCodiceTemporaneo = QStringLiteral("CC16");

}  // namespace

void CopiaModelloCalendario(const QString& modello, const QString& codice) {
    Database& db = DbSav();
    const QString cal = TabCalendario();
    // The template needs a column for each name in the calendar's own definition, since one list
    // names both the insert target and the select.
    const QStringList nomi = TabCalendario.definizione().nomiColonne();
    QStringList sel;
    for (const QString& n : nomi) {
        // Serie becomes the bound `codice`. A Casa or Ospiti below kSegnaposto has it added, so
        // place 3 becomes 1003.
        if (n.compare(QLatin1String("Serie"), Qt::CaseInsensitive) == 0) sel << QStringLiteral("?");
        else if (n.compare(QLatin1String("Casa"), Qt::CaseInsensitive) == 0 || n.compare(QLatin1String("Ospiti"), Qt::CaseInsensitive) == 0)
            sel << QStringLiteral("CASE WHEN %1 < %2 THEN %1 + %2 ELSE %1 END").arg(n).arg(kSegnaposto);
        else sel << n;
    }
    const QString cols = nomi.join(u',');
    db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM base.%4 ORDER BY rowid").arg(cal, cols, sel.join(u','), modello), {codice});
}

std::vector<int> SquadreDellaSerie(const QString& serie) {
    std::vector<int> r;
    Cursore c = DbSav().query(QStringLiteral("SELECT Id FROM %1 WHERE Serie = ? ORDER BY Id").arg(TabSquadre()), {serie});
    while (c.next()) r.push_back(c.valore(0).toInt());
    return r;
}

void DistribuisciSquadre(const QString& codice, const std::vector<int>& squadre, int posti) {
    if (static_cast<int>(squadre.size()) != posti)
        throw ErroreDb(QStringLiteral("Il calendario del campionato %1 richiede %2 squadre, ma ne sono iscritte %3.")
                           .arg(codice)
                           .arg(posti)
                           .arg(squadre.size()));
    // A uniform one-to-one assignment of clubs to places.
    std::vector<int> ordine = squadre;
    // Each position, from the last down, is swapped with one drawn by Casuale(i + 1), so each club
    // lands on exactly one place.
    for (int i = posti - 1; i > 0; --i) std::swap(ordine[i], ordine[Casuale(i + 1)]);
    Database& db = DbSav();
    const QString cal = TabCalendario();
    // A placeholder is above kSegnaposto: saying so lets the rows still to
    // deal be reached through their own index, not through every season of
    // the league's code.
    for (int k = 0; k < posti; ++k) {
        // Place k + 1 gets ordine[k]: with ordine[0] = 37, every 1001 in Casa or Ospiti becomes
        // 37. Club ids sit below kSegnaposto, so a club already written never matches a later
        // placeholder.
        const int segnaposto = kSegnaposto + k + 1;
        db.exec(QStringLiteral("UPDATE %1 SET Casa = ? WHERE Serie = ? AND Casa = ? AND Casa > %2").arg(cal).arg(kSegnaposto),
                {ordine[k], codice, segnaposto});
        db.exec(QStringLiteral("UPDATE %1 SET Ospiti = ? WHERE Serie = ? AND Ospiti = ? AND Ospiti > %2").arg(cal).arg(kSegnaposto),
                {ordine[k], codice, segnaposto});
    }
}

void CreaCalendarioGirone(const QString& serie, int& numSquadre) {
    if (numSquadre == 0) numSquadre = 16;
    // Any count but 14 takes the 16-place template, so 15 reads as 16 and then fails the check
    // below.
    const int posti = numSquadre == 14 ? 14 : 16;
    const std::vector<int> squadre = SquadreDellaSerie(serie);
    // Checked before the transaction opens, so a wrong group writes nothing.
    if (static_cast<int>(squadre.size()) != posti)
        throw ErroreDb(QStringLiteral("Il girone %1 deve avere %2 squadre, ma ne ha %3: calendario non creato.")
                           .arg(serie)
                           .arg(posti)
                           .arg(squadre.size()));
    Database& db = DbSav();
    Transazione t(db);
    const QString cal = TabCalendario();
    // The temporary code keeps the date shift and the dealing on the fresh rows only, away from
    // any rows already under the group's code.
    CopiaModelloCalendario(posti == 14 ? QStringLiteral("CALENDARIO14_BASE") : QStringLiteral("CALENDARIO16_BASE"), kCodiceTemporaneo);
    // C1 plays the day before the A2 round of the same number.
    if (serie.left(2).compare(QLatin1String("C1"), Qt::CaseInsensitive) == 0)
        db.exec(QStringLiteral("UPDATE %1 SET Data = date(Data, '-1 day') WHERE Serie = ?").arg(cal), {kCodiceTemporaneo});
    DistribuisciSquadre(kCodiceTemporaneo, squadre, posti);
    // The group's code is applied last, once every placeholder has been replaced.
    db.exec(QStringLiteral("UPDATE %1 SET Serie = ? WHERE Serie = ?").arg(cal), {serie, kCodiceTemporaneo});
    t.conferma();
}

const std::vector<Campionato>& Campionati() {
    // Built once, on the first call: 16 leagues.
    static const std::vector<Campionato> c = [] {
        std::vector<Campionato> v{{QStringLiteral("A"), 18}, {QStringLiteral("A2"), 16}};
        for (const char* g : {"B1A", "B1B", "B2A", "B2B", "B2C", "B2D"}) v.push_back({QLatin1String(g), 14});
        for (const char* g : {"C1A", "C1B", "C1C", "C1D", "C1E", "C1F", "C1G", "C1H"}) v.push_back({QLatin1String(g), 16});
        return v;
    }();
    return c;
}

void CreaCalendariCampionati() {
    QStringList errati;
    for (const Campionato& c : Campionati()) {
        const size_t n = SquadreDellaSerie(c.serie).size();
        if (n != static_cast<size_t>(c.squadre))
            errati << QStringLiteral("%1 ha %2 squadre invece di %3").arg(c.serie).arg(n).arg(c.squadre);
    }
    // Every mismatch is gathered before any write, so one error names them all.
    if (!errati.isEmpty())
        throw ErroreDb(QStringLiteral("Impossibile creare i calendari della stagione: %1.").arg(errati.join(QStringLiteral("; "))));

    for (const Campionato& c : Campionati()) {
        if (c.serie == QLatin1String("A") || c.serie == QLatin1String("A2")) {
            // A and A2 go straight under their own code. The dealing only matches values above
            // kSegnaposto, which club ids never reach, so their older rows are left alone.
            CopiaModelloCalendario(
                c.serie == QLatin1String("A") ? QStringLiteral("CALENDARIO18_BASE") : QStringLiteral("CALENDARIO16_BASE"), c.serie);
            DistribuisciSquadre(c.serie, SquadreDellaSerie(c.serie), c.squadre);
        } else {
            // 14 asks for the 14-place template, while 0 lets CreaCalendarioGirone choose 16.
            int n = c.squadre == 14 ? 14 : 0;
            CreaCalendarioGirone(c.serie, n);
        }
    }
    // The cup's first round is drawn only after every league has been dealt.
    if (!CreaTurnoCoppaB(1))
        throw ErroreDb(QStringLiteral("Impossibile creare il primo turno della coppa di serie B: squadre insufficienti."));
}

}  // namespace corvana
