/*
 * Records how the ended season finished: the first eight of the Serie A regular season, the first
 * four of its play-offs, and the user's club's own season in the roll of honour. EsitiSerie reads
 * play-off series and turns each into a winner and a loser, which CalcolaOrdineFinale ranks. The
 * summary rows are written through ScriviRigaRiepilogo and read back through ClubPerPosto by
 * LeggiClassificaRegolare and LeggiOrdineFinale. RegistraCarrieraAllenatore first deletes that
 * year's X_ rows, so running it again for the same year replaces them instead of adding more.
 */
#include "season/OrdineFinale.h"

#include "core/Contesto.h"
#include "platform/base/Data.h"
#include "platform/db/Database.h"
#include "season/RigheRiepilogo.h"

#include <algorithm>

namespace corvana {

namespace {

// The Serie A series: every code of the lower levels starts with its level.
const QString kSerieA = QStringLiteral("substr(Serie, 1, 2) NOT IN ('A2', 'B1', 'B2', 'C1')");

int posizione(int id) { return DbSav().cerca(TabSquadre(), id, QStringLiteral("Posizione")).toInt(); }

// The play-off outcome of the user's club: 0 won its final, 1 lost it, 2 a
// semi-final, 4 a quarter-final its last series, 99 no play-offs.
int esitoPlayoff(int id) {
    // The patterns are tried from the furthest round down, so a club that reached the final is
    // never reported as a semi-finalist. A series found in the final returns 0 only when its Passa
    // is the club itself; any other Passa, 0 included, returns 1.
    Database& db = DbSav();
    const QString sql = QStringLiteral("SELECT Passa FROM %1 WHERE Serie LIKE ? AND (Casa = ? OR Ospiti = ?) ORDER BY rowid LIMIT 1")
                            .arg(TabSeriePlayoff());
    const Valore finale = db.scalar(sql, {QStringLiteral("%FP%"), id, id});
    if (!finale.isEmpty()) return finale.toInt() == id ? 0 : 1;
    if (!db.scalar(sql, {QStringLiteral("%SP%"), id, id}).isEmpty()) return 2;
    if (!db.scalar(sql, {QStringLiteral("%QP%"), id, id}).isEmpty()) return 4;
    return 99;
}

// The European outcome of the user's club: the cup in the hundreds (1 the
// first cup, 2 the second, 3 the third), the furthest round in the rest
// (0 won, 1 final, 2 semi-finals, 4 quarter-finals, 8 eighth-finals, 10
// groups of the second cup, 16 second phase, 20 first phase); 999 none.
int esitoEuropeo(int id, int anno) {
    struct Coppa {
        int base;
        const char* albo;
        std::vector<std::pair<const char*, int>> turni;  // LIKE pattern, round
    };
    // The cups are tried in this order, not by base, and the first one with a match wins. Within a
    // cup a title beats any round, and the rounds run from the furthest back. For example, a club
    // whose only games are in "EUF2%" series (cup 100) gets 100 + 2 = 102.
    static const std::vector<Coppa> coppe{{200, "ULE", {{"ULP1", 1}, {"ULP2", 2}, {"ULP4", 4}, {"ULP8", 8}, {"UL1%", 10}}},
                                          {100, "EUR", {{"EUF1", 1}, {"EUF2", 2}, {"EUQU", 4}, {"EU2%", 16}, {"EU1%", 20}}},
                                          {300, "FEC", {{"FEFI", 1}, {"FESE", 2}, {"FEQU", 4}, {"FE2%", 16}, {"FE1%", 20}}}};
    Database& db = DbSav();
    // This season's games: those after the first of September that opened it.
    const QString inizio = Data(anno - 1, 9, 1).iso();
    for (const Coppa& c : coppe) {
        if (!db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Serie = ? AND Anno = ? AND Id = ? LIMIT 1").arg(TabAlbo()),
                       {QLatin1String(c.albo), QString::number(anno), id})
                 .isEmpty())
            return c.base;
        for (const auto& [modello, turno] : c.turni)
            if (!db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Serie LIKE ? AND Data > ? AND (Casa = ? OR Ospiti = ?) LIMIT 1")
                               .arg(TabCalendario()),
                           {QLatin1String(modello), inizio, id, id})
                     .isEmpty())
                return c.base + turno;
    }
    return 999;
}

// Anno is stored as text, as the other lookups on the roll of honour expect.
void scriviAlbo(const QString& serie, int anno, int id, const Valore& player) {
    DbSav().exec(QStringLiteral("INSERT INTO %1 (Id, Serie, Anno, Player) VALUES (?, ?, ?, ?)").arg(TabAlbo()),
                 {id, serie, QString::number(anno), player});
}

}  // namespace

