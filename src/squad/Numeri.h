#pragma once
// Shirt numbers of the user's team: rows of Tab_ with Chiave "NUM", Valore
// the player's id and Formula the number, 4 to 21. One row per player, one
// player per number.
#include <QString>
#include <vector>

namespace corvana {

constexpr int PrimoNumeroMaglia = 4;
constexpr int UltimoNumeroMaglia = 21;

// One place of the shirt-number screen: a player of the user's team.
struct PostoNumero {
    int id = 0;
    QString nome;  // "Cognome Nome"
    QString ruolo;
    QString stato;   // nationality: the flag
    int numero = 0;  // 0 without a number
};
// The user's team in depth-chart order (unplaced players first), with their
// numbers: at most 18 places, one for each number.
std::vector<PostoNumero> PostiNumeri();
// The numbers 4 to 21 that no row holds.
std::vector<int> NumeriLiberi();

// Deletes the rows of players no longer in the user's team, except those
// lent to an All-Star squad (SquadraAllStar), who keep their number.
void PulisciNumeriMaglia();
// The player's number, 0 when he has none.
int NumeroMaglia(int idGiocatore);
// Players of the user's team without a number, in depth-chart order.
std::vector<int> GiocatoriSenzaNumero();
// Gives every player without a number the smallest free number, in
// depth-chart order; numbers already given never change. Returns how many
// players were numbered.
int NumeraAutomaticamente();
// Stores a number for one player (replacing his old one). False when the
// number is out of range or held by another player.
bool AssegnaNumeroMaglia(int idGiocatore, int numero);

}  // namespace corvana
