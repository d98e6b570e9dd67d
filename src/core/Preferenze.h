#pragma once
// The career's display and game options. Each switched-off option is one row
// of the career's settings table with the key "BATCH" and the option's code;
// no row means the option is on. The flags below are what the day driver and
// the frame read.
#include <QString>
#include <QStringList>
#include <set>

namespace corvana {

struct FlagPreferenze {
    bool NascondiRSA1 = false;
    bool NascondiRSALTRI = false;
    bool NascondiRSC1 = false;
    bool NascondiPLA1 = false;
    bool NascondiPLALTRI = false;
    bool NascondiPLC1 = false;
    bool NascondiCOA1 = false;
    bool NascondiCOA2 = false;
    bool NascondiCOB = false;
    bool NascondiEU = false;
    bool NascondiUL = false;
    bool NascondiFEC = false;
    bool RigenerazioneSpenta = false;
    bool SaltoDisattivato = false;
};

// The flags of the loaded career (all false until loaded).
FlagPreferenze& preferenze();

// The fifteen option codes in the order the preferences screen writes them.
const QStringList& CodiciPreferenze();

// Loads the flags from the BATCH rows of the loaded career. Codes are exact
// (case-sensitive); other values, "NAZIO" among them, set no flag.
void CaricaPreferenze();

// The option codes that are switched off (one BATCH row each, duplicates and
// unknown values dropped).
std::set<QString> LeggiOpzioniSpente();

// Replaces the BATCH rows: one row per switched-off code, in the screen's
// order, in one transaction. Unknown codes are not written.
void SalvaPreferenze(const std::set<QString>& spente);

}  // namespace corvana
