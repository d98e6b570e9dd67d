/*
 * Writes each phase of the lower-series cup into the career's calendar and reads it back to build
 * the next. Every Crea function reads this season's rows through stagioneCoppa and gareDellaFase,
 * and writes nothing when its phase already exists or the phase before is incomplete. Otherwise it
 * writes the new games, marks the user's games and confirms once. The phases must run in order:
 * CBEL rounds 1, 2 and 3, then the groups, the semi-finals and the final, because each takes its
 * entrants from the winners of the phase before.
 */
#include "cups/CoppaItaliaB.h"
#include "league/ModelloGirone.h"

#include "core/Contesto.h"
#include "cups/GaraDiCoppa.h"
#include "platform/base/Casuale.h"
#include "platform/base/Data.h"

#include <algorithm>
#include <map>

namespace corvana {

namespace {

// Clubs of a league level ("B1", "B2", "C1": every group of it) by the
// average strength of all their players, strongest first; ties by club id.
std::vector<int> classificaForza(const QString& livello) {
    // The level is the first two characters of Serie, so "B2" takes every group of B2. The join
    // with the players leaves out a club with no players.
    std::vector<int> r;
    Cursore c = DbSav().query(QStringLiteral("SELECT S.Id FROM %1 S JOIN %2 G ON G.Squadra = S.Id WHERE substr(S.Serie, 1, 2) = ? "
                                             "GROUP BY S.Id ORDER BY AVG(G.Forza) DESC, S.Id")
                                  .arg(TabSquadre(), TabGiocatori()),
                              {livello});
    while (c.next()) r.push_back(c.valore(0).toInt());
    return r;
}

// This season's rows of a phase, in the order they were written: dated in
// the cup's year and written after this season's Serie A calendar. The year
// alone is not enough at the season's end, when the new round is written in
// the templates' year, the year of the first season's own cup.
struct Stagione {
    int anno = 0;     // the cup's year
    qint64 dopo = 0;  // the last row of this season's Serie A calendar, read once per phase
};

// dopo is 0 when Serie A has no day-1 rows, and then only the year filters.
Stagione stagioneCoppa() {
    return {AnnoCoppaB(),
            DbSav()
                .scalar(QStringLiteral("SELECT COALESCE(MAX(rowid), 0) FROM %1 WHERE Serie = 'A' AND Gio = 1").arg(TabCalendario()))
                .toLong()};
}

// gio 0 reads every day of the phase. Ordering by rowid keeps the write order, and callers rely on
// it: the i-th winner comes from the i-th game written.
std::vector<GaraDiCoppa> gareDellaFase(const QString& serie, int gio, const Stagione& st) {
    std::vector<GaraDiCoppa> r;
    QString sql = QStringLiteral("SELECT Casa, Ospiti, PF, PS FROM %1 WHERE Serie = ? AND CAST(strftime('%Y', Data) AS INTEGER) = ? "
                                 "AND rowid > ?")
                      .arg(TabCalendario());
    Parametri p{serie, st.anno, static_cast<long long>(st.dopo)};
    if (gio > 0) {
        sql += QStringLiteral(" AND Gio = ?");
        p.push_back(gio);
    }
    Cursore c = DbSav().query(sql + QStringLiteral(" ORDER BY rowid"), p);
    while (c.next()) r.push_back({c.valore(0).toInt(), c.valore(1).toInt(), c.valore(2).toInt(), c.valore(3).toInt(), {}});
    return r;
}

// Winners of a phase that is complete with `attese` games, or nothing.
std::vector<int> vincitoriDellaFase(const QString& serie, int gio, const Stagione& st, size_t attese) {
    const std::vector<GaraDiCoppa> g = gareDellaFase(serie, gio, st);
    std::vector<int> r;
    if (g.size() != attese) return r;
    for (const GaraDiCoppa& x : g) {
        if (!x.giocata()) return {};
        r.push_back(x.vincitore());
    }
    return r;
}

void scriviGara(const Data& data, int gio, const QString& serie, int casa, int ospiti) {
    DbSav().exec(
        QStringLiteral("INSERT INTO %1 (Data, Gio, Serie, Casa, Ospiti, V, P, PF, PS, Vista) VALUES (?, ?, ?, ?, ?, 0, 0, 0, 0, 0)")
            .arg(TabCalendario()),
        {data.iso(), gio, serie, casa, ospiti});
}

// Marks every unplayed game of the user's club, in any Serie, not only in the cup. ?1 binds the
// one value three times, and IS NOT also matches a NULL Vista.
void segnaGareUtente() {
    const int u = ctx().IdSquadraUtente;
    // A game marked already is not written again.
    DbSav().exec(
        QStringLiteral("UPDATE %1 SET Vista = ?1 WHERE PF < 1 AND (Casa = ?1 OR Ospiti = ?1) AND Vista IS NOT ?1").arg(TabCalendario()),
        {u});
}

bool esiste(const QString& serie, int gio, const Stagione& st) { return !gareDellaFase(serie, gio, st).empty(); }

// The check works on a sorted copy, so any duplicate ends up next to its twin: {5, 7, 5} sorts to
// 5, 5, 7 and is rejected. An id of 0 is rejected first.
bool valide(const std::vector<int>& squadre) {
    if (std::find(squadre.begin(), squadre.end(), 0) != squadre.end()) return false;
    std::vector<int> s = squadre;
    std::sort(s.begin(), s.end());
    return std::adjacent_find(s.begin(), s.end()) == s.end();
}

}  // namespace

// Gives 0 when no game is unplayed, or when the earliest date does not parse.
int AnnoCoppaB() {
    const Valore d = DbSav().scalar(QStringLiteral("SELECT MIN(Data) FROM %1 WHERE PF = 0").arg(TabCalendario()));
    const auto data = Data::daIso(d.toString());
    return data ? data->anno() : 0;
}

// The rounds have 64 entrants (32 games) in rounds 1 and 2, and 32 entrants (16 games) in round 3.
bool CreaTurnoCoppaB(int turno) {
    if (turno < 1 || turno > 3) return false;
    const Stagione st = stagioneCoppa();
    const int anno = st.anno;
    if (anno == 0 || esiste(QStringLiteral("CBEL"), turno, st)) return false;
    const size_t n = turno == 3 ? 32 : 64;
    std::vector<int> iscritte;
    if (turno == 1) {
        const std::vector<int> b2 = classificaForza(QStringLiteral("B2"));
        // The first four B2 clubs are skipped because they enter in round 2. With 20 B2 clubs, 16
        // come from B2 and 48 from C1.
        for (size_t i = 4; i < b2.size() && iscritte.size() < n; ++i) iscritte.push_back(b2[i]);
        for (int id : classificaForza(QStringLiteral("C1"))) {
            if (iscritte.size() >= n) break;
            iscritte.push_back(id);
        }
    } else if (turno == 2) {
        const std::vector<int> primo = vincitoriDellaFase(QStringLiteral("CBEL"), 1, st, 32);
        if (primo.empty()) return false;
        std::vector<int> b1 = classificaForza(QStringLiteral("B1"));
        if (b1.size() > 28) b1.resize(28);
        iscritte = b1;
        // The B2 clubs that skipped round 1: the strongest that did not play it,
        // so that no club enters twice even when strengths moved meanwhile.
        std::vector<int> giocato;
        for (const GaraDiCoppa& g : gareDellaFase(QStringLiteral("CBEL"), 1, st)) giocato.insert(giocato.end(), {g.casa, g.ospiti});
        int presi = 0;
        for (int id : classificaForza(QStringLiteral("B2"))) {
            if (presi == 4) break;
            if (std::find(giocato.begin(), giocato.end(), id) != giocato.end()) continue;
            iscritte.push_back(id);
            ++presi;
        }
        // 28 + 4 + 32 makes the 64 entrants that the size check at the end requires.
        iscritte.insert(iscritte.end(), primo.begin(), primo.end());
    } else {
        iscritte = vincitoriDellaFase(QStringLiteral("CBEL"), 2, st, 32);
    }
    // A short or repeated list writes nothing. This happens when B1 has fewer than 28 clubs, when
    // C1 is too small, or when a round is unfinished.
    if (iscritte.size() != n || !valide(iscritte)) return false;

    // Draw order: every entrant once, at random.
    std::vector<int> ordine = iscritte;
    // Shuffles from the last place down, swapping each place with the one Casuale(i + 1) draws.
    for (size_t i = n - 1; i > 0; --i) std::swap(ordine[i], ordine[Casuale(static_cast<int>(i) + 1)]);

    Transazione t(DbSav());
    // Round 1 falls on 18 September, round 2 on 19 and round 3 on 20.
    const Data data(anno, 9, 17 + turno);
    // The first half meets the second half in reverse: with 64 entrants, ordine[0] plays
    // ordine[63] and ordine[31] plays ordine[32].
    for (size_t i = 0; i < n / 2; ++i) scriviGara(data, turno, QStringLiteral("CBEL"), ordine[i], ordine[n - 1 - i]);
    segnaGareUtente();
    t.conferma();
    return true;
}

bool CreaGironiCoppaB() {
    const Stagione st = stagioneCoppa();
    const int anno = st.anno;
    if (anno == 0 || esiste(QStringLiteral("CBGA"), 0, st)) return false;
    // The 16 winners come back in write order, and the placement below depends on that order.
    const std::vector<int> q = vincitoriDellaFase(QStringLiteral("CBEL"), 3, st, 16);
    if (q.empty() || !valide(q)) return false;
    Database& db = DbSav();
    Transazione t(db);
    const QString sql = SqlCopiaModelloGirone(QStringLiteral("base.CALENDARIO4_BASE"), 4, QStringLiteral("Gio <= 3"));
    const char lettere[] = "ABCD";
    // Group letters map g = 0 to 3 onto CBGA to CBGD. For example, g = 1 places q[7], q[6], q[5]
    // and q[4], so place 1 takes the winner of game 8.
    for (int g = 0; g < 4; ++g) {
        const QString serie = QStringLiteral("CBG") + QLatin1Char(lettere[g]);
        // Place p (1..4), the template's club 1000 + p, takes the winner of
        // game 4g + 5 - p (1-based).
        db.exec(sql, {serie, Data(anno, 9, 22).iso(), q[4 * g + 3], q[4 * g + 2], q[4 * g + 1], q[4 * g]});
    }
    const int u = ctx().IdSquadraUtente;
    // Same marking as segnaGareUtente, but only for unplayed games with PF = 0.
    db.exec(QStringLiteral("UPDATE %1 SET Vista = ?1 WHERE PF = 0 AND (Casa = ?1 OR Ospiti = ?1) AND Vista IS NOT ?1").arg(TabCalendario()),
            {u});
    t.conferma();
    return true;
}

// The season starts on 1 September of the year of the newest Serie A title row. When there is
// none, it starts on the career's start date.
Data InizioStagioneCoppaB() {
    const Valore anno =
        DbSav().scalar(QStringLiteral("SELECT Anno FROM %1 WHERE Serie = 'A' ORDER BY Val(Anno) DESC LIMIT 1").arg(TabAlbo()));
    return anno.vuoto() ? ctx().DataInizio : Data(anno.toInt(), 9, 1);
}

// Reads the group's games of days 1 to 3 since the season start and credits both clubs from each
// row. The away club gets the mirrored figures: a home 80-70 with V = 1 gives the home club one
// win and +10, and the away club one loss and -10.
std::vector<RigaGironeCoppaB> ClassificaGironeCoppaB(const QString& serie) {
    Database& db = DbSav();
    const Data inizio = InizioStagioneCoppaB();
    std::map<int, RigaGironeCoppaB> righe;
    std::vector<int> ordine;
    Cursore c =
        db.query(QStringLiteral("SELECT Casa, Ospiti, V, P, PF, PS FROM %1 WHERE Serie = ? AND Gio <= 3 AND Data > ? ORDER BY rowid")
                     .arg(TabCalendario()),
                 {serie, inizio.iso()});
    auto conta = [&](int id, int v, int p, int f, int s) {
        // ordine keeps each club's first appearance. The stable sort below then only reorders on
        // wins, difference and id.
        if (!righe.count(id)) ordine.push_back(id);
        RigaGironeCoppaB& r = righe[id];
        r.squadra = id;
        r.vinte += v;
        r.perse += p;
        r.puntiFatti += f;
        r.puntiSubiti += s;
    };
    while (c.next()) {
        const int v = c.valore(2).toInt(), p = c.valore(3).toInt(), f = c.valore(4).toInt(), s = c.valore(5).toInt();
        conta(c.valore(0).toInt(), v, p, f, s);
        conta(c.valore(1).toInt(), p, v, s, f);
    }
    std::vector<RigaGironeCoppaB> r;
    for (int id : ordine) r.push_back(righe[id]);
    std::stable_sort(r.begin(), r.end(), [](const RigaGironeCoppaB& a, const RigaGironeCoppaB& b) {
        if (a.vinte != b.vinte) return a.vinte > b.vinte;
        if (a.differenza() != b.differenza()) return a.differenza() > b.differenza();
        return a.squadra < b.squadra;
    });
    return r;
}

// Each group must have six decided games, its full round robin of four clubs, before its leader is
// taken.
bool CreaSemifinaliCoppaB() {
    const Stagione st = stagioneCoppa();
    const int anno = st.anno;
    if (anno == 0 || esiste(QStringLiteral("CBSE"), 0, st)) return false;
    int primi[4] = {};
    const char lettere[] = "ABCD";
    for (int g = 0; g < 4; ++g) {
        const QString serie = QStringLiteral("CBG") + QLatin1Char(lettere[g]);
        const std::vector<GaraDiCoppa> gg = gareDellaFase(serie, 0, st);
        if (gg.size() != 6) return false;
        for (const GaraDiCoppa& x : gg)
            if (!x.giocata()) return false;
        const auto cl = ClassificaGironeCoppaB(serie);
        if (cl.empty()) return false;
        primi[g] = cl.front().squadra;
    }
    Transazione t(DbSav());
    const Data data(anno, 9, 25);
    // The semi-finals are written as day 3 on 25 September: winner of A against winner of C first,
    // then winner of B against winner of D.
    scriviGara(data, 3, QStringLiteral("CBSE"), primi[0], primi[2]);
    scriviGara(data, 3, QStringLiteral("CBSE"), primi[1], primi[3]);
    segnaGareUtente();
    t.conferma();
    return true;
}

bool CreaFinaleCoppaB() {
    const Stagione st = stagioneCoppa();
    const int anno = st.anno;
    if (anno == 0 || esiste(QStringLiteral("CBFI"), 0, st)) return false;
    // The two semi-final winners come in write order, so f[0], the winner of the A–C semi-final,
    // plays at home.
    const std::vector<int> f = vincitoriDellaFase(QStringLiteral("CBSE"), 0, st, 2);
    if (f.empty() || !valide(f)) return false;
    Transazione t(DbSav());
    // The final is written as day 1 on 26 September.
    scriviGara(Data(anno, 9, 26), 1, QStringLiteral("CBFI"), f[0], f[1]);
    segnaGareUtente();
    t.conferma();
    return true;
}

}  // namespace corvana
