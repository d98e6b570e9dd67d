/*
 * Defines the post-season rounds and writes their series and game dates. The round table is built
 * once and gives each round its previous round, groups, slot base, pairings, dates and home
 * pattern. creaGirone resolves each pairing's two sources from the group standings or from the
 * previous round's decided series. It then writes the whole group's series through ScriviSerie, or
 * writes nothing when a club is unknown or the group already has series. The public functions let
 * the day driver create a round, test it for completion by counting decided series, and delete the
 * unplayed games of decided series.
 */
#include "playoffs/TurniPlayoff.h"

#include "core/Contesto.h"
#include "platform/base/Data.h"

#include <set>

namespace corvana {

namespace turniplayoff {
namespace {

using F = FonteSerie;
// pos(n) is the n-th club of the group standings; vinc(n) and perd(n) are the winner and loser of
// slot n in the previous round.
constexpr F pos(int n) { return {F::Posizione, n}; }
constexpr F vinc(int n) { return {F::Vincitore, n}; }
constexpr F perd(int n) { return {F::Perdente, n}; }

using Date = std::vector<std::pair<int, int>>;
// Each pair is (day, month), one per game in order; ScriviSerie gives them the year of the season
// being played.
const Date quartiA{{16, 5}, {18, 5}, {20, 5}, {22, 5}, {24, 5}};
const Date semiA{{26, 5}, {28, 5}, {30, 5}, {1, 6}, {3, 6}};
const Date finaleA{{5, 6}, {7, 6}, {9, 6}, {11, 6}, {13, 6}, {15, 6}, {17, 6}};
const Date quarti5{{15, 5}, {17, 5}, {19, 5}, {21, 5}, {23, 5}};
const Date quarti3{{15, 5}, {17, 5}, {19, 5}};
const Date semi5{{25, 5}, {27, 5}, {29, 5}, {31, 5}, {2, 6}};
const Date semi3{{25, 5}, {27, 5}, {29, 5}};
const Date finale5{{4, 6}, {6, 6}, {8, 6}, {10, 6}, {12, 6}};
const Date finaleB1{{4, 6}, {6, 6}};
const Date spareggioB1{{8, 6}, {10, 6}};
const Date playout1{{6, 5}, {8, 5}, {12, 5}};

// Each pairing is a slot, a first source and a second source; the quarter-finals pair 1st-8th,
// 2nd-7th, 3rd-6th and 4th-5th.
const std::vector<CoppiaTurno> coppieQuarti{{1, pos(1), pos(8)}, {2, pos(2), pos(7)}, {3, pos(3), pos(6)}, {4, pos(4), pos(5)}};
const std::vector<CoppiaTurno> coppieSemi{{1, vinc(1), vinc(4)}, {2, vinc(2), vinc(3)}};
const std::vector<CoppiaTurno> coppieSemiA{{1, vinc(1), vinc(2)}, {2, vinc(3), vinc(4)}};
const std::vector<CoppiaTurno> coppieFinale{{1, vinc(1), vinc(2)}};
// The first play-out round sets 12th against 9th and 11th against 10th; the second sets 14th and
// 13th against the losers of slots 1 and 2.
const std::vector<CoppiaTurno> coppiePlayout1{{1, pos(12), pos(9)}, {2, pos(11), pos(10)}};
const std::vector<CoppiaTurno> coppiePlayout2{{1, pos(14), perd(1)}, {2, pos(13), perd(2)}};

using R = RegolaCasa;
using P = PrimoCampo;
using Fa = FasePlayoff;

// B1XP's trailing false leaves it to CreaTurno's generato test, which writes nothing for such a
// round.
std::vector<TurnoPlayoff> costruisciTurni() {
    // clang-format off
    // Per round: code, level, stage, previous round, one set per group, slot
    // base (passo * group + scarto), pairings, wins needed, dates, home pattern,
    // first club (CASA), host of the 'P' games.
    return {
        {"QP",   "A",  Fa::Primo,   "",     true,  0,  4,  {{1, pos(1), pos(8)}, {2, pos(4), pos(5)}, {3, pos(2), pos(7)}, {4, pos(3), pos(6)}},
                                                           3, quartiA,     "PSPSP",   R::Ordine,         P::Casa},
        {"A2QP", "A2", Fa::Primo,   "",     true,  0,  4,  {{1, pos(2), pos(9)}, {2, pos(5), pos(6)}, {3, pos(3), pos(8)}, {4, pos(4), pos(7)}},
                                                           3, quarti5,     "PSPSP",   R::Ordine,         P::Casa},
        {"B1QP", "B1", Fa::Primo,   "",     true,  4,  0,  coppieQuarti, 2, quarti3,   "SPP",     R::Ordine,         P::Casa},
        {"B2QP", "B2", Fa::Primo,   "",     true,  10, 10, coppieQuarti, 2, quarti3,   "PSP",     R::Ordine,         P::Casa},
        {"C1QP", "C1", Fa::Primo,   "",     true,  10, 10, coppieQuarti, 2, quarti3,   "PSP",     R::Ordine,         P::Casa},
        {"B1O1", "B1", Fa::Primo,   "",     true,  10, 0,  coppiePlayout1, 2, playout1, "PSS",   R::Ordine,         P::Casa},
        {"B2O1", "B2", Fa::Primo,   "",     true,  10, 0,  coppiePlayout1, 2, playout1, "PSS",   R::Ordine,         P::Casa},
        {"SP",   "A",  Fa::Secondo, "QP",   true,  0,  8,  coppieSemiA,  3, semiA,     "PSPSP",   R::Ordine,         P::MeglioPiazzato},
        {"A2SP", "A2", Fa::Secondo, "A2QP", true,  0,  8,  coppieSemiA,  3, semi5,     "PSPSP",   R::Ordine,         P::MeglioPiazzato},
        {"B1SP", "B1", Fa::Secondo, "B1QP", true,  2,  8,  coppieSemi,   3, semi5,     "PSSPP",   R::Ordine,         P::MeglioPiazzato},
        {"B2SP", "B2", Fa::Secondo, "B2QP", true,  10, 10, coppieSemi,   3, semi5,     "PSPSP",   R::Ordine,         P::MeglioPiazzato},
        {"C1SP", "C1", Fa::Secondo, "C1QP", true,  10, 10, coppieSemi,   2, semi3,     "PSP",     R::Ordine,         P::MeglioPiazzato},
        {"B1O2", "B1", Fa::Secondo, "B1O1", true,  10, 0,  coppiePlayout2, 3, semi5,   "PSPSP",   R::Ordine,         P::Casa},
        {"B2O2", "B2", Fa::Secondo, "B2O1", true,  10, 0,  coppiePlayout2, 3, semi5,   "PSPSP",   R::Ordine,         P::Casa},
        {"FP",   "A",  Fa::Finale,  "SP",   true,  0,  10, coppieFinale, 4, finaleA,   "PPSSPSP", R::MeglioPiazzato, P::Casa},
        {"A2FP", "A2", Fa::Finale,  "A2SP", true,  0,  10, coppieFinale, 3, finale5,   "PSPSP",   R::MeglioPiazzato, P::Casa},
        // The B1 finals cross the groups: the better-placed finalist of each
        // group in B1FP, the other two in B1RP (B1SP slots 9-10 are group A's).
        {"B1FP", "B1", Fa::Finale,  "B1SP", false, 0,  7,  {{1, {F::Migliore, 1, 2}, {F::Migliore, 3, 4}}},
                                                           0, finaleB1,    "PS",      R::MenoVittorie,   P::Casa},
        {"B1RP", "B1", Fa::Finale,  "B1SP", false, 0,  7,  {{1, {F::Altro, 1, 2}, {F::Altro, 3, 4}}},
                                                           0, finaleB1,    "PS",      R::MenoVittorie,   P::Casa},
        // The winner of B1RP against the loser of B1FP, written by the series
        // bookkeeping once both are decided (its one pairing only gives the slot).
        {"B1XP", "B1", Fa::Finale,  "",     false, 0,  20, {{1, vinc(1), perd(1)}},
                                                           0, spareggioB1, "PS",      R::Ordine,         P::Casa, false},
        {"B2FP", "B2", Fa::Finale,  "B2SP", true,  10, 10, coppieFinale, 3, finale5,   "PSPSP",   R::Ordine,         P::MeglioPiazzato},
        {"C1FP", "C1", Fa::Finale,  "C1SP", true,  10, 10, coppieFinale, 3, finale5,   "PSPSP",   R::Ordine,         P::MeglioPiazzato},
    };
    // clang-format on
}

// A missing or non-positive position counts as 1000, so an unplaced club loses every comparison of
// placing.
int posizione(int id) {
    const Valore v = DbSav().cerca(TabSquadre(), id, QStringLiteral("Posizione"));
    return v.vuoto() || v.toInt() <= 0 ? 1000 : v.toInt();
}

// Adds both win columns, with a null counting as 0.
int vittorieStagione(int id) {
    return DbSav()
        .scalar(QStringLiteral("SELECT COALESCE(Vinte, 0) + COALESCE(VinteF, 0) FROM %1 WHERE Id = ?").arg(TabSquadre()), {id})
        .toInt();
}

// The better placed of two clubs of one group; `a` when level.
int meglioPiazzato(int a, int b) { return posizione(b) < posizione(a) ? b : a; }

// The clubs of a group by their standings: position, then points
// difference, then club id (clubs without a position last).
std::vector<int> classifica(const QString& girone) {
    // Clubs with a positive position come first, in position order; ties go to the larger points
    // difference, then to the lower id.
    std::vector<int> r;
    Cursore c = DbSav().query(QStringLiteral("SELECT Id FROM %1 WHERE Serie = ? ORDER BY CASE WHEN Posizione > 0 THEN 0 ELSE 1 END, "
                                             "Posizione, (PF + PFF) - (PS + PSF) DESC, Id")
                                  .arg(TabSquadre()),
                              {girone});
    while (c.next()) r.push_back(c.valore(0).toInt());
    return r;
}

struct SerieLetta {
    int casa = 0, ospiti = 0, passa = 0;
};

// A missing series reads as all zeros, so its winner is 0 and it counts as open.
SerieLetta leggiSerie(const QString& codice, int progr) {
    SerieLetta s;
    Cursore c = DbSav().query(
        QStringLiteral("SELECT Casa, Ospiti, Passa FROM %1 WHERE Serie = ? AND Progr = ? ORDER BY rowid LIMIT 1").arg(TabSeriePlayoff()),
        {codice, progr});
    if (c.next()) s = {c.valore(0).toInt(), c.valore(1).toInt(), c.valore(2).toInt()};
    return s;
}

// The club a source names for group `i` of round `t`; 0 when it is not known
// (no such position, the previous series missing or still open).
int risolvi(const TurnoPlayoff& t, int i, const FonteSerie& f, const std::vector<int>& tabella) {
    // Position sources use the group standings: in a group of 7 clubs, pos(8) gives 0.
    if (f.tipo == FonteSerie::Posizione)
        return f.n >= 1 && f.n <= static_cast<int>(tabella.size()) ? tabella[static_cast<size_t>(f.n - 1)] : 0;
    const TurnoPlayoff* prec = TurnoDiCodice(t.precedente);
    if (!prec) return 0;
    // The previous round's slots are counted from group i's base, so each group draws only on its
    // own series.
    const auto vincitore = [&](int slot) { return leggiSerie(prec->codice, prec->base(i) + slot).passa; };
    switch (f.tipo) {
    case FonteSerie::Vincitore:
        return vincitore(f.n);
    case FonteSerie::Perdente: {
        const SerieLetta s = leggiSerie(prec->codice, prec->base(i) + f.n);
        // The loser is known only once passa is set; it is the other club of the series.
        if (s.passa == 0) return 0;
        return s.passa == s.casa ? s.ospiti : s.casa;
    }
    case FonteSerie::Migliore:
    case FonteSerie::Altro: {
        // Migliore and Altro need both named series decided. Migliore takes the better-placed
        // winner and Altro the other: with winners placed 2nd and 1st, Migliore gives the 1st. At
        // equal placing, Migliore takes the first source.
        const int x = vincitore(f.n), y = vincitore(f.m);
        if (x == 0 || y == 0) return 0;
        const int m = meglioPiazzato(x, y);
        return f.tipo == FonteSerie::Migliore ? m : (m == x ? y : x);
    }
    case FonteSerie::Posizione:
        break;
    }
    return 0;
}

// One group of a round: every series or none.
int creaGirone(const TurnoPlayoff& t, int i) {
    Database& db = DbSav();
    const int base = t.base(i);
    const int ultimo = base + static_cast<int>(t.coppie.size());
    // Any series already in this group's slot range means the group was written before, so a
    // repeated call writes nothing.
    if (!db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Serie = ? AND Progr BETWEEN ? AND ? LIMIT 1").arg(TabSeriePlayoff()),
                   {t.codice, base + 1, ultimo})
             .isEmpty())
        return 0;
    // Only per-group rounds read standings; cross-group rounds pass an empty table, so a position
    // source there resolves to 0.
    const std::vector<int> tabella = t.perGirone ? classifica(t.codiceGirone(i)) : std::vector<int>{};
    struct Nuova {
        int progr, casa, ospiti;
    };
    std::vector<Nuova> nuove;
    std::set<int> visti;
    for (const CoppiaTurno& c : t.coppie) {
        const int a = risolvi(t, i, c.a, tabella), b = risolvi(t, i, c.b, tabella);
        // An unknown club, or a club named twice, abandons the whole group before anything is
        // written, so a group is written completely or not at all.
        if (a <= 0 || b <= 0 || !visti.insert(a).second || !visti.insert(b).second) return 0;
        int casa = a, ospiti = b;
        // Under MeglioPiazzato the better-placed club hosts; under MenoVittorie, b hosts only with
        // strictly fewer season wins, so a tie keeps a at home.
        if (t.casa == RegolaCasa::MeglioPiazzato) casa = meglioPiazzato(a, b);
        else if (t.casa == RegolaCasa::MenoVittorie && vittorieStagione(b) < vittorieStagione(a)) casa = b;
        // When b became the home club, a becomes the visitor; otherwise ospiti stays b.
        if (casa != a) ospiti = a;
        nuove.push_back({base + c.slot, casa, ospiti});
    }
    // The year is read once, before any insert, so every series of the group dates its games in
    // the same year.
    const int anno = AnnoStagioneGiocata();
    for (const Nuova& n : nuove) ScriviSerie(t, n.progr, n.casa, n.ospiti, anno);
    return static_cast<int>(nuove.size());
}

}  // namespace
}  // namespace turniplayoff

