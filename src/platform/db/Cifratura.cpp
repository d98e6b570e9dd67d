#include "platform/db/Cifratura.h"
#include "platform/base/Diagnostica.h"

#include <sqlcipher/sqlite3.h>

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/rand.h>

#include <pthread.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// The one SQLCipher version whose table of crypto steps is declared below:
// with any other, the library keeps its own steps.
#define CORVANA_SQLCIPHER_DICHIARATA "3.4.1"

extern "C" {
// SQLCipher 3.4.1's table of crypto steps, laid out as the library lays it
// out (its development package installs no header for it).
struct FornitoreSqlcipher {
    int (*activate)(void* ctx);
    int (*deactivate)(void* ctx);
    const char* (*get_provider_name)(void* ctx);
    int (*add_random)(void* ctx, void* buffer, int length);
    int (*random)(void* ctx, void* buffer, int length);
    int (*hmac)(void* ctx, unsigned char* hmac_key, int key_sz, unsigned char* in, int in_sz, unsigned char* in2, int in2_sz,
                unsigned char* out);
    int (*kdf)(void* ctx, const unsigned char* pass, int pass_sz, unsigned char* salt, int salt_sz, int workfactor, int key_sz,
               unsigned char* key);
    int (*cipher)(void* ctx, int mode, unsigned char* key, int key_sz, unsigned char* iv, unsigned char* in, int in_sz, unsigned char* out);
    int (*set_cipher)(void* ctx, const char* cipher_name);
    const char* (*get_cipher)(void* ctx);
    int (*get_key_sz)(void* ctx);
    int (*get_iv_sz)(void* ctx);
    int (*get_block_sz)(void* ctx);
    int (*get_hmac_sz)(void* ctx);
    int (*ctx_copy)(void* target_ctx, void* source_ctx);
    int (*ctx_cmp)(void* c1, void* c2);
    int (*ctx_init)(void** ctx);
    int (*ctx_free)(void** ctx);
    int (*fips_status)(void* ctx);
    const char* (*get_provider_version)(void* ctx);
};
int sqlcipher_register_provider(FornitoreSqlcipher* p);
FornitoreSqlcipher* sqlcipher_get_provider(void);
void sqlcipher_activate(void);
void* sqlcipher_malloc(int sz);
}

