// The season summary on the generated base: a whole post-season decided,
// then the season end's chain up to the summary (archive, awards and final
// order, promotions, honours, European places, premiums), what it leaves in
// the career and what the summary reads back; a stop inside any of these
// steps resumes there with the same outcome. Then the rules' edge cases.
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "cups/PremiStagione.h"
#include "platform/base/Casuale.h"
#include "season/FineStagione.h"
#include "season/OrdineFinale.h"
#include "season/PostiEuropei.h"
#include "season/Promozioni.h"
#include "season/RiepilogoStagione.h"
#include "season/StagioneGiocata.h"
#include "support/FixturePlayoff.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace corvana;
using test::FixturePlayoff;
using test::Stagione;

namespace {

using P = PassoFineStagione;

// The chain of the season end run up to the summary, which it only records.
class FineStagioneA : public ::testing::Test {
public:
    FineStagioneA() : s(t) {
        autopilota().registraSchermo(QStringLiteral("Riepilogo"), {});
        ImpostaOsservatoreFineStagione([this](P p) { passi.push_back(p); });
        s.tabellone();
        s.coppa();
    }
    // The user coaches the champion, with three sponsors signed.
    void avvia() {
        ctx().IdSquadraUtente = s.c("A", 3);
        sponsor(0, 3, 100, 1000);
        sponsor(1, 6, 200, 2000);
        sponsor(2, 10, 400, 0);
    }
    void TestBody() override {}  // also built outside a test, one career after another
    int conta(const TabellaDiCarriera& tabella, const QString& condizione = QString(), const Parametri& p = {}) {
        return static_cast<int>(t.f.conta(t.f.tab(tabella), condizione, p));
    }
    QString serieDi(int id) {
        return t.f.valore(QStringLiteral("SELECT Serie FROM %1 WHERE Id = ?").arg(t.f.tab(TabSquadre)), {id}).toString();
    }
    int posizioneDi(int id) {
        return t.f.valore(QStringLiteral("SELECT Posizione FROM %1 WHERE Id = ?").arg(t.f.tab(TabSquadre)), {id}).toInt();
    }
    void sponsor(int id, int posizione, double premio, double titolo) {
        t.f.inserisci(t.f.tab(TabSponsor),
                      {{"Id", id}, {"camp_pos", posizione}, {"camp_inc", premio}, {"play_inc", titolo}, {"Scelto", 1}});
    }
    // What the steps leave that a repeat would double.
    std::map<QString, long long> impronta() {
        std::map<QString, long long> m;
        for (const TabellaDiCarriera& t : {TabGiocatoriStorico, TabSquadreStorico, TabAlbo, TabFinanze, TabNews}) m[t.stem()] = conta(t);
        m["RANK"] = conta(TabImpostazioni, "Chiave = 'RANK'");
        m["RANK2008"] = conta(TabImpostazioni, "Chiave = 'RANK' AND Valore = '2008'");
        m["EUR"] = conta(TabCoppe, "Compet = 'EUR'");
        m["ULE"] = conta(TabCoppe, "Compet = 'ULE'");
        m["ITA"] = conta(TabCoppe, "Ita = 1");
        m["99"] = conta(TabSquadre, "Posizione = 99");
        m["MOVIMENTO"] = conta(TabImpostazioni, "Chiave = 'MOVIMENTO'");
        m["Soldi"] =
            t.f.valore(QStringLiteral("SELECT Soldi FROM %1 WHERE Id = ?").arg(t.f.tab(TabSquadre)), {ctx().IdSquadraUtente}).toLong();
        for (const char* serie : {"A", "A2", "B1A", "B1B", "B2A", "B2B", "B2C", "B2D", "C1A", "C1H", "EU", "ULE", "FIBA"})
            m[serie] = conta(TabSquadre, "Serie = ?", {QLatin1String(serie)});
        return m;
    }
    FixturePlayoff t;
    Stagione s;
    std::vector<P> passi;
};

TEST_F(FineStagioneA, DallUltimaFinaleAlRiepilogo) {
    avvia();
    const int campione = s.c("A", 3);
    const double soldi = t.f.valore(QStringLiteral("SELECT Soldi FROM %1 WHERE Id = ?").arg(t.f.tab(TabSquadre)), {campione}).toDouble();
    const int titoliPrima = conta(TabAlbo, "Serie = 'A' AND Id = ?", {campione});
    const std::vector<Stagione::Movimento> attesi = s.attesi();
    const QString premiati = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Chiave = 'PREMI'").arg(t.f.tab(TabImpostazioni));

    ProseguiFineStagione();

    EXPECT_EQ(passi, (std::vector<P>{P::Archivio, P::PremiOrdine, P::Promozioni, P::Onori, P::PostiEuropei, P::PremiSponsor}));
    const StatoFineStagione stato = LeggiStatoFineStagione();
    EXPECT_EQ(stato.anno, 2008);
    EXPECT_EQ(stato.fatto, P::PremiSponsor);
    ASSERT_FALSE(autopilota().schermi().isEmpty());
    EXPECT_EQ(autopilota().schermi().back().nome, "Riepilogo");
    EXPECT_EQ(autopilota().schermi().back().parametri.value("anno").toInt(), 2008);

    // The archive: a row for every club, the awards stored.
    EXPECT_EQ(conta(TabSquadreStorico, "Anno = 2008 AND Id = ? AND Comp = 'A' AND piaz = '3'", {campione}), 1);
    EXPECT_EQ(conta(TabSquadreStorico, "Anno = 2008"), conta(TabSquadre));
    EXPECT_GT(t.f.valore(premiati).toInt(), 0);

    // 32 moves, each in its slot and league; the 8 clubs come down from A, A2, B1 marked 99.
    EXPECT_EQ(conta(TabImpostazioni, "Chiave = 'MOVIMENTO' AND Valore = '2008'"), 32);
    const std::array<int, kPostiMovimento> movimenti = LeggiMovimenti(2008);
    for (const Stagione::Movimento& m : attesi) {
        SCOPED_TRACE(m.posto.toStdString());
        const int i = IndicePostoMovimento(m.posto);
        ASSERT_GE(i, 0);
        EXPECT_EQ(movimenti[static_cast<size_t>(i)], m.club);
        EXPECT_EQ(serieDi(m.club), m.verso);
        if (m.segnata) EXPECT_EQ(posizioneDi(m.club), 99);
        else EXPECT_NE(posizioneDi(m.club), 99);
    }
    EXPECT_EQ(conta(TabSquadre, "Posizione = 99"), 8);
    EXPECT_EQ(posizioneDi(s.c("A2", 1)), 1);  // promoted with its A2 place until the rollover
    const std::map<QString, int> dimensioni{{"A", 18},   {"A2", 16},  {"B1A", 13}, {"B1B", 15}, {"B2A", 14}, {"B2B", 14},
                                            {"B2C", 14}, {"B2D", 14}, {"C1A", 16}, {"C1D", 16}, {"C1F", 16}, {"C1H", 16}};
    for (const auto& [serie, n] : dimensioni) EXPECT_EQ(conta(TabSquadre, "Serie = ?", {serie}), n) << serie.toStdString();

    // Final order, the champion's honours row, the coach's three rows.
    EXPECT_EQ(LeggiOrdineFinale(2008), (std::array<int, 4>{campione, s.c("A", 1), s.c("A", 5), s.c("A", 7)}));
    EXPECT_EQ(LeggiClassificaRegolare(2008)[0], s.c("A", 1));
    EXPECT_EQ(
        t.f.valore(QStringLiteral("SELECT Player FROM %1 WHERE Serie = 'A' AND Anno = '2008' AND Id = ?").arg(t.f.tab(TabAlbo)), {campione})
            .toInt(),
        1);
    const auto albo = [&](const char* serie, const char* campo) {
        return t.f.valore(QStringLiteral("SELECT %1 FROM %2 WHERE Serie = ? AND Anno = '2008'").arg(QLatin1String(campo), t.f.tab(TabAlbo)),
                          {QLatin1String(serie)});
    };
    EXPECT_EQ(albo("X_A", "Id").toInt(), 3);
    EXPECT_EQ(albo("X_A", "Player").toInt(), campione);
    EXPECT_EQ(albo("X_PO", "Id").toInt(), 0);
    EXPECT_TRUE(albo("X_PO", "Player").isNull());
    EXPECT_EQ(albo("X_CO", "Id").toInt(), 999);
    EXPECT_EQ(conta(TabAlbo, "Serie LIKE 'X%' AND Anno = '2008'"), 3);
    ASSERT_FALSE(autopilota().schermi().isEmpty());
    bool vincitore = false;
    for (const SchermoRegistrato& r : autopilota().schermi()) vincitore |= r.nome == QLatin1String("AlboVincitore");
    EXPECT_TRUE(vincitore);

    // 16 ranking rows of the season, none older than two seasons before; six
    // Italian entrants; the cups' fields of 24 and 54.
    EXPECT_EQ(conta(TabImpostazioni, "Chiave = 'RANK' AND Valore = '2008'"), 16);
    EXPECT_EQ(conta(TabImpostazioni, "Chiave = 'RANK' AND CAST(Valore AS INTEGER) < 2006"), 0);
    EXPECT_EQ(conta(TabImpostazioni, "Chiave = 'RANK' AND Valore = '2008' AND Formula = ?", {QString::number(campione)}), 3);  // 15, 6, 1
    EXPECT_EQ(conta(TabCoppe, "Ita = 1"), 6);
    EXPECT_EQ(conta(TabCoppe, "Ita = 1 AND Compet = 'EUR'"), 4);
    EXPECT_EQ(conta(TabCoppe, "Compet = 'EUR'"), 24);
    EXPECT_EQ(conta(TabCoppe, "Compet = 'ULE'"), 54);
    EXPECT_EQ(conta(TabSquadre, "Serie = 'EU'"), 20);
    EXPECT_EQ(conta(TabSquadre, "Serie = 'ULE'"), 52);
    const std::vector<int> europa = LeggiPostiEuropei(2008);
    {
        Cursore c = t.f.sav().query(QStringLiteral("SELECT Id FROM %1 WHERE Ita = 1 ORDER BY rowid").arg(t.f.tab(TabCoppe)));
        for (int id : europa) {
            ASSERT_TRUE(c.next());
            EXPECT_EQ(c.valore(0).toInt(), id);
        }
    }

    // Premiums: all three position targets met, and the title.
    EXPECT_EQ(conta(TabFinanze, "Tipo = 'Sponsorizzazioni' AND Importo = 700"), 1);
    EXPECT_EQ(conta(TabFinanze, "Tipo = 'Premi Sponsor' AND Importo = 3000"), 1);
    EXPECT_DOUBLE_EQ(t.f.valore(QStringLiteral("SELECT Soldi FROM %1 WHERE Id = ?").arg(t.f.tab(TabSquadre)), {campione}).toDouble(),
                     soldi + 3700);
    EXPECT_EQ(conta(TabNews, "Descrizione = 'Avete ricevuto 700.000 dagli Sponsor come da contratto stipulato'"), 1);
    EXPECT_EQ(conta(TabNews, "Descrizione = 'Avete ricevuto 3.000.000 dagli Sponsor per la vittoria in Campionato'"), 1);

    // What the summary shows, read back.
    const RiepilogoStagione r = LeggiRiepilogoStagione(2008);
    EXPECT_EQ(r.campione.id, campione);
    EXPECT_EQ(r.scudetti, titoliPrima + 1);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(r.europa[i].squadra.id, europa[i]);
        EXPECT_GT(r.europa[i].punti, 0);
    }
    for (size_t i = 0; i < kPostiMovimento; ++i) EXPECT_EQ(r.movimenti[i].id, movimenti[i]);
    EXPECT_EQ(r.onori[0].codice, "CI");
    EXPECT_EQ(r.onori[0].squadra.id, s.c("A", 1));
    EXPECT_EQ(r.onori[1].anno, 2007);  // the Supercup of the October that opened the season
    for (size_t i = 2; i < 6; ++i) EXPECT_EQ(r.onori[i].squadra.id, 0) << r.onori[i].codice.toStdString();

