// The draws of both cups: a new career on the generated base played headless
// to the league's round-3 day (pots, places, dates, the user's games, the
// day replayed), and the year rules of a season that starts later.
#include "career/Avvio.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "eurocups/CalendarioCoppe.h"
#include "eurocups/Eurolega.h"
#include "eurocups/GiornateEuropee.h"
#include "eurocups/Uleb.h"
#include "matchday/AgganciGiornata.h"
#include "platform/base/Casuale.h"
#include "support/AgganciDiProva.h"
#include "support/CarrieraDiProva.h"
#include "support/FixtureCoppeEuropee.h"
#include "support/Supporto.h"

#include <gtest/gtest.h>
#include <map>

using namespace corvana;

namespace {

// Place k of the template -> the club the group's rows put there: the
// template's rows and the group's, in the order they were written.
std::map<int, int> posti(const QString& modello, const QString& girone) {
    std::vector<std::pair<int, int>> m, g;
    Cursore a = DbSav().query(QStringLiteral("SELECT Casa, Ospiti FROM base.%1 ORDER BY rowid").arg(modello));
    while (a.next()) m.emplace_back(a.valore(0).toInt(), a.valore(1).toInt());
    Cursore b = DbSav().query(QStringLiteral("SELECT Casa, Ospiti FROM %1 WHERE Serie = ? ORDER BY rowid").arg(TabCalendario()), {girone});
    while (b.next()) g.emplace_back(b.valore(0).toInt(), b.valore(1).toInt());
    std::map<int, int> r;
    if (m.size() != g.size()) return r;
    for (size_t i = 0; i < m.size(); ++i) {
        r[m[i].first - 1000] = g[i].first;
        r[m[i].second - 1000] = g[i].second;
    }
    return r;
}

// Round -> its one date in the group's rows ("" when the round has several).
std::map<int, QString> dateDiGiornata(const QString& modello) {
    std::map<int, QString> r;
    Cursore c = DbSav().query(
        QStringLiteral("SELECT Gio, MIN(Data), MAX(Data) FROM %1 WHERE Serie LIKE ? GROUP BY Gio").arg(TabCalendario()), {modello});
    while (c.next()) r[c.valore(0).toInt()] = c.valore(1) == c.valore(2) ? c.valore(1).toString() : QString();
    return r;
}

std::map<int, QString> dateAttese(const std::vector<const char*>& date) {
    std::map<int, QString> r;
    for (size_t i = 0; i < date.size(); ++i) r[static_cast<int>(i + 1)] = QLatin1String(date[i]);
    return r;
}

const std::vector<const char*> kDateEU1{"2007-10-25", "2007-11-01", "2007-11-08", "2007-11-15", "2007-11-22", "2007-11-29", "2007-12-10",
                                        "2007-12-13", "2007-12-20", "2008-01-03", "2008-01-10", "2008-01-23", "2008-01-30", "2008-02-07"};
const std::vector<const char*> kDateUL1{"2007-10-23", "2007-10-30", "2007-11-06", "2007-11-13", "2007-11-20",
                                        "2007-11-27", "2007-12-04", "2007-12-18", "2008-01-08", "2008-01-15"};

TEST(SorteggioEuropeo, TheRound3DayDrawsBothCupsByPotsOnTheTemplatesDates) {
    test::CartellaGioco cartella(true);
    // a free-mode career with an Italian club of the first cup
    const int utente = [] {
        AvviaGioco();
        const int id =
            DbSav().scalar(QStringLiteral("SELECT Id FROM base.COPPE_BASE WHERE Compet = 'EUR' AND Ita = 1 ORDER BY Id LIMIT 1")).toInt();
        ChiudiDatabase();
        return id;
    }();
    ASSERT_GT(utente, 0);
    test::AvviaCarrieraLiberaDiProva(utente, 7);
    // the ranking the draw deals from, read just before it
    std::vector<int> eur, ule;
    int sorteggi = 0;
    agganciGiornata().sorteggiEuropei = [&] {
        ++sorteggi;
        eur = ElencoPartecipantiCoppa(QStringLiteral("EUR"));
        ule = ElencoPartecipantiCoppa(QStringLiteral("ULE"));
        SorteggiEuropei();
    };
    ASSERT_TRUE(test::GiocaFinoA(Data(2007, 10, 22)));
    ASSERT_EQ(sorteggi, 1);
    ASSERT_EQ(eur.size(), 24u);
    ASSERT_EQ(ule.size(), 54u);
    const auto vaso = [](const std::vector<int>& elenco, int club, int perVaso) {
        const auto it = std::find(elenco.begin(), elenco.end(), club);
        return it == elenco.end() ? -1 : static_cast<int>(it - elenco.begin()) / perVaso + 1;
    };

    // Three groups of eight: places 2j - 1 and 2j from pot j.
    for (const char* g : {"EU1A", "EU1B", "EU1C"}) {
        const std::map<int, int> p = posti(QStringLiteral("CALENDARIO8_BASE"), QLatin1String(g));
        ASSERT_EQ(p.size(), 8u) << g;
        for (const auto& [posto, club] : p) EXPECT_EQ(vaso(eur, club, 6), (posto + 1) / 2) << g << " place " << posto;
    }
    // Nine groups of six: the pot-k club in place k.
    for (char g = 'A'; g <= 'I'; ++g) {
        const QString girone = QStringLiteral("UL1") + QLatin1Char(g);
        const std::map<int, int> p = posti(QStringLiteral("CALENDARIO6_BASE"), girone);
        ASSERT_EQ(p.size(), 6u) << girone.toStdString();
        for (const auto& [posto, club] : p) EXPECT_EQ(vaso(ule, club, 9), posto) << girone.toStdString() << " place " << posto;
    }
    const auto distinte = [](const char* modello) {
        return DbSav()
            .scalar(
                QStringLiteral(
                    "SELECT count(DISTINCT c) FROM (SELECT Casa AS c FROM %1 WHERE Serie LIKE ?1 UNION ALL SELECT Ospiti FROM %1 WHERE Serie LIKE ?1)")
                    .arg(TabCalendario()),
                {QLatin1String(modello)})
            .toInt();
    };
    EXPECT_EQ(distinte("EU1%"), 24);
    EXPECT_EQ(distinte("UL1%"), 54);
    // The template's dates, in the year of the earliest game to play and the next.
    EXPECT_EQ(dateDiGiornata(QStringLiteral("EU1%")), dateAttese(kDateEU1));
    EXPECT_EQ(dateDiGiornata(QStringLiteral("UL1%")), dateAttese(kDateUL1));
    // The user's games carry his club; the others none.
    const auto conta = [](const QString& cond, const Parametri& p) {
        return DbSav().scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(TabCalendario(), cond), p).toInt();
    };
    EXPECT_EQ(conta(QStringLiteral("Serie LIKE 'EU1%' AND (Casa = ?1 OR Ospiti = ?1) AND Vista = ?1"), {utente}), 14);
    EXPECT_EQ(conta(QStringLiteral("Serie LIKE 'EU1%' AND Casa <> ?1 AND Ospiti <> ?1 AND Vista <> 0"), {utente}), 0);
    EXPECT_EQ(conta(QStringLiteral("Serie LIKE 'UL1%' AND Vista <> 0"), {}), 0);
    // Asked twice, both yes: the draw screens were opened (headless they do nothing).
    int domande = 0;
    for (const MessaggioRegistrato& m : autopilota().messaggi()) domande += m.tipo == QLatin1String("SortSiNo");
    EXPECT_EQ(domande, 2);
    QStringList aperti;
    for (const SchermoRegistrato& s : autopilota().schermi())
        if (s.nome.startsWith(QLatin1String("Sorteggio"))) aperti << s.nome;
    EXPECT_EQ(aperti, (QStringList{"Sorteggio", "SorteggioUleb"}));

