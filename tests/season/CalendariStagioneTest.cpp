// The new season's calendars at the season's end: the B groups back to 14,
// the re-dating, the sizes that stop the step, and the whole new season on
// the real base data for two season ends in a row.
#include "season/CalendariStagione.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "cups/CoppaItaliaB.h"
#include "platform/base/Data.h"
#include "season/CalendarioGirone.h"
#include "season/FineStagione.h"
#include "season/NuovaStagione.h"
#include "support/CarrieraDiProva.h"
#include "support/ControlliCalendario.h"
#include "support/FixtureCarriera.h"
#include "support/StatoCarriera.h"
#include "support/Supporto.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

using namespace corvana;
using test::FixtureCarriera;

namespace {

Data D(int g, int m, int a) { return Data(a, m, g); }

TEST(DataNuovaStagione, GiornoEMeseNellAnnoDellaStagione) {
    struct Caso {
        Data modello;
        int anno;
        Data attesa;
    };
    const Caso casi[] = {
        {D(12, 10, 2007), 2009, D(12, 10, 2009)},  // autumn: the year the season starts in
        {D(20, 3, 2008), 2009, D(20, 3, 2010)},    // spring: the year after
        {D(31, 12, 2007), 2008, D(31, 12, 2008)},  // a C1 game moved from 1 January stays in the autumn year
        {D(18, 9, 2007), 2013, D(18, 9, 2013)},    // the cup's first round
        {D(29, 2, 2008), 2008, D(28, 2, 2009)},    // no 29 February in 2009
        {D(29, 2, 2008), 2011, D(29, 2, 2012)},    // 2012 has one
    };
    for (const Caso& c : casi) EXPECT_EQ(DataNuovaStagione(c.modello, 2007, c.anno), c.attesa) << c.modello.testo().toStdString();
}

// Clubs 100.. in the B groups, `marcate` of them relegated this summer.
class Gironi : public ::testing::Test {
protected:
    Gironi() : f(FixtureCarriera::Opzioni{7, 3, false}) {}
    // Fills `serie` with n clubs; the first `marcate` carry Posizione 99.
    std::vector<int> riempi(const QString& serie, int n, int marcate = 0) {
        std::vector<int> ids;
        for (int i = 0; i < n; ++i) {
            const int id = prossimo++;
            f.squadra(id, QStringLiteral("S%1").arg(id), "X", serie, {{"Posizione", i < marcate ? 99 : i + 1}});
            ids.push_back(id);
        }
        return ids;
    }
    QString serie(int id) { return f.valore(QStringLiteral("SELECT Serie FROM %1 WHERE Id = ?").arg(f.tab(TabSquadre)), {id}).toString(); }
    int conta(const QString& s) { return static_cast<int>(f.conta(f.tab(TabSquadre), "Serie = ?", {s})); }
    int prossimo = 100;
    FixtureCarriera f;
};

TEST_F(Gironi, LeCoppieDiGironiBTornanoAQuattordiciSquadre) {
    // B1A 16 with its two relegated clubs listed last, B1B 12.
    const auto b1a = riempi("B1A", 14);
    const auto retrocesse = riempi("B1A", 2, 2);
    riempi("B1B", 12);
    const auto b2a = riempi("B2A", 15, 1);  // B2 looks at no mark: the first by id moves
    riempi("B2B", 13);
    riempi("B2C", 13);
    const auto b2d = riempi("B2D", 15);
    RiequilibraGironiB();
    for (const char* g : {"B1A", "B1B", "B2A", "B2B", "B2C", "B2D"}) EXPECT_EQ(conta(g), 14) << g;
    EXPECT_EQ(serie(retrocesse[0]), "B1B");
    EXPECT_EQ(serie(retrocesse[1]), "B1B");
    EXPECT_EQ(serie(b1a[0]), "B1A");
    EXPECT_EQ(serie(b2a[0]), "B2B");
    EXPECT_EQ(serie(b2d[0]), "B2C");
}

TEST_F(Gironi, SenzaAbbastanzaRetrocesseInB1SiSpostanoAncheLeAltre) {
    const auto b1b = riempi("B1B", 16, 1);  // one marked club, one more needed
    const auto b1a = riempi("B1A", 12);
    for (const char* g : {"B2A", "B2B", "B2C", "B2D"}) riempi(g, 14);
    RiequilibraGironiB();
    EXPECT_EQ(conta("B1A"), 14);
    EXPECT_EQ(serie(b1b[0]), "B1A");  // the marked one first
    EXPECT_EQ(serie(b1b[1]), "B1A");  // then the lowest id of the others
    EXPECT_EQ(serie(b1b[2]), "B1B");
    EXPECT_EQ(serie(b1a[0]), "B1A");
}

TEST_F(Gironi, UnGironeDiQuattordiciNonCedeNessuno) {
    const auto b1a = riempi("B1A", 14, 3);
    riempi("B1B", 14, 2);
    for (const char* g : {"B2A", "B2B", "B2C", "B2D"}) riempi(g, 14);
    RiequilibraGironiB();
    for (int id : b1a) EXPECT_EQ(serie(id), "B1A");
}

TEST_F(Gironi, UnaCoppiaCheNonFaVentottoFermaTutto) {
    riempi("B1A", 15, 1);
    riempi("B1B", 13);
    riempi("B2A", 14);
    riempi("B2B", 13);  // 27 in the pair
    riempi("B2C", 14);
    riempi("B2D", 14);
    EXPECT_THROW(RiequilibraGironiB(), ErroreDb);
    EXPECT_EQ(conta("B1A"), 15);  // nothing moved
}

// Calendars on the real base: the sizes that stop the step, and the season
// that follows two season ends in a row.
class NuoviCalendari : public ::testing::Test {
protected:
    void SetUp() override { utente = test::AvviaCarrieraDiProva("C1A", 21); }
    void TearDown() override { test::ChiudiCarrieraDiProva(); }

