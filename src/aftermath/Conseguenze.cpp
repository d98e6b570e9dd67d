#include "aftermath/Conseguenze.h"

#include "aftermath/Risultato.h"
#include "aftermath/SeriePlayoff.h"
#include "aftermath/Statistiche.h"

namespace corvana {

IncassiPartita ConseguenzeCarriera::PreparaPartita(const SchedaPartita& scheda) {
    incassi_ = RegistraIncassi(scheda.SerieCorrente, scheda.Casa.Id, scheda.Ospiti.Id);
    return incassi_;
}

void ConseguenzeCarriera::ScriviRisultato(const Partita& p) {
    descrizione_ = DescriviMvp(p);
    corvana::ScriviRisultato(p, descrizione_);
}

void ConseguenzeCarriera::AggiornaSerie(const Partita& p) {
    AggiornaSeriePlayoff(p.SerieCorrente, p.IdCasa, p.IdOspiti, p.PuntiCasa, p.PuntiOspiti);
}

void ConseguenzeCarriera::SalvaStatistiche(const Partita& p) { corvana::SalvaStatistiche(p); }

void ConseguenzeCarriera::AssegnaMvp(const Partita& p) { corvana::AssegnaMvp(p); }

}  // namespace corvana
