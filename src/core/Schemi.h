#pragma once
// The career's eleven tactical schemes (SCHEMA rows of Tab_).
namespace corvana {

// Adds the eleven SCHEMA rows (0 "Uomo" … 10 "Riposo", level "50") when the
// career has none; a career with any SCHEMA row is left as it is.
void CreaSchemi();

}  // namespace corvana
