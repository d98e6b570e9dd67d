#pragma once
// A file written whole or not at all: the one way the game and the
// simulator write a file of their own beside the save (the pre-match's
// choices, the dump of the tables, the base copied into a career's folder).
// The bytes go into a new file in the same folder, every write checked; it
// is flushed to the disk and closed, and only then takes the file's name, in
// one step. Whatever fails on the way, the new file is removed and the file
// is left as it was, byte for byte (a file that was not there is not made).
// A link is followed: its target is the file written.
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

class FileIntero {
public:
    // The new file, made beside `percorso`.
    explicit FileIntero(const QString& percorso);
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

    QString percorso_, nuovo_;
    int fd_ = -1;
    int errore_ = 0;
    bool confermato_ = false;
};

// `byte`, the whole of the file at `percorso`, written as FileIntero writes.
EsitoFile ScriviFileIntero(const QString& percorso, QByteArrayView byte);

}  // namespace corvana