// Writes the series with zero wins and no winner, then one unplayed calendar row per game.
void ScriviSerie(const TurnoPlayoff& t, int progr, int casa, int ospiti, int anno) {
    Database& db = DbSav();
    db.exec(QStringLiteral("INSERT INTO %1 (Serie, Progr, Casa, Ospiti, V, P, Passa) VALUES (?, ?, ?, ?, 0, 0, 0)").arg(TabSeriePlayoff()),
            {t.codice, progr, casa, ospiti});
    // The first club hosts the 'P' games: the series' casa, or the better placed of the two clubs
    // under MeglioPiazzato.
    const int primo = t.primo == PrimoCampo::Casa ? casa : turniplayoff::meglioPiazzato(casa, ospiti);
    const int secondo = primo == casa ? ospiti : casa;
    const QString ins = QStringLiteral("INSERT INTO %1 (Data, Gio, Serie, Casa, Ospiti, V, P, PF, PS, Vista) "
                                       "VALUES (?, ?, ?, ?, ?, 0, 0, 0, 0, 0)")
                            .arg(TabCalendario());
    for (int g = 0; g < t.gare(); ++g) {
        const auto [giorno, mese] = t.date[static_cast<size_t>(g)];
        // Game g takes the g-th date and the g-th letter of the pattern: with PSPSP, the first
        // club hosts games 1, 3 and 5.
        const bool primoInCasa = t.campo.at(g) == u'P';
        db.exec(ins, {Data(anno, mese, giorno).iso(), g + 1, t.codice, primoInCasa ? primo : secondo, primoInCasa ? secondo : primo});
    }
}

