#include "core/Svincoli.h"
#include "core/Contesto.h"
#include "core/Porte.h"
#include "platform/base/Casuale.h"
#include "support/AgganciDiProva.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>

#include <set>

using namespace corvana;
using corvana::test::FixtureCarriera;

namespace {

struct Progresso : PortaProgresso {
    QStringList eventi;
    int ultimo = -1, totale = 0;
    void inizio(const QString& f, const QString&) override { eventi << "inizio " + f; }
    void avanzamento(int fatto, int tot, const QString&) override {
        EXPECT_GE(fatto, ultimo);
        ultimo = fatto;
        totale = tot;
    }
    void fine(const QString& f) override { eventi << "fine " + f; }
};

// Computer clubs in Id order of their players, all of 700 but a star of 980
// at 22 and 24 (a club lets go only players 20 below its mean):
//   22 (A2)  101–107 small, 108–112 big: 12 players, the star 112
//   24 (A2)  120 on loan from 23, 121–132 small: 13 players, the star 132
//   23 (A2)  201–207 small, 208–211 big: exactly 11
//   591 (DALT) 301–313 small
// and the user's club 3 (401–413 small), the pools 999 (501) and 995 (502).
class Svincoli : public ::testing::Test {
protected:
    void SetUp() override {
        f.squadra(3, "Aquile", "Bologna", "A");
        for (int id : {22, 23, 24}) f.squadra(id, QStringLiteral("Club %1").arg(id), "Como", "A2");
        f.squadra(591, "Orsi", "Sondrio", "DALT");
        f.squadra(995, "Svincolati", "", "SVIN");
        f.squadra(999, "Liberi", "", "SVIN");
        const QStringList ruoli22{"PM", "G", "AP", "PM/G", "G/AP", "PM", "G", "C", "AG", "AG/C", "AP/AG", "C"};
        for (int i = 0; i < ruoli22.size(); ++i) f.giocatore(101 + i, 22, ruoli22[i], 700);
        f.giocatore(120, 24, "PM", 700, {{"SqPrestito", 23}});
        for (int id = 121; id <= 132; ++id) f.giocatore(id, 24, "G", 700);
        for (int id = 201; id <= 211; ++id) f.giocatore(id, 23, id <= 207 ? "AP" : "C", 700);
        for (int id = 301; id <= 313; ++id) f.giocatore(id, 591, "PM", 700);
        for (int id = 401; id <= 413; ++id) f.giocatore(id, 3, "G", 700);
        f.giocatore(501, 999, "C", 650);
        f.giocatore(502, 995, "C", 650);
        f.sav().exec("UPDATE Giocatori_7 SET Forza = 980 WHERE Id IN (112, 132)");
        f.sav().exec("UPDATE Giocatori_7 SET Mercato = 1 WHERE Id IN (101, 121)");
        f.partita("2008-03-30", "A2", 22, 23, 80, 75);
        f.partita("2008-04-06", "A2", 23, 22);
        ImpostaArchiviaGiocatore([this](int id, int fine, int anno) { archiviati.push_back({id, fine, anno}); });
        porte().progresso = &progresso;
    }
    void TearDown() override {
        test::RicollegaLogica();
        porte().progresso = nullptr;
    }
    std::set<int> liberati() {
        std::set<int> r;
        Cursore c = f.sav().query("SELECT Id FROM Giocatori_7 WHERE Squadra = 999 AND Id <> 501");
        while (c.next()) r.insert(c.valore(0).toInt());
        return r;
    }
    // Scripted draws: `scelti` are the walk positions drawn 0.9999, the others `altrimenti`.
    static void Estrazioni(std::set<int> scelti, double altrimenti = 0.0) {
        ImpostaSorgente([n = 0, scelti, altrimenti]() mutable { return scelti.count(n++) ? 0.9999 : altrimenti; });
    }

