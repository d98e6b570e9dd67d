/*
 * Gives tests a temporary installation folder that the game's path points at for the object's
 * lifetime, and the built game's paths. The constructor records the earlier path, builds DATA,
 * Graphics and Sound, and may copy the built base in. It then points the game at the new folder
 * and clears the file cache, as every method that changes files or the path does. The destructor
 * restores the earlier path, or the temporary root when there was none.
 */
#include "support/Supporto.h"
#include "platform/files/Percorsi.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace corvana::test {

namespace {

// Where a CartellaGioco leaves the game's installation folder when there
// was none before it: one with none of the game's files, so that a later
// write lands there and not under the root, where an unset folder leads.
QString Nessuna() { return QDir::tempPath(); }

}  // namespace

// precedente_ is read before ImpostaPercorsoGioco below replaces it. Clearing the cache afterwards
// stops file lookups made under the earlier folder from being reused.
CartellaGioco::CartellaGioco(bool conBase) : precedente_(PercorsoGioco()) {
    QDir d(dir_.path());
    for (const char* sub : {"DATA", "Graphics", "Sound"}) d.mkpath(QLatin1String(sub));
    if (conBase) QFile::copy(CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn"), file(QStringLiteral("DATA/BASE.vrn")));
    ImpostaPercorsoGioco(dir_.path());
    SvuotaCacheFile();
}

CartellaGioco::~CartellaGioco() {
    // An empty earlier path becomes the system temp folder, which CartellaGiocoDelTest then treats
    // as not a test folder.
    ImpostaPercorsoGioco(precedente_.isEmpty() ? Nessuna() : precedente_);
    SvuotaCacheFile();
}

bool CartellaGiocoDelTest() { return !PercorsoGioco().isEmpty() && QDir(PercorsoGioco()) != QDir(Nessuna()); }

QString CartellaGioco::percorso() const { return dir_.path() + u'/'; }
QString CartellaGioco::file(const QString& relativo) const { return percorso() + relativo; }

// Creates the missing parent folders first. If the file cannot be opened, nothing is written and
// no error is reported.
void CartellaGioco::scrivi(const QString& relativo, const QByteArray& contenuto) const {
    const QString p = file(relativo);
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(contenuto);
}

void CartellaGioco::copiaGrafica() const {
    const QString origine = CartellaGiocoCostruita() + QStringLiteral("Graphics");
    QDirIterator it(origine, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        // Each file keeps its path relative to the built Graphics folder, so subfolders are
        // rebuilt under this installation.
        const QString d = percorso() + QStringLiteral("Graphics/") + QDir(origine).relativeFilePath(f);
        QDir().mkpath(QFileInfo(d).absolutePath());
        QFile::copy(f, d);
    }
    SvuotaCacheFile();
}

void CartellaGioco::collegaGrafica() const {
    const QString qui = percorso() + QStringLiteral("Graphics");
    // The Graphics folder the constructor made is removed first, so the link can take its place.
    QDir(qui).removeRecursively();
    QFile::link(CartellaGiocoCostruita() + QStringLiteral("Graphics"), qui);
    SvuotaCacheFile();
}

QString CartellaGiocoCostruita() { return QStringLiteral(CORVANA_GAME_DIR "/"); }
QString SorgenteProgetto() { return QStringLiteral(CORVANA_SOURCE_DIR "/"); }

}  // namespace corvana::test