    Database& db() { return DbSav(); }
    int id(const QString& serie, int k) {
        return db()
            .scalar(QStringLiteral("SELECT Id FROM %1 WHERE Serie = ? ORDER BY Id LIMIT 1 OFFSET ?").arg(TabSquadre()), {serie, k})
            .toInt();
    }
    // Every game of the season played, the home club winning; Serie A's and
    // the cup's winners in the roll of honour of season `anno`.
    void giocaTutto(int anno) {
        db().exec(QStringLiteral("UPDATE %1 SET PF = 80, PS = 70, V = 1 WHERE PF = 0").arg(TabCalendario()));
        db().exec(QStringLiteral("INSERT INTO %1 (Id, Serie, Anno) VALUES (?, 'A', ?)").arg(TabAlbo()),
                  {id("A", 0), QString::number(anno)});
        db().exec(QStringLiteral("INSERT INTO %1 (Id, Serie, Anno) VALUES (?, 'CI', ?)").arg(TabAlbo()),
                  {id("A", 1), QString::number(anno)});
    }
    // The summary's moves: two clubs relegated into B1A, which now holds 16
    // against 12; B2A 15 against 13, B2C 13 against 15.
    void spostamentiRiepilogo() {
        for (int k = 0; k < 2; ++k)
            db().exec(QStringLiteral("UPDATE %1 SET Serie = 'B1A', Posizione = 99 WHERE Id = ?").arg(TabSquadre()), {id("B1B", 0)});
        db().exec(QStringLiteral("UPDATE %1 SET Serie = 'B2A' WHERE Id = ?").arg(TabSquadre()), {id("B2B", 0)});
        db().exec(QStringLiteral("UPDATE %1 SET Serie = 'B2D' WHERE Id = ?").arg(TabSquadre()), {id("B2C", 0)});
    }
    // The steps of the season end up to the Supercup, as the chain runs
    // them: one transaction each.
    void passiNuovaStagione(int anno) {
        auto passo = [](const std::function<void()>& f) {
            Transazione t(DbSav());
            f();
            t.conferma();
        };
        passo([&] {
            PulisciStagioneFinita(anno);
            AssegnaSpecialita(anno);
        });
        passo([&] { CreaCalendariNuovaStagione(anno); });
        passo([&] {
            AzzeraSquadre();
            FissaSupercoppa(anno);
        });
    }

