#include "season/Promozioni.h"

#include "core/Contesto.h"
#include "platform/db/Database.h"
#include "season/OrdineFinale.h"
#include "season/RigheRiepilogo.h"

namespace corvana {

namespace {

// Writes the club into its new league (marked as come down when
// `segnata`) and into slot `posto`; a club that does not exist moves nowhere.
void muovi(int posto, int id, const QString& serie, bool segnata, int anno) {
    if (id == 0) return;
    Database& db = DbSav();
    const QString squadre = TabSquadre();
    if (db.cerca(squadre, id, QStringLiteral("Id")).isEmpty()) return;
    if (segnata) db.exec(QStringLiteral("UPDATE %1 SET Serie = ?, Posizione = 99 WHERE Id = ?").arg(squadre), {serie, id});
    else db.exec(QStringLiteral("UPDATE %1 SET Serie = ? WHERE Id = ?").arg(squadre), {serie, id});
    ScriviRigaRiepilogo(kChiaveMovimento, anno, QLatin1String(PostiMovimento()[static_cast<size_t>(posto)].codice), id);
}

// The first slot of each band.
enum : int { kSuA = 0, kSuA2 = 2, kSuB1 = 4, kSuB2 = 8, kGiuA2 = 16, kGiuB1 = 18, kGiuB2 = 20, kGiuC1 = 24 };

QString girone(const char* livello, int k) { return QLatin1String(livello) + QLatin1Char("ABCDEFGH"[k]); }

// The clubs of a league from the bottom of its standings (`altro`: a further
// condition), at most `n`.
std::vector<int> ultimi(const QString& serie, const char* altro, int n) {
    std::vector<int> r;
    Cursore c = DbSav().query(QStringLiteral("SELECT Id FROM %1 WHERE Serie = ? %2 ORDER BY Posizione DESC, Id DESC LIMIT ?")
                                  .arg(TabSquadre(), QLatin1String(altro)),
                              {serie, n});
    while (c.next()) r.push_back(c.valore(0).toInt());
    return r;
}

// The winner of the first series of `codice` with a bracket number in the range.
int vincitoreSerie(const QString& codice, int da = 0, int a = 1000000) {
    const std::vector<EsitoSerie> s = EsitiSerie(codice, da, a);
    return s.empty() ? 0 : s.front().vincitore;
}

}  // namespace

const std::array<PostoMovimento, kPostiMovimento>& PostiMovimento() {
    static const std::array<PostoMovimento, kPostiMovimento> p{{
        {"A2-A.1", true, "A"},    {"A2-A.2", true, "A"},    {"B1-A2.1", true, "A2"},  {"B1-A2.2", true, "A2"},  {"B2-B1.1", true, "B1"},
        {"B2-B1.2", true, "B1"},  {"B2-B1.3", true, "B1"},  {"B2-B1.4", true, "B1"},  {"C1-B2.1", true, "B2"},  {"C1-B2.2", true, "B2"},
        {"C1-B2.3", true, "B2"},  {"C1-B2.4", true, "B2"},  {"C1-B2.5", true, "B2"},  {"C1-B2.6", true, "B2"},  {"C1-B2.7", true, "B2"},
        {"C1-B2.8", true, "B2"},  {"A-A2.1", false, "A2"},  {"A-A2.2", false, "A2"},  {"A2-B1.1", false, "B1"}, {"A2-B1.2", false, "B1"},
        {"B1-B2.1", false, "B2"}, {"B1-B2.2", false, "B2"}, {"B1-B2.3", false, "B2"}, {"B1-B2.4", false, "B2"}, {"B2-C1.1", false, "C1"},
        {"B2-C1.2", false, "C1"}, {"B2-C1.3", false, "C1"}, {"B2-C1.4", false, "C1"}, {"B2-C1.5", false, "C1"}, {"B2-C1.6", false, "C1"},
        {"B2-C1.7", false, "C1"}, {"B2-C1.8", false, "C1"},
    }};
    return p;
}

int IndicePostoMovimento(const QString& codice) {
    const auto& p = PostiMovimento();
    for (size_t i = 0; i < p.size(); ++i)
        if (codice == QLatin1String(p[i].codice)) return static_cast<int>(i);
    return -1;
}

void EseguiPromozioni(int anno) {
    CancellaRigheRiepilogo(kChiaveMovimento);
    const QString a = QStringLiteral("A"), a2 = QStringLiteral("A2");
    // Down from A: the last and the second-last, both to A2.
    const std::vector<int> daA = ultimi(a, "", 2);
    for (size_t i = 0; i < daA.size(); ++i) muovi(kGiuA2 + static_cast<int>(i), daA[i], a2, true, anno);
    // Down from A2, leaving out the two just come down from A: the last to
    // B1A, the second-last to B1B.
    const std::vector<int> daA2 = ultimi(a2, "AND Posizione <> 99", 2);
    for (size_t i = 0; i < daA2.size(); ++i) muovi(kGiuB1 + static_cast<int>(i), daA2[i], girone("B1", static_cast<int>(i)), true, anno);
    // Down from B1: the losers of each group's two second play-out series,
    // B1A's to B2A and B2B, B1B's to B2C and B2D.
    for (int g = 0; g < 2; ++g) {
        const std::vector<EsitoSerie> s = EsitiSerie(QStringLiteral("B1O2"), 10 * g, 10 * g + 9);
        for (int k = 0; k < static_cast<int>(s.size()) && k < 2; ++k)
            muovi(kGiuB2 + 2 * g + k, s[static_cast<size_t>(k)].perdente, girone("B2", 2 * g + k), true, anno);
    }

    // Up to A: the first of A2 and the winner of its play-off final.
    muovi(kSuA,
          DbSav()
              .scalar(QStringLiteral("SELECT Id FROM %1 WHERE Serie = 'A2' AND Posizione = 1 ORDER BY Id LIMIT 1").arg(TabSquadre()))
              .toInt(),
          a, false, anno);
    muovi(kSuA + 1, vincitoreSerie(QStringLiteral("A2FP")), a, false, anno);
    // Up to A2: the winners of the B1 final and of the B1 decider.
    muovi(kSuA2, vincitoreSerie(QStringLiteral("B1FP")), a2, false, anno);
    muovi(kSuA2 + 1, vincitoreSerie(QStringLiteral("B1XP")), a2, false, anno);
    // Up to B1: the winner of each B2 group's final, B2A's and B2B's to B1A.
    for (int g = 0; g < 4; ++g)
        muovi(kSuB1 + g, vincitoreSerie(QStringLiteral("B2FP"), 10 * (g + 1), 10 * (g + 1) + 9), girone("B1", g / 2), false, anno);
    // Up to B2: the winner of each C1 group's final, two groups to each B2 group.
    for (int k = 0; k < 8; ++k)
        muovi(kSuB2 + k, vincitoreSerie(QStringLiteral("C1FP"), 10 * (k + 1), 10 * (k + 1) + 9), girone("B2", k / 2), false, anno);
    // Down from B2: the losers of each group's two second play-out series, to
    // the two C1 groups whose winners go up to it.
    for (int g = 0; g < 4; ++g) {
        const std::vector<EsitoSerie> s = EsitiSerie(QStringLiteral("B2O2"), 10 * g, 10 * g + 9);
        for (int k = 0; k < static_cast<int>(s.size()) && k < 2; ++k)
            muovi(kGiuC1 + 2 * g + k, s[static_cast<size_t>(k)].perdente, girone("C1", 2 * g + k), false, anno);
    }
}

std::array<int, kPostiMovimento> LeggiMovimenti(int anno) {
    std::array<int, kPostiMovimento> r{};
    for (const auto& [posto, id] : LeggiRigheRiepilogo(kChiaveMovimento, anno)) {
        const int i = IndicePostoMovimento(posto);
        if (i >= 0) r[static_cast<size_t>(i)] = id;
    }
    return r;
}

}  // namespace corvana
