#pragma once
// Helpers for tests that run part of the game in a child process (a second
// process of the game, a user without rights), and a disk with little room.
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

// What a small disk says where the system lets no test mount a disk.
inline const QString kSenzaDiscoPiccolo = QStringLiteral("nessun disco piccolo");

// A small disk: the folder `cartella` becomes a memory disk holding `file`
// (by name) with exactly `libero` bytes free, in whole 4 KB blocks (a file
// of no concern to the game takes the rest). It is mounted in a mount
// namespace of the calling thread's own, which alone sees it (with the
// threads it starts after): every other process, and the thread's own
// files opened before it, keep the folder as it was. At its end the disk
// goes, with what was written on it, and the folder's own files are there
// again as they were.
class DiscoPiccolo {
public:
    DiscoPiccolo(const QString& cartella, const QMap<QString, QByteArray>& file, qint64 libero);
    ~DiscoPiccolo();
    DiscoPiccolo(const DiscoPiccolo&) = delete;
    DiscoPiccolo& operator=(const DiscoPiccolo&) = delete;

    // Empty when the disk stands as asked; kSenzaDiscoPiccolo where the
    // system lets no test mount a disk; otherwise what went wrong.
    const QString& errore() const { return errore_; }
    // No byte free; libera() gives back what riempi() took.
    void riempi();
    void libera();

private:
    qint64 libero() const;

    QString cartella_;
    QString errore_;
    bool montato_ = false;
    qint64 riempitivo_ = 0;  // the bytes of the file that takes the rest, as it was made
};

// What `f` returns when run on a small disk of its own (DiscoPiccolo), in a
// child process: the disk goes with the child however it ends.
QString SuDiscoPiccolo(const QString& cartella, const QMap<QString, QByteArray>& file, qint64 libero, const std::function<QString()>& f);

// What a disk of a test's own says where the system lets no test mount one.
inline const QString kNessunDiscoMontato = QStringLiteral("nessun disco montato");

// What `f` returns when run in a child process on an empty memory disk of
// the system's type `tipo` mounted on the folder `cartella`, which the child
// alone sees (a mount namespace of its own), as DiscoPiccolo mounts its
// disk: "ramfs" keeps no extended attributes, as some disks keep none.
QString SuDiscoDelTipo(const QString& cartella, const char* tipo, const std::function<QString()>& f);

}  // namespace corvana::test
