#pragma once
// The options of the user's coming match as the pre-match screen takes them:
// display mode (intervals of playing time or TV clock), interval and speed,
// live-action animations, automatic substitutions and the radio page. They
// are kept between matches in the five-line file DATA/pref.vrn.
#include "engine/Partita.h"
#include "platform/files/FileIntero.h"

#include <QString>
#include <QStringList>
#include <array>

namespace corvana {

// One interval choice: its label ("05_00") and the clock steps it plays.
struct DurataIntervallo {
    const char* etichetta;
    int passo;
};
const std::array<DurataIntervallo, 8>& Durate();  // rows 1-8 are elements 0-7
const QStringList& NomiVelocita();                // "Lento", "Normale", "Veloce"

// What the five lines of the file hold after reading (with the defaults for
// a missing file or missing lines).
struct PreferenzePrePartita {
    bool ModoTV = false;
    bool AzioniLive = true;
    int IndiceDurata = 7;                       // 1-8
    QString SoloQui = QStringLiteral("Falso");  // "Vero": automatic substitutions on
    QString Radio;                              // the radio option at the last match start
};

QString PercorsoPreferenzePrePartita();  // DATA/pref.vrn in the installation folder
// Reads the file; a missing or unreadable file gives the defaults, a line
// that is not a number in 1-8 gives interval row 5.
PreferenzePrePartita LeggiPreferenzePrePartita(const QString& percorso);
// Rewrites the file whole (CR LF lines), its folder made if missing: how it
// ended (when it could not be written, the old file is left as it was).
EsitoFile ScriviPreferenzePrePartita(const PreferenzePrePartita& p, const QString& percorso);
// What the player reads when the choices could not be kept.
QString MessaggioPreferenzeNonSalvate(const EsitoFile& e);

// Competitions whose other games can be followed on the radio page.
bool SerieConRadio(const QString& serie);

// The choices of the screen at the match start.
struct SceltePrePartita {
    bool ModoTV = false;
    bool AzioniLive = true;
    int IndiceDurata = 5;    // 1-8
    int IndiceVelocita = 3;  // 1-3
    bool SoloQui = false;    // its button reads "Vero"
    bool Radio = false;      // its button reads "Vero"
    bool RadioDisponibile = false;
};

// The match options handed to the engine; `base` keeps what the choices do
// not set (the TV speed in interval mode).
OpzioniGara OpzioniDaScelte(const SceltePrePartita& s, OpzioniGara base = {});

// The pre-match Continue before the day starts: the options into the day's
// state, the radio table cleared and the preferences file rewritten. A
// rewrite that fails is told once, under `titolo`, and the day plays with
// the options chosen all the same. Nothing of the career is written: the
// day forgets the match's referees in its own transaction.
void ConfermaPrePartita(const SceltePrePartita& s, const QString& percorsoPreferenze, const QString& titolo);

}  // namespace corvana
