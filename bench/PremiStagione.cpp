// The season awards on a full career: a new career from the base database
// whose players all carry a season's league figures (and the European
// entrants' players cup figures), then every award computed.
#include "cups/PremiStagione.h"
#include "GiocoDiBench.h"
#include "career/Avvio.h"
#include "career/CreazioneCarriera.h"
#include "core/Contesto.h"
#include "platform/base/Casuale.h"
#include "platform/files/Percorsi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace corvana;

namespace {

void PremiDellaStagione(benchmark::State& stato) {
    QTemporaryDir dir;
    const int club = bench::AvviaGiocoDiBench(dir);
    ctx().SlotCarriera = CreaCarriera({QStringLiteral("Bench"), QString::number(club), QStringLiteral("N"), false});
    Database& db = DbSav();
    db.exec(QStringLiteral("UPDATE %1 SET PG = 1 + abs(random()) % 34, VAL = abs(random()) % 700").arg(TabGiocatori()));
    db.exec(QStringLiteral("DELETE FROM %1").arg(TabGiocatoriCoppe()));
    db.exec(QStringLiteral("INSERT INTO %1 (Id, PG, VAL) SELECT g.Id, 1 + abs(random()) % 20, abs(random()) % 400 FROM %2 g "
                           "WHERE g.Squadra IN (SELECT Id FROM %3)")
                .arg(TabGiocatoriCoppe(), TabGiocatori(), TabCoppe()));
    int premiati = 0;
    for (auto _ : stato) {
        const PremiStagione p = CalcolaPremiStagione();
        premiati = p[1].giocatori[5].giocatore;
        benchmark::DoNotOptimize(premiati);
    }
    ChiudiDatabase();
    ResetContesto();
}

}  // namespace

BENCHMARK(PremiDellaStagione)->Unit(benchmark::kMillisecond);
