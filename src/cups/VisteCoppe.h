#pragma once
// What the cup and All-Star screens show, read from the career: plain texts
// and ids, no widgets.
#include "cups/CoppaItaliaB.h"

#include <QString>
#include <array>
#include <vector>

namespace corvana {

// One game of a cup bracket: "Squadra Citta - Squadra Citta" and "PF-PS"
// (an unplayed game shows 0-0); empty texts for a place with no game.
struct IncontroCoppa {
    QString incontro;
    QString punteggio;
};

// The Serie A cup of the current season (the year of the newest played
// Serie A game): four quarter-finals, the two semi-finals and the final
// (semi[2]). The semi-finals and final show only when quarter-finals exist.
struct VistaFinalEight {
    std::array<IncontroCoppa, 4> quarti;
    std::array<IncontroCoppa, 3> semi;
};
VistaFinalEight CaricaFinalEight();
// The final four of that year: semi[0], semi[1] and the final semi[2].
VistaFinalEight CaricaFinalFour();

// ---- the lower-series cup screen ------------------------------------------------

struct ClubCoppaB {
    int id = 0;
    QString squadra, citta, logo;
    QString nome() const { return squadra + u' ' + citta; }
};
struct GaraCoppaB {
    ClubCoppaB casa, ospiti;
    int pf = 0, ps = 0;
    bool utente = false;  // the user's club plays it
};
// The view the screen opens on: the phase of the season's latest played cup
// game ("CBEL1"-"CBEL3", "CBGA"-"CBGD", "CBF4"); round 1 before any.
QString FaseInizialeCoppaB();
// The season's games of `serie` (round `gio`, 0 for any) in the order they
// were written; for "CBF4" the semi-finals and the final.
std::vector<GaraCoppaB> GareCoppaB(const QString& serie, int gio = 0);
// A group standings row's record: "2V 1P (245PF - 230PS) +15".
QString RecordGironeCoppaB(const RigaGironeCoppaB& r);
ClubCoppaB LeggiClubCoppaB(int id);

// ---- the All-Star screens ------------------------------------------------------------

struct GiocatoreAllStar {
    int id = 0;
    QString cognome, ruolo, stato;
    double forza = 0;
    int punti = 0;
};
// A selection's players by their place in the line-up (998 the Italians,
// 997 the foreigners).
std::vector<GiocatoreAllStar> SelezioneAllStar(int squadra);
// A player as the result screen shows him (the id 0 of an empty slot gives an
// empty row).
GiocatoreAllStar LeggiGiocatoreAllStar(int id);
// The width in twips of a strength bar: (Forza - 700) x 4, none at 700 or below.
int LarghezzaForzaAllStar(double forza);

}  // namespace corvana
