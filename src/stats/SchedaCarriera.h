#pragma once
// The career screen of one of the user's players: his header (the card's,
// with the user's jersey and his shirt number), his seasons year by year with
// the career averages and this season's best single-match figures, the chart
// of his valuations match by match, and his contract status (transferable,
// available for loan), the one thing the screen changes.
#include "platform/base/Numeri.h"
#include "stats/SchedaGiocatore.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace corvana {

// Which status boxes the user may click.
struct CaselleStato {
    bool Cedibile = true;
    bool Prestito = true;
    bool operator==(const CaselleStato&) const = default;
};
// Retirement age reached: neither; signed from the free agents this season
// (RO 99): the loan box only; on loan (to or from the club, or called up by
// his national team): neither. Later rules override earlier ones.
CaselleStato RegoleCaselle(int eta, int etaMax, int ro, int sqPrestito);
// The stored status of two ticks: transferable wins over loan.
int StatoContrattuale(bool cedibile, bool prestito);

struct SchedaCarriera {
    TestataGiocatore Testata;
    QString Maglia;  // the user's club's jersey
    QString Numero;  // shirt number, "" without one
    QString BandieraGrande;
    QString Classe;         // "Giocatore Italiano", ...; "" without a class
    QString Altezza, Peso;  // "200 cm", "95 kg"
    CaselleStato Attive;
    bool Cedibile = false, Prestito = false;  // ticked at opening
};
// The player's header and status; Testata.Esiste false without his row.
SchedaCarriera CaricaSchedaCarriera(int id);

// Columns of the career table, left to right: in a namespace of their own,
// since the match summary's columns (frame/RiepilogoGara.h) bear some of
// their names.
namespace carriera {
enum ColonnaCarriera { cAnno, cPG, cPt, cT2, cT3, cTL, cA, cPR, cPP, cRI, cFF, cFs, cST, cVALU, cMin, cVOTO, cMVP, NumColonneCarriera };
}  // namespace carriera
enum class ColoreStella { Nessuna, Verde, Gialla, Rossa };
QString ImmagineStella(ColoreStella s);  // "" for none

struct LineaCarriera {
    std::array<QString, carriera::NumColonneCarriera> Celle;
    ColoreStella Stella = ColoreStella::Nessuna;
};
struct TabellaCarrieraGiocatore {
    std::vector<LineaCarriera> Stagioni;                                  // one per season year, oldest first (this season last)
    LineaCarriera Medie;                                                  // career averages; empty without a game
    LineaCarriera High;                                                   // this season's best single-match figures with the user's club
    QString TotPres = QStringLiteral("0"), TotPts = QStringLiteral("0");  // this season with the club
};
// The player's seasons (every stint and competition of a year in one line),
// his career line and this season's highs. Season percentages are rounded
// ("67%"), the career's cut ("66%"); a season's star compares its valuation
// with the career's, both to one decimal.
TabellaCarrieraGiocatore CaricaTabellaCarriera(int id);

struct GraficoValutazioni {
    std::vector<double> Punti;  // one per recorded match in order, filled with 0 up to 30
    double Minimo = 0, Massimo = 20;
    ScalaTonda Asse;        // the value axis drawn: Minimo to Massimo on round steps
    bool Visibile = false;  // hidden without a recorded match
};
// This season's valuations of the player match by match.
GraficoValutazioni CaricaGraficoValutazioni(int id);

// Stores the player's contract status from the two boxes (one action).
void SalvaStatoContrattuale(int id, bool cedibile, bool prestito);

}  // namespace corvana
