// The time to play one day of every league (all its games, the dispatch, the
// daily update and the standings), on a new career: an ordinary league day
// and a day that runs the monthly block (accounts, market session, training).
// Each case also counts the SQL statements and savepoint operations a day
// runs.
#include "matchday/Giornata.h"
#include "career/Avvio.h"
#include "career/CreazioneCarriera.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "frame/Ricostruzione.h"
#include "matchday/CollegaGioco.h"
#include "matchday/UtenteAutomatico.h"
#include "platform/base/Casuale.h"
#include "platform/files/Percorsi.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <optional>

using namespace corvana;

namespace {

// A Serie A career brought to the first day on or after `giorno` on which
// games are played.
struct Carriera {
    QTemporaryDir dir;
    explicit Carriera(const Data& giorno) {
        QDir(dir.path()).mkpath("DATA");
        QFile::copy(QStringLiteral(CORVANA_GAME_DIR "/DATA/BASE.vrn"), dir.filePath("DATA/BASE.vrn"));
        ImpostaPercorsoGioco(dir.path());
        ImpostaSeme(3);
        AvviaGioco();
        CollegaLogicaGioco();
        ImpostaUtenteAttento();
        autopilota().impostaRisposta("SI");
        const int club = DbSav().scalar("SELECT Id FROM base.SQUADRE_BASE WHERE Serie = 'A' ORDER BY Id LIMIT 1").toInt();
        ctx().SlotCarriera = CreaCarriera({"Bench", QString::number(club), "N", false});
        for (int i = 0; i < 200; ++i) {
            RicostruisciPannelli();
            if (ctx().DataCorrente >= giorno) break;
            if (statoFrame().partita.giocaOggi) PreparaPartitaUtente();
            ProseguiGiornata();
        }
        RicostruisciPannelli();
        if (statoFrame().partita.giocaOggi) PreparaPartitaUtente();
    }
};

// Statements run on the save connection, savepoint operations apart.
struct Conteggio {
    long long istruzioni = 0, savepoint = 0;
    static int traccia(unsigned tipo, void* c, void* p, void*) {
        if (tipo != SQLITE_TRACE_PROFILE) return 0;
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(p));
        auto& n = *static_cast<Conteggio*>(c);
        const bool sp = sql && (std::strncmp(sql, "SAVEPOINT", 9) == 0 || std::strncmp(sql, "RELEASE", 7) == 0 ||
                                std::strncmp(sql, "ROLLBACK", 8) == 0);
        ++(sp ? n.savepoint : n.istruzioni);
        return 0;
    }
};

void GiocaLaGiornata(benchmark::State& state, Carriera& carriera) {
    (void)carriera;
    int partite = 0;
    Conteggio conteggio;
    long long giorni = 0;
    for (auto _ : state) {
        std::optional<Transazione> annulla;  // every iteration plays the same day again
        annulla.emplace(DbSav());
        RicostruisciPannelli();
        statoGiornata().partiteGiocate = 0;
        state.PauseTiming();
        sqlite3_trace_v2(DbSav().handle(), SQLITE_TRACE_PROFILE, &Conteggio::traccia, &conteggio);
        state.ResumeTiming();
        ProseguiGiornata();
        state.PauseTiming();
        sqlite3_trace_v2(DbSav().handle(), 0, nullptr, nullptr);
        ++giorni;
        partite = statoGiornata().partiteGiocate;
        annulla.reset();
        state.ResumeTiming();
    }
    state.counters["partite"] = partite;
    state.counters["istruzioni/giorno"] = static_cast<double>(conteggio.istruzioni) / static_cast<double>(std::max(giorni, 1LL));
    state.counters["savepoint/giorno"] = static_cast<double>(conteggio.savepoint) / static_cast<double>(std::max(giorni, 1LL));
}

// The first Sunday of Serie A (07/10/2007): 59 games.
void GiornataDiCampionato(benchmark::State& state) {
    static Carriera carriera(Data(2007, 10, 7));
    GiocaLaGiornata(state, carriera);
}
BENCHMARK(GiornataDiCampionato)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

// The first game day of November 2007: its daily update runs the monthly block.
void GiornataConBloccoMensile(benchmark::State& state) {
    static Carriera carriera(Data(2007, 11, 1));
    GiocaLaGiornata(state, carriera);
}
BENCHMARK(GiornataConBloccoMensile)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

}  // namespace
