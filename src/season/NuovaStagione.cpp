#include "season/NuovaStagione.h"

namespace corvana {

// Placeholders until the rollover's steps are written.
void PulisciStagioneFinita(int) {}
void AssegnaSpecialita(int) {}
void CreaCalendariNuovaStagione(int) {}
void AzzeraSquadre() {}
void FissaSupercoppa(int) {}
void MercatoEstivo(int) {}
void InvecchiaERitira() {}
void SostituisciConGiovane(int) {}
void RigeneraGiocatore(int) {}
void AzzeramentiNuovaStagione() {}

}  // namespace corvana
