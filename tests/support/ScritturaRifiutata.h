#pragma once
// A write the database refuses, as a full disk refuses it but aimed at one
// kind of statement: a trigger aborts every `evento` ("INSERT", "DELETE",
// "UPDATE OF Soldi") on `tabella` (only where `quando` holds, when given),
// and the statement fails with the engine's refusal. On the connection's own
// temporary schema it lasts as long as the connection; `nelFile` writes it
// into the file, for a career another process (the simulator) will open.
// AmmettiScrittura takes it away, either way.
#include "platform/db/Database.h"

#include <QString>

namespace corvana::test {

inline void RifiutaScrittura(Database& db, const QString& evento, const QString& tabella, const QString& quando = {},
                             bool nelFile = false) {
    db.exec(QStringLiteral("CREATE %1TRIGGER rifiuto_di_prova BEFORE %2 ON %3%4 BEGIN SELECT RAISE(ABORT, 'scrittura rifiutata'); END")
                .arg(nelFile ? QString() : QStringLiteral("TEMP "), evento, tabella,
                     quando.isEmpty() ? QString() : QStringLiteral(" WHEN ") + quando));
}

inline void AmmettiScrittura(Database& db) {
    db.exec(QStringLiteral("DROP TRIGGER IF EXISTS temp.rifiuto_di_prova"));
    db.exec(QStringLiteral("DROP TRIGGER IF EXISTS main.rifiuto_di_prova"));
}

}  // namespace corvana::test