    struct Gara {
        Data data;
        QString serie;
        int gio = 0, casa = 0, ospiti = 0;
    };
    std::vector<Gara> daGiocare() {
        std::vector<Gara> r;
        Cursore c =
            db().query(QStringLiteral("SELECT Data, Serie, Gio, Casa, Ospiti FROM %1 WHERE PF = 0 ORDER BY rowid").arg(TabCalendario()));
        while (c.next())
            r.push_back({*Data::daIso(c.valore(0).toString()), c.valore(1).toString(), c.valore(2).toInt(), c.valore(3).toInt(),
                         c.valore(4).toInt()});
        return r;
    }
    // The base data's checks on the season the step wrote for year y.
    void verificaStagione(int y) {
        const std::vector<Gara> s = daGiocare();
        ASSERT_FALSE(s.empty());
        // League sizes, each club in its own league only.
        for (const Campionato& c : Campionati()) {
            EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Serie = ?").arg(TabSquadre()), {c.serie}).toInt(),
                      c.squadre)
                << c.serie.toStdString();
            const int estranee =
                db().scalar(
                        QStringLiteral(
                            "SELECT COUNT(*) FROM %1 C WHERE C.PF = 0 AND C.Serie = ?1 AND (NOT EXISTS (SELECT 1 FROM %2 S WHERE "
                            "S.Id = C.Casa AND S.Serie = ?1) OR NOT EXISTS (SELECT 1 FROM %2 S WHERE S.Id = C.Ospiti AND S.Serie = ?1))")
                            .arg(TabCalendario(), TabSquadre()),
                        {c.serie})
                    .toInt();
            EXPECT_EQ(estranee, 0) << c.serie.toStdString();
        }
        // 12: one family per date; C1 alone; the cup and the Supercup alone on their days; nothing from 6 May.
        std::map<Data, std::set<QString>> famiglie;
        for (const Gara& g : s) famiglie[g.data].insert(test::Famiglia(g.serie));
        for (const auto& [d, f] : famiglie) EXPECT_EQ(f.size(), 1u) << d.testo().toStdString();
        for (const Gara& g : s) {
            EXPECT_TRUE(g.data > D(1, 8, y) && g.data < D(6, 5, y + 1)) << g.serie.toStdString() << " " << g.data.testo().toStdString();
            if (g.serie == "CBEL") {
                EXPECT_EQ(g.data, D(18, 9, y));
            }
            if (g.serie == "SUP") {
                EXPECT_EQ(g.data, D(2, 10, y));
            }
        }
        EXPECT_EQ(std::count_if(s.begin(), s.end(), [](const Gara& g) { return g.serie == "CBEL"; }), 32);
        EXPECT_EQ(std::count_if(s.begin(), s.end(), [](const Gara& g) { return g.serie == "SUP"; }), 1);
        // 13: each trigger on one date that holds only its own rows.
        std::vector<test::RigaCalendario> righe;
        for (const Gara& g : s) righe.push_back({g.data, g.serie, g.gio});
        test::VerificaInneschi(righe, false);
        // 18: at most nine games of one league code on one date.
        std::map<std::pair<Data, QString>, int> perCodice;
        for (const Gara& g : s)
            if (test::Famiglia(g.serie) == "L" || test::Famiglia(g.serie) == "C1") ++perCodice[{g.data, g.serie}];
        for (const auto& [k, n] : perCodice) EXPECT_LE(n, 9) << k.second.toStdString() << " " << k.first.testo().toStdString();
        // 19: no club twice on one date, no placeholder, no template code.
        std::map<Data, std::multiset<int>> club;
        for (const Gara& g : s) {
            EXPECT_LT(g.casa, kSegnaposto);
            EXPECT_LT(g.ospiti, kSegnaposto);
            EXPECT_GT(g.casa, 0);
            EXPECT_NE(g.serie, "CC16");
            club[g.data].insert(g.casa);
            club[g.data].insert(g.ospiti);
        }
        for (const auto& [d, ids] : club)
            for (int c : ids) EXPECT_EQ(ids.count(c), 1u) << "club " << c << " on " << d.testo().toStdString();
        // The user's games marked, and only his.
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PF = 0 AND (Vista = ?1) <> (Casa = ?1 OR Ospiti = ?1)")
                                  .arg(TabCalendario()),
                              {utente})
                      .toInt(),
                  0);
        EXPECT_GT(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PF = 0 AND Vista = ?").arg(TabCalendario()), {utente}).toInt(),
                  0);
    }
    test::CartellaGioco cartella{true};
    int utente = 0;
};

