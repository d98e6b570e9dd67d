#pragma once
// The season's end, from the day the last final is played to the friendlies
// planner of the next season: the archive and the summary (final order,
// promotions, honours, European places, premiums), then the rollover
// (calendars, clubs, staff, change of club, loans, contracts, registration,
// summer market, ageing and retirements, resets) and the awards.
//
// It is a chain of steps. Each step is one transaction that also writes the
// stage marker (the `Tab_` row 'FINESTAGIONE': Valore the season's year Y,
// Formula the number of the last step done), so a crash or a quit resumes at
// the next step and a step the marker shows done is never run again. Y is
// fixed by the first step and stored; it is never read again from a calendar
// that already holds the new season.
//
// Some steps wait for the person: the summary, the change of club, each
// renewal, the registration and the awards each show their screen; the
// screen's Continue calls `ConcludiPasso`, which goes on with the chain.
// Each decision on those screens is its own action and transaction. Headless
// the autopilot answers for the person and the chain runs to its end.
#include <QString>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>

namespace corvana {

// A step of the chain, named by the number the marker stores. A number is
// never given to another step nor changed, so that a career saved mid-way
// reads the step it stopped after as it was: a new step takes the next
// number after the highest and its place in the chain's order
// (kPassiFineStagione), which alone says what runs next.
// PassiFineStagione.EachStepKeepsTheNumberCareersStoreAndItsPlaceInTheChain
// pins the numbers and the order.
enum class PassoFineStagione : int {
    Nessuno = 0,
    // The summary: computed once, then shown from the stored rows.
    Archivio = 1,      // every player's and club's season archived
    PremiOrdine = 2,   // season awards, final Serie A order, coach-career records
    Promozioni = 3,    // promotions and relegations (new Serie, 99 marks)
    Onori = 4,         // the champion's roll-of-honour row (its pop-up after the commit)
    PostiEuropei = 5,  // ranking points, Italian entrants, foreign clubs' pools
    PremiSponsor = 6,  // the sponsors' season-end premiums
    Riepilogo = 7,     // waits: the summary screen's Continue
    // The rollover.
    Pulizia = 8,         // the old season's rows removed; specialities given
    Calendari = 9,       // every calendar of the new season, re-dated
    Squadre = 10,        // clubs and season contracts reset; the Supercup
    Staff = 11,          // staff turnover (departures announced after the commit)
    CambioSquadra = 12,  // waits: the change-of-club screen's Continue
    Prestiti = 13,       // the user's loans (each answer its own action), then every loan ends
    ContoRovescia = 14,  // the user's squad one year older, one contract year less
    Rinnovi = 15,        // waits: one renewal screen per expired contract (or a retirement)
    Tesseramento = 16,   // waits: the registration screen when more than 18 players remain
    Formazione = 17,     // the user's line-up; the awards screen opens as the progress window
    MercatoEstivo = 18,  // the computer clubs' summer market
    Ritiri = 19,         // every other player ages; retirements and youths
    Azzeramenti = 20,    // statistics, strengths, standings, training, schemes, reminders
    Premi = 21,          // waits: the awards, then the summer's start (tournament or friendlies)
};

// The steps in the order the chain runs them, Nessuno (none done) before the
// first; the awards end it.
inline constexpr std::array kPassiFineStagione{
    PassoFineStagione::Archivio,     PassoFineStagione::PremiOrdine,   PassoFineStagione::Promozioni, PassoFineStagione::Onori,
    PassoFineStagione::PostiEuropei, PassoFineStagione::PremiSponsor,  PassoFineStagione::Riepilogo,  PassoFineStagione::Pulizia,
    PassoFineStagione::Calendari,    PassoFineStagione::Squadre,       PassoFineStagione::Staff,      PassoFineStagione::CambioSquadra,
    PassoFineStagione::Prestiti,     PassoFineStagione::ContoRovescia, PassoFineStagione::Rinnovi,    PassoFineStagione::Tesseramento,
    PassoFineStagione::Formazione,   PassoFineStagione::MercatoEstivo, PassoFineStagione::Ritiri,     PassoFineStagione::Azzeramenti,
    PassoFineStagione::Premi,
};

// The step the chain runs after `fatto`: the first after Nessuno, Nessuno
// after the last (or after a step not in the chain).
constexpr PassoFineStagione PassoDopo(PassoFineStagione fatto) {
    if (fatto == PassoFineStagione::Nessuno) return kPassiFineStagione.front();
    for (size_t i = 0; i + 1 < kPassiFineStagione.size(); ++i)
        if (kPassiFineStagione[i] == fatto) return kPassiFineStagione[i + 1];
    return PassoFineStagione::Nessuno;
}

// The step the chain runs before `passo`: Nessuno before the first (or
// before a step not in the chain).
constexpr PassoFineStagione PassoPrima(PassoFineStagione passo) {
    for (size_t i = 1; i < kPassiFineStagione.size(); ++i)
        if (kPassiFineStagione[i] == passo) return kPassiFineStagione[i - 1];
    return PassoFineStagione::Nessuno;
}

// The step whose number the marker stores, `numero`: Nessuno for 0, none
// when no step of the chain has it.
constexpr std::optional<PassoFineStagione> PassoDelNumero(int numero) {
    if (numero == static_cast<int>(PassoFineStagione::Nessuno)) return PassoFineStagione::Nessuno;
    for (const PassoFineStagione p : kPassiFineStagione)
        if (static_cast<int>(p) == numero) return p;
    return std::nullopt;
}

// The stage marker as stored.
struct StatoFineStagione {
    bool esiste = false;                                   // a season end has been started in this career
    int anno = 0;                                          // Y: the year the ended season finished in
    PassoFineStagione fatto = PassoFineStagione::Nessuno;  // the last step done
    bool inCorso() const { return esiste && fatto != PassoFineStagione::Premi; }
};
StatoFineStagione LeggiStatoFineStagione();

// Whether the loaded career's season is over and its end not yet started:
// every game of the calendar played, and no marker for that season.
bool FineStagioneDovuta();
// Whether a season end is due or under way (the day advance is refused then
// and the chain is taken up again instead).
bool FineStagioneDaCompletare();

// Runs the steps not done yet, in order, up to the first that waits for the
// person (its screen or question is then open) or to the end. Starts the
// season end when it is due. Each step commits on its own; an error rolls
// back only the step under way (its random draws too) and is thrown, and
// the season end stays stopped (FineStagioneFermata()) until it is taken up
// again. A run takes a stopped season end up: it is no longer stopped while
// it runs (the top bar is told at once), and is again only if it stops again.
void ProseguiFineStagione();
// A click on the top bar: the season end an error stopped is taken up where
// it stopped (nothing when none is stopped).
void RiprendiFineStagioneFermata();

// A waiting step's screen is done: `azione` (the screen's decision, may be
// empty) and the marker of `passo` are written in one transaction, then the
// chain goes on. A `passo` that is not the one waiting is refused (nothing
// written, the chain is only taken up again).
void ConcludiPasso(PassoFineStagione passo, const std::function<void()>& azione = {});

// The awards screen's Continue at the season end: the national tournament
// due or the friendlies planner. Until one of them starts, the season end
// stays open: a quit comes back to the awards, an error stops it there.
void ContinuaDopoPremi();
// The summer has started (the tournament or the friendlies of the new
// season are written): the season end's last step is marked, in the
// caller's transaction. Nothing when the season end is not at its awards.
void ConcludiFineStagione();

// Sets the hooks: the day driver's season end, the archiving of a player
// who changes club, the renewal talks' way back, the autopilot's handlers of
// the season-end screens.
void CollegaFineStagione();

// Tests and the simulator: `guasto` runs inside the named step, after its
// work and before its commit (it throws, or ends the process); Nessuno:
// never.
void ImpostaGuastoFineStagione(PassoFineStagione passo, std::function<void()> guasto);
// Tests and the simulator: runs after every step's commit.
void ImpostaOsservatoreFineStagione(std::function<void(PassoFineStagione)> f);

}  // namespace corvana
