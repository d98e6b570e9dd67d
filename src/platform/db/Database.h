#pragma once
// A password-keyed SQLite (SQLCipher) connection. Values only ever reach SQL
// as bound parameters; only table and column names are joined into the text.
#include "platform/base/Casuale.h"
#include "platform/db/Valore.h"

#include <QAnyStringView>
#include <QHash>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_stmt;
struct Mem;  // SQLite's sqlite3_value

namespace corvana {

using Parametri = std::vector<Valore>;

// A database failure. `messaggio()` is the whole of it, as the log keeps
// it: the game's own text, or for an error of the engine its result code,
// its message and the statement. `perGiocatore()` is what a player reads:
// the game's own text as it is, an error of the engine in the game's words,
// never the engine's English nor a statement.
class ErroreDb : public std::runtime_error {
public:
    ErroreDb(const QString& messaggio, int codice = 0) : std::runtime_error(messaggio.toStdString()), codice_(codice) {}
    // An error the engine gave: its result code, its message, the statement,
    // and for an I/O error the system's number for it (errno), 0 if none.
    static ErroreDb delMotore(int codice, const QString& motore, const QString& istruzione, int erroreSistema = 0);
    int codice() const { return codice_; }
    QString messaggio() const { return QString::fromUtf8(what()); }
    bool dalMotore() const { return dalMotore_; }
    QString perGiocatore() const;
    // The disk or the folder did not take a write or an open (full, an I/O
    // error, a file that cannot be opened or written, no memory): nothing
    // is known of the file's own bytes.
    bool delDisco() const;
    // The disk had no room for a write: the engine's own full disk, or an
    // I/O error the system gave for a full disk or quota, or for a file
    // grown past the size the system lets the game write.
    bool discoPieno() const;
    // What kind of failure it is, for the advice a message of the game's
    // gives with it: a full disk, a file or folder the game may not write or
    // open, any other failure of the disk, too little memory, or another
    // (among them the game's own errors).
    enum class Genere { DiscoPieno, SolaLettura, Disco, Memoria, Altro };
    Genere genere() const;

private:
    int codice_;
    int erroreSistema_ = 0;
    bool dalMotore_ = false;
};

class Database;

// Forward cursor over a query's rows; fields by name (any case) or position.
class Cursore {
public:
    Cursore(Cursore&&) noexcept;
    Cursore& operator=(Cursore&&) = delete;
    Cursore(const Cursore&) = delete;
    ~Cursore();

    bool next();                                    // moves to the next row; false at the end
    Valore operator[](QAnyStringView campo) const;  // Empty when the column does not exist
    Valore valore(int colonna) const;
    int colonne() const;
    QString nomeColonna(int colonna) const;
    bool haColonna(QAnyStringView campo) const;

private:
    friend class Database;
    struct Voce {  // a prepared statement of the cache
        sqlite3_stmt* st;
        bool inUso;
    };
    Cursore(Database* db, sqlite3_stmt* st, Voce* voce);
    int indice(QAnyStringView campo) const;
    Database* db_;
    sqlite3_stmt* st_;
    Voce* voce_;  // the statement's place in the cache, or null for one of its own
    bool riga_ = false;
    // The columns' names (SQLite's own texts), each marked when an earlier
    // column has the same name, and the last column found: fields are mostly
    // read in the order the query lists them.
    mutable std::vector<std::pair<const char*, bool>> nomi_;
    mutable int ultima_ = -1;
    mutable int colonne_ = -1;  // the statement's column count, once asked
    bool avviato_ = false;      // stepped at least once
};

class Database {
public:
    // Opens (or creates, when `crea`) a keyed database file. A wrong password,
    // a damaged or truncated file, or a missing file throw ErroreDb with a
    // clear message; the first read checks the key.
    // `strato` names the file layer to open it through, for the tests that
    // watch the file calls; null, the game's own (ScrittureRaccolte).
    static std::unique_ptr<Database> apri(const QString& percorso, const QString& password, bool crea = false,
                                          const char* strato = nullptr);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void exec(const QString& sql, const Parametri& p = {});
    Cursore query(const QString& sql, const Parametri& p = {});
    Valore scalar(const QString& sql, const Parametri& p = {});  // Empty when no row
    // Several statements without parameters (schema scripts).
    void script(const QString& sql);

    // Keyed lookup on the single-field Id: Empty when no row has that id,
    // Null when the field holds Null.
    Valore cerca(const QString& tabella, int64_t id, const QString& campo);

