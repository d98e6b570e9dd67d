#pragma once
// The post-season on the generated base database: every league group full,
// the standings set (position = rank of the club id inside its group, wins
// counting down from the top), an empty calendar but for one played game that
// fixes the season year (Serie A round 34 on 04/05/2008). The user's club is
// club 3 unless a test moves it. Helpers read and decide series.
#include "support/FixtureCarriera.h"

#include <vector>

namespace corvana::test {

class FixturePlayoff {
public:
    explicit FixturePlayoff(int annoStagione = 2008);

    struct SerieLetta {
        bool trovata = false;
        int casa = 0, ospiti = 0, v = 0, p = 0, passa = 0;
    };
    struct GaraLetta {
        QString data;
        int gio = 0, casa = 0, ospiti = 0, pf = 0, ps = 0, vista = 0;
    };

    // The club placed `posizione` in `girone`.
    int club(const QString& girone, int posizione);
    SerieLetta serie(const QString& codice, int progr);
    // This round's games between the two clubs (either home), by date.
    std::vector<GaraLetta> gare(const QString& codice, int a, int b);
    int contaSerie(const QString& codice = QString());
    int contaGare(const QString& codice = QString(), const QString& condizione = QString());

    // Plays the series' games in order, `vincitore` winning each, through the
    // series bookkeeping, until it is decided (its games left are removed).
    void vinci(const QString& codice, int progr, int vincitore);
    // Every series of the round won by its first club (`secondi`: by the other).
    void vinciTurno(const QString& codice, bool secondi = false);
    // Only writes the winner into the series row (its games stay unplayed).
    void impostaVincitore(const QString& codice, int progr, int vincitore);

    FixtureCarriera f;
};

}  // namespace corvana::test
