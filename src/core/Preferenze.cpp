/*
 * Keeps the loaded career's option flags in one process-wide FlagPreferenze, and moves them to and
 * from the BATCH rows of the settings table. LeggiOpzioniSpente reads the rows and keeps only the
 * listed codes. CaricaPreferenze turns those codes into flags and replaces the whole struct at
 * once. SalvaPreferenze rewrites the rows in one transaction. Three lambdas handed to AzzeraStato
 * clear the flags, set every flag true, and compare every field with a default struct.
 */
#include "core/Preferenze.h"

#include "core/Contesto.h"
#include "platform/base/Stato.h"
#include "platform/db/Database.h"

namespace corvana {

FlagPreferenze& preferenze() {
    static FlagPreferenze f;
    return f;
}
namespace {
auto campiPreferenze(const FlagPreferenze& f) {
    // The binding must list all fourteen fields in declaration order. A field added to
    // FlagPreferenze stops this from compiling until it is listed here and named in the comparison
    // below.
    const auto& [rsa1, rsaltri, rsc1, pla1, plaltri, plc1, coa1, coa2, cob, eu, ul, fec, rigenerazione, salto] = f;
    return std::tie(rsa1, rsaltri, rsc1, pla1, plaltri, plc1, coa1, coa2, cob, eu, ul, fec, rigenerazione, salto);
}
const AzzeraStato azzeraPreferenze(
    "preferenze", [] { preferenze() = FlagPreferenze{}; },
    [] { preferenze() = {true, true, true, true, true, true, true, true, true, true, true, true, true, true}; },
    [] {
        const FlagPreferenze nuove;
        return ConfrontaParti({"NascondiRSA1", "NascondiRSALTRI", "NascondiRSC1", "NascondiPLA1", "NascondiPLALTRI", "NascondiPLC1",
                               "NascondiCOA1", "NascondiCOA2", "NascondiCOB", "NascondiEU", "NascondiUL", "NascondiFEC",
                               "RigenerazioneSpenta", "SaltoDisattivato"},
                              campiPreferenze(preferenze()), campiPreferenze(nuove));
    });
}  // namespace

const QStringList& CodiciPreferenze() {
    static const QStringList c{"RSA1", "RSC1", "NAZIO", "ELABB", "RSALTRI", "PLA1", "PLC1", "PLALTRI",
                               "COA1", "COA2", "COB",   "EU",    "UL",      "FEC",  "RIGE"};
    return c;
}

std::set<QString> LeggiOpzioniSpente() {
    std::set<QString> r;
    auto c = DbSav().query(QStringLiteral("SELECT Valore FROM %1 WHERE Chiave = 'BATCH'").arg(TabImpostazioni()));
    while (c.next()) {
        // A Valore that holds a stored code "rsa1" in another case is dropped here rather than
        // matched.
        const QString v = c[QStringLiteral("Valore")].toString();
        // exact comparison: the column compares without case, the codes do not
        if (CodiciPreferenze().contains(v, Qt::CaseSensitive)) r.insert(v);
    }
    return r;
}

void CaricaPreferenze() {
    // Building a fresh struct and assigning it only at the end clears the flags of a previously
    // loaded career. The loop only ever switches flags on.
    FlagPreferenze f;
    for (const QString& v : LeggiOpzioniSpente()) {
        if (v == QLatin1String("RSA1")) f.NascondiRSA1 = true;
        else if (v == QLatin1String("RSC1")) f.NascondiRSC1 = true;
        else if (v == QLatin1String("RSALTRI")) f.NascondiRSALTRI = true;
        else if (v == QLatin1String("PLA1")) f.NascondiPLA1 = true;
        else if (v == QLatin1String("PLC1")) f.NascondiPLC1 = true;
        else if (v == QLatin1String("PLALTRI")) f.NascondiPLALTRI = true;
        else if (v == QLatin1String("COA1")) f.NascondiCOA1 = true;
        else if (v == QLatin1String("COA2")) f.NascondiCOA2 = true;
        else if (v == QLatin1String("COB")) f.NascondiCOB = true;
        else if (v == QLatin1String("EU")) f.NascondiEU = true;
        else if (v == QLatin1String("UL")) f.NascondiUL = true;
        else if (v == QLatin1String("FEC")) f.NascondiFEC = true;
        else if (v == QLatin1String("RIGE")) f.RigenerazioneSpenta = true;
        else if (v == QLatin1String("ELABB")) f.SaltoDisattivato = true;
    }
    preferenze() = f;
}

void SalvaPreferenze(const std::set<QString>& spente) {
    Database& db = DbSav();
    const QString t = TabImpostazioni();
    Transazione tr(db);
    // Deleting every BATCH row first also removes duplicates and values that are not codes.
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'BATCH'").arg(t));
    for (const QString& codice : CodiciPreferenze())
        if (spente.count(codice)) db.exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore) VALUES ('BATCH', ?)").arg(t), {codice});
    tr.conferma();
}

}  // namespace corvana
