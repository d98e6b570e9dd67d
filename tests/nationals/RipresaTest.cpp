// A career stored during a tournament and loaded again: with the call-ups
// pending, in the middle of the groups and after the final. Each time the
// tournament goes on from where it stood and ends exactly once.
#include "career/Carriere.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/SquadreRiservate.h"
#include "nationals/CollegaNazionali.h"
#include "nationals/Convocazioni.h"
#include "nationals/FineTorneo.h"
#include "nationals/TorneoNazionale.h"
#include "support/CarrieraDiProva.h"
#include "support/Supporto.h"
#include "support/TorneoDiProva.h"

#include <gtest/gtest.h>

using namespace corvana;

namespace {

class Ripresa : public ::testing::Test {
protected:
    void TearDown() override { test::ChiudiCarrieraDiProva(); }
    // The game closed and the career loaded again: nothing of the context survives.
    static void ricarica() {
        const int slot = ctx().SlotCarriera;
        ctx().IdSquadraUtente = 0;
        ctx().ModalitaNazionale = false;
        autopilota().svuota();
        ASSERT_EQ(CaricaCarriera(slot), EsitoCaricamento::Caricata);
    }
    static QStringList schermi() {
        QStringList r;
        for (const SchermoRegistrato& s : autopilota().schermi()) r << s.nome;
        return r;
    }
    static int vincitori(const Torneo& t) {
        return DbSav()
            .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = ? AND Anno = '2007'").arg(TabAlbo()), {QLatin1String(t.albo)})
            .toInt();
    }
    static void finito(const Torneo& t, int club) {
        EXPECT_FALSE(TorneoInCorso());
        EXPECT_EQ(vincitori(t), 1);
        EXPECT_EQ(ctx().IdSquadraUtente, club);
        EXPECT_EQ(DbSav()
                      .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra BETWEEN ? AND ?").arg(TabGiocatori()),
                              {kPrimaNazionale, kUltimaNazionale})
                      .toInt(),
                  0);
        // Closing a calendar screen again ends nothing.
        EXPECT_FALSE(ChiudiCalendarioNazionale());
        EXPECT_EQ(vincitori(t), 1);
    }
    test::CartellaGioco cartella{true};
};

TEST_F(Ripresa, WithTheCallUpsPending) {
    test::OpzioniTorneo o;
    o.italia = true;
    o.formula = QStringLiteral("OLIM");
    // The user left the call-up screen open and closed the game.
    o.prima = [] { autopilota().registraSchermo(QStringLiteral("Convocazioni"), [](const ParametriSchermo&) {}); };
    const int club = test::AvviaTorneoDiProva(o);
    ASSERT_GT(club, 0);
    ASSERT_TRUE(ConvocazioniInSospeso());
    ricarica();
    EXPECT_EQ(ctx().IdSquadraUtente, 901);
    EXPECT_FALSE(ctx().ModalitaNazionale);
    EXPECT_EQ(schermi().value(schermi().size() - 1), QStringLiteral("Convocazioni"));
    // The call-ups made, the draw continued: the tournament plays on.
    CollegaNazionali();
    ASSERT_TRUE(ConvocaAutomaticamenteUtente());
    EXPECT_TRUE(ctx().ModalitaNazionale);
    EXPECT_GT(test::GiocaTorneo(), 0);
    finito(*TorneoDaFormula("OLIM"), club);
}

TEST_F(Ripresa, InTheMiddleOfTheGroups) {
    test::OpzioniTorneo o;
    o.italia = true;
    const int club = test::AvviaTorneoDiProva(o);
    ASSERT_GT(club, 0);
    int giorni = 0;
    EXPECT_EQ(test::GiocaTorneo([&] { return giorni++ == 2; }), 2);
    ricarica();
    EXPECT_EQ(ctx().IdSquadraUtente, 901);
    EXPECT_TRUE(ctx().ModalitaNazionale);
    EXPECT_TRUE(schermi().filter(QStringLiteral("Calendario")).isEmpty());
    EXPECT_FALSE(schermi().contains(QStringLiteral("Convocazioni")));
    EXPECT_GT(test::GiocaTorneo(), 0);
    finito(*TorneoDaFormula("EURO"), club);
}

TEST_F(Ripresa, AfterTheFinal) {
    test::OpzioniTorneo o;
    o.formula = QStringLiteral("MOND");
    const int club = test::AvviaTorneoDiProva(o);
    ASSERT_GT(club, 0);
    // The user closed the game with the calendar screen of the final open.
    autopilota().registraSchermo(QStringLiteral("CalendarioMondiali"), [](const ParametriSchermo&) {});
    test::GiocaTorneo([] { return FinaleNazionaliGiocata(); });
    ASSERT_TRUE(FinaleNazionaliGiocata());
    EXPECT_EQ(vincitori(*TorneoDaFormula("MOND")), 0);
    CollegaNazionali();  // the next run closes its screens again
    ricarica();
    // The load opened the calendar screen, whose close ended the tournament.
    EXPECT_TRUE(schermi().contains(QStringLiteral("CalendarioMondiali")));
    EXPECT_TRUE(schermi().contains(QStringLiteral("Amichevoli")));
    EXPECT_FALSE(ctx().ModalitaNazionale);
    finito(*TorneoDaFormula("MOND"), club);
}

}  // namespace
