#include "core/Finanze.h"
#include "core/Contesto.h"

namespace corvana {

void RegistraMovimento(const QString& tipo, double importo) {
    Database& db = DbSav();
    Transazione t(db);
    db.exec(QStringLiteral("INSERT INTO %1 (Tipo, Importo) VALUES (?, ?)").arg(Tab(QStringLiteral("Finanze_"))), {tipo, importo});
    db.exec(QStringLiteral("UPDATE %1 SET Soldi = COALESCE(Soldi, 0) + ? WHERE Id = ?").arg(Tab(QStringLiteral("Squadre_"))),
            {importo, ctx().IdSquadraUtente});
    t.conferma();
}

}  // namespace corvana
