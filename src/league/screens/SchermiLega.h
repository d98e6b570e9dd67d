#pragma once
namespace corvana {
// The league screens opened by name: the radio page, the round fixtures,
// the user's season schedule and the strength table.
void RegistraSchermiLega();
}  // namespace corvana
