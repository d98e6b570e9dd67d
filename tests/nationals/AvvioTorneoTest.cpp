// The start of a tournament on a new career of the generated base: who is
// offered which national team, the answer, and the starts that cannot be.
#include "nationals/AvvioTorneo.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/SquadreRiservate.h"
#include "cups/PremiStagione.h"
#include "nationals/TorneoNazionale.h"
#include "support/CarrieraDiProva.h"
#include "support/Supporto.h"
#include "support/TorneoDiProva.h"

#include <gtest/gtest.h>

using namespace corvana;

namespace {

// Each test gets its own game folder member, built before the test body, and TearDown closes the
// test career, so no career or database state carries from one test to the next.
class AvvioTorneo : public ::testing::Test {
protected:
    void TearDown() override { test::ChiudiCarrieraDiProva(); }
    // Reads the first column of the first row as an int; with the count(*) queries below, 0 means
    // no row matched.
    static int conta(const QString& sql, const Parametri& p = {}) { return DbSav().scalar(sql, p).toInt(); }
    // The names of the screens the autopilot has recorded, in the order they were opened, so a
    // test can check both which screens came and in what order.
    static QStringList schermi() {
        QStringList r;
        for (const SchermoRegistrato& s : autopilota().schermi()) r << s.nome;
        return r;
    }
    // Nothing of a tournament was written.
    static void nienteScritto() {
        // Three traces of a started tournament: the SQUADRA setting, calendar rows whose series
        // begins with N, and players placed on a team id between kPrimaNazionale and
        // kUltimaNazionale.
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Chiave = 'SQUADRA'").arg(TabImpostazioni())), 0);
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie LIKE 'N%'").arg(TabCalendario())), 0);
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra BETWEEN ? AND ?").arg(TabGiocatori()),
                        {kPrimaNazionale, kUltimaNazionale}),
                  0);
    }
    test::CartellaGioco cartella{true};
};

