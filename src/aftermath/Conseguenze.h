#pragma once
// The steps after a match of the loaded career, as the match engine calls
// them when a match closes: the result row with the MVP, the series of a
// play-off or play-out round, the statistics with strength, form and
// injuries, and the MVP award. The day driver gives one to every match, and
// asks it for the receipts of the user's match while the match is set up.
// Each step writes inside the transaction of the match (a savepoint when the
// driver holds one), so a failure leaves the match unplayed.
#include "aftermath/Incassi.h"
#include "aftermath/Statistiche.h"
#include "engine/Partita.h"

namespace corvana {

namespace dettaglio {
template <class C, class A>
A ArgomentoPasso(void (C::*)(A));
}  // namespace dettaglio

class ConseguenzeCarriera : public ConseguenzePartita {
public:
    // The match as the engine hands it to its closing steps.
    using PartitaChiusa = decltype(dettaglio::ArgomentoPasso(&ConseguenzePartita::ScriviRisultato));

    // The receipts of the match about to be played (the user's club's only).
    IncassiPartita PreparaPartita(const SchedaPartita& scheda);
    const IncassiPartita& Incassi() const { return incassi_; }

    void ScriviRisultato(PartitaChiusa p) override;
    void AggiornaSerie(PartitaChiusa p) override;
    void SalvaStatistiche(PartitaChiusa p) override;
    void AssegnaMvp(PartitaChiusa p) override;
    // The All-Star game's end: the result, then everyone goes home.
    void FineAllStar(PartitaChiusa p) override;

    // The MVP's stat line of the latest match closed.
    const QString& DescrizioneMvp() const { return descrizione_; }

private:
    IncassiPartita incassi_;
    QString descrizione_;
    bool mvpAssegnato_ = false;  // the statistics already counted the award
    // The players' rows on the sheet of the match being played, when they
    // stay as read until it ends.
    PostiGiocatori posti_;
    bool conPosti_ = false;
};

}  // namespace corvana