    bool esisteTabella(const QString& nome, const QString& schema = QStringLiteral("main"));
    // The quick integrity check of a schema's file: an empty text when it
    // is whole, otherwise what is wrong (a damaged page, a truncated file).
    QString difetti(const QString& schema = QStringLiteral("main"));
    // Whether changes to the main file can be written: false for a file or
    // a folder that is read-only (the check writes nothing that stays).
    bool scrivibile();
    void attach(const QString& percorso, const QString& schema, const QString& password);
    void detach(const QString& schema);
    // A complete copy of the main database into a new keyed file, while
    // this connection stays open and in use. With no transaction or
    // statement open, the log is folded into the file and the file's pages
    // are copied, encrypted again under a salt of their own so that no log
    // of this file ever applies to the copy (the pages never pass through
    // this connection's cache); otherwise, or when that fails, every row is
    // exported to the new file. Either way the copy keeps the rollback
    // journal, with nothing beside it, and is on the disk when this returns.
    // A copy that cannot be made throws ErroreDb, a disk without room for it
    // as a full disk (discoPieno()).
    void copia(const QString& percorso, const QString& password);
    // How the write-ahead log of scritturaAnticipata() reaches the disk.
    enum class Sincronia {
        // Synced at every commit: a commit that has returned is on the disk
        // and survives a power cut. What the game does on screen.
        Commit,
        // Synced only when the log is folded back into the file (every 8 MB
        // of log): a commit is in the system's hands when it returns, so a
        // process killed after it loses nothing, but a power cut can take the
        // commits since the last folding, never the file's integrity.
        Ripiego,
    };
    // For as long as this connection lives, commits to the main file go to a
    // write-ahead log beside it (`-wal`), synced as `sincronia` says.
    // Closing the connection folds the log back and returns the file to its
    // rollback journal: outside the game the file is as before.
    void scritturaAnticipata(Sincronia sincronia = Sincronia::Commit);
    // Whether the disk and the folder take what scritturaAnticipata() needs
    // beside a file with pages of `pagina` bytes: the log's shared index and
    // a first commit to the log. Switching a file to its log rewrites the
    // file's first page before the shared index is made, so a disk that
    // cannot take the index would leave the file changed and unreadable
    // until there is room: this tries it first on a scratch database of its
    // own at `prova` (without a password), removed afterwards with whatever
    // lies beside it. Throws the engine's error (ErroreDb) when the disk or
    // the folder does not take it; nothing else is touched.
    static void provaScritturaAnticipata(const QString& prova, int pagina);
    // SQLite's statement trace (sqlite3_trace_v2) on this connection; a null
    // `funzione` takes it off. Set through here, copia() can take it off
    // around the export, whose inner statements would call the hook the
    // library leaves half unset there.
    using Traccia = int (*)(unsigned, void*, void*, void*);
    void impostaTraccia(unsigned maschera, Traccia funzione, void* contesto);
    // An authoriser of the caller's (the callback of SQLite's
    // sqlite3_set_authorizer), asked before the connection's own about
    // every action of a statement as it is prepared: any answer but
    // SQLITE_OK is the answer (SQLITE_DENY fails the statement there). A
    // null `funzione` takes it off. Either way every statement prepared
    // before is prepared again, under the authorisers as they then are,
    // before it next runs.
    using Autorizzazione = int (*)(void*, int, const char*, const char*, const char*, const char*);
    void impostaAutorizzazione(Autorizzazione funzione, void* contesto);