TEST_F(AvvioTorneo, TheNewestSerieASeasonDecidesTheOffer) {
    test::AvviaCarrieraDiProva("A");
    QSet<int> famiglia;
    {
        // The teams of series NAZ_EU_AL; an offer that is drawn rather than fixed must be one of
        // these ids.
        Cursore c = DbSav().query(QStringLiteral("SELECT Id FROM %1 WHERE Serie = 'NAZ_EU_AL'").arg(TabSquadre()));
        while (c.next()) famiglia.insert(c.valore(0).toInt());
    }
    ASSERT_FALSE(famiglia.isEmpty());
    enum Attesa { Nessuna, Italia, Sorteggiata };
    // The Id column of the X_A rows holds the final place and Anno the year. Place 4 in 2007 gives
    // Italy (901) and place 5 gives a draw. With 2001 at 9 and 2003 at 2, the 2003 row decides,
    // giving Italy. With 2006 at 1 and 2007 at 12, the 2007 row decides, giving a draw.
    const struct {
        const char* serie;
        std::vector<std::pair<const char*, int>> stagioni;  // X_A rows: year, final place
        Attesa attesa;
    } casi[] = {
        {"A", {{"2007", 4}}, Italia},
        {"A", {{"2007", 5}}, Sorteggiata},
        {"A", {}, Nessuna},                         // promoted, never coached a Serie A season
        {"A2", {{"2007", 1}}, Nessuna},             // not in Serie A next season
        {"A", {{"2001", 9}, {"2003", 2}}, Italia},  // the newest decides, however old
        {"A", {{"2006", 1}, {"2007", 12}}, Sorteggiata},
    };
    for (const auto& c : casi) {
        // The X_A rows are emptied before each case, so one case's seasons never count in the
        // next.
        DbSav().exec(QStringLiteral("DELETE FROM %1 WHERE Serie = 'X_A'").arg(TabAlbo()));
        for (const auto& [anno, posto] : c.stagioni)
            DbSav().exec(QStringLiteral("INSERT INTO %1 (Id, Serie, Anno) VALUES (?, 'X_A', ?)").arg(TabAlbo()),
                         {posto, QLatin1String(anno)});
        const int offerta = NazioneOfferta(QLatin1String(c.serie));
        switch (c.attesa) {
        case Nessuna:
            EXPECT_EQ(offerta, 0) << c.serie;
            break;
        case Italia:
            EXPECT_EQ(offerta, 901) << c.serie;
            break;
        case Sorteggiata:
            // A draw can land on any member, so only membership in the family is checked.
            EXPECT_TRUE(famiglia.contains(offerta)) << offerta;
            break;
        }
    }
    // A nation that could not fill the call-up screen is not offered.
    DbSav().exec(QStringLiteral("DELETE FROM %1 WHERE Serie = 'X_A'").arg(TabAlbo()));
    DbSav().exec(QStringLiteral("INSERT INTO %1 (Id, Serie, Anno) VALUES (4, 'X_A', '2007')").arg(TabAlbo()));
    // Every Italian except the eleven with the lowest ids is moved to nationality XXX, leaving
    // exactly eleven. Place 4 in 2007 would otherwise give Italy, so the 0 comes from the shortage
    // alone.
    DbSav().exec(
        QStringLiteral("UPDATE %1 SET Nazionale = 'XXX' WHERE Nazionale = 'ITA' AND Id NOT IN (SELECT Id FROM %1 WHERE Nazionale = 'ITA' "
                       "ORDER BY Id LIMIT 11)")
            .arg(TabGiocatori()));
    EXPECT_EQ(NazioneOfferta(QStringLiteral("A")), 0);
    // Without the family there is nobody to draw.
    DbSav().exec(QStringLiteral("UPDATE %1 SET Id = 9 WHERE Serie = 'X_A'").arg(TabAlbo()));
    ASSERT_NE(NazioneOfferta(QStringLiteral("A")), 0);
    DbSav().exec(QStringLiteral("UPDATE %1 SET Serie = 'NAZ_EU_HI' WHERE Serie = 'NAZ_EU_AL'").arg(TabSquadre()));
    EXPECT_EQ(NazioneOfferta(QStringLiteral("A")), 0);
}

// The refusal is made through the options, and the first recorded message must be the yes/no
// invitation with its exact text.
TEST_F(AvvioTorneo, RefusingKeepsTheClubAndGoesStraightToTheDraw) {
    test::OpzioniTorneo o;
    o.italia = true;
    o.rifiuta = true;
    const int club = test::AvviaTorneoDiProva(o);
    ASSERT_GT(club, 0);
    ASSERT_FALSE(autopilota().messaggi().isEmpty());
    const MessaggioRegistrato& m = autopilota().messaggi().front();
    EXPECT_EQ(m.titolo, QStringLiteral("Competizioni FIBA"));
    EXPECT_EQ(m.tipo, QStringLiteral("attSiNo"));
    EXPECT_EQ(m.testo, QStringLiteral(
                           "Congratulazioni! La Federazione Pallacanestro Italia vi ha proposto di guidare la sua nazionale ai Campionati "
                           "Europei! Accettate l'invito?"));
    EXPECT_EQ(ctx().IdSquadraUtente, club);
    EXPECT_EQ(SquadraGestita(), club);
    // The nation's coach is compared with the base database's row, so a refusal must leave team
    // 901's coach untouched.
    EXPECT_EQ(DbSav().scalar(QStringLiteral("SELECT Coach FROM %1 WHERE Id = 901").arg(TabSquadre())).toString(),
              DbSav().scalar(QStringLiteral("SELECT Coach FROM base.SQUADRE_BASE WHERE Id = 901")).toString());
    EXPECT_FALSE(schermi().contains(QStringLiteral("Convocazioni")));
    EXPECT_TRUE(schermi().contains(QStringLiteral("SorteggioEuropei")));
    EXPECT_TRUE(ctx().ModalitaNazionale);  // the draw's Continue
}