std::vector<EsitoSerie> EsitiSerie(const QString& codice, int da, int a) {
    std::vector<EsitoSerie> r;
    Cursore c =
        DbSav().query(QStringLiteral("SELECT Casa, Ospiti, Passa FROM %1 WHERE Serie = ? AND Progr BETWEEN ? AND ? ORDER BY Progr, rowid")
                          .arg(TabSeriePlayoff()),
                      {codice, da, a});
    while (c.next()) {
        const int casa = c.valore(0).toInt(), ospiti = c.valore(1).toInt(), passa = c.valore(2).toInt();
        EsitoSerie e;
        // A series with Passa 0, or with a Passa that is neither club, is still pushed, but as a
        // default EsitoSerie, so every series row keeps its place in the result.
        if (passa != 0 && passa == casa) e = {casa, ospiti};
        else if (passa != 0 && passa == ospiti) e = {ospiti, casa};
        r.push_back(e);
    }
    return r;
}

void RegistraClassificaRegolare(int anno) {
    CancellaRigheRiepilogo(kChiaveClassifica);
    std::vector<int> ids;
    {
        // Ties in Posizione fall back to Id, so the eight places are always in the same order.
        Cursore c = DbSav().query(QStringLiteral("SELECT Id FROM %1 WHERE Serie = 'A' ORDER BY Posizione, Id LIMIT 8").arg(TabSquadre()));
        while (c.next()) ids.push_back(c.valore(0).toInt());
    }
    for (size_t i = 0; i < ids.size(); ++i) ScriviRigaRiepilogo(kChiaveClassifica, anno, QString::number(i + 1), ids[i]);
}

bool EsisteTabelloneA() {
    return !DbSav().scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(TabSeriePlayoff(), kSerieA)).isEmpty();
}

std::array<int, 4> CalcolaOrdineFinale(int anno) {
    CancellaRigheRiepilogo(kChiaveOrdineFinale);
    std::array<int, 4> ordine{};
    const std::vector<EsitoSerie> finale = EsitiSerie(QStringLiteral("FP"));
    // Only a decided final fills places 1 and 2; otherwise they stay 0 and are not written.
    if (!finale.empty() && finale.front().deciso()) {
        ordine[0] = finale.front().vincitore;
        ordine[1] = finale.front().perdente;
    }
    // The losers of the semi-finals, the better placed in the standings third.
    std::vector<int> semi;
    for (const EsitoSerie& e : EsitiSerie(QStringLiteral("SP")))
        if (e.deciso()) semi.push_back(e.perdente);
    // posizione runs a query on every comparison. Losers at equal places are ordered by Id, and
    // only the first two are kept.
    std::stable_sort(semi.begin(), semi.end(), [](int a, int b) {
        const int pa = posizione(a), pb = posizione(b);
        return pa != pb ? pa < pb : a < b;
    });
    for (size_t i = 0; i < semi.size() && i < 2; ++i) ordine[i + 2] = semi[i];
    for (size_t i = 0; i < ordine.size(); ++i)
        if (ordine[i] != 0) ScriviRigaRiepilogo(kChiaveOrdineFinale, anno, QString::number(i + 1), ordine[i]);
    return ordine;
}

void RegistraCarrieraAllenatore(int anno) {
    Database& db = DbSav();
    // The ESCAPE makes the underscore literal; without it 'X_%' would also delete any series code
    // starting with X.
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Anno = ? AND Serie LIKE 'X\\_%' ESCAPE '\\'").arg(TabAlbo()), {QString::number(anno)});
    const int id = ctx().IdSquadraUtente;
    {
        Cursore c = db.query(QStringLiteral("SELECT Serie, Posizione FROM %1 WHERE Id = ? LIMIT 1").arg(TabSquadre()), {id});
        // Here the Id column holds the user's club's league place, and Player holds the club.
        if (c.next()) scriviAlbo(QStringLiteral("X_") + c.valore(0).toString(), anno, c.valore(1).toInt(), id);
    }
    // For X_PO and X_CO the Id column holds the outcome code and Player is null.
    scriviAlbo(QStringLiteral("X_PO"), anno, esitoPlayoff(id), Valore::null());
    scriviAlbo(QStringLiteral("X_CO"), anno, esitoEuropeo(id, anno), Valore::null());
}

namespace {
template <size_t N>
std::array<int, N> perPosto(const QString& chiave, int anno) {
    const std::vector<int> v = ClubPerPosto(chiave, anno, static_cast<int>(N));
    // Places beyond what ClubPerPosto returns stay 0.
    std::array<int, N> r{};
    std::copy(v.begin(), v.end(), r.begin());
    return r;
}
}  // namespace

std::array<int, 8> LeggiClassificaRegolare(int anno) { return perPosto<8>(kChiaveClassifica, anno); }

std::array<int, 4> LeggiOrdineFinale(int anno) { return perPosto<4>(kChiaveOrdineFinale, anno); }

}  // namespace corvana
