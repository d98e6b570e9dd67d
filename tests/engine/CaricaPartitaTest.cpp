// Setting a match up: the team sheets read from the career, the strength
// balance, the specialists, the go-to scorers and the user's tactics.
#include "engine/CaricaPartita.h"
#include "FixtureGara.h"
#include "core/Contesto.h"
#include "core/Schema.h"
#include "engine/Partita.h"
#include "platform/db/Database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace corvana {
namespace {

// Checks how a match is set up, from a sheet built in memory or read from a career database. The
// balance tests build uniform sides and compare the strength Prepara leaves in slot 1 (home) and
// slot 13 (away) with the sheet's. The DbGara fixture writes clubs and players into one keyed
// database shared by the suite and reads a sheet back with CaricaSchedaPartita before preparing
// it. The four career tables are emptied before each test, so each test inserts the clubs and
// players it needs. Uniforme overwrites the strengths from test::SquadraMedia so that every player
// of the side has exactly forza.
SquadraScheda Uniforme(int id, double forza, int n = 12) {
    SquadraScheda s = test::SquadraMedia(id, forza, n);
    for (auto& g : s.Giocatori) g.Forza = forza;
    return s;
}

TEST(Equilibrio, LivelloEScarto) {
    struct Caso {
        const char* nome;
        double casa, ospiti;
        int nOspiti;
        bool live;
        double piuCasa, piuOspiti;
    };
    // The last two columns are the amounts Prepara adds to home and away strength. The last case
    // spells its shifts as sums of separate terms rather than one number.
    const std::vector<Caso> casi = {
        {"700.4 contro 650", 700.4, 650, 12, false, 150, 120},
        {"760 contro 800 live: nessun cambio", 760, 800, 12, true, 0, 0},
        {"890 contro 890", 890, 890, 12, false, -40, -40},
        {"890 contro 890 live", 890, 890, 12, true, -70, -70},
        {"890 contro 870", 890, 870, 12, false, 0, 0},
        {"890 contro 870 live", 890, 870, 12, true, -40, -40},
        {"esattamente 10 di scarto", 810, 800, 12, false, -10, -10},
        {"nove giocatori: media su 10", 800, 800, 9, false, 120, 60},
        {"750 esatto", 750, 760, 12, false, 30, 30},
        {"880.5 contro 900", 880.5, 900, 12, false, -40 - 10 - 20 + 20, -40 - 10 + 10 - 10},
    };
    for (const Caso& c : casi) {
        SchedaPartita s;
        s.Casa = Uniforme(1, c.casa);
        s.Ospiti = Uniforme(2, c.ospiti, c.nOspiti);
        s.PartitaUtente = c.live;
        s.IdSquadraUtente = 1;
        Partita p;
        p.Prepara(s);
        // EXPECT_DOUBLE_EQ is needed because fractional strengths such as 700.4 and 880.5 go
        // through the balance step.
        EXPECT_DOUBLE_EQ(p.Riga(1).Forza, c.casa + c.piuCasa) << c.nome;
        EXPECT_DOUBLE_EQ(p.Riga(13).Forza, c.ospiti + c.piuOspiti) << c.nome;
        // A side with fewer than twelve players must leave the slot after its last one empty. With
        // nine away players in slots 13 to 21, slot 22 must not be occupied.
        EXPECT_FALSE(p.Occupato(12 + c.nOspiti + 1) && c.nOspiti < 12) << c.nome;
    }
}

class DbGara : public ::testing::Test {
protected:
    // One database for the suite (opening a keyed file is slow); every test
    // starts from empty tables.
    static void SetUpTestSuite() {
        dir = new QTemporaryDir;
        db = Database::apri(dir->filePath("gara.sav"), "password-prova", true).release();
        // Turning off synchronous writes only speeds up the many inserts. The file sits in a
        // temporary directory that is removed at teardown.
        db->exec("PRAGMA synchronous = OFF");
        CreaTabelleCarriera(*db, slot);
    }
    static void TearDownTestSuite() {
        // The database is deleted before its directory so that the file is closed before the
        // directory is removed.
        delete db;
        delete dir;
        db = nullptr;
        dir = nullptr;
    }
    void SetUp() override {
        // Each test starts from empty tables and re-adds the two clubs, because the suite shares
        // one database.
        for (const TabellaDiCarriera& t : {TabSquadre, TabGiocatori, TabTattica, TabImpostazioni}) db->exec("DELETE FROM " + t(slot));
        Club(1, "Aquile", "Corvana");
        Club(2, "Falchi", "Verona");
    }
    void Club(int id, const QString& nome, const QString& citta) {
        db->exec("INSERT INTO " + TabSquadre(slot) + " (Id, Squadra, Citta) VALUES (?, ?, ?)", {id, nome, citta});
    }
    // Every player gets Stato 'ITA', age 25, 200 cm and 95 kg, with surname C<id> and name N<id>.
    // The sheet joins these as "C150 N150".
    void Giocatore(int id, int squadra, int posiz, double forza, const char* ruolo = "G", Valore spec = Valore::null(), int forma = 100,
                   Valore dataInf = Valore::null(), const char* nascita = "ITA") {
        db->exec("INSERT INTO " + TabGiocatori(slot) +
                     " (Id, Squadra, Posiz, Cognome, Nome, Ruolo, Stato, Nascita, Forza, Forma, Eta, cm, kg, spec, "
                     "DATAINF) VALUES (?, ?, ?, ?, ?, ?, 'ITA', ?, ?, ?, 25, 200, 95, ?, ?)",
                 {id, squadra, posiz, QStringLiteral("C%1").arg(id), QStringLiteral("N%1").arg(id), ruolo, nascita, forza, forma, spec,
                  dataInf});
    }
    void Rosa(int squadra, int n, double forza) {
        // Ids are squadra*100+i and Posiz is i, so club 2 with twelve players gets 201 to 212 at
        // positions 1 to 12.
        for (int i = 1; i <= n; ++i) Giocatore(squadra * 100 + i, squadra, i, forza);
    }

