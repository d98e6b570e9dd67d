#pragma once
// The five filters of the market's player lists: role groups, nationality
// classes, and bands of strength, age and yearly salary. The filter dialogs
// hand back what was ticked; one builder turns a choice into bound SQL
// conditions and the search panel's captions are read from the same tables.
#include "platform/db/Database.h"

#include <QString>
#include <array>
#include <vector>

namespace corvana {

enum class FamigliaFasce { Forza, Eta, Stipendio };
enum class FamigliaClassi { Ruolo, Nazionalita };

// One band of a family, top to bottom as the dialog lists them.
struct Fascia {
    QString testo;       // the row's text ("850 - 900")
    QString condizione;  // on the field, "%1" standing for it ("%1 BETWEEN ? AND ?")
    std::vector<int> valori;
    QString alto, basso;  // the marks the caption is built from
};
const std::vector<Fascia>& Fasce(FamigliaFasce f);
QString TitoloFasce(FamigliaFasce f);    // "Selezione Forza", the title of its refusal
QString NessunaFascia(FamigliaFasce f);  // caption when nothing is ticked
// Whether the ticked bands form one run of neighbouring rows (nothing ticked
// is a run too).
bool FasceContigue(const std::vector<bool>& spuntate);
// The search panel's caption of a valid choice ("da 23 a 28", "sopra 850").
QString DidascaliaFasce(FamigliaFasce f, const std::vector<bool>& spuntate);

// One class of a family: the caption piece and the codes it stands for.
struct Classe {
    QString testo;  // the row's text ("Comunitario")
    QString pezzo;  // the caption's piece ("COM")
    std::vector<QString> codici;
};
const std::vector<Classe>& Classi(FamigliaClassi f);
QString DidascaliaClassi(FamigliaClassi f, const std::vector<bool>& spuntate);  // "ITA+EXT"

// What the five dialogs left: empty vectors (or nothing ticked) mean no
// restriction.
struct FiltriMercato {
    std::vector<bool> ruoli, nazionalita, forza, eta, stipendio;
};

// The conditions of a choice, each joined with " AND ", on the player table
// aliased G; their values are appended to `p` in order. Empty without any
// restriction.
QString CondizioniFiltri(const FiltriMercato& f, const QString& tabellaImpostazioni, Parametri& p);

}  // namespace corvana
