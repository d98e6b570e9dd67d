#pragma once
// Hand-set statistics and archive rows on the small career fixture.
#include "support/FixtureCarriera.h"

#include <QStringList>

namespace corvana::test {

// Sets columns of a player's row in `tabella` (TabGiocatori,
// TabGiocatoriCoppe), adding the cup row when the player has none.
inline void Statistiche(FixtureCarriera& f, int id, const Campi& campi, const TabellaDiCarriera& tabella = TabGiocatori) {
    if (tabella.stem() != TabGiocatori.stem() && f.conta(f.tab(tabella), QStringLiteral("Id = ?"), {id}) == 0) {
        Campi c{{"Id", id}};
        for (const char* s :
             {"PG", "MINU", "PT", "VAL", "T2", "S2", "T3", "S3", "TLT", "TLS", "A", "RI", "PR", "PP", "F", "FS", "ST", "VOTO", "MVP"})
            c.emplace_back(QString::fromLatin1(s), 0);
        f.inserisci(f.tab(tabella), c);
    }
    QStringList set;
    Parametri p;
    for (const auto& [n, v] : campi) {
        set << n + QStringLiteral(" = ?");
        p.push_back(v);
    }
    p.push_back(id);
    f.sav().exec(QStringLiteral("UPDATE %1 SET %2 WHERE Id = ?").arg(f.tab(tabella), set.join(u',')), p);
}

// An archived stint: the statistics given, the rest 0.
inline void Archivio(FixtureCarriera& f, int id, const QString& serie, int anno, int team, int progr, const Campi& campi) {
    Campi c{{"Id", id}, {"Serie", serie}, {"Anno", anno}, {"Team", team}, {"Progr", progr}};
    for (const char* s :
         {"PG", "MINU", "PT", "VAL", "T2", "S2", "T3", "S3", "TLT", "TLS", "A", "RI", "PR", "PP", "F", "FS", "ST", "VOTO", "MVP"}) {
        Valore v = 0;
        for (const auto& [n, x] : campi)
            if (n.compare(QLatin1String(s), Qt::CaseInsensitive) == 0) v = x;
        c.emplace_back(QString::fromLatin1(s), v);
    }
    f.inserisci(f.tab(TabGiocatoriStorico), c);
}

}  // namespace corvana::test
