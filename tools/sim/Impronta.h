#pragma once
// A dump of every table of the save database, to compare two builds that must
// give the same career for the same seed.
#include "platform/files/FileIntero.h"

#include <QString>

namespace corvana::sim {

// Writes every table of the save database (schema `main`), by name, each row
// in rowid order with every value and its type, into `percorso`, whole or not
// at all (a file there before is left as it was when the new one cannot be
// written whole); the save stamp (the wall clock's time) is left out.
// Returns how the write ended, and in `sha` the SHA-256 of what it wrote
// (hex).
EsitoFile ScriviImpronta(const QString& percorso, QString& sha);

}  // namespace corvana::sim
