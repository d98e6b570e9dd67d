#include "platform/db/Database.h"
#include "platform/base/Stato.h"
#include "platform/db/Cifratura.h"
#include "platform/db/Conferme.h"
#include "platform/db/Funzioni.h"
#include "platform/db/ScrittureRaccolte.h"

#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <utility>

namespace corvana {

namespace {

constexpr int kMaxCache = 600;
// The most rows of a watched table named between two readings: past them
// the reader is told that every row may have changed.
constexpr size_t kMassimoRigheScritte = size_t{1} << 16;

// The latest version given to a table, by any connection. Never reset: a
// version is never given twice in a process, so a cache never takes a new
// table for one it read.
uint64_t ultimaVersione = 0;

QString messaggioApertura(const QString& percorso, int rc, const QString& dettaglio) {
    const QString nome = QFileInfo(percorso).fileName();
    if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT)
        return QStringLiteral("Il file %1 non si può aprire: la password è errata oppure il file è danneggiato.").arg(nome);
    if (rc == SQLITE_CANTOPEN) return QStringLiteral("Il file %1 non esiste o non si può aprire.").arg(nome);
    return QStringLiteral("Errore del database nel file %1: %2").arg(nome, dettaglio);
}

// The connections writing ahead to their logs, for the process's exit; each
// leaves it as it closes: no reset.
std::vector<Database*>& anticipate() {
    static std::vector<Database*> v;
    return v;
}

}  // namespace

// --------------------------------------------------------------- ErroreDb ----

ErroreDb ErroreDb::delMotore(int codice, const QString& motore, const QString& istruzione, int erroreSistema) {
    ErroreDb e(QStringLiteral("Errore del database (%1): %2\n%3").arg(codice).arg(motore, istruzione.left(300)), codice);
    e.dalMotore_ = true;
    e.erroreSistema_ = erroreSistema;
    return e;
}

bool ErroreDb::discoPieno() const {
    switch (codice_ & 0xff) {
    case SQLITE_FULL:
        return true;
    case SQLITE_IOERR:
        return erroreSistema_ == ENOSPC || erroreSistema_ == EDQUOT || erroreSistema_ == EFBIG;
    default:
        return false;
    }
}

ErroreDb::Genere ErroreDb::genere() const {
    if (discoPieno()) return Genere::DiscoPieno;
    switch (codice_ & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return Genere::SolaLettura;
    case SQLITE_IOERR:
        return Genere::Disco;
    case SQLITE_NOMEM:
        return Genere::Memoria;
    default:
        return Genere::Altro;
    }
}

bool ErroreDb::delDisco() const {
    switch (codice_ & 0xff) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_NOMEM:
        return true;
    default:
        return false;
    }
}

