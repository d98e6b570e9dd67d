#pragma once
namespace corvana {
// Wires the GUI: every screen by name, and the message and screen ports.
void RegistraTuttiGliSchermi();
void CollegaPorteGui();
}
