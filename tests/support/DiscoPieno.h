#pragma once
// A disk that fills up, for the tests that meet a full disk where the player
// meets it: a limit on the size of the files the process writes (the system
// refuses a write past it, as a disk with no room left refuses it, and the
// process goes on), the hard limit left as it was. libera() makes room again,
// and so does the end of the object.
#include <QString>
#include <sys/resource.h>

namespace corvana::test {

class DiscoPieno {
public:
    DiscoPieno();
    ~DiscoPieno();
    DiscoPieno(const DiscoPieno&) = delete;
    DiscoPieno& operator=(const DiscoPieno&) = delete;

    // No byte more to any file.
    void riempi();
    // `margine` bytes of room left past the largest file of the folder
    // `cartella`: a write beyond that is refused.
    void riempi(const QString& cartella, qint64 margine);
    // No file written past its first `byte` bytes.
    void riempiOltre(qint64 byte) { limita(static_cast<rlim_t>(byte)); }
    void libera();
    bool pieno() const { return pieno_; }

private:
    void limita(rlim_t byte);
    rlimit prima_{};
    void (*segnale_)(int) = nullptr;
    bool pieno_ = false;
};

}  // namespace corvana::test
