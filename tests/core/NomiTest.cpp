#include "core/Nomi.h"
#include "clubupdate/GiocatoriGenerati.h"
#include "core/Contesto.h"
#include "market/RinnovoContratti.h"
#include "platform/base/Casuale.h"
#include "season/NuovaStagione.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <deque>
#include <functional>
#include <vector>

using namespace corvana;
using corvana::test::FixtureCarriera;

namespace {

// Scripted draws of the random generator, in order.
void Estrazioni(std::deque<double> valori) {
    ImpostaSorgente([v = std::move(valori)]() mutable {
        const double x = v.empty() ? 0.0 : v.front();
        if (!v.empty()) v.pop_front();
        return x;
    });
}

class Nomi : public ::testing::Test {
protected:
    FixtureCarriera f;
};

TEST_F(Nomi, GruppoDallaNazionalita) {
    EXPECT_EQ(GruppoNazionalita("SWE"), "SCA");
    EXPECT_EQ(GruppoNazionalita("SEN"), "AFR");
    EXPECT_EQ(GruppoNazionalita("ITA"), "ITA");
    EXPECT_EQ(GruppoNazionalita("XXX"), "ITA");  // no STATI row
    EXPECT_EQ(GruppoNazionalita(""), "ITA");
}

TEST_F(Nomi, NomeDalGruppoEConRiserve) {
    // ITA pool, in the order written: Mario Rossi, Luca Bianchi, Paolo Verdi.
    struct Caso {
        const char* codice;
        double rNome, rCognome;
        const char* atteso;
    };
    const Caso casi[]{
        {"ITA", 0.0, 0.0, "Rossi Mario"},    {"ITA", 0.5, 0.9, "Verdi Luca"},
        {"ITA", 0.99, 0.4, "Bianchi Paolo"}, {"SWE", 0.7, 0.2, "Svensson Lars"},  // a pool of one name: always that one
        {"SEN", 0.3, 0.8, "Diallo Amadou"},  {"XXX", 0.5, 0.5, "Bianchi Luca"},   // no STATI row: the ITA pool
        {"GRE", 0.0, 0.99, "Verdi Mario"},                                        // group EST has no names: the ITA pool
    };
    for (const Caso& c : casi) {
        Estrazioni({c.rNome, c.rCognome});
        EXPECT_EQ(GeneraNome(c.codice), c.atteso) << c.codice;
    }
    // No ITA names either: a fixed name, never a failure.
    f.sav().exec("DELETE FROM base.GIOVANI_BASE WHERE Tipo <> 'SCA'");
    Estrazioni({0.5, 0.5});
    EXPECT_EQ(GeneraNome("GRE"), "Rossi Mario");
    Estrazioni({0.5, 0.5});
    EXPECT_EQ(GeneraNome("SWE"), "Svensson Lars");
}

// Screens name a player by his surname: a player the game makes up for a
// club wears none of its players' surnames (in any case), the next of the
// pool taking a drawn one that is worn, with no further draw. Through each
// of the game's three makers: a newcomer for a short club, the youth who
// replaces a retired player, the youth the user signs when a player leaves.
TEST(NomiDeiNuovi, ANewPlayerWearsNoSurnameOfHisClub) {
    FixtureCarriera f(FixtureCarriera::Opzioni{7, 50, true});  // the sample's name pools
    f.sav().exec(QStringLiteral("DELETE FROM %1").arg(f.tab(TabGiocatori)));
    f.squadra(50, "Lupi", "Lecco", "C1A");
    const char* ruoli[] = {"PM", "G", "AP", "AG", "C"};
    for (int i = 0; i < 5; ++i) f.giocatore(i + 1, 50, ruoli[i], 700);
    // The ITA pool, in its order: Rossi, Bianchi, Verdi; the club wears the first and the last.
    const auto cognomi = [&](const QString& primo, const QString& ultimo) {
        f.sav().exec(QStringLiteral("UPDATE %1 SET Cognome = ? WHERE Id = 1").arg(f.tab(TabGiocatori)), {primo});
        f.sav().exec(QStringLiteral("UPDATE %1 SET Cognome = ? WHERE Id = 2").arg(f.tab(TabGiocatori)), {ultimo});
    };
    const auto cognomeDi = [&](int id) {
        return f.valore(QStringLiteral("SELECT Cognome FROM %1 WHERE Id = ?").arg(f.tab(TabGiocatori)), {id}).toString();
    };
    const std::vector<std::pair<const char*, std::function<int()>>> nuovi{
        {"newcomer", [] { return CreaGiocatore(0, 50); }},
        {"youth for a retired player",
         [&] {
             SostituisciConGiovane(3);
             return f.valore(QStringLiteral("SELECT MAX(Id) FROM %1").arg(f.tab(TabGiocatori))).toInt();
         }},
        {"youth signed by the user",
         [&] {
             f.sav().exec(QStringLiteral("UPDATE %1 SET Squadra = 999 WHERE Id = 4").arg(f.tab(TabGiocatori)));
             FirmaGiovanePromessa(4, 33);
             return f.valore(QStringLiteral("SELECT MAX(Id) FROM %1").arg(f.tab(TabGiocatori))).toInt();
         }},
    };
    for (const auto& [chi, crea] : nuovi) {
        for (const double r : {0.0, 0.9}) {  // every draw lands on Rossi, then on Verdi
            cognomi("Rossi", "verdi");
            Estrazioni(std::deque<double>(8, r));
            const int id = crea();
            EXPECT_EQ(cognomeDi(id), "Bianchi") << chi << ' ' << r;
            f.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Id > 5").arg(f.tab(TabGiocatori)));
            f.sav().exec(QStringLiteral("UPDATE %1 SET Squadra = 50, Ritiro = 0").arg(f.tab(TabGiocatori)));
        }
    }

    // Two draws, as for anybody else; with the whole pool worn the drawn surname stays.
    cognomi("Rossi", "Verdi");
    f.sav().exec(QStringLiteral("UPDATE %1 SET Cognome = 'BIANCHI' WHERE Id = 3").arg(f.tab(TabGiocatori)));
    Estrazioni({0.0, 0.5, 0.25});
    EXPECT_EQ(GeneraNomeCognome("ITA", 50).completo(), "Bianchi Mario");
    EXPECT_DOUBLE_EQ(Rnd(), 0.25);
    // Another club's surnames do not count.
    Estrazioni({0.0, 0.0});
    EXPECT_EQ(GeneraNomeCognome("ITA", 51).completo(), "Rossi Mario");
}

// The statements run on `db` while `passo` runs that name `tabella`.
template <typename Passo>
int LettureDi(Database& db, const char* tabella, Passo passo) {
    static int letture = 0;
    static const char* nome = nullptr;
    letture = 0;
    nome = tabella;
    db.impostaTraccia(
        SQLITE_TRACE_STMT,
        [](unsigned, void*, void* st, void*) {
            const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(st));
            if (sql && sqlite3_strglob(QByteArray("*").append(nome).append('*').constData(), sql) == 0) ++letture;
            return 0;
        },
        nullptr);
    passo();
    db.impostaTraccia(0, nullptr, nullptr);
    return letture;
}

