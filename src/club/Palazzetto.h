#pragma once
// The arena of the user's club: its seats split into up to four sectors by
// the capacity, the picture that grows with the seats, the four ticket prices
// (whole euros per ticket) and their steps, and the expansion works.
#include <QString>
#include <array>
#include <optional>

namespace corvana {

enum Settore { Curva = 0, Gradinata = 1, Distinti = 2, Parterre = 3 };
constexpr int kSettori = 4;
constexpr int kPrezzoMassimo = 80;  // prices are raised only while below this

// Sectors open at a capacity: 1 up to 300 seats, 2 up to 600, 3 up to 1000,
// 4 beyond (the same bands the gate takings weigh the prices with).
int SettoriAperti(double capienza);
// Share of the seats in each sector (0 for a sector not open).
std::array<double, kSettori> QuoteSettori(double capienza);
// Seats of each sector as shown: the share of the capacity rounded to a whole seat.
std::array<long long, kSettori> PostiSettori(double capienza);
// A lowering step applies only while the price is above its sector's floor.
int PrezzoMinimo(int settore);
// The price after a step of `passo` (+1, +5, −1, −5): a raise only below 80,
// a lowering only above the sector's floor; the test looks at the price before
// the step, so a step may end beyond either bound (76 + 5 = 81, 7 − 5 = 2).
int CambiaPrezzo(int settore, int prezzo, int passo);

// The arena picture: the club's own "Graphics\Arena\<id>.jpg" when there is
// one, else Arena_005 … Arena_100 by 1,500 seats a step; empty for no seats.
QString ImmagineArena(double capienza, int idSquadra);

struct VistaPalazzetto {
    QString luogo;
    long long capienza = 0;
    int settori = 1;
    std::array<long long, kSettori> posti{};
    std::array<int, kSettori> prezzi{};  // as stored (a missing price reads 0)
    QString immagine;
};
VistaPalazzetto CaricaPalazzetto();

// Stores the four prices of the user's club in one transaction; the price of
// a sector not open at the club's capacity is stored as 0.
void SalvaPrezzi(const std::array<int, kSettori>& prezzi);

// ---- expansion works --------------------------------------------------------

constexpr int kPassoLavori = 100;     // seats a step
constexpr int kMassimoLavori = 2500;  // seats of the largest order
// Cost of the works in thousands of euro (2,500 euro a seat).
double CostoLavori(int posti);
// The seat count after a step of ±100, kept within 0 … 2,500.
int CambiaPostiLavori(int posti, int passo);

struct LavoriInCorso {
    int posti = 0;
    double importo = 0;  // thousands of euro, paid at completion
    int settimane = 0;   // steps still to go
};
std::optional<LavoriInCorso> CaricaLavori();

enum class EsitoLavori { Ordinati, NessunPosto, PostiNonValidi, GiaInCorso };
// Orders works of `posti` seats (a multiple of 100 up to 2,500): one row with
// the cost from the seats and one step a hundred seats. Nothing is paid now:
// the daily update books the cost when the works end. Refused for 0 seats, a
// count outside the steps, and while works run.
EsitoLavori OrdinaLavori(int posti);

}  // namespace corvana
