/*
 * Builds each phase of the Trofeo Continentale from what the calendar already holds. Each builder
 * first returns false if the season already has games of its round. The knockout builders then
 * read the previous round's results, work out the winners and write the new games in one
 * transaction. Winners come back newest date first and, within a date, in the order their games
 * were written, so each round's fixed index pairings depend on the order in which the round before
 * was inserted. Every refusal throws through rifiuta, and GestisciFaseUleb picks the builder by
 * phase name.
 */
#include "eurocups/Uleb.h"

#include "core/Contesto.h"
#include "eurocups/CalendarioCoppe.h"
#include "eurocups/ClassificaGirone.h"
#include "eurocups/LettureCoppeEuropee.h"

#include <algorithm>
#include <array>

namespace corvana {

namespace uleb {
namespace {

// Every refusal carries the cup's name as a prefix, followed by the reason.
[[noreturn]] void rifiuta(const QString& perche) { throw FaseNonPossibile(kTrofeoContinentale + QStringLiteral(": ") + perche); }

// The winners of a round's ties in the order they were written, and the
// calendar year the round was played in.
struct Vincitori {
    // Club ids, one per tie: index i is the winner of tie i, and the next round's pairings refer
    // to these indexes.
    std::vector<int> squadre;
    // Year of the round's newest first game; the next round's dates are built in this year.
    int anno = 0;
};

// This season's `quante` played games of round 1 of `serie`, newest first,
// in the order they were written within their date.
struct Gara {
    // Club ids and the home (pf) and away (ps) points; the queries count a game as played only
    // when pf is non-zero.
    int casa, ospiti, pf, ps;
    Data data;
};
std::vector<Gara> andate(const QString& serie, int quante) {
    std::vector<Gara> r;
    Cursore c =
        DbSav().query(QStringLiteral("SELECT Casa, Ospiti, PF, PS, Data FROM %1 WHERE Serie = ? AND Gio = 1 AND PF <> 0 AND Data > ? "
                                     "ORDER BY Data DESC, rowid LIMIT ?")
                          .arg(TabCalendario()),
                      {serie, DataInizioStagione().iso(), quante});
    while (c.next())
        r.push_back(
            {c.valore(0).toInt(), c.valore(1).toInt(), c.valore(2).toInt(), c.valore(3).toInt(), letturecoppeeuropee::daIso(c.valore(4))});
    // Because of the LIMIT, only a shortfall can fail here, so callers can take front() without
    // checking for an empty list.
    if (static_cast<int>(r.size()) != quante)
        rifiuta(QStringLiteral("il turno %1 ha %2 partite giocate invece di %3.").arg(serie).arg(r.size()).arg(quante));
    return r;
}

// Two legs: the aggregate decides; level, the club at home in the second leg.
Vincitori decidiDoppio(const QString& serie, int quante) {
    Vincitori v;
    const std::vector<Gara> prime = andate(serie, quante);
    // front() is the newest game, so the year is that of the round's latest first leg.
    v.anno = prime.front().data.anno();
    // The played second legs of the round, newest first: a tie's return is
    // the first of them between its two clubs, the other way round.
    std::vector<Gara> ritorni;
    {
        Cursore r = DbSav().query(QStringLiteral("SELECT Casa, Ospiti, PF, PS FROM %1 WHERE Serie = ? AND Gio = 2 AND PF <> 0 AND Data > ? "
                                                 "ORDER BY Data DESC, rowid")
                                      .arg(TabCalendario()),
                                  {serie, DataInizioStagione().iso()});
        while (r.next()) ritorni.push_back({r.valore(0).toInt(), r.valore(1).toInt(), r.valore(2).toInt(), r.valore(3).toInt(), Data()});
    }
    for (const Gara& a : prime) {
        // Only an exact reversal matches: the return leg has the first leg's away club at home.
        const auto r =
            std::find_if(ritorni.begin(), ritorni.end(), [&](const Gara& g) { return g.casa == a.ospiti && g.ospiti == a.casa; });
        if (r == ritorni.end()) rifiuta(QStringLiteral("manca il ritorno di %1 tra %2 e %3.").arg(serie).arg(a.ospiti).arg(a.casa));
        // Each club's aggregate adds its home and away points. E.g. a first leg of 80-75 and a
        // return of 85-78 give 158 against 160, so a.ospiti goes through; a level aggregate also
        // goes to a.ospiti.
        const int casa = a.pf + r->ps, ospiti = a.ps + r->pf;
        v.squadre.push_back(casa > ospiti ? a.casa : a.ospiti);
    }
    return v;
}

// Single games: the winner on the day.
Vincitori decidiSecco(const QString& serie, int quante) {
    Vincitori v;
    const std::vector<Gara> gare = andate(serie, quante);
    v.anno = gare.front().data.anno();
    for (const Gara& g : gare) {
        // A single game cannot be decided on a draw, so the whole phase is refused.
        if (g.pf == g.ps) rifiuta(QStringLiteral("una partita di %1 è finita in parità.").arg(serie));
        v.squadre.push_back(g.pf > g.ps ? g.casa : g.ospiti);
    }
    return v;
}

bool gironi() {
    if (StagioneHaGare(QStringLiteral("UL1%"))) return false;
    const std::vector<int> elenco = ElencoPartecipantiCoppa(QStringLiteral("ULE"));
    // 54 is nine groups of six; only fewer entrants are refused by this check.
    if (elenco.size() < 54) rifiuta(QStringLiteral("servono 54 squadre iscritte con giocatori, ce ne sono %1.").arg(elenco.size()));
    // One club of each pot in each group: the pot-k club in place k. The year
    // of the earliest game to play, read anew for each group.
    InserisciGironi(QStringLiteral("CALENDARIO6_BASE"), SorteggiaGironi(elenco, 6, 9, 9, 1), QStringLiteral("UL1"), u'A',
                    RegolaAnno::Divisa, [] { return AnnoGareDaGiocare(true, kTrofeoContinentale); });
    return true;
}

// The round of 32 on its fixed bracket: the three best of each group and the
// five best fourths.
bool sedicesimi() {
    if (StagioneHaGare(QStringLiteral("ULP16"))) return false;
    ControllaGironiConclusi(QStringLiteral("UL1%"), kTrofeoContinentale);
    std::array<int, 9> primi{}, secondi{}, terzi{};
    std::vector<RigaGirone> quarte;
    std::vector<QString> codici;
    for (int k = 0; k < 9; ++k) codici.push_back(QStringLiteral("UL1") + QChar(u'A' + k));
    const std::vector<std::vector<RigaGirone>> classifiche = ClassificheGironi(codici);
    for (int k = 0; k < 9; ++k) {
        const QString& codice = codici[static_cast<size_t>(k)];
        const std::vector<RigaGirone>& cl = classifiche[static_cast<size_t>(k)];
        // Each table must list six clubs. Places 1-3 are kept as ids, and the whole place-4 row is
        // kept for ranking the fourths.
        if (cl.size() != 6) rifiuta(QStringLiteral("il girone %1 ha %2 squadre invece di 6.").arg(codice).arg(cl.size()));
        primi[static_cast<size_t>(k)] = cl[0].id;
        secondi[static_cast<size_t>(k)] = cl[1].id;
        terzi[static_cast<size_t>(k)] = cl[2].id;
        quarte.push_back(cl[3]);
    }
    // The fourths: wins, then points difference, then club id.
    std::sort(quarte.begin(), quarte.end(), [](const RigaGirone& a, const RigaGirone& b) {
        if (a.vinte != b.vinte) return a.vinte > b.vinte;
        if (a.differenza() != b.differenza()) return a.differenza() > b.differenza();
        return a.id < b.id;
    });
    const auto W = [&](char g) { return primi[static_cast<size_t>(g - 'A')]; };
    const auto R = [&](char g) { return secondi[static_cast<size_t>(g - 'A')]; };
    const auto T = [&](char g) { return terzi[static_cast<size_t>(g - 'A')]; };
    // F(n) is the n-th best fourth, counting from 1. Only F(1) to F(5) are used, so the four worst
    // fourths are out.
    const auto F = [&](int n) { return quarte[static_cast<size_t>(n - 1)].id; };
    // Sixteen rows of (first-leg home, away) cover 32 clubs: nine winners, nine runners-up, nine
    // thirds and five fourths. Rows are inserted in this order, and ottavi pairs them 0-1, 2-3 and
    // so on. E.g. the winner of W('A')-F(3) meets the winner of W('B')-F(4).
    const std::array<std::array<int, 2>, 16> tabellone{{{W('A'), F(3)},
                                                        {W('B'), F(4)},
                                                        {W('E'), T('G')},
                                                        {W('F'), T('H')},
                                                        {R('I'), T('A')},
                                                        {R('D'), T('B')},
                                                        {R('F'), T('C')},
                                                        {R('E'), T('D')},
                                                        {W('C'), F(1)},
                                                        {W('D'), F(2)},
                                                        {W('G'), F(5)},
                                                        {W('H'), T('F')},
                                                        {R('H'), R('A')},
                                                        {R('G'), T('I')},
                                                        {R('C'), R('B')},
                                                        {W('I'), T('E')}}};
    // The round's year is that of the season's latest Serie A game; if no Serie A game has been
    // played, the phase is refused.
    const int anno = AnnoUltimaGara(QStringLiteral("A"));
    if (anno == 0) rifiuta(QStringLiteral("nessuna partita di Serie A giocata in questa stagione."));
    ControllaDataTurno(Data(anno, 1, 24), kTrofeoContinentale);
    Transazione t(DbSav());
    // Both legs of each tie are written, the second reversed a week later, and they are confirmed
    // together only after the loop.
    for (const auto& [casa, ospiti] : tabellone) {
        InserisciGaraCoppa(Data(anno, 1, 24), 1, QStringLiteral("ULP16"), casa, ospiti);
        InserisciGaraCoppa(Data(anno, 1, 31), 2, QStringLiteral("ULP16"), ospiti, casa);
    }
    SegnaGareUtente(QStringLiteral("ULP16"));
    t.conferma();
    return true;
}

// Eighth-finals: the winners of ties 2e - 1 and 2e, the first at home first.
bool ottavi() {
    if (StagioneHaGare(QStringLiteral("ULP8"))) return false;
    const Vincitori v = decidiDoppio(QStringLiteral("ULP16"), 16);
    ControllaDataTurno(Data(v.anno, 2, 21), kTrofeoContinentale);
    Transazione t(DbSav());
    for (size_t e = 0; e < 8; ++e) {
        // Tie e pairs winners 2e and 2e + 1. E.g. e = 3 uses indexes 6 and 7, with index 6 at home
        // first.
        const int a = v.squadre[2 * e], b = v.squadre[2 * e + 1];
        InserisciGaraCoppa(Data(v.anno, 2, 21), 1, QStringLiteral("ULP8"), a, b);
        InserisciGaraCoppa(Data(v.anno, 3, 7), 2, QStringLiteral("ULP8"), b, a);
    }
    SegnaGareUtente(QStringLiteral("ULP8"));
    t.conferma();
    return true;
}

// Writes single games on `data` pairing the winners `coppie` (indexes into `v`).
bool turnoSecco(const QString& serie, const Vincitori& v, const Data& data, const std::vector<std::array<size_t, 2>>& coppie) {
    ControllaDataTurno(data, kTrofeoContinentale);
    Transazione t(DbSav());
    // Each pair is one game of round 1, with the first index at home.
    for (const auto& [a, b] : coppie) InserisciGaraCoppa(data, 1, serie, v.squadre[a], v.squadre[b]);
    SegnaGareUtente(serie);
    t.conferma();
    return true;
}

bool quarti() {
    if (StagioneHaGare(QStringLiteral("ULP4"))) return false;
    const Vincitori v = decidiDoppio(QStringLiteral("ULP8"), 8);
    // Played in the eighths' year. In the pairs {3, 2} and {7, 6}, the winner of the later tie
    // hosts.
    return turnoSecco(QStringLiteral("ULP4"), v, Data(v.anno, 4, 16), {{0, 1}, {3, 2}, {4, 5}, {7, 6}});
}

bool semifinali() {
    if (StagioneHaGare(QStringLiteral("ULP2"))) return false;
    // The quarter-finals were single games, hence decidiSecco; the winners of quarter-finals 0-1
    // and 3-2 meet.
    const Vincitori v = decidiSecco(QStringLiteral("ULP4"), 4);
    return turnoSecco(QStringLiteral("ULP2"), v, Data(v.anno, 4, 17), {{0, 1}, {3, 2}});
}

bool finale() {
    if (StagioneHaGare(QStringLiteral("ULP1"))) return false;
    // The first-written semi-final's winner is at home in the final.
    const Vincitori v = decidiSecco(QStringLiteral("ULP2"), 2);
    return turnoSecco(QStringLiteral("ULP1"), v, Data(v.anno, 4, 18), {{0, 1}});
}

}  // namespace
}  // namespace uleb

// Names are matched exactly and case-sensitively. An unknown name returns false, the same as a
// phase already written.
bool GestisciFaseUleb(const QString& fase) {
    if (fase == QLatin1String("Gir")) return uleb::gironi();
    if (fase == QLatin1String("Sedicesimi")) return uleb::sedicesimi();
    if (fase == QLatin1String("Ottavi")) return uleb::ottavi();
    if (fase == QLatin1String("Quarti")) return uleb::quarti();
    if (fase == QLatin1String("Semi")) return uleb::semifinali();
    if (fase == QLatin1String("Finale")) return uleb::finale();
    return false;
}

}  // namespace corvana
