#pragma once
namespace corvana {
// The leaders screen and the two cards, by name: "Migliori", "DatiTeam" and
// "DatiGioc" (the cards take the parameter "id", the player card also "DaRinnovi").
void RegistraSchermiStatistiche();
}
