#pragma once
// How the game's windows behave on any display, set once on the application
// object (by the game, and by the screen tests as the game does):
//  - A tooltip is drawn in one look, dark text on the pale tooltip plate,
//    whatever the control it describes. Qt hands a tooltip the style sheets
//    of its control and of the windows around it, so a caption's colour
//    ("color: white" on a dark screen) would otherwise write the tooltip too,
//    white on the pale plate.
//  - A window of the game that closes while it is in front (a group picker,
//    a message box, a card) gives the activation back to the window it stood
//    over, as a window manager does. Where the display has none, no window
//    would be active: no tooltip shows on hover and no key reaches the game
//    until the player clicks.
class QApplication;

namespace corvana {

// Once per application object; a second call does nothing.
void ImpostaCondottaFinestre(QApplication& app);

}  // namespace corvana
