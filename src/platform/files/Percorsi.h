#pragma once
// The installation folder and the lookup of every file under it. Paths in
// the game are written with either slash and in any letter case; a .gif,
// .jpg or .ico name may be served by a .png of the same stem.
#include <QString>
#include <QStringList>

namespace corvana {

// The installation folder, with a trailing "/". Set once at start-up.
QString PercorsoGioco();
void ImpostaPercorsoGioco(const QString& cartella);
// The folder of the executable, or CORVANA_DIR when set.
QString CartellaInstallazione(const QString& cartellaEseguibile);

// Full path of an existing file under the installation folder (or under
// `radice` when given), or an empty text when there is none.
QString RisolviFile(const QString& relativo, const QString& radice = {});
// Full path for a file to be written (existing folders matched by case).
QString PercorsoFile(const QString& relativo);
// File names in a folder matching a wildcard ("*.jpg"), case-insensitive.
QStringList ElencaFile(const QString& cartellaRelativa, const QString& filtro);
void SvuotaCacheFile();

// The first `righe` lines of a small text file of the game's own (a
// settings file the player may have edited): nothing when the path is not a
// regular file (a folder, a device, a pipe) or holds more than `massimo`
// bytes. Lines end in "\n", "\r\n" or "\r"; missing lines are not added.
QStringList LeggiRigheBrevi(const QString& percorso, int righe, qint64 massimo = 4096);

}  // namespace corvana
