#pragma once
// The injured players of the user's team and the paid recovery therapy: the
// price grows with the injury type, the days gained with the stars of the
// club's physiotherapist; one therapy per injury.
#include "platform/base/Data.h"

#include <QString>
#include <vector>

namespace corvana {

struct Infortunato {
    int id = 0;
    QString cognome;
    QString stato, nascita;  // flags (nascita empty when unknown)
    int tipo = 0;            // TIPOINF: nominal length 5 × tipo days
    QString descrizione;     // "Distorsione alla caviglia (15gg.)"
    Data rientro;            // expected return date
    bool terapia = false;    // a therapy was bought for this injury
    int barra = 0;           // recovery bar in twips, 0 … 1425
};

// Every injured player of the user's team, in the order they were written.
std::vector<Infortunato> CaricaInfortunati();

// The recovery bar: 1000 for type 0; otherwise the share of the nominal
// length already behind on `oggi`, of 1425 twips, never below 0 or above.
int BarraRecupero(int tipo, const Data& rientro, const Data& oggi);
// Thousands of euro.
double PrezzoTerapia(int tipo);
// Days the return date moves forward: the whole part of stelle / 4 × 5 × tipo.
int GiorniTerapia(int tipo, int stelleFisio);
// The confirm dialog's question.
QString DomandaTerapia(const QString& cognome, int tipo);

// The therapy for one injured player of the user's team, as one action: the
// return date moves forward, the therapy is marked, the price is booked as
// "Terapie Recupero". False (nothing done) for a player who is not injured,
// not in the user's team or already in therapy.
bool AvviaTerapia(int idGiocatore);

}  // namespace corvana
