#pragma once
// How the day under way ends on screen once it is committed: the modal
// screens that show what its games left, the screen it ends on, or the
// desk's rebuild. The day driver and the branches it runs (the cups, Europe,
// the national teams) name them here while the day plays; the driver clears
// them as a day starts and opens them once the day is committed, so that
// nothing the player sees is still uncommitted.
#include "core/Porte.h"

#include <QString>
#include <utility>
#include <vector>

namespace corvana {

struct FineGiornata {
    std::vector<std::pair<QString, ParametriSchermo>> modali;  // shown first, one after the other
    QString schermo;
    ParametriSchermo parametri;
    bool pannelli = false;
};
// What the day under way has named so far.
FineGiornata& fineGiornata();

// Names the screen the day under way ends on: the driver opens it once the
// day is committed. The day's branches use it in place of opening a screen
// themselves, so that nothing the player sees is still uncommitted.
void MostraAFineGiornata(const QString& nome, const ParametriSchermo& parametri = {});
// A modal screen of the day that shows what its games left (the All-Star
// game's result): the driver opens it once the day is committed, after the
// summary of the user's match and before the screen the day ends on (or the
// desk). Several come in the order they were asked for.
void MostraDopoLaConferma(const QString& nome, const ParametriSchermo& parametri = {});
// The desk's rebuild once the day is committed, when no screen is named.
void AggiornaPannelliAFineGiornata();

}  // namespace corvana
