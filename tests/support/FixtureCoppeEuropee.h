#pragma once
// The European cups on the generated base database: the career's entrants
// copied from the base (24 "EUR", 54 "ULE", each club with its players), an
// empty calendar, and helpers that write a group whose table is known in
// advance, score knockout games and read a cup's rows back in the order they
// were written. The user's club is club 3 (a Serie A club) unless moved.
#include "core/Contesto.h"
#include "core/Svincoli.h"
#include "season/ArchivioStagione.h"
#include "support/AgganciDiProva.h"
#include "support/FixtureCarriera.h"

#include <vector>

namespace corvana::test {

class FixtureCoppeEuropee {
public:
    FixtureCoppeEuropee() : f(opzioni()) {
        Database& db = f.sav();
        db.exec(QStringLiteral("DELETE FROM %1").arg(f.tab(TabCalendario)));
        db.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM base.COPPE_BASE").arg(f.tab(TabCoppe)));
        // a player released by a cup day's line-ups is archived as in the game
        ImpostaArchiviaGiocatore(StoricizzaGiocatore);
    }
    ~FixtureCoppeEuropee() { RicollegaLogica(); }

    // A cup's entrants ("EUR", "ULE") by id.
    std::vector<int> iscritte(const char* coppa) {
        std::vector<int> r;
        Cursore c =
            f.sav().query(QStringLiteral("SELECT Id FROM %1 WHERE Compet = ? ORDER BY Id").arg(f.tab(TabCoppe)), {QLatin1String(coppa)});
        while (c.next()) r.push_back(c.valore(0).toInt());
        return r;
    }

    // A group played out: the double round robin of `squadre` under `serie`,
    // round r on `inizio` + 7 (r - 1) days (the second half mirrors the
    // first). Club i beats club j (i < j) both times by `scarto` points, so
    // the table is the list's order with 2 (n - 1 - i) wins and a difference
    // of 2 x scarto x (n - 1 - 2i); each (winner, loser) of `sorprese` turns
    // their first meeting round. `giocate` rounds are played, the rest not.
    void girone(const QString& serie, const std::vector<int>& squadre, const Data& inizio, int scarto = 10,
                const std::vector<std::pair<int, int>>& sorprese = {}, int giocate = 1000) {
        const int n = static_cast<int>(squadre.size());
        // the circle method: round r pairs place 0 with r and the others around it
        std::vector<std::vector<std::pair<int, int>>> turni;
        for (int r = 0; r < n - 1; ++r) {
            std::vector<std::pair<int, int>> t;
            std::vector<int> cerchio{0};
            for (int k = 0; k < n - 1; ++k) cerchio.push_back(1 + (r + k) % (n - 1));
            for (int k = 0; k < n / 2; ++k) t.emplace_back(cerchio[static_cast<size_t>(k)], cerchio[static_cast<size_t>(n - 1 - k)]);
            turni.push_back(t);
        }
        for (int meta = 0; meta < 2; ++meta)
            for (size_t r = 0; r < turni.size(); ++r) {
                const int gio = meta * (n - 1) + static_cast<int>(r) + 1;
                for (auto [a, b] : turni[r]) {
                    if (meta == 1) std::swap(a, b);
                    int vince = std::min(a, b);
                    for (const auto& [v, p] : sorprese)
                        if (meta == 0 && ((v == a && p == b) || (v == b && p == a))) vince = v;
                    const bool casaVince = vince == a;
                    const int pf = gio <= giocate ? (casaVince ? 80 : 80 - scarto) : 0;
                    const int ps = gio <= giocate ? (casaVince ? 80 - scarto : 80) : 0;
                    f.partita(inizio.piuGiorni(7 * (gio - 1)).iso(), serie, squadre[static_cast<size_t>(a)],
                              squadre[static_cast<size_t>(b)], pf, ps, {{"Gio", gio}});
                }
            }
    }

    // Scores the first unplayed game of `serie` between `casa` (at home) and
    // `ospiti`, with the result flags the day driver writes.
    void esito(const QString& serie, int casa, int ospiti, int pf, int ps) {
        f.sav().exec(QStringLiteral("UPDATE %1 SET PF = ?, PS = ?, V = ?, P = ? WHERE rowid = (SELECT rowid FROM %1 WHERE Serie = ? "
                                    "AND Casa = ? AND Ospiti = ? AND PF = 0 ORDER BY rowid LIMIT 1)")
                         .arg(f.tab(TabCalendario)),
                     {pf, ps, pf > ps ? 1 : 0, ps > pf ? 1 : 0, serie, casa, ospiti});
    }

    struct Gara {
        QString data;
        Valore gio;
        int casa = 0, ospiti = 0, pf = 0, ps = 0, vista = 0;
    };
    // The games of `serie` in the order they were written.
    std::vector<Gara> gare(const QString& serie) {
        std::vector<Gara> r;
        Cursore c = f.sav().query(QStringLiteral("SELECT Data, Gio, Casa, Ospiti, PF, PS, Vista FROM %1 WHERE Serie = ? ORDER BY rowid")
                                      .arg(f.tab(TabCalendario)),
                                  {serie});
        while (c.next())
            r.push_back({c.valore(0).toString(), c.valore(1), c.valore(2).toInt(), c.valore(3).toInt(), c.valore(4).toInt(),
                         c.valore(5).toInt(), c.valore(6).toInt()});
        return r;
    }
    int conta(const QString& modello) { return static_cast<int>(f.conta(f.tab(TabCalendario), "Serie LIKE ?", {modello})); }

    FixtureCarriera f;

private:
    static FixtureCarriera::Opzioni opzioni() {
        FixtureCarriera::Opzioni o;
        o.baseCostruita = true;
        return o;
    }
};

}  // namespace corvana::test
