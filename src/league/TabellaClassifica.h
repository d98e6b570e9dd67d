#pragma once
// The league table of one league or group as the standings screen shows it:
// the order by wins and difference, the zone of every place, home and away
// splits and each club's last four results of that league.
#include <QString>
#include <vector>

namespace corvana {

class Database;

enum class ZonaClassifica { Promozione, Playoff, Nessuna, Playout, Retrocessione };

struct RigaClassifica {
    int Id = 0;
    QString Nome;  // "Squadra Citta"
    QString Logo;
    int Punti = 0, G = 0, V = 0, P = 0, PF = 0, PS = 0, Diff = 0;
    int GC = 0, VC = 0, PC = 0, GF = 0, VF = 0, PEF = 0;
    QString Ultime;    // up to four letters, oldest on the left: "V"/"P" at home, "v"/"p" away
    int Striscia = 0;  // 1 four wins, -1 four defeats, 0 otherwise
    ZonaClassifica Zona = ZonaClassifica::Nessuna;
    bool Utente = false;
    QString TestoDiff() const;  // "+5", "0", "-3"
};

struct VistaClassifica {
    QString Serie;     // the code shown
    QString Titolo;    // the competition's name in the base data: "Serie A", "Serie C1 - Girone A" …
    QString Giornata;  // "12 Giornata" or "Nessuna partita giocata"
    QString Icona;     // competition picture
    int Squadre = 0;   // places of the league
    std::vector<RigaClassifica> Righe;
};

// The code the screen opens on for the user's series `serieUtente` (the
// competition of the user's next match); `serieSquadra` is the user's club's
// league or group, which a B2 play-out round opens on.
QString SerieInizialeClassifica(const QString& serieUtente, const QString& serieSquadra);
// The zone of a place (1-based) in a league of that code.
ZonaClassifica ZonaPosizione(const QString& serie, int posizione);
VistaClassifica CaricaClassifica(Database& db, const QString& serie);

}  // namespace corvana
