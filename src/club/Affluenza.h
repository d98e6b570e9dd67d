#pragma once
// The crowds of the user's club's home matches of the season, as the arena's
// chart shows them: 40 slots oldest first, labelled with the match dates, on
// a scale from 0 to a ceiling above the club's record attendance.
#include <QString>
#include <array>
#include <optional>

namespace corvana {

constexpr int kSlotAffluenza = 40;

struct ScalaAffluenza {
    int minimo = 0;
    int massimo = 10000;
    // Major divisions of the value axis.
    std::optional<int> divisioni;
};

// The scale for a record attendance (none: 0 to 10,000): the record rounded up
// to the next thousand, a whole thousand moving up one; one division a
// thousand below 8,000, else the first of the steps 2,000, 1,500, 2,500,
// 3,000 that divides the ceiling; a ceiling of 1,000, or one none of them
// divides, takes round steps (1, 2 or 5 times a power of ten) and is raised
// to a whole step.
ScalaAffluenza ScalaPerRecord(std::optional<long long> record);

struct GraficoAffluenza {
    bool visibile = false;  // false: no home crowd yet this season
    // Slot labels: the match date "dd/mm/yyyy", "0" for an empty slot.
    std::array<QString, kSlotAffluenza> etichette;
    std::array<double, kSlotAffluenza> spettatori{};
    ScalaAffluenza scala;
};

// Reads the season's attendance rows (the first 40 by date) and the record.
GraficoAffluenza CaricaGraficoAffluenza();

}  // namespace corvana