    // Taken up again: the summary opens again, nothing is done twice.
    const auto prima = impronta();
    ProseguiFineStagione();
    ConcludiPasso(P::Promozioni);
    EXPECT_EQ(impronta(), prima);
    EXPECT_EQ(autopilota().schermi().back().nome, "Riepilogo");
}

// A stop inside each step (an error after its work, before its commit)
// leaves that step undone; taken up again, the season ends as without the
// stop: one archive, one set of ranking points, the same leagues and cups.
TEST(FineStagioneRipresa, UnoStopInOgniPassoRiprendeDaLi) {
    std::map<QString, long long> riferimento;
    {
        FineStagioneA r;
        r.avvia();
        ProseguiFineStagione();
        riferimento = r.impronta();
    }
    for (P p : {P::Archivio, P::PremiOrdine, P::Promozioni, P::Onori, P::PostiEuropei, P::PremiSponsor}) {
        SCOPED_TRACE(static_cast<int>(p));
        FineStagioneA r;
        r.avvia();
        ImpostaGuastoFineStagione(p, [] { throw ErroreDb(QStringLiteral("guasto")); });
        EXPECT_THROW(ProseguiFineStagione(), ErroreDb);
        const StatoFineStagione stato = LeggiStatoFineStagione();
        EXPECT_EQ(stato.fatto, PassoPrima(p));
        ImpostaGuastoFineStagione(P::Nessuno, {});
        ProseguiFineStagione();
        EXPECT_EQ(LeggiStatoFineStagione().fatto, P::PremiSponsor);
        EXPECT_EQ(r.impronta(), riferimento);
    }
}

