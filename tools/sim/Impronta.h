#pragma once
// A dump of every table of the save database, to compare two builds that must
// give the same career for the same seed.
#include <QString>

namespace corvana::sim {

// Writes every table of the save database (schema `main`), by name, each row
// in rowid order with every value and its type, into `percorso`; the save
// stamp (the wall clock's time) is left out. Returns the
// SHA-256 of what it wrote (hex), or an empty text when the file could not be
// written.
QString ScriviImpronta(const QString& percorso);

}  // namespace corvana::sim
