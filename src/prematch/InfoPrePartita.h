#pragma once
// What the pre-match screen shows of the user's match: both clubs with their
// available and unavailable players, each club's run of results, the
// head-to-head count, the two-club comparison of the season and the three
// referees (drawn once per match and kept until the match starts); and the
// fine for a twelve over the nationality limits, which the player accepts at
// the day's advance and the screen's opening books (matchday/Giornata.h
// keeps the mark that it is paid).
#include "platform/base/Data.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace corvana {

class Database;

struct GiocatorePannello {
    int Id = 0;
    QString Cognome;
    double Forza = 0;
    QString Stato, Nascita, Spec;
    std::optional<Data> Rientro;  // set for an injured player
    // Width of the strength bar in twips: (Forza - 700) x 4, never negative.
    int Barra() const;
    bool DueBandiere() const { return !Stato.isEmpty() && !Nascita.isEmpty() && Stato != Nascita; }
};

struct PannelloSquadra {
    int Id = 0;
    QString Nome, Citta, Coach, Maglia, Logo;
    QString Stato;                                 // the club's country; empty for a side of many
    QString Serie;                                 // "Serie: 2 Vittorie"
    std::vector<GiocatorePannello> Disponibili;    // the twelve the match fields (fewer when it has fewer), line-up order
    std::vector<GiocatorePannello> Indisponibili;  // at most 5
    double Media = 0;                              // average strength of the available players; 0 without any
    int BarraForza() const;                        // (Media - 500) x 4 twips, never negative
};

struct ConfrontoSquadre {
    // [0] home club, [1] away club
    std::array<QString, 2> Record, Due, Tre, Liberi, Rimbalzi, Assist;
};

struct PartitaDiOggi {
    bool trovata = false;
    int casa = 0, ospiti = 0;
};

// The user's unplayed match of the current date.
PartitaDiOggi PartitaUtenteDiOggi(Database& db);
// "Serie: 2 Vittorie", "Serie: 1 Sconfitte", "Serie: 0": the club's current
// run in its decided games, friendlies left out.
QString SerieRisultati(Database& db, int idSquadra);
// Wins of each club in every played game between them, friendlies included.
std::array<int, 2> ContaPrecedenti(Database& db, int idCasa, int idOspiti);
// The panel of one club: the available players are the twelve the match
// fields (engine/CaricaPartita.h, LeggiGiocatoriInCampo), in that order; the
// unavailable ones, home by line-up slot, away the strongest first.
PannelloSquadra CaricaPannello(Database& db, int idSquadra, bool casa);
// The season start for the records: 1 September of the latest Serie A
// roll-of-honour year, otherwise the career's first date.
Data InizioStagioneConfronto(Database& db);
ConfrontoSquadre CalcolaConfronto(Database& db, int idCasa, int idOspiti);

// Referee class of a competition from its logo file name ("" without one).
QString ClasseArbitri(const QString& logo);
// The match's three referees: the stored crew when there is one, otherwise
// a new draw (three different names of the class, or generated Italian
// names) that is stored. A competition without a logo has no referees. The
// crew is forgotten when the day plays the match (GiocaGiornata).
// The referees are only shown: they draw apart from the game (RndVista), so
// that a day runs the same whether the screen opened or not. A crew drawn
// for today's match whose write failed is kept in memory for the next
// opening of that match, which shows it.
std::array<QString, 3> VerificaArbitri(Database& db, const QString& serie);

// Everything the screen shows, read in the screen's order; the opponent's
// line-up is made afresh first. With `multa`, the fine the player accepted
// at the advance for a twelve over the nationality limits is booked first,
// with the mark that it is paid (PagaMultaStranieri). The fine and its mark,
// the line-up and the referees drawn are written in one transaction: when it
// fails nothing is written (the advance then asks for the fine again) and
// the screen opened again shows the same crew. Without windows the screen
// does not open and the opponent's line-up is not made afresh here: the one
// way a day played from the screen may differ from the same day without
// windows (a club that cannot field five starters restored, or given new
// players: ImpostaFormazione).
struct DatiPrePartita {
    PannelloSquadra Casa, Ospiti;
    std::array<int, 2> Precedenti{};
    ConfrontoSquadre Confronto;
    std::array<QString, 3> Arbitri;
    int Giornata = 0;  // the round of the match today between the two clubs, 0 without one
};
DatiPrePartita CaricaPrePartita(int idCasa, int idOspiti, const QString& serie, bool multa = false);

// The header of the screen as the day advance fills it from the desk's bars:
// the title is the competition, with ", " and the round when the match has
// a place; the place line is the place with the home arena's seats in
// brackets, or the round alone; then the date.
struct IntestazionePrePartita {
    QString TitoloVerde, Luogo, DatP;
};
IntestazionePrePartita CaricaIntestazione(int idCasa, const QString& serie, int giornata, const Data& data);

}  // namespace corvana
