#pragma once
namespace corvana {
// Registers the bracket screens "TabPlayoff" and "Playout".
void RegistraSchermiPlayoff();
}
