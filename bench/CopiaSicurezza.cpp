// The season's backup copy of the save: a new career's save, and, when
// CORVANA_BENCH_SALVATAGGIO names one, a save of a long career (a copy of it
// is used, never the file itself). Each round writes a few rows first, as a
// day does, so that the log holds commits not yet in the file. The counter
// "pagine" is how many pages the connection fetched from the file for the
// copy and a re-read of a small working set after it.
#include "GiocoDiBench.h"
#include "career/Avvio.h"
#include "career/CreazioneCarriera.h"
#include "core/Contesto.h"
#include "platform/base/Casuale.h"
#include "platform/db/Database.h"
#include "platform/files/Percorsi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

using namespace corvana;

namespace {

int pagineLette(Database& db) {
    int attuale = 0, massimo = 0;
    sqlite3_db_status(db.handle(), SQLITE_DBSTATUS_CACHE_MISS, &attuale, &massimo, 1);
    return attuale;
}

void copie(benchmark::State& stato, Database& db) {
    db.scritturaAnticipata(Database::Sincronia::Ripiego);
    db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS BenchCopia (x)"));
    const QString copia = QFileInfo(db.percorso()).absolutePath() + QStringLiteral("/copia.bak");
    const auto insieme = [&db] { return db.scalar(QStringLiteral("SELECT count(*) FROM UTENTI")).toInt(); };
    long pagine = 0;
    int giro = 0;
    for (auto _ : stato) {
        stato.PauseTiming();
        db.exec(QStringLiteral("INSERT INTO BenchCopia VALUES (?)"), {++giro});
        QFile::remove(copia);
        insieme();
        pagineLette(db);
        stato.ResumeTiming();
        db.copia(copia, PasswordGioco());
        stato.PauseTiming();
        insieme();
        pagine += pagineLette(db);
        stato.ResumeTiming();
    }
    stato.counters["pagine"] = benchmark::Counter(static_cast<double>(pagine), benchmark::Counter::kAvgIterations);
    stato.counters["MB"] = static_cast<double>(QFileInfo(db.percorso()).size()) / 1e6;
}

void CopiaNuovaCarriera(benchmark::State& stato) {
    QTemporaryDir dir;
    const int club = bench::AvviaGiocoDiBench(dir);
    ctx().SlotCarriera = CreaCarriera({QStringLiteral("Bench"), QString::number(club), QStringLiteral("N"), false});
    ChiudiDatabase();
    ResetContesto();
    auto db = Database::apri(dir.filePath(QStringLiteral("DATA/CORVANA.sav")), PasswordGioco());
    copie(stato, *db);
}

void CopiaCarrieraLunga(benchmark::State& stato) {
    const QString salvataggio = qEnvironmentVariable("CORVANA_BENCH_SALVATAGGIO");
    if (salvataggio.isEmpty()) {
        stato.SkipWithError("CORVANA_BENCH_SALVATAGGIO non indica un salvataggio");
        return;
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("CORVANA.sav"));
    QFile::copy(salvataggio, file);
    auto db = Database::apri(file, PasswordGioco());
    copie(stato, *db);
}

}  // namespace

BENCHMARK(CopiaNuovaCarriera)->Unit(benchmark::kMillisecond);
BENCHMARK(CopiaCarrieraLunga)->Unit(benchmark::kMillisecond);
