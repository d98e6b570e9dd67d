// The call-ups on a small career: the computer's rule (seven small men,
// then big men up to twelve, then anyone), Italy's rule and the unattached
// national team, loans never called up, the user's list and its Continue.
#include "nationals/Convocazioni.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>

#include <functional>

using namespace corvana;
using test::FixtureCarriera;

namespace {

class Convocazioni : public ::testing::Test {
protected:
    void SetUp() override {
        // Nobody of the sample plays for a nation of these tests.
        f.sav().exec(QStringLiteral("UPDATE %1 SET Nazionale = 'SEN'").arg(f.tab(TabGiocatori)));
        f.squadra(910, "Svezia", "", "NAZ_EU_AL", {{"Stato", "SWE"}});
        f.squadra(902, "Stati Uniti", "", "NAZ_WO_HI", {{"Stato", "USA"}});
        f.squadra(300, "Gufi", "Trento", "B1A");
    }
    void svedese(int id, const QString& ruolo, double forza, int squadra = 4) {
        f.giocatore(id, squadra, ruolo, forza, {{"Nazionale", "SWE"}});
    }
    static std::vector<int> ids(const std::vector<Convocato>& c) {
        std::vector<int> r;
        for (const Convocato& x : c) r.push_back(x.giocatore);
        return r;
    }
    FixtureCarriera f;
};

TEST_F(Convocazioni, SevenSmallMenThenBigMenThenTheRest) {
    struct Caso {
        int piccoli, lunghi;
        std::vector<int> attesi;  // small men 100+, by strength; big men 200+
    };
    const Caso casi[] = {
        {10, 5, {100, 101, 102, 103, 104, 105, 106, 200, 201, 202, 203, 204}},
        {5, 10, {100, 101, 102, 103, 104, 200, 201, 202, 203, 204, 205, 206}},
        {10, 3, {100, 101, 102, 103, 104, 105, 106, 200, 201, 202, 107, 108}},
        {2, 2, {100, 101, 200, 201}},  // fewer than twelve: only those
    };
    const char* piccoli[] = {"PM", "G", "AP", "PM/G", "G/AP"};
    const char* lunghi[] = {"AG", "C", "AP/AG", "AG/C"};
    for (const Caso& c : casi) {
        f.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Nazionale = 'SWE'").arg(f.tab(TabGiocatori)));
        // Big men are the strongest: the seven small men come first all the same.
        for (int i = 0; i < c.piccoli; ++i) svedese(100 + i, QLatin1String(piccoli[i % 5]), 800 - 10 * i);
        for (int i = 0; i < c.lunghi; ++i) svedese(200 + i, QLatin1String(lunghi[i % 4]), 900 - 10 * i);
        EXPECT_EQ(ids(ConvocatiAutomatici(910)), c.attesi) << c.piccoli << " small, " << c.lunghi << " big";
    }
}

TEST_F(Convocazioni, ItalyAndTheUnattachedNationHaveTheirOwnRules) {
    // Italians of an A2 and a B1 club are passed over by the computer; the
    // user's list offers only Serie A clubs' and unattached players.
    const struct {
        int id, squadra;
        double forza;
        bool computer, utente;
    } italiani[] = {{100, 21, 990, false, false}, {101, 300, 980, false, false}, {102, 443, 700, true, false},
                    {103, 999, 650, true, true},  {104, 4, 600, true, true},     {105, 601, 590, true, false}};
    for (const auto& i : italiani) f.giocatore(i.id, i.squadra, "G", i.forza, {{"Nazionale", "ITA"}});
    // A loaned Italian (owned by club 3, playing for 4) is never called up.
    f.giocatore(106, 4, "G", 999, {{"Nazionale", "ITA"}, {"SqPrestito", 3}});
    std::vector<int> computer, utente;
    for (const auto& i : italiani) {
        if (i.computer) computer.push_back(i.id);
        if (i.utente) utente.push_back(i.id);
    }
    EXPECT_EQ(ids(ConvocatiAutomatici(901)), computer);
    std::vector<int> lista;
    for (const Disponibile& d : GiocatoriDisponibili(901, kTuttiIRuoli, {})) lista.push_back(d.id);
    EXPECT_EQ(lista, utente);

    // The unattached national team: only the pools 999 and 995.
    f.giocatore(110, 3, "C", 950, {{"Nazionale", "USA"}});
    f.giocatore(111, 999, "C", 700, {{"Nazionale", "USA"}});
    f.giocatore(112, 995, "PM", 690, {{"Nazionale", "USA"}});
    EXPECT_EQ(ids(ConvocatiAutomatici(902)), (std::vector<int>{112, 111}));
}

// Level on strength, players come by id, whatever order their rows were
// written in: both the computer's call-ups and the user's list.
TEST_F(Convocazioni, OnEqualStrengthTheLowerIdComesFirst) {
    for (int id = 113; id >= 100; --id) svedese(id, "G", 800, 999);
    const std::vector<int> primi{100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111};
    const struct {
        const char* lettura;
        std::function<std::vector<int>()> leggi;
    } casi[] = {
        {"computer", [] { return ids(ConvocatiAutomatici(910)); }},
        {"user's list",
         [] {
             std::vector<int> r;
             for (const Disponibile& d : GiocatoriDisponibili(910, kTuttiIRuoli, {}, kConvocati)) r.push_back(d.id);
             return r;
         }},
    };
    for (const auto& c : casi) EXPECT_EQ(c.leggi(), primi) << c.lettura;
}

TEST_F(Convocazioni, EveryNationButTheUsersCallsUpAndRemembersTheClub) {
    for (int i = 0; i < 12; ++i) svedese(100 + i, i < 6 ? "G" : "C", 800 - i, i == 0 ? 999 : 4);
    f.giocatore(120, 4, "G", 900, {{"Nazionale", "ITA"}});
    ctx().IdSquadraUtente = 901;  // the user coaches Italy: its players come from his screen
    ConvocaNazionali();
    EXPECT_EQ(f.conta(f.tab(TabGiocatori), "Squadra = 910"), 12);
    EXPECT_EQ(f.valore(QStringLiteral("SELECT SqPrestito FROM %1 WHERE Id = 100").arg(f.tab(TabGiocatori))).toInt(), 999);
    EXPECT_EQ(f.valore(QStringLiteral("SELECT SqPrestito FROM %1 WHERE Id = 101").arg(f.tab(TabGiocatori))).toInt(), 4);
    EXPECT_EQ(f.conta(f.tab(TabGiocatori), "Squadra = 901"), 0);
    // The nation has its line-up: twelve places, no two alike.
    EXPECT_EQ(
        f.valore(
             QStringLiteral("SELECT count(DISTINCT Posiz) FROM %1 WHERE Squadra = 910 AND Posiz BETWEEN 1 AND 12").arg(f.tab(TabGiocatori)))
            .toInt(),
        12);
}

TEST_F(Convocazioni, TheUsersContinueTakesExactlyTwelveFreePlayers) {
    f.impostazione(QStringLiteral("SQUADRA"), QStringLiteral("910"));
    f.partita(QStringLiteral("2008-09-01"), QStringLiteral("NE1A"), 910, 902);
    ctx().IdSquadraUtente = 910;
    for (int i = 0; i < 14; ++i) svedese(100 + i, i % 2 ? "G" : "C", 800 - i, i == 0 ? 995 : 4);
    std::vector<Convocato> dodici;
    for (int i = 0; i < 12; ++i) dodici.push_back({100 + i, i == 0 ? 995 : 4});
    autopilota().svuota();

    // Eleven, or a player twice: refused, nothing written.
    std::vector<Convocato> undici(dodici.begin(), dodici.end() - 1);
    EXPECT_FALSE(ConfermaConvocazioni(undici));
    std::vector<Convocato> doppio = undici;
    doppio.push_back(dodici[0]);
    EXPECT_FALSE(ConfermaConvocazioni(doppio));
    // A player gone on loan since the list was read.
    f.sav().exec(QStringLiteral("UPDATE %1 SET SqPrestito = 3 WHERE Id = 105").arg(f.tab(TabGiocatori)));
    EXPECT_FALSE(ConfermaConvocazioni(dodici));
    EXPECT_EQ(autopilota().messaggi().size(), 3);
    EXPECT_EQ(f.conta(f.tab(TabGiocatori), "Squadra = 910"), 0);
    EXPECT_TRUE(ConvocazioniInSospeso());

    f.sav().exec(QStringLiteral("UPDATE %1 SET SqPrestito = 0 WHERE Id = 105").arg(f.tab(TabGiocatori)));
    ASSERT_TRUE(ConfermaConvocazioni(dodici));
    EXPECT_EQ(f.conta(f.tab(TabGiocatori), "Squadra = 910"), 12);
    EXPECT_EQ(f.valore(QStringLiteral("SELECT SqPrestito FROM %1 WHERE Id = 100").arg(f.tab(TabGiocatori))).toInt(), 995);
    EXPECT_EQ(
        f.valore(
             QStringLiteral("SELECT count(DISTINCT Posiz) FROM %1 WHERE Squadra = 910 AND Posiz BETWEEN 1 AND 12").arg(f.tab(TabGiocatori)))
            .toInt(),
        12);
    EXPECT_FALSE(ConvocazioniInSospeso());
    ASSERT_FALSE(autopilota().schermi().isEmpty());
    EXPECT_EQ(autopilota().schermi().front().nome, QStringLiteral("SorteggioEuropei"));
}

}  // namespace
