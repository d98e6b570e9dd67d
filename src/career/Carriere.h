#pragma once
// The stored careers of the save database: the list the load screen shows,
// loading one (checked, repaired, compacted) and deleting one.
#include <QString>
#include <functional>
#include <vector>

namespace corvana {

struct CarrieraSalvata {
    int id = 0;
    QString allenatore;
    QString salva;  // time of the last save (TimbroSalvataggio, core/Schema.h)
    QString tipo;   // "N" free choice, anything else career mode
    int squadra = 0;
    QString nomeSquadra, citta, logo;  // from the base templates
    bool modalitaCarriera() const { return tipo != QLatin1String("N"); }
};

// Careers whose club has a row and at least one player in the base
// templates, by number, then club name and city.
std::vector<CarrieraSalvata> ElencoCarriere();

enum class EsitoCaricamento {
    Caricata,
    NonSelezionata,  // number 0 or no such career: nothing happens
    Rifiutata,       // stored by an older version, or with tables missing: message shown
};

// Loads career `slot`: refuses it with a message when its tables are missing
// or older than this version; otherwise, in one transaction, sets the career
// context, loads staff and preferences, adds the default schemes, rebuilds
// the lookup indexes, refreshes the competition table and the INFO, STATI and
// NAZIO settings rows from the base, repairs players without salary or age
// data, gives the computer clubs without a line-up theirs; then compacts the
// save database (VACUUM) and hands over to the main frame. A national-team
// tournament in progress (its 'SQUADRA' row) gives the user the side he
// manages in it and reopens the screen it waits on (the call-ups, or the
// calendar screen whose close ends it after the final); a season end due or
// under way is taken up where it stopped.
// `caricata` runs once the career is loaded, before the hand-over: the load
// screen goes there, so that the desk and whatever the career waits on (the
// winner card, the season summary, a tournament's screen) come after it.
EsitoCaricamento CaricaCarriera(int slot, const std::function<void()>& caricata = {});
// A load that an error stopped (rolled back whole), as the player reads it:
// "%1" is the error in the player's words.
QString TestoCaricamentoFallito();

// Deletes career `slot`: its UTENTI row and every career table it has, in one
// transaction; the other careers are untouched. Deleting the loaded career
// clears the career context.
void EliminaCarriera(int slot);

// The tables of a career that exist in the save database (stems of the 23).
QStringList TabelleMancanti(int slot);

}  // namespace corvana