QString ErroreDb::perGiocatore() const {
    if (!dalMotore_) return messaggio();
    const QString salvo = QStringLiteral("Non si è perso nulla di quanto già salvato: ");
    if (discoPieno()) return QStringLiteral("Il disco è pieno. ") + salvo + QStringLiteral("liberare spazio sul disco e proseguire.");
    switch (codice_ & 0xff) {
    case SQLITE_IOERR:
        return QStringLiteral("Il disco non ha letto o scritto i file del gioco. ") + salvo +
               QStringLiteral("controllare il disco e proseguire.");
    case SQLITE_READONLY:
        return QStringLiteral("I file del gioco nella cartella DATA non si possono scrivere. ") + salvo +
               QStringLiteral("rendere scrivibili la cartella DATA e i suoi file, poi proseguire.");
    case SQLITE_NOMEM:
        return QStringLiteral("La memoria non basta per questa operazione. ") + salvo +
               QStringLiteral("chiudere altri programmi e proseguire.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("Il file dei salvataggi è occupato. ") + salvo + QStringLiteral("riprovare fra poco.");
    case SQLITE_CANTOPEN:
        return QStringLiteral("Un file del gioco nella cartella DATA non si può aprire.");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("Un file del gioco risulta danneggiato: chiudere il gioco, che lo controlla al prossimo avvio.");
    default:
        return QStringLiteral("Errore interno del database (codice %1).").arg(codice_);
    }
}

// ---------------------------------------------------------------- Cursore ----

namespace {

// A column's name against the name a caller asks for, without regard to
// case. Column names are plain ASCII; any other letter is left to Qt.
bool stessoNome(QAnyStringView campo, const char* colonna) {
    return campo.visit([colonna](auto testo) {
        const auto minuscola = [](char32_t c) { return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c; };
        qsizetype i = 0;
        for (const auto ch : testo) {
            char32_t c;
            if constexpr (std::is_same_v<decltype(testo), QStringView>) c = ch.unicode();
            else c = static_cast<unsigned char>(ch);
            const auto d = static_cast<unsigned char>(colonna[i]);
            if (c >= 0x80 || d >= 0x80) return QAnyStringView::compare(testo, QUtf8StringView(colonna), Qt::CaseInsensitive) == 0;
            if (d == 0 || minuscola(c) != minuscola(d)) return false;
            ++i;
        }
        return colonna[i] == 0;
    });
}

}  // namespace

Cursore::Cursore(Database* db, sqlite3_stmt* st, Voce* voce) : db_(db), st_(st), voce_(voce) {}

Cursore::Cursore(Cursore&& o) noexcept
    : db_(o.db_),
      st_(o.st_),
      voce_(o.voce_),
      riga_(o.riga_),
      nomi_(std::move(o.nomi_)),
      ultima_(o.ultima_),
      colonne_(o.colonne_),
      avviato_(o.avviato_) {
    o.st_ = nullptr;
}

Cursore::~Cursore() {
    if (st_) db_->rilascia(st_, voce_);
}

bool Cursore::next() {
    if (!st_) return false;
    const int rc = sqlite3_step(st_);
    if (!avviato_) {
        // The first step may have prepared the statement again (a changed
        // table): its columns are read from now on.
        avviato_ = true;
        colonne_ = -1;
        nomi_.clear();
        ultima_ = -1;
    }
    if (rc == SQLITE_ROW) return riga_ = true;
    riga_ = false;
    if (rc == SQLITE_DONE) return false;
    db_->errore(QString::fromUtf8(sqlite3_sql(st_)), rc);
}

int Cursore::colonne() const {
    if (colonne_ < 0) colonne_ = st_ ? sqlite3_column_count(st_) : 0;
    return colonne_;
}

QString Cursore::nomeColonna(int c) const { return QString::fromUtf8(sqlite3_column_name(st_, c)); }

int Cursore::indice(QAnyStringView campo) const {
    const int n = colonne();
    if (static_cast<int>(nomi_.size()) != n) {
        nomi_.clear();
        for (int c = 0; c < n; ++c) {
            const char* nome = sqlite3_column_name(st_, c);
            bool ripetuto = false;
            for (const auto& [prima, _] : nomi_) ripetuto = ripetuto || (nome && prima && stessoNome(QUtf8StringView(prima), nome));
            nomi_.emplace_back(nome, ripetuto);
        }
    }
    // A name held by several columns is the first one's.
    for (int k = 1; k <= n; ++k) {
        const int c = (ultima_ + k) % n;
        const auto& [nome, ripetuto] = nomi_[static_cast<size_t>(c)];
        if (!ripetuto && nome && stessoNome(campo, nome)) return ultima_ = c;
    }
    return -1;
}

bool Cursore::haColonna(QAnyStringView campo) const { return indice(campo) >= 0; }

Valore Cursore::operator[](QAnyStringView campo) const {
    const int c = indice(campo);
    return c < 0 ? Valore() : valore(c);
}

Valore Cursore::valore(int c) const {
    if (!st_ || !riga_ || c < 0 || c >= colonne()) return {};
    // The field itself, read once: the connection serves one thread.
    return db_->valoreDi(sqlite3_column_value(st_, c));
}

// --------------------------------------------------------------- Database ----

Database::Database(sqlite3* db, QString percorso) : db_(db), percorso_(std::move(percorso)), versioneAllegati_(++ultimaVersione) {
    static uint64_t connessioni = 0;  // never reset: a number names one connection for the process's life
    numero_ = ++connessioni;
}

Valore Database::valoreDi(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return Valore(static_cast<long long>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return Valore(sqlite3_value_double(v));
    case SQLITE_NULL:
        return Valore::null();
    default: {
        const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
        const int n = sqlite3_value_bytes(v);
        if (n > 0 && n <= static_cast<int>(sizeof(TestoBreve::byte))) return Valore(testoBreve(t, n));
        return Valore(QString::fromUtf8(t, n));
    }
    }
}

void Database::annota(sqlite3_context* c, int, sqlite3_value** a) {
    auto* d = static_cast<Database*>(sqlite3_user_data(c));
    const sqlite3_int64 n = sqlite3_value_int64(a[0]);
    if (n >= 0 && n < kNote) d->note_[static_cast<size_t>(n)] = d->valoreDi(a[1]);
    sqlite3_result_value(c, a[1]);
}

Valore Database::prendiNota(int n) { return n >= 0 && n < kNote ? std::exchange(note_[static_cast<size_t>(n)], Valore()) : Valore(); }

Database::~Database() {
    svuotaCache();
    ripiega();
    sqlite3_close_v2(db_);
}

void Database::ripiega() {
    if (!anticipata_) return;
    anticipata_ = false;
    auto& v = anticipate();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    // Refused while a transaction or a statement is open: the file then
    // keeps its log, which the next opening reads.
    svuotaCache();
    sqlite3_exec(db_, "PRAGMA main.journal_mode=DELETE", nullptr, nullptr, nullptr);
}

void Database::ripiegaTutte() {
    while (!anticipate().empty()) anticipate().back()->ripiega();
}

std::unique_ptr<Database> Database::apri(const QString& percorso, const QString& password, bool crea, const char* strato) {
    if (!crea && !QFileInfo::exists(percorso)) throw ErroreDb(messaggioApertura(percorso, SQLITE_CANTOPEN, {}), SQLITE_CANTOPEN);
    // SQLite's process-wide options and the pages' encryption, before the
    // first connection.
    PreparaCifratura();
    sqlite3* h = nullptr;
    // One thread uses a connection: SQLite need not lock it for every call.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (crea ? SQLITE_OPEN_CREATE : 0);
    // Runs of writes to the file and its journal go to the disk in one write.
    int rc = sqlite3_open_v2(percorso.toUtf8().constData(), &h, flags, strato ? strato : ScrittureRaccolte());
    if (rc != SQLITE_OK) {
        const QString det = h ? QString::fromUtf8(sqlite3_errmsg(h)) : QString();
        sqlite3_close_v2(h);
        throw ErroreDb(messaggioApertura(percorso, rc, det), rc);
    }
    const QByteArray chiave = password.toUtf8();
    sqlite3_key(h, chiave.constData(), chiave.size());
    std::unique_ptr<Database> db(new Database(h, percorso));
    // The first read checks the key and the file's integrity.
    char* err = nullptr;
    rc = sqlite3_exec(h, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const QString det = QString::fromUtf8(err ? err : "");
        sqlite3_free(err);
        throw ErroreDb(messaggioApertura(percorso, rc, det), rc);
    }
    sqlite3_busy_timeout(h, 2000);
    sqlite3_exec(h, "PRAGMA foreign_keys=OFF", nullptr, nullptr, nullptr);
    // Up to 8 MB of pages stay decrypted in memory: a season's working set
    // (a new career's whole file) fits, while the seasons behind, which the
    // backup copy and the history screens read, do not make the memory grow
    // with the career. Scratch work (the savepoints' own journals, sorting)
    // never reaches the disk.
    sqlite3_exec(h, "PRAGMA cache_size=-8192; PRAGMA temp_store=MEMORY", nullptr, nullptr, nullptr);
    RegistraFunzioni(h);
    // Not deterministic: each call keeps its value.
    sqlite3_create_function_v2(h, "Annota", 2, SQLITE_UTF8, db.get(), &Database::annota, nullptr, nullptr, nullptr);
    sqlite3_update_hook(h, &Database::scritta, db.get());
    return db;
}

void Database::errore(const QString& contesto, int rc) const {
    throw ErroreDb::delMotore(rc, QString::fromUtf8(sqlite3_errmsg(db_)), contesto, sqlite3_system_errno(db_));
}

bool Database::transazioneCaduta() const { return livello_ > 0 && sqlite3_get_autocommit(db_); }

void Database::esigiTransazione() const {
    if (transazioneCaduta()) throw ErroreDb(QStringLiteral("Il database ha interrotto l'operazione in corso dopo un errore."));
}

size_t Database::HashTesto::operator()(const QString& testo) const noexcept {
    const char16_t* c = reinterpret_cast<const char16_t*>(testo.utf16());
    const qsizetype n = testo.size();
    constexpr uint64_t primo = 1099511628211ULL;
    uint64_t h = 1469598103934665603ULL ^ static_cast<uint64_t>(n);
    if (n < 4) {
        for (qsizetype i = 0; i < n; ++i) h = (h ^ c[i]) * primo;
        return static_cast<size_t>(h);
    }
    // Four characters read as one word, every sixteenth, and the last four.
    uint64_t parola;
    for (qsizetype i = 0; i + 4 <= n; i += 16) {
        std::memcpy(&parola, c + i, sizeof parola);
        h = (h ^ parola) * primo;
    }
    std::memcpy(&parola, c + n - 4, sizeof parola);
    return static_cast<size_t>((h ^ parola) * primo);
}

sqlite3_stmt* Database::prepara(const QString& sql, Cursore::Voce*& voce) {
    auto it = cache_.find(sql);
    if (it != cache_.end() && !it->second.inUso) {
        it->second.inUso = true;
        voce = &it->second;
        return it->second.st;
    }
    sqlite3_stmt* st = nullptr;
    const QByteArray testo = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db_, testo.constData(), static_cast<int>(testo.size()), &st, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(st);
        errore(sql, rc);
    }
    if (it == cache_.end() && st) {
        if (cache_.size() >= kMaxCache) svuotaCache();
        voce = &cache_.emplace(sql, Cursore::Voce{st, true}).first->second;
    } else {
        voce = nullptr;  // the cached one is busy (a nested walk of the same query)
    }
    return st;
}

