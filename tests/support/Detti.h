#pragma once
// The game's words for a failure as a test reads what the player was told:
// the errors the refusals give (LetturaRifiutata.h, AccessiRifiutati.h), a
// text of the game's with the error in its place, the one sentence of a
// read that failed, and the reason alone.
#include "core/Messaggi.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <sqlcipher/sqlite3.h>

namespace corvana::test {

// The game's words for the errors the refusals give: a refused read (the
// engine's refusal, or its own error) and a refused write.
inline bool DiceUnGuasto(const QString& testo) {
    static const QStringList parole{ErroreDb::delMotore(SQLITE_AUTH, {}, {}).perGiocatore(),
                                    ErroreDb::delMotore(SQLITE_ERROR, {}, {}).perGiocatore(),
                                    ErroreDb::delMotore(SQLITE_READONLY, {}, {}).perGiocatore()};
    for (const QString& p : parole)
        if (testo.contains(p)) return true;
    return false;
}

// Whether `testo` is `modello` (a text of the game's with "%1" where an
// error goes), with an error in its place.
inline bool DiceConUnErrore(const QString& modello, const QString& testo) {
    const QStringList parti = modello.split(QStringLiteral("%1"));
    return parti.size() == 2 && testo.size() > parti[0].size() + parti[1].size() && testo.startsWith(parti[0]) && testo.endsWith(parti[1]);
}

// Whether `testo` is the one sentence of a read that failed
// (TestoLetturaFallita), for whatever could not be read, with an error in
// its place.
inline bool DiceUnaLetturaFallita(const QString& testo) {
    // the words before what could not be read, and those after it
    const QString segno = QStringLiteral("\x01");
    const QStringList parti = TestoLetturaFallita(segno).split(segno);
    if (parti.size() != 2 || !testo.startsWith(parti[0])) return false;
    const qsizetype dopo = testo.indexOf(parti[1].section(QStringLiteral("%1"), 0, 0), parti[0].size() + 1);
    return dopo > 0 && DiceConUnErrore(parti[1], testo.mid(dopo));
}

// Whether `testo` is a refused statement's error alone, in the game's words:
// a failure told with nothing said of what it changed.
inline bool SoloIlGuasto(const QString& testo) {
    for (const int codice : {SQLITE_AUTH, SQLITE_ERROR, SQLITE_READONLY})
        if (testo == ErroreDb::delMotore(codice, {}, {}).perGiocatore()) return true;
    return false;
}

}  // namespace corvana::test
