#pragma once
// A small group's games from a group template of the base database (the
// four-club or six-club calendar): the template's rows of the rounds wanted,
// copied whole into the career's calendar, each placeholder club (1001 for
// slot 1, 1002 for slot 2, …) replaced by the club of its slot and each
// round dated one day after the one before.
#include <QString>

namespace corvana {

// The statement that copies the rows of `modello` ("base.CALENDARIO4_BASE")
// matching `dove` (a condition on the template's columns, which may use the
// parameters after the slots) in round order. Its parameters: ?1 the group's
// code, ?2 the first round's date (ISO), ?3 … the clubs of slots 1 … `posti`.
QString SqlCopiaModelloGirone(const QString& modello, int posti, const QString& dove);

}  // namespace corvana
