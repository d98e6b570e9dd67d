#pragma once
// The four staff members hired by the user's club, read once by CaricaStaff
// so that news senders, the market, injuries and training read them without
// a query.
#include <QString>

namespace corvana {

struct StaffCarriera {
    QString NomeFisio;  // physiotherapist (FISIO)
    int StelleFisio = 0;
    QString NomeGM;  // general manager (GM)
    int StelleGM = 0;
    QString NomePreparatore;  // fitness coach (PREP)
    int StellePreparatore = 0;
    QString NomeVice;  // assistant coach (VICE)
    int StelleVice = 0;
};

// The staff of the loaded career as last read.
StaffCarriera& staff();
void ResetStaff();

// Reads the hired rows (Scelto = 1) of the career's Staff_ into staff(), by
// their Tipo. A kind without a hired row gets an empty name and 0 stars;
// when a kind has several hired rows, the first written counts.
void CaricaStaff();

}  // namespace corvana
