// The time to create a new career from the base database: every career table,
// the calendars of every league and group, the cup's first round, the
// line-ups of every club, in one transaction. Each created career is deleted
// again outside the timing, so that every run starts from the same file.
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

}  // namespace

BENCHMARK_CAPTURE(CreazioneCarrieraDallaBase, carriera_C1, "C", "C1A")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CreazioneCarrieraDallaBase, libera_A, "N", "A")->Unit(benchmark::kMillisecond);
