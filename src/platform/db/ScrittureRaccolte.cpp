#include "platform/db/ScrittureRaccolte.h"

#include <sqlcipher/sqlite3.h>

#include <cstring>

namespace corvana {

namespace {

// The longest run kept in memory: SQLite's own layer writes at most 128 KB
// at once (it cuts a longer write short).
constexpr int kLimite = 64 * 1024;

// An open file: SQLite's file of the layer below follows it in the same
// block of memory.
struct File {
    sqlite3_file base;  // first: SQLite sees this
    sqlite3_file* sotto;
    bool raccoglie;       // a database file or its journal
    bool registro;        // a write-ahead log
    unsigned char* dati;  // the run not yet written
    int lunghezza;
    int capacita;
    sqlite3_int64 inizio;  // where the run starts in the file
};
constexpr int kSpazio = (sizeof(File) + 15) / 16 * 16;

File* di(sqlite3_file* file) { return reinterpret_cast<File*>(file); }
const sqlite3_io_methods* metodiSotto(File* f) { return f->sotto->pMethods; }
sqlite3_vfs* vfsSotto(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }

// Hands the run to the file. The run is dropped either way: a failed write
// leaves the bytes undefined, as a failed write of SQLite's own does, and
// SQLite takes the error as such.
int consegna(File* f) {
    if (f->lunghezza == 0) return SQLITE_OK;
    const int n = f->lunghezza;
    f->lunghezza = 0;
    return metodiSotto(f)->xWrite(f->sotto, f->dati, n, f->inizio);
}

// The file's own method, called once the run is handed over.
template <auto Metodo>
struct DopoLaConsegna;
template <typename... A, int (*sqlite3_io_methods::*Metodo)(sqlite3_file*, A...)>
struct DopoLaConsegna<Metodo> {
    static int chiama(sqlite3_file* file, A... a) {
        File* f = di(file);
        if (const int rc = consegna(f); rc != SQLITE_OK) return rc;
        return (metodiSotto(f)->*Metodo)(f->sotto, a...);
    }
};
template <auto Metodo>
constexpr auto dopo = &DopoLaConsegna<Metodo>::chiama;

int chiudi(sqlite3_file* file) {
    File* f = di(file);
    const int rc = consegna(f);
    const int rcChiusura = metodiSotto(f)->xClose(f->sotto);
    sqlite3_free(f->dati);
    f->dati = nullptr;
    f->capacita = 0;
    return rc != SQLITE_OK ? rc : rcChiusura;
}

// Adds the bytes to the run (starting it at `da` when empty); false when
// they do not fit in a run or there is no memory for them.
bool accoda(File* f, const void* byte, int n, sqlite3_int64 da) {
    if (f->lunghezza + n > f->capacita) {
        int capacita = f->capacita > 0 ? f->capacita : 4096;
        while (capacita < f->lunghezza + n && capacita < kLimite) capacita *= 2;
        void* nuovi = capacita >= f->lunghezza + n ? sqlite3_realloc(f->dati, capacita) : nullptr;
        if (!nuovi) return false;
        f->dati = static_cast<unsigned char*>(nuovi);
        f->capacita = capacita;
    }
    if (f->lunghezza == 0) f->inizio = da;
    std::memcpy(f->dati + f->lunghezza, byte, static_cast<size_t>(n));
    f->lunghezza += n;
    return true;
}

// A frame of the log is its header, then its page, written by SQLite one
// right after the other (a frame is never a header alone): the header waits
// for the page, and the two reach the log in one write, whose error is the
// page's answer. Any other call on the log hands a waiting header over first.
constexpr int kTestataFrame = 24;
int scriviRegistro(File* f, const void* byte, int n, sqlite3_int64 da) {
    if (f->lunghezza > 0 && da == f->inizio + f->lunghezza && accoda(f, byte, n, da)) return consegna(f);
    if (const int rc = consegna(f); rc != SQLITE_OK) return rc;
    if (n == kTestataFrame && accoda(f, byte, n, da)) return SQLITE_OK;
    return metodiSotto(f)->xWrite(f->sotto, byte, n, da);
}

int scrivi(sqlite3_file* file, const void* byte, int n, sqlite3_int64 da) {
    File* f = di(file);
    if (f->registro) return scriviRegistro(f, byte, n, da);
    if (!f->raccoglie) return metodiSotto(f)->xWrite(f->sotto, byte, n, da);
    // A write that does not continue the run, or would make it too long,
    // hands the run over first.
    if (f->lunghezza > 0 && (da != f->inizio + f->lunghezza || f->lunghezza + n > kLimite))
        if (const int rc = consegna(f); rc != SQLITE_OK) return rc;
    if (accoda(f, byte, n, da)) return SQLITE_OK;
    // Longer than a run, or no memory: written as it comes.
    if (const int rc = consegna(f); rc != SQLITE_OK) return rc;
    return metodiSotto(f)->xWrite(f->sotto, byte, n, da);
}

// The lock is released even when the run could not be written.
int sblocca(sqlite3_file* file, int livello) {
    File* f = di(file);
    const int rc = consegna(f);
    const int rcSblocco = metodiSotto(f)->xUnlock(f->sotto, livello);
    return rc != SQLITE_OK ? rc : rcSblocco;
}

// Fixed properties of the file, asked without an error to report: nothing
// is handed over here.
int settore(sqlite3_file* file) {
    File* f = di(file);
    return metodiSotto(f)->xSectorSize(f->sotto);
}

// Writes reach the disk in their order within one file only: the journal's
// gathered bytes may follow a later write to the database file, so SQLite
// must never count on the order across calls (it never may on Linux anyway).
int caratteristiche(sqlite3_file* file) {
    File* f = di(file);
    return metodiSotto(f)->xDeviceCharacteristics(f->sotto) & ~(SQLITE_IOCAP_SEQUENTIAL | SQLITE_IOCAP_SAFE_APPEND);
}

void barrieraShm(sqlite3_file* file) {
    File* f = di(file);
    metodiSotto(f)->xShmBarrier(f->sotto);
}

// Version 1 for a file below without shared memory, version 2 with it; never
// version 3, the memory map.
using M = sqlite3_io_methods;
const sqlite3_io_methods kMetodi[2] = {
    {1, chiudi, dopo<&M::xRead>, scrivi, dopo<&M::xTruncate>, dopo<&M::xSync>, dopo<&M::xFileSize>, dopo<&M::xLock>, sblocca,
     dopo<&M::xCheckReservedLock>, dopo<&M::xFileControl>, settore, caratteristiche, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {2, chiudi, dopo<&M::xRead>, scrivi, dopo<&M::xTruncate>, dopo<&M::xSync>, dopo<&M::xFileSize>, dopo<&M::xLock>, sblocca,
     dopo<&M::xCheckReservedLock>, dopo<&M::xFileControl>, settore, caratteristiche, dopo<&M::xShmMap>, dopo<&M::xShmLock>, barrieraShm,
     dopo<&M::xShmUnmap>, nullptr, nullptr},
};

int apri(sqlite3_vfs* vfs, const char* nome, sqlite3_file* file, int flag, int* flagUsciti) {
    File* f = di(file);
    f->sotto = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kSpazio);
    f->raccoglie = (flag & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL)) != 0;
    f->registro = (flag & SQLITE_OPEN_WAL) != 0;
    f->dati = nullptr;
    f->lunghezza = 0;
    f->capacita = 0;
    f->inizio = 0;
    f->sotto->pMethods = nullptr;
    sqlite3_vfs* sotto = vfsSotto(vfs);
    const int rc = sotto->xOpen(sotto, nome, f->sotto, flag, flagUsciti);
    // SQLite closes a file whose methods are set, even after a failed open.
    const sqlite3_io_methods* m = f->sotto->pMethods;
    file->pMethods = m ? &kMetodi[m->iVersion >= 2 && m->xShmMap ? 1 : 0] : nullptr;
    return rc;
}

int elimina(sqlite3_vfs* vfs, const char* nome, int sincronizzaCartella) {
    return vfsSotto(vfs)->xDelete(vfsSotto(vfs), nome, sincronizzaCartella);
}
int accesso(sqlite3_vfs* vfs, const char* nome, int flag, int* risposta) {
    return vfsSotto(vfs)->xAccess(vfsSotto(vfs), nome, flag, risposta);
}
int percorsoPieno(sqlite3_vfs* vfs, const char* nome, int n, char* risposta) {
    return vfsSotto(vfs)->xFullPathname(vfsSotto(vfs), nome, n, risposta);
}
void* apriLibreria(sqlite3_vfs* vfs, const char* nome) { return vfsSotto(vfs)->xDlOpen(vfsSotto(vfs), nome); }
void erroreLibreria(sqlite3_vfs* vfs, int n, char* messaggio) { vfsSotto(vfs)->xDlError(vfsSotto(vfs), n, messaggio); }
void (*simbolo(sqlite3_vfs* vfs, void* libreria, const char* nome))(void) { return vfsSotto(vfs)->xDlSym(vfsSotto(vfs), libreria, nome); }
void chiudiLibreria(sqlite3_vfs* vfs, void* libreria) { vfsSotto(vfs)->xDlClose(vfsSotto(vfs), libreria); }
int casualeVfs(sqlite3_vfs* vfs, int n, char* byte) { return vfsSotto(vfs)->xRandomness(vfsSotto(vfs), n, byte); }
int dormi(sqlite3_vfs* vfs, int microsecondi) { return vfsSotto(vfs)->xSleep(vfsSotto(vfs), microsecondi); }
int ora(sqlite3_vfs* vfs, double* risposta) { return vfsSotto(vfs)->xCurrentTime(vfsSotto(vfs), risposta); }
int ultimoErrore(sqlite3_vfs* vfs, int n, char* messaggio) { return vfsSotto(vfs)->xGetLastError(vfsSotto(vfs), n, messaggio); }
int ora64(sqlite3_vfs* vfs, sqlite3_int64* risposta) { return vfsSotto(vfs)->xCurrentTimeInt64(vfsSotto(vfs), risposta); }

}  // namespace