void Database::rilascia(sqlite3_stmt* st, Cursore::Voce* voce) {
    if (!st) return;
    // The statement's own end, done or not: what it wrote outside a
    // transaction is committed once it ended well (the error of its last
    // step, or of a commit at its reset, comes back here).
    if (!voce) {
        contaFuoriTransazione(sqlite3_finalize(st) == SQLITE_OK);
        return;
    }
    contaFuoriTransazione(sqlite3_reset(st) == SQLITE_OK);
    sqlite3_clear_bindings(st);
    voce->inUso = false;
}

void Database::svuotaCache() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->second.inUso) {
            ++it;
            continue;
        }  // a live cursor still walks it
        sqlite3_finalize(it->second.st);
        it = cache_.erase(it);
    }
}

void Database::lega(sqlite3_stmt* st, const Parametri& p, const QString& sql) {
    if (static_cast<int>(p.size()) != sqlite3_bind_parameter_count(st))
        throw ErroreDb(QStringLiteral("Numero di parametri errato (%1 invece di %2): %3")
                           .arg(p.size())
                           .arg(sqlite3_bind_parameter_count(st))
                           .arg(sql.left(300)));
    for (int i = 0; i < static_cast<int>(p.size()); ++i) {
        const Valore& v = p[static_cast<size_t>(i)];
        int rc = SQLITE_OK;
        switch (v.tipo()) {
        case Valore::Tipo::Empty:
        case Valore::Tipo::Null:
            rc = sqlite3_bind_null(st, i + 1);
            break;
        case Valore::Tipo::Intero:
            rc = sqlite3_bind_int64(st, i + 1, v.toLong());
            break;
        case Valore::Tipo::Reale:
            rc = sqlite3_bind_double(st, i + 1, v.toDouble());
            break;
        case Valore::Tipo::Testo: {
            const QByteArray t = v.toString().toUtf8();
            rc = sqlite3_bind_text(st, i + 1, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
            break;
        }
        }
        if (rc != SQLITE_OK) errore(sql, rc);
    }
}

void Database::exec(const QString& sql, const Parametri& p) {
    Cursore c = query(sql, p);
    while (c.next()) {}
}

Cursore Database::query(const QString& sql, const Parametri& p) {
    esigiTransazione();
    Cursore::Voce* voce = nullptr;
    sqlite3_stmt* st = prepara(sql, voce);
    if (!st) throw ErroreDb(QStringLiteral("Istruzione vuota"));
    try {
        lega(st, p, sql);
    } catch (...) {
        rilascia(st, voce);
        throw;
    }
    return Cursore(this, st, voce);
}

Valore Database::scalar(const QString& sql, const Parametri& p) {
    Cursore c = query(sql, p);
    return c.next() ? c.valore(0) : Valore();
}

void Database::script(const QString& sql) {
    esigiTransazione();
    char* err = nullptr;
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &err);
    contaFuoriTransazione(rc == SQLITE_OK);
    if (rc != SQLITE_OK) {
        const QString det = QString::fromUtf8(err ? err : "");
        sqlite3_free(err);
        throw ErroreDb::delMotore(rc, det, sql, sqlite3_system_errno(db_));
    }
}