    FixtureCarriera f{{.esempio = false}};
    std::vector<std::array<int, 3>> archiviati;
    Progresso progresso;
};

TEST_F(Svincoli, TuttiCandidatiDuranteLaStagione) {
    Estrazioni({}, 0.9999);
    SvincolaEccedenti(false);
    // Club 22 drops to 11 after one release; club 24 from 13 to 11; the loaned
    // player, the exact-11 club, the DALT club, the user's club and the pools stay.
    EXPECT_EQ(liberati(), (std::set<int>{101, 121, 122}));
    EXPECT_EQ(f.conta(TabGiocatori(7), "Squadra = 995"), 1);
    EXPECT_EQ(f.conta(TabGiocatori(7), "Id = 120 AND Squadra = 24"), 1);
    EXPECT_EQ(f.conta(TabGiocatori(7), "Squadra = 3"), 13);
    EXPECT_EQ(f.conta(TabGiocatori(7), "Squadra = 23"), 11);
    EXPECT_EQ(f.conta(TabGiocatori(7), "Squadra = 591"), 13);
    EXPECT_EQ(f.conta(TabGiocatori(7), "Id IN (101, 121) AND Mercato = 0"), 2);
    // Logged in the month of the latest played game, fee 0.
    EXPECT_EQ(f.conta(TabTrasferimenti(7)), 3);
    EXPECT_EQ(f.conta(TabTrasferimenti(7), "Data = '2008-03-01' AND A = 999 AND Cifra = 0"), 3);
    EXPECT_EQ(f.conta(TabTrasferimenti(7), "Gioc = 101 AND Da = 22"), 1);
    EXPECT_EQ(f.conta(TabTrasferimenti(7), "Gioc = 122 AND Da = 24"), 1);
    // The season's statistics of each released player were archived first.
    ASSERT_EQ(archiviati.size(), 3u);
    EXPECT_EQ(archiviati[0], (std::array<int, 3>{101, 0, 0}));
    EXPECT_TRUE(progresso.eventi.isEmpty());  // no progress window during the season
}

// A player less than 20 below his club's mean is never its surplus: the
// next one of his club goes in his place. A club of equals lets nobody go.
TEST_F(Svincoli, SoloUnGiocatoreVentiSottoLaMediaDelClubEUnEsubero) {
    f.sav().exec("UPDATE Giocatori_7 SET Forza = 720 WHERE Id IN (101, 121)");  // 22: mean 725, 101 stays
    f.sav().exec("UPDATE Giocatori_7 SET Forza = 700 WHERE Id = 132");          // 24: no star, mean 701.5
    Estrazioni({}, 0.9999);
    SvincolaEccedenti(false);
    EXPECT_EQ(liberati(), (std::set<int>{102}));
}

TEST_F(Svincoli, GruppoGrandeOltreIlLimite) {
    Estrazioni({7});  // only player 108 (C): 12 players, 5 of the big group
    SvincolaEccedenti(false);
    EXPECT_EQ(liberati(), (std::set<int>{108}));
}

TEST_F(Svincoli, GruppoNonOltreIlLimite) {
    f.sav().exec("UPDATE Giocatori_7 SET Ruolo = 'PM' WHERE Id = 112");  // 4 big, 8 small
    Estrazioni({7});
    SvincolaEccedenti(false);
    EXPECT_TRUE(liberati().empty());
}

TEST_F(Svincoli, SoglieDiFineStagione) {
    Estrazioni({}, 0.95);  // r = 950: a candidate at the season's end only
    SvincolaEccedenti(false);
    EXPECT_TRUE(liberati().empty());
    SvincolaEccedenti(true);
    EXPECT_EQ(liberati(), (std::set<int>{101, 121, 122}));
    EXPECT_TRUE(archiviati.empty());  // the season's archiving has already run
    EXPECT_EQ(progresso.eventi, (QStringList{"inizio PremiAnnuali", "fine PremiAnnuali"}));
    EXPECT_EQ(5 * progresso.ultimo, progresso.totale);  // the walk fills the bar's first fifth
}

TEST_F(Svincoli, InNazionaleIlClubDellUtenteResta) {
    ctx().ModalitaNazionale = true;
    ctx().IdSquadraUtente = 901;
    f.impostazione("SQUADRA", "3");  // the user's club while he coaches the national team
    Estrazioni({}, 0.9999);
    SvincolaEccedenti(false);
    EXPECT_EQ(liberati(), (std::set<int>{101, 121, 122}));
    EXPECT_EQ(f.conta(TabGiocatori(7), "Squadra = 3"), 13);
}

TEST_F(Svincoli, LaVisitaVaPerIdQualunqueSiaLOrdineDelleRighe) {
    // Club 25: twelve guards stored from the highest id down, all below the others' ids.
    f.squadra(25, "Club 25", "Como", "A2");
    for (int id = 99; id >= 88; --id) f.giocatore(id, 25, "PM", 700);
    f.sav().exec("UPDATE Giocatori_7 SET Forza = 980 WHERE Id = 99");  // its star, who stays
    Estrazioni({0});                                                   // only the walk's first player
    SvincolaEccedenti(false);
    EXPECT_EQ(liberati(), (std::set<int>{88}));
}

TEST_F(Svincoli, SenzaGareGiocateLaDataDelCalendario) {
    f.sav().exec("UPDATE Calendario_7 SET PF = 0, PS = 0");
    Estrazioni({7});
    SvincolaEccedenti(false);
    EXPECT_EQ(f.valore("SELECT Data FROM Trasferimenti_7").toString(), "2008-03-01");  // the earliest game
}

}  // namespace
