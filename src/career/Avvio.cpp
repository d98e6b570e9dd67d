#include "career/Avvio.h"
#include "career/Schema.h"
#include "core/Contesto.h"
#include "platform/base/Stato.h"
#include "platform/files/Percorsi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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

void CreaSav(const QString& percorso, const QString& password) {
    const QString temporaneo = percorso + QStringLiteral(".tmp");
    QFile::remove(temporaneo);
    try {
        {
            auto db = Database::apri(temporaneo, password, true);
            Transazione t(*db);
            db->exec(SqlCreaTabella(TabellaTSerie()));
            db->exec(SqlCreaTabella(TabellaUtenti()));
            t.conferma();
        }
        if (!QFile::rename(temporaneo, percorso))
            throw ErroreDb(QStringLiteral("Impossibile creare il file dei salvataggi %1.").arg(QFileInfo(percorso).fileName()));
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

// Whether a file opens with the password and is whole.
bool apribileIntegro(const QString& percorso, const QStringList& tabelle) {
    try {
        auto db = Database::apri(percorso, PasswordGioco());
        return fileIntegro(*db, QStringLiteral("main"), tabelle);
    } catch (const ErroreDb&) {
        return false;
    }
}

// The logs SQLite may leave beside a file after a crash: the write-ahead
// log and the rollback journal. The log's shared index is no log: it is
// made again from the log.
const char* const kRegistri[] = {"-wal", "-journal"};

bool haRegistri(const QString& percorso) {
    for (const char* r : kRegistri)
        if (QFileInfo(percorso + QLatin1String(r)).size() > 0) return true;
    return false;
}

// Whether a copy of the file, with the logs beside it or alone, opens and is
// whole: opened in a scratch folder, the copy takes what SQLite does to a
// file with logs (applying them, folding them in at the end), never the file.
bool copiaIntegra(const QString& percorso, const QStringList& tabelle, bool conRegistri) {
    QTemporaryDir prova;
    const QString copia = prova.filePath(QStringLiteral("prova.sav"));
    const auto copiaScrivibile = [](const QString& da, const QString& a) {
        return QFile::copy(da, a) && QFile::setPermissions(a, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    };
    if (!prova.isValid() || !copiaScrivibile(percorso, copia)) return false;
    if (conRegistri)
        for (const char* r : kRegistri)
            if (QFileInfo::exists(percorso + QLatin1String(r)) && !copiaScrivibile(percorso + QLatin1String(r), copia + QLatin1String(r)))
                return false;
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
    if (haRegistri(percorso) && !copiaIntegra(percorso, tabelle, true)) {
        if (!copiaIntegra(percorso, tabelle, false)) throw ErroreDb(danneggiato);
        daParte << mettiDaParte(percorso);
    }
    std::unique_ptr<Database> db;
    try {
        db = Database::apri(percorso, PasswordGioco());
    } catch (const ErroreDb& e) {
        throw ErroreDb(danneggiato, e.codice());
    }
    if (!fileIntegro(*db, QStringLiteral("main"), tabelle)) throw ErroreDb(danneggiato);
    return db;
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

// As a new process: no folder held, every commit synced.
const AzzeraStato azzeraAvvio(
    "avvio",
    [] {
        lasciaCartella();
        commitVeloci() = false;
    },
    [] {
        possesso().processo = ::getpid();
        commitVeloci() = true;
    },
    [] { return possesso().fd < 0 && possesso().processo == 0 && !commitVeloci(); });

void apriSalvataggio() {
    Contesto& c = ctx();
    c.DbSalvataggio.reset();
    auto db = Database::apri(PercorsoSalvataggio(), c.PasswordDb);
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
    if (!QFileInfo::exists(PercorsoSalvataggio())) {
        try {
            CreaSav(PercorsoSalvataggio(), c.PasswordDb);
        } catch (const ErroreDb& e) {
            throw ErroreDb(QStringLiteral("Impossibile creare il file dei salvataggi %1 (%2). Rendere scrivibile la cartella DATA e "
                                          "riavviare il gioco.")
                               .arg(kNomeSalvataggio, e.messaggio()),
                           e.codice());
        }
    }
    if (!apriControllato(PercorsoSalvataggio(), tabelleSalvataggio(), MessaggioSalvataggioDanneggiato(), daParte)->scrivibile())
        throw ErroreDb(MessaggioSolaLettura());
    apriSalvataggio();
    c.DbBase = std::move(base);
    const AnnoModello anno = LeggiAnno(PercorsoFile(QStringLiteral("DATA/Anno.txt")));
    c.DataInizio = anno.dataInizio;
    c.AnnoBase = anno.annoBase;
    c.ColoreNormale = 0x000000;
    c.ColoreEvidenza = 0x00C000;
    return daParte.isEmpty() ? QString() : MessaggioRegistriDaParte(daParte);
}

}  // namespace corvana
