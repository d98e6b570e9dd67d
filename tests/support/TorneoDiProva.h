#pragma once
// A national tournament on a new career of the generated base, until the
// season end can bring a real summer: the career is given a 'NAZIO' row for
// its own first summer (the tournament then falls on 30 August to 9
// September 2007, before the club season's first games) and the start is
// called as the awards' Continue calls it. The installation folder must
// already hold the built base (test::CartellaGioco with the base).
#include <QString>
#include <functional>
#include <optional>

namespace corvana::test {

struct OpzioniTorneo {
    QString formula = QStringLiteral("EURO");
    // The user coaches a Serie A club whose last Serie A season ended 4th:
    // Italy is offered (and accepted unless `rifiuta`). Otherwise a C1 club.
    bool italia = false;
    bool rifiuta = false;
    // When set, the answer given instead (a box closed unanswered: empty).
    std::optional<QString> risposta;
    unsigned long long seme = 11;
    // Runs on the new career just before the start.
    std::function<void()> prima;
};

// Creates the career and starts the tournament; returns the user's club
// (0 when the tournament did not start).
int AvviaTorneoDiProva(const OpzioniTorneo& o);

// Plays the tournament day by day as a careful user (the autopilot closes
// the calendar screens) until it has ended or `ferma` says so before a
// day. Returns the days played; -1 when a day was refused.
int GiocaTorneo(const std::function<bool()>& ferma = {});

}  // namespace corvana::test
