#pragma once
// The game's diagnostics: one Qt logging category per area, so that a run
// can switch an area's messages on or off (QT_LOGGING_RULES="corvana.*=false")
// and a message names where it comes from. Messages meant for the person
// (the game's message box, a tool's own output) do not go through here.
#include <QLoggingCategory>

namespace corvana {

Q_DECLARE_LOGGING_CATEGORY(logCollegamenti)  // corvana.collegamenti: the wiring of the game's hooks
Q_DECLARE_LOGGING_CATEGORY(logFinanze)       // corvana.finanze: the club's accounts
Q_DECLARE_LOGGING_CATEGORY(logSocieta)       // corvana.societa: staff and merchandising
Q_DECLARE_LOGGING_CATEGORY(logNazionali)     // corvana.nazionali: the national teams' tournaments
Q_DECLARE_LOGGING_CATEGORY(logImmagini)      // corvana.immagini: pictures the screens ask for
Q_DECLARE_LOGGING_CATEGORY(logSchermi)       // corvana.schermi: screens opened by name
Q_DECLARE_LOGGING_CATEGORY(logDatabase)      // corvana.database: the database files, and errors that stopped an action
Q_DECLARE_LOGGING_CATEGORY(logCasuale)       // corvana.casuale: a draw of the game's made where the game only shows

}  // namespace corvana