TEST_F(NuoviCalendari, DueFiniStagioneDiFilaDannoStagioniComeLaPrima) {
    giocaTutto(2008);
    spostamentiRiepilogo();
    const int primaCbel = db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Serie = 'CBEL'").arg(TabCalendario())).toInt();
    passiNuovaStagione(2008);
    for (const char* g : {"B1A", "B1B", "B2A", "B2B", "B2C", "B2D"})
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Serie = ?").arg(TabSquadre()), {g}).toInt(), 14) << g;
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Posizione <> 0").arg(TabSquadre())).toInt(), 0);
    verificaStagione(2008);
    // The first season's cup round is still there beside the new one.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Serie = 'CBEL'").arg(TabCalendario())).toInt(), primaCbel + 32);
    // The step run again writes nothing.
    const int righe = db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(TabCalendario())).toInt();
    CreaCalendariNuovaStagione(2008);
    FissaSupercoppa(2008);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(TabCalendario())).toInt(), righe);

    // The next season, ended in 2009.
    giocaTutto(2009);
    passiNuovaStagione(2009);
    verificaStagione(2009);
}

TEST_F(NuoviCalendari, UnCampionatoDiMisuraSbagliataFermaIlPassoSenzaScrivere) {
    giocaTutto(2008);
    struct Caso {
        const char* serie;
        const char* verso;
    };
    // A club too many in Serie A; a C1 group one short; a B pair of 29.
    const Caso casi[] = {{"A2", "A"}, {"C1C", "DALT"}, {"C1A", "B2B"}};
    for (const Caso& c : casi) {
        const int club = id(QLatin1String(c.serie), 0);
        db().exec(QStringLiteral("UPDATE %1 SET Serie = ? WHERE Id = ?").arg(TabSquadre()), {QLatin1String(c.verso), club});
        const int righe = db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(TabCalendario())).toInt();
        try {
            Transazione t(db());
            CreaCalendariNuovaStagione(2008);
            t.conferma();
            ADD_FAILURE() << c.serie << " -> " << c.verso;
        } catch (const ErroreDb& e) {
            EXPECT_TRUE(e.messaggio().contains(QLatin1String(c.serie))) << e.messaggio().toStdString();
        }
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(TabCalendario())).toInt(), righe);
        db().exec(QStringLiteral("UPDATE %1 SET Serie = ? WHERE Id = ?").arg(TabSquadre()), {QLatin1String(c.serie), club});
    }
}