namespace corvana {

// The library's contexts' deleters, outside the anonymous namespace since
// Ricifratura::Stato, which the header declares, holds them.
struct LiberaCifra {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
struct LiberaMac {
    void operator()(EVP_MAC_CTX* c) const { EVP_MAC_CTX_free(c); }
};

namespace {

// This file's state follows the library and the connections, never a career:
// the provider's steps set once, the contexts and keys made for the
// connections that use them, the reserve of random bytes drawn as used, the
// count of derivations only growing. None has a reset.

// The provider's own steps, as the library set them up.
FornitoreSqlcipher originale{};

// One lock for the contexts and the reserve of random bytes: SQLite may
// encrypt on any thread that uses a connection.
std::mutex guardia;

constexpr size_t kChiaveMassima = 64;

// A key in the caller's hands, wiped when it goes.
struct ChiaveLocale {
    std::array<unsigned char, kChiaveMassima> byte{};
    ~ChiaveLocale() { OPENSSL_cleanse(byte.data(), byte.size()); }
};

// Every key kept beyond a call (the contexts' and the derived ones) lies in
// one store of fixed places, never freed: a key given back is wiped in its
// place, where ChiaveConservata() can look. The contexts and the derived
// keys each stop at 16 (below), so the store always has a place.
constexpr size_t kContestiMassimi = 16;
struct Posto {
    std::array<unsigned char, kChiaveMassima> byte{};
    int lunghezza = 0;
    bool occupato = false;
};
std::array<Posto, 3 * kContestiMassimi>& deposito = *new std::array<Posto, 3 * kContestiMassimi>;

// A kept key: a place of the store, held by one owner and wiped when it
// goes. Used under the lock below.
class Chiave {
public:
    Chiave() = default;
    Chiave(Chiave&& altra) noexcept : posto_(std::exchange(altra.posto_, nullptr)) {}
    Chiave& operator=(Chiave&& altra) noexcept {
        if (this != &altra) {
            libera();
            posto_ = std::exchange(altra.posto_, nullptr);
        }
        return *this;
    }
    ~Chiave() { libera(); }
    // Takes a free place for `k`; false when there is none (the key then
    // is not kept).
    bool imposta(const unsigned char* k, int n) {
        libera();
        if (n <= 0 || static_cast<size_t>(n) > kChiaveMassima) return false;
        for (Posto& p : deposito)
            if (!p.occupato) {
                std::memcpy(p.byte.data(), k, static_cast<size_t>(n));
                p.lunghezza = n;
                p.occupato = true;
                posto_ = &p;
                return true;
            }
        return false;
    }
    bool uguale(const unsigned char* k, int n) const {
        return posto_ && n == posto_->lunghezza && std::memcmp(posto_->byte.data(), k, static_cast<size_t>(n)) == 0;
    }
    int lunghezza() const { return posto_ ? posto_->lunghezza : 0; }
    const unsigned char* byte() const { return posto_ ? posto_->byte.data() : nullptr; }

private:
    void libera() {
        if (!posto_) return;
        OPENSSL_cleanse(posto_->byte.data(), posto_->byte.size());
        posto_->lunghezza = 0;
        posto_->occupato = false;
        posto_ = nullptr;
    }
    Posto* posto_ = nullptr;
};

// SQLCipher's contexts (one per key of a connection) that used a context
// of ours: when the last of them is freed, the connection is gone and ours
// is dropped, its key wiped (OpenSSL wipes the key schedule it frees).
using Proprietari = std::vector<const void*>;

// A cipher context with its key schedule, for one algorithm, key and direction.
struct ContestoCifra {
    std::string algoritmo;
    int modo = 0;
    Chiave chiave;
    std::unique_ptr<EVP_CIPHER_CTX, LiberaCifra> ctx;
    Proprietari proprietari;
};

// An HMAC-SHA1 context holding its key's padded states.
struct ContestoHmac {
    Chiave chiave;
    std::unique_ptr<EVP_MAC_CTX, LiberaMac> ctx;
    Proprietari proprietari;
};

// Keys derived from a password and a salt by the slow derivation (tens of
// milliseconds each), kept while they are used: the game derives the same
// key again whenever it opens a file already open (the base attached to the
// save) and when it checks the backup's copy. Each is held by the SQLCipher
// contexts that derived it or were given it, and by a re-encryption under
// way: once the last of them is freed (the file's last connection closed)
// the key is dropped and wiped, as the contexts are. A password is known by
// its digest.
struct Derivata {
    std::array<unsigned char, 32> password{};
    std::vector<unsigned char> sale;
    int iterazioni = 0;
    Chiave chiave;
    Proprietari proprietari;
};

void aggiungiProprietario(Proprietari& p, const void* ctx) {
    if (std::find(p.begin(), p.end(), ctx) == p.end()) p.push_back(ctx);
}

// A connection has a key for reading and one for writing, and the game keeps
// two databases open: a few contexts. A process that somehow used more starts
// the list again (kContestiMassimi, above).

// The lists are never destroyed by a static's destructor: OpenSSL cleans up
// in one of the process's exit handlers, a connection folded back at exit (in
// another, which runs first) still encrypts through them, and a connection
// closed after OpenSSL's clean-up drops its contexts then. OpenSSL's
// clean-up first frees and wipes them all, and no context is made after it.
std::vector<ContestoCifra>& cifrari = *new std::vector<ContestoCifra>;
std::vector<ContestoHmac>& firme = *new std::vector<ContestoHmac>;
std::vector<Derivata>& derivate = *new std::vector<Derivata>;
bool opensslChiuso = false;

EVP_CIPHER_CTX* contestoCifra(const void* proprietario, const char* algoritmo, int modo, const unsigned char* chiave, int lunghezza) {
    for (ContestoCifra& c : cifrari)
        if (c.modo == modo && c.chiave.uguale(chiave, lunghezza) && c.algoritmo == algoritmo) {
            aggiungiProprietario(c.proprietari, proprietario);
            return c.ctx.get();
        }
    if (opensslChiuso || lunghezza <= 0 || static_cast<size_t>(lunghezza) > kChiaveMassima) return nullptr;
    std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> cifra(EVP_CIPHER_fetch(nullptr, algoritmo, nullptr), &EVP_CIPHER_free);
    if (!cifra || EVP_CIPHER_get_key_length(cifra.get()) != lunghezza) return nullptr;
    if (cifrari.size() >= kContestiMassimi) cifrari.clear();
    ContestoCifra nuovo{algoritmo, modo, {}, std::unique_ptr<EVP_CIPHER_CTX, LiberaCifra>(EVP_CIPHER_CTX_new()), {proprietario}};
    if (!nuovo.ctx || EVP_CipherInit_ex(nuovo.ctx.get(), cifra.get(), nullptr, chiave, nullptr, modo) != 1 ||
        EVP_CIPHER_CTX_set_padding(nuovo.ctx.get(), 0) != 1 || !nuovo.chiave.imposta(chiave, lunghezza))
        return nullptr;
    return cifrari.emplace_back(std::move(nuovo)).ctx.get();
}

EVP_MAC_CTX* contestoHmac(const void* proprietario, const unsigned char* chiave, int lunghezza) {
    for (ContestoHmac& c : firme)
        if (c.chiave.uguale(chiave, lunghezza)) {
            aggiungiProprietario(c.proprietari, proprietario);
            return c.ctx.get();
        }
    if (opensslChiuso || lunghezza <= 0 || static_cast<size_t>(lunghezza) > kChiaveMassima) return nullptr;
    static EVP_MAC* const hmac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    if (!hmac) return nullptr;
    if (firme.size() >= kContestiMassimi) firme.clear();
    ContestoHmac nuovo{{}, std::unique_ptr<EVP_MAC_CTX, LiberaMac>(EVP_MAC_CTX_new(hmac)), {proprietario}};
    char sha1[] = "SHA1";
    const OSSL_PARAM parametri[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, sha1, 0), OSSL_PARAM_construct_end()};
    if (!nuovo.ctx || EVP_MAC_init(nuovo.ctx.get(), chiave, static_cast<size_t>(lunghezza), parametri) != 1 ||
        !nuovo.chiave.imposta(chiave, lunghezza))
        return nullptr;
    return firme.emplace_back(std::move(nuovo)).ctx.get();
}

// A page through the cipher: the context of its key, with the page's vector.
bool cifraConContesto(void* ctx, int modo, const unsigned char* chiave, int lunghezza, const unsigned char* iv, const unsigned char* in,
                      int n, unsigned char* out) {
    const char* algoritmo = originale.get_cipher(ctx);
    if (!algoritmo) return false;
    const std::lock_guard<std::mutex> l(guardia);
    EVP_CIPHER_CTX* c = contestoCifra(ctx, algoritmo, modo, chiave, lunghezza);
    int parte = 0, fine = 0;
    return c && EVP_CipherInit_ex(c, nullptr, nullptr, nullptr, iv, modo) == 1 && EVP_CipherUpdate(c, out, &parte, in, n) == 1 &&
           EVP_CipherFinal_ex(c, out + parte, &fine) == 1 && parte + fine == n;
}

// A page's signature: the context of its key, started again from the key.
bool firmaConContesto(const void* ctx, const unsigned char* chiave, int lunghezza, const unsigned char* in, int n, const unsigned char* in2,
                      int n2, unsigned char* out) {
    const std::lock_guard<std::mutex> l(guardia);
    EVP_MAC_CTX* c = contestoHmac(ctx, chiave, lunghezza);
    size_t scritti = 0;
    return c && EVP_MAC_init(c, nullptr, 0, nullptr) == 1 && EVP_MAC_update(c, in, static_cast<size_t>(n)) == 1 &&
           EVP_MAC_update(c, in2, static_cast<size_t>(n2)) == 1 && EVP_MAC_final(c, out, &scritti, EVP_MAC_CTX_get_mac_size(c)) == 1;
}

// SQLCipher's context `proprietario` freed: the contexts of ours it alone
// used are dropped.
template <typename Contesto>
void lascia(std::vector<Contesto>& v, const void* proprietario) {
    for (Contesto& c : v) c.proprietari.erase(std::remove(c.proprietari.begin(), c.proprietari.end(), proprietario), c.proprietari.end());
    v.erase(std::remove_if(v.begin(), v.end(), [](const Contesto& c) { return c.proprietari.empty(); }), v.end());
}
void lasciaContesti(const void* proprietario) {
    const std::lock_guard<std::mutex> l(guardia);
    lascia(cifrari, proprietario);
    lascia(firme, proprietario);
    lascia(derivate, proprietario);
}

int liberaContesto(void** ctx) {
    if (ctx && *ctx) lasciaContesti(*ctx);
    return originale.ctx_free(ctx);
}

// The steps as SQLCipher calls them. SQLCipher 3 does not look at what its
// cipher and signature steps answer: should one of ours fail (no memory for
// a context, an error of OpenSSL's), the provider's own step does that page.
int cifra(void* ctx, int modo, unsigned char* chiave, int lunghezza, unsigned char* iv, unsigned char* in, int n, unsigned char* out) {
    if (cifraConContesto(ctx, modo, chiave, lunghezza, iv, in, n, out)) return SQLITE_OK;
    return originale.cipher(ctx, modo, chiave, lunghezza, iv, in, n, out);
}

int firma(void* ctx, unsigned char* chiave, int lunghezza, unsigned char* in, int n, unsigned char* in2, int n2, unsigned char* out) {
    if (firmaConContesto(ctx, chiave, lunghezza, in, n, in2, n2, out)) return SQLITE_OK;
    return originale.hmac(ctx, chiave, lunghezza, in, n, in2, n2, out);
}

// The generator's bytes, drawn a reserve at a time. A child process never
// hands out its parent's reserve: a fork empties it there.
struct Riserva {
    std::array<unsigned char, 4096> byte{};
    size_t usati = 4096;
};
Riserva riserva;

int casualeSqlcipher(void*, void* buffer, int n) {
    const std::lock_guard<std::mutex> l(guardia);
    auto* d = static_cast<unsigned char*>(buffer);
    size_t resto = n > 0 ? static_cast<size_t>(n) : 0;
    while (resto > 0) {
        if (riserva.usati == riserva.byte.size()) {
            if (RAND_bytes(riserva.byte.data(), static_cast<int>(riserva.byte.size())) != 1) return SQLITE_ERROR;
            riserva.usati = 0;
        }
        const size_t k = std::min(resto, riserva.byte.size() - riserva.usati);
        std::memcpy(d, riserva.byte.data() + riserva.usati, k);
        OPENSSL_cleanse(riserva.byte.data() + riserva.usati, k);
        riserva.usati += k;
        d += k;
        resto -= k;
    }
    return SQLITE_OK;
}

constexpr int kIterazioniLente = 1000;
size_t derivazioni = 0;

bool impronta(const unsigned char* password, int n, std::array<unsigned char, 32>& out) {
    unsigned int scritti = 0;
    return EVP_Digest(password, static_cast<size_t>(n), out.data(), &scritti, EVP_sha256(), nullptr) == 1 && scritti == out.size();
}

// The key of `password` and `sale` for `proprietario`: from the keys kept,
// or derived by the provider's own step (OpenSSL's when the provider is not
// known) and kept; either way held by `proprietario` from now on.
bool derivaChiave(const void* proprietario, const unsigned char* password, int n, const unsigned char* sale, int lunghezzaSale,
                  int iterazioni, int lunghezza, unsigned char* chiave) {
    std::array<unsigned char, 32> id{};
    if (n < 0 || lunghezzaSale <= 0 || lunghezza <= 0 || static_cast<size_t>(lunghezza) > kChiaveMassima || !impronta(password, n, id))
        return false;
    const std::vector<unsigned char> s(sale, sale + lunghezzaSale);
    {
        const std::lock_guard<std::mutex> l(guardia);
        for (Derivata& d : derivate)
            if (d.iterazioni == iterazioni && d.password == id && d.sale == s && d.chiave.lunghezza() == lunghezza) {
                std::memcpy(chiave, d.chiave.byte(), static_cast<size_t>(lunghezza));
                aggiungiProprietario(d.proprietari, proprietario);
                return true;
            }
    }
    const bool fatta =
        originale.kdf
            ? originale.kdf(nullptr, password, n, const_cast<unsigned char*>(sale), lunghezzaSale, iterazioni, lunghezza, chiave) ==
                  SQLITE_OK
            : PKCS5_PBKDF2_HMAC_SHA1(reinterpret_cast<const char*>(password), n, sale, lunghezzaSale, iterazioni, lunghezza, chiave) == 1;
    if (!fatta) return false;
    const std::lock_guard<std::mutex> l(guardia);
    ++derivazioni;
    if (opensslChiuso) return true;
    if (derivate.size() >= kContestiMassimi) derivate.erase(derivate.begin());
    Derivata d{id, s, iterazioni, {}, {proprietario}};
    if (d.chiave.imposta(chiave, lunghezza)) derivate.push_back(std::move(d));
    return true;
}

// The step as SQLCipher calls it: the slow derivations through the keys
// kept, held by the SQLCipher context that asks.
int derivazione(void* ctx, const unsigned char* password, int n, unsigned char* sale, int lunghezzaSale, int iterazioni, int lunghezza,
                unsigned char* chiave) {
    if (iterazioni >= kIterazioniLente && derivaChiave(ctx, password, n, sale, lunghezzaSale, iterazioni, lunghezza, chiave))
        return SQLITE_OK;
    return originale.kdf(ctx, password, n, sale, lunghezzaSale, iterazioni, lunghezza, chiave);
}

// Each replacement against the provider's own step, on a few pages in a row
// (so that a context used again is checked too), both ways. Our own path is
// checked, without the fall-back to the provider's step.
bool stessiRisultati() {
    void* ctx = nullptr;
    if (originale.ctx_init(&ctx) != SQLITE_OK || !ctx) return false;
    const auto libera = [&ctx] { originale.ctx_free(&ctx); };
    // The cipher every database of the game uses (SQLCipher's default).
    if (originale.set_cipher(ctx, "aes-256-cbc") != SQLITE_OK) {
        libera();
        return false;
    }
    const int chiave = originale.get_key_sz(ctx), vettore = originale.get_iv_sz(ctx), blocco = originale.get_block_sz(ctx),
              hmac = originale.get_hmac_sz(ctx);
    if (chiave <= 0 || chiave > static_cast<int>(kChiaveMassima) || vettore <= 0 || blocco <= 0 || hmac <= 0 || hmac > EVP_MAX_MD_SIZE) {
        libera();
        return false;
    }
    const int pagina = blocco * 61;  // a page less its reserve, as SQLCipher ciphers it
    std::vector<unsigned char> k(static_cast<size_t>(chiave)), iv(static_cast<size_t>(vettore)), in(static_cast<size_t>(pagina)),
        atteso(in.size()), ottenuto(in.size());
    std::array<unsigned char, 4> numero{};
    std::array<unsigned char, EVP_MAX_MD_SIZE> firmaAttesa{}, firmaOttenuta{};
    bool uguali = RAND_bytes(k.data(), chiave) == 1;
    for (int modo : {1, 0}) {
        for (int i = 0; uguali && i < 3; ++i) {
            uguali = RAND_bytes(iv.data(), vettore) == 1 && RAND_bytes(in.data(), pagina) == 1 && RAND_bytes(numero.data(), 4) == 1 &&
                     originale.cipher(ctx, modo, k.data(), chiave, iv.data(), in.data(), pagina, atteso.data()) == SQLITE_OK &&
                     cifraConContesto(ctx, modo, k.data(), chiave, iv.data(), in.data(), pagina, ottenuto.data()) && atteso == ottenuto &&
                     originale.hmac(ctx, k.data(), chiave, in.data(), pagina, numero.data(), 4, firmaAttesa.data()) == SQLITE_OK &&
                     firmaConContesto(ctx, k.data(), chiave, in.data(), pagina, numero.data(), 4, firmaOttenuta.data()) &&
                     std::memcmp(firmaAttesa.data(), firmaOttenuta.data(), static_cast<size_t>(hmac)) == 0;
        }
    }
    uguali = uguali && casualeSqlcipher(ctx, in.data(), pagina) == SQLITE_OK;
    lasciaContesti(ctx);
    libera();
    return uguali;
}

// SQLCipher's version, as its pragma gives it.
std::string versioneSqlcipher() {
    sqlite3* db = nullptr;
    std::string v;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA cipher_version", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            if (const auto* t = sqlite3_column_text(st, 0)) v = reinterpret_cast<const char*>(t);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return v;
}

// A fresh copy of a table for SQLCipher, which frees the one it replaces.
bool registraFornitore(const FornitoreSqlcipher& tavola) {
    auto* copia = static_cast<FornitoreSqlcipher*>(sqlcipher_malloc(sizeof(FornitoreSqlcipher)));
    if (!copia) return false;
    *copia = tavola;
    return sqlcipher_register_provider(copia) == SQLITE_OK;
}

FornitoreSqlcipher nostra() {
    FornitoreSqlcipher t = originale;
    t.random = casualeSqlcipher;
    t.hmac = firma;
    t.cipher = cifra;
    t.ctx_free = liberaContesto;
    t.kdf = derivazione;
    return t;
}

// Why the library's own steps are used, or null when ours can be.
const char* motivoLibreria() {
    // The table above is that version's, no other's.
    if (versioneSqlcipher() != CORVANA_SQLCIPHER_DICHIARATA) return "versione diversa da " CORVANA_SQLCIPHER_DICHIARATA;
    if (const char* v = std::getenv("CORVANA_CIFRATURA_LIBRERIA"); v && *v && std::strcmp(v, "0") != 0)
        return "CORVANA_CIFRATURA_LIBRERIA impostata";
    return nullptr;
}
// The files after this one in its unit do not see it.
#undef CORVANA_SQLCIPHER_DICHIARATA

bool installa() {
    // SQLite's own count of the memory it holds is never read: without it an
    // allocation takes no process-wide lock. Set before SQLite starts.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    if (sqlite3_initialize() != SQLITE_OK) return false;
    const std::string versione = versioneSqlcipher();
    const auto annuncia = [&versione](const char* quali) {
        qCInfo(logDatabase, "Cifratura delle pagine: %s (SQLCipher %s)", quali, versione.empty() ? "?" : versione.c_str());
    };
    if (const char* motivo = motivoLibreria()) {
        annuncia((std::string("passi della libreria, ") + motivo).c_str());
        return false;
    }
    // Kept active for the whole process, SQLCipher keeps the table registered
    // here instead of setting its own up again after the last connection.
    sqlcipher_activate();
    FornitoreSqlcipher* attuale = sqlcipher_get_provider();
    if (!attuale || !attuale->get_provider_name || std::strcmp(attuale->get_provider_name(nullptr), "openssl") != 0) {
        annuncia("passi della libreria, fornitore diverso da OpenSSL");
        return false;
    }
    originale = *attuale;
    const bool pronta = pthread_atfork(nullptr, nullptr, [] { riserva.usati = riserva.byte.size(); }) == 0 &&
                        OPENSSL_atexit([] {
                            const std::lock_guard<std::mutex> l(guardia);
                            opensslChiuso = true;
                            cifrari.clear();
                            firme.clear();
                            derivate.clear();
                        }) == 1 &&
                        stessiRisultati() && registraFornitore(nostra());
    annuncia(pronta ? "passi del gioco" : "passi della libreria, i passi del gioco non danno gli stessi risultati");
    return pronta;
}

}  // namespace

bool PreparaCifratura() {
    static const bool installata = installa();
    return installata;
}

void CifraturaDellaLibreria(bool libreria) {
    if (PreparaCifratura()) registraFornitore(libreria ? originale : nostra());
}

size_t DerivazioniChiave() {
    const std::lock_guard<std::mutex> l(guardia);
    return derivazioni;
}

size_t ContestiCifratura() {
    const std::lock_guard<std::mutex> l(guardia);
    return cifrari.size() + firme.size();
}

bool ChiaveConservata(const unsigned char* chiave, size_t lunghezza) {
    const std::lock_guard<std::mutex> l(guardia);
    for (const Posto& p : deposito)
        if (std::search(p.byte.begin(), p.byte.end(), chiave, chiave + lunghezza) != p.byte.end()) return true;
    return false;
}

// ------------------------------------------------------------ Ricifratura ----

namespace {
constexpr int kSale = 16, kChiavePagine = 32, kVettore = 16, kFirma = 20, kRiserva = 48, kIterazioni = 64000, kIterazioniFirma = 2;
}  // namespace

struct Ricifratura::Stato {
    int pagina = 0;
    std::array<unsigned char, kSale> saleNuovo{};
    // The original's contexts (0: decrypting) and the copy's (1: encrypting),
    // each keyed once.
    std::array<std::unique_ptr<EVP_CIPHER_CTX, LiberaCifra>, 2> cifrari;
    std::array<std::unique_ptr<EVP_MAC_CTX, LiberaMac>, 2> firme;
    std::vector<unsigned char> chiaro, casuali;
    size_t usati = 0;
    ~Stato() {
        OPENSSL_cleanse(chiaro.data(), chiaro.size());
        lasciaContesti(this);
    }
    // The contexts of the page key derived from the password and `sale`.
    bool chiavi(int k, const char* password, int lunghezza, const unsigned char* sale) {
        ChiaveLocale chiave, firma;
        std::array<unsigned char, kSale> saleFirma{};
        for (int b = 0; b < kSale; ++b) saleFirma[static_cast<size_t>(b)] = sale[b] ^ 0x3a;
        if (!derivaChiave(this, reinterpret_cast<const unsigned char*>(password), lunghezza, sale, kSale, kIterazioni, kChiavePagine,
                          chiave.byte.data()) ||
            PKCS5_PBKDF2_HMAC_SHA1(reinterpret_cast<const char*>(chiave.byte.data()), kChiavePagine, saleFirma.data(), kSale,
                                   kIterazioniFirma, kChiavePagine, firma.byte.data()) != 1)
            return false;
        static EVP_MAC* const hmac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
        std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> aes(EVP_CIPHER_fetch(nullptr, "aes-256-cbc", nullptr), &EVP_CIPHER_free);
        cifrari[static_cast<size_t>(k)].reset(EVP_CIPHER_CTX_new());
        firme[static_cast<size_t>(k)].reset(hmac ? EVP_MAC_CTX_new(hmac) : nullptr);
        char sha1[] = "SHA1";
        const OSSL_PARAM parametri[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, sha1, 0), OSSL_PARAM_construct_end()};
        EVP_CIPHER_CTX* c = cifrari[static_cast<size_t>(k)].get();
        EVP_MAC_CTX* f = firme[static_cast<size_t>(k)].get();
        return aes && c && f && EVP_CipherInit_ex(c, aes.get(), nullptr, chiave.byte.data(), nullptr, k) == 1 &&
               EVP_CIPHER_CTX_set_padding(c, 0) == 1 && EVP_MAC_init(f, firma.byte.data(), kChiavePagine, parametri) == 1;
    }
    // The HMAC of a page's encrypted bytes and vector, with its number.
    bool firmaPagina(int k, unsigned numero, const unsigned char* dati, int n, unsigned char* out) {
        std::array<unsigned char, 4> pagina{};
        for (int b = 0; b < 4; ++b) pagina[static_cast<size_t>(b)] = static_cast<unsigned char>(numero >> (8 * b));
        EVP_MAC_CTX* f = firme[static_cast<size_t>(k)].get();
        size_t scritti = 0;
        return EVP_MAC_init(f, nullptr, 0, nullptr) == 1 && EVP_MAC_update(f, dati, static_cast<size_t>(n)) == 1 &&
               EVP_MAC_update(f, pagina.data(), pagina.size()) == 1 && EVP_MAC_final(f, out, &scritti, kFirma) == 1 && scritti == kFirma;
    }
    bool cifra(int k, const unsigned char* iv, const unsigned char* in, int n, unsigned char* out) {
        EVP_CIPHER_CTX* c = cifrari[static_cast<size_t>(k)].get();
        int scritti = 0, finali = 0;
        return EVP_CipherInit_ex(c, nullptr, nullptr, nullptr, iv, k) == 1 && EVP_CipherUpdate(c, out, &scritti, in, n) == 1 &&
               EVP_CipherFinal_ex(c, out + scritti, &finali) == 1 && scritti + finali == n;
    }
    bool casuale(unsigned char* out, size_t n) {
        if (usati + n > casuali.size()) {
            if (RAND_bytes(casuali.data(), static_cast<int>(casuali.size())) != 1) return false;
            usati = 0;
        }
        std::memcpy(out, casuali.data() + usati, n);
        usati += n;
        return true;
    }
};

