/*
 * Builds a post-season test fixture on a career database whose base is built. It clears the
 * calendar and the playoff series, ranks every group's clubs by id, and records one played Serie A
 * game so that the current date is 4 May of the given year. Readers fetch a series row or the
 * games between two clubs by series code, and counters count rows. vinci plays a series game by
 * game through AggiornaSeriePlayoff; vinciTurno does so for a whole round, while impostaVincitore
 * writes only the series row. Every query goes through the career fixture member f.
 */
#include "support/FixturePlayoff.h"

#include "aftermath/SeriePlayoff.h"
#include "core/Contesto.h"
#include "league/Classifica.h"

namespace corvana::test {

namespace {
// The career fixture is built with baseCostruita set; every other option keeps its Opzioni
// default.
FixtureCarriera::Opzioni opzioniReali() {
    FixtureCarriera::Opzioni o;
    o.baseCostruita = true;
    return o;
}
}  // namespace

FixturePlayoff::FixturePlayoff(int annoStagione) : f(opzioniReali()) {
    Database& db = f.sav();
    db.exec(QStringLiteral("DELETE FROM %1").arg(f.tab(TabCalendario)));
    db.exec(QStringLiteral("DELETE FROM %1").arg(f.tab(TabSeriePlayoff)));
    const QString sq = f.tab(TabSquadre);
    for (const QString& g : GironiCampionato()) {
        Cursore c = db.query(QStringLiteral("SELECT Id FROM %1 WHERE Serie = ? ORDER BY Id").arg(sq), {g});
        std::vector<int> ids;
        while (c.next()) ids.push_back(c.valore(0).toInt());
        // Ranks follow id order and wins count down. For ids [5, 9, 12, 20], club 5 gets position
        // 1 and 4 wins, and club 20 gets position 4 and 1 win. VinteF is reset to 0 for all.
        for (size_t k = 0; k < ids.size(); ++k)
            db.exec(QStringLiteral("UPDATE %1 SET Posizione = ?, Vinte = ?, VinteF = 0 WHERE Id = ?").arg(sq),
                    {static_cast<int>(k + 1), static_cast<int>(ids.size() - k), ids[k]});
    }
    const int a1 = club("A", 1), a2 = club("A", 2);
    // The home club of this game, group A's first, wins 80 to 70; the extra value sets Gio to 34.
    f.partita(QStringLiteral("%1-05-04").arg(annoStagione), "A", a1, a2, 80, 70, {{"Gio", 34}});
    // The context's date is set to match the day of that game.
    ctx().DataCorrente = Data(annoStagione, 5, 4);
}

int FixturePlayoff::club(const QString& girone, int posizione) {
    return f.valore(QStringLiteral("SELECT Id FROM %1 WHERE Serie = ? AND Posizione = ?").arg(f.tab(TabSquadre)), {girone, posizione})
        .toInt();
}

FixturePlayoff::SerieLetta FixturePlayoff::serie(const QString& codice, int progr) {
    SerieLetta s;
    Cursore c =
        f.sav().query(QStringLiteral("SELECT Casa, Ospiti, V, P, Passa FROM %1 WHERE Serie = ? AND Progr = ?").arg(f.tab(TabSeriePlayoff)),
                      {codice, progr});
    // When no row matches, s keeps trovata false and every field at 0.
    if (c.next()) s = {true, c.valore(0).toInt(), c.valore(1).toInt(), c.valore(2).toInt(), c.valore(3).toInt(), c.valore(4).toInt()};
    return s;
}

std::vector<FixturePlayoff::GaraLetta> FixturePlayoff::gare(const QString& codice, int a, int b) {
    std::vector<GaraLetta> r;
    // The two IN lists match the games with either club at home; rowid breaks ties between games
    // on the same date.
    Cursore c = f.sav().query(QStringLiteral("SELECT Data, Gio, Casa, Ospiti, PF, PS, Vista FROM %1 WHERE Serie = ? AND Casa IN (?, ?) "
                                             "AND Ospiti IN (?, ?) ORDER BY Data, rowid")
                                  .arg(f.tab(TabCalendario)),
                              {codice, a, b, a, b});
    while (c.next())
        r.push_back({c.valore(0).toString(), c.valore(1).toInt(), c.valore(2).toInt(), c.valore(3).toInt(), c.valore(4).toInt(),
                     c.valore(5).toInt(), c.valore(6).toInt()});
    return r;
}

int FixturePlayoff::contaSerie(const QString& codice) {
    return static_cast<int>(codice.isEmpty() ? f.conta(f.tab(TabSeriePlayoff)) : f.conta(f.tab(TabSeriePlayoff), "Serie = ?", {codice}));
}

int FixturePlayoff::contaGare(const QString& codice, const QString& condizione) {
    // The condition "1" is always true, so an extra condition can still be appended with AND, as
    // in "1 AND PF = 0".
    QString c = codice.isEmpty() ? QStringLiteral("1") : QStringLiteral("Serie = ?");
    if (!condizione.isEmpty()) c += QStringLiteral(" AND ") + condizione;
    return static_cast<int>(codice.isEmpty() ? f.conta(f.tab(TabCalendario), c) : f.conta(f.tab(TabCalendario), c, {codice}));
}

void FixturePlayoff::vinci(const QString& codice, int progr, int vincitore) {
    const SerieLetta s = serie(codice, progr);
    // The series row is read again after each game, so the loop stops as soon as Passa is set, and
    // it never plays more than seven games.
    for (int giocate = 0; giocate < 7 && serie(codice, progr).passa == 0; ++giocate) {
        const std::vector<GaraLetta> g = gare(codice, s.casa, s.ospiti);
        const GaraLetta* prossima = nullptr;
        for (const GaraLetta& x : g)
            if (x.pf == 0) {
                prossima = &x;
                break;
            }
        if (!prossima) break;
        // The winner scores 90 and the loser 70: a winning home club gives 90 to 70, and a winning
        // away club gives 70 to 90.
        const int pc = prossima->casa == vincitore ? 90 : 70;
        f.sav().exec(QStringLiteral("UPDATE %1 SET PF = ?, PS = ? WHERE Serie = ? AND Data = ? AND Casa = ?").arg(f.tab(TabCalendario)),
                     {pc, 160 - pc, codice, prossima->data, prossima->casa});
        AggiornaSeriePlayoff(codice, prossima->casa, prossima->ospiti, pc, 160 - pc);
    }
}

void FixturePlayoff::vinciTurno(const QString& codice, bool secondi) {
    std::vector<std::pair<int, int>> righe;
    Cursore c = f.sav().query(
        QStringLiteral("SELECT Progr, Casa, Ospiti FROM %1 WHERE Serie = ? ORDER BY Progr").arg(f.tab(TabSeriePlayoff)), {codice});
    while (c.next()) righe.emplace_back(c.valore(0).toInt(), secondi ? c.valore(2).toInt() : c.valore(1).toInt());
    // The series are played only after the cursor has been read to its end.
    for (const auto& [progr, vincitore] : righe) vinci(codice, progr, vincitore);
}

void FixturePlayoff::impostaVincitore(const QString& codice, int progr, int vincitore) {
    // The winner's side gets 3 and the other side 0; for example, an away winner leaves V at 0 and
    // sets P to 3.
    f.sav().exec(
        QStringLiteral("UPDATE %1 SET Passa = ?, V = CASE WHEN Casa = ? THEN 3 ELSE 0 END, P = CASE WHEN Ospiti = ? THEN 3 ELSE 0 END "
                       "WHERE Serie = ? AND Progr = ?")
            .arg(f.tab(TabSeriePlayoff)),
        {vincitore, vincitore, vincitore, codice, progr});
}

}  // namespace corvana::test