TEST_F(AvvioTorneo, OnlyAYesTakesTheNationalTeam) {
    // Anything but a yes (a box closed unanswered, a stray answer) keeps the club.
    for (const QString& risposta : {QString(), QStringLiteral("ANNULLA")}) {
        test::OpzioniTorneo o;
        o.italia = true;
        o.risposta = risposta;
        const int club = test::AvviaTorneoDiProva(o);
        ASSERT_GT(club, 0) << risposta.toStdString();
        EXPECT_EQ(autopilota().messaggi().front().tipo, QStringLiteral("attSiNo"));
        EXPECT_EQ(ctx().IdSquadraUtente, club) << risposta.toStdString();
        EXPECT_EQ(SquadraGestita(), club) << risposta.toStdString();
        EXPECT_FALSE(schermi().contains(QStringLiteral("Convocazioni"))) << risposta.toStdString();
        // Closed inside the loop because TearDown runs only once, after both answers.
        test::ChiudiCarrieraDiProva();
    }
}

TEST_F(AvvioTorneo, AcceptingMakesTheUserTheNationsCoachByHisOwnName) {
    test::OpzioniTorneo o;
    o.italia = true;
    o.formula = QStringLiteral("MOND");
    // The coach's name is set through o.prima; its apostrophe must reach team 901's Coach column
    // unchanged.
    o.prima = [] { ctx().NomeAllenatore = QStringLiteral("D'Annunzio"); };
    ASSERT_GT(test::AvviaTorneoDiProva(o), 0);
    EXPECT_TRUE(autopilota().messaggi().front().testo.endsWith(QStringLiteral("ai Campionati del Mondo! Accettate l'invito?")));
    EXPECT_EQ(ctx().IdSquadraUtente, 901);
    EXPECT_EQ(DbSav().scalar(QStringLiteral("SELECT Coach FROM %1 WHERE Id = 901").arg(TabSquadre())).toString(),
              QStringLiteral("D'Annunzio"));
    // Accepting opens the call-ups before the world draw, in that order.
    EXPECT_EQ(schermi().mid(0, 2), (QStringList{"Convocazioni", "SorteggioMondiali"}));
}

TEST_F(AvvioTorneo, NoTournamentWhenSwitchedOffUnknownOrShortOfNations) {
    // Switched off on the preferences screen: the planner opens.
    test::OpzioniTorneo o;
    // The BATCH setting with value NAZIO switches tournaments off, so the start returns 0 instead
    // of a club.
    o.prima = [] { DbSav().exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore) VALUES ('BATCH', 'NAZIO')").arg(TabImpostazioni())); };
    EXPECT_EQ(test::AvviaTorneoDiProva(o), 0);
    // The autopilot's record is emptied so the check sees only what ContinuaPremiAnnuali opens:
    // the friendlies planner first.
    autopilota().svuota();
    ContinuaPremiAnnuali();
    EXPECT_EQ(schermi().value(0), QStringLiteral("Amichevoli"));
    nienteScritto();
    test::ChiudiCarrieraDiProva();

    test::AvviaCarrieraDiProva("A");
    // An unknown formula is refused and writes nothing.
    EXPECT_FALSE(AvviaTorneoNazionali(QStringLiteral("COPPA")));
    nienteScritto();
    // Only twelve European nations have players: no European championship.
    DbSav().exec(QStringLiteral("UPDATE %1 SET Nazionale = 'XXX' WHERE Nazionale IN (SELECT Stato FROM %2 WHERE Id BETWEEN 914 AND 919)")
                     .arg(TabGiocatori(), TabSquadre()));
    autopilota().svuota();
    EXPECT_FALSE(AvviaTorneoNazionali(QStringLiteral("EURO")));
    // Too few nations stops the start before any invitation is shown.
    EXPECT_TRUE(autopilota().messaggi().isEmpty());  // nobody was asked
    nienteScritto();
    // The World championship takes nations of every continent: 24 of 26 are enough.
    EXPECT_TRUE(AvviaTorneoNazionali(QStringLiteral("OLIM")));
}

}  // namespace
