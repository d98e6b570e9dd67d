#pragma once
// The generator of the base database DATA/BASE.vrn: it reads the readable
// sources of the data folder, applies the rules for what is generated
// (players, calendar templates, settings rows) and writes every base table.
// The same sources and the same seed always give the same rows.
#include "Sorgenti.h"

#include <QString>
#include <cstdint>

namespace corvana::basedata {

// The seed of the shipped base data.
inline constexpr uint32_t SemeBase = 20070901;
// The template year: the first season runs from September of this year.
inline constexpr int AnnoModello = 2007;

struct Riepilogo {
    int squadre = 0;
    int giocatori = 0;
    int nascostiAggiunti = 0;  // players added to pool 995 so that every nation can call up
};

// Writes the base database to `fileUscita` (under a temporary name, renamed
// at the end, so a failed run leaves no half-written file). Throws
// ErroreSorgenti for a fault in the sources, ErroreDb for a database fault.
Riepilogo GeneraBase(const QString& cartellaDati, const QString& fileUscita, uint32_t seme = SemeBase);

}  // namespace corvana::basedata
