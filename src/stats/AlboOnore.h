#pragma once
// The roll of honour of a competition (its winners year by year) and the
// most-titled clubs (its winners by number of titles), from the career's
// roll of honour joined to the clubs.
#include <QString>
#include <array>
#include <vector>

namespace corvana {

// The ten competitions of the honours screens: code, the button's name and
// picture (its pressed picture adds "_giu"), and the title shown.
struct CompetizioneAlbo {
    const char* Codice;
    const char* Pulsante;
    const char* Immagine;
    const char* Titolo;
};
const std::array<CompetizioneAlbo, 10>& CompetizioniAlbo();
// The title of a code; "" for a code outside the ten.
QString TitoloAlbo(const QString& codice);

struct RigaAlbo {
    QString Anno;
    int Id = 0;
    QString Nome;      // club and town ("Aquile Bologna"; the name alone without a town)
    QString Bandiera;  // the flag picture; "" without a country
    QString Logo;      // the small logo; "" without one
};
// The winners of `codice`, oldest first: one row per year and club (the same
// title recorded twice shows once), equal years by club id; titles of a
// club missing from the clubs table are left out.
std::vector<RigaAlbo> CaricaAlbo(const QString& codice);

struct RigaAlboTop {
    int Titoli = 0;
    QString Squadra, Citta;
    QString Bandiera, Logo;  // pictures; "" without a code or logo
};
// The clubs that won `codice`, most titles first, equal counts by club name;
// clubs with the same name, town, country and logo count as one.
std::vector<RigaAlboTop> CaricaAlboTop(const QString& codice);

}  // namespace corvana