// A cross-group round counts as one group.
int TurnoPlayoff::gironi() const { return perGirone ? static_cast<int>(GironiLivello(livello).size()) : 1; }

QString TurnoPlayoff::codiceGirone(int girone) const {
    if (!perGirone) return {};
    const QStringList g = GironiLivello(livello);
    // Returns an empty code for a cross-group round or for an index outside the level's groups.
    return girone >= 0 && girone < g.size() ? g[girone] : QString();
}

const std::vector<TurnoPlayoff>& TurniPlayoff() {
    // Built on the first call and shared afterwards, so the pointers from TurnoDiCodice stay valid
    // for the life of the program.
    static const std::vector<TurnoPlayoff> turni = turniplayoff::costruisciTurni();
    return turni;
}

// The match ignores case, so sp finds SP; the result is null for an unknown code.
const TurnoPlayoff* TurnoDiCodice(const QString& codice) {
    for (const TurnoPlayoff& t : TurniPlayoff())
        if (t.codice.compare(codice, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

QStringList GironiLivello(const QString& livello) {
    const QString l = livello.toUpper();
    if (l == QLatin1String("A") || l == QLatin1String("A2")) return {l};
    // B1 has two groups, B2 four and C1 eight, named by letter from A: B2 gives B2A to B2D; any
    // other level gives an empty list.
    const int n = l == QLatin1String("B1") ? 2 : l == QLatin1String("B2") ? 4 : l == QLatin1String("C1") ? 8 : 0;
    QStringList r;
    for (int i = 0; i < n; ++i) r << l + QChar(u'A' + i);
    return r;
}

// The level is the code's first two characters: b2c gives index 2, an unknown letter gives -1, and
// A or A2 gives 0.
int IndiceGirone(const QString& girone) { return static_cast<int>(GironiLivello(girone.left(2)).indexOf(girone.toUpper())); }

int AnnoStagioneGiocata() {
    // The latest played game dates the season; before any game is played, the current date's year
    // is used, or the start date's year when the current date is not valid.
    const Valore v = DbSav().scalar(QStringLiteral("SELECT MAX(Data) FROM %1 WHERE PF > 0").arg(TabCalendario()));
    if (!v.vuoto())
        if (const auto d = Data::daIso(v.toString())) return d->anno();
    return ctx().DataCorrente.valida() ? ctx().DataCorrente.anno() : ctx().DataInizio.anno();
}

void SegnaPartiteUtente() {
    const int u = ctx().IdSquadraUtente;
    // Every unplayed game of the user's club gets the user's id in Vista, including games written
    // earlier.
    DbSav().exec(QStringLiteral("UPDATE %1 SET Vista = ? WHERE PF < 1 AND (Casa = ? OR Ospiti = ?)").arg(TabCalendario()), {u, u, u});
}

int CreaTurno(const QString& codice) {
    const TurnoPlayoff* t = TurnoDiCodice(codice);
    // Unknown codes and rounds whose generato is false write nothing.
    if (!t || !t->generato) return 0;
    int scritte = 0;
    for (int i = 0; i < t->gironi(); ++i) scritte += turniplayoff::creaGirone(*t, i);
    // Games are marked only when at least one series was written.
    if (scritte > 0) SegnaPartiteUtente();
    return scritte;
}

int SerieDecise(const QString& codice) {
    return DbSav()
        .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = ? AND Passa <> 0").arg(TabSeriePlayoff()), {codice})
        .toInt();
}

// A round is complete when its count of decided series, across all its groups, equals serie().
bool TurnoCompleto(const TurnoPlayoff& t) { return SerieDecise(t.codice) == t.serie(); }

void TogliPartiteDecise(const QString& codice) {
    const QString c = TabCalendario();
    // Deletes only unplayed games (PF 0) of this round whose two clubs form a series of the same
    // round that has a winner; played games stay.
    DbSav().exec(QStringLiteral("DELETE FROM %1 WHERE Serie = ? AND PF = 0 AND EXISTS (SELECT 1 FROM %2 S WHERE S.Serie = %1.Serie "
                                "AND S.Passa <> 0 AND %1.Casa IN (S.Casa, S.Ospiti) AND %1.Ospiti IN (S.Casa, S.Ospiti))")
                     .arg(c, TabSeriePlayoff()),
                 {codice});
}

}  // namespace corvana
