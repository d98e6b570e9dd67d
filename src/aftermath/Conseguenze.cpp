#include "aftermath/Conseguenze.h"

#include "aftermath/Risultato.h"
#include "aftermath/SeriePlayoff.h"
#include "aftermath/Statistiche.h"
#include "cups/AllStar.h"

#include <utility>

namespace corvana {

namespace {
// The match keeps its MVP's stat line where it has a place for it.
template <class P>
void ScriviDescrizione(P& p, const QString& testo) {
    if constexpr (requires { p.DescrizioneMVP = testo; }) p.DescrizioneMVP = testo;
}
}  // namespace

IncassiPartita ConseguenzeCarriera::PreparaPartita(const SchedaPartita& scheda) {
    incassi_ = RegistraIncassi(scheda.SerieCorrente, scheda.Casa.Id, scheda.Ospiti.Id);
    // The user can change his squad while his match is on: his match's
    // rows are looked up again when it ends.
    posti_.clear();
    conPosti_ = !scheda.PartitaUtente;
    if (conPosti_)
        for (const SquadraScheda* sq : {&scheda.Casa, &scheda.Ospiti})
            for (const GiocatoreScheda& g : sq->Giocatori) posti_.push_back({g.Id, g.Riga});
    return incassi_;
}

void ConseguenzeCarriera::ScriviRisultato(PartitaChiusa p) {
    descrizione_ = DescriviMvp(p);
    ScriviDescrizione(p, descrizione_);
    corvana::ScriviRisultato(p, descrizione_);
}

void ConseguenzeCarriera::AggiornaSerie(PartitaChiusa p) {
    AggiornaSeriePlayoff(p.SerieCorrente, p.IdCasa, p.IdOspiti, p.PuntiCasa, p.PuntiOspiti);
}

// The statistics carry the MVP's award in his row's one write where they can.
void ConseguenzeCarriera::SalvaStatistiche(PartitaChiusa p) {
    mvpAssegnato_ = corvana::SalvaStatistiche(p, true, conPosti_ ? &posti_ : nullptr);
}

void ConseguenzeCarriera::AssegnaMvp(PartitaChiusa p) {
    if (std::exchange(mvpAssegnato_, false)) return;
    corvana::AssegnaMvp(p);
}

void ConseguenzeCarriera::FineAllStar(PartitaChiusa p) {
    std::vector<std::pair<int, int>> giocatori;
    for (int s = 1; s <= 24; ++s) {
        const RigaGara& r = p.Riga(s);
        giocatori.emplace_back(r.Presente ? r.Id : 0, r.Presente && r.ptScritto ? static_cast<int>(r.pt) : 0);
    }
    ChiudiAllStar(giocatori);
}

}  // namespace corvana
