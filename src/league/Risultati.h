#pragma once
// The day's results of one league or group, as the results screen lists them:
// the games of the last played date with clubs, positions, scores and MVPs,
// the title, the group flags of the series selector and the hand-overs to
// the bracket screens.
#include <QString>
#include <vector>

namespace corvana {

class Database;

struct RigaRisultato {
    int Casa = 0, Ospiti = 0;
    QString NomeCasa, NomeOspiti;  // "(3) Name" and "Name (5)"
    QString CittaCasa, CittaOspiti, LogoCasa, LogoOspiti;
    int PF = 0, PS = 0;
    bool UtenteCasa = false, UtenteOspiti = false;
    int Mvp = 0;
    QString NomeMvp, DesMvp, StatoMvp, NascitaMvp;  // empty without an MVP line
};

enum class ConsegnaRisultati { Nessuna, Playout, TabPlayoff };

// The flags of the group tabs: which level a code belongs to.
struct GironiSerie {
    bool B1 = false, B2 = false, C1 = false;
};
GironiSerie GironiRisultati(const QString& serie);
GironiSerie GironiClassifica(const QString& serie);

struct VistaRisultati {
    QString Serie;  // the code shown after loading (a group view takes its first game's)
    QString Titolo;
    GironiSerie Gironi;
    ConsegnaRisultati Consegna = ConsegnaRisultati::Nessuna;
    std::vector<RigaRisultato> Righe;  // at most nine
};

// Loads the view of `serie`. A non-group view without games falls back to
// Serie A once; when that has none either the list stays empty.
VistaRisultati CaricaRisultati(Database& db, const QString& serie);

// The title of a game: by competition family, from its description and round
// (a cup round without a number: the description alone).
QString TitoloRisultati(const QString& serie, const QString& descrizione, int gio);

// The results screen's Continue: the next screen by the competition shown
// (standings, the final eight, the final four, the play-out or play-off
// bracket). The day is already whole; nothing is written.
void ContinuaRisultati(const QString& serieVisualizzata);

}  // namespace corvana
