/*
 * Keeps the career's four staff members (physio, GM, trainer, assistant), each a name and a star
 * count, in one process-wide StaffCarriera that CaricaStaff refills from the chosen rows of the
 * staff table. It is also registered under "staff" with AzzeraStato, together with ResetStaff, a
 * filler of fixed names and stars, and a field-by-field comparison against a default-built
 * StaffCarriera.
 */
#include "core/Staff.h"
#include "core/Contesto.h"
#include "platform/base/Stato.h"

namespace corvana {

StaffCarriera& staff() {
    static StaffCarriera s;
    return s;
}

void ResetStaff() { staff() = StaffCarriera{}; }
namespace {
auto campiStaff(const StaffCarriera& s) {
    // The binding needs StaffCarriera to have exactly these eight members in this order, and the
    // names at the ConfrontaParti call must follow the same order.
    const auto& [fisio, stelleFisio, gm, stelleGm, preparatore, stellePreparatore, vice, stelleVice] = s;
    return std::tie(fisio, stelleFisio, gm, stelleGm, preparatore, stellePreparatore, vice, stelleVice);
}
const AzzeraStato azzeraStaff(
    "staff", ResetStaff,
    [] { staff() = {QStringLiteral("Fabbri"), 2, QStringLiteral("Galli"), 3, QStringLiteral("Pace"), 4, QStringLiteral("Villa"), 1}; },
    [] {
        const StaffCarriera nuovo;
        return ConfrontaParti(
            {"NomeFisio", "StelleFisio", "NomeGM", "StelleGM", "NomePreparatore", "StellePreparatore", "NomeVice", "StelleVice"},
            campiStaff(staff()), campiStaff(nuovo));
    });
}  // namespace

void CaricaStaff() {
    StaffCarriera nuovo;
    // Only the first chosen row of each kind, by rowid, is kept, and later duplicates are ignored.
    // Kinds are matched trimmed and uppercased, and unknown kinds are skipped.
    bool letto[4] = {false, false, false, false};
    Cursore c = DbSav().query(QStringLiteral("SELECT Tipo, Nome, stelle FROM %1 WHERE Scelto = 1 ORDER BY rowid").arg(TabStaff()));
    while (c.next()) {
        const QString tipo = c.valore(0).toString().trimmed().toUpper();
        const QString nome = c.valore(1).toString();
        const int stelle = c.valore(2).toInt();
        if (tipo == QLatin1String("FISIO") && !letto[0]) {
            nuovo.NomeFisio = nome, nuovo.StelleFisio = stelle, letto[0] = true;
        } else if (tipo == QLatin1String("GM") && !letto[1]) {
            nuovo.NomeGM = nome, nuovo.StelleGM = stelle, letto[1] = true;
        } else if (tipo == QLatin1String("PREP") && !letto[2]) {
            nuovo.NomePreparatore = nome, nuovo.StellePreparatore = stelle, letto[2] = true;
        } else if (tipo == QLatin1String("VICE") && !letto[3]) {
            nuovo.NomeVice = nome, nuovo.StelleVice = stelle, letto[3] = true;
        }
    }
    // Filling a local and assigning it at the end means a kind with no chosen row gets the
    // default, not the earlier value.
    staff() = nuovo;
}

}  // namespace corvana