// Runs `f` on the career and then undoes all it wrote.
template <class F>
void EPoiAnnulla(F f) {
    Transazione t(DbSav());
    f();
}

// Missing or undecided data skips just its own move: an open play-out
// series (its Casa is never relegated), a missing final, no first of A2, a
// winner that is no club. Without any Serie A series the relegations from
// A, A2 and B1 are still made from their own standings and play-outs.
TEST_F(FineStagioneA, UnaMossaSenzaDatiResta) {
    struct Caso {
        const char* nome;
        std::function<void()> guasta;
        QString vuoto;  // the slot left empty
        int ferma;      // the club that stays where it was
    };
    const int b1a14 = s.c("B1A", 14), a2_3 = s.c("A2", 3), a2_1 = s.c("A2", 1), c1c2 = s.c("C1C", 2);
    const QString po = t.f.tab(TabSeriePlayoff), sq = t.f.tab(TabSquadre);
    const Caso casi[] = {
        {"an open play-out series",
         [&] { t.f.sav().exec(QStringLiteral("UPDATE %1 SET Passa = 0 WHERE Serie = 'B1O2' AND Progr = 1").arg(po)); }, "B1-B2.1", b1a14},
        {"no A2 final", [&] { t.f.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Serie = 'A2FP'").arg(po)); }, "A2-A.2", a2_3},
        {"nobody first in A2", [&] { t.f.sav().exec(QStringLiteral("UPDATE %1 SET Posizione = 0 WHERE Id = ?").arg(sq), {a2_1}); },
         "A2-A.1", a2_1},
        {"a winner that is no club",
         [&] { t.f.sav().exec(QStringLiteral("UPDATE %1 SET Passa = 99999, Casa = 99999 WHERE Serie = 'C1FP' AND Progr = 31").arg(po)); },
         "C1-B2.3", c1c2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EPoiAnnulla([&] {
            const QString serie = serieDi(c.ferma);
            c.guasta();
            EseguiPromozioni(2008);
            EXPECT_EQ(conta(TabImpostazioni, "Chiave = 'MOVIMENTO'"), 31);
            EXPECT_EQ(LeggiMovimenti(2008)[static_cast<size_t>(IndicePostoMovimento(c.vuoto))], 0);
            EXPECT_EQ(serieDi(c.ferma), serie);
            EXPECT_NE(posizioneDi(c.ferma), 99);
        });
    }
    EPoiAnnulla([&] {
        t.f.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Serie IN ('FP', 'SP')").arg(po));
        PassoPremiEOrdineFinale(2008);
        EseguiPromozioni(2008);
        EXPECT_EQ(conta(TabImpostazioni, "Chiave = 'MOVIMENTO'"), 32);
        EXPECT_EQ(conta(TabSquadre, "Serie = 'A'"), 18);
        EXPECT_EQ(LeggiOrdineFinale(2008), (std::array<int, 4>{}));
        EXPECT_EQ(conta(TabAlbo, "Serie LIKE 'X%'"), 0);  // no coaching record without the Serie A play-offs
        EXPECT_TRUE(PassoOnori(2008).isEmpty());
    });
}

// The final order from the bracket: the final's winner and loser, then the
// semi-finals' losers by their place in the standings, whichever semi-final
// each lost; a missing or open series leaves its places empty.
TEST_F(FineStagioneA, OrdineFinaleDalTabellone) {
    struct Caso {
        const char* nome;
        std::vector<std::array<int, 5>> serie;  // progr, casa, ospiti, passa, (unused)
        std::array<int, 4> atteso;
    };
    const auto c = [&](int p) { return s.c("A", p); };
    const Caso casi[] = {
        {"the eighth of the standings champion",
         {{11, c(1), c(8), c(8)}, {9, c(1), c(4), c(1)}, {10, c(8), c(2), c(8)}},
         {c(8), c(1), c(2), c(4)}},
        {"losers placed 2nd and 5th, the 5th in the first semi",
         {{11, c(1), c(3), c(1)}, {9, c(1), c(5), c(1)}, {10, c(3), c(2), c(3)}},
         {c(1), c(3), c(2), c(5)}},
        {"and the other way round", {{11, c(1), c(3), c(1)}, {9, c(1), c(2), c(1)}, {10, c(3), c(5), c(3)}}, {c(1), c(3), c(2), c(5)}},
        {"the final still open", {{11, c(1), c(3), 0}, {9, c(1), c(2), c(1)}, {10, c(3), c(5), c(3)}}, {0, 0, c(2), c(5)}},
        {"no semi-finals", {{11, c(1), c(3), c(3)}}, {c(3), c(1), 0, 0}},
        {"one semi-final open", {{11, c(1), c(3), c(3)}, {9, c(1), c(2), 0}, {10, c(3), c(5), c(3)}}, {c(3), c(1), c(5), 0}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        EPoiAnnulla([&] {
            t.f.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Serie IN ('FP', 'SP')").arg(t.f.tab(TabSeriePlayoff)));
            for (const auto& x : k.serie) s.serie(x[0] == 11 ? "FP" : "SP", x[0], x[1], x[2], x[3]);
            EXPECT_EQ(CalcolaOrdineFinale(2008), k.atteso);
            EXPECT_EQ(LeggiOrdineFinale(2008), k.atteso);
        });
    }
}

// The coach's three rows for the user's club: its league and place, its
// play-off outcome, its European outcome (this season's games only).
TEST_F(FineStagioneA, LaCarrieraDellAllenatore) {
    struct Caso {
        const char* nome;
        const char* girone;
        int posto;
        std::function<void(int)> prepara;
        QString lega;
        int playoff, europa;
    };
    const auto gara = [&](const char* data, const char* serie, int id) {
        t.f.partita(QLatin1String(data), QLatin1String(serie), id, s.c("A", 18), 80, 70);
    };
    const Caso casi[] = {
        {"the champion, placed 3rd", "A", 3, {}, "X_A", 0, 999},
        {"the final's loser", "A", 1, {}, "X_A", 1, 999},
        {"out in the semi-finals", "A", 5, {}, "X_A", 2, 999},
        {"first of A2, up without play-offs", "A2", 1, {}, "X_A2", 99, 999},
        {"a C1F club that lost its final", "C1F", 1, {}, "X_C1F", 1, 999},
        {"the B1 final's loser, beaten in the decider too", "B1B", 1, {}, "X_B1B", 1, 999},
        {"a B1 club of the other final", "B1A", 3,
         [&](int id) {
             s.serie("B1SP", 10, id, s.c("B1A", 1), s.c("B1A", 1));
             s.serie("B1RP", 9, id, s.c("B1B", 3), id);
         },
         "X_B1A", 2, 999},
        {"a quarter-final", "B2A", 6, [&](int id) { s.serie("B2QP", 13, id, s.c("B2A", 3), s.c("B2A", 3)); }, "X_B2A", 4, 999},
        {"the second cup won, every round played", "A", 4,
         [&](int id) {
             for (const char* r : {"UL1A", "ULP16", "ULP8", "ULP4", "ULP2", "ULP1"}) gara("2008-01-10", r, id);
             t.f.inserisci(t.f.tab(TabAlbo), {{"Serie", "ULE"}, {"Anno", "2008"}, {"Id", id}});
         },
         "X_A", 99, 200},
        {"the first cup's first phase only", "A", 6, [&](int id) { gara("2007-10-25", "EU1A", id); }, "X_A", 99, 120},
        {"out in the second cup's round of 32", "A", 6,
         [&](int id) {
             gara("2007-10-23", "UL1B", id);
             gara("2008-01-24", "ULP16", id);
         },
         "X_A", 99, 210},
        {"the first cup's quarter-finals", "A", 6, [&](int id) { gara("2008-04-05", "EUQU", id); }, "X_A", 99, 104},
        {"a final of an earlier season", "A", 6, [&](int id) { gara("2007-04-30", "EUF1", id); }, "X_A", 99, 999},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        EPoiAnnulla([&] {
            const int id = s.c(k.girone, k.posto);
            ctx().IdSquadraUtente = id;
            if (k.prepara) k.prepara(id);
            RegistraCarrieraAllenatore(2008);
            RegistraCarrieraAllenatore(2008);  // again: the same three rows
            Cursore c =
                t.f.sav().query(QStringLiteral("SELECT Serie, Id, Player FROM %1 WHERE Anno = '2008' AND Serie LIKE 'X%' ORDER BY rowid")
                                    .arg(t.f.tab(TabAlbo)));
            ASSERT_TRUE(c.next());
            EXPECT_EQ(c.valore(0).toString(), k.lega);
            EXPECT_EQ(c.valore(1).toInt(), k.posto);
            EXPECT_EQ(c.valore(2).toInt(), id);
            ASSERT_TRUE(c.next());
            EXPECT_EQ(c.valore(0).toString(), "X_PO");
            EXPECT_EQ(c.valore(1).toInt(), k.playoff);
            EXPECT_TRUE(c.valore(2).isNull());
            ASSERT_TRUE(c.next());
            EXPECT_EQ(c.valore(0).toString(), "X_CO");
            EXPECT_EQ(c.valore(1).toInt(), k.europa);
            EXPECT_FALSE(c.next());
        });
    }
}

// The champion's row: the user's title marked, any other not; once a
// season. The summary counts this title with the earlier ones and looks up
// the Supercup of the year before.
TEST_F(FineStagioneA, IlTitoloEGliAltriOnori) {
    const int campione = s.c("A", 3);
    const QString albo = t.f.tab(TabAlbo);
    struct Caso {
        const char* nome;
        int utente;
        int titoliPrima;
        Valore player;
    };
    const Caso casi[] = {{"the user's first title", campione, 0, 1}, {"another club's fourth", s.c("A", 9), 3, Valore::null()}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        EPoiAnnulla([&] {
            ctx().IdSquadraUtente = k.utente;
            t.f.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Serie = 'A' AND Id = ?").arg(albo), {campione});
            for (int i = 0; i < k.titoliPrima; ++i)
                t.f.inserisci(albo, {{"Serie", "A"}, {"Anno", QString::number(1990 + i)}, {"Id", campione}});
            t.f.inserisci(albo, {{"Serie", "SUP"}, {"Anno", "2007"}, {"Id", s.c("A", 2)}});
            t.f.inserisci(albo, {{"Serie", "F4"}, {"Anno", "2008"}, {"Id", s.c("A2", 4)}});
            CalcolaOrdineFinale(2008);
            EXPECT_EQ(PassoOnori(2008), "A");
            EXPECT_EQ(PassoOnori(2008), "");  // written once
            EXPECT_EQ(conta(TabAlbo, "Serie = 'A' AND Anno = '2008'"), 1);
            const Valore player = t.f.valore(QStringLiteral("SELECT Player FROM %1 WHERE Serie = 'A' AND Anno = '2008'").arg(albo));
            EXPECT_EQ(player.isNull(), k.player.isNull());
            if (!k.player.isNull()) {
                EXPECT_EQ(player.toInt(), 1);
            }
            const RiepilogoStagione r = LeggiRiepilogoStagione(2008);
            EXPECT_EQ(r.campione.id, campione);
            EXPECT_EQ(r.scudetti, k.titoliPrima + 1);
            EXPECT_EQ(r.onori[1].codice, "SUP");
            EXPECT_EQ(r.onori[1].squadra.id, s.c("A", 2));
            EXPECT_EQ(r.onori[2].squadra.id, s.c("A2", 4));
            EXPECT_GE(r.onori[2].titoli, 1);
            EXPECT_EQ(r.onori[3].squadra.id, 0);  // no lower-series cup on record
        });
    }
}

// The season's end premiums of the user's club: the position premium of
// every signed sponsor whose target place it reached, in one booking; the
// title premiums only for the Serie A champion, after it.
TEST_F(FineStagioneA, IPremiDegliSponsor) {
    struct Caso {
        const char* nome;
        const char* girone;
        int posto;                   // 99: just come down; 0: no place
        std::vector<double> attesi;  // the bookings, in order
    };
    const Caso casi[] = {
        {"fifth: the second and the third sponsor", "A", 5, {600}},
        {"tenth: the third only", "A", 10, {400}},
        {"exactly on the target", "A", 6, {600}},
        {"come down, marked 99", "A", 99, {}},
        {"without a place", "A", 0, {}},
        {"first of its C1 group", "C1B", 1, {700}},
        {"the champion, every target met", "A", 3, {700, 3000}},
    };
    sponsor(0, 3, 100, 1000);
    sponsor(1, 6, 200, 2000);
    sponsor(2, 10, 400, 0);
    sponsor(3, 12, 800, 500);
    t.f.sav().exec(QStringLiteral("UPDATE %1 SET Scelto = 0 WHERE Id = 3").arg(t.f.tab(TabSponsor)));
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        EPoiAnnulla([&] {
            CalcolaOrdineFinale(2008);
            const int id = s.c(k.girone, k.posto == 99 || k.posto == 0 ? 11 : k.posto);
            if (k.posto == 99 || k.posto == 0)
                t.f.sav().exec(QStringLiteral("UPDATE %1 SET Posizione = ? WHERE Id = ?").arg(t.f.tab(TabSquadre)), {k.posto, id});
            ctx().IdSquadraUtente = id;
            PassoPremiSponsor(2008);
            std::vector<double> importi;
            Cursore c = t.f.sav().query(QStringLiteral("SELECT Importo FROM %1 ORDER BY rowid").arg(t.f.tab(TabFinanze)));
            while (c.next()) importi.push_back(c.valore(0).toDouble());
            EXPECT_EQ(importi, k.attesi);
            EXPECT_EQ(conta(TabNews, "Tipo = 2"), static_cast<int>(k.attesi.size()));
        });
    }
    // Thousands of euro, written with the Italian separator.
    EPoiAnnulla([&] {
        t.f.sav().exec(QStringLiteral("UPDATE %1 SET camp_inc = 1250 WHERE Id = 2").arg(t.f.tab(TabSponsor)));
        ctx().IdSquadraUtente = s.c("A", 10);
        PassoPremiSponsor(2008);
        EXPECT_EQ(
            conta(
                TabNews,
                "Descrizione = 'Avete ricevuto 1.250.000 dagli Sponsor come da contratto stipulato' AND Oggetto = 'Incasso dagli Sponsor'"),
            1);
    });
}

// The foreign clubs after the Italian entrants: the four weakest of the
// first cup's level drop to the lowest, the second cup's winner of the
// season and random clubs rise so that the first cup counts 24, the second
// cup's level is refilled to 52 and its field to 54.
TEST_F(FineStagioneA, LeSquadreEstere) {
    const QString sq = t.f.tab(TabSquadre), coppe = t.f.tab(TabCoppe), albo = t.f.tab(TabAlbo);
    const auto primo = [&](const QString& sql) { return t.f.valore(sql).toInt(); };
    const int italianaEur = primo(QStringLiteral("SELECT Id FROM %1 WHERE Ita = 1 AND Compet = 'EUR' ORDER BY rowid").arg(coppe));
    const int italianaUle = primo(QStringLiteral("SELECT Id FROM %1 WHERE Ita = 1 AND Compet = 'ULE' ORDER BY rowid").arg(coppe));
    const int esteraUle = primo(QStringLiteral("SELECT Id FROM %1 WHERE Serie = 'ULE' ORDER BY Id").arg(sq));
    const int fuori =
        primo(QStringLiteral("SELECT Id FROM %1 WHERE Serie = 'A' AND Id NOT IN (SELECT Id FROM %2) ORDER BY Id").arg(sq, coppe));
    const auto vince = [&](int id) { t.f.inserisci(albo, {{"Serie", "ULE"}, {"Anno", "2008"}, {"Id", id}}); };
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        int eurItaliane, uleItaliane, livelloEu;
        int vincitore;  // 0: none; else it ends with a row of the first cup
    };
    const Caso casi[] = {
        {"no winner on record", {}, 4, 2, 20, 0},
        {"a foreign winner of the second cup's level", [&] { vince(esteraUle); }, 4, 2, 20, esteraUle},
        {"an Italian winner not entered", [&] { vince(fuori); }, 5, 2, 19, fuori},
        {"an Italian winner already in the first cup", [&] { vince(italianaEur); }, 4, 2, 20, italianaEur},
        {"an Italian winner entered for the second cup", [&] { vince(italianaUle); }, 5, 1, 19, italianaUle},
        {"the season after a fifth Italian club",
         [&] {
             const int id = primo(QStringLiteral("SELECT Id FROM %1 WHERE Serie = 'EU' ORDER BY Id DESC").arg(sq));
             t.f.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Id = ?").arg(coppe), {id});
             t.f.sav().exec(QStringLiteral("UPDATE %1 SET Serie = 'FIBA' WHERE Id = ?").arg(sq), {id});
         },
         4, 2, 20, 0},
        {"the second cup's level two short",
         [&] {
             t.f.sav().exec(
                 QStringLiteral("DELETE FROM %1 WHERE Id IN (SELECT Id FROM %2 WHERE Serie = 'ULE' ORDER BY Id LIMIT 2)").arg(coppe, sq));
             t.f.sav().exec(
                 QStringLiteral("UPDATE %1 SET Serie = 'FEC' WHERE Id IN (SELECT Id FROM %1 WHERE Serie = 'ULE' ORDER BY Id LIMIT 2)")
                     .arg(sq));
         },
         4, 2, 20, 0},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        EPoiAnnulla([&] {
            if (k.prepara) k.prepara();
            AggiornaSquadreEstere(2008);
            EXPECT_EQ(conta(TabCoppe, "Compet = 'EUR'"), 24);
            EXPECT_EQ(conta(TabCoppe, "Compet = 'ULE'"), 54);
            EXPECT_EQ(conta(TabCoppe, "Compet = 'EUR' AND Ita = 1"), k.eurItaliane);
            EXPECT_EQ(conta(TabCoppe, "Compet = 'ULE' AND Ita = 1"), k.uleItaliane);
            EXPECT_EQ(conta(TabSquadre, "Serie = 'EU'"), k.livelloEu);
            EXPECT_GE(conta(TabSquadre, "Serie = 'ULE'"), 52);
            EXPECT_EQ(conta(TabCoppe, "Id IN (SELECT Id FROM " + sq + " WHERE Serie = 'EU') AND Compet <> 'EUR'"), 0);
            if (k.vincitore != 0) {
                EXPECT_EQ(conta(TabCoppe, "Id = ?", {k.vincitore}), 1);
                EXPECT_EQ(conta(TabCoppe, "Id = ? AND Compet = 'EUR'", {k.vincitore}), 1);
            }
        });
    }
    // No foreign club below the first cup's level: the four that drop are
    // the only ones to draw back, the second cup is left with its Italians.
    EPoiAnnulla([&] {
        t.f.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Ita = 0 AND Compet = 'ULE'").arg(coppe));
        t.f.sav().exec(QStringLiteral("UPDATE %1 SET Serie = 'X' WHERE Serie IN ('ULE', 'FIBA', 'FEC')").arg(sq));
        AggiornaSquadreEstere(2008);
        EXPECT_EQ(conta(TabCoppe, "Compet = 'EUR'"), 24);
        EXPECT_EQ(conta(TabSquadre, "Serie = 'EU'"), 20);
        EXPECT_EQ(conta(TabCoppe, "Compet = 'ULE'"), 2);
        EXPECT_EQ(conta(TabSquadre, "Serie IN ('ULE', 'FIBA')"), 0);
    });
    // The same seed draws the same clubs.
    std::vector<std::vector<int>> estratti;
    for (int volta = 0; volta < 2; ++volta)
        EPoiAnnulla([&] {
            ImpostaSeme(5);
            AggiornaSquadreEstere(2008);
            std::vector<int> ids;
            Cursore c = t.f.sav().query(QStringLiteral("SELECT Id FROM %1 WHERE Serie IN ('EU', 'ULE') ORDER BY Id").arg(sq));
            while (c.next()) ids.push_back(c.valore(0).toInt());
            estratti.push_back(ids);
        });
    EXPECT_EQ(estratti[0], estratti[1]);
}

}  // namespace
