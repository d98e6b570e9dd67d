// A write refused anywhere in the season's end, retried once it can be
// written, ends the season as the run without the refusal would have: each
// step of the chain on both summer roads (the national tournament, with the
// offer of a national team, and the friendlies planner), a retirement in the
// renewals step and a renewal's talks. What the undone work drew is put
// back with it, so the retry draws what the first try drew: every table
// matches row for row once the season end is over and thirty days into the
// new season, and so do the draws still to come.
#include "career/Carriere.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "frame/Ricostruzione.h"
#include "matchday/Giornata.h"
#include "matchday/UtenteAutomatico.h"
#include "platform/base/Casuale.h"
#include "platform/db/Database.h"
#include "season/FineStagione.h"
#include "support/StagioneGiocata.h"
#include "support/StatoCarriera.h"
#include "support/Supporto.h"

#include <gtest/gtest.h>

#include <array>

using namespace corvana;

namespace {

constexpr int kSeme = 7;
// A Serie A club in the middle of the table: the summer offers its coach a
// national team drawn among several, before the tournament is drawn.
constexpr int kSerieA = 20;

enum class Estate { Torneo, Amichevoli };

struct Caso {
    Estate estate;
    // The chain's own fault inside this step, before its commit.
    PassoFineStagione passo = PassoFineStagione::Nessuno;
    // Or a statement on the players the database refuses (a trigger's
    // event), from the renewals step on.
    const char* rifiuto = nullptr;
    // The user's expiring players retire instead of negotiating.
    bool ritiri = false;
    const char* nome = nullptr;
};

QString giocatori() { return Tab(QStringLiteral("Giocatori_")); }

void ArmaRifiuto(const char* evento) {
    DbSav().exec(QStringLiteral("CREATE TEMP TRIGGER rifiuto_di_prova BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'guasto di prova'); END")
                     .arg(QLatin1String(evento), giocatori()));
}
void DisarmaRifiuto() { DbSav().exec(QStringLiteral("DROP TRIGGER IF EXISTS temp.rifiuto_di_prova")); }

// Days of the new season as the simulator plays them: the tournament's, the
// friendlies' and the league's.
void GiocaGiorni(int n) {
    for (int g = 0; g < n; ++g) {
        const Pannelli p = RicostruisciPannelli();
        if (!p.dataTrovata) break;
        if (p.partita.giocaOggi) PreparaPartitaUtente();
        if (ProseguiGiornata() != EsitoProsegui::Giocato) break;
    }
}

struct Esito {
    QMap<QString, QByteArray> fine;    // the season end over
    QMap<QString, QByteArray> dopo;    // thirty days on
    std::array<double, 4> prossime{};  // the next draws
    bool fermata = false;              // the fault stopped the season end
    bool offerta = false;              // a national team was offered
};

Esito Percorri(const Caso& c, bool guasto) {
    Esito e;
    test::CartellaGioco cartella;
    const int slot = test::AvviaStagioneGiocata(kSeme, cartella.percorso(), kSerieA);
    if (slot == 0) return e;
    Database& db = DbSav();
    if (c.estate == Estate::Amichevoli)
        db.exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore) VALUES ('BATCH', 'NAZIO')").arg(Tab(QStringLiteral("Tab_"))));
    if (c.ritiri)
        db.exec(QStringLiteral("UPDATE %1 SET EtaMax = Eta WHERE Squadra = ? AND Durata <= 1").arg(giocatori()), {ctx().IdSquadraUtente});
    if (guasto && c.passo != PassoFineStagione::Nessuno)
        ImpostaGuastoFineStagione(c.passo, [] { throw ErroreDb(QStringLiteral("guasto di prova")); });
    if (guasto && c.rifiuto)
        ImpostaOsservatoreFineStagione([&c](PassoFineStagione p) {
            if (p == PassoFineStagione::ContoRovescia) ArmaRifiuto(c.rifiuto);
        });

    CaricaCarriera(slot);
    e.fermata = FineStagioneFermata();
    if (guasto) {
        // The disk has room again: the top bar's click takes it up.
        ImpostaGuastoFineStagione(PassoFineStagione::Nessuno, {});
        DisarmaRifiuto();
        RiprendiFineStagioneFermata();
    }
    for (const MessaggioRegistrato& m : autopilota().messaggi())
        if (m.testo.contains(QStringLiteral("vi ha proposto di guidare"))) e.offerta = true;
    if (!FineStagioneDaCompletare()) e.fine = test::ImpronteTabelle(db);
    GiocaGiorni(30);
    e.dopo = test::ImpronteTabelle(db);
    for (double& r : e.prossime) r = Rnd();
    test::ChiudiStagioneGiocata();
    return e;
}

std::string NomeCaso(const Caso& c) {
    if (c.nome) return c.nome;
    const int passo = static_cast<int>(c.passo);
    return (c.estate == Estate::Torneo ? "Torneo_" : "Amichevoli_") + std::string(passo < 10 ? "0" : "") + std::to_string(passo);
}
void PrintTo(const Caso& c, std::ostream* os) { *os << NomeCaso(c); }

class EstrazioniRiprese : public ::testing::TestWithParam<Caso> {};

TEST_P(EstrazioniRiprese, ARefusedWriteRetriedEndsAsWithoutTheRefusal) {
    const Caso& c = GetParam();
    QString errore;
    ASSERT_FALSE(test::StagioneGiocata(kSeme, &errore, kSerieA).isEmpty()) << errore.toStdString();
    const Esito intera = Percorri(c, false);
    ASSERT_FALSE(intera.fermata);
    ASSERT_FALSE(intera.fine.isEmpty());
    // The tournament's road draws the offer before the groups.
    EXPECT_EQ(intera.offerta, c.estate == Estate::Torneo);

    const Esito ripresa = Percorri(c, true);
    ASSERT_TRUE(ripresa.fermata) << "the fault never stopped the season end";
    ASSERT_FALSE(ripresa.fine.isEmpty()) << "the season end was not taken up to its end";
    EXPECT_EQ(test::TabelleDiverse(ripresa.fine, intera.fine), "");
    EXPECT_EQ(test::TabelleDiverse(ripresa.dopo, intera.dopo), "");
    EXPECT_EQ(ripresa.prossime, intera.prossime);
}

std::vector<Caso> Casi() {
    std::vector<Caso> r;
    for (int k = 1; k <= static_cast<int>(PassoFineStagione::Premi); ++k)
        for (const Estate e : {Estate::Torneo, Estate::Amichevoli}) r.push_back({e, static_cast<PassoFineStagione>(k)});
    // The youth who takes a retired player's place, and a renewal's answer
    // or the release that ends its talks.
    r.push_back({Estate::Torneo, PassoFineStagione::Nessuno, "INSERT", true, "Ritiro"});
    r.push_back({Estate::Torneo, PassoFineStagione::Nessuno, "UPDATE OF Durata", false, "Rinnovo"});
    return r;
}

INSTANTIATE_TEST_SUITE_P(Casi, EstrazioniRiprese, ::testing::ValuesIn(Casi()),
                         [](const ::testing::TestParamInfo<Caso>& i) { return NomeCaso(i.param); });

}  // namespace
