#include "clubupdate/GiocatoriGenerati.h"
#include "core/Contesto.h"
#include "squad/Formazione.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>
#include <map>

using namespace corvana;
using test::FixtureCarriera;

namespace {

constexpr int kClub = 50;

class Formazione : public ::testing::Test {
protected:
    Formazione() : f(FixtureCarriera::Opzioni{7, 3, false}) {
        f.squadra(3, "Aquile", "Bologna", "A");
        f.squadra(kClub, "Lupi", "Lecco", "C1A");
        f.squadra(51, "Orsi", "Sondrio", "C1A");
        f.squadra(999, "Svincolati", "", "SVI");
        f.impostazione("STATI", "ITA", "I", "ITA");
        ctx().SquadraCurata = false;
    }
    void gioc(int id, int club, const char* ruolo, double forza, int forma = 100, const char* stato = "ITA") {
        f.giocatore(id, club, QString::fromLatin1(ruolo), forza, {{"Forma", forma}, {"Stato", QString::fromLatin1(stato)}});
    }
    int posiz(int id) { return f.valore(QStringLiteral("SELECT Posiz FROM %1 WHERE Id = ?").arg(f.tab("Giocatori_")), {id}).toInt(); }
    int squadraDi(int id) { return f.valore(QStringLiteral("SELECT Squadra FROM %1 WHERE Id = ?").arg(f.tab("Giocatori_")), {id}).toInt(); }
    // Slot → player id for a club.
    std::map<int, int> schieramento(int club) {
        std::map<int, int> r;
        Cursore c = f.sav().query(QStringLiteral("SELECT Posiz, Id FROM %1 WHERE Squadra = ?").arg(f.tab("Giocatori_")), {club});
        while (c.next()) {
            EXPECT_EQ(r.count(c.valore(0).toInt()), 0u) << "slot twice: " << c.valore(0).toInt();
            r[c.valore(0).toInt()] = c.valore(1).toInt();
        }
        return r;
    }
    // A full five of fit players, one per role, weaker than `forza`.
    void quintetto(int primoId, int club, double forza, const char* stato = "ITA") {
        const char* ruoli[] = {"PM", "G", "AP", "AG", "C"};
        for (int i = 0; i < 5; ++i) gioc(primoId + i, club, ruoli[i], forza - i, 100, stato);
    }
    FixtureCarriera f;
};

TEST_F(Formazione, ARosterAboveEighteenShedsItsWeakestToThePool) {
    quintetto(1, kClub, 900);
    for (int i = 0; i < 15; ++i) gioc(10 + i, kClub, "AP", 800 - i);  // 20 players; 23 and 24 are the weakest
    ImpostaFormazione(kClub);
    EXPECT_EQ(squadraDi(23), 999);
    EXPECT_EQ(squadraDi(24), 999);
    EXPECT_EQ(posiz(23), 0);
    EXPECT_EQ(posiz(24), 0);
    const auto s = schieramento(kClub);
    EXPECT_EQ(s.size(), 18u);
    EXPECT_EQ(s.begin()->first, 1);
    EXPECT_EQ(s.rbegin()->first, 18);
    EXPECT_EQ(s.at(1), 1);  // PM
    EXPECT_EQ(s.at(5), 5);  // C
}

TEST_F(Formazione, StartingPassesAndTheBigMenSwap) {
    // An AG/C stronger than the C plays centre in the first pass; the C takes
    // the open power-forward place in the second, and the two then swap.
    gioc(1, kClub, "PM", 900);
    gioc(2, kClub, "G", 890);
    gioc(3, kClub, "AP", 880);
    gioc(4, kClub, "AG/C", 870);
    gioc(5, kClub, "C", 860);
    ImpostaFormazione(kClub);
    EXPECT_EQ(posiz(5), 5);
    EXPECT_EQ(posiz(4), 4);

    // Two PM/G and a G, the G strongest: G 2, stronger PM/G 1, the other PM/G 3.
    gioc(11, 51, "G", 900);
    gioc(12, 51, "PM/G", 890);
    gioc(13, 51, "PM/G", 880);
    gioc(14, 51, "AG", 870);
    gioc(15, 51, "C", 860);
    ImpostaFormazione(51);
    EXPECT_EQ(posiz(11), 2);
    EXPECT_EQ(posiz(12), 1);
    EXPECT_EQ(posiz(13), 3);
}

TEST_F(Formazione, AnApAgPlaysCentreInTheThirdPass) {
    gioc(1, kClub, "PM", 900);
    gioc(2, kClub, "G", 890);
    gioc(3, kClub, "AP", 880);
    gioc(4, kClub, "AG", 870);
    gioc(5, kClub, "AP/AG", 860);
    gioc(6, kClub, "C", 990, 0);  // unfit, however strong
    ImpostaFormazione(kClub);
    EXPECT_EQ(posiz(5), 5);
    EXPECT_EQ(posiz(6), 6);  // the unfit player comes after every fit one
}

TEST_F(Formazione, NationalityQuotaOnTheBench) {
    // Two national starters, then five fit foreigners, then five nationals.
    gioc(1, kClub, "PM", 990);
    gioc(2, kClub, "G", 980);
    const char* ruoliStranieri[] = {"AP", "AG", "C"};
    for (int i = 0; i < 3; ++i) gioc(3 + i, kClub, ruoliStranieri[i], 970 - i, 100, "USA");  // foreign starters
    for (int i = 0; i < 5; ++i) gioc(10 + i, kClub, "AP", 900 - i, 100, "USA");
    for (int i = 0; i < 5; ++i) gioc(20 + i, kClub, "AP", 800 - i);
    gioc(30, kClub, "AP", 999, 0);  // unfit
    ImpostaFormazione(kClub);
    EXPECT_EQ(posiz(10), 6);
    EXPECT_EQ(posiz(11), 7);
    EXPECT_EQ(posiz(12), 8);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(posiz(20 + i), 9 + i);
    EXPECT_EQ(posiz(13), 14);
    EXPECT_EQ(posiz(14), 15);
    EXPECT_EQ(posiz(30), 16);
}

TEST_F(Formazione, TheDaysLineUpsAreEachClubsOwnOnEqualStrengthsAndOnAStrengthThatIsNotANumber) {
    const char* ruoli[] = {"PM", "PM", "G", "G", "AP", "AG", "C", "C"};
    const double forze[] = {900, 900, 880, 880, 870, 860, 850, 850};
    for (int i = 0; i < 8; ++i) gioc(1 + i, kClub, ruoli[i], forze[i]);
    quintetto(11, 51, 900);
    gioc(16, 51, "PM", 950);
    const auto giornata = [&] {
        ImpostaFormazioni({kClub, 51});
        return std::pair(schieramento(kClub), schieramento(51));
    };
    const auto unaAllaVolta = [&] {
        f.sav().exec(QStringLiteral("UPDATE %1 SET Posiz = 0").arg(f.tab("Giocatori_")));
        ImpostaFormazione(kClub);
        ImpostaFormazione(51);
        return std::pair(schieramento(kClub), schieramento(51));
    };
    gioc(17, 51, "pm", 999);  // a role in other letters is no role: he never starts
    gioc(18, 51, "Ala", 998);
    gioc(20, 51, "G", 940);  // two equal guards, the higher id stored first
    gioc(19, 51, "G", 940);
    const auto insieme = giornata();
    EXPECT_EQ(insieme, unaAllaVolta());
    EXPECT_EQ(insieme.first.at(1), 1);  // of two equal guards the one stored first starts
    EXPECT_EQ(insieme.second.at(1), 16);
    EXPECT_EQ(insieme.second.at(2), 20);
    EXPECT_EQ(posiz(17), 6);
    EXPECT_EQ(posiz(18), 7);

    // A strength stored as a text sorts above every number, as the database sorts it.
    f.sav().exec(QStringLiteral("UPDATE %1 SET Forza = 'n.d.' WHERE Id = 11").arg(f.tab("Giocatori_")));
    f.sav().exec(QStringLiteral("UPDATE %1 SET Posiz = 0").arg(f.tab("Giocatori_")));
    const auto conTesto = giornata();
    EXPECT_EQ(conTesto, unaAllaVolta());
    EXPECT_EQ(conTesto.second.at(1), 11);
}

TEST_F(Formazione, AComputerClubIsHealedOnceThenGetsGeneratedPlayers) {
    // No fit centre at all: club 50 is healed (the flag is clear), club 51
    // then gets a generated centre, a club of 18 keeps slot 5 open.
    gioc(1, kClub, "PM", 900);
    gioc(2, kClub, "G", 890);
    gioc(3, kClub, "AP", 880);
    gioc(4, kClub, "AG", 870);
    gioc(5, kClub, "C", 860, 0);
    ImpostaFormazione(kClub);
    EXPECT_TRUE(ctx().SquadraCurata);
    EXPECT_EQ(f.valore(QStringLiteral("SELECT Forma FROM %1 WHERE Id = 5").arg(f.tab("Giocatori_"))).toInt(), 100);
    EXPECT_EQ(posiz(5), 5);

    gioc(11, 51, "PM", 900);
    gioc(12, 51, "G", 890);
    gioc(13, 51, "AP", 880);
    gioc(14, 51, "AG", 870);
    ImpostaFormazione(51);
    const auto s = schieramento(51);
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(f.valore(QStringLiteral("SELECT Ruolo FROM %1 WHERE Id = ?").arg(f.tab("Giocatori_")), {s.at(5)}).toString(), "C");
    EXPECT_EQ(f.valore(QStringLiteral("SELECT Forza FROM %1 WHERE Id = ?").arg(f.tab("Giocatori_")), {s.at(5)}).toInt(), 500);

    // Eighteen players, none able to play centre: the place stays open.
    f.squadra(52, "Tori", "Torino", "C1A");
    for (int i = 0; i < 18; ++i) gioc(100 + i, 52, "PM", 800 - i);
    ImpostaFormazione(52);
    const auto t = schieramento(52);
    EXPECT_EQ(t.count(5), 0u);
    EXPECT_EQ(t.size(), 18u);
    EXPECT_EQ(f.conta(f.tab("Giocatori_"), "Squadra = 52"), 18);
}

TEST_F(Formazione, TheUsersClubIsNeitherHealedNorFilledWhileTheFlagIsClear) {
    gioc(1, 3, "PM", 900);
    gioc(2, 3, "G", 890);
    gioc(3, 3, "AP", 880);
    gioc(4, 3, "AG", 870);
    gioc(5, 3, "C", 860, 0);
    ImpostaFormazione(3);
    EXPECT_FALSE(ctx().SquadraCurata);
    EXPECT_EQ(posiz(5), 6);  // unfit, on the bench after the four
    EXPECT_EQ(schieramento(3).count(5), 0u);
    EXPECT_EQ(f.conta(f.tab("Giocatori_"), "Squadra = 3"), 5);

    ctx().SquadraCurata = true;  // now it gets a generated centre like any club
    ImpostaFormazione(3);
    EXPECT_EQ(f.conta(f.tab("Giocatori_"), "Squadra = 3"), 6);
    EXPECT_EQ(schieramento(3).count(5), 1u);
}

TEST_F(Formazione, AnEmptyOrTinyClubEndsWithAFullFiveAndThePoolsAreLeftAlone) {
    ctx().SquadraCurata = true;
    gioc(1, kClub, "G", 700);
    ImpostaFormazione(kClub);
    const auto s = schieramento(kClub);
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(s.count(p), 1u) << p;
    EXPECT_EQ(f.conta(f.tab("Giocatori_"), "Squadra = ?", {kClub}), 5);  // one of its own plus four generated

    ImpostaFormazione(51);  // no players: nothing written
    EXPECT_EQ(f.conta(f.tab("Giocatori_"), "Squadra = 51"), 0);

    gioc(90, 999, "PM", 900);
    ImpostaFormazione(999);
    EXPECT_EQ(posiz(90), 0);
}

TEST(GiocatoriGenerati, RoleCodesAndTheNewcomerRecord) {
    FixtureCarriera f(FixtureCarriera::Opzioni{7, 3, false});
    f.squadra(50, "Lupi", "Lecco", "C1A");
    f.giocatore(40, 50, "PM", 800);
    const std::pair<int, const char*> casi[] = {{0, "PM"}, {1, "PM/G"}, {4, "AP"}, {5, "AP/AG"}, {8, "C"}, {9, "AP/AG"}, {-1, "AP/AG"}};
    for (const auto& [indice, codice] : casi) EXPECT_EQ(RuoloGenerato(indice), QLatin1String(codice)) << indice;

    const int id = CreaGiocatore(5, 50);
    EXPECT_EQ(id, 41);
    Cursore c = f.sav().query(QStringLiteral("SELECT Squadra, Posiz, Ruolo, Stato, Forza, Forma, Eta, Stipendio, cm, kg, EtaMax, Nazionale, Cognome "
                                             "FROM %1 WHERE Id = ?").arg(f.tab("Giocatori_")),
                              {id});
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c["Squadra"].toInt(), 50);
    EXPECT_EQ(c["Posiz"].toInt(), 0);
    EXPECT_EQ(c["Ruolo"].toString(), "AP/AG");
    EXPECT_EQ(c["Stato"].toString(), "ITA");
    EXPECT_EQ(c["Forza"].toInt(), 500);
    EXPECT_EQ(c["Forma"].toInt(), 100);
    EXPECT_EQ(c["Eta"].toInt(), 16);
    EXPECT_EQ(c["Stipendio"].toInt(), 50);
    EXPECT_EQ(c["cm"].toInt(), 190);
    EXPECT_EQ(c["kg"].toInt(), 90);
    EXPECT_GE(c["EtaMax"].toInt(), 33);
    EXPECT_LE(c["EtaMax"].toInt(), 35);
    EXPECT_EQ(c["Nazionale"].toString(), "ITA");
    EXPECT_FALSE(c["Cognome"].toString().isEmpty());
}

}  // namespace