    // The day replayed writes nothing more.
    const int prima = conta(QStringLiteral("1 = 1"), {});
    autopilota().svuota();
    SorteggiEuropei();
    EXPECT_EQ(conta(QStringLiteral("1 = 1"), {}), prima);
    EXPECT_TRUE(autopilota().messaggi().isEmpty());
    test::RicollegaLogica();
    test::ChiudiCarrieraDiProva();
}

// A season starting in 2009 (the newest Serie A title 2009): the groups take
// 2009 for the template's autumn and 2010 for its spring; the second phase
// takes the year of the latest game to play for all its dates.
TEST(SorteggioEuropeo, ALaterSeasonMovesTheTemplatesByTheirYearRules) {
    test::FixtureCoppeEuropee t;
    t.f.inserisci(t.f.tab(TabAlbo), {{"Id", 4}, {"Serie", "A"}, {"Anno", "2009"}});
    t.f.partita("2008-10-21", "EU1A", 3, 4, 80, 70, {{"Gio", 1}});  // last season's
    t.f.partita("2009-10-25", "A", 3, 4, 0, 0, {{"Gio", 3}});
    t.f.partita("2010-05-02", "A", 4, 3, 0, 0, {{"Gio", 34}});
    ASSERT_TRUE(GestisciFaseEurolega(QStringLiteral("Gir")));
    ASSERT_TRUE(GestisciFaseUleb(QStringLiteral("Gir")));
    const auto sposta = [](const std::vector<const char*>& date) {
        std::map<int, QString> r = dateAttese(date);
        for (auto& [g, d] : r) d = QString::number(d.left(4).toInt() + 2) + d.mid(4);
        return r;
    };
    std::map<int, QString> eu = dateDiGiornata(QStringLiteral("EU1%"));
    eu[1] = dateDiGiornata(QStringLiteral("EU1B"))[1];  // round 1 of last season's EU1A aside
    EXPECT_EQ(eu, sposta(kDateEU1));
    EXPECT_EQ(dateDiGiornata(QStringLiteral("UL1%")), sposta(kDateUL1));
    EXPECT_EQ(t.conta("EU1%"), 3 * 56 + 1);
}

