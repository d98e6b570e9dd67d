#pragma once
// The screens of the transfer market and contracts, registered by name.
namespace corvana {
void RegistraSchermiMercato();
}
