#pragma once
// A file written whole or not at all: the one way the game and the
// simulator write a file of their own beside the save (the pre-match's
// choices, the dump of the tables, the base copied into a career's folder).
// The bytes go into a new file in the same folder, every write checked; it
// is flushed to the disk and closed, and only then takes the file's name, in
// one step. Whatever fails on the way, the new file is removed and the file
// is left as it was, byte for byte (a file that was not there is not made).
// A link is followed: its target is the file written.
//
// The new file is named after the file, a dot and six hexadecimal digits
// ("pref.vrn.3fa9c0"), locked (flock) by its writer until it has taken the
// name or gone, and marked as its writer's before its first byte: an
// extended attribute (user.corvana.nuovo) that holds the file's own inode
// and birth time, taken off before the file takes the name. A writer that
// died on the way (a crash, a kill, a power cut) leaves its new file
// behind, unlocked and marked: the next write of the same file removes
// every such leftover, and nothing else. A file of that kind of name
// without the mark (another program's, whatever locks it holds, or one
// this writer wrote whole under that name), a copy of a leftover (its mark
// names another inode), a leftover with a second name, a link, a folder and
// a new file a live writer still holds all stay. On a disk without user
// extended attributes (or that keeps no locks) nothing is marked: a dead
// writer's new file then stays there, for whoever cleans the folder.
#include <QByteArrayView>
#include <QString>

namespace corvana {

// How a write ended: whole, or the system's number (errno) for why not.
class EsitoFile {
public:
    EsitoFile() = default;
    explicit EsitoFile(int errore) : errore_(errore) {}
    explicit operator bool() const { return errore_ == 0; }
    int errore() const { return errore_; }
    // The disk had no room: full, over the quota, or past the size the
    // system lets the game write.
    bool discoPieno() const;
    // Why, in the game's words, to follow a colon ("il disco è pieno").
    QString motivo() const;

private:
    int errore_ = 0;
};

// The system's calls that put the new file on the disk, apart so that a
// test can make them fail as a disk may: at the sync (a disk that took the
// bytes into memory and then found no room for them), at the closing (a
// network disk that tells a refused write only then).
struct ChiamateDisco {
    int (*sincronizza)(int fd);
    int (*chiudi)(int fd);
    static ChiamateDisco sistema();
};

class FileIntero {
public:
    // The new file, made beside `percorso`, once the leftovers of writers
    // of that file that died are gone.
    explicit FileIntero(const QString& percorso, ChiamateDisco chiamate = ChiamateDisco::sistema());
    // Unless confirmed, the new file is removed.
    ~FileIntero();
    FileIntero(const FileIntero&) = delete;
    FileIntero& operator=(const FileIntero&) = delete;

    // Adds `byte` to the new file; false once a write has failed (nothing
    // more is written then).
    bool scrivi(QByteArrayView byte);
    // The new file on the disk takes the name: how it ended (on a failure
    // the file as it was, the new one removed).
    EsitoFile conferma();

private:
    void fallisci(int errore);
    void scarta();
    void liberaBlocco();

    ChiamateDisco chiamate_;
    QString percorso_, nuovo_;
    int fd_ = -1;
    int blocco_ = -1;  // the new file's lock, held until it has the name or is gone
    int errore_ = 0;
    int permessi_ = -1;     // the permissions of the file it takes the place of
    bool segnato_ = false;  // the new file carries the mark of its writer's
    bool confermato_ = false;
};

// `byte`, the whole of the file at `percorso`, written as FileIntero writes.
EsitoFile ScriviFileIntero(const QString& percorso, QByteArrayView byte);

}  // namespace corvana
