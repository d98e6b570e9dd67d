#pragma once
// What the European cups' screens show, read from the career: the opening
// view, a group's matchday and table, the knockout ties with the scores of
// their games, and the order in which a draw reveals its clubs. Plain values,
// no widgets; nothing is written but the draw's news item.
#include "eurocups/ClassificaGirone.h"

#include <QString>
#include <vector>

namespace corvana {

struct ClubCoppa {
    int id = 0;
    QString squadra, citta, stato, logo;
    bool utente = false;
    QString nome() const { return citta.isEmpty() ? squadra : squadra + u' ' + citta; }
};
ClubCoppa LeggiClubCoppa(int id);

struct GaraCoppa {
    ClubCoppa casa, ospiti;
    int pf = 0, ps = 0;
    QString data;  // ISO
    bool giocata() const { return pf != 0; }
    QString punteggio() const { return giocata() ? QStringLiteral("%1-%2").arg(pf).arg(ps) : QString(); }
};

// The view a cup's screen opens on, by this season's latest played game of
// the cup: the Coppa dei Club Europei "EU1A" (first phase, or nothing played
// yet), "EU2D" (second phase) or "EUQU" (knockout rounds); the Trofeo
// Continentale "UL1A" (groups, or nothing played), "ULP16", "ULP8" or "ULFI"
// (quarter-finals to the final).
QString VistaInizialeEurolega();
QString VistaInizialeUleb();

// The highest round of group `serie` played this season; 1 when none is.
int GiornataPredefinita(const QString& serie);
// The games of round `gio` of group `serie` this season, as they were written.
std::vector<GaraCoppa> GareDellaGiornata(const QString& serie, int gio);

// The calendar year of the newest game of a cup (codes like `modello`,
// "EU%" or "UL%"), played or not; 0 when the cup has none. The knockout
// views show that year's rounds.
int AnnoFasiFinali(const QString& modello);

// A knockout tie: its first game, and the scores of the other games between
// the same two clubs in date order, each with the first game's home club's
// points first (empty while unplayed).
struct IncontroCoppaEuropea {
    GaraCoppa prima;
    std::vector<QString> altre;
};
// The first `quanti` ties of round `serie` in year `anno`: its games by date
// and then as they were written, the first `quanti` being the ties' first games.
std::vector<IncontroCoppaEuropea> IncontriDelTurno(const QString& serie, int anno, int quanti);

// One club of a draw as it is revealed: its group's letter and the place in
// the grid it goes to.
struct PostoSorteggio {
    ClubCoppa club;
    QChar girone;
};
// The groups a draw shows: "EUR1" three (EU1A-EU1C, 4 first-round games
// each), "ULEB" nine (UL1A-UL1I, 3 each); none for any other code.
int GironiSorteggio(const QString& coppa);
// The clubs in the order the draw screen reveals them: for each first-round
// game in turn, the home clubs of every group, then their away clubs. Empty
// when the groups' unplayed first round is not there.
std::vector<PostoSorteggio> OrdineSorteggio(const QString& coppa);
// The user's news item when his club is drawn into group `girone`.
void AnnunciaSorteggio(const QString& coppa, QChar girone);

}  // namespace corvana
