#pragma once
// The automatic line-up: the depth chart (Posiz) of one club's players.
// 1-5 the starters by role (PM, G, AP, AG, C), 6-12 the bench, 13-18 the
// rest, 0 no place. The match takes each club's fit players in this order.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace corvana {

class Database;
class Valore;
struct GiocatoreScheda;

// Sets the line-up of club `squadra` of the loaded career: cuts the roster to
// 18 (the weakest go to the free-agent pool kSvincolatiOfferti), picks the
// five starters by role from the strongest fit players, keeps at least six
// players of the club's nationality among the first twelve when it has them,
// and writes every player's place. A computer club that cannot field five
// starters gets its form restored once (ctx().SquadraCurata), then generated
// players while it has fewer than 18. The pools kSvincolatiOfferti and
// kSvincolatiNascosti are left alone.
void ImpostaFormazione(int squadra);

// The line-ups of the clubs `squadre`, in that order, each as
// ImpostaFormazione sets it. The roster table is kept in memory from one call
// to the next (engine/CopiaRosa.h), and only its rows written since are read again: a club none
// of whose players changed, whose nationality is the same and whose places
// are still the ones it was given keeps them without being worked out again.
// Only the places that change are written.
void ImpostaFormazioni(const std::vector<int>& squadre);

// Sends the club's weakest player to the pool kSvincolatiOfferti with no
// place; from a club (not a national team nor an All-Star squad) he leaves as
// every release does (core/Svincoli: statistics, log, the user's news).
void SvincolaPiuDebole(int squadra);

}  // namespace corvana