    int64_t ultimoId() const;
    int righeModificate() const;
    // A number that changes whenever a row of the main file's table
    // `tabella` is written (added, changed or removed) and at every rollback,
    // never the same for two states of any database: whoever keeps some of
    // the table's rows in memory compares it with the one he read them at.
    uint64_t versioneTabella(const QString& tabella);
    // The same for the attached files as a whole: a number that changes
    // whenever a file is attached or detached, a row of an attached file is
    // written (the temp tables are none) and at every rollback, never the
    // same for two connections.
    // Whoever keeps base data read through the connection compares it with
    // the one he read them at.
    uint64_t versioneAllegati() const { return versioneAllegati_; }
    // The rows of the main file's table `tabella` written (added, changed or
    // removed) since the last call for it, by rowid, each once and in
    // increasing order. `tutte` when they cannot all be named: the first
    // call, a rollback, a change of the file's schema or a write by another
    // connection since the last call, too many rows, or a unique index on
    // the table (a replacing write removes rows unseen). Each table has one
    // reader, `lettore` (any address its reader owns), since a call takes
    // the rows the previous one left: the first call names the table's
    // reader, and a call by another one is refused (ErroreDb) instead of
    // silently taking the first reader's rows.
    struct RigheScritte {
        bool tutte = true;
        std::vector<int64_t> rowid;
    };
    RigheScritte righeScritte(const QString& tabella, const void* lettore = nullptr);
    // A mark for ritiraRiga(): how many rows of the watched `tabella` were
    // named so far.
    size_t righeNominate(const QString& tabella);
    // When the writes since the mark `segno` named the single row `rowid`
    // (the reader's own write, whose result it knows), that naming is taken
    // back; true when so.
    bool ritiraRiga(const QString& tabella, size_t segno, int64_t rowid);
    // A statement can hand back a value it works out: the SQL function
    // `Annota(n, x)` is x, and keeps x as the connection's note n (0 to 3)
    // until the note is taken or written again. A note not written since it
    // was last taken is empty.
    Valore prendiNota(int n);
    QString percorso() const { return percorso_; }
    // This connection's number, never the same for two connections of the
    // process (one may be opened where a closed one was).
    uint64_t numero() const { return numero_; }
    // Whether a transaction (Transazione) is open: what is read meanwhile
    // may still be undone.
    bool inTransazione() const { return livello_ > 0; }
    // Whether the open transaction was ended by SQLite itself: on some
    // errors (of the disk, of memory, a busy file) it undoes the whole
    // transaction, even for a statement that only reads. Every statement,
    // savepoint and commit is then refused (ErroreDb) until the blocks still
    // open have been rolled back, so that nothing of the work under way is
    // written outside it.
    bool transazioneCaduta() const;
    sqlite3* handle() const { return db_; }
    void svuotaCache();

private:
    friend class Cursore;
    friend class Transazione;
    Database(sqlite3* db, QString percorso);
    sqlite3_stmt* prepara(const QString& sql, Cursore::Voce*& voce);
    void lega(sqlite3_stmt* st, const Parametri& p, const QString& sql);
    void rilascia(sqlite3_stmt* st, Cursore::Voce* voce);
    [[noreturn]] void errore(const QString& contesto, int rc) const;
    // Refuses to go on when the open transaction has fallen (transazioneCaduta()).
    void esigiTransazione() const;

    sqlite3* db_;
    QString percorso_;
    uint64_t numero_ = 0;
    // A statement's text hashed from its length, four characters of every
    // sixteen and its last four: texts that differ only elsewhere share a
    // bucket and are told apart by the whole comparison, and the long texts
    // of the frequent statements are not read whole twice on every run.
    struct HashTesto {
        size_t operator()(const QString& testo) const noexcept;
    };
    // Prepared statements by their text; an entry stays where it is while
    // the map grows, so that a cursor can hand its entry back directly.
    std::unordered_map<QString, Cursore::Voce, HashTesto> cache_;
    // The tables whose versions are asked for, with their latest version.
    struct Osservata {
        QByteArray nome;
        uint64_t versione;
    };
    std::vector<Osservata> osservate_;
    uint64_t versioneAllegati_;
    // The tables whose written rows are asked for, with the rows written
    // since they were last asked for and the file's schema and data versions
    // then.
    struct Sorvegliata {
        QByteArray nome;
        std::vector<int64_t> rowid;
        bool tutte = true;
        bool unica = false;       // it has a unique index or a primary key
        bool rowidMossi = false;  // a statement moving its rows to other rowids was prepared
        int64_t schema = -1;
        int64_t dati = -1;
        const void* lettore = nullptr;  // the one reader of its written rows
    };
    std::vector<Sorvegliata> sorvegliate_;
    unsigned tracciaMaschera_ = 0;
    Traccia traccia_ = nullptr;
    void* tracciaContesto_ = nullptr;
    Autorizzazione autorizzazione_ = nullptr;
    void* autorizzazioneContesto_ = nullptr;
    bool scartata_ = false;  // the last authorisation asked was a watched table's drop
    Sorvegliata* sorvegliata(const QString& tabella);
    static void scritta(void* db, int operazione, const char* schema, const char* tabella, long long rowid);
    static void annullata(void* db);
    static void annota(sqlite3_context* c, int n, Mem** a);
    static constexpr int kNote = 4;
    std::array<Valore, kNote> note_;
    // A value of SQLite's as the game reads it.
    Valore valoreDi(Mem* v);
    static int autorizza(void* db, int azione, const char* a, const char* b, const char* schema, const char* origine);
    // The authoriser and the rollback hook set, for the first table watched
    // or whose version is asked for.
    void sorveglia();
    bool sorveglianza_ = false;
    // The short texts read last (codes, roles, letters), by their bytes: a
    // text read again is shared instead of made again.
    struct TestoBreve {
        char byte[8];
        int lunghezza = -1;
        QString testo;
    };
    std::array<TestoBreve, 256> brevi_;
    const QString& testoBreve(const char* byte, int lunghezza);
    void nuovaVersione(const char* tabella);
    // The two ways of copia(): the file's bytes (false when not possible,
    // leaving nothing behind), and the export of every row.
    bool copiaDelFile(const QString& percorso, const QString& password);
    void esporta(const QString& percorso, const QString& password);
    bool anticipata_ = false;  // the main file writes ahead to its log
    // The log folded back into the file, which returns to its rollback
    // journal; for every such connection still open at the process's exit.
    void ripiega();
    static void ripiegaTutte();
    int livello_ = 0;             // nested transaction depth
    int livelloDaAnnullare_ = 0;  // the shallowest depth a joined block left unconfirmed (0: none)

