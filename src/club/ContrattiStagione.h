#pragma once
// The season's contracts of the user's club: the technical sponsor (five
// offers, one signed for the season), the sponsors (eight offers, exactly
// three signed) and the TV rights (five offers, one signed, which may be
// replaced at any time). The offers are drawn the first time they are
// needed in a season; the screens and the autopilot sign through here.
#include <QString>
#include <vector>

namespace corvana {

enum class Contratto { Tecnico, Sponsor, TV };
// The league multiplier of each contract for the user's club's league.
double MoltiplicatoreContratto(Contratto tipo, const QString& serie);

// Technical sponsor: creates the five offers (Id 0-4) when the table is empty.
void PreparaOfferteTecnico();
// Signs offer `offerta` (0-4) unless one is signed already this season.
bool FirmaTecnico(int offerta);

// Sponsors: creates the eight offers (Id 0-7) when the table is empty.
void PreparaOfferteSponsor();
// Signs exactly three offers; any other choice is refused with the game's
// message and writes nothing. Once three are signed nothing changes.
bool FirmaSponsor(const std::vector<int>& offerte);

// TV rights: guarantees the fifth row and draws new offers when every
// amount of the first row is 0 (a new career or after the rollover). Drawn
// offers stand until the rollover clears them, also in a league whose TV
// pays nothing for its games.
void PreparaOfferteTV();
// Signs the offer at position `posizione` (0-4, the row TV = posizione + 1).
bool FirmaTV(int posizione);

bool TecnicoFirmato();
bool SponsorFirmati();
bool TVFirmata();

// The signed sponsors' league-position premium for a club placed
// `posizione`: the sum of the premiums whose target place it reached (0
// without a place). Paid at the half-season and at the season's end.
double PremioPosizioneSponsor(int posizione);

// The offers as the screens show them, in display order (thousands of euro).
struct OffertaTecnico {
    double contratto = 0, vittoria = 0;
    bool scelto = false;
};
std::vector<OffertaTecnico> OfferteTecnico();  // Id 0-4
struct OffertaSponsor {
    double contratto = 0, campionato = 0, coppa = 0, playoff = 0, coppe = 0;
    int posizione = 0;  // the league position the premium asks for
    bool scelto = false;
};
std::vector<OffertaSponsor> OfferteSponsor();  // Id 0-7
struct OffertaTV {
    double campionato = 0, italia = 0, playoff = 0, coppe = 0;
    bool scelto = false;
};
std::vector<OffertaTV> OfferteTV();  // TV 1-5

// What a careful user does before the first match of a season: signs the
// best technical offer, the three best sponsors and the best TV offer,
// where not yet signed.
void FirmaContrattiMigliori();

}  // namespace corvana