    static inline QTemporaryDir* dir = nullptr;
    static inline Database* db = nullptr;
    static constexpr int slot = 7;
};

TEST_F(DbGara, SchedeDallaCarriera) {
    // Home: 14 fit players plus an injured starter and an unfit one; a fit
    // player not placed (Posiz 0) comes first.
    for (int i = 1; i <= 14; ++i) Giocatore(100 + i, 1, i, 800);
    db->exec("UPDATE " + TabGiocatori(slot) +
             " SET DATAINF = '2008-01-10', spec = 'R', Forza = 950 "
             "WHERE Id = 102");
    db->exec("UPDATE " + TabGiocatori(slot) + " SET Forma = 0, spec = 'M' WHERE Id = 103");
    Giocatore(150, 1, 0, 700, "C", "BA");
    Rosa(2, 12, 800);

    const SchedaPartita s = CaricaSchedaPartita(*db, slot, 1, 2, false, 5, "A");
    Partita p;
    p.Prepara(s);
    EXPECT_EQ(p.NomeSquadraCasa, "Aquile Corvana");
    EXPECT_EQ(p.TitoloPartita, "Aquile Corvana - Falchi Verona");
    // The unplaced player 150 (Posiz 0) comes first, then 101. Player 102 (injured) and 103
    // (unfit) are skipped, so slots 3 to 12 hold 104 to 113, which makes twelve.
    EXPECT_EQ(p.Riga(1).Id, 150);
    EXPECT_EQ(p.Riga(2).Id, 101);
    EXPECT_EQ(p.Riga(3).Id, 104);  // the injured and the unfit player are left out
    EXPECT_EQ(p.Riga(12).Id, 113);
    EXPECT_EQ(p.ContaCasa, 12);
    EXPECT_EQ(p.Riga(1).NomeGiocatore, "C150 N150");
    EXPECT_TRUE(p.Riga(1).Bandiere.isEmpty());
    EXPECT_TRUE(s.Casa.Giocatori[0].Stato.isEmpty());  // the flags' codes are read for the user's match only
    // Specialists: the injured rebounder still counts, the unfit scorer does not.
    EXPECT_EQ(p.Rimbalzisti[0], 102);
    EXPECT_EQ(p.Realizzatori[0], 0);
    EXPECT_EQ(p.Stoppatori[0], 150);
    EXPECT_EQ(p.AssistMen[0], 150);
    EXPECT_EQ(p.Difensori[12], 0);
    // Go-to: the strongest placed at 5 or above, injured or not: position 2.
    EXPECT_EQ(p.TerminaleCasa, 2);
    EXPECT_EQ(p.TerminaleOspiti, 1);
}

TEST_F(DbGara, TatticaDellUtente) {
    Rosa(1, 12, 800);
    Rosa(2, 12, 800);
    Giocatore(299, 2, 0, 990);  // the strongest away player is not placed
    const QString tattica = TabTattica(slot);
    // The tactics row drives the user's options: Offensivo picks the go-to position, tiro3punti
    // sets TrePunti and difesa sets Difesa.
    db->exec("INSERT INTO " + tattica + " (Offensivo, tiro3punti, difesa) VALUES (2, 1, '23')");
    const QString tab = TabImpostazioni(slot);
    for (int i = 0; i <= 10; ++i)
        db->exec("INSERT INTO " + tab + " (Chiave, Valore, Formula, Descr) VALUES ('SCHEMA', ?, 'x', ?)",
                 {QString::number(i), QString::number(50 + i)});

    SchedaPartita s = CaricaSchedaPartita(*db, slot, 1, 2, true, 2, "A");
    Partita p;
    p.Prepara(s);
    EXPECT_EQ(p.SquadraScelta, 2);
    // Offensivo 2 names player 202. He sits in slot 3 because the unplaced 299 is seated ahead of
    // the placed players.
    EXPECT_EQ(p.TerminaleOspiti, 3);
    EXPECT_TRUE(p.Opzioni.TrePunti);
    EXPECT_EQ(p.Opzioni.Difesa, 3);
    EXPECT_EQ(p.LivelliSchemi[7], 57);
    EXPECT_EQ(p.Riga(13).Bandiere, "ITA.ICO");
    EXPECT_EQ(s.Casa.Giocatori[0].Stato, "ITA");
    EXPECT_EQ(s.Casa.Giocatori[0].Nascita, "ITA");

    // No go-to choice: the default taken from position 0 becomes 1.
    db->exec("UPDATE " + tattica + " SET Offensivo = 99");
    s = CaricaSchedaPartita(*db, slot, 1, 2, true, 2, "A");
    p.Prepara(s);
    EXPECT_EQ(p.TerminaleOspiti, 1);
}

TEST_F(DbGara, MoraleSoloPerLUtente) {
    Rosa(1, 12, 800);
    Rosa(2, 12, 800);
    int chiamateOspiti = 0;
    const auto morale = [&](int id) {
        if (id > 200) ++chiamateOspiti;
        return id == 101 || id == 201 ? QChar('+') : QChar('=');
    };
    Partita p;
    p.Prepara(CaricaSchedaPartita(*db, slot, 1, 2, true, 1, "A", morale));
    // 800 × 1.025 = 820, then the balance of two 800 sides live: -10 - 30.
    EXPECT_DOUBLE_EQ(p.Riga(1).Forza, 820 - 40);
    EXPECT_DOUBLE_EQ(p.Riga(13).Forza, 800 - 40);
    // Twelve players at 800 give 9600, which the test expects as TotaleCasa.
    EXPECT_DOUBLE_EQ(p.TotaleCasa, 9600);
    EXPECT_EQ(chiamateOspiti, 0);  // the opponent's morale is never asked
}

TEST_F(DbGara, PartitaIntera) {
    Rosa(1, 12, 820);
    Rosa(2, 12, 800);
    Partita p;
    // SimulaPartita loads the sheet and plays the whole match into p.
    SimulaPartita(p, *db, slot, 1, 2, false, 5, "A");
    EXPECT_TRUE(p.Finita());
    // The final score must equal the points rebuilt from each side's baskets, starting from slot 0
    // for home and slot 12 for away.
    EXPECT_EQ(p.PuntiCasa, p.PunteggioDaCanestri(0));
    EXPECT_EQ(p.PuntiOspiti, p.PunteggioDaCanestri(12));
}

TEST_F(DbGara, SquadraInesistente) {
    Rosa(1, 12, 800);
    // Club 77 has no row, so loading its sheet throws ErroreDb instead of returning an empty side.
    EXPECT_THROW(CaricaSchedaPartita(*db, slot, 1, 77, false, 1, "A"), ErroreDb);
}

}  // namespace
}  // namespace corvana
