#pragma once
// The club records kept in Tab_: the longest run of wins (SER_V) and of
// defeats (SER_N) of the user's club.
#include <QString>

namespace corvana {

// The current run of the user's club: 'V' wins or 'P' defeats (null without
// a decided game) and its length.
struct SerieCorrenteRisultati {
    QChar Tipo;
    int Conta = 0;
};

// The current run of the user's club over its played games of every
// competition but friendlies, newest first: the first decided game sets the
// kind (win or defeat), draws neither count nor break the run. Reads only.
SerieCorrenteRisultati SerieRisultatiAttuale();

// The current run (SerieRisultatiAttuale), recorded under "SER_V" or
// "SER_N"; nothing when no game was decided. Returns the run.
SerieCorrenteRisultati AggiornaSerieRisultati();

// Keeps the larger of the stored value and `valore` under `chiave`: adds the
// row when there is none. A stored value that is not a number reads as 0.
void RegistraRecord(int valore, const QString& chiave);

}  // namespace corvana
