#pragma once
// The password the platform tests open their encrypted databases with.
#include <QString>

namespace corvana::test {

inline const QString kPassword = QStringLiteral("Chiave!Prova14");

}  // namespace corvana::test
