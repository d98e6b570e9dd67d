#pragma once
// The staff of the user's club: one hired member per role, the pool of
// candidates drawn once a season, and the hire of a candidate in place of the
// member of his role.
#include <QString>
#include <array>
#include <vector>

namespace corvana {

// Roles as the staff screens number them: 1 general manager ("GM"),
// 2 assistant coach ("VICE"), 3 physiotherapist ("FISIO"), 4 athletic
// trainer ("PREP"). Empty outside 1–4.
QString CodiceRuoloStaff(int ruolo);

struct MembroStaff {
    QString nome;
    int stelle = 0;
};
// The hired members in the screens' order (GM, VICE, FISIO, PREP), read anew
// through CaricaStaff.
std::array<MembroStaff, 4> StaffAssunto();

// Draws the candidate pool when the career has no candidate at all: four per
// role, two at the level of the member now hired, one a star better and one
// two stars better, never above five stars. Nothing happens while any
// candidate is left.
void VerificaDispStaff();

struct CandidatoStaff {
    long long riga = 0;  // the candidate's own row
    QString nome;
    int stelle = 0;
};
std::vector<CandidatoStaff> CandidatiStaff(int ruolo);

// The one-off fee of a member of that many stars, thousands of euro.
double CompensoStaff(int stelle);

// Asks "Desideri ingaggiare nel tuo staff …?"; on yes, in one transaction,
// the member of the role leaves, the candidate of row `riga` (of that role,
// not hired) becomes the member, his fee is booked as "Contratti Staff" and he
// presents himself in the news. The staff is read again. False when the
// answer is no or the row is not a candidate of the role (nothing written).
bool IngaggiaStaff(int ruolo, long long riga);

}  // namespace corvana
