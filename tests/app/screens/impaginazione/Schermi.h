#pragma once
// The layout walk's table: every screen the game registers, with the
// moment the walk looks at it, its parameters, the clicks that bring the
// part to look at in front and the controls that open its other views (see
// ImpaginazioneTest.cpp). To add a screen: one row in Schermi() (the table
// must hold every screen the game registers). A row opened "at the season
// end" is opened by name while the season's summary waits, with its
// parameters and its clicks (a modal window, or one its clicks open, is
// looked at while it is open); the others are looked at as the player's walk
// reaches them, or on the desk of the next season, where the league's
// screens are opened by name again.
#include "frame/screens/Schermi.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

namespace corvana::impaginazione {

constexpr int kSeme = 2009;
constexpr int kClub = 12;  // Felvetri Cantù, Serie A
// Two other Serie A clubs, named as the base's club of the widest name and
// town (as every third club is, see NomiPiuLunghi): the first has the
// transfer-listed best player at twelve players; the second lends and
// borrows the user's players and asks for them, and was promoted the season
// before.
constexpr int kClubPiuLargo = 3, kClubDeiPrestiti = 6;
// A club of the European cups, in no league of the game's.
constexpr int kClubEstero = 601;

enum class Quando {
    FineStagione,   // opened by name while the season's summary waits
    Percorso,       // as the player's walk reaches it (a screen or a modal window)
    Scrivania,      // on the desk of the next season, from its bars
    NuovaStagione,  // opened by name on the desk of the next season
};

// The controls of a screen whose clicks show its other views, in a fixed order.
using Viste = std::function<std::vector<QWidget*>(QWidget*)>;

struct SchermoDaLeggere {
    const char* nome;
    Quando quando;
    ParametriSchermo parametri = {};
    // clicks that bring the part to look at in front (opened rows and
    // modal windows)
    std::function<void(QWidget*)> prepara = {};
    const char* vista = nullptr;   // the row's own name when a screen has several
    const char* titolo = nullptr;  // the title the screen shows in its top band, where it draws none in its picture
    // captions checked against the lines of the background picture
    bool lineeSfondo = true;
    // the modal window this row's opening (or its clicks) shows is the one looked at
    bool modale = false;
    // the game's window for this row, where not the whole 1280×1024 display
    QSize finestra = {};
    // the controls whose clicks open the screen's other views
    Viste viste = {};
    // its strength bars stretched to their widths, as this screen draws them
    bool barreStirate = false;
    // what else each view of the screen must show, one line a fault
    std::function<QStringList(QWidget*)> controlli = {};
};

// The base's widest town, which NomiPiuLunghi gives a third of the season's
// clubs and the user's club.
QString& CittaPiuLarga();

// A click of the player's on `w`.
void Clic(QWidget* w);

// A submenu slid open to its end, its timer run at once.
void Aperto(QWidget* m);

// The screens' names the table opens, with their parameters and clicks.
const std::vector<SchermoDaLeggere>& Schermi();

// The row's own name, as the walk reports it.
QString Vista(const SchermoDaLeggere& r);

}  // namespace corvana::impaginazione
