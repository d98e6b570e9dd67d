#pragma once
// The user's last match as the inbox reports it: the values the statistics
// step keeps for it, the headline chosen by the result, the margin, the
// periods and the grades, and the report itself with the technical
// sponsor's win bonus.
#include <QString>
#include <array>
#include <optional>

namespace corvana {

// One row of the match table as the report grades it.
struct VotoPartita {
    int Id = 0;                         // 0: an empty row
    std::optional<double> Valutazione;  // none: did not play ("ne")
    std::optional<double> Voto;         // none: no grade ("ne")
    bool operator==(const VotoPartita&) const = default;
};

// The report values of the user's last match, kept until the next one.
struct ResocontoPartita {
    bool PartitaUtenteGiocata = false;  // a match waits for its report
    bool EventiPartita = false;         // a report was posted; the daily update draws the club events
    int IdCasaPartitaUtente = 0, IdOspitiPartitaUtente = 0;
    QString RisultatoPartita;  // "Home-Away 85-80"
    QString PunteggioUtente;   // the user's points first: "85-80"
    double ScartoUtente = 0;   // the user's points minus the opponent's
    bool UtenteInCasa = true;  // the user's club was the home side
    QString CittaPartita;      // the town of an away match; empty at home
    QString SquadraUtentePartita;
    QString MarcatoriUtente, MarcatoriAvversari;
    std::array<double, 4> PeriodiUtente{}, PeriodiAvversari{};
    QString MvpUtente;                          // the MVP when he won it for the user's club
    std::array<VotoPartita, 25> VotiPartita{};  // rows 1–24 of the match table
};

// The report values of the user's last match (one per program).
ResocontoPartita& resoconto();

// The average grade of a side (0 home, 12 away), rounded to one decimal; 0
// when nobody of the side has a grade.
double MediaVoti(const ResocontoPartita& r, int lato);
// The grade as the report writes it: "6.5", "7", or "ne".
QString TestoVoto(const VotoPartita& v);

// The report's headline.
QString TitoloCronaca(const ResocontoPartita& r);

// Posts the report of the user's last match (type 14, from the press) and,
// after a win, books the chosen technical sponsor's win bonus; then the
// match counts as reported. Nothing happens when no match waits for its
// report. The surnames are read from the players' rows.
void PubblicaCronacaPartita();

}  // namespace corvana