    // The rows the connection changed, as its update hook sees them and as
    // SQLite counts them (sqlite3_total_changes), for ScrittureConfermate()
    // (platform/db/Conferme.h). The hook names each row's file (or the
    // connection's temp tables) as the row is written, but sees no table
    // emptied at once (a DELETE without WHERE); SQLite's count takes those,
    // but counts the temp tables' rows with the files' and keeps the rows a
    // rollback undid. So a piece of work wrote a file where the hook saw a
    // row of a file written, or SQLite counted more rows than the hook saw
    // (a table emptied at once, whatever its file); and it is counted once
    // that is on the file: at a transaction's commit, or when a statement
    // outside one ended well. SQLite's commit hook cannot say it: it is
    // called before the commit is written, which may yet fail, and for a
    // transaction of temp tables alone too. A change of the schema alone (a
    // table made or dropped, no row) is no row, and is not counted.
    struct Segno {
        unsigned totale = 0;  // sqlite3_total_changes, which wraps as an int would
        uint64_t temp = 0;    // rows of temp tables the hook saw
        uint64_t file = 0;    // rows of the files the hook saw
    };
    Segno segno() const;
    bool scrittoNeiFileDa(const Segno& prima) const;
    // A statement just ended, `riuscita` or not: outside a transaction, what
    // it wrote to a file is counted once it ended well, then the mark moves.
    void contaFuoriTransazione(bool riuscita);
    uint64_t righeTemp_ = 0;
    uint64_t righeFile_ = 0;
    Segno contato_;  // where the count stands, outside a transaction
};

// One transaction (or a savepoint when nested). Rolled back on destruction
// unless conferma() was called. The outermost one is a piece of work whose
// random draws an exception puts back with its rows (Tentativo); its commit
// keeps them.
class Transazione {
public:
    // What a block opened inside another transaction is.
    enum class Annidata {
        // A savepoint: when it ends unconfirmed its own work is undone and
        // the outer block goes on.
        Savepoint,
        // Part of the outer block's work, with no savepoint of its own (work
        // repeated many times inside one action: a day's matches). When it
        // ends unconfirmed, the outer block can no longer be confirmed: its
        // conferma() undoes it whole and throws.
        Unita,
    };
    explicit Transazione(Database& db, Annidata annidata = Annidata::Savepoint);
    ~Transazione();
    void conferma();
    Transazione(const Transazione&) = delete;
    Transazione& operator=(const Transazione&) = delete;

private:
    void annulla();
    Database& db_;
    int livello_ = 0;     // this block's depth; for a joined block, the depth it joined
    bool unita_ = false;  // joined the outer block
    bool chiusa_ = false;
    std::optional<Tentativo> tentativo_;  // the outermost block's
    Database::Segno scritteAllInizio_;    // the outermost block's: the rows the connection had changed when it began
};

// "?,?,…,?": the marks of `n` bound values, for a list written into a
// statement ("IN (%1)").
QString Segnaposti(size_t n);
// Escapes a user text for a LIKE pattern written with ESCAPE '\'.
QString EscapeLike(const QString& testo);
// A text as the database compares it under NOCASE (and LIKE): the letters
// A–Z made small, every other character left as it is. Two texts are equal
// for the database when their keys are.
QString ChiaveNocase(QString testo);

}  // namespace corvana
