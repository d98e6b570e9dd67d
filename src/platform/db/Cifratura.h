#pragma once
// The page encryption of the game's databases, set up once per key.
//
// SQLCipher hands each page to its crypto provider: a random initialisation
// vector, AES-256-CBC with the database's key, and an HMAC-SHA1 of the
// result. Its OpenSSL provider builds a cipher and an HMAC context for every
// page, looks the algorithms up again in OpenSSL each time, and draws every
// vector with a call of its own to the generator; on a commit of a few
// hundred pages that is most of the encryption's time.
//
// PreparaCifratura() replaces those three steps of the provider with ones
// that keep a context per key (the key schedule and the HMAC's padded key
// worked out once) and draw the vectors from the same generator a few
// kilobytes at a time. The algorithms, the keys and the bytes of every page
// are the same: before it takes the provider's place, each replacement is
// checked against the provider's own on sample pages, and any difference
// leaves the provider as it was. The key's derivation from the password
// (the provider's own, run once per password and salt) is kept too: opening
// a file again, or the backup copy of a file, derives no key already known.
//
// What this relies on: the layout of SQLCipher's table of steps, which the
// library does not publish. It is declared for SQLCipher 3.4.1 and used
// only when the library says it is exactly that version; with any other, or
// with the environment variable CORVANA_CIFRATURA_LIBRERIA set (not "0"),
// the library keeps its own steps. Which steps are in use is logged
// (corvana.database) when the first database is opened.
//
// The contexts keep copies of the page keys, and the derived keys are kept
// too, each known by its password's digest and its salt: a context or a
// derived key is dropped, its key wiped, when the last SQLCipher context
// that used it is freed (its file's last connection closed), and all are at
// OpenSSL's own clean-up. Every kept key lies in one store of fixed places,
// wiped in place when the key goes.
#include <cstddef>
#include <memory>

namespace corvana {

// Sets SQLite up (its process-wide options first) and, with SQLCipher 3.4.1,
// installs the steps above before any database is opened. True when they are
// installed. Called once; later calls return the first answer.
bool PreparaCifratura();

// For the tests that compare the two: the connections opened from now on use
// the provider's own steps (true) or the ones above (false). Nothing when
// they are not installed.
void CifraturaDellaLibreria(bool libreria);

// How many contexts of the steps above (each holding a key) are kept.
size_t ContestiCifratura();

// How many keys were derived from a password so far (the slow derivation,
// tens of milliseconds each). With the steps above installed, a key derived
// from a password and a salt is given again, by the provider's step and by
// Ricifratura, while a connection to its file is open.
size_t DerivazioniChiave();

// Whether these bytes lie anywhere in the store of kept keys, in a place in
// use or given back: for the tests that check a dropped key is wiped.
bool ChiaveConservata(const unsigned char* chiave, size_t lunghezza);

// The pages of a keyed database file, as read from the file, encrypted again
// under the key the same password gives with a new random salt: a copy that
// opens with the password, whose pages no log of the original (written under
// the original's key) can pass for its own. The layout is SQLCipher 3's
// default one (AES-256-CBC, the vector and an HMAC-SHA1 in a 48-byte reserve
// at each page's end, the salt in the first 16 bytes of page 1); a file laid
// out otherwise, or keyed with another password, fails a page's check, and
// whoever copies then opens the copy to be sure.
class Ricifratura {
public:
    Ricifratura();
    ~Ricifratura();
    Ricifratura(const Ricifratura&) = delete;
    Ricifratura& operator=(const Ricifratura&) = delete;
    // From the original's password, its first page and the page size; false
    // when they do not fit the layout.
    bool prepara(const char* password, int lunghezza, const unsigned char* primaPagina, int pagina);
    // Page `numero` (from 1) of the original, `in`, into `out`; false when
    // its check fails.
    bool ricifra(unsigned numero, const unsigned char* in, unsigned char* out);

private:
    struct Stato;
    std::unique_ptr<Stato> s_;
};

}  // namespace corvana
