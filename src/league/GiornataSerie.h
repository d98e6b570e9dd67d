#pragma once
// The round fixtures of one league or group of the current season: the
// round the screen opens on, the games of a round (stepping back over
// rounds without games) and the last round the next arrow may reach.
#include <QString>
#include <vector>

namespace corvana {

struct GaraGiornata {
    int Casa = 0, Ospiti = 0;
    QString SquadraCasa, CittaCasa, LogoCasa, SquadraOspiti, CittaOspiti, LogoOspiti;
    int PF = 0, PS = 0;  // as stored: an unplayed game shows 0 and 0
    bool UtenteCasa = false, UtenteOspiti = false;
};

struct VistaGiornata {
    QString Serie;
    int Giornata = 1;
    QString Etichetta;               // "12 Giornata"
    QString Titolo;                  // "Serie A -  12 Giornata"; empty when the round has no game
    std::vector<GaraGiornata> Gare;  // in written order; a B2 group's round with its play-off games may exceed nine
};

// The lowest round with an unplayed game (friendlies, the Supercup and the
// lower-series cup left out; C1 games counted only when `serie` is a C1
// group); with none left, the series' last round.
int GiornataApertura(const QString& serie);
// Round `giornata` of `serie`; a round without games steps back to the
// nearest earlier one that has some (round 1 at most: then empty).
VistaGiornata CaricaGiornataSerie(const QString& serie, int giornata);
// The highest round of the series in the calendar (0 when it has none).
int UltimaGiornataSerie(const QString& serie);

}  // namespace corvana
