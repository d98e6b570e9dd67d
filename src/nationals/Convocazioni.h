#pragma once
// The call-ups of a national tournament. At its start every national team
// but the one the user coaches calls up twelve players by the computer's
// rule; the user calls up his own on the call-up screen, whose list and
// Continue are here. A called-up player moves to the national team
// (`Squadra`) and keeps the club he came from in `SqPrestito` (also the
// pools kSvincolatiOfferti and kSvincolatiNascosti, 999 and 995). A player
// who is on loan (his `SqPrestito` already names the club that owns him) is
// never called up: the tournament's end must be able to send every player
// back where he came from.
#include <QString>
#include <vector>

namespace corvana {

struct Convocato {
    int giocatore = 0;
    int club = 0;  // where he came from: his `Squadra` at the call-up
};

// The computer's call-up of national team `nazione`: its seven strongest
// eligible players among PM, G, AP, PM/G and G/AP, then its strongest among
// AG, C, AP/AG and AG/C up to twelve, then, when both give fewer than twelve,
// its strongest remaining eligible players of any role. Eligible: `Nazionale`
// equal to the nation's `Stato`, not retired, not on loan;
// kNazionaleDegliSvincolati calls up only players of the pools
// kSvincolatiOfferti and kSvincolatiNascosti; Italy (kNazionaleItalia) passes
// over the players of A2, B1 and B2 clubs. Equal strengths come in the order
// of the rows. Fewer than twelve when the nation has fewer eligible players.
std::vector<Convocato> ConvocatiAutomatici(int nazione);

// Whether national team `nazione` can call up at least one player.
bool NazioneConConvocabili(int nazione);

// Moves the players into national team `nazione`, each with his club in
// `SqPrestito`; in the caller's transaction.
void ScriviConvocati(int nazione, const std::vector<Convocato>& convocati);

// Every national team but the one the user coaches calls up its players by
// the computer's rule and gets its automatic line-up; in the caller's
// transaction.
void ConvocaNazionali();

// The call-up screen's list: the roles of its drop-down (0 "Playmaker",
// 1 "Guardia", 2 "Ala Piccola", 3 "Ala Grande", 4 "Centro"; 5 or any other
// value: every role).
constexpr int kTuttiIRuoli = 5;
QString NomeRuoloConvocazioni(int ruolo);

struct Disponibile {
    int id = 0;
    QString cognome;
    int eta = 0;
    QString ruolo;
    int forza = 0;
    QString spec;     // speciality letters
    int squadra = 0;  // his club now (kSvincolatiOfferti or kSvincolatiNascosti for the unattached)
};

// The players the user may call up for national team `nazione` in role
// `ruolo`, strongest first, at most `quanti`, leaving out the `esclusi`
// (those already in his list). A dual role is listed under both. Eligible
// as for the computer, except that for Italy only players of Serie A clubs
// and unattached players are offered.
std::vector<Disponibile> GiocatoriDisponibili(int nazione, int ruolo, const std::vector<int>& esclusi, int quanti = 20);

// The strength bar of the lists, in twips: (Forza − 700) × 4, never below 0.
int LarghezzaBarraForza(double forza);

constexpr int kConvocati = 12;

// The call-up screen's Continue: exactly twelve different players, each one
// still free to come to the national team the user coaches (checked again
// here, by the computer's rule), move into it, and it gets its automatic
// line-up; one transaction. Then the tournament's draw screen opens. A list
// that is not valid is refused with a message and nothing is written (false).
bool ConfermaConvocazioni(const std::vector<Convocato>& convocati);
// The person's side headless: the computer's call-up for the user's
// national team, then Continue.
bool ConvocaAutomaticamenteUtente();

// Whether the national team the user coaches still waits for its call-ups
// (the user coaches one and it has no player).
bool ConvocazioniInSospeso();

}  // namespace corvana
