/*
 * Produces played seasons for tests by running the external simulator on an installation, and
 * caches each result in a folder named after the seed, club, days, the simulator's build and a
 * digest of the base, so every such combination is simulated once and then reused. Each folder is
 * made under a file lock, in a ".tmp" sibling that is renamed into place once the run succeeds,
 * and folders of an older generation are deleted. CalcolatoUnaVoltaSu caches bytes a test computes
 * inside a season folder the same way, keyed by the test program's build. The remaining functions
 * copy a season's data into another folder, start the game in-process on it and later close it
 * again.
 */
#include "support/StagioneGiocata.h"
#include "support/Supporto.h"

#include "career/Avvio.h"
#include "core/Contesto.h"
#include "core/Porte.h"
#include "frame/Ricostruzione.h"
#include "matchday/CollegaGioco.h"
#include "matchday/Giornata.h"
#include "matchday/UtenteAutomatico.h"
#include "platform/base/Casuale.h"
#include "platform/base/Stato.h"
#include "season/FineStagione.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <utility>

namespace corvana::test {

namespace {

QString simulatore() { return CartellaGiocoCostruita() + QStringLiteral("corvana-sim"); }

// A program's build as a name can hold it: its time and its size.
QString Build(const QFileInfo& programma) {
    // For a file last modified at 1000 ms with 512 bytes this gives "1000-512".
    return QStringLiteral("%1-%2").arg(programma.lastModified().toMSecsSinceEpoch()).arg(programma.size());
}

// The base database of the installation `installazione` as a name can hold
// it: a digest of its contents (empty when it cannot be read). A base made
// anew from changed data is another base, whatever its time or size.
QString ImprontaBase(const QString& installazione) {
    QFile base(installazione + QStringLiteral("DATA/BASE.vrn"));
    QCryptographicHash h(QCryptographicHash::Sha1);
    // Empty is the caller's signal that the base is missing or could not be read.
    if (!base.open(QIODevice::ReadOnly) || !h.addData(&base)) return {};
    // Only the first 16 hex characters (8 bytes of the SHA-1) go into the name.
    return QString::fromLatin1(h.result().toHex().left(16));
}

// Keeps in `cartella` only what belongs to the generation `attuale` (the
// entries named `prefisso` + a generation + an ending): a new build of the
// simulator, of the base or of a test program makes the entries of the
// generation before it useless, and they would pile up build after build.
void TieniSoloLaGenerazione(const QString& cartella, const QString& prefisso, const QRegularExpression& generazione,
                            const QString& attuale) {
    QDir dir(cartella);
    for (const QFileInfo& voce : dir.entryInfoList({prefisso + u'*'}, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch m = generazione.match(voce.fileName().mid(prefisso.size()));
        // Entries whose remainder after the prefix does not match are left alone; capture group 1
        // is the generation compared with `attuale`.
        if (!m.hasMatch() || m.captured(1) == attuale) continue;
        if (voce.isDir()) QDir(voce.filePath()).removeRecursively();
        else QFile::remove(voce.filePath());
    }
}

// Output is read even when the run fails, so callers can report it. The wait has no timeout. A
// process that did not start, did not finish or crashed gives -1 rather than an exit code.
int simula(const QString& installazione, const QStringList& argomenti, QString* uscita) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CORVANA_DIR"), installazione);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(simulatore(), argomenti);
    const bool finito = p.waitForFinished(-1);
    if (uscita) *uscita = QString::fromUtf8(p.readAll());
    if (!finito || p.exitStatus() != QProcess::NormalExit) return -1;
    return p.exitCode();
}

}  // namespace

int Simula(const QStringList& argomenti, QString* uscita) { return simula(CartellaGiocoCostruita(), argomenti, uscita); }

QString StagioneGiocata(int seme, QString* errore, int squadra, int giorni) {
    return StagioneGiocataSu(CartellaGiocoCostruita(), seme, errore, squadra, giorni);
}

QString StagioneGiocataSu(const QString& installazione, int seme, QString* errore, int squadra, int giorni) {
    // The same build of the simulator on the same base gives the same season.
    const QString base = ImprontaBase(installazione);
    if (base.isEmpty()) {
        if (errore) *errore = QStringLiteral("base illeggibile: ") + installazione + QStringLiteral("DATA/BASE.vrn");
        return {};
    }
    const QFileInfo sim(simulatore());
    QString chiave = QString::number(seme);
    if (squadra) chiave += QStringLiteral("-%1").arg(squadra);
    if (giorni) chiave += QStringLiteral("-g%1").arg(giorni);
    // With seme 7, squadra 3 and giorni 10 the key is "7-3-g10", and the name is
    // "stagione-7-3-g10-1000-512-" followed by the base digest.
    const QString nome = QStringLiteral("stagione-%1-%2-%3").arg(chiave, Build(sim), base);
    const QString radice = installazione + QStringLiteral("../prove/");
    const QString cartella = radice + nome;
    const QString pronto = cartella + QStringLiteral("/DATA/CORVANA.sav");
    // The save exists in the folder only after the final rename, so its presence means the season
    // is complete; this check skips the lock.
    if (QFile::exists(pronto)) return cartella;
    QDir().mkpath(radice);
    QLockFile blocco(cartella + QStringLiteral(".lock"));
    // A zero stale time keeps a long-held lock from being taken over, so a second process blocks
    // in lock() until the first releases it.
    blocco.setStaleLockTime(0);
    if (!blocco.lock()) {
        if (errore) *errore = QStringLiteral("impossibile bloccare ") + cartella;
        return {};
    }
    // Another process may have finished this season while this one waited for the lock.
    if (QFile::exists(pronto)) return cartella;
    // A new generation: the seasons of the simulator's or the base's
    // generation before it are of no further use.
    const QString generazione = QStringLiteral("%1-%2").arg(Build(sim), base);
    // The lazy prefix swallows the key, so "7-3-g10-1000-512-ab12.lock" yields "1000-512-ab12". A
    // shorter prefix fails because "g" or "-" cannot fall inside the captured parts.
    static const QRegularExpression stagioni(QStringLiteral("^[0-9g-]+?-([0-9]+-[0-9]+-[0-9a-f]+)(\\.lock|\\.tmp)?$"));
    TieniSoloLaGenerazione(radice, QStringLiteral("stagione-"), stagioni, generazione);
    const QString temporanea = cartella + QStringLiteral(".tmp");
    // Clears what an interrupted earlier run left in the temporary folder.
    QDir(temporanea).removeRecursively();
    QString uscita;
    QStringList argomenti{QStringLiteral("--seed"), QString::number(seme), QStringLiteral("--folder"), temporanea};
    if (giorni) argomenti << QStringLiteral("--days") << QString::number(giorni);
    else argomenti << QStringLiteral("--until") << QStringLiteral("playoffs-end");
    if (squadra) argomenti << QStringLiteral("--club") << QString::number(squadra) << QStringLiteral("--mode") << QStringLiteral("N");
    const int codice = simula(installazione, argomenti, &uscita);
    // A failed rename is reported as well, with exit code 0. Only the last 2000 characters of
    // output are kept.
    if (codice != 0 || !QDir().rename(temporanea, cartella)) {
        if (errore) *errore = QStringLiteral("simulatore uscito con %1:\n%2").arg(codice).arg(uscita.right(2000));
        return {};
    }
    return cartella;
}

QByteArray CalcolatoUnaVolta(int seme, int squadra, const QString& nome, const std::function<QByteArray(bool& valido)>& calcola,
                             const std::function<void()>& intanto, QString* errore) {
    return CalcolatoUnaVoltaSu(StagioneGiocata(seme, errore, squadra), nome, calcola, intanto, errore);
}

// `intanto` runs at most once per call, on every return path. When another process holds the lock
// it runs before waiting, so the caller's work overlaps the wait. `calcola` sets `valido`; an
// invalid result is still returned but never stored.
QByteArray CalcolatoUnaVoltaSu(const QString& stagione, const QString& nome, const std::function<QByteArray(bool& valido)>& calcola,
                               const std::function<void()>& intanto, QString* errore) {
    bool fatto = false;
    const auto lavora = [&] {
        if (intanto && !std::exchange(fatto, true)) intanto();
    };
    if (stagione.isEmpty()) {
        lavora();
        return {};
    }
    // This build of the test program: its file, as the season's name holds the simulator's.
    const QFileInfo programma(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
    const QString cartella = stagione + QStringLiteral("/calcolati/");
    const QString file = cartella + QStringLiteral("%1-%2").arg(nome, Build(programma));
    const auto leggi = [&](QByteArray& r) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) return false;
        r = f.readAll();
        return true;
    };
    QByteArray r;
    if (leggi(r)) {
        lavora();
        return r;
    }
    QDir().mkpath(cartella);
    QLockFile blocco(file + QStringLiteral(".lock"));
    blocco.setStaleLockTime(0);
    // A non-blocking attempt first, so `intanto` runs only when there is a real wait.
    if (!blocco.tryLock(0)) {
        lavora();
        if (!blocco.lock()) {
            if (errore) *errore = QStringLiteral("impossibile bloccare ") + file;
            return {};
        }
    }
    // A process that held the lock before this one may already have written the file.
    if (!leggi(r)) {
        // what an earlier build of this test program worked out goes
        static const QRegularExpression build(QStringLiteral("^([0-9]+-[0-9]+)(\\.lock|\\.tmp)?$"));
        TieniSoloLaGenerazione(cartella, nome + u'-', build, Build(programma));
        bool valido = false;
        r = calcola(valido);
        QFile f(file + QStringLiteral(".tmp"));
        // Writing through ".tmp" and renaming means readers never see a partial file. A failed
        // write leaves no cached file, so the next call computes again.
        if (valido && f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(r) == r.size() && f.flush()) {
            f.close();
            QFile::rename(f.fileName(), file);
        }
    }
    // Unlocking before `intanto` lets other processes read the file while it runs.
    blocco.unlock();
    lavora();
    return r;
}

