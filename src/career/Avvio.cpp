#include "career/Avvio.h"
#include "career/Schema.h"
#include "core/Contesto.h"
#include "platform/files/Percorsi.h"

#include <QFile>
#include <QFileInfo>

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

QString messaggioSolaLettura() {
    return QStringLiteral("Il file dei salvataggi %1 non si può scrivere: il file o la cartella DATA sono di sola lettura. "
                          "Il gioco salva le partite a ogni azione: rendere scrivibili la cartella DATA e il file, poi riavviare il gioco.")
        .arg(kNomeSalvataggio);
}

}  // namespace

QString MessaggioSalvataggioDanneggiato() {
    QString m = QStringLiteral("Il file dei salvataggi %1 è danneggiato o non è un file di Corvana, e non può essere aperto. ").arg(kNomeSalvataggio);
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

// Opens a database file the game uses, checked: a regular file that opens
// with the password and is whole. Anything else is refused with
// `danneggiato`; nothing is written to it.
std::unique_ptr<Database> apriControllato(const QString& percorso, const QStringList& tabelle, const QString& danneggiato) {
    if (!QFileInfo(percorso).isFile()) throw ErroreDb(danneggiato);
    std::unique_ptr<Database> db;
    try {
        db = Database::apri(percorso, PasswordGioco());
    } catch (const ErroreDb& e) {
        throw ErroreDb(danneggiato, e.codice());
    }
    if (!fileIntegro(*db, QStringLiteral("main"), tabelle)) throw ErroreDb(danneggiato);
    return db;
}

void apriSalvataggio() {
    Contesto& c = ctx();
    c.DbSalvataggio.reset();
    auto db = Database::apri(PercorsoSalvataggio(), c.PasswordDb);
    db->scritturaAnticipata();
    db->attach(PercorsoBase(), QStringLiteral("base"), c.PasswordDb);
    c.DbSalvataggio = std::move(db);
}

}  // namespace

QString DifettiFileGioco() {
    Database& db = DbSav();
    if (!fileIntegro(db, QStringLiteral("main"), tabelleSalvataggio())) return MessaggioSalvataggioDanneggiato();
    if (!fileIntegro(db, QStringLiteral("base"), tabelleBase())) return MessaggioBaseDanneggiata();
    if (!db.scrivibile()) return messaggioSolaLettura();
    return {};
}

void RiapriSalvataggio() { apriSalvataggio(); }

void ChiudiDatabase() {
    ctx().DbSalvataggio.reset();
    ctx().DbBase.reset();
}

void AvviaGioco() {
    Contesto& c = ctx();
    c.SlotCarriera = 84;
    c.IdSquadraUtente = 2;
    c.PasswordDb = PasswordGioco();
    ChiudiDatabase();
    if (!QFileInfo::exists(PercorsoBase()))
        throw ErroreDb(QStringLiteral("Manca il database di base DATA/BASE.vrn nella cartella del gioco (%1).").arg(PercorsoGioco()));
    // Both files are checked before either is used: a damaged one is
    // refused whole, never opened halfway and never written.
    auto base = apriControllato(PercorsoBase(), tabelleBase(), MessaggioBaseDanneggiata());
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
    if (!apriControllato(PercorsoSalvataggio(), tabelleSalvataggio(), MessaggioSalvataggioDanneggiato())->scrivibile())
        throw ErroreDb(messaggioSolaLettura());
    apriSalvataggio();
    c.DbBase = std::move(base);
    const AnnoModello anno = LeggiAnno(PercorsoFile(QStringLiteral("DATA/Anno.txt")));
    c.DataInizio = anno.dataInizio;
    c.AnnoBase = anno.annoBase;
    c.ColoreNormale = 0x000000;
    c.ColoreEvidenza = 0x00C000;
}

}  // namespace corvana
