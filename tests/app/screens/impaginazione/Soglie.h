#pragma once
// The layout walk's floors: what it must have seen, over every view of every
// screen, for its checks to count. The career (Carriera.h) drives each kind
// of figure to its widest, and makes each state of a player or a club that
// changes what a screen writes, and records here the texts each reads as,
// screen by screen; the walk counts, on each view, the captions, table cells
// and tooltips that show each kind, the strength bars at all their stars,
// the table cells and headers its checks looked at and the readings of what
// it measures on a screen of its own (Difetti.h); ControllaSoglie
// fails the walk that saw fewer of any of them than its floor: a check that
// stops finding them, or a career no longer making a kind, or a walk no
// longer looking at it, falls under.
#include "support/Impaginazione.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <map>
#include <vector>

namespace corvana::impaginazione {

// A kind of figure the walk drives to its widest: the screens that show it
// (the table's names; none: every screen) and the texts its widest values
// read as there. A kind `perForma` counts a text of the same figures as one
// of those (a club's money the days moved by a few thousands).
struct CifraLarga {
    QString cosa;
    QStringList schermi;
    QStringList testi;
    bool perForma = false;
};

// The kinds of figures at their widest, as the career filled the season.
std::vector<CifraLarga>& CifreLarghe();

// A state of a player or a club the career holds that changes what a screen
// writes or draws (an injured player and his return, a player on loan, a
// club relegated): the screens that show it (the table's names; none: every
// screen), the texts it reads as there, in a caption, a table's cell or the
// tooltip the mouse shows over a picture (with `parte`, a text that holds
// one of those: a club's name with its market marks), and the pictures it
// draws there, by their files' names (a second flag).
struct StatoLargo {
    QString cosa;
    QStringList schermi;
    QStringList testi;
    bool parte = false;
    QStringList figure = {};
};

// The states the career holds at their widest, as it made them.
std::vector<StatoLargo>& StatiLarghi();

// What the walk looked at, in every view: the table cells and headers, the
// captions, cells and pictures of each kind of widest figure and of each
// state (by kind), the strength bars at all their stars (by the table's
// name), and what it measured of a screen's own (by what: the live match's
// clock at a minute, a row of the match's summary with its flags).
struct Visti {
    test::ConteggioTabelle tabelle;
    std::map<QString, int> cifreLarghe;
    std::map<QString, int> statiLarghi;
    std::map<QString, int> stellePiene;
    std::map<QString, int> misure;
};

// Adds to `visti` what screen `s`, of the table's row named `nome`, shows
// at its widest; returns the captions and cells of each kind of figure and
// of each state it counted there.
std::map<QString, int> Conta(QWidget* s, const QString& nome, Visti& visti);

// Fails the walk that saw less of anything than its floor.
void ControllaSoglie(const Visti& visti);

}  // namespace corvana::impaginazione