Ricifratura::Ricifratura() : s_(std::make_unique<Stato>()) {}
Ricifratura::~Ricifratura() = default;

bool Ricifratura::prepara(const char* password, int lunghezza, const unsigned char* primaPagina, int pagina) {
    if (pagina < 512 || (pagina - kSale - kRiserva) % 16 != 0 || RAND_bytes(s_->saleNuovo.data(), kSale) != 1) return false;
    s_->pagina = pagina;
    s_->chiaro.resize(static_cast<size_t>(pagina));
    s_->casuali.resize(size_t{kRiserva} * 1024);
    s_->usati = s_->casuali.size();
    if (!s_->chiavi(0, password, lunghezza, primaPagina) || !s_->chiavi(1, password, lunghezza, s_->saleNuovo.data())) return false;
    return std::memcmp(s_->saleNuovo.data(), primaPagina, kSale) != 0;
}

bool Ricifratura::ricifra(unsigned numero, const unsigned char* in, unsigned char* out) {
    const int inizio = numero == 1 ? kSale : 0;
    const int n = s_->pagina - inizio - kRiserva;
    const unsigned char* dati = in + inizio;
    const unsigned char* vettore = dati + n;
    unsigned char* cifrati = out + inizio;
    unsigned char* riserva = cifrati + n;
    std::array<unsigned char, kFirma> attesa{};
    if (!s_->firmaPagina(0, numero, dati, n + kVettore, attesa.data()) || CRYPTO_memcmp(attesa.data(), vettore + kVettore, kFirma) != 0 ||
        !s_->cifra(0, vettore, dati, n, s_->chiaro.data()))
        return false;
    if (numero == 1) std::memcpy(out, s_->saleNuovo.data(), kSale);
    return s_->casuale(riserva, kRiserva) && s_->cifra(1, riserva, s_->chiaro.data(), n, cifrati) &&
           s_->firmaPagina(1, numero, cifrati, n + kVettore, riserva + kVettore);
}

}  // namespace corvana
