#include "season/DecisioniFineStagione.h"

namespace corvana {

// Placeholders until the user's club's steps are written.
QStringList TurnoverStaff() { return {}; }
void RiscattiPrestiti() {}
void ChiudiPrestiti() {}
void ContoRovesciaContratti() {}
std::optional<int> ProssimoRinnovo() { return std::nullopt; }
bool DeveRitirarsi(int) { return false; }
QString VerificaRitiro(int) { return {}; }
ParametriSchermo ParametriRinnovo(int id) { return {{QStringLiteral("id"), id}}; }
bool TesseramentoNecessario() { return false; }
void Tessera(const std::vector<int>&) {}
void CollegaAutopilotaDecisioni() {}

}  // namespace corvana
