#include "career/Avvio.h"
#include "core/Contesto.h"
#include "core/Schema.h"
#include "platform/base/Formato.h"
#include "platform/base/Stato.h"
#include "platform/files/Percorsi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>

namespace corvana {

QString VersioneGioco() { return QStringLiteral("Versione " CORVANA_VERSIONE); }

QString PercorsoSalvataggio() { return PercorsoFile(QStringLiteral("DATA/CORVANA.sav")); }
QString PercorsoBase() { return PercorsoFile(QStringLiteral("DATA/BASE.vrn")); }

AnnoModello LeggiAnno(const QString& percorsoFile) {
    AnnoModello r;
    const QStringList righe = LeggiRigheBrevi(percorsoFile, 2);
    if (!righe.isEmpty()) {
        if (const auto d = Data::daTesto(righe[0])) r.dataInizio = *d;
    }
    if (righe.size() > 1) {
        const double anno = Val(righe[1]);
        if (anno >= 1900 && anno <= 2100 && anno == static_cast<int>(anno)) r.annoBase = static_cast<int>(anno);
    }
    return r;
}

ConnessioneTenuta CreaSav(const QString& percorso, const QString& password) {
    const QString temporaneo = percorso + QStringLiteral(".tmp");
    QFile::remove(temporaneo);
    try {
        auto db = Database::apri(temporaneo, password, true);
        {
            Transazione t(*db);
            db->exec(SqlCreaTabella(TabellaTSerie()));
            db->exec(SqlCreaTabella(TabellaUtenti()));
            t.conferma();
        }
        // Renamed under the idle connection (committed, in rollback mode,
        // no journal beside it), which then only holds the file's key.
        if (!QFile::rename(temporaneo, percorso))
            throw ErroreDb(QStringLiteral("Impossibile creare il file dei salvataggi %1.").arg(QFileInfo(percorso).fileName()));
        return ConnessioneTenuta(std::move(db));
    } catch (...) {
        QFile::remove(temporaneo);
        throw;
    }
}

namespace {

const QString kNomeSalvataggio = QStringLiteral("DATA/CORVANA.sav");
const QString kNomeBase = QStringLiteral("DATA/BASE.vrn");
const QString kNomeCopia = QStringLiteral("DATA/corvana.bak");

}  // namespace

QString MessaggioSolaLettura() {
    return QStringLiteral("Il file dei salvataggi %1 non si può scrivere: il file o la cartella DATA sono di sola lettura. "
                          "Il gioco salva le partite a ogni azione: rendere scrivibili la cartella DATA e il file, poi riavviare il gioco.")
        .arg(kNomeSalvataggio);
}

QString MessaggioSalvataggioNonCreato(const ErroreDb& e) {
    const QString nonCreato = QStringLiteral("Impossibile creare il file dei salvataggi %1").arg(kNomeSalvataggio);
    switch (e.genere()) {
    case ErroreDb::Genere::DiscoPieno:
        return nonCreato + QStringLiteral(": il disco è pieno. Liberare spazio sul disco e riavviare il gioco.");
    case ErroreDb::Genere::Disco:
        return nonCreato + QStringLiteral(": il disco non ha scritto il file. Controllare il disco e riavviare il gioco.");
    case ErroreDb::Genere::Memoria:
        return nonCreato + QStringLiteral(": la memoria non basta. Chiudere altri programmi e riavviare il gioco.");
    case ErroreDb::Genere::SolaLettura:
    case ErroreDb::Genere::Altro:
        break;
    }
    return nonCreato + QStringLiteral(" (%1). Rendere scrivibile la cartella DATA e riavviare il gioco.").arg(e.perGiocatore());
}

QString MessaggioSalvataggioDanneggiato() {
    QString m = QStringLiteral("Il file dei salvataggi %1 è danneggiato o non è un file di Corvana, e non può essere aperto. ")
                    .arg(kNomeSalvataggio);
    if (QFileInfo(PercorsoFile(kNomeCopia)).isFile())
        m += QStringLiteral("Esiste la copia di sicurezza %1: per riprendere da quella, chiudere il gioco e copiarla al posto di %2.")
                 .arg(kNomeCopia, kNomeSalvataggio);
    else
        m += QStringLiteral("Per ricominciare con un file nuovo, chiudere il gioco e spostare altrove %1: le partite che contiene "
                            "andranno perse.")
                 .arg(kNomeSalvataggio);
    return m + QStringLiteral(" Il file non è stato modificato.");
}

namespace {

// The logs SQLite may leave beside a file after a crash: the write-ahead
// log and the rollback journal. The log's shared index is no log: it is
// made again from the log.
const char* const kRegistri[] = {"-wal", "-journal"};

// The unit a disk gives files room in: its block, 4 KB when it will not say.
qint64 bloccoDisco(const QString& cartella) {
    struct statvfs s {};
    if (::statvfs(QFile::encodeName(cartella).constData(), &s) != 0 || s.f_frsize == 0) return 4096;
    return static_cast<qint64>(s.f_frsize);
}
// The room the disk gives a file of `byte` bytes: whole blocks, and one more
// for the disk's own records of the file (its entry in the folder, the list
// of its pieces on a disk too full to keep it in one).
qint64 postoFile(qint64 byte, qint64 blocco) { return (byte + blocco - 1) / blocco * blocco + blocco; }

// The shared index SQLite makes for a write-ahead log of `byte` bytes: 32 KB
// for every 4,096 frames the log holds (the first 32 KB for 4,062: the
// index's header takes the rest), counting every frame the file has room
// for. A frame is a page and its 24-byte header, after the log's 32-byte
// header, which names the page size; a log whose header cannot be read is
// counted in the smallest pages.
qint64 indiceRegistro(const QString& registro, qint64 byte) {
    constexpr qint64 kTestata = 32, kTestataFrame = 24, kRegione = 32 * 1024, kFramePrima = 4062, kFrameRegione = 4096;
    qint64 pagina = 512;
    QFile f(registro);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray t = f.read(kTestata);
        if (t.size() == kTestata) {
            const auto u = [&t](int i) { return static_cast<qint64>(static_cast<unsigned char>(t[i])); };
            const qint64 letta = u(8) << 24 | u(9) << 16 | u(10) << 8 | u(11);
            if (letta >= 512 && letta <= 65536 && (letta & (letta - 1)) == 0) pagina = letta;
        }
    }
    const qint64 frame = std::max<qint64>(0, byte - kTestata) / (pagina + kTestataFrame);
    return kRegione * (1 + std::max<qint64>(0, frame - kFramePrima + kFrameRegione - 1) / kFrameRegione);
}

// The bytes of free disk the check copy of the file takes beside it: the
// file and its logs, and the shared index that opening the copy makes for
// its write-ahead log, each in whole blocks of that disk.
qint64 postoCopiaDiProva(const QString& percorso) {
    const qint64 blocco = bloccoDisco(QFileInfo(percorso).absolutePath());
    qint64 byte = postoFile(QFileInfo(percorso).size(), blocco);
    for (const char* r : kRegistri)
        if (const QFileInfo registro(percorso + QLatin1String(r)); registro.exists()) byte += postoFile(registro.size(), blocco);
    // Opening the copy makes the shared index of its log.
    const QString registro = percorso + QStringLiteral("-wal");
    if (QFileInfo::exists(registro)) byte += postoFile(indiceRegistro(registro, QFileInfo(registro).size()), blocco);
    return byte;
}

// The room the check copy takes, in megabytes of 1,000,000 bytes rounded up
// to the tenth: read as either kind of megabyte, freeing that much is enough.
QString spazioCopiaDiProva(const QString& percorso) {
    const qint64 decimi = std::max<qint64>(1, (postoCopiaDiProva(percorso) + 99'999) / 100'000);
    return FormatoNumero(static_cast<double>(decimi) / 10.0, 1) + QStringLiteral(" MB");
}

}  // namespace

QString MessaggioCopiaDiProvaImpossibile(const QString& percorso) {
    return QStringLiteral("Accanto al file DATA/%1 c'è un registro delle modifiche ancora da applicare: prima di aprire il file il "
                          "gioco lo controlla su una copia nella cartella DATA, ma la copia non si è potuta scrivere (il disco è "
                          "pieno, oppure la cartella DATA è di sola lettura). Liberare sul disco almeno %2 (quanto occupano il file "
                          "e il suo registro) o rendere scrivibile la cartella DATA, poi riavviare il gioco: il file e il registro non "
                          "sono stati modificati e non si è perso nulla.")
        .arg(QFileInfo(percorso).fileName(), spazioCopiaDiProva(percorso));
}

QString MessaggioFileNonApribile(const QString& percorso) {
    return QStringLiteral("Il file DATA/%1 non si è potuto aprire: il disco è pieno o non risponde, oppure il file o la cartella "
                          "DATA non si possono leggere o scrivere. Liberare spazio sul disco o rendere leggibili e scrivibili la "
                          "cartella DATA e il file, poi riavviare il gioco: il file non è stato modificato e non si è perso nulla.")
        .arg(QFileInfo(percorso).fileName());
}

QString MessaggioBaseDanneggiata() {
    return QStringLiteral("Il database di base %1 è danneggiato o non è un file di Corvana: reinstallare il gioco per ripristinarlo.")
        .arg(kNomeBase);
}

namespace {

// The tables that tell the game's files from any other (an empty file opens
// as an empty database).
QStringList tabelleBase() { return {QStringLiteral("T_serie")}; }
QStringList tabelleSalvataggio() { return {TabellaTSerie().nome, TabellaUtenti().nome}; }

// A database of the game: it passes the quick integrity check and holds the
// game's tables.
bool fileIntegro(Database& db, const QString& schema, const QStringList& tabelle) {
    if (!db.difetti(schema).isEmpty()) return false;
    for (const QString& t : tabelle)
        if (!db.esisteTabella(t, schema)) return false;
    return true;
}

// What a check of a file on a copy found.
enum class Prova {
    Integro,
    Danneggiato,
    NonVerificabile,  // no copy could be made or opened: nothing is known of the file
};

// Whether a file opens with the password and is whole. An error of the disk
// (the copy's folder would not take what opening it needs, the log's shared
// index) says nothing of the file.
Prova apribileIntegro(const QString& percorso, const QStringList& tabelle) {
    try {
        auto db = Database::apri(percorso, PasswordGioco());
        return fileIntegro(*db, QStringLiteral("main"), tabelle) ? Prova::Integro : Prova::Danneggiato;
    } catch (const ErroreDb& e) {
        return e.delDisco() ? Prova::NonVerificabile : Prova::Danneggiato;
    }
}

bool haRegistri(const QString& percorso) {
    for (const char* r : kRegistri)
        if (QFileInfo(percorso + QLatin1String(r)).size() > 0) return true;
    return false;
}

// The copy a file is checked on lies beside it, on its own disk: a scratch
// folder elsewhere may be too small for it. The name is this process's
// alone while it holds the DATA folder; what a start cut short left there
// is removed.
QString nomeCopiaDiProva(const QString& percorso) { return percorso + QStringLiteral(".prova"); }

void rimuoviCopiaDiProva(const QString& percorso) {
    const QString copia = nomeCopiaDiProva(percorso);
    for (const char* accanto : {"", "-wal", "-journal", "-shm"}) QFile::remove(copia + QLatin1String(accanto));
}

// Copies `da` to the new file `a`, every byte checked written; false (and
// nothing left at `a`) when the disk or the folder does not take it.
bool copiaFile(const QString& da, const QString& a) {
    QFile sorgente(da), copia(a);
    if (!sorgente.open(QIODevice::ReadOnly) || !copia.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    bool fatta = true;
    QByteArray blocco;
    while (fatta && !(blocco = sorgente.read(1 << 20)).isEmpty()) fatta = copia.write(blocco) == blocco.size();
    fatta = fatta && sorgente.error() == QFileDevice::NoError && copia.flush();
    copia.close();
    fatta = fatta && copia.error() == QFileDevice::NoError;
    if (!fatta) QFile::remove(a);
    return fatta;
}

// Whether a copy of the file, with the logs beside it or alone, opens and is
// whole: the copy takes what SQLite does to a file with logs (applying them,
// folding them in at the end), never the file. Nothing lies at the copy's
// place (apriControllato() removed it), and nothing is left there.
Prova copiaIntegra(const QString& percorso, const QStringList& tabelle, bool conRegistri) {
    const QString copia = nomeCopiaDiProva(percorso);
    struct Pulizia {
        const QString& percorso;
        ~Pulizia() { rimuoviCopiaDiProva(percorso); }
    } pulizia{percorso};
    if (!copiaFile(percorso, copia)) return Prova::NonVerificabile;
    if (conRegistri)
        for (const char* r : kRegistri)
            if (QFileInfo::exists(percorso + QLatin1String(r)) && !copiaFile(percorso + QLatin1String(r), copia + QLatin1String(r)))
                return Prova::NonVerificabile;
    return apribileIntegro(copia, tabelle);
}

// Sets the logs beside `percorso` aside, each under a name of its own
// (".estraneo", then ".estraneo2", …): the names given.
QStringList mettiDaParte(const QString& percorso) {
    QStringList messi;
    for (const char* r : kRegistri) {
        const QString registro = percorso + QLatin1String(r);
        if (!QFileInfo::exists(registro)) continue;
        QString nome = registro + QStringLiteral(".estraneo");
        for (int n = 2; QFileInfo::exists(nome); ++n) nome = registro + QStringLiteral(".estraneo%1").arg(n);
        if (!QFile::rename(registro, nome))
            throw ErroreDb(
                QStringLiteral("Impossibile mettere da parte il file %1: rendere scrivibile la cartella DATA e riavviare il gioco.")
                    .arg(QFileInfo(registro).fileName()));
        messi << nome;
    }
    // The shared index of a log no longer there.
    QFile::remove(percorso + QStringLiteral("-shm"));
    return messi;
}

// Opens a database file the game uses, checked: a regular file that opens
// with the password and is whole. Anything else is refused with
// `danneggiato`, and nothing is written to it.
//
// Logs beside the file are checked on a copy before the file is opened
// where it lies (opening it there would apply them, and closing a refused
// one would fold a log into it and delete it). A log the file is whole with
// is its own. Logs the file is whole only without belong to another file (a
// stale log beside a backup put back in the save's place): they are set
// aside, never applied, and their new names added to `daParte`.
std::unique_ptr<Database> apriControllato(const QString& percorso, const QStringList& tabelle, const QString& danneggiato,
                                          QStringList& daParte) {
    if (!QFileInfo(percorso).isFile()) throw ErroreDb(danneggiato);
    // What a start cut short left of the check copy (the copy, its log) is
    // removed: it would stand in the new copy's way.
    rimuoviCopiaDiProva(percorso);
    if (haRegistri(percorso)) {
        const auto controlla = [&](bool conRegistri) {
            const Prova p = copiaIntegra(percorso, tabelle, conRegistri);
            if (p == Prova::NonVerificabile) throw ErroreDb(MessaggioCopiaDiProvaImpossibile(percorso));
            return p == Prova::Integro;
        };
        if (!controlla(true)) {
            if (!controlla(false)) throw ErroreDb(danneggiato);
            daParte << mettiDaParte(percorso);
        }
    }
    std::unique_ptr<Database> db;
    try {
        db = Database::apri(percorso, PasswordGioco());
    } catch (const ErroreDb& e) {
        // The disk would not take what opening needs (the log's shared
        // index): that says nothing of the file.
        throw ErroreDb(e.delDisco() ? MessaggioFileNonApribile(percorso) : danneggiato, e.codice());
    }
    if (!fileIntegro(*db, QStringLiteral("main"), tabelle)) throw ErroreDb(danneggiato);
    return db;
}

// The save is played writing ahead to its log (apriSalvataggio()), whose
// shared index the disk must take beside it: switching to the log rewrites
// the file before the index is made, so a disk that cannot take it is found
// here first, on a scratch file of the check copy's name, and the save is
// refused untouched. A folder that takes no file is a read-only one.
void provaRegistro(const QString& percorso, Database& db) {
    try {
        Database::provaScritturaAnticipata(nomeCopiaDiProva(percorso), db.scalar(QStringLiteral("PRAGMA main.page_size")).toInt());
    } catch (const ErroreDb& e) {
        if (!QFileInfo(QFileInfo(percorso).absolutePath()).isWritable()) throw ErroreDb(MessaggioSolaLettura(), e.codice());
        throw ErroreDb(MessaggioFileNonApribile(percorso), e.codice());
    }
}

// ---- one process owns the DATA folder

// The lock on the DATA folder this process holds: an advisory lock on the
// folder itself (nothing is written in it), released when the process ends
// however it ends. A child process does not own its parent's.
struct Possesso {
    int fd = -1;
    pid_t processo = 0;
};
Possesso& possesso() {
    static Possesso p;
    return p;
}

void lasciaCartella() {
    Possesso& p = possesso();
    if (p.fd >= 0 && p.processo == ::getpid()) ::close(p.fd);
    p = {};
}

}  // namespace

QString MessaggioCartellaInUso() {
    return QStringLiteral("La cartella DATA del gioco (%1) è già in uso da un'altra finestra di Corvana o dal simulatore: "
                          "una sola alla volta può giocare le partite salvate. Chiudere l'altra e avviare di nuovo il gioco.")
        .arg(QDir::toNativeSeparators(QFileInfo(PercorsoFile(QStringLiteral("DATA"))).absoluteFilePath()));
}

namespace {

// Takes the DATA folder for this process, or throws the game's message when
// another process holds it.
void prendiCartella() {
    lasciaCartella();
    const QByteArray cartella = QFile::encodeName(PercorsoFile(QStringLiteral("DATA")));
    const int fd = ::open(cartella.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // no folder to share: the files' own checks speak
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        throw ErroreDb(MessaggioCartellaInUso());
    }
    possesso() = {fd, ::getpid()};
}

bool& commitVeloci() {
    static bool veloci = false;
    return veloci;
}

auto partiAvvio(const Possesso& p, const bool& veloci) {
    const auto& [fd, processo] = p;
    return std::tie(fd, processo, veloci);
}

// As a new process: no folder held, every commit synced.
const AzzeraStato azzeraAvvio(
    "avvio",
    [] {
        lasciaCartella();
        commitVeloci() = false;
    },
    [] {
        // a folder held (the root, read only, no lock taken), which the reset lets go
        lasciaCartella();
        possesso() = {::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC), ::getpid()};
        commitVeloci() = true;
    },
    [] {
        const Possesso nessuno;
        const bool no = false;
        return ConfrontaParti({"possesso.fd", "possesso.processo", "commitVeloci"}, partiAvvio(possesso(), commitVeloci()),
                              partiAvvio(nessuno, no));
    });

// The game's connection to the save. `tenuta`, a connection to the save
// held until this one is open, gives it the file's key already derived; it
// is let go before the file is switched to its log.
void apriSalvataggio(ConnessioneTenuta tenuta = {}) {
    Contesto& c = ctx();
    c.DbSalvataggio.reset();
    auto db = Database::apri(PercorsoSalvataggio(), c.PasswordDb);
    tenuta.lascia();
    db->scritturaAnticipata(commitVeloci() ? Database::Sincronia::Ripiego : Database::Sincronia::Commit);
    db->attach(PercorsoBase(), QStringLiteral("base"), c.PasswordDb);
    c.DbSalvataggio = std::move(db);
}

}  // namespace

QString DifettiFileGioco() {
    Database& db = DbSav();
    if (!fileIntegro(db, QStringLiteral("main"), tabelleSalvataggio())) return MessaggioSalvataggioDanneggiato();
    if (!fileIntegro(db, QStringLiteral("base"), tabelleBase())) return MessaggioBaseDanneggiata();
    if (!db.scrivibile()) return MessaggioSolaLettura();
    return {};
}

void RiapriSalvataggio() { apriSalvataggio(); }

void ImpostaCommitVeloci(bool veloci) { commitVeloci() = veloci; }

void ChiudiDatabase() {
    ctx().DbSalvataggio.reset();
    ctx().DbBase.reset();
    lasciaCartella();
}

QString MessaggioRegistriDaParte(const QStringList& nomi) {
    QStringList relativi;
    for (const QString& n : nomi) relativi << QStringLiteral("DATA/") + QFileInfo(n).fileName();
    return QStringLiteral("Accanto ai file del gioco c'era un registro delle modifiche che non appartiene al file accanto a cui si trovava "
                          "(per esempio dopo aver rimesso al suo posto la copia di sicurezza): non è stato applicato ed è stato "
                          "conservato a parte come %1. Il gioco riprende dai file così come sono.")
        .arg(relativi.join(QStringLiteral(", ")));
}

QString AvviaGioco() {
    Contesto& c = ctx();
    c.SlotCarriera = 84;
    c.IdSquadraUtente = 2;
    c.PasswordDb = PasswordGioco();
    ChiudiDatabase();
    if (!QFileInfo::exists(PercorsoBase()))
        throw ErroreDb(QStringLiteral("Manca il database di base DATA/BASE.vrn nella cartella del gioco (%1).").arg(PercorsoGioco()));
    // Both files are checked before either is used: a damaged one is
    // refused whole, never opened halfway and never written.
    prendiCartella();
    QStringList daParte;
    auto base = apriControllato(PercorsoBase(), tabelleBase(), MessaggioBaseDanneggiata(), daParte);
    // The save's page key is derived once for the start (a new save's when
    // it is made, otherwise at its check; a check on a copy, for logs beside
    // the file, derives it for the copy): until the game's own connection is
    // open, one connection to the file stays open, and the key dies with the
    // file's last connection as always. The base's stays open as DbBase.
    ConnessioneTenuta creato;
    if (!QFileInfo::exists(PercorsoSalvataggio())) {
        try {
            creato = CreaSav(PercorsoSalvataggio(), c.PasswordDb);
        } catch (const ErroreDb& e) {
            throw ErroreDb(MessaggioSalvataggioNonCreato(e), e.codice());
        }
    }
    auto controllato = apriControllato(PercorsoSalvataggio(), tabelleSalvataggio(), MessaggioSalvataggioDanneggiato(), daParte);
    creato.lascia();
    // The log's room first: on a full disk the check that the save can be
    // written would leave its empty journal beside it.
    provaRegistro(PercorsoSalvataggio(), *controllato);
    if (!controllato->scrivibile()) throw ErroreDb(MessaggioSolaLettura());
    apriSalvataggio(ConnessioneTenuta(std::move(controllato)));
    c.DbBase = std::move(base);
    const AnnoModello anno = LeggiAnno(PercorsoFile(QStringLiteral("DATA/Anno.txt")));
    c.DataInizio = anno.dataInizio;
    c.AnnoBase = anno.annoBase;
    c.ColoreNormale = 0x000000;
    c.ColoreEvidenza = 0x00C000;
    return daParte.isEmpty() ? QString() : MessaggioRegistriDaParte(daParte);
}

}  // namespace corvana
