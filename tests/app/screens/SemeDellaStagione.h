#pragma once
// The seed of the played season (support/StagioneGiocata.h) the
// application's screen tests copy into the player's game: the season end's
// own tests' season.

namespace corvana::schermi {

inline constexpr int kSeme = 7;

}  // namespace corvana::schermi