// The two year rules and a 29 February, on a template of our own.
TEST(SorteggioEuropeo, YearRulesAndTheTwentyNinthOfFebruary) {
    test::FixtureCoppeEuropee t;
    Database& db = t.f.sav();
    db.exec(QStringLiteral("CREATE TABLE base.PROVA_BASE AS SELECT * FROM base.CALENDARIO4_BASE WHERE Gio <= 3"));
    db.exec(QStringLiteral(
        "UPDATE base.PROVA_BASE SET Data = CASE Gio WHEN 1 THEN '2007-10-25' WHEN 2 THEN '2008-01-03' ELSE '2008-02-29' END"));
    const std::vector<int> club = t.iscritte("EUR");
    const std::vector<int> quattro(club.begin(), club.begin() + 4);
    struct Caso {
        RegolaAnno regola;
        int anno;
        const char* date[3];
    };
    const Caso casi[] = {{RegolaAnno::Divisa, 2008, {"2008-10-25", "2009-01-03", "2009-02-28"}},
                         {RegolaAnno::Divisa, 2011, {"2011-10-25", "2012-01-03", "2012-02-29"}},
                         {RegolaAnno::Unica, 2009, {"2009-10-25", "2009-01-03", "2009-02-28"}}};
    int n = 0;
    for (const Caso& c : casi) {
        const QString girone = QStringLiteral("PR%1").arg(++n);
        InserisciGironeDaModello(QStringLiteral("PROVA_BASE"), quattro, c.anno, c.regola, girone);
        const auto d = dateDiGiornata(girone);
        EXPECT_EQ(d, dateAttese({c.date[0], c.date[1], c.date[2]})) << girone.toStdString();
        // the clubs in their places, no placeholder left
        EXPECT_EQ(t.f.conta(t.f.tab(TabCalendario), "Serie = ? AND (Casa >= 1000 OR Ospiti >= 1000)", {girone}), 0);
        EXPECT_EQ(t.f.conta(t.f.tab(TabCalendario), "Serie = ?", {girone}), 6);
    }
    // A template that does not fit the clubs given writes nothing.
    EXPECT_THROW(
        InserisciGironeDaModello(QStringLiteral("PROVA_BASE"), {club[0], club[1]}, 2008, RegolaAnno::Divisa, QStringLiteral("PR9")),
        FaseNonPossibile);
    EXPECT_EQ(t.conta("PR9"), 0);
}

}  // namespace

namespace {

// The ranking and the dealing from the pots, on clubs of our own.
TEST(SorteggioEuropeo, EntrantsRankByAverageStrengthThenIdAndThePotsDealEveryEntryOnce) {
    test::FixtureCarriera f;
    // 51 and 52 level on 750; 53 stronger; 54 entered without players; 55 in the other cup
    const struct {
        int id;
        std::vector<double> forze;
        const char* coppa;
    } club[] = {{52, {700, 800}, "EUR"}, {51, {750}, "EUR"}, {53, {900, 780}, "EUR"}, {54, {}, "EUR"}, {55, {990}, "ULE"}};
    int g = 100;
    for (const auto& c : club) {
        f.squadra(c.id, QStringLiteral("S%1").arg(c.id), "X", "EU");
        f.inserisci(f.tab(TabCoppe), {{"Id", c.id}, {"Compet", c.coppa}});
        for (double forza : c.forze) f.giocatore(g++, c.id, "C", forza);
    }
    EXPECT_EQ(ElencoPartecipantiCoppa(QStringLiteral("EUR")), (std::vector<int>{53, 51, 52}));
    EXPECT_EQ(ElencoPartecipantiCoppa(QStringLiteral("ULE")), (std::vector<int>{55}));

    // Two pots of three into three groups, one each: a draw of 0 stands for
    // the pot's last entry, a draw of an entry taken is drawn again; ranks
    // after the pots take no part.
    const std::vector<double> estrazioni{0.0, 0.0, 0.5, 0.4, 0.9, 0.1, 0.2, 0.7};
    size_t i = 0;
    ImpostaSorgente([&] { return estrazioni[i++ % estrazioni.size()]; });
    const auto gironi = SorteggiaGironi({1, 2, 3, 4, 5, 6, 7}, 2, 3, 3, 1);
    RipristinaSorgente();
    // A: 0.0 -> pot 1's last (3), 0.0 -> pot 2's last (6); B: 0.5 -> 1, 0.4 -> 4;
    // C: 0.9 -> 2, then 0.1 and 0.2 -> 6 again, 0.7 -> 5.
    EXPECT_EQ(gironi, (std::vector<std::vector<int>>{{3, 6}, {1, 4}, {2, 5}}));
    EXPECT_TRUE(SorteggiaGironi({1, 2, 3}, 2, 3, 3, 1)[0].empty());  // too few entrants: no groups
}

}  // namespace
