#include "squad/Formazione.h"
#include "aftermath/Condizione.h"
#include "clubupdate/GiocatoriGenerati.h"
#include "core/Contesto.h"
#include "engine/CaricaPartita.h"
#include "engine/CopiaRosa.h"
#include "matchday/CollegaGioco.h"
#include "platform/base/Data.h"
#include "support/FixtureCarriera.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sqlcipher/sqlite3.h>
#include <string>

using namespace corvana;
using test::FixtureCarriera;

namespace {

constexpr int kClub = 50;

class Formazione : public ::testing::Test {
protected:
    Formazione() : f(FixtureCarriera::Opzioni{7, 3, false}) {
        CollegaLogicaGioco();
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
    int posiz(int id) { return f.valore(QStringLiteral("SELECT Posiz FROM %1 WHERE Id = ?").arg(f.tab(TabGiocatori)), {id}).toInt(); }
    int64_t rowid(int id) { return f.valore(QStringLiteral("SELECT rowid FROM %1 WHERE Id = ?").arg(f.tab(TabGiocatori)), {id}).toLong(); }
    // A match's update of the player's row, as the match writes it.
    void dopoLaPartita(int id, int variazione, float estrazione, bool riposo) {
        Assegnazioni a;
        AssegnaForza(a, variazione);
        AssegnaForma(a, estrazione, riposo);
        ScriviRigaRosa(f.sav(), f.tab(TabGiocatori), rowid(id), a);
    }
    // Each club's match sheet from the line-ups' copy of the table is the one
    // read from the table itself (the flags' read, which never uses the copy).
    void schedeComeLette(const std::vector<int>& club, const std::string& nome) {
        for (int id : club) {
            std::vector<GiocatoreScheda> copia;
            ASSERT_TRUE(GiocatoriScheda(f.sav(), f.tab(TabGiocatori), id, copia)) << nome;
            const std::vector<GiocatoreScheda> letti = LeggiSquadraScheda(f.sav(), 7, id, {}, true).Giocatori;
            ASSERT_EQ(copia.size(), letti.size()) << nome << ", club " << id;
            for (size_t i = 0; i < copia.size(); ++i) {
                const GiocatoreScheda &a = copia[i], &b = letti[i];
                EXPECT_TRUE(a.Riga == b.Riga && a.Id == b.Id && a.Cognome == b.Cognome && a.Nome == b.Nome && a.Forza == b.Forza &&
                            a.Forma == b.Forma && a.Eta == b.Eta && a.Ruolo == b.Ruolo && a.cm == b.cm && a.kg == b.kg &&
                            a.Spec == b.Spec && a.Posiz == b.Posiz && a.Infortunato == b.Infortunato)
                    << nome << ", club " << id << ", player " << b.Id;
            }
        }
    }
    // The reads of the roster table `azione` makes, with their values.
    std::vector<std::string> lettureDellaRosa(const std::function<void()>& azione) {
        std::vector<std::string> letture;
        sqlite3_trace_v2(
            f.sav().handle(), SQLITE_TRACE_STMT,
            [](unsigned, void* c, void* p, void*) {
                char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(p));
                const std::string testo = sql ? sql : "";
                sqlite3_free(sql);
                if (testo.rfind("SELECT", 0) == 0 && testo.find("Giocatori_") != std::string::npos)
                    static_cast<std::vector<std::string>*>(c)->push_back(testo);
                return 0;
            },
            &letture);
        azione();
        sqlite3_trace_v2(f.sav().handle(), 0, nullptr, nullptr);
        return letture;
    }
    int squadraDi(int id) { return f.valore(QStringLiteral("SELECT Squadra FROM %1 WHERE Id = ?").arg(f.tab(TabGiocatori)), {id}).toInt(); }
    // Slot → player id for a club.
    std::map<int, int> schieramento(int club) {
        std::map<int, int> r;
        Cursore c = f.sav().query(QStringLiteral("SELECT Posiz, Id FROM %1 WHERE Squadra = ?").arg(f.tab(TabGiocatori)), {club});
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

TEST_F(Formazione, APlayerCutToMakeRoomLeavesAsEveryReleaseDoes) {
    // The user's club and a computer club, 19 players each: each cut is
    // logged; only the user is told, with the player's name.
    for (int club : {3, kClub}) {
        const int primo = club * 100;
        quintetto(primo, club, 900);
        for (int i = 0; i < 14; ++i) gioc(primo + 10 + i, club, "AP", 800 - i);  // primo + 23 the weakest
        ImpostaFormazione(club);
        const int debole = primo + 23;
        EXPECT_EQ(squadraDi(debole), 999) << club;
        EXPECT_EQ(posiz(debole), 0) << club;
        EXPECT_EQ(f.conta(f.tab(TabTrasferimenti), QStringLiteral("Gioc = ? AND Da = ? AND A = 999 AND Cifra = 0"), {debole, club}), 1)
            << club;
    }
    EXPECT_EQ(f.conta(f.tab(TabTrasferimenti)), 2);
    ASSERT_EQ(f.conta(f.tab(TabNews)), 1);
    EXPECT_EQ(f.valore(QStringLiteral("SELECT Oggetto FROM %1").arg(f.tab(TabNews))).toString(), "Giocatore svincolato");
    EXPECT_EQ(f.valore(QStringLiteral("SELECT Descrizione FROM %1").arg(f.tab(TabNews))).toString(),
              QString::fromUtf8(
                  "Il giocatore Giocatore 323 è stato svincolato per fare posto in rosa: la squadra non può avere più di 18 giocatori."));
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
        f.sav().exec(QStringLiteral("UPDATE %1 SET Posiz = 0").arg(f.tab(TabGiocatori)));
        ImpostaFormazione(kClub);
        ImpostaFormazione(51);
        return std::pair(schieramento(kClub), schieramento(51));
    };
    gioc(17, 51, "pm", 999);  // a role in other letters is no role: he never starts
    gioc(18, 51, "Ala", 998);
    gioc(20, 51, "G", 940);  // two equal guards, the higher id stored first
    gioc(19, 51, "G", 940);  // (the lower id goes first all the same)
    const auto insieme = giornata();
    EXPECT_EQ(insieme, unaAllaVolta());
    EXPECT_EQ(insieme.first.at(1), 1);  // of two equal guards the lower id starts
    EXPECT_EQ(insieme.second.at(1), 16);
    EXPECT_EQ(insieme.second.at(2), 19);
    EXPECT_EQ(posiz(17), 6);
    EXPECT_EQ(posiz(18), 7);

    // A strength stored as a text sorts above every number, as the database sorts it.
    f.sav().exec(QStringLiteral("UPDATE %1 SET Forza = 'n.d.' WHERE Id = 11").arg(f.tab(TabGiocatori)));
    f.sav().exec(QStringLiteral("UPDATE %1 SET Posiz = 0").arg(f.tab(TabGiocatori)));
    const auto conTesto = giornata();
    EXPECT_EQ(conTesto, unaAllaVolta());
    EXPECT_EQ(conTesto.second.at(1), 11);
}

// Rows stored out of the players' Id order (as a table sorted again by club
// leaves them) are read in Id order wherever the order shows: the weakest
// players cut, equal strengths in a line-up, a match sheet from the
// line-ups' copy and from the table.
TEST_F(Formazione, PlayersStoredOutOfIdOrderComeInIdOrderWhereverTheOrderShows) {
    quintetto(1, 51, 900);
    // Stored highest id first: two equal guards, then ten equal weakest forwards.
    for (int id = 40; id >= 21; --id) gioc(id, 51, id > 38 ? "G" : "AP", id > 38 ? 950 : id > 30 ? 701 : 700);
    ImpostaFormazioni({51});  // 25 players: 7 of the weakest go
    std::vector<int> copia, tabella, ids;
    std::vector<GiocatoreScheda> scheda;
    ASSERT_TRUE(GiocatoriScheda(f.sav(), f.tab(TabGiocatori), 51, scheda));
    for (const GiocatoreScheda& g : scheda) copia.push_back(g.Id);
    for (const GiocatoreScheda& g : LeggiSquadraScheda(f.sav(), 7, 51, {}, true).Giocatori) tabella.push_back(g.Id);
    for (int id = 1; id <= 5; ++id) ids.push_back(id);
    for (int id = 28; id <= 40; ++id) ids.push_back(id);
    const struct {
        const char* nome;
        std::vector<int> letti, attesi;
    } casi[] = {
        {"cut: the lower ids", {squadraDi(21), squadraDi(27), squadraDi(28), squadraDi(30)}, {999, 999, 51, 51}},
        {"equal guards: the lower id first", {posiz(39) < posiz(40)}, {true}},
        {"sheet from the copy", copia, ids},
        {"sheet from the table", tabella, ids},
    };
    for (const auto& k : casi) EXPECT_EQ(k.letti, k.attesi) << k.nome;
    EXPECT_EQ(posiz(39), 2);
    // An Id that is no whole number sorts as the database sorts it: the
    // copy leaves the sheet to the table.
    f.sav().exec(QStringLiteral("UPDATE %1 SET Id = '3 bis' WHERE Id = 3").arg(f.tab(TabGiocatori)));
    EXPECT_FALSE(GiocatoriScheda(f.sav(), f.tab(TabGiocatori), 51, scheda));
    const std::vector<GiocatoreScheda> letti = LeggiSquadraScheda(f.sav(), 7, 51, {}, false).Giocatori;
    ASSERT_EQ(letti.size(), ids.size());
    EXPECT_EQ(letti.back().Cognome, "Giocatore 3");  // a text after every number
}

// The day's line-ups work out again only the clubs whose players changed
// since the day before: after each kind of change every club's places are
// the ones its own line-up, worked out from the stored rows, gives.
TEST_F(Formazione, BetweenTwoDaysEveryKindOfChangeGivesTheLineUpsWorkedOutFromScratch) {
    f.squadra(52, "Tori", "Torino", "C1A");
    f.squadra(53, "Cervi", "Cuneo", "C1A");
    quintetto(1, kClub, 900);
    gioc(6, kClub, "PM", 850);
    gioc(7, kClub, "C", 840);
    gioc(9, kClub, "AP", 830, 100, "USA");
    quintetto(11, 51, 900);
    gioc(16, 51, "PM", 950);
    quintetto(21, 52, 900);
    // Eighteen players and no centre, one of them unfit: its place 5 stays
    // open while the flag is set, and with the flag clear its form is restored.
    for (int i = 0; i < 18; ++i) gioc(30 + i, 53, "PM", 800 - i, i == 0 ? 0 : 100);
    for (int i = 0; i < 100; ++i) gioc(1000 + i, 999, "C", 700);
    ctx().SquadraCurata = true;
    const std::vector<int> club{kClub, 51, 52, 53};
    const QString g = f.tab(TabGiocatori);
    const auto esegui = [&](const QString& sql) { f.sav().exec(sql.arg(g)); };
    const std::pair<const char*, std::function<void()>> casi[] = {
        {"nothing changed", [] {}},
        {"a bench player grows stronger than the starter", [&] { esegui("UPDATE %1 SET Forza = 950 WHERE Id = 6"); }},
        {"a starter loses his form", [&] { esegui("UPDATE %1 SET Forma = 0 WHERE Id = 2"); }},
        {"a transfer", [&] { esegui("UPDATE %1 SET Squadra = 50 WHERE Id = 16"); }},
        {"a new player", [&] { gioc(8, kClub, "C", 990); }},
        {"a player removed", [&] { esegui("DELETE FROM %1 WHERE Id = 8"); }},
        {"another role", [&] { esegui("UPDATE %1 SET Ruolo = 'G' WHERE Id = 11"); }},
        {"the club's country", [&] { f.sav().exec(QStringLiteral("UPDATE %1 SET Stato = 'USA' WHERE Id = 50").arg(f.tab(TabSquadre))); }},
        {"a player's country", [&] { esegui("UPDATE %1 SET Stato = 'USA' WHERE Id = 7"); }},
        {"places written by another hand", [&] { esegui("UPDATE %1 SET Posiz = 0 WHERE Squadra = 52"); }},
        {"a day undone after its line-ups, then a small change",
         [&] {
             {
                 Transazione t(f.sav());
                 esegui("UPDATE %1 SET Forza = 999 WHERE Id = 9");
                 ImpostaFormazioni(club);
             }
             esegui("UPDATE %1 SET Forza = 841 WHERE Id = 7");
         }},
        {"the form restore allowed again", [] { ctx().SquadraCurata = false; }},
        {"a match's updates, told to the line-ups: a bench player stronger, a starter injured, a rest",
         [&] {
             dopoLaPartita(6, 1, 100, false);
             dopoLaPartita(6, 1, 100, false);
             dopoLaPartita(11, -2, 995, false);
             dopoLaPartita(12, 1, 950, true);
         }},
        {"a match's update told, then the row written again by another hand",
         [&] {
             dopoLaPartita(13, 1, 100, false);
             esegui("UPDATE %1 SET Forza = 700 WHERE Id = 13");
         }},
        {"another hand first, then a match's update told",
         [&] {
             esegui("UPDATE %1 SET Ruolo = 'C' WHERE Id = 14");
             dopoLaPartita(14, 1, 100, false);
         }},
        {"what only the match sheet reads: names, age, size, speciality, a return date, places and a club not whole",
         [&] {
             esegui("UPDATE %1 SET Cognome = 'Nuovo', Nome = NULL, Eta = 31.5, cm = '201', kg = 99, spec = 'RM' WHERE Id = 1");
             esegui("UPDATE %1 SET DATAINF = '2008-01-10', Forma = 72.5 WHERE Id = 2");
             esegui("UPDATE %1 SET DATAINF = NULL WHERE Id = 2");
             esegui("UPDATE %1 SET Posiz = '4 bis' WHERE Id = 22");
             esegui("UPDATE %1 SET Squadra = 52.5 WHERE Id = 23");
         }},
        {"a match's update told: an injury with its return date",
         [&] {
             ctx().DataCorrente = Data(2008, 1, 6);
             dopoLaPartita(4, 1, 996, false);
         }},
        {"a match's update of a strength that is not a number",
         [&] {
             esegui("UPDATE %1 SET Forza = NULL WHERE Id = 21");
             ImpostaFormazioni(club);
             dopoLaPartita(21, 1, 100, false);
             esegui("UPDATE %1 SET Forza = 910 WHERE Id = 21");
             dopoLaPartita(21, 1, 100, false);
         }},
        {"many rows written at once, one of them removed, one signed from the pool",
         [&] {
             esegui("UPDATE %1 SET Forma = Forma WHERE Squadra = 999 AND Id < 1040");
             esegui("UPDATE %1 SET Forza = 905 WHERE Id = 3");
             esegui("DELETE FROM %1 WHERE Id = 9");
             esegui("UPDATE %1 SET Squadra = 51, Forza = 999 WHERE Id = 1039");
         }},
    };
    ImpostaFormazioni(club);
    for (const auto& [nome, cambia] : casi) {
        cambia();
        ImpostaFormazioni(club);
        schedeComeLette(club, nome);
        std::vector<std::map<int, int>> giornata, daCapo;
        for (int id : club) giornata.push_back(schieramento(id));
        for (int id : club) ImpostaFormazione(id);
        for (int id : club) daCapo.push_back(schieramento(id));
        EXPECT_EQ(giornata, daCapo) << nome;
    }
    EXPECT_EQ(f.valore(QStringLiteral("SELECT Forma FROM %1 WHERE Id = 30").arg(g)).toInt(), 100);
}

// A club none of whose rows was written since the day before is not read again.
TEST_F(Formazione, TheNextDayReadsOnlyTheRowsWrittenSince) {
    quintetto(1, kClub, 900);
    quintetto(11, 51, 900);
    ImpostaFormazioni({kClub, 51});
    f.sav().exec(QStringLiteral("UPDATE %1 SET Forza = 950 WHERE Id = 5").arg(f.tab(TabGiocatori)));
    const std::vector<std::string> letture = lettureDellaRosa([] { ImpostaFormazioni({kClub, 51}); });
    const std::string rowid =
        std::to_string(f.valore(QStringLiteral("SELECT rowid FROM %1 WHERE Id = 5").arg(f.tab(TabGiocatori))).toLong());
    ASSERT_EQ(letture.size(), 1u);
    const std::string attesa = "WHERE rowid IN (" + rowid + ")";
    EXPECT_EQ(letture[0].substr(letture[0].size() - std::min(attesa.size(), letture[0].size())), attesa) << letture[0];
}

// A match's update of a row, told to the line-ups, is not read again: the
// next day reads nothing of the roster, and its places are the ones worked
// out from the stored rows.
TEST_F(Formazione, AMatchsUpdateToldToTheLineUpsIsNotReadAgain) {
    quintetto(1, kClub, 900);
    gioc(6, kClub, "PM", 899);
    quintetto(11, 51, 900);
    gioc(16, 51, "G", 850);
    ImpostaFormazioni({kClub, 51});
    dopoLaPartita(6, 1, 100, false);  // the bench PM now above the starting one (900)
    dopoLaPartita(6, 1, 100, false);
    dopoLaPartita(12, 0, 999, false);  // a starter injured: no form left
    const std::vector<std::string> letture = lettureDellaRosa([] { ImpostaFormazioni({kClub, 51}); });
    EXPECT_TRUE(letture.empty()) << letture.front();
    EXPECT_EQ(posiz(6), 1);
    EXPECT_EQ(posiz(1), 6);
    EXPECT_EQ(posiz(16), 2);
    EXPECT_EQ(posiz(12), 6);  // unfit: after the others
    const std::map<int, int> giornata[] = {schieramento(kClub), schieramento(51)};
    ImpostaFormazione(kClub);
    ImpostaFormazione(51);
    EXPECT_EQ(giornata[0], schieramento(kClub));
    EXPECT_EQ(giornata[1], schieramento(51));
}

// The line-ups' copy of the roster table answers whether each player has a
// single row, as a count by Id would, with the rows written since read first.
TEST_F(Formazione, TheLineUpsCopyTellsWhetherEachPlayerHasASingleRow) {
    quintetto(1, kClub, 900);
    const QString g = f.tab(TabGiocatori);
    const auto esegui = [&](const QString& sql) { f.sav().exec(sql.arg(g)); };
    ImpostaFormazioni({kClub});
    EXPECT_EQ(UnaRigaPerGiocatore(f.sav(), TabGiocatori(99), {1}), std::nullopt);
    const std::pair<const char*, std::function<void()>> casi[] = {
        {"as read", [] {}},
        {"a second row", [&] { esegui("INSERT INTO %1 SELECT * FROM %1 WHERE Id = 2"); }},
        {"the second row gone", [&] { esegui("DELETE FROM %1 WHERE rowid = (SELECT max(rowid) FROM %1)"); }},
        {"an Id that is not a number", [&] { esegui("UPDATE %1 SET Id = '3 bis' WHERE Id = 3"); }},
        {"an Id changed to another's", [&] { esegui("UPDATE %1 SET Id = 4 WHERE Id = 5"); }},
        {"a NULL Id and a new row",
         [&] {
             esegui("UPDATE %1 SET Id = NULL WHERE Id = 1");
             gioc(9, kClub, "C", 700);
         }},
    };
    for (const auto& [nome, cambia] : casi) {
        cambia();
        for (const std::vector<int>& ids : {std::vector<int>{1, 2, 3}, {4}, {5, 9}, {9}, {}}) {
            const bool attesa = std::all_of(ids.begin(), ids.end(), [&](int id) {
                return f.valore(QStringLiteral("SELECT count(*) FROM %1 WHERE Id = ?").arg(g), {id}).toInt() == 1;
            });
            EXPECT_EQ(UnaRigaPerGiocatore(f.sav(), g, ids), attesa) << nome << " " << ids.size();
        }
    }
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
    EXPECT_EQ(f.valore(QStringLiteral("SELECT Forma FROM %1 WHERE Id = 5").arg(f.tab(TabGiocatori))).toInt(), 100);
    EXPECT_EQ(posiz(5), 5);

    gioc(11, 51, "PM", 900);
    gioc(12, 51, "G", 890);
    gioc(13, 51, "AP", 880);
    gioc(14, 51, "AG", 870);
    ImpostaFormazione(51);
    const auto s = schieramento(51);
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(f.valore(QStringLiteral("SELECT Ruolo FROM %1 WHERE Id = ?").arg(f.tab(TabGiocatori)), {s.at(5)}).toString(), "C");
    EXPECT_EQ(f.valore(QStringLiteral("SELECT Forza FROM %1 WHERE Id = ?").arg(f.tab(TabGiocatori)), {s.at(5)}).toInt(), 500);

    // Eighteen players, none able to play centre: the place stays open.
    f.squadra(52, "Tori", "Torino", "C1A");
    for (int i = 0; i < 18; ++i) gioc(100 + i, 52, "PM", 800 - i);
    ImpostaFormazione(52);
    const auto t = schieramento(52);
    EXPECT_EQ(t.count(5), 0u);
    EXPECT_EQ(t.size(), 18u);
    EXPECT_EQ(f.conta(f.tab(TabGiocatori), "Squadra = 52"), 18);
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
    EXPECT_EQ(f.conta(f.tab(TabGiocatori), "Squadra = 3"), 5);

    ctx().SquadraCurata = true;  // now it gets a generated centre like any club
    ImpostaFormazione(3);
    EXPECT_EQ(f.conta(f.tab(TabGiocatori), "Squadra = 3"), 6);
    EXPECT_EQ(schieramento(3).count(5), 1u);
}

TEST_F(Formazione, AnEmptyOrTinyClubEndsWithAFullFiveAndThePoolsAreLeftAlone) {
    ctx().SquadraCurata = true;
    gioc(1, kClub, "G", 700);
    ImpostaFormazione(kClub);
    const auto s = schieramento(kClub);
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(s.count(p), 1u) << p;
    EXPECT_EQ(f.conta(f.tab(TabGiocatori), "Squadra = ?", {kClub}), 5);  // one of its own plus four generated

    ImpostaFormazione(51);  // no players: nothing written
    EXPECT_EQ(f.conta(f.tab(TabGiocatori), "Squadra = 51"), 0);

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
    Cursore c = f.sav().query(
        QStringLiteral("SELECT Squadra, Posiz, Ruolo, Stato, Forza, Forma, Eta, Stipendio, cm, kg, EtaMax, Nazionale, Cognome, "
                       "Nome FROM %1 WHERE Id = ?")
            .arg(f.tab(TabGiocatori)),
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
    // A surname of the pool in Cognome, a first name in Nome (ITA pool: Mario Rossi, Luca Bianchi, Paolo Verdi).
    EXPECT_TRUE(QStringList({"Rossi", "Bianchi", "Verdi"}).contains(c["Cognome"].toString())) << c["Cognome"].toString().toStdString();
    EXPECT_TRUE(QStringList({"Mario", "Luca", "Paolo"}).contains(c["Nome"].toString())) << c["Nome"].toString().toStdString();
}

}  // namespace
