// The time to play one full league day of every league (all its games, the
// dispatch, the daily update and the standings), on a new career.
#include "career/Avvio.h"
#include "career/CreazioneCarriera.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "frame/Ricostruzione.h"
#include "matchday/CollegaGioco.h"
#include "matchday/Giornata.h"
#include "matchday/UtenteAutomatico.h"
#include "platform/base/Casuale.h"
#include "platform/files/Percorsi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>

using namespace corvana;

namespace {

// A career brought to its first Sunday of Serie A (07/10/2007).
struct Carriera {
    QTemporaryDir dir;
    Carriera() {
        QDir(dir.path()).mkpath("DATA");
        QFile::copy(QStringLiteral(CORVANA_GAME_DIR "/DATA/BASE.vrn"), dir.filePath("DATA/BASE.vrn"));
        ImpostaPercorsoGioco(dir.path());
        ImpostaSeme(3);
        AvviaGioco();
        CollegaLogicaGioco();
        autopilota().impostaRisposta("SI");
        const int club = DbSav().scalar("SELECT Id FROM base.SQUADRE_BASE WHERE Serie = 'A' ORDER BY Id LIMIT 1").toInt();
        ctx().SlotCarriera = CreaCarriera({"Bench", QString::number(club), "N", false});
        for (int i = 0; i < 100; ++i) {
            RicostruisciPannelli();
            if (ctx().DataCorrente >= Data(2007, 10, 7)) break;
            if (statoFrame().partita.giocaOggi) PreparaPartitaUtente();
            ProseguiGiornata();
        }
        RicostruisciPannelli();
        PreparaPartitaUtente();
    }
};

void GiornataDiCampionato(benchmark::State& state) {
    static Carriera carriera;
    int partite = 0;
    for (auto _ : state) {
        std::optional<Transazione> annulla;  // every iteration plays the same day again
        annulla.emplace(DbSav());
        RicostruisciPannelli();
        statoGiornata().partiteGiocate = 0;
        ProseguiGiornata();
        partite = statoGiornata().partiteGiocate;
        state.PauseTiming();
        annulla.reset();
        state.ResumeTiming();
    }
    state.counters["partite"] = partite;
}
BENCHMARK(GiornataDiCampionato)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

}  // namespace
