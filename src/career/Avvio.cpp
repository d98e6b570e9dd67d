#include "career/Avvio.h"
#include "career/Schema.h"
#include "core/Contesto.h"
#include "platform/files/Percorsi.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace corvana {

QString PercorsoSalvataggio() { return PercorsoFile(QStringLiteral("DATA/CORVANA.sav")); }
QString PercorsoBase() { return PercorsoFile(QStringLiteral("DATA/BASE.vrn")); }

AnnoModello LeggiAnno(const QString& percorsoFile) {
    AnnoModello r;
    QFile f(percorsoFile);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return r;
    QTextStream in(&f);
    QString riga;
    if (in.readLineInto(&riga)) {
        if (const auto d = Data::daTesto(riga)) r.dataInizio = *d;
    }
    if (in.readLineInto(&riga)) {
        const double anno = Val(riga);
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
void apriSalvataggio() {
    Contesto& c = ctx();
    c.DbSalvataggio.reset();
    auto db = Database::apri(PercorsoSalvataggio(), c.PasswordDb);
    db->attach(PercorsoBase(), QStringLiteral("base"), c.PasswordDb);
    c.DbSalvataggio = std::move(db);
}
}  // namespace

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
    if (!QFileInfo::exists(PercorsoSalvataggio())) CreaSav(PercorsoSalvataggio(), c.PasswordDb);
    apriSalvataggio();
    c.DbBase = Database::apri(PercorsoBase(), c.PasswordDb);
    const AnnoModello anno = LeggiAnno(PercorsoFile(QStringLiteral("DATA/Anno.txt")));
    c.DataInizio = anno.dataInizio;
    c.AnnoBase = anno.annoBase;
    c.ColoreNormale = 0x000000;
    c.ColoreEvidenza = 0x00C000;
}

}  // namespace corvana