Valore Database::cerca(const QString& tabella, int64_t id, const QString& campo) {
    Cursore c = query(QStringLiteral("SELECT %1 FROM %2 WHERE Id = ?").arg(campo, tabella), {static_cast<long long>(id)});
    return c.next() ? c.valore(0) : Valore();
}

bool Database::esisteTabella(const QString& nome, const QString& schema) {
    return scalar(QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE")
                      .arg(schema),
                  {nome})
               .toLong() > 0;
}

QString Database::difetti(const QString& schema) {
    try {
        QStringList righe;
        Cursore c = query(QStringLiteral("PRAGMA %1.quick_check(5)").arg(schema));
        while (c.next()) righe << c.valore(0).toString();
        if (righe == QStringList{QStringLiteral("ok")}) return {};
        return righe.isEmpty() ? QStringLiteral("nessuna risposta al controllo") : righe.join(u'\n');
    } catch (const ErroreDb& e) {
        return e.messaggio();
    }
}

bool Database::scrivibile() {
    if (sqlite3_db_readonly(db_, "main") == 1) return false;
    // Writing ahead, the log is already there; the folder must still take
    // it away at the end and make it again at the next opening.
    if (anticipata_ && !QFileInfo(QFileInfo(percorso_).absolutePath()).isWritable()) return false;
    // A write that needs the journal beside the file, then undone.
    try {
        Transazione t(*this);
        script(QStringLiteral("CREATE TABLE main.corvana_prova_scrittura (x)"));
    } catch (const ErroreDb&) {
        return false;
    }
    return true;
}

void Database::attach(const QString& percorso, const QString& schema, const QString& password) {
    versioneAllegati_ = ++ultimaVersione;
    if (!QFileInfo::exists(percorso)) throw ErroreDb(messaggioApertura(percorso, SQLITE_CANTOPEN, {}), SQLITE_CANTOPEN);
    try {
        exec(QStringLiteral("ATTACH DATABASE ? AS %1 KEY ?").arg(schema), {percorso, password});
        scalar(QStringLiteral("SELECT count(*) FROM %1.sqlite_master").arg(schema));
    } catch (const ErroreDb& e) {
        try {
            detach(schema);
        } catch (const ErroreDb&) {}
        throw ErroreDb(messaggioApertura(percorso, e.codice(), e.messaggio()), e.codice());
    }
}

void Database::detach(const QString& schema) {
    versioneAllegati_ = ++ultimaVersione;
    svuotaCache();
    exec(QStringLiteral("DETACH DATABASE %1").arg(schema));
}

