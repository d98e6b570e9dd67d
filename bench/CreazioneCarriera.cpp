// The time to create a new career from the base database: every career table,
// the calendars of every league and group, the cup's first round, the
// line-ups of every club, in one transaction. Each created career is deleted
// again outside the timing, so that every run starts from the same file.
//
// And a new career as a player starts it: the game's start-up in a folder
// holding the base database alone (the save made, both files checked and
// opened, each file's page key derived from the password), the career's
// creation, and the databases closed. Each run has a folder of its own, made
// and removed outside the timing.
#include "career/CreazioneCarriera.h"
#include "GiocoDiBench.h"
#include "career/Avvio.h"
#include "career/Carriere.h"
#include "core/Contesto.h"
#include "platform/base/Casuale.h"
#include "platform/files/Percorsi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace corvana;

namespace {

void CreazioneCarrieraDallaBase(benchmark::State& stato, const char* tipo, const char* serie) {
    QTemporaryDir dir;
    const int club = bench::AvviaGiocoDiBench(dir, QLatin1String(serie));
    for (auto _ : stato) {
        const int n = CreaCarriera({QStringLiteral("Bench"), QString::number(club), QLatin1String(tipo), false});
        stato.PauseTiming();
        EliminaCarriera(n);
        stato.ResumeTiming();
    }
    ChiudiDatabase();
    ResetContesto();
}

void NuovaCarrieraDallAvvio(benchmark::State& stato) {
    for (auto _ : stato) {
        stato.PauseTiming();
        auto dir = std::make_unique<QTemporaryDir>();
        QDir(dir->path()).mkpath(QStringLiteral("DATA"));
        QFile::copy(QStringLiteral(CORVANA_GAME_DIR "/DATA/BASE.vrn"), dir->filePath(QStringLiteral("DATA/BASE.vrn")));
        ImpostaPercorsoGioco(dir->path());
        ImpostaSeme(5);
        stato.ResumeTiming();
        AvviaGioco();
        const int club = DbSav().scalar(QStringLiteral("SELECT Id FROM base.SQUADRE_BASE WHERE Serie = 'C1A' ORDER BY Id LIMIT 1")).toInt();
        benchmark::DoNotOptimize(CreaCarriera({QStringLiteral("Bench"), QString::number(club), QStringLiteral("C"), false}));
        ChiudiDatabase();
        stato.PauseTiming();
        ResetContesto();
        dir.reset();
        stato.ResumeTiming();
    }
}

}  // namespace

BENCHMARK_CAPTURE(CreazioneCarrieraDallaBase, carriera_C1, "C", "C1A")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CreazioneCarrieraDallaBase, libera_A, "N", "A")->Unit(benchmark::kMillisecond);
BENCHMARK(NuovaCarrieraDallAvvio)->Unit(benchmark::kMillisecond);
