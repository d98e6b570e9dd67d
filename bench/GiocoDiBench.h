#pragma once
// The benchmarks' own game folder: a temporary folder holding the base
// database, with the game started on it under a fixed seed.
#include "career/Avvio.h"
#include "core/Contesto.h"
#include "platform/base/Casuale.h"
#include "platform/files/Percorsi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace corvana::bench {

// Starts the game in `dir` and gives the id of the base data's first club of `serie`.
inline int AvviaGiocoDiBench(const QTemporaryDir& dir, const QString& serie = QStringLiteral("A")) {
    QDir(dir.path()).mkpath(QStringLiteral("DATA"));
    QFile::copy(QStringLiteral(CORVANA_GAME_DIR "/DATA/BASE.vrn"), dir.filePath(QStringLiteral("DATA/BASE.vrn")));
    ImpostaPercorsoGioco(dir.path());
    ImpostaSeme(5);
    AvviaGioco();
    return DbSav().scalar(QStringLiteral("SELECT Id FROM base.SQUADRE_BASE WHERE Serie = ? ORDER BY Id LIMIT 1"), {serie}).toInt();
}

}  // namespace corvana::bench
