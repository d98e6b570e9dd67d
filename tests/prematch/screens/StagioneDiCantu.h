#pragma once
// The played season the pre-match screens' tests copy into the player's
// game: seed 7, the user at Felvetri Cantù, the desk after 60 played days;
// and the fines its days can book.
#include "core/Contesto.h"
#include "platform/db/Database.h"

#include <QString>

namespace corvana::prepartita {

inline constexpr int kSeme = 7;
inline constexpr int kClub = 12;    // Felvetri Cantù, Serie A
inline constexpr int kGiorni = 60;  // the played days: the desk in the season, before a league day

inline const QString kDomandaMulta = QStringLiteral("Gestione Contratti: Si desidera continuare ugualmente e pagare una multa di 250.000€");

// The fines booked in the ledger.
inline int Multe() { return DbSav().scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Tipo = 'Multe'").arg(TabFinanze())).toInt(); }

}  // namespace corvana::prepartita
