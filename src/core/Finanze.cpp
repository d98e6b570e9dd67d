#include "core/Finanze.h"
#include "core/Contesto.h"
#include "core/Porte.h"
#include "platform/base/Diagnostica.h"

#include <cmath>

namespace corvana {

void RegistraMovimento(const QString& tipo, double importo) {
    // A figure that is not a number would be stored as nothing and wipe the
    // club's money with it: it is refused, the books stay as they were.
    if (!std::isfinite(importo)) {
        qCWarning(logFinanze).noquote() << QStringLiteral("Movimento \"%1\" non registrato: l'importo non è un numero").arg(tipo);
        return;
    }
    Database& db = DbSav();
    Transazione t(db);
    db.exec(QStringLiteral("INSERT INTO %1 (Tipo, Importo) VALUES (?, ?)").arg(TabFinanze()), {tipo, importo});
    db.exec(QStringLiteral("UPDATE %1 SET Soldi = COALESCE(Soldi, 0) + ? WHERE Id = ?").arg(TabSquadre()),
            {importo, ctx().IdSquadraUtente});
    t.conferma();
    AvvisaPresente();
}

}  // namespace corvana
