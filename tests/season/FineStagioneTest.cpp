// The season end as a chain of steps on a season of the real base played to
// its last final: every step once and in order, nothing more when it is
// taken up again, and a stop inside any step (an error, or the process
// killed) resumes at that step and ends with a whole new season.
#include "SemeStagione.h"
#include "Stagioni.h"

#include "career/Carriere.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "matchday/Giornata.h"
#include "prematch/Amichevoli.h"
#include "season/FineStagione.h"
#include "support/StagioneGiocata.h"
#include "support/StatoCarriera.h"
#include "support/Supporto.h"
#include "support/TorneoDiProva.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

// The chain's steps by the numbers the marker stores, in the chain's order.
std::vector<int> NumeriDeiPassi() {
    std::vector<int> r;
    for (const PassoFineStagione p : kPassiFineStagione) r.push_back(static_cast<int>(p));
    return r;
}
// A case of the chain's steps named by the step's number, as it is stored.
std::string NomePasso(const ::testing::TestParamInfo<int>& i) { return "Passo" + std::to_string(i.param); }

int conta(const QString& sql, const Parametri& p = {}) { return DbSav().scalar(sql, p).toInt(); }

// What every finished season end leaves, whatever stopped it on the way:
// the simulator's checks of the new season, one archive and one ranking.
QStringList controlli(int anno) {
    QStringList r = sim::AnomalieNuovaStagione(anno);
    const int doppi = conta(
        QStringLiteral("SELECT count(*) FROM (SELECT Id FROM %1 WHERE Anno = ? AND Comp IN ('A','A2','B1A','B1B','B2A','B2B','B2C','B2D',"
                       "'C1A','C1B','C1C','C1D','C1E','C1F','C1G','C1H') GROUP BY Id HAVING count(*) <> 1)")
            .arg(TabSquadreStorico()),
        {anno});
    if (doppi > 0) r << QStringLiteral("%1 squadre senza un solo archivio di campionato").arg(doppi);
    const int archiviate =
        conta(QStringLiteral("SELECT count(DISTINCT Id) FROM %1 WHERE Anno = ? AND Comp IN ('A','A2')").arg(TabSquadreStorico()), {anno});
    if (archiviate != 34) r << QStringLiteral("%1 squadre di A e A2 archiviate invece di 34").arg(archiviate);
    const QString y = QString::number(anno);
    const QString tab = TabImpostazioni(), albo = TabAlbo(), coppe = TabCoppe();
    // What the summary stored and the steps after it read: the 32 moves, the
    // six Italian entrants, the ranking points, the champion and the coach's
    // three records, full European fields.
    const std::pair<QString, int> attese[] = {
        {QStringLiteral("SELECT count(*) FROM %1 WHERE Chiave = 'RANK' AND Valore = ?").arg(tab), 16},
        {QStringLiteral("SELECT count(*) FROM %1 WHERE Chiave = 'MOVIMENTO' AND Valore = ?").arg(tab), 32},
        {QStringLiteral("SELECT count(*) FROM %1 WHERE Chiave = 'POSTOEURO' AND Valore = ?").arg(tab), 6},
        {QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = 'A' AND Anno = ?").arg(albo), 1},
        {QStringLiteral("SELECT count(*) FROM %1 WHERE Serie LIKE 'X\\_%' ESCAPE '\\' AND Anno = ?").arg(albo), 3},
    };
    for (const auto& [sql, n] : attese)
        if (const int trovate = conta(sql, {y}); trovate != n)
            r << QStringLiteral("%1 righe invece di %2: %3").arg(trovate).arg(n).arg(sql);
    for (const auto& [coppa, n] : {std::pair{"EUR", 24}, std::pair{"ULE", 54}})
        if (const int iscritte = conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Compet = ?").arg(coppe), {QLatin1String(coppa)});
            iscritte != n)
            r << QStringLiteral("%1 iscritte a %2 invece di %3").arg(iscritte).arg(QLatin1String(coppa)).arg(n);
    return r;
}

// Row counts of the tables a season end writes, to see that a second call changes nothing.
QStringList conteggi() {
    QStringList r;
    for (const char* t : {"Calendario_", "Giocatori_", "Squadre_Storico_", "Giocatori_Storico_", "Albo_", "Coppe_", "Tab_", "News_",
                          "Finanze_", "Trasferimenti_"})
        r << QStringLiteral("%1 %2").arg(QLatin1String(t)).arg(conta(QStringLiteral("SELECT count(*) FROM %1").arg(Tab(QLatin1String(t)))));
    r << QStringLiteral("soldi %1")
             .arg(DbSav().scalar(QStringLiteral("SELECT sum(Soldi) FROM %1").arg(TabSquadre())).toDouble(), 0, 'f', 3);
    return r;
}

class FineStagioneGiocata : public ::testing::Test {
protected:
    void SetUp() override {
        QString errore;
        ASSERT_FALSE(test::StagioneGiocata(test::kSemeStagione, &errore).isEmpty()) << errore.toStdString();
        slot = test::AvviaStagioneGiocata(test::kSemeStagione, cartella.percorso());
        ASSERT_GT(slot, 0);
        ImpostaOsservatoreFineStagione([this](PassoFineStagione p) { passi.push_back(static_cast<int>(p)); });
    }
    void TearDown() override { test::ChiudiStagioneGiocata(); }

    test::CartellaGioco cartella;
    int slot = 0;
    std::vector<int> passi;
};

TEST_F(FineStagioneGiocata, EveryStepOnceInOrderThenTakingItUpAgainChangesNothing) {
    ASSERT_TRUE(FineStagioneDovuta());
    ASSERT_EQ(CaricaCarriera(slot), EsitoCaricamento::Caricata);
    EXPECT_EQ(passi, NumeriDeiPassi());
    const StatoFineStagione s = LeggiStatoFineStagione();
    EXPECT_EQ(s.anno, 2008);
    EXPECT_FALSE(s.inCorso());
    // The summer's tournament (the Olympic one of 2008) is played out: its
    // end opens the friendlies planner.
    EXPECT_GT(test::GiocaTorneo(), 0);
    EXPECT_EQ(controlli(2008).join(u'\n').toStdString(), "");
    EXPECT_FALSE(ctx().StagioneFinita) << "the friendlies planner starts the new season";

    const QStringList prima = conteggi();
    passi.clear();
    ProseguiFineStagione();
    EXPECT_FALSE(FineStagioneDaCompletare());
    EXPECT_TRUE(passi.empty());
    EXPECT_EQ(conteggi().join(u'\n').toStdString(), prima.join(u'\n').toStdString());
}

// The person at the friendlies planner leaves it open; every other screen
// goes to the autopilot.
struct PlannerAperto : PortaSchermi {
    int aperture = 0;
    bool conferma = false;
    void apri(const QString& nome, const ParametriSchermo& p) override {
        if (nome != QLatin1String("Amichevoli")) return autopilota().apri(nome, p);
        ++aperture;
        if (conferma) ConfermaAmichevoli({});
    }
};

TEST_F(FineStagioneGiocata, TheSeasonEndStaysOpenUntilTheSummerStarts) {
    // No summer tournament: the awards lead to the friendlies planner, left
    // open. A quit now must not lose the summer.
    DbSav().exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore) VALUES ('BATCH', 'NAZIO')").arg(TabImpostazioni()));
    PlannerAperto planner;
    porte().schermi = &planner;
    ASSERT_EQ(CaricaCarriera(slot), EsitoCaricamento::Caricata);
    EXPECT_EQ(planner.aperture, 1);
    EXPECT_EQ(LeggiStatoFineStagione().fatto, PassoFineStagione::Azzeramenti);
    EXPECT_TRUE(FineStagioneDaCompletare());
    // The day's advance brings the planner back, not the awards; its
    // confirmation closes the season end.
    planner.conferma = true;
    autopilota().svuota();
    EXPECT_EQ(ProseguiGiornata(), EsitoProsegui::Fermato);
    porte().schermi = nullptr;
    EXPECT_EQ(planner.aperture, 2);
    for (const SchermoRegistrato& r : autopilota().schermi()) EXPECT_NE(r.nome, "PremiAnnuali");
    EXPECT_EQ(LeggiStatoFineStagione().fatto, PassoFineStagione::Premi);
    EXPECT_FALSE(FineStagioneDaCompletare());
    EXPECT_FALSE(ctx().StagioneFinita);
}

