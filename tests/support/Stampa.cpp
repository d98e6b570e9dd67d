/*
 * Prints a season-end step for GoogleTest as its name and its number, cast to int, in brackets.
 * The switch names each step it lists, and the number comes from the value itself. So a value that
 * matches no listed step still prints as "? (n)" and shows which number it held. Keeping this
 * beside the list of steps lets a renamed or added step be matched here by hand.
 */
#include "season/FineStagione.h"

#include <ostream>

namespace corvana {

void PrintTo(PassoFineStagione passo, std::ostream* os) {
    // Stays "?" for any value outside the cases below, such as a number no step uses. The output
    // then still carries that number.
    const char* nome = "?";
    switch (passo) {
    case PassoFineStagione::Nessuno:
        nome = "Nessuno";
        break;
    case PassoFineStagione::Archivio:
        nome = "Archivio";
        break;
    case PassoFineStagione::PremiOrdine:
        nome = "PremiOrdine";
        break;
    case PassoFineStagione::Promozioni:
        nome = "Promozioni";
        break;
    case PassoFineStagione::Onori:
        nome = "Onori";
        break;
    case PassoFineStagione::PostiEuropei:
        nome = "PostiEuropei";
        break;
    case PassoFineStagione::PremiSponsor:
        nome = "PremiSponsor";
        break;
    case PassoFineStagione::Riepilogo:
        nome = "Riepilogo";
        break;
    case PassoFineStagione::Pulizia:
        nome = "Pulizia";
        break;
    case PassoFineStagione::Calendari:
        nome = "Calendari";
        break;
    case PassoFineStagione::Squadre:
        nome = "Squadre";
        break;
    case PassoFineStagione::Staff:
        nome = "Staff";
        break;
    case PassoFineStagione::CambioSquadra:
        nome = "CambioSquadra";
        break;
    case PassoFineStagione::Prestiti:
        nome = "Prestiti";
        break;
    case PassoFineStagione::ContoRovescia:
        nome = "ContoRovescia";
        break;
    case PassoFineStagione::Rinnovi:
        nome = "Rinnovi";
        break;
    case PassoFineStagione::Tesseramento:
        nome = "Tesseramento";
        break;
    case PassoFineStagione::Formazione:
        nome = "Formazione";
        break;
    case PassoFineStagione::MercatoEstivo:
        nome = "MercatoEstivo";
        break;
    case PassoFineStagione::Ritiri:
        nome = "Ritiri";
        break;
    case PassoFineStagione::Azzeramenti:
        nome = "Azzeramenti";
        break;
    case PassoFineStagione::Premi:
        nome = "Premi";
        break;
    }
    *os << nome << " (" << static_cast<int>(passo) << ')';
}

}  // namespace corvana