// A season end names hundreds of youths: each group's pool of names is read
// once, not at every draw, and read again when the base file is attached
// anew; the names drawn are the pool's all the same.
TEST_F(Nomi, ThePoolsAreReadOnceAndAgainWhenTheBaseIsAttachedAnew) {
    QStringList nomi;
    f.sav().exec("CREATE TEMP TABLE IF NOT EXISTS appunti (x)");
    const int letture = LettureDi(f.sav(), "Giovani_Base", [&] {
        for (int i = 0; i < 60; ++i) {
            Estrazioni({(i % 3) / 3.0 + 0.1, (i % 5) / 5.0});
            nomi << GeneraNome(i % 2 == 0 ? "ITA" : "SWE");
            f.sav().exec("INSERT INTO temp.appunti VALUES (?)", {i});  // the work between two youths: scratch rows
        }
    });
    EXPECT_LE(letture, 4);  // first names and surnames of the two groups
    EXPECT_EQ(nomi.mid(0, 4), (QStringList{"Rossi Mario", "Svensson Lars", "Bianchi Paolo", "Svensson Lars"}));

    // The file changed elsewhere and attached again: its names, not the ones kept.
    f.base().exec("UPDATE GIOVANI_BASE SET Nome = 'Zeno' WHERE Nome = 'Mario'");
    f.sav().detach("base");
    f.sav().attach(f.cartella().file("DATA/BASE.vrn"), "base", PasswordGioco());
    Estrazioni({0.0, 0.0});
    EXPECT_EQ(GeneraNome("ITA"), "Rossi Zeno");
}