// The rest of the rollover's own steps on the real base: the summer market,
// the retirements and the resets leave every league legal. The times are
// printed, never asserted.
TEST_F(NuoviCalendari, EstateERitiriSullaBaseReale) {
    giocaTutto(2008);
    spostamentiRiepilogo();
    const long long ritiratiPrima = db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Ritiro = 1").arg(TabGiocatori())).toLong();
    auto cronometra = [](const char* nome, const std::function<void()>& f) {
        const auto t0 = std::chrono::steady_clock::now();
        Transazione t(DbSav());
        f();
        t.conferma();
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
        std::printf("[ tempo    ] %s: %lld ms\n", nome, static_cast<long long>(ms));
    };
    cronometra("PulisciStagioneFinita + AssegnaSpecialita", [] {
        PulisciStagioneFinita(2008);
        AssegnaSpecialita(2008);
    });
    cronometra("CreaCalendariNuovaStagione", [] { CreaCalendariNuovaStagione(2008); });
    cronometra("AzzeraSquadre + FissaSupercoppa", [] {
        AzzeraSquadre();
        FissaSupercoppa(2008);
    });
    cronometra("MercatoEstivo", [] { MercatoEstivo(2008); });
    cronometra("InvecchiaERitira", [] { InvecchiaERitira(); });
    cronometra("AzzeramentiNuovaStagione", [] { AzzeramentiNuovaStagione(); });

    const QString g = TabGiocatori();
    for (const Campionato& c : Campionati()) {
        const int fuori =
            db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 S WHERE S.Serie = ? AND (SELECT COUNT(*) FROM %2 G WHERE G.Squadra = S.Id) "
                                       "NOT BETWEEN 10 AND 18")
                            .arg(TabSquadre(), g),
                        {c.serie})
                .toInt();
        EXPECT_EQ(fuori, 0) << c.serie.toStdString();
    }
    // The summer's moves are dated 1 August; only the surplus releases keep the month of the last game.
    EXPECT_GT(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Data = '2008-08-01' AND A <> 999").arg(TabTrasferimenti())).toInt(),
              0);
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Data <> '2008-08-01' AND A <> 999").arg(TabTrasferimenti())).toInt(), 0);
    // Everybody at his retirement age has retired, the user's players aside.
    EXPECT_GT(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Ritiro = 1").arg(g)).toLong(), ritiratiPrima);
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Ritiro = 0 AND Eta >= EtaMax AND Squadra <> ?").arg(g), {utente}).toInt(),
        0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Ritiro = 1 AND Squadra <> 999").arg(g)).toInt(), 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PG <> 0 OR Forma <> 100 OR NOT (Forza > 0 OR Ritiro = 1)").arg(g))
                  .toInt(),
              0);
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Oggetto IN ('Sponsor', 'Sponsor Tecnico', 'Diritti TV', 'Merchandising', "
                                   "'Allenamenti') AND Data = '2008-05-04'")
                        .arg(TabNews()))
            .toInt(),
        5);
    verificaStagione(2008);
}

// The season end's chain over the rollover's steps: an error inside each of
// them leaves the career as the step before left it, and the chain taken up
// again ends in the same legal new season.
TEST_F(NuoviCalendari, LaCatenaRiprendeOgniPassoDelRinnovoDopoUnErrore) {
    // The user stays at his club; the summer tournament is switched off.
    autopilota().registraSchermo(QStringLiteral("CambiaSquadra"),
                                 [](const ParametriSchermo&) { ConcludiPasso(PassoFineStagione::CambioSquadra); });
    db().exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore) VALUES ('BATCH', 'NAZIO')").arg(TabImpostazioni()));
    giocaTutto(2008);
    spostamentiRiepilogo();
    // The summary's steps are done and read: the chain goes on with the rollover.
    db().exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore, Formula) VALUES ('FINESTAGIONE', '2008', ?)").arg(TabImpostazioni()),
              {QString::number(static_cast<int>(PassoFineStagione::Riepilogo))});
    // Every cell of every table of the career, as the step before left it.
    auto impronta = [this] { return test::ImpronteTabelle(db()); };
    const PassoFineStagione passi[] = {PassoFineStagione::Pulizia,       PassoFineStagione::Calendari, PassoFineStagione::Squadre,
                                       PassoFineStagione::MercatoEstivo, PassoFineStagione::Ritiri,    PassoFineStagione::Azzeramenti};
    auto prima = impronta();
    for (PassoFineStagione p : passi) {
        ImpostaGuastoFineStagione(p, [] { throw ErroreDb(QStringLiteral("Guasto di prova")); });
        ImpostaOsservatoreFineStagione([&](PassoFineStagione fatto) {
            if (PassoDopo(fatto) == p) prima = impronta();
        });
        EXPECT_THROW(ProseguiFineStagione(), ErroreDb) << static_cast<int>(p);
        EXPECT_EQ(PassoDopo(LeggiStatoFineStagione().fatto), p);
        EXPECT_EQ(test::TabelleDiverse(impronta(), prima), "") << static_cast<int>(p);
    }
    ImpostaGuastoFineStagione(PassoFineStagione::Nessuno, {});
    ImpostaOsservatoreFineStagione({});
    ProseguiFineStagione();
    EXPECT_EQ(LeggiStatoFineStagione().fatto, PassoFineStagione::Premi);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Oggetto = 'Sponsor Tecnico'").arg(TabNews())).toInt(),
              2);  // the career's and this one
    verificaStagione(2008);
}

}  // namespace
