// The rollover's steps that ask nothing: the old season's rows removed, the
// specialities, the clubs' reset and the Supercup, ageing and retirements,
// the yearly strength changes, the resets and the reminders.
#include "season/NuovaStagione.h"
#include "core/Contesto.h"
#include "core/Staff.h"
#include "platform/base/Casuale.h"
#include "support/FixtureCarriera.h"

#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace corvana;
using test::Campi;
using test::FixtureCarriera;

namespace {

class NuovaStagione : public ::testing::Test {
protected:
    NuovaStagione() : f(FixtureCarriera::Opzioni{7, 3, false}) {
        f.squadra(3, "Aquile", "Bologna", "A");
        f.squadra(4, "Delfini", "Napoli", "A");
        f.squadra(5, "Grifoni", "Siena", "A");
        f.squadra(40, "Volpi", "Cuneo", "B1A");
        f.squadra(995, "Svincolati", "", "SVIN");
        f.squadra(999, "Liberi", "", "SVIN");
        // The season ended in June 2008.
        f.partita("2008-06-12", "FP", 4, 5, 80, 70);
    }
    QString g() { return f.tab(TabGiocatori); }
    Valore campo(const QString& c, int id) { return f.valore(QStringLiteral("SELECT %1 FROM %2 WHERE Id = ?").arg(c, g()), {id}); }
    void inTransazione(const std::function<void()>& passo) {
        Transazione t(f.sav());
        passo();
        t.conferma();
    }
    FixtureCarriera f;
};

TEST_F(NuovaStagione, LaPuliziaToglieSoloLeRigheDellaStagioneFinita) {
    f.inserisci(f.tab(TabStaff), {{"Tipo", "GM"}, {"Nome", "Assunto"}, {"stelle", 2}, {"Scelto", 1}});
    f.inserisci(f.tab(TabStaff), {{"Tipo", "GM"}, {"Nome", "Candidato"}, {"stelle", 4}, {"Scelto", 0}});
    f.inserisci(f.tab(TabStat), {{"Chiave", "CAPIENZA"}, {"Data", "2008-03-02"}, {"Valore", 2500}});
    f.inserisci(f.tab(TabStat), {{"Chiave", "ALTRO"}, {"Data", "2008-03-02"}, {"Valore", 1}});
    for (const char* k : {"OFFERTA", "PROLUNG_12", "PROLUNG_XXXX", "MERCATO", "BATCH"}) f.impostazione(QLatin1String(k), "1", "2", "0");
    f.inserisci(f.tab(TabSeriePlayoff), {{"Serie", "QP"}, {"Progr", 1}, {"Casa", 4}, {"Ospiti", 5}});
    f.inserisci(f.tab(TabGiocatoriCarriera), {{"Id", 1}, {"Anno", 2008}, {"Serie", "A"}, {"Giornata", 3}});
    inTransazione([] { PulisciStagioneFinita(2008); });
    EXPECT_EQ(f.conta(f.tab(TabStaff)), 1);
    EXPECT_EQ(f.valore(QStringLiteral("SELECT Nome FROM %1").arg(f.tab(TabStaff))).toString(), "Assunto");
    EXPECT_EQ(f.conta(f.tab(TabStat)), 1);
    EXPECT_EQ(f.valore(QStringLiteral("SELECT group_concat(Chiave) FROM %1").arg(f.tab(TabImpostazioni))).toString(), "MERCATO,BATCH");
    EXPECT_EQ(f.conta(f.tab(TabSeriePlayoff)), 0);
    EXPECT_EQ(f.conta(f.tab(TabGiocatoriCarriera)), 0);
}

TEST_F(NuovaStagione, SpecialitaDalleStatisticheDellaStagione) {
    struct Riga {
        int pg, pt, a, ri, pr, s3, t3, st;
    };
    struct Caso {
        const char* cosa;
        std::vector<Riga> righe;  // archive lines of season 2008
        const char* attese;
    };
    const std::vector<Caso> casi{
        {"ten games are not enough", {{10, 300, 50, 100, 20, 30, 40, 20}}, ""},
        {"eleven are", {{11, 330, 55, 110, 22, 33, 44, 22}}, "RS"},
        {"16.0 points a game: no scorer", {{20, 320, 0, 0, 0, 0, 0, 0}}, ""},
        {"16.1 points a game", {{20, 322, 0, 0, 0, 0, 0, 0}}, "M"},
        {"7.3 rebounds, 1.25 steals, 2.7 assists, 0.8 blocks: none", {{20, 0, 54, 146, 25, 0, 0, 16}}, ""},
        {"50 threes of 100: half is not more than half", {{20, 0, 0, 0, 0, 50, 100, 0}}, ""},
        {"51 threes of 100", {{20, 0, 0, 0, 0, 51, 100, 0}}, "3"},
        {"30 threes of 40: not 1.5 a game", {{20, 0, 0, 0, 0, 30, 40, 0}}, ""},
        {"league and cup lines add up", {{8, 100, 0, 0, 0, 0, 0, 0}, {6, 130, 0, 0, 0, 0, 0, 0}}, "M"},
        {"rebounder, assist-man, blocker: the first two", {{20, 0, 60, 150, 0, 0, 0, 20}}, "RA"},
    };
    int id = 100;
    for (const Caso& c : casi) {
        f.giocatore(id, 4, "C", 800, {{"spec", "SM"}});
        int progr = 1;
        for (const Riga& r : c.righe)
            f.inserisci(f.tab(TabGiocatoriStorico), {{"Id", id},
                                                     {"Anno", 2008},
                                                     {"Progr", progr++},
                                                     {"PG", r.pg},
                                                     {"PT", r.pt},
                                                     {"A", r.a},
                                                     {"RI", r.ri},
                                                     {"PR", r.pr},
                                                     {"S3", r.s3},
                                                     {"T3", r.t3},
                                                     {"ST", r.st}});
        // An older season never counts.
        f.inserisci(f.tab(TabGiocatoriStorico), {{"Id", id}, {"Anno", 2007}, {"Progr", 9}, {"PG", 30}, {"PT", 900}, {"RI", 300}});
        ++id;
    }
    // Sums without a value qualify for nothing.
    f.giocatore(id, 4, "C", 800, {{"spec", "R"}});
    f.inserisci(f.tab(TabGiocatoriStorico), {{"Id", id},
                                             {"Anno", 2008},
                                             {"Progr", 1},
                                             {"PG", 20},
                                             {"PT", Valore::null()},
                                             {"S3", Valore::null()},
                                             {"T3", Valore::null()},
                                             {"RI", Valore::null()}});
    f.giocatore(id + 1, 999, "G", 700, {{"spec", "B3"}});  // no line at all this season
    inTransazione([] { AssegnaSpecialita(2008); });
    id = 100;
    for (const Caso& c : casi) {
        const Valore s = campo("spec", id++);
        EXPECT_EQ(s.toString(), QLatin1String(c.attese)) << c.cosa;
        if (QLatin1String(c.attese).isEmpty()) {
            EXPECT_TRUE(s.isNull()) << c.cosa;
        }
    }
    EXPECT_TRUE(campo("spec", id).isNull());
    EXPECT_TRUE(campo("spec", id + 1).isNull());
}

TEST_F(NuovaStagione, SquadreAzzerateEIniezioneDiDenaro) {
    const std::pair<int, double> soldi[] = {{4, 2499}, {5, 2500}, {40, -300}};
    for (const auto& [id, s] : soldi)
        f.sav().exec(
            QStringLiteral(
                "UPDATE %1 SET Soldi = ?, Posizione = 99, Vinte = 9, PERSEF = 3, PSF = 700, Entrate = 50, Uscite = 40 WHERE Id = ?")
                .arg(f.tab(TabSquadre)),
            {s, id});
    f.inserisci(f.tab(TabTv), {{"TV", 1}, {"Campionato", 300}, {"PlayOff", 50}, {"Coppe", 20}, {"ITALIA", 10}, {"Scelto", 1}});
    f.inserisci(f.tab(TabFinanze), {{"Tipo", "Biglietti"}, {"Importo", 20}});
    f.inserisci(f.tab(TabMerch), {{"Tipo", "1"}, {"Segno", "C"}, {"Qta", 100}});
    f.inserisci(f.tab(TabSponsor), {{"Id", 1}, {"Scelto", 1}});
    f.inserisci(f.tab(TabTecnico), {{"Id", 1}, {"Scelto", 1}});
    f.partita("2008-10-05", "A", 3, 4);
    f.partita("2008-10-12", "A", 4, 5, 0, 0, {{"Vista", 4}});
    inTransazione([] { AzzeraSquadre(); });
    EXPECT_EQ(f.valore(QStringLiteral("SELECT Soldi FROM %1 WHERE Id = 4").arg(f.tab(TabSquadre))).toDouble(), 3499);
    EXPECT_EQ(f.valore(QStringLiteral("SELECT Soldi FROM %1 WHERE Id = 5").arg(f.tab(TabSquadre))).toDouble(), 2500);
    EXPECT_EQ(f.valore(QStringLiteral("SELECT Soldi FROM %1 WHERE Id = 40").arg(f.tab(TabSquadre))).toDouble(), 700);
    EXPECT_EQ(f.conta(f.tab(TabSquadre), "Posizione <> 0 OR Vinte <> 0 OR PERSEF <> 0 OR PSF <> 0 OR Entrate <> 0 OR Uscite <> 0"), 0);
    EXPECT_EQ(f.conta(f.tab(TabTv), "Campionato = 0 AND PlayOff = 0 AND Coppe = 0 AND ITALIA = 0 AND Scelto = 0"), 1);
    for (const TabellaDiCarriera& t : {TabFinanze, TabMerch, TabSponsor, TabTecnico}) EXPECT_EQ(f.conta(f.tab(t)), 0) << t.stem().data();
    EXPECT_EQ(f.valore(QStringLiteral("SELECT group_concat(Vista) FROM %1 WHERE PF = 0").arg(f.tab(TabCalendario))).toString(), "3,0");
}

// The new season's games are marked for the user's club: a game already
// marked as it should be is not written again.
TEST_F(NuovaStagione, TheCalendarMarksWriteOnlyTheGamesTheyChange) {
    const auto giro = [&] {
        const int prima = sqlite3_total_changes(f.sav().handle());
        inTransazione([] { AzzeraSquadre(); });
        return sqlite3_total_changes(f.sav().handle()) - prima;
    };
    f.partita("2008-10-05", "A", 3, 4, 0, 0, {{"Vista", 0}});  // the user's game, not marked yet
    f.partita("2008-10-12", "A", 4, 5, 0, 0, {{"Vista", 4}});  // another's game, marked
    f.partita("2008-10-19", "A", 5, 3, 0, 0, {{"Vista", Valore::null()}});
    giro();
    const QString cal = f.tab(TabCalendario);
    EXPECT_EQ(
        f.valore(QStringLiteral("SELECT group_concat(Vista) FROM (SELECT Vista FROM %1 WHERE PF = 0 ORDER BY Data)").arg(cal)).toString(),
        "3,0,3");
    giro();  // the clubs short of money are topped up again
    const int senzaAltre = giro();
    for (int k = 0; k < 300; ++k) f.partita(Data(2008, 11, 1).piuGiorni(k % 150).iso(), "A2", 10 + k % 12, 30 + k % 12);
    EXPECT_EQ(giro(), senzaAltre);
    EXPECT_EQ(f.conta(cal, "PF = 0 AND Vista IS NOT 0 AND Casa <> 3 AND Ospiti <> 3"), 0);
}

TEST_F(NuovaStagione, SupercoppaTraCampioneEVincitriceDellaCoppa) {
    struct Caso {
        const char* cosa;
        int campione, coppa;  // 0: no row for 2008
        int finaleCasa, finaleOspiti;
        int casa, ospiti, vista;  // the Supercup expected (casa 0: none)
    };
    const Caso casi[] = {
        {"champion and cup winner differ", 4, 5, 5, 3, 4, 5, 0},
        {"the user's club plays it", 3, 5, 5, 4, 3, 5, 3},
        {"a double: the final's away team", 4, 4, 4, 3, 4, 3, 3},
        {"a double won away: the final's home team", 4, 4, 5, 4, 4, 5, 0},
        {"no champion", 0, 5, 5, 4, 0, 0, 0},
        {"no cup winner", 4, 0, 5, 4, 0, 0, 0},
        {"a double without a final", 4, 4, 0, 0, 0, 0, 0},
    };
    const QString cal = f.tab(TabCalendario), albo = f.tab(TabAlbo);
    for (const Caso& c : casi) {
        f.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Serie IN ('SUP', 'CIF')").arg(cal));
        f.sav().exec(QStringLiteral("DELETE FROM %1").arg(albo));
        // Last season's honours never stand in for this season's.
        f.inserisci(albo, {{"Id", 5}, {"Serie", "A"}, {"Anno", "2007"}});
        f.inserisci(albo, {{"Id", 4}, {"Serie", "CI"}, {"Anno", "2007"}});
        if (c.campione) f.inserisci(albo, {{"Id", c.campione}, {"Serie", "A"}, {"Anno", "2008"}});
        if (c.coppa) f.inserisci(albo, {{"Id", c.coppa}, {"Serie", "CI"}, {"Anno", "2008"}});
        f.partita("2007-02-04", "CIF", 3, 5, 80, 70);  // an older final
        if (c.finaleCasa) f.partita("2008-01-20", "CIF", c.finaleCasa, c.finaleOspiti, 80, 70);
        inTransazione([] { FissaSupercoppa(2008); });
        Cursore r = f.sav().query(QStringLiteral("SELECT Data, Gio, Casa, Ospiti, Vista, PF FROM %1 WHERE Serie = 'SUP'").arg(cal));
        if (c.casa == 0) {
            EXPECT_FALSE(r.next()) << c.cosa;
            continue;
        }
        ASSERT_TRUE(r.next()) << c.cosa;
        EXPECT_EQ(r.valore(0).toString(), "2008-10-02") << c.cosa;
        EXPECT_EQ(r.valore(1).toInt(), 1);
        EXPECT_EQ(r.valore(2).toInt(), c.casa) << c.cosa;
        EXPECT_EQ(r.valore(3).toInt(), c.ospiti) << c.cosa;
        EXPECT_EQ(r.valore(4).toInt(), c.vista) << c.cosa;
        EXPECT_EQ(r.valore(5).toInt(), 0);
        EXPECT_FALSE(r.next()) << c.cosa;
    }
    // Fixed once: called again it adds nothing.
    f.sav().exec(QStringLiteral("DELETE FROM %1").arg(albo));
    f.inserisci(albo, {{"Id", 4}, {"Serie", "A"}, {"Anno", "2008"}});
    f.inserisci(albo, {{"Id", 5}, {"Serie", "CI"}, {"Anno", "2008"}});
    FissaSupercoppa(2008);
    FissaSupercoppa(2008);
    EXPECT_EQ(f.conta(cal, "Serie = 'SUP'"), 1);
}

// The strength changes of the new season, each after the ones before.
TEST_F(NuovaStagione, CambiDiForzaNellOrdineStabilito) {
    struct Caso {
        const char* cosa;
        int squadra;
        double forza;
        int eta;  // after the ageing
        Campi altri;
        double attesa;
    };
    const std::vector<Caso> casi{
        {"960 in Serie A at 29", 4, 960, 29, {}, 900},
        {"960 in B1 at 29", 40, 960, 29, {}, 905},
        {"960 hidden", 4, 960, 29, {{"Nascosto", 1}}, 960},
        {"960 with no hidden mark", 4, 960, 29, {{"Nascosto", Valore::null()}}, 960},
        {"598 in a lower league at 25", 40, 598, 25, {}, 608},  // +5, +2, +3; then no longer below 600
        {"590 in Serie A at 25", 4, 590, 25, {}, 599},
        {"795 in Serie A", 4, 795, 25, {}, 797},
        {"795 in B2: 800, no +2", 40, 795, 25, {}, 800},
        {"a youth of 22", 4, 800, 22, {{"Giovane", 1}}, 815},
        {"a youth of 23", 4, 800, 23, {{"Giovane", 1}}, 800},
        {"33 years", 4, 800, 33, {}, 776},
        {"31 years", 4, 800, 31, {}, 792},
        {"30 years", 4, 800, 30, {}, 800},
        {"the user's player too", 3, 590, 25, {}, 599},
        {"a retired player in the pool", 999, 850, 40, {{"Ritiro", 1}}, 850 + 5 - 80},
    };
    int id = 100;
    for (const Caso& c : casi) {
        Campi a = c.altri;
        a.emplace_back("Eta", c.eta);
        f.giocatore(id++, c.squadra, "G", c.forza, a);
    }
    inTransazione([] { AzzeramentiNuovaStagione(); });
    id = 100;
    for (const Caso& c : casi) EXPECT_DOUBLE_EQ(campo("Forza", id++).toDouble(), c.attesa) << c.cosa;
}

// Every summer's retired players stay in 999 with their rows already reset:
// the new season's resets write only the rows they change: three hundred of
// them behind add only the strength change that is theirs.
TEST_F(NuovaStagione, TheResetsWriteOnlyTheRowsTheyChange) {
    const auto giro = [&] {
        f.sav().exec(
            QStringLiteral("UPDATE %1 SET Forma = 60, RO = 9, PT = 300, PG = 20, MVP = 2, DATAINF = '2008-07-01', TERAPIA = 1, TIPOINF = 4 "
                           "WHERE Id = 1")
                .arg(g()));
        const int prima = sqlite3_total_changes(f.sav().handle());
        inTransazione([] { AzzeramentiNuovaStagione(); });
        return sqlite3_total_changes(f.sav().handle()) - prima;
    };
    f.giocatore(1, 4, "PM", 850, {{"Eta", 25}});
    giro();  // the first summer also makes the default schemes
    const int senzaRitirati = giro();
    f.sav().exec(
        QStringLiteral(
            "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 300) "
            "INSERT INTO %1 (Id, Squadra, Posiz, Ruolo, Forza, Forma, Eta, Ritiro, RO, MVP, PG, MINU, PT, VAL, T2, S2, T3, S3, TLT, TLS, "
            "A, RI, PR, PP, F, FS, ST, VOTO, TERAPIA, TIPOINF) "
            "SELECT 5000 + k, 999, 0, 'C', 850, 100, 30, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 FROM n")
            .arg(g()));
    EXPECT_EQ(giro(), senzaRitirati + 300);  // their strength's yearly +5 in a lower league only
    EXPECT_EQ(
        f.conta(g(), "Forma <> 100 OR RO <> 0 OR MVP <> 0 OR PT <> 0 OR PG <> 0 OR DATAINF IS NOT NULL OR TERAPIA <> 0 OR TIPOINF <> 0"),
        0);
}

// The specialities are cleared only where there are letters: the retired
// players behind, without any, are not rewritten every summer.
TEST_F(NuovaStagione, TheSpecialitiesRewriteOnlyThePlayersWithLetters) {
    f.giocatore(1, 4, "C", 800, {{"spec", "R"}});  // no games this season: his letters go
    f.giocatore(2, 4, "G", 800);                   // a season of assists: he gets his letter
    f.inserisci(f.tab(TabGiocatoriStorico), {{"Id", 2}, {"Anno", 2008}, {"Progr", 1}, {"PG", 20}, {"A", 60}});
    for (int id = 5000; id < 5300; ++id) f.giocatore(id, 999, "PM", 700, {{"Ritiro", 1}});
    f.giocatore(5300, 999, "PM", 700, {{"Ritiro", 1}, {"spec", "3"}});  // retired with letters of his last season
    f.sorvegliaGiocatori(5000, 5301);
    inTransazione([] { AssegnaSpecialita(2008); });
    EXPECT_EQ(f.giocatoriRiscritti(), std::vector<int>{5300});
    EXPECT_TRUE(campo("spec", 1).isNull());
    EXPECT_EQ(campo("spec", 2).toString(), "A");
    EXPECT_TRUE(campo("spec", 5300).isNull());
    EXPECT_EQ(f.conta(f.tab(TabGiocatori), "spec IS NOT NULL"), 1);
}

TEST_F(NuovaStagione, AzzeramentiEPromemoriaDellaNuovaStagione) {
    f.inserisci(f.tab(TabStaff), {{"Tipo", "VICE"}, {"Nome", "Villa Carlo"}, {"stelle", 1}, {"Scelto", 1}});
    CaricaStaff();
    f.giocatore(1, 3, "PM", 800,
                {{"Forma", 60},
                 {"RO", 99},
                 {"MVP", 2},
                 {"PT", 300},
                 {"PG", 20},
                 {"VOTO", 7},
                 {"DATAINF", "2008-07-01"},
                 {"TERAPIA", 1},
                 {"TIPOINF", 4}});
    f.giocatore(2, 4, "C", 800, {{"MINU", 500}, {"ST", 30}});
    f.inserisci(f.tab(TabGiocatoriCoppe), {{"Id", 2}, {"PG", 6}});
    f.impostazione("ALLENA", "1", "x");
    f.impostazione("SCHEMA", "0", "Uomo", "80");
    f.impostazione("MORALE", "2", "700");
    f.sav().exec(QStringLiteral("UPDATE %1 SET Posizione = 3, Vinte = 9, PFF = 900").arg(f.tab(TabSquadre)));
    inTransazione([] { AzzeramentiNuovaStagione(); });

    EXPECT_EQ(f.conta(g(), "Forma <> 100 OR RO <> 0 OR MVP <> 0 OR PT <> 0 OR PG <> 0 OR VOTO <> 0 OR MINU <> 0 OR ST <> 0"), 0);
    EXPECT_EQ(f.conta(g(), "DATAINF IS NOT NULL OR TERAPIA <> 0 OR TIPOINF <> 0"), 0);
    EXPECT_EQ(f.conta(f.tab(TabSquadre), "Posizione <> 0 OR Vinte <> 0 OR PFF <> 0"), 0);
    EXPECT_EQ(f.conta(f.tab(TabGiocatoriCoppe)), 0);
    EXPECT_EQ(f.conta(f.tab(TabImpostazioni), "Chiave = 'ALLENA'"), 0);
    EXPECT_EQ(f.conta(f.tab(TabImpostazioni), "Chiave = 'SCHEMA'"), 11);  // the default schemes again
    EXPECT_EQ(
        f.valore(QStringLiteral("SELECT group_concat(Valore) FROM %1 WHERE Chiave = 'MORALE'").arg(f.tab(TabImpostazioni))).toString(),
        "1");

    Cursore c =
        f.sav().query(QStringLiteral("SELECT Tipo, Oggetto, Mittente, Data, Descrizione FROM %1 ORDER BY prog").arg(f.tab(TabNews)));
    const QStringList attese{"9 Sponsor Direzione Marketing", "9 Sponsor Tecnico Direzione Marketing", "10 Diritti TV Direzione Marketing",
                             "15 Merchandising Direzione Marketing", "12 Allenamenti Villa Carlo"};
    QStringList lette;
    while (c.next()) {
        lette << QStringLiteral("%1 %2 %3").arg(c.valore(0).toString(), c.valore(1).toString(), c.valore(2).toString());
        EXPECT_EQ(c.valore(3).toString(), "2008-06-12");
        EXPECT_FALSE(c.valore(4).toString().isEmpty());
    }
    EXPECT_EQ(lette, attese);
}

// Ageing and the retirement pass: who retires, and how.
class Ritiri : public NuovaStagione {
protected:
    void SetUp() override {
        // Club 4: 101 and 106 reach their retirement age now, 102 next year,
        // 103 retired long ago; 105 is unattached; club 3 is the user's,
        // whose players age elsewhere.
        f.giocatore(101, 4, "AG", 760,
                    {{"Eta", 34},
                     {"EtaMax", 35},
                     {"Posiz", 4},
                     {"Stato", "SWE"},
                     {"Nascita", "SWE"},
                     {"PT", 400},
                     {"spec", "R"},
                     {"Nome", "Lars"}});
        f.giocatore(102, 4, "PM", 800, {{"Eta", 33}, {"EtaMax", 35}});
        f.giocatore(103, 999, "C", 700, {{"Eta", 44}, {"EtaMax", 36}, {"Ritiro", 1}});
        f.giocatore(104, 3, "G", 820, {{"Eta", 40}, {"EtaMax", 35}});
        f.giocatore(105, 995, "C", 740, {{"Eta", 35}, {"EtaMax", 36}});
        f.giocatore(106, 4, "C", 740, {{"Eta", 35}, {"EtaMax", 36}});
        for (int i = 0; i < 4; ++i) f.giocatore(110 + i, 4, i < 2 ? "PM" : "C", 700, {{"Posiz", 1 + i}});
        for (int anno : {2006, 2007, 2008})
            f.inserisci(f.tab(TabGiocatoriStorico), {{"Id", 101}, {"Anno", anno}, {"Progr", anno - 2005}, {"PG", 30}});
        f.impostazione("STATI", "SWE", "C", "SCA");
        f.inserisci("base.GIOVANI_BASE", {{"Nome", "Lars"}, {"CogNome", "Svensson"}, {"Tipo", "SCA"}});
        for (const char* cartella : {"bi", "bl", "br", "ca", "ne"}) f.ritratto(QLatin1String(cartella), "sv1.jpg");
    }
    long long nuovi() { return f.conta(g(), "Id > 113"); }
};

TEST_F(Ritiri, ConLaRigenerazioneSpentaUnGiovaneNePrendeIlPosto) {
    f.impostazione("BATCH", "RIGE");
    inTransazione([] { InvecchiaERitira(); });
    EXPECT_EQ(campo("Eta", 102).toInt(), 34);  // one year short: plays on
    EXPECT_EQ(campo("Ritiro", 102).toInt(), 0);
    EXPECT_EQ(campo("Eta", 104).toInt(), 40);  // the user's players are aged elsewhere
    EXPECT_EQ(campo("Ritiro", 104).toInt(), 0);
    EXPECT_EQ(campo("Eta", 103).toInt(), 45);  // retired long ago: older, nothing else
    EXPECT_EQ(campo("Squadra", 103).toInt(), 999);

    EXPECT_EQ(campo("Ritiro", 101).toInt(), 1);
    EXPECT_EQ(campo("Squadra", 101).toInt(), 999);
    EXPECT_EQ(f.conta(f.tab(TabGiocatoriStorico), "Id = 101"), 3);  // his history stays with him
    EXPECT_EQ(campo("Ritiro", 105).toInt(), 1);
    EXPECT_EQ(campo("Squadra", 105).toInt(), 999);
    ASSERT_EQ(nuovi(), 2);

    // The youth of club 4: a copy of the veteran, 18, four fifths as strong.
    const int giovane = f.valore(QStringLiteral("SELECT Id FROM %1 WHERE Id > 113 AND Squadra = 4 ORDER BY Id LIMIT 1").arg(g())).toInt();
    EXPECT_EQ(giovane, 114);
    EXPECT_DOUBLE_EQ(campo("Forza", giovane).toDouble(), 608);
    EXPECT_DOUBLE_EQ(campo("Stipendio", giovane).toDouble(), 400);  // (608 - 600) / 20 × 1000: kept below 500
    EXPECT_EQ(campo("Eta", giovane).toInt(), 18);
    EXPECT_EQ(campo("Giovane", giovane).toInt(), 1);
    EXPECT_EQ(campo("Ritiro", giovane).toInt(), 0);
    EXPECT_EQ(campo("Durata", giovane).toInt(), 0);
    EXPECT_EQ(campo("Ruolo", giovane).toString(), "AG");
    EXPECT_EQ(campo("Stato", giovane).toString(), "SWE");
    EXPECT_EQ(campo("EtaMax", giovane).toInt(), 35);
    // a name of his country of birth, surname and first name each in its field
    EXPECT_EQ(campo("Cognome", giovane).toString(), "Svensson");
    EXPECT_EQ(campo("Nome", giovane).toString(), "Lars");
    EXPECT_EQ(campo("foto", giovane).toString(), "sv1.jpg");
    EXPECT_GT(campo("Posiz", giovane).toInt(), 0);  // the club's line-up has him
    EXPECT_EQ(f.conta(f.tab(TabGiocatoriStorico), "Id = ?", {giovane}), 0);

    // The second youth of club 4, four fifths of 740.
    const int secondo =
        f.valore(QStringLiteral("SELECT Id FROM %1 WHERE Id > 113 AND Squadra = 4 ORDER BY Id DESC LIMIT 1").arg(g())).toInt();
    EXPECT_EQ(secondo, 115);
    EXPECT_DOUBLE_EQ(campo("Forza", secondo).toDouble(), 592);
    EXPECT_DOUBLE_EQ(campo("Stipendio", secondo).toDouble(), 500);  // a negative result becomes 500
    // The unattached veteran leaves nobody in the pools.
    EXPECT_EQ(f.conta(g(), "Id > 113 AND Squadra IN (995, 999)"), 0);
}

TEST_F(Ritiri, ConLaRigenerazioneAccesaLoStessoGiocatoreRicominciaDaDiciotto) {
    inTransazione([] { InvecchiaERitira(); });
    EXPECT_EQ(nuovi(), 0);
    EXPECT_EQ(campo("Ritiro", 101).toInt(), 0);
    EXPECT_EQ(campo("Squadra", 101).toInt(), 4);
    EXPECT_EQ(campo("Eta", 101).toInt(), 18);
    EXPECT_EQ(campo("Giovane", 101).toInt(), 1);
    EXPECT_DOUBLE_EQ(campo("Forza", 101).toDouble(), 608);
    EXPECT_EQ(campo("Cognome", 101).toString(), "Giocatore 101");
    EXPECT_EQ(campo("spec", 101).toString(), "R");
    EXPECT_EQ(f.conta(f.tab(TabGiocatoriStorico), "Id = 101"), 0);
    EXPECT_EQ(campo("Eta", 106).toInt(), 18);
    EXPECT_EQ(campo("Ritiro", 106).toInt(), 0);
    EXPECT_EQ(campo("Ritiro", 103).toInt(), 1);
    // The unattached veteran retires: no younger self in the pool.
    EXPECT_EQ(campo("Eta", 105).toInt(), 36);
    EXPECT_EQ(campo("Ritiro", 105).toInt(), 1);
}

// A free player who reaches his retirement age leaves the game, whichever
// the option: the pools take in no youth nor a younger self, so they do not
// keep every newcomer the clubs make up over the seasons. One whom no club
// signed in the summer ends his career at 31 (his age after the year's
// ageing) too, before his retirement age: the veterans the clubs let go
// leave the pools instead of filling them. A younger free player, a hidden
// one and a club's player of 31 play on.
TEST_F(NuovaStagione, UnoSvincolatoArrivatoAllEtaOATrentunoAnniSiRitiraENessunoNePrendeIlPosto) {
    struct Caso {
        int pool;
        bool rigenerazioneSpenta;
    };
    struct Giocatore {
        int id;
        bool nelPool;  // else at club 4
        int eta;       // before the year's ageing
        int etaMax;
        int nascosto;
        bool ritirato;
    };
    const Giocatore giocatori[] = {
        {200, true, 35, 36, 0, true},    // at his retirement age
        {201, true, 29, 31, 0, false},   // a year short of it: plays on
        {202, true, 30, 35, 0, true},    // 31
        {203, true, 30, 35, 1, false},   // 31, hidden
        {204, false, 30, 35, 0, false},  // 31, at a club
    };
    for (const Caso& c : {Caso{995, true}, Caso{995, false}, Caso{999, true}, Caso{999, false}}) {
        FixtureCarriera p(FixtureCarriera::Opzioni{7, 3, false});
        p.squadra(3, "Aquile", "Bologna", "A");
        p.squadra(4, "Lupi", "Roma", "A");
        p.squadra(995, "Svincolati", "", "SVIN");
        p.squadra(999, "Liberi", "", "SVIN");
        if (c.rigenerazioneSpenta) p.impostazione("BATCH", "RIGE");
        for (const Giocatore& x : giocatori)
            p.giocatore(x.id, x.nelPool ? c.pool : 4, "C", 740,
                        {{"Eta", x.eta}, {"EtaMax", x.etaMax}, {"Nascosto", x.nascosto}, {"Mercato", 1}});
        {
            Transazione t(p.sav());
            InvecchiaERitira();
            t.conferma();
        }
        const QString g = p.tab(TabGiocatori);
        const auto campoDi = [&](const char* campo, int id) {
            return p.valore(QStringLiteral("SELECT %1 FROM %2 WHERE Id = ?").arg(QLatin1String(campo), g), {id});
        };
        const QString caso = QStringLiteral("pool %1, rigenerazione %2").arg(c.pool).arg(c.rigenerazioneSpenta ? "spenta" : "accesa");
        EXPECT_EQ(p.conta(g), 5) << caso.toStdString();  // nobody new
        for (const Giocatore& x : giocatori) {
            const std::string cosa = caso.toStdString() + ", " + std::to_string(x.id);
            EXPECT_EQ(campoDi("Ritiro", x.id).toInt(), x.ritirato ? 1 : 0) << cosa;
            EXPECT_EQ(campoDi("Squadra", x.id).toInt(), x.ritirato ? 999 : x.nelPool ? c.pool : 4) << cosa;
            EXPECT_EQ(campoDi("Eta", x.id).toInt(), x.eta + 1) << cosa;
            EXPECT_DOUBLE_EQ(campoDi("Forza", x.id).toDouble(), 740) << cosa;
        }
    }
}

}  // namespace
