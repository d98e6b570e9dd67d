#pragma once
// A file written whole or not at all: the one way the game and the
// simulator write a file of their own beside the save (the pre-match's
// choices, the dump of the tables, the base copied into a career's folder).
// The bytes go into a new file in the file's folder, every write checked; it
// is synced to the disk (once), closed, and only then takes the file's name,
// in one step, after which the folder is synced. Whatever fails on the way,
// the new file goes and the file is left as it was, byte for byte (a file
// that was not there is not made). A link is followed: its target is the
// file written. The file written keeps the permissions of the file it takes
// the place of; where there was none, it has those the umask gives any new
// file.
//
// The new file has no name while it is written (Linux's O_TMPFILE, the way
// Qt's own QSaveFile writes): a writer that dies there (a crash, a kill, a
// power cut) leaves nothing behind. Written, it is given a name (linkat):
// the file's own, where there was no file; beside a file, a new name of its
// own (the file's name, a dot and six hexadecimal digits: "pref.vrn.3fa9c0"),
// which then takes the file's name (rename). From before it has a name to
// after it has the file's, the new file carries its writer's proof and its
// writer's lock (flock): a writer that dies in that stretch leaves its new
// file behind, unlocked, with the proof, and the next write of the same
// file removes every such leftover, and nothing else.
//
// The proof: on a disk that keeps user extended attributes, the mark
// user.corvana.nuovo, put on before the file has a name, which holds the
// file's own inode, birth time and new name (taken off once the file has
// the file's name; a mark a writer killed just then leaves there names a
// name the file no longer has); on a disk that keeps none, the new name
// itself, whose digits the file's own inode and birth time give. A file of
// that kind of name without the proof (another program's, whatever locks it
// holds, or one this writer wrote whole under that name), a copy of a
// leftover (its mark and its digits are another inode's), a leftover with a
// second name, a link, a folder, a FIFO and a new file a live writer still
// holds all stay. The mark the writer before this one left (the inode and
// birth time alone, on a new file that never took the file's name) is a
// proof as well.
//
// What no write can hold, on some disks:
// - a disk that keeps no unnamed files (a network disk, a memory stick's
//   FAT), and a system without /proc (through which an unnamed file takes
//   its name), have the new file made under its new name, then locked and
//   marked before its first byte: a writer killed between making it and
//   marking it leaves that empty file for good; a disk that keeps neither
//   unnamed files nor user extended attributes gives no proof at all, and a
//   killed writer's new file then stays, for whoever cleans the folder;
// - a disk that keeps no locks cannot tell a dead writer's new file from a
//   live one's: a killed writer's new file stays there too;
// - on a disk without user extended attributes, a file of another's whose
//   digits happen to be those its own inode and birth time give (about one
//   chance in four million) is taken for a leftover; on one that keeps no
//   birth times either, the inode alone gives the digits.
// The write itself holds on every disk; the player has nothing to do about
// a leftover, and is told nothing of it.
#include <QByteArrayView>
#include <QString>

#include <functional>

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

// The writer's steps, each one call to the system, in their order.
enum class PassoFile {
    Sgombra,              // a dead writer's new file removed (one step each)
    CreaSenzaNome,        // the new file made with no name (O_TMPFILE)
    CreaConNome,          // where the disk keeps no unnamed files: made under its new name
    Blocca,               // locked (flock)
    Segna,                // marked
    Scrive,               // bytes written (one step each write)
    Permessi,             // given the permissions of the file it takes the place of
    Sincronizza,          // synced (fsync)
    Chiude,               // closed (the lock stays on a second descriptor)
    Nomina,               // the unnamed file given a name (linkat): its new one, or the file's
    Rinomina,             // the new file takes the file's name (rename)
    Smarca,               // the mark taken off
    SincronizzaCartella,  // the folder synced
};

// What the writer asks before each of its steps: nothing, from the system;
// a test makes a step fail as a disk may (at the sync, a disk that took the
// bytes into memory and then found no room for them; at the closing, a
// network disk that tells a refused write only then; at the making, a disk
// that keeps no unnamed files), or stops the writer there.
struct ChiamateDisco {
    // Before each step: 0 lets the system make it; an error number is the
    // system's refusal of it, and the step is not made (but the closing,
    // which frees the descriptor however it ends, as Linux's close does).
    std::function<int(PassoFile)> prima;
    static ChiamateDisco sistema() { return {}; }
};

class FileIntero {
public:
    // The new file, made in `percorso`'s folder, once the leftovers of
    // writers of that file that died are gone.
    explicit FileIntero(const QString& percorso, ChiamateDisco chiamate = ChiamateDisco::sistema());
    // Unless confirmed, the new file goes.
    ~FileIntero();
    FileIntero(const FileIntero&) = delete;
    FileIntero& operator=(const FileIntero&) = delete;

    // Adds `byte` to the new file; false once a write has failed (nothing
    // more is written then).
    bool scrivi(QByteArrayView byte);
    // The new file on the disk takes the name: how it ended (on a failure
    // the file as it was, the new one gone).
    EsitoFile conferma();

private:
    bool segna(const QString& nome);
    bool nomina();
    void fallisci(int errore);
    void scarta();
    void chiudi();

    ChiamateDisco chiamate_;
    QString percorso_;  // the file written, its links followed
    QString nomeFile_;  // its name in its folder
    QString nuovo_;     // the new file's own name in the folder, once it has one
    int cartella_ = -1;
    int fd_ = -1;
    int blocco_ = -1;  // the new file's lock and the new file itself, held until it has the file's name or is gone
    int errore_ = 0;
    int permessi_ = -1;       // the permissions of the file it takes the place of
    bool esiste_ = false;     // a file there when the writer began
    bool senzaNome_ = false;  // made with no name
    bool bloccato_ = false;   // its writer's lock is on it
    bool segnato_ = false;    // it carries the mark
    bool confermato_ = false;
};

// `byte`, the whole of the file at `percorso`, written as FileIntero writes.
EsitoFile ScriviFileIntero(const QString& percorso, QByteArrayView byte);

}  // namespace corvana
