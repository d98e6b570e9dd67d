/*
 * Seeds the career's tactical schemes as SCHEMA rows of the settings table within one transaction.
 * When any SCHEMA row already exists it returns before writing; otherwise it adds eleven rows
 * numbered 0 to 10, each with its name and level "50".
 */
#include "core/Schemi.h"
#include "core/Contesto.h"
#include "core/Impostazioni.h"

#include <array>

namespace corvana {

void CreaSchemi() {
    Database& db = DbSav();
    Transazione t(db);
    const QString tab = TabImpostazioni();
    if (db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Chiave = 'SCHEMA'").arg(tab)).toLong() > 0) return;
    static constexpr std::array<const char*, 11> kNomi{"Uomo", "2-3",         "3-2",        "Box",  "Pressing", "Due",
                                                       "Tre",  "Contropiede", "Isolamento", "Pick", "Riposo"};
    // The loop index becomes the scheme's number, so reordering kNomi renumbers the schemes.
    for (int i = 0; i < static_cast<int>(kNomi.size()); ++i)
        AggiungiImpostazione(QStringLiteral("SCHEMA"), QString::number(i), QString::fromLatin1(kNomi[static_cast<size_t>(i)]),
                             QStringLiteral("50"));
    t.conferma();
}

}  // namespace corvana
