// Match engine speed: matches per second, engine only and with the team
// sheets read from a career database.
#include "core/Contesto.h"
#include "core/Schema.h"
#include "engine/CaricaPartita.h"
#include "engine/Partita.h"
#include "platform/base/Casuale.h"
#include "platform/db/Database.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace corvana;

namespace {

// Builds a synthetic 14-player sheet. Roles repeat every 12 players, so players 13 and 14 take the
// first two roles again. Strength falls by 7.5 per slot from media + 45. For media 840 that runs
// from 885 down to 802.5, and the first twelve average media + 3.75. Ids are id*100 + 1..14, so
// club 2 holds 201..214. Ages alternate between 20 and 27. Heights are 185..209 cm, and weight is
// height minus 100.
SquadraScheda Club(int id, double media) {
    static const char* ruoli[12] = {"PM", "G", "AP", "AG", "C", "PM", "G", "AP", "AG", "C", "G/AP", "AG/C"};
    SquadraScheda sq;
    sq.Id = id;
    sq.Nome = QStringLiteral("Club %1").arg(id);
    for (int i = 0; i < 14; ++i) {
        GiocatoreScheda g;
        g.Id = id * 100 + i + 1;
        g.Cognome = QStringLiteral("Cognome%1").arg(g.Id);
        g.Nome = "Nome";
        g.Ruolo = ruoli[i % 12];
        g.Forza = media + 45 - 7.5 * (i % 12);
        g.Eta = 20 + (i * 7) % 14;
        g.cm = 185 + (i % 5) * 6;
        g.kg = g.cm - 100;
        g.Posiz = i + 1;
        sq.Giocatori.push_back(g);
    }
    return sq;
}

// The sheet and one Partita are built once under seed 1. Each iteration prepares that Partita
// again with the same sheet, so only Prepara and GiocaTutta are timed.
void BM_PartitaSoloMotore(benchmark::State& state) {
    ImpostaSeme(1);
    SchedaPartita s;
    s.Casa = Club(1, 840);
    s.Ospiti = Club(2, 830);
    s.SerieCorrente = "A";
    Partita p;
    for (auto _ : state) {
        p.Prepara(s);
        p.GiocaTutta();
        benchmark::DoNotOptimize(p.PuntiCasa);
    }
    // kIsRate divides the iteration count by the elapsed time, giving matches per second.
    state.counters["partite/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PartitaSoloMotore);

// A day of every league: about 120 matches.
void BM_GiornataDi120Partite(benchmark::State& state) {
    ImpostaSeme(2);
    std::vector<SchedaPartita> giornata;
    for (int i = 0; i < 120; ++i) {
        SchedaPartita s;
        // Strengths span 600..890 in steps of 10. The away side is offset by 7 slots, so pairs
        // differ: for i = 0 the home side is 600 and the away side 670. Ids 2i+1 and 2i+2 give 240
        // distinct clubs.
        s.Casa = Club(2 * i + 1, 600 + (i % 30) * 10);
        s.Ospiti = Club(2 * i + 2, 600 + ((i + 7) % 30) * 10);
        s.SerieCorrente = "A";
        giornata.push_back(s);
    }
    Partita p;
    for (auto _ : state) {
        for (const auto& s : giornata) {
            p.Prepara(s);
            p.GiocaTutta();
        }
        benchmark::DoNotOptimize(p.PuntiCasa);
    }
    // Each iteration plays all 120 sheets, so the count is scaled by 120 to stay a per-match rate.
    state.counters["partite/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * 120, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GiornataDi120Partite)->Unit(benchmark::kMillisecond);

void BM_PartitaConCaricamentoDaDb(benchmark::State& state) {
    QTemporaryDir dir;
    auto db = Database::apri(dir.filePath("bench.sav"), "password-bench", true);
    const int slot = 3;
    CreaTabelleCarriera(*db, slot);
    {
        Transazione t(*db);
        // The 18 clubs and their 252 players are inserted under a single transaction. Strengths
        // run from 804 to 872, and Forma is fixed at 100.
        for (int club = 1; club <= 18; ++club) {
            db->exec("INSERT INTO " + TabSquadre(slot) + " (Id, Squadra, Citta) VALUES (?, ?, ?)",
                     {club, QStringLiteral("Club%1").arg(club), "Citta"});
            for (const auto& g : Club(club, 800 + club * 4).Giocatori)
                db->exec("INSERT INTO " + TabGiocatori(slot) +
                             " (Id, Squadra, Posiz, Cognome, Nome, Ruolo, Stato, Nascita, Forza, Forma, Eta, cm, kg)"
                             " VALUES (?, ?, ?, ?, ?, ?, 'ITA', 'ITA', ?, 100, ?, ?, ?)",
                         {g.Id, club, g.Posiz, g.Cognome, g.Nome, g.Ruolo, g.Forza, g.Eta, g.cm, g.kg});
        }
        // conferma commits the transaction before the timed loop starts, so the reads below see
        // the rows.
        t.conferma();
    }
    ImpostaSeme(3);
    Partita p;
    int i = 0;
    for (auto _ : state) {
        // The away club is 5 places on, modulo 18, so it never equals the home club: i = 0 gives 1
        // vs 6, and i = 13 gives 14 vs 1.
        const int casa = 1 + i % 18, ospiti = 1 + (i + 5) % 18;
        // The sheet is read from the database inside the loop, so the timing includes
        // CaricaSchedaPartita.
        p.Prepara(CaricaSchedaPartita(*db, slot, casa, ospiti, false, 0, "A"));
        p.GiocaTutta();
        benchmark::DoNotOptimize(p.PuntiCasa);
        ++i;
    }
    state.counters["partite/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PartitaConCaricamentoDaDb);

}  // namespace
