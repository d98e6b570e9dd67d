#pragma once
// Helpers for tests that run part of the game in a child process: a second
// process of the game, a user without rights, a disk with little room.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

namespace corvana::test {

// Runs `figlio` in a child process, which it ends (with status 0 when it
// returns), handing it the writing end of a pipe: what the child wrote there
// and how it ended (the status waitpid() gives).
struct FiglioFinito {
    int stato = -1;
    QByteArray scritto;
};
FiglioFinito InUnFiglioCheScrive(const std::function<void(int tubo)>& figlio);

// Runs `f` in a child process (a second process of the game), with
// `utenteNormale` without the right to write what the test made read-only
// (as root, the child becomes the unprivileged user: root writes anywhere).
// Returns what `f` returned, or a text that says the child failed.
QString InUnFiglio(const std::function<QString()>& f, bool utenteNormale = false);

// What SuDiscoPiccolo() gives where the system lets no test mount a disk.
inline const QString kSenzaDiscoPiccolo = QStringLiteral("nessun disco piccolo");

// What `f` returns when run on a small disk of its own: the folder
// `cartella` becomes a memory disk holding `file` (by name) with exactly
// `libero` bytes free, in whole 4 KB blocks (a file of no concern to the
// game takes the rest). The disk is mounted in a child process's own mount
// namespace, which alone sees it: it goes with the child however it ends,
// and the folder's own files are left as they were.
QString SuDiscoPiccolo(const QString& cartella, const QMap<QString, QByteArray>& file, qint64 libero, const std::function<QString()>& f);

}  // namespace corvana::test