const char* ScrittureRaccolte() {
    static const char* const nome = []() -> const char* {
        sqlite3_vfs* sotto = sqlite3_vfs_find(nullptr);
        if (!sotto) return nullptr;
        static sqlite3_vfs vfs{};  // registered once with the library: no reset
        vfs.iVersion = sotto->iVersion >= 2 && sotto->xCurrentTimeInt64 ? 2 : 1;
        vfs.szOsFile = kSpazio + sotto->szOsFile;
        vfs.mxPathname = sotto->mxPathname;
        vfs.zName = "corvana-scritture-raccolte";
        vfs.pAppData = sotto;
        vfs.xOpen = apri;
        vfs.xDelete = elimina;
        vfs.xAccess = accesso;
        vfs.xFullPathname = percorsoPieno;
        vfs.xDlOpen = apriLibreria;
        vfs.xDlError = erroreLibreria;
        vfs.xDlSym = simbolo;
        vfs.xDlClose = chiudiLibreria;
        vfs.xRandomness = casualeVfs;
        vfs.xSleep = dormi;
        vfs.xCurrentTime = ora;
        vfs.xGetLastError = ultimoErrore;
        if (vfs.iVersion >= 2) vfs.xCurrentTimeInt64 = ora64;
        return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK ? vfs.zName : nullptr;
    }();
    return nome;
}

}  // namespace corvana
