#pragma once
// The clubs of one league or group ranked by their present playing strength:
// the mean Forza of the fit, uninjured players of the match roster, never
// divided by fewer than ten.
#include <QString>
#include <vector>

namespace corvana {

struct RigaForza {
    int Id = 0;
    QString Nome;  // "Squadra Citta"
    double Forza = 0;
    int Mostrata = 0;  // rounded, halves upward
};

struct VistaForza {
    QString Serie;
    QString Titolo;                           // "Serie A", "Serie B1 Girone A" …; empty for a code outside the leagues
    bool Fascia15 = false, Fascia17 = false;  // the bands behind rows 15 and 17
    std::vector<RigaForza> Righe;             // strongest first, at most the 18 places
};

// The series the screen opens on for the shared series of the list screens.
QString SerieInizialeForza(const QString& serieUtente);
// The strength of a club: sum over count, over ten when there are ten or fewer.
double ForzaClub(double somma, int conteggio);
VistaForza CaricaForza(const QString& serie);

}  // namespace corvana
