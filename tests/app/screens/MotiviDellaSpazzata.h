#pragma once
// Why the sweeps leave a window's controls out of their checks: the reasons
// both sweeps give.

namespace corvana::schermi {

inline constexpr const char* kNienteDaLeggere = "once open, its controls read nothing: what it shows is read as it opens";
inline constexpr const char* kNienteDaScrivere = "none of its controls the sweep reaches writes";

}  // namespace corvana::schermi
