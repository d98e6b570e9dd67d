// corvana-basedata DATA_FOLDER OUTPUT_FILE [SEED]
// Builds the base database from the readable sources.
#include "GeneraBase.h"

#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    // The arguments include the program name, so 3 or 4 means data folder, output file and an
    // optional seed; a wrong count exits with 2.
    if (a.size() < 3 || a.size() > 4) {
        std::fprintf(stderr, "uso: corvana-basedata CARTELLA_DATI FILE_USCITA [SEME]\n");
        return 2;
    }
    uint32_t seme = corvana::basedata::SemeBase;
    if (a.size() == 4) {
        bool ok = false;
        // The seed must parse as an unsigned 32-bit number, so "abc" or "-1" is refused with exit
        // code 2, apart from the 1 of a failed generation.
        seme = a[3].toUInt(&ok);
        if (!ok) {
            std::fprintf(stderr, "seme non valido: %s\n", qPrintable(a[3]));
            return 2;
        }
    }
    QElapsedTimer t;
    t.start();
    try {
        const auto r = corvana::basedata::GeneraBase(a[1], a[2], seme);
        std::printf("%s: %d squadre, %d giocatori (%d aggiunti per le nazionali) in %lld ms\n", qPrintable(a[2]), r.squadre, r.giocatori,
                    r.nascostiAggiunti, static_cast<long long>(t.elapsed()));
    } catch (const std::exception& e) {
        // ErroreSorgenti derives from std::runtime_error, so source faults and database faults
        // both end here with exit code 1.
        std::fprintf(stderr, "corvana-basedata: %s\n", e.what());
        return 1;
    }
    return 0;
}
