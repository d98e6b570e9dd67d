#pragma once
// The history tab of the team card: one row per past season from the season
// archive (league and group, final place, post-season, European cup or
// national tournament reached) with the trophies won, and the national titles
// counted over the listed seasons.
#include <QString>
#include <array>
#include <vector>

namespace corvana {

struct StileStoria {
    bool Grassetto = false;
    unsigned Colore = 0x000000;  // RGB
    bool operator==(const StileStoria&) const = default;
};

constexpr unsigned ColoreRetrocessione = 0xFF0000;

struct RigaStoria {
    int Anno = 0;            // the season's closing year
    QString Serie;           // "Serie B2 Gir. A", "Serie A", "n.d."
    bool SenzaLega = false;  // no league's record that season (a foreign club's, a national team's): "n.d."
    StileStoria StileSerie;
    QString Pos;   // final league place
    QString Post;  // post-season
    StileStoria StilePost;
    QString Fiba;  // European cup or national tournament and the phase reached
    StileStoria StileFiba;
    // Trophy icons in column order (Scudetti, Coppa di Lega, Supercoppa,
    // Final Four, Coppa Serie B, Coppa dei Club Europei, Trofeo Continentale):
    // the picture shown, "" for none. National titles take the first three.
    std::array<QString, 7> Trofei;
};

struct StoriaSquadra {
    std::vector<RigaStoria> Righe;  // oldest season first; the season being played is not listed
    int WinEuro = 0, WinMond = 0, WinOlim = 0;
};

StoriaSquadra CaricaStoriaSquadra(int id);

// A club's European season from its archive record: the cup ("EU" the Coppa
// dei Club Europei, any other the Trofeo Continentale) and the phase its last
// game was played in ("Coppa dei Club Europei - Top 16", "... - Vincitrice").
QString TestoCoppaEuropea(const QString& comp, const QString& piaz);

}  // namespace corvana