// Copies the base, the save and the save's "-wal" file when the origin has one. Each old copy is
// removed first, so the destination ends up matching the origin, including having no "-wal" file
// when the origin has none. Any other failed copy returns false.
bool CopiaDatiInstallazione(const QString& da, const QString& a) {
    QDir(a).mkpath(QStringLiteral("DATA"));
    for (const char* f : {"DATA/BASE.vrn", "DATA/CORVANA.sav", "DATA/CORVANA.sav-wal"}) {
        const QString origine = QDir(da).filePath(QLatin1String(f)), copia = QDir(a).filePath(QLatin1String(f));
        QFile::remove(copia);
        const bool registro = QLatin1String(f).endsWith(QLatin1String("-wal"));
        if ((!registro || QFile::exists(origine)) && !QFile::copy(origine, copia)) return false;
    }
    return true;
}

bool CopiaStagioneGiocata(int seme, const QString& cartella, int squadra, int giorni) {
    const QString origine = StagioneGiocata(seme, nullptr, squadra, giorni);
    return !origine.isEmpty() && CopiaDatiInstallazione(origine, cartella);
}

// Returns 0 when the season cannot be played or copied, otherwise the career slot.
int AvviaStagioneGiocata(int seme, const QString& cartella, int squadra, int giorni) {
    if (!CopiaStagioneGiocata(seme, cartella, squadra, giorni)) return 0;
    return AvviaComeIlSimulatore(seme);
}

// The career slot is taken as the smallest ID in UTENTI of the save once the game has started.
int AvviaComeIlSimulatore(int seme) {
    ResetStato();
    ImpostaSeme(static_cast<quint64>(seme));
    AvviaGioco();
    CollegaLogicaGioco();
    ImpostaUtenteAttento();
    ctx().SlotCarriera = DbSav().scalar(QStringLiteral("SELECT MIN(ID) FROM UTENTI")).toInt();
    return ctx().SlotCarriera;
}

// Ports are cleared first, then the database is closed, then the state is reset.
void ChiudiStagioneGiocata() {
    porte() = Porte{};
    ChiudiDatabase();
    ResetStato();
}

}  // namespace corvana::test