TEST_F(Nomi, StessoSemeStessiNomi) {
    QStringList prima, dopo;
    ImpostaSeme(2008);
    for (int i = 0; i < 5; ++i) prima << GeneraNome("ITA");
    ImpostaSeme(2008);
    for (int i = 0; i < 5; ++i) dopo << GeneraNome("ITA");
    EXPECT_EQ(prima, dopo);
}

TEST_F(Nomi, BandeDeiRitratti) {
    struct Caso {
        const char* gruppo;
        double x;
        const char* cartella;
    };
    const Caso casi[]{
        {"SCA", 760, "bl"},  {"SCA", 999.9, "ne"}, {"SCA", 750, "bi"}, {"SCA", 750.01, "bl"}, {"AFR", 20, "bi"},
        {"AFR", 20.5, "bl"}, {"AFR", 131, "ne"},   {"ITA", 700, "br"}, {"ITA", 920, "br"},    {"ITA", 921, "ca"},
        {"ITA", 1000, "ne"}, {"TED", 960, "ne"},   {"ITA", 0, "bi"},  // a draw of 0 falls in the first band
        {"XYZ", 310, "bl"},                                           // unknown group: the ITA bands
        {"", 990, "ne"},
    };
    for (const Caso& c : casi) EXPECT_EQ(CartellaRitratto(c.gruppo, c.x), c.cartella) << c.gruppo << ' ' << c.x;
}

TEST_F(Nomi, RitrattoDallaCartellaDelGruppo) {
    f.ritratto("bl", "bl001.jpg");
    f.ritratto("bl", "bl002.jpg");
    f.ritratto("bl", "bl003.png");  // not a .jpg: never chosen
    f.ritratto("ne", "ne007.jpg");

    Estrazioni({0.76, 0.9});  // SWE (SCA): x = 760 → bl; second of two files
    EXPECT_EQ(ScegliRitratto("SWE"), "bl002.jpg");
    Estrazioni({0.76, 0.0});
    EXPECT_EQ(ScegliRitratto("SWE"), "bl001.jpg");
    for (double r : {0.0, 0.5, 0.999}) {  // a single file is always the one
        Estrazioni({0.5, r});             // SEN (AFR): x = 500 → ne
        EXPECT_EQ(ScegliRitratto("SEN"), "ne007.jpg");
    }
    Estrazioni({0.1, 0.5});  // ITA: x = 100 → bi, which holds no picture
    EXPECT_EQ(ScegliRitratto("ITA"), "");
}

TEST_F(Nomi, RitrattiConSemeFissoSeguonoLeBande) {
    for (const char* c : {"bi", "bl", "br", "ca", "ne"}) f.ritratto(c, QString(c) + "001.jpg");
    ImpostaSeme(7);
    QMap<QString, int> conta;
    for (int i = 0; i < 400; ++i) ++conta[ScegliRitratto("SEN").left(2)];
    // AFR: 870 in 1000 from ne, 20 from bi.
    EXPECT_GT(conta["ne"], 320);
    EXPECT_LT(conta["bi"], 30);
    ImpostaSeme(7);
    QMap<QString, int> ancora;
    for (int i = 0; i < 400; ++i) ++ancora[ScegliRitratto("SEN").left(2)];
    EXPECT_EQ(conta, ancora);
}

}  // namespace