namespace {

// The files SQLite keeps beside a database file.
const char* const kAccanto[] = {"-journal", "-wal", "-shm"};

void rimuoviConAccanto(const QString& percorso) {
    QFile::remove(percorso);
    for (const char* a : kAccanto) QFile::remove(percorso + QLatin1String(a));
}

// Writes the pages of the file SQLite has open as `file`, encrypted again
// with a salt of their own by `ricifratura`, into a new file, `percorso`:
// read through the connection's own file layer (nothing reaches the page
// cache, no other handle on the file is opened and closed). False when
// `percorso` already exists or a read, a page's check or a write fails.
bool copiaByte(sqlite3_file* file, int pagina, const QString& password, const QString& percorso, Ricifratura& ricifratura) {
    sqlite3_int64 dimensione = 0;
    if (!file || !file->pMethods || pagina <= 0 || file->pMethods->xFileSize(file, &dimensione) != SQLITE_OK || dimensione <= 0 ||
        dimensione % pagina != 0)
        return false;
    QFile copia(percorso);
    if (!copia.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    const sqlite3_int64 pagineBlocco = std::max(1, (1 << 20) / pagina), blocco = pagineBlocco * pagina;
    std::vector<unsigned char> letti(static_cast<size_t>(blocco)), scritti(static_cast<size_t>(blocco));
    const QByteArray chiave = password.toUtf8();
    for (sqlite3_int64 da = 0; da < dimensione; da += blocco) {
        const sqlite3_int64 n = std::min(blocco, dimensione - da);
        if (file->pMethods->xRead(file, letti.data(), static_cast<int>(n), da) != SQLITE_OK) return false;
        if (da == 0 && !ricifratura.prepara(chiave.constData(), static_cast<int>(chiave.size()), letti.data(), pagina)) return false;
        for (sqlite3_int64 p = 0; p < n; p += pagina)
            if (!ricifratura.ricifra(static_cast<unsigned>((da + p) / pagina + 1), letti.data() + p, scritti.data() + p)) return false;
        if (copia.write(reinterpret_cast<const char*>(scritti.data()), n) != n) return false;
    }
    return copia.flush();
}

// Whether the file's bytes reached the disk.
bool sincronizzato(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) && ::fsync(f.handle()) == 0;
}

}  // namespace

void Database::copia(const QString& percorso, const QString& password) {
    if (copiaDelFile(percorso, password)) return;
    esporta(percorso, password);
}

bool Database::copiaDelFile(const QString& percorso, const QString& password) {
    // With a transaction or a statement open, the file's bytes are not the
    // state to copy (or the log cannot be folded into it now).
    if (!sqlite3_get_autocommit(db_)) return false;
    for (sqlite3_stmt* st = sqlite3_next_stmt(db_, nullptr); st; st = sqlite3_next_stmt(db_, st))
        if (sqlite3_stmt_busy(st)) return false;
    // Whatever lies at the copy's place is never taken for it, nor removed.
    if (QFileInfo::exists(percorso)) return false;
    for (const char* a : kAccanto)
        if (QFileInfo::exists(percorso + QLatin1String(a))) return false;
    bool creata = false;
    try {
        // The log folded whole into the file, and emptied.
        if (scalar(QStringLiteral("PRAGMA main.journal_mode")).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0) {
            Cursore c = query(QStringLiteral("PRAGMA main.wal_checkpoint(TRUNCATE)"));
            if (!c.next() || c.valore(0).toLong() != 0 || c.valore(1).toLong() != c.valore(2).toLong()) return false;
        }
        sqlite3_file* file = nullptr;
        if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK) return false;
        creata = true;
        // The copy's key, derived for it, is still held when the copy is opened below.
        Ricifratura ricifratura;
        bool fatta = copiaByte(file, scalar(QStringLiteral("PRAGMA main.page_size")).toInt(), password, percorso, ricifratura);
        if (fatta) {
            // The copy opens with the password, and keeps the rollback
            // journal with nothing beside it, as the file of an export.
            auto d = Database::apri(percorso, password);
            fatta = d->scalar(QStringLiteral("PRAGMA main.journal_mode=DELETE")).toString() == QLatin1String("delete");
        }
        fatta = fatta && !QFileInfo::exists(percorso + QStringLiteral("-wal")) && sincronizzato(percorso);
        if (fatta) return true;
    } catch (const ErroreDb&) {}
    if (creata) rimuoviConAccanto(percorso);
    return false;
}

void Database::esporta(const QString& percorso, const QString& password) {
    const QString schema = QStringLiteral("copia_sicurezza");
    // ATTACH opens with this connection's flags, which do not create files.
    Database::apri(percorso, password, true);
    exec(QStringLiteral("ATTACH DATABASE ? AS %1 KEY ?").arg(schema), {percorso, password});
    // The export runs its statements with the trace hook half unset: no
    // trace while it runs.
    if (traccia_) sqlite3_trace_v2(db_, 0, nullptr, nullptr);
    struct Ripristino {
        Database& d;
        ~Ripristino() {
            if (d.traccia_) sqlite3_trace_v2(d.db_, d.tracciaMaschera_, d.traccia_, d.tracciaContesto_);
        }
    } ripristino{*this};
    const QString istruzione = QStringLiteral("SELECT sqlcipher_export('%1')").arg(schema);
    const auto stacca = [&] {
        try {
            detach(schema);
        } catch (const ErroreDb&) {}
    };
    try {
        scalar(istruzione);
    } catch (const ErroreDb& e) {
        // The export gives the failure of a statement of its own as a generic
        // error with that statement's message: when the message is the
        // engine's own for a disk without room or one that did not write,
        // the failure is that one, with the system's number for it (which
        // the failed statement left on the connection).
        const QString motore = QString::fromUtf8(sqlite3_errmsg(db_));
        const int sistema = sqlite3_system_errno(db_);
        stacca();
        if (e.dalMotore() && (e.codice() & 0xff) == SQLITE_ERROR)
            for (const int codice : {SQLITE_FULL, SQLITE_IOERR})
                if (motore == QLatin1String(sqlite3_errstr(codice))) throw ErroreDb::delMotore(codice, motore, istruzione, sistema);
        throw;
    } catch (...) {
        stacca();
        throw;
    }
    detach(schema);
}

