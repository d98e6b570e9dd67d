#pragma once
// The seed of the season of the real base the season end's tests play to its
// last final: one played season, made once, for all of them.

namespace corvana::test {

inline constexpr int kSemeStagione = 7;

}  // namespace corvana::test
