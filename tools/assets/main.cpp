// corvana-assets: draws the game's pictures and sounds into the installation
// folder. Usage:
//   corvana-assets --dati data/assets --uscita <game dir> [--base DATA/BASE.vrn]
//                  [--timbro <stamp>] [--foglio <contact sheet.png>]
#include "Generatore.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

// Options are read as flag and value pairs starting after the program name. An unrecognised flag
// stops the run with exit code 2. The same code is used when --dati or --uscita is missing.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    corvana::assets::Opzioni o;
    const QStringList a = app.arguments();
    for (int i = 1; i + 1 < a.size(); i += 2) {
        const QString& k = a[i];
        const QString& v = a[i + 1];
        if (k == u"--dati") o.dati = v;
        else if (k == u"--uscita") o.uscita = v;
        else if (k == u"--base") o.base = v;
        else if (k == u"--timbro") o.timbro = v;
        else if (k == u"--foglio") o.foglio = v;
        else {
            std::fprintf(stderr, "corvana-assets: unknown option %s\n", qPrintable(k));
            return 2;
        }
    }
    if (o.dati.isEmpty() || o.uscita.isEmpty()) {
        std::fprintf(stderr, "usage: corvana-assets --dati <folder> --uscita <folder> [--base <db>] [--timbro <file>] [--foglio <png>]\n");
        return 2;
    }
    // Without --base, the database path defaults to DATA/BASE.vrn inside the output folder.
    if (o.base.isEmpty()) o.base = o.uscita + QStringLiteral("/DATA/BASE.vrn");
    // firmaStrumento gets the hex SHA-256 of this tool's own executable. If the file cannot be
    // opened, the field keeps its default.
    QFile self(QCoreApplication::applicationFilePath());
    if (self.open(QIODevice::ReadOnly)) {
        QCryptographicHash h(QCryptographicHash::Sha256);
        h.addData(&self);
        o.firmaStrumento = QString::fromLatin1(h.result().toHex());
    }
    QElapsedTimer t;
    t.start();
    // The timer covers only Genera. The summary prints the number of files written or reports that
    // inputs were unchanged, and notes and errors go to stderr.
    const auto e = corvana::assets::Genera(o);
    for (const QString& n : e.note) std::fprintf(stderr, "corvana-assets: note: %s\n", qPrintable(n));
    for (const QString& n : e.errori) std::fprintf(stderr, "corvana-assets: error: %s\n", qPrintable(n));
    if (e.saltato) std::printf("corvana-assets: inputs unchanged, nothing to draw\n");
    else std::printf("corvana-assets: %d files in %.2f s\n", e.file, t.elapsed() / 1000.0);
    // The exit code is 1 when generation reports failure and 0 otherwise. Code 2 is used only for
    // command-line mistakes.
    return e.ok ? 0 : 1;
}