void Database::impostaTraccia(unsigned maschera, Traccia funzione, void* contesto) {
    tracciaMaschera_ = funzione ? maschera : 0;
    traccia_ = funzione;
    tracciaContesto_ = funzione ? contesto : nullptr;
    sqlite3_trace_v2(db_, tracciaMaschera_, traccia_, tracciaContesto_);
}

void Database::impostaAutorizzazione(Autorizzazione funzione, void* contesto) {
    autorizzazione_ = funzione;
    autorizzazioneContesto_ = funzione ? contesto : nullptr;
    // Setting an authoriser expires every prepared statement; taking it
    // off does not in every SQLite, so the connection's own is set first
    // even when none is left standing.
    sqlite3_set_authorizer(db_, &Database::autorizza, this);
    if (!autorizzazione_ && !sorveglianza_) sqlite3_set_authorizer(db_, nullptr, nullptr);
}

void Database::scritturaAnticipata(Sincronia sincronia) {
    try {
        // A file that cannot have its log (read-only, busy) keeps the rollback journal.
        const QString modo = scalar(QStringLiteral("PRAGMA main.journal_mode=WAL")).toString();
        if (modo.compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) return;
        // Folding the log back writes encrypted pages: at the process's exit
        // it comes before the encryption library's own exit handler, which
        // was registered when the first key was set, before this one.
        // The list goes before the handler, so that it outlives it.
        auto& elenco = anticipate();
        static const bool allUscita = std::atexit(&Database::ripiegaTutte) == 0;
        (void)allUscita;
        if (!anticipata_) elenco.push_back(this);
        anticipata_ = true;
        exec(sincronia == Sincronia::Commit ? QStringLiteral("PRAGMA main.synchronous=FULL")
                                            : QStringLiteral("PRAGMA main.synchronous=NORMAL"));
        // Folded back once it holds 8 MB rather than 1 MB: the pages every
        // day rewrites (players, standings) reach the file a quarter as often.
        exec(QStringLiteral("PRAGMA main.wal_autocheckpoint=8192"));
    } catch (const ErroreDb&) {}
}