class RipresaDopoUnErrore : public FineStagioneGiocata, public ::testing::WithParamInterface<int> {};

TEST_P(RipresaDopoUnErrore, TheStepRollsBackWholeAndTheChainResumesThere) {
    const auto passo = static_cast<PassoFineStagione>(GetParam());
    ImpostaGuastoFineStagione(passo, [] { throw ErroreDb(QStringLiteral("guasto di prova")); });
    // The career loads all the same, and says the season end stopped.
    EXPECT_EQ(CaricaCarriera(slot), EsitoCaricamento::Caricata);
    ASSERT_FALSE(autopilota().messaggi().isEmpty());
    EXPECT_TRUE(autopilota().messaggi().back().testo.contains(QStringLiteral("guasto di prova")));
    const StatoFineStagione fermo = LeggiStatoFineStagione();
    EXPECT_EQ(fermo.fatto, PassoPrima(passo));
    EXPECT_EQ(fermo.esiste, passo != kPassiFineStagione.front());
    EXPECT_TRUE(FineStagioneDaCompletare());

    // The next advance takes the season end up where it stopped.
    ImpostaGuastoFineStagione(PassoFineStagione::Nessuno, {});
    passi.clear();
    EXPECT_EQ(ProseguiGiornata(), EsitoProsegui::Fermato);
    ASSERT_FALSE(passi.empty());
    EXPECT_EQ(passi.front(), GetParam());
    EXPECT_EQ(passi.back(), static_cast<int>(kPassiFineStagione.back()));
    EXPECT_FALSE(FineStagioneDaCompletare());
    EXPECT_GT(test::GiocaTorneo(), 0);
    EXPECT_EQ(controlli(2008).join(u'\n').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Passi, RipresaDopoUnErrore, ::testing::ValuesIn(NumeriDeiPassi()), NomePasso);

// The played season's end, stopped inside `fermo` (none: run whole) and
// taken up again by the next advance: its tables as it leaves them.
QMap<QString, QByteArray> FineStagioneRipresaDopo(std::optional<PassoFineStagione> fermo) {
    test::CartellaGioco cartella;
    const int slot = test::AvviaStagioneGiocata(test::kSemeStagione, cartella.percorso());
    if (slot == 0) return {};
    if (fermo) ImpostaGuastoFineStagione(*fermo, [] { throw ErroreDb(QStringLiteral("guasto di prova")); });
    CaricaCarriera(slot);
    ImpostaGuastoFineStagione(PassoFineStagione::Nessuno, {});
    if (FineStagioneDaCompletare()) ProseguiGiornata();
    QMap<QString, QByteArray> r = FineStagioneDaCompletare() ? QMap<QString, QByteArray>{} : test::ImpronteTabelle(DbSav());
    test::ChiudiStagioneGiocata();
    return r;
}

// A step stopped after its work has drawn its random numbers (the groups,
// the staff who leave, the summer market, the retirements)
// draws the same ones again when it is taken up: the season ends as it
// would have without the stop, row for row.
TEST(RipresaDopoUnErroreStessaStagione, AStepTakenUpAgainDrawsWhatItDrewAndTheSeasonEndsAsWithoutTheStop) {
    QString errore;
    ASSERT_FALSE(test::StagioneGiocata(test::kSemeStagione, &errore).isEmpty()) << errore.toStdString();
    const QMap<QString, QByteArray> intera = FineStagioneRipresaDopo(std::nullopt);
    ASSERT_FALSE(intera.isEmpty());
    for (const PassoFineStagione p :
         {PassoFineStagione::Calendari, PassoFineStagione::Staff, PassoFineStagione::MercatoEstivo, PassoFineStagione::Ritiri}) {
        SCOPED_TRACE(static_cast<int>(p));
        const QMap<QString, QByteArray> ripresa = FineStagioneRipresaDopo(p);
        ASSERT_FALSE(ripresa.isEmpty());
        EXPECT_EQ(test::TabelleDiverse(ripresa, intera), "");
    }
}

class RipresaDopoUnaUccisione : public ::testing::TestWithParam<int> {};

TEST_P(RipresaDopoUnaUccisione, AKilledSeasonEndResumesAtLoadAndEndsWhole) {
    QString errore;
    ASSERT_FALSE(test::StagioneGiocata(test::kSemeStagione, &errore).isEmpty()) << errore.toStdString();
    QTemporaryDir dir;
    ASSERT_TRUE(test::CopiaStagioneGiocata(test::kSemeStagione, dir.path()));
    const QStringList comune{QStringLiteral("--folder"), dir.path(), QStringLiteral("--resume"), QStringLiteral("--seasons"),
                             QStringLiteral("1")};
    QString uscita;
    EXPECT_EQ(test::Simula(comune + QStringList{QStringLiteral("--kill-at-step"), QString::number(GetParam())}, &uscita), 9)
        << uscita.toStdString();
    EXPECT_EQ(test::Simula(comune, &uscita), 0) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains(QStringLiteral("anomalies=0"))) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains(QStringLiteral("Stagioni concluse: 1"))) << uscita.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Passi, RipresaDopoUnaUccisione, ::testing::ValuesIn(NumeriDeiPassi()), NomePasso);

}  // namespace
