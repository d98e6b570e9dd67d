#pragma once
// The search window: players by surname and clubs by name or town anywhere
// in the career, at most 12 results, and the transfer log of a league level
// (moves into its clubs, or releases by them), newest first.
#include <QString>
#include <optional>
#include <vector>

namespace corvana {

struct RisultatoRicerca {
    bool squadra = false;              // a club row (club search) or a player row
    int id = 0;                        // the player's or the club's
    QString nome;                      // surname, or "Squadra Citta"
    QString stato, nascita;            // flags: the club shows its country only
    int club = 0;                      // the player's club (player rows)
    QString nomeClub;                  // "Squadra Citta" of the player's club
    QString terza;                     // role, or the club's league ("NAZ" in national mode)
    std::optional<double> forzaMedia;  // a club's average strength; none without players
};
constexpr int kRisultatiRicerca = 12;
// The longest text searched: as long as a name (50 characters) and as much
// as the search box shows. A longer text is searched by its start.
constexpr int kLunghezzaRicerca = 50;

// Not retired players of clubs outside DALT whose surname holds the text
// (the text matched as typed: quotes, % and _ are plain characters).
std::vector<RisultatoRicerca> CercaGiocatori(const QString& testo);
// Clubs (national teams in national mode) whose name or town holds the text.
std::vector<RisultatoRicerca> CercaSquadre(const QString& testo);
// Whether a club id opens a card: a club's, not the pools' nor the All-Star
// selections' (SquadraFittizia), nor an id below 1.
bool SquadraConScheda(int id);

// ---- transfer log -----------------------------------------------------------

struct RigaRegistroTrasferimenti {
    QString mese;  // "05/2006"
    int giocatore = 0;
    QString cognome, stato, nascita;
    int a = 0, da = 0;
    QString nomeA, statoA, nomeDa, statoDa;
    double cifra = 0;  // thousands of euro
};
constexpr int kRigheTrasferimenti = 26;

// The series of the user's club, then of the log's buttons: A, A2, B1, B2,
// C1 (all eight groups) and the foreign clubs (all four codes).
std::vector<QString> SerieUtente();
std::vector<QString> SerieEstere();
// Moves into clubs of `serie`, or (`tagli`) releases by them, newest first
// (the later written first on one date), at most 26.
std::vector<RigaRegistroTrasferimenti> RigheTrasferimenti(const std::vector<QString>& serie, bool tagli);

}  // namespace corvana
