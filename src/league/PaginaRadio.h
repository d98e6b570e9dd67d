#pragma once
// The radio page of the user's match day: the other games of the user's
// competition with the odds of a home and an away win (before the match) or
// their score at the same break as the user's live match, and the
// competition's standings beside them.
#include "core/GaraUtente.h"
#include "platform/db/Database.h"
#include "platform/db/Valore.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace corvana {

struct GaraRadio {
    int Casa = 0, Ospiti = 0;
    QString NomeCasa, NomeOspiti, LogoCasa, LogoOspiti;
    bool UtenteCasa = false, UtenteOspiti = false;
    QString Quota1, Quota2;  // before the match: odds of a home and an away win
    QString Punteggio;       // live: "45-38 (20')" or "81-77 (Finale)"
};

// One place of the standings: `Indice` 0-17 is its slot on the page (0-8
// the first column, 9-17 the second).
struct PostoRadio {
    int Indice = 0;
    int Id = 0;
    QString Nome, Logo;
    int Punti = 0;
    bool Utente = false;
};

struct VistaRadio {
    bool Live = false;
    QString Titolo;  // live: the competition's name in the base data

    QString TitoloClassifica;     // "Classifica Attuale" / "Classifica prima dell'attuale giornata"
    bool ColonneQuote = true;     // the "1" and "2" heads over the odds
    std::vector<GaraRadio> Gare;  // at most nine
    std::vector<PostoRadio> Classifica;
    // The coloured bands behind the odd rows: 0-4 rows 1-9 of the games
    // (in the order 1, 3, 5, 7, 9), 5-9 of the first standings column,
    // 10-14 of the second.
    std::array<bool, 15> Fasce{};
    // The parts of the page that could not be read, in the player's words
    // ("la classifica"), left empty on the page, and the first failure: the
    // page shows the rest.
    QStringList NonLette;
    std::optional<ErroreDb> Errore;
};

// The odds of one game from the average strength of each club's fit players
// among its first twelve (Empty/Null: no such player, odds "-").
std::pair<QString, QString> QuoteIncontro(const Valore& mediaCasa, const Valore& mediaOspiti);
// A live score at break `periodo` (3-5 after each quarter, 6 at the end):
// the score and the minute, drawn for each showing from the draws of what is
// only shown (CasualeVista.h), or "(Finale)".
QString PunteggioRadio(const QString& punteggio, int periodo);
// The page for the competition `serie`: the day's games in written order
// (before the match) or the driver's radio rows (live, at `periodo`). It
// only reads: a part that cannot be read (the competition's name, the
// games, the standings) is left out and named in NonLette, never thrown.
VistaRadio CaricaPaginaRadio(bool live, const QString& serie, const std::array<RigaRadio, 20>& radio, int periodo);

}  // namespace corvana
