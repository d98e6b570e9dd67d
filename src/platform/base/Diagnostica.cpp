/*
 * Defines the logging categories the header declares, each named corvana.<area>, so that Qt's
 * logging rules can match and switch them by name.
 */
#include "platform/base/Diagnostica.h"

namespace corvana {

Q_LOGGING_CATEGORY(logCollegamenti, "corvana.collegamenti")
Q_LOGGING_CATEGORY(logFinanze, "corvana.finanze")
Q_LOGGING_CATEGORY(logSocieta, "corvana.societa")
Q_LOGGING_CATEGORY(logNazionali, "corvana.nazionali")
Q_LOGGING_CATEGORY(logImmagini, "corvana.immagini")
Q_LOGGING_CATEGORY(logSchermi, "corvana.schermi")
Q_LOGGING_CATEGORY(logDatabase, "corvana.database")
Q_LOGGING_CATEGORY(logCasuale, "corvana.casuale")

}  // namespace corvana
