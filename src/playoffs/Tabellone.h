#pragma once
// What the two bracket screens show, read from the series and their games:
// the Serie A and A2 bracket, the B1 table of fifteen series, the bracket of
// one B2 or C1 group and the play-outs of one B1 or B2 group. Only this
// season's games are read (dated after the season start). No widgets.
#include <QString>
#include <array>
#include <vector>

namespace corvana {

struct ClubTabellone {
    int id = 0;  // 0: an empty cell
    QString nome, citta, logo;
};

// --- which bracket ----------------------------------------------------------

// The bracket the screen opens on for the code it is given (the user's
// competition, or the round just played): a round or group code gives its
// level ("A2QP" → "A2", "B2C" → "B2"), a Serie A round or European code "A".
QString SerieTabelloneIniziale(const QString& serie);
// The bracket actually shown: "A", "A2", "B1", or a B2/C1 group code; a bare
// "B2" or "C1" is the user's own group when the user's club plays in that
// level, otherwise group A; any other code is "A".
QString SistemaSerieTabellone(const QString& valore);
QString TitoloTabellone(const QString& serieTabellone);

// --- Serie A and A2 -----------------------------------------------------------

// Every pair of cells has its upper club first: in the quarter-finals the
// series' first club, in a semi-final the club from the first quarter-final
// of its half, in the final the club from the first semi-final. Scores and
// results read upper – lower ("2 - 1").
struct VistaTabelloneA {
    std::array<ClubTabellone, 8> quarti;
    std::array<QString, 4> punteggiQuarti;
    std::array<ClubTabellone, 4> semifinali;
    std::array<QString, 2> punteggiSemifinali;
    std::array<ClubTabellone, 2> finale;
    QString punteggioFinale;
    std::array<QString, 7> gareFinale;  // game g's result, empty while unplayed
};
VistaTabelloneA CaricaTabelloneA(const QString& livello);  // "A" or "A2"

// --- B1, B2 and C1 groups -------------------------------------------------------

// One series as a row: the first club hosts game 1; every result and the
// series score read first club – second club; the score stays empty until
// game 1 is played.
struct RigaTabellone {
    ClubTabellone primo, secondo;
    QString serie;                // "2-1"
    std::array<QString, 5> gare;  // "85-78", by game
    bool primoGrassetto = false, secondoGrassetto = false;
};
// Rows 0-7 quarter-finals (group A's first), 8-11 semi-finals, 12 the final
// of the better-placed finalists, 13 the other final, 14 the tie-break; in the
// finals the winner promoted to A2 (rows 12 and 14) is in bold once known.
std::array<RigaTabellone, 15> CaricaTabelloneB1();

// Rows 0-3 quarter-finals, 4-5 semi-finals, 6 the final of one B2 or C1 group.
struct VistaTabelloneGirone {
    std::array<RigaTabellone, 7> righe;
    std::array<QString, 14> vinte;     // games won by the club of cell c (2k first, 2k+1 second)
    std::array<QString, 7> risultati;  // "85-78; 79-84"
};
VistaTabelloneGirone CaricaTabelloneGirone(const QString& girone);

// --- play-outs ----------------------------------------------------------------

// Slots 0-1 the first round, 2-3 the second. Before the second round exists,
// the clubs placed 14th and 13th wait in slots 2 and 3 (first club only).
struct SlotPlayout {
    ClubTabellone casa, ospiti;
    QString vinteCasa, vinteOspiti;  // the series' V and P
    QString punteggi;                // each played game home club first: "78-70; 65-72"
};
struct VistaPlayout {
    QString titolo;
    std::array<SlotPlayout, 4> slot;
};
// The group the play-out screen opens on: the user's B1 or B2 group, else B1A.
QString GironePlayoutIniziale();
VistaPlayout CaricaPlayout(const QString& girone);

}  // namespace corvana
