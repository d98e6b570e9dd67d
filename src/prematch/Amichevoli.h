#pragma once
// The pre-season friendlies: up to five games of the user's club on fixed
// September dates, written as "FRIE" games when the planner is confirmed.
#include "platform/base/Data.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace corvana {

constexpr int kMassimoAmichevoli = 5;

// The five dates (13/09, 15/09, 16/09, 28/09, 30/09) in the year of the
// earliest unplayed game of the loaded career.
std::array<Data, kMassimoAmichevoli> DateAmichevoli();

struct DataAmichevole {
    Data data;
    int gio = 0;  // its place among the five, from 1
};
// The dates the planner offers: those of DateAmichevoli() after the latest
// day played, so that a friendly never lands on a day the career has left
// behind (none once it is past them all).
std::vector<DataAmichevole> DateAmichevoliLibere();

struct SquadraAmichevole {
    int id = 0;
    QString squadra, citta, logo;
};
// Clubs of the given Serie codes, the user's club left out, by name and city.
// The ULEB Cup list ("ULE") shows 32 clubs a page: `pagina` 1 or 2; other
// lists ignore it and are cut at 32.
std::vector<SquadraAmichevole> SquadreAmichevoli(const QStringList& serie, int pagina = 1);

// The caption of a list of the planner: the name the base data gives its
// first competition, without the group ("Serie B1" for B1A and B1B).
QString TitoloElencoAmichevoli(const QStringList& serie);

struct Amichevole {
    int avversario = 0;
    bool inCasa = false;
};

// The planner's Continue: writes the chosen friendlies (in order, row r on
// the r-th date DateAmichevoliLibere() offers, with that date's Gio; a row
// beyond them is dropped), all in one transaction; once they are written it
// leaves national-team mode, clears the season-over flag, closes the
// planner (the days may run) and hands over to the main frame. A failure
// of the hand-over leaves the friendlies written and the planner closed:
// only the desk is still to come.
void ConfermaAmichevoli(const std::vector<Amichevole>& scelte);

// Opens the planner. While it is open no day runs (statoFrame()
// .AmichevoliAperte) until its Continue. Headless, the autopilot presses
// Continue with the planner's default choice (no friendly).
void MostraAmichevoli();

// Hand-over to the main frame: the current date becomes the first date with
// an unplayed game (with none left, a career loaded at its season's end, the
// last day played, as that day leaves it), the career's save time is
// stamped, and the frame's rebuild (the screen "AggiornaPannelli") is asked
// for.
void PassaAlFrame();

}  // namespace corvana
