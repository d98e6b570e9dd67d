#pragma once
// The user's own games of the current season in date order, over every
// competition but the national team's: venue, opponent and, once played,
// the result from the user's side.
#include <QString>
#include <vector>

namespace corvana {

struct PartitaUtente {
    QString Serie, LogoSerie, DescrizioneSerie;  // LogoSerie: the small "_mini" picture
    QString Data;                                // dd/mm/yyyy
    QString Luogo;                               // "Casa", "Trasferta" or "Neutro"
    int Avversario = 0;
    QString NomeAvversario, LogoAvversario;
    QString Risultato;  // "V 85-80", "P 70-90"; empty before the game or on a level score
    bool Vinta = false;
};

constexpr int RigheSchedule = 21;

// Games skipped before the first row when the screen opens: the last ten
// played come first.
int InizioSchedule();
// How many games the list holds.
int PartiteSchedule();
// Up to 21 games from the `inizio`-th (0-based).
std::vector<PartitaUtente> CaricaSchedule(int inizio);

}  // namespace corvana
