// The Italian clubs' European ranking on a small career: the season's
// points, the three-season window, the order of level clubs, and the six
// European places with their test on the club's last season.
#include "core/Contesto.h"
#include "platform/db/Database.h"
#include "season/OrdineFinale.h"
#include "season/PostiEuropei.h"
#include "season/RigheRiepilogo.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>
#include <map>

using namespace corvana;
using test::FixtureCarriera;

namespace {

// Serie A clubs 1-12 placed by id.
class Ranking : public ::testing::Test {
protected:
    Ranking() : f(FixtureCarriera::Opzioni{7, 1, false}) {
        for (int i = 1; i <= 12; ++i) f.squadra(i, QStringLiteral("S%1").arg(i), "X", "A", {{"Posizione", i}});
    }
    void punti(int anno, int club, int p) {
        f.inserisci(
            f.tab(TabImpostazioni),
            {{"Chiave", "RANK"}, {"Valore", QString::number(anno)}, {"Formula", QString::number(club)}, {"Descr", QString::number(p)}});
    }
    // The season's points of each club, from the rows of `anno`.
    std::map<int, std::vector<int>> righe(int anno) {
        std::map<int, std::vector<int>> r;
        Cursore c = f.sav().query(
            QStringLiteral("SELECT Formula, Descr FROM %1 WHERE Chiave = 'RANK' AND Valore = ? ORDER BY rowid").arg(f.tab(TabImpostazioni)),
            {QString::number(anno)});
        while (c.next()) r[c.valore(0).toInt()].push_back(c.valore(1).toInt());
        return r;
    }
    void archivio(int club, const char* comp, const char* piaz, int anno = 2008) {
        f.inserisci(f.tab(TabSquadreStorico), {{"Id", club}, {"Anno", anno}, {"Comp", comp}, {"piaz", piaz}});
    }
    void ordine(const std::vector<int>& ids) {
        for (size_t i = 0; i < ids.size(); ++i) ScriviRigaRiepilogo(kChiaveOrdineFinale, 2008, QString::number(i + 1), ids[i]);
    }
    void classifica(const std::vector<int>& ids) {
        for (size_t i = 0; i < ids.size(); ++i) ScriviRigaRiepilogo(kChiaveClassifica, 2008, QString::number(i + 1), ids[i]);
    }
    FixtureCarriera f;
};

// 15, 8, 3, 3 for the final order, 5 the cup, 3 and 1 its losing finalist
// and semi-finalists, 8 down to 1 the standings: 16 rows. The champion that
// won the cup and the regular season holds 28 from three rows. Rows older
// than two seasons before go, and so do any of this season already there.
TEST_F(Ranking, IPuntiDellaStagione) {
    ordine({1, 2, 3, 4});
    classifica({1, 2, 3, 4, 5, 6, 7, 8});
    f.inserisci(f.tab(TabAlbo), {{"Serie", "CI"}, {"Anno", "2008"}, {"Id", 1}});
    f.partita("2007-01-18", "CIF", 9, 10, 80, 70);  // last season's final: not this one
    f.partita("2008-01-17", "CIS", 1, 11, 80, 70);
    f.partita("2008-01-17", "CIS", 12, 5, 80, 90);
    f.partita("2008-01-18", "CIF", 1, 5, 80, 70);
    punti(2005, 9, 40);
    punti(2006, 10, 3);
    punti(2008, 12, 99);  // a row of this season from before
    AssegnaPuntiRanking(2008);
    const auto r = righe(2008);
    int n = 0;
    for (const auto& [club, p] : r) n += static_cast<int>(p.size());
    EXPECT_EQ(n, 16);
    EXPECT_EQ(r.at(1), (std::vector<int>{15, 5, 8}));
    EXPECT_EQ(r.at(5), (std::vector<int>{3, 4}));  // the cup's losing finalist, fifth of the standings
    EXPECT_EQ(r.at(11), (std::vector<int>{1}));    // a losing semi-finalist
    EXPECT_EQ(r.at(12), (std::vector<int>{1}));
    EXPECT_EQ(r.count(9), 0u);
    EXPECT_TRUE(righe(2005).empty());
    EXPECT_EQ(righe(2006).at(10), (std::vector<int>{3}));
    EXPECT_EQ(ClassificaRanking(2008).front().squadra, 1);
    EXPECT_EQ(ClassificaRanking(2008).front().punti, 28);

    // A missing cup (no title, no games) and an open final: those awards are left out.
    f.sav().exec(QStringLiteral("DELETE FROM %1").arg(f.tab(TabAlbo)));
    f.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Serie IN ('CIS', 'CIF')").arg(f.tab(TabCalendario)));
    CancellaRigheRiepilogo(kChiaveOrdineFinale);
    ordine({0, 0, 3, 4});
    AssegnaPuntiRanking(2008);
    n = 0;
    for (const auto& [club, p] : righe(2008)) n += static_cast<int>(p.size());
    EXPECT_EQ(n, 10);
}

// The ranking sums the three seasons that end with `anno`; level clubs by
// their place, a club come down (99) after the others, then by id; a club
// that no longer exists and the rows of nobody count for no one.
TEST_F(Ranking, LaClassificaDiTreStagioni) {
    punti(2005, 1, 100);  // out of the window
    punti(2006, 2, 10);
    punti(2007, 2, 10);
    punti(2008, 2, 10);
    punti(2008, 3, 30);
    punti(2008, 7, 30);
    punti(2008, 5, 30);
    punti(2008, 0, 5);
    punti(2008, 77, 50);
    f.sav().exec(QStringLiteral("UPDATE %1 SET Posizione = 99 WHERE Id = 3").arg(f.tab(TabSquadre)));
    std::vector<std::pair<int, int>> r;
    for (const PuntiRanking& p : ClassificaRanking(2008)) r.emplace_back(p.squadra, p.punti);
    EXPECT_EQ(r, (std::vector<std::pair<int, int>>{{2, 30}, {5, 30}, {7, 30}, {3, 30}}));
    // The season it ends with: the newest Serie A title, else the template year.
    EXPECT_EQ(AnnoRanking(), 2007);
    f.inserisci(f.tab(TabAlbo), {{"Serie", "A"}, {"Anno", "2008"}, {"Id", 4}});
    f.inserisci(f.tab(TabAlbo), {{"Serie", "CI"}, {"Anno", "2009"}, {"Id", 4}});
    EXPECT_EQ(AnnoRanking(), 2008);
}

// Level clubs keep, all the next season, the order that gave the European
// places: the places they held at the season's end settle it, not the new
// season's standings (which put the club left out first). Before any season
// end has given places, today's places settle it.
TEST_F(Ranking, LevelClubsKeepTheOrderThatGaveThePlaces) {
    const std::vector<std::pair<int, int>> punteggi{{1, 50}, {2, 40}, {3, 30}, {4, 25}, {5, 20}, {6, 11}, {7, 11}};
    for (const auto& [id, p] : punteggi) {
        punti(2008, id, p);
        archivio(id, "A", "5");
    }
    const auto ordine = [] {
        std::vector<int> r;
        for (const PuntiRanking& p : ClassificaRanking(2008)) r.push_back(p.squadra);
        return r;
    };
    const auto posizione = [&](int id, int p) {
        f.sav().exec(QStringLiteral("UPDATE %1 SET Posizione = ? WHERE Id = ?").arg(f.tab(TabSquadre)), {p, id});
    };
    posizione(6, 11);
    posizione(7, 3);
    EXPECT_EQ(ordine(), (std::vector<int>{1, 2, 3, 4, 5, 7, 6}));
    AssegnaPostiEuropei(2008);
    ASSERT_EQ(LeggiPostiEuropei(2008), (std::vector<int>{1, 2, 3, 4, 5, 7}));
    // The new season: club 6 leads its league, club 7 trails.
    posizione(6, 1);
    posizione(7, 16);
    EXPECT_EQ(ordine(), (std::vector<int>{1, 2, 3, 4, 5, 7, 6}));
    // The places of another season do not settle this one's.
    punti(2009, 6, 5);
    punti(2009, 7, 5);
    std::vector<int> dopo;
    for (const PuntiRanking& p : ClassificaRanking(2011)) dopo.push_back(p.squadra);
    EXPECT_EQ(dopo, (std::vector<int>{6, 7}));
}

// The six places from the top of the ranking: a club whose last season in
// the top two levels was not in the first nine of Serie A gives its place
// to the next club, which takes it untested; for the second cup only the
// level counts. A ranking too short leaves the last places empty.
TEST_F(Ranking, ISeiPostiEuropei) {
    struct Caso {
        const char* nome;
        std::vector<std::tuple<int, int, const char*, const char*>> club;  // id, points, last league, place ("" none)
        std::vector<int> attesi;
    };
    const Caso casi[] = {
        {"the best finished tenth",
         {{1, 100, "A", "10"},
          {2, 90, "A", "12"},
          {3, 80, "A", "3"},
          {4, 70, "A", "1"},
          {5, 60, "A", "2"},
          {6, 50, "A", "12"},
          {7, 40, "A2", "1"},
          {8, 30, "A2", "4"}},
         {2, 3, 4, 5, 6, 8}},
        {"all in Serie A's first nine",
         {{1, 100, "A", "1"}, {2, 90, "A", "2"}, {3, 80, "A", "3"}, {4, 70, "A", "9"}, {5, 60, "A", "5"}, {6, 50, "A", "6"}},
         {1, 2, 3, 4, 5, 6}},
        {"last season in A2, and one with no record",
         {{1, 100, "A2", "1"}, {2, 90, "A", "4"}, {3, 80, "", ""}, {4, 70, "A", "1"}, {5, 60, "A", "2"}, {6, 50, "A", "6"}},
         {2, 4, 5, 6, 0, 0}},
        {"three clubs only", {{1, 100, "A", "1"}, {2, 90, "A", "2"}, {3, 80, "A", "3"}}, {1, 2, 3, 0, 0, 0}},
        {"the last club passed over", {{1, 100, "A", "1"}, {2, 90, "A", "2"}, {3, 80, "A", "3"}, {4, 70, "A", "11"}}, {1, 2, 3, 0, 0, 0}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        Transazione annulla(f.sav());
        f.inserisci(f.tab(TabCoppe), {{"Id", 11}, {"Compet", "EUR"}, {"Ita", 1}, {"Scelto", 0}});  // last season's, replaced
        f.inserisci(f.tab(TabCoppe), {{"Id", 600}, {"Compet", "EUR"}, {"Ita", 0}, {"Scelto", 0}});
        for (const auto& [id, p, comp, piaz] : k.club) {
            punti(2008, id, p);
            if (*comp) archivio(id, comp, piaz);
        }
        archivio(1, "A", "1", 2006);  // an older season does not count
        AssegnaPostiEuropei(2008);
        EXPECT_EQ(LeggiPostiEuropei(2008), k.attesi);
        std::vector<std::pair<int, QString>> coppe;
        Cursore c = f.sav().query(QStringLiteral("SELECT Id, Compet FROM %1 WHERE Ita = 1 ORDER BY rowid").arg(f.tab(TabCoppe)));
        while (c.next()) coppe.emplace_back(c.valore(0).toInt(), c.valore(1).toString());
        std::vector<std::pair<int, QString>> attese;
        for (size_t i = 0; i < k.attesi.size(); ++i)
            if (k.attesi[i] != 0) attese.emplace_back(k.attesi[i], i < 4 ? "EUR" : "ULE");
        EXPECT_EQ(coppe, attese);
        EXPECT_EQ(f.conta(f.tab(TabCoppe), "Ita = 0"), 1);
    }
}

}  // namespace
