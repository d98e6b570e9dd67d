#pragma once
namespace corvana {
// The frame's screens by name (the news inbox), the desk rebuilt on request,
// and the top bar's money kept up to date. The frame's hooks to the day, the
// progress windows and the preferences are wired by the match day's screens.
void RegistraSchermiFrame();
}
