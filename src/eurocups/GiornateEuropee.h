#pragma once
// The European cups on the days of the season: the draws of both cups on the
// league's round-3 day, and the end of every day whose latest game belongs to
// one of them (the next phase, the title, the user's premium, the report and
// the cup's screen).
#include <QString>

namespace corvana {

// The round-3 day: for each cup not yet drawn this season, the question
// whether the user watches its draw, the draw itself whatever the answer,
// then on "SI" the draw screen. A draw that cannot be made is reported in the
// game's message box and leaves nothing written.
void SorteggiEuropei();

// Opens the draw screen of "EUR1" (the Coppa dei Club Europei) or "ULEB"
// (the Trofeo Continentale), and returns when it is closed; any other text
// (the codes are exact) opens nothing.
void MostraSorteggio(const QString& coppa);

// The day's end when its latest game `serie` (round `gio`) belongs to a
// European cup: the result flags, the daily update, the phase the day
// closes, a final's title once, the user's match report, and the cup's
// screen (or the desk when the cup is switched off in the preferences).
// False, doing nothing, for any other competition.
bool GiornataCoppaEuropea(const QString& serie, int gio);

}  // namespace corvana
