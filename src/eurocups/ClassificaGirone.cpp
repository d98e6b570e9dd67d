/*
 * Thin wrappers that fill a PartiteGirone filter and hand it to TabellaGirone or TabelleGironi.
 * When no date is given, they take the current season's start, read from the save database.
 */
#include "eurocups/ClassificaGirone.h"

#include "core/Contesto.h"
#include "prematch/InfoPrePartita.h"

namespace corvana {

Data DataInizioStagione() { return InizioStagioneConfronto(DbSav()); }

std::vector<RigaGirone> ClassificaGirone(const QString& serie, const Data& dal, int finoGiornata) {
    PartiteGirone p;
    p.serie = serie;
    p.dal = dal;
    p.finoGiornata = finoGiornata;
    return TabellaGirone({p});
}

std::vector<RigaGirone> ClassificaGirone(const QString& serie) { return ClassificaGirone(serie, DataInizioStagione()); }

std::vector<std::vector<RigaGirone>> ClassificheGironi(const std::vector<QString>& gironi) {
    return TabelleGironi(gironi, DataInizioStagione());
}

}  // namespace corvana