void Database::provaScritturaAnticipata(const QString& prova, int pagina) {
    rimuoviConAccanto(prova);
    struct Pulizia {
        const QString& prova;
        ~Pulizia() { rimuoviConAccanto(prova); }
    } pulizia{prova};
    auto db = apri(prova, QString(), true);
    db->script(QStringLiteral("PRAGMA page_size=%1; PRAGMA synchronous=OFF").arg(pagina));
    // A folder where no log can be kept keeps the rollback journal, as the
    // file itself would.
    if (db->scalar(QStringLiteral("PRAGMA main.journal_mode=WAL")).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        return;
    db->script(QStringLiteral("CREATE TABLE prova (x); INSERT INTO prova VALUES (1)"));
    db->scalar(QStringLiteral("SELECT count(*) FROM prova"));
}

const QString& Database::testoBreve(const char* byte, int lunghezza) {
    uint32_t h = static_cast<uint32_t>(lunghezza);
    for (int i = 0; i < lunghezza; ++i) h = h * 31 + static_cast<unsigned char>(byte[i]);
    TestoBreve& b = brevi_[(h ^ (h >> 8)) % brevi_.size()];
    if (b.lunghezza != lunghezza || std::memcmp(b.byte, byte, static_cast<size_t>(lunghezza)) != 0) {
        std::memcpy(b.byte, byte, static_cast<size_t>(lunghezza));
        b.lunghezza = lunghezza;
        b.testo = QString::fromUtf8(byte, lunghezza);
    }
    return b.testo;
}

void Database::scritta(void* db, int, const char* schema, const char* tabella, long long rowid) {
    auto* d = static_cast<Database*>(db);
    ++(std::strcmp(schema, "temp") == 0 ? d->righeTemp_ : d->righeFile_);
    if (std::strcmp(schema, "main") != 0) {
        // The connection's own scratch tables are no attached file.
        if (std::strcmp(schema, "temp") != 0) d->versioneAllegati_ = ++ultimaVersione;
        return;
    }
    d->nuovaVersione(tabella);
    for (Sorvegliata& s : d->sorvegliate_) {
        if (s.tutte || sqlite3_stricmp(s.nome.constData(), tabella) != 0) continue;
        if (s.rowid.size() < kMassimoRigheScritte) {
            s.rowid.push_back(rowid);
        } else {
            s.tutte = true;
            std::vector<int64_t>().swap(s.rowid);
        }
    }
}

void Database::annullata(void* db) { static_cast<Database*>(db)->nuovaVersione(nullptr); }

// A DELETE without WHERE empties a table at once, without naming its rows,
// and an update may move a row to another rowid, naming only the new one:
// for a watched table, or one whose version is asked for, the first is made
// to delete row by row, and a statement doing the second makes a watched
// table's rows unknown for good. Dropping the table asks for its deletion
// too, which must go ahead as asked (the schema then changes, and every row
// with it).
int Database::autorizza(void* db, int azione, const char* tabella, const char* colonna, const char* schema, const char* origine) {
    auto* d = static_cast<Database*>(db);
    const bool scartata = d->scartata_;
    d->scartata_ = false;
    if (d->autorizzazione_)
        if (const int r = d->autorizzazione_(d->autorizzazioneContesto_, azione, tabella, colonna, schema, origine); r != SQLITE_OK)
            return r;
    if ((azione != SQLITE_DELETE && azione != SQLITE_UPDATE && azione != SQLITE_DROP_TABLE) || !tabella || !schema ||
        std::strcmp(schema, "main") != 0)
        return SQLITE_OK;
    bool vista = false;
    for (Sorvegliata& s : d->sorvegliate_) {
        if (sqlite3_stricmp(s.nome.constData(), tabella) != 0) continue;
        vista = true;
        if (azione == SQLITE_UPDATE && colonna && sqlite3_stricmp(colonna, "ROWID") == 0) s.rowidMossi = true;
    }
    for (const Osservata& o : d->osservate_) vista = vista || sqlite3_stricmp(o.nome.constData(), tabella) == 0;
    if (vista && azione == SQLITE_DROP_TABLE) d->scartata_ = true;
    if (vista && azione == SQLITE_DELETE && !scartata) return SQLITE_IGNORE;
    return SQLITE_OK;
}

void Database::sorveglia() {
    if (sorveglianza_) return;
    sorveglianza_ = true;
    // Setting the hooks also expires the prepared statements: each is
    // prepared again as a watched table needs.
    sqlite3_set_authorizer(db_, &Database::autorizza, this);
    sqlite3_rollback_hook(db_, &Database::annullata, this);
}

// A null name: every table (a rollback).
void Database::nuovaVersione(const char* tabella) {
    for (Osservata& o : osservate_)
        if (!tabella || sqlite3_stricmp(o.nome.constData(), tabella) == 0) o.versione = ++ultimaVersione;
    if (tabella) return;
    versioneAllegati_ = ++ultimaVersione;
    for (Sorvegliata& s : sorvegliate_) {
        s.tutte = true;
        std::vector<int64_t>().swap(s.rowid);
    }
}

Database::Sorvegliata* Database::sorvegliata(const QString& tabella) {
    const QByteArray nome = tabella.toUtf8();
    for (Sorvegliata& s : sorvegliate_)
        if (sqlite3_stricmp(s.nome.constData(), nome.constData()) == 0) return &s;
    return nullptr;
}

size_t Database::righeNominate(const QString& tabella) {
    const Sorvegliata* s = sorvegliata(tabella);
    return s ? s->rowid.size() : 0;
}

bool Database::ritiraRiga(const QString& tabella, size_t segno, int64_t rowid) {
    Sorvegliata* s = sorvegliata(tabella);
    if (!s || s->tutte || s->rowid.size() != segno + 1 || s->rowid.back() != rowid) return false;
    s->rowid.pop_back();
    return true;
}

Database::RigheScritte Database::righeScritte(const QString& tabella, const void* lettore) {
    Sorvegliata* s = sorvegliata(tabella);
    if (s && s->lettore != lettore)
        throw ErroreDb(
            QStringLiteral("Le righe scritte della tabella %1 hanno già un lettore: un secondo ne prenderebbe le righe.").arg(tabella));
    if (!s) {
        s = &sorvegliate_.emplace_back();
        s->nome = tabella.toUtf8();
        s->lettore = lettore;
        sorveglia();
    }
    const int64_t schema = scalar(QStringLiteral("PRAGMA main.schema_version")).toLong();
    const int64_t dati = scalar(QStringLiteral("PRAGMA main.data_version")).toLong();
    if (schema != s->schema) {
        // Rows replaced through a unique index or a primary key go unseen.
        bool unica = false;
        {
            Cursore c = query(QStringLiteral("PRAGMA main.index_list(%1)").arg(tabella));
            while (c.next()) unica = unica || c[u"unique"].toLong() != 0;
        }
        {
            Cursore c = query(QStringLiteral("PRAGMA main.table_info(%1)").arg(tabella));
            while (c.next()) unica = unica || c[u"pk"].toLong() != 0;
        }
        s->unica = unica;
    }
    RigheScritte r;
    r.tutte = s->tutte || s->unica || s->rowidMossi || schema != s->schema || dati != s->dati;
    if (!r.tutte) {
        r.rowid = std::move(s->rowid);
        std::sort(r.rowid.begin(), r.rowid.end());
        r.rowid.erase(std::unique(r.rowid.begin(), r.rowid.end()), r.rowid.end());
    }
    s->rowid.clear();
    s->tutte = false;
    s->schema = schema;
    s->dati = dati;
    return r;
}

uint64_t Database::versioneTabella(const QString& tabella) {
    const QByteArray nome = tabella.toUtf8();
    for (const Osservata& o : osservate_)
        if (sqlite3_stricmp(o.nome.constData(), nome.constData()) == 0) return o.versione;
    osservate_.push_back({nome, ++ultimaVersione});
    sorveglia();
    return osservate_.back().versione;
}

int64_t Database::ultimoId() const { return sqlite3_last_insert_rowid(db_); }
int Database::righeModificate() const { return sqlite3_changes(db_); }

// ----------------------------------------------------------- Transazione ----

namespace {
// The times rows of a file were written for good, by any connection.
unsigned long conferme = 0;
const AzzeraStato azzeraConferme(
    "scrittureConfermate", [] { conferme = 0; }, [] { conferme = 2; },
    [] { return ConfrontaParti({"conferme"}, std::tie(conferme), std::tuple(0UL)); });
}  // namespace

unsigned long ScrittureConfermate() { return conferme; }

Database::Segno Database::segno() const { return {static_cast<unsigned>(sqlite3_total_changes(db_)), righeTemp_, righeFile_}; }

bool Database::scrittoNeiFileDa(const Segno& prima) const {
    const Segno ora = segno();
    const uint64_t visti = (ora.temp - prima.temp) + (ora.file - prima.file);
    return ora.file != prima.file || ora.totale - prima.totale > visti;
}

void Database::contaFuoriTransazione(bool riuscita) {
    // Inside a transaction its commit counts (Transazione::conferma); one
    // opened by a statement of its own, not a Transazione (a test's), is
    // counted once it is over, whether it was committed or not.
    if (livello_ > 0 || !sqlite3_get_autocommit(db_)) return;
    if (riuscita && scrittoNeiFileDa(contato_)) ++conferme;
    contato_ = segno();
}

Transazione::Transazione(Database& db, Annidata annidata) : db_(db) {
    if (annidata == Annidata::Unita && db_.livello_ > 0) {
        unita_ = true;
        livello_ = db_.livello_;
        return;
    }
    // Counted open once its savepoint stands: a savepoint asked for after
    // the transaction fell is refused, never a new transaction of its own.
    livello_ = db_.livello_ + 1;
    if (livello_ == 1) {
        tentativo_.emplace();
        scritteAllInizio_ = db_.segno();
    }
    db_.script(QStringLiteral("SAVEPOINT sp%1").arg(livello_));
    db_.livello_ = livello_;
}

Transazione::~Transazione() {
    if (chiusa_) return;
    if (unita_) {
        // The outer block must not keep half of this one's work.
        if (db_.livelloDaAnnullare_ == 0 || livello_ < db_.livelloDaAnnullare_) db_.livelloDaAnnullare_ = livello_;
        return;
    }
    annulla();
}

// Roll back: the work of this block is undone, the outer one goes on.
// The outermost one ends the transaction without writing anything.
void Transazione::annulla() {
    chiusa_ = true;
    db_.nuovaVersione(nullptr);
    if (db_.livelloDaAnnullare_ >= livello_) db_.livelloDaAnnullare_ = 0;  // undone with this block
    const bool esterna = --db_.livello_ == 0;
    const QString sql = esterna ? QStringLiteral("ROLLBACK") : QStringLiteral("ROLLBACK TO sp%1; RELEASE sp%1").arg(livello_);
    const int rc = sqlite3_exec(db_.db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK && esterna && !sqlite3_get_autocommit(db_.db_)) {
        // A statement still running held the transaction: it is stopped, so
        // that the connection is never left open inside the transaction.
        for (sqlite3_stmt* st = sqlite3_next_stmt(db_.db_, nullptr); st; st = sqlite3_next_stmt(db_.db_, st)) sqlite3_reset(st);
        sqlite3_exec(db_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    // its rows undone: never counted
    if (esterna) db_.contato_ = db_.segno();
}

void Transazione::conferma() {
    if (chiusa_) return;
    if (unita_) {
        chiusa_ = true;
        return;
    }
    if (db_.livelloDaAnnullare_ != 0 && db_.livelloDaAnnullare_ >= livello_) {
        annulla();
        throw ErroreDb(QStringLiteral("Un'operazione non si è conclusa: l'azione è stata annullata per intero."));
    }
    db_.script(QStringLiteral("RELEASE sp%1").arg(livello_));
    chiusa_ = true;
    if (--db_.livello_ == 0) {
        if (db_.scrittoNeiFileDa(scritteAllInizio_)) ++conferme;
        db_.contato_ = db_.segno();
        ConfermaEstrazioni();
    }
}

QString ChiaveNocase(QString testo) {
    for (QChar& c : testo)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
    return testo;
}

QString Segnaposti(size_t n) {
    QString s = QStringLiteral("?,").repeated(static_cast<qsizetype>(n));
    s.chop(1);
    return s;
}

QString EscapeLike(const QString& testo) {
    QString r;
    r.reserve(testo.size());
    for (QChar c : testo) {
        if (c == u'\\' || c == u'%' || c == u'_') r += u'\\';
        r += c;
    }
    return r;
}

}  // namespace corvana
