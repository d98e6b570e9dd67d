// The user's negotiations on a new career of the generated base: stored on
// the market as the screen stores them, answered by the daily update's step.
#include "clubupdate/Collegamenti.h"
#include "clubupdate/Trattative.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "market/Mercato.h"
#include "market/Offerta.h"
#include "market/TrattativeInCorso.h"
#include "support/CarrieraDiProva.h"
#include "support/Supporto.h"

#include <QSet>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

using namespace corvana;

namespace {

class TrattativeCarriera : public ::testing::Test {
protected:
    void SetUp() override { utente = test::AvviaCarrieraDiProva(); }
    void TearDown() override { test::ChiudiCarrieraDiProva(); }

    long long conta(const QString& sql, const Parametri& p = {}) { return DbSav().scalar(sql, p).toLong(); }
    long long giocatoriDi(int club) {
        return conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Squadra = ?").arg(TabGiocatori()), {club});
    }
    int squadraDi(int id) {
        return DbSav().scalar(QStringLiteral("SELECT Squadra FROM %1 WHERE Id = ?").arg(TabGiocatori()), {id}).toInt();
    }
    // QString::arg fills every %1, so a statement with a subquery names the players table in both
    // places.
    void esegui(const QString& sql, const Parametri& p = {}) { DbSav().exec(sql.arg(TabGiocatori()), p); }
    QStringList notizie(const char* oggetto) {
        QStringList r;
        Cursore c = DbSav().query(QStringLiteral("SELECT Descrizione FROM %1 WHERE Oggetto = ? ORDER BY rowid").arg(TabNews()),
                                  {QLatin1String(oggetto)});
        while (c.next()) r << c.valore(0).toString();
        return r;
    }

    // The cheapest player stronger than `forzaMinima` at a club of the
    // user's league with 13 players or more that `esclusi` does not hold.
    std::optional<RigaMercato> obiettivo(QSet<int>& esclusi, double forzaMinima = 0) {
        // Ties on price keep the first player found, since only a strictly lower price replaces
        // the choice.
        std::optional<RigaMercato> scelto;
        for (const SquadraMercato& s : SquadreLega(LegaDellaSerie(LeggiSerieSquadra(utente).toString()))) {
            if (esclusi.contains(s.id) || giocatoriDi(s.id) < 13) continue;
            for (const RigaMercato& r : GiocatoriSquadra(s.id))
                if (r.prezzo > 0 && r.forza > forzaMinima && (!scelto || r.prezzo < scelto->prezzo)) scelto = r;
        }
        // The chosen club goes into esclusi, so the next call takes a player from another club.
        // When nothing is found, esclusi stays as it was.
        if (scelto) esclusi.insert(scelto->squadra);
        return scelto;
    }
    // An offer above the price by more than a tenth: always accepted.
    static double offerta(const RigaMercato& r) { return std::ceil(r.prezzo * 1.2) + 1; }
    // Offers `migliaia` for him, as the market screen stores a negotiation.
    void negozia(const RigaMercato& r, double migliaia) {
        Affare a;
        ScegliObiettivo(a, r);
        // Amounts here are in thousands, like the club's cash, while ImpostaOfferta takes the full
        // amount. A price of 150 gives offerta 181, sent as 181000.
        ASSERT_TRUE(ImpostaOfferta(a, migliaia * 1000));
        ASSERT_EQ(InviaOfferta(a), EsitoOfferta::Memorizzata) << r.cognome.toStdString();
    }
    // The waits run out: every negotiation is answered at the next update.
    void scadute() { DbSav().exec(QStringLiteral("UPDATE %1 SET Settimane = 0").arg(TabMercato())); }

    // As a member, the folder is built before SetUp starts the career and outlives TearDown.
    test::CartellaGioco cartella{true};
    int utente = 0;
};

TEST_F(TrattativeCarriera, SameDayAnswersSpendTheCashInTheOrderTheyWereMade) {
    // Four offers on one day, each affordable alone with the club's 2,000 k€,
    // together well beyond them.
    DbSav().exec(QStringLiteral("UPDATE %1 SET Soldi = 2000 WHERE Id = ?").arg(TabSquadre()), {utente});
    // The cash is read back after the update, so the checks below use the value that the answering
    // step spends from.
    const double cassa = CassaSquadra();
    QSet<int> club;
    std::vector<RigaMercato> bersagli;
    double totale = 0;
    for (int i = 0; i < 4; ++i) {
        // Each call excludes the club just used, so the four targets come from four clubs.
        const std::optional<RigaMercato> r = obiettivo(club);
        ASSERT_TRUE(r);
        ASSERT_LE(offerta(*r), cassa);
        bersagli.push_back(*r);
        totale += offerta(*r);
        negozia(*r, offerta(*r));
    }
    // The total exceeds the cash, so at least one answer must fail.
    ASSERT_GT(totale, cassa);
    ASSERT_EQ(NumeroTrattative(), 4);
    scadute();
    // Only after this call are the answers made; it spends the cash in one pass.
    VerificaOfferte();

    // In the order they were made, each against what the earlier ones left.
    EXPECT_EQ(NumeroTrattative(), 0);
    // Replays the answers in order without stopping at a failure. With 2,000 and offers of 900,
    // 800, 500 and 300, the first two leave 300, the 500 offer fails, and the 300 offer still
    // passes.
    double resta = cassa, spesi = 0;
    QStringList attese;
    for (const RigaMercato& r : bersagli) {
        if (offerta(r) <= resta) {
            resta -= offerta(r);
            spesi += offerta(r);
            EXPECT_EQ(squadraDi(r.id), utente) << r.cognome.toStdString();
        } else {
            EXPECT_EQ(squadraDi(r.id), r.squadra) << r.cognome.toStdString();
            attese << QStringLiteral("La trattativa per il giocatore ") + r.cognome;
        }
    }
    // Each single offer fits the cash, so the first always succeeds and fewer than four fail.
    ASSERT_GE(attese.size(), 1);
    ASSERT_LT(attese.size(), 4);
    EXPECT_EQ(notizie("Ingaggio giocatore").size(), 4 - attese.size());
    const QStringList saltate = notizie("Trattativa saltata");
    ASSERT_EQ(saltate.size(), attese.size());
    // Failed-deal news come in rowid order and must match the replay's failures one to one.
    for (int i = 0; i < saltate.size(); ++i) {
        EXPECT_TRUE(saltate[i].startsWith(attese[i])) << saltate[i].toStdString();
        EXPECT_TRUE(saltate[i].endsWith(QStringLiteral("non ci sono fondi sufficienti!"))) << saltate[i].toStdString();
    }
    EXPECT_DOUBLE_EQ(CassaSquadra(), cassa - spesi);
    EXPECT_GE(CassaSquadra(), 0);
    // The market rows of the finance table sum to minus what was paid.
    EXPECT_DOUBLE_EQ(DbSav().scalar(QStringLiteral("SELECT SUM(Importo) FROM %1 WHERE Tipo = 'Mercato'").arg(TabFinanze())).toDouble(),
                     -spesi);
}

TEST_F(TrattativeCarriera, TheContractLimitAndTheSellersSquadAreThoseOfTheDayOfTheAnswer) {
    QSet<int> club;
    const std::optional<RigaMercato> primo = obiettivo(club);
    ASSERT_TRUE(primo);
    negozia(*primo, offerta(*primo));
    // Meanwhile players lent out bring the contracts to 24.
    const long long contratti =
        conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Squadra = ? OR SqPrestito = ?").arg(TabGiocatori()), {utente, utente});
    ASSERT_LT(contratti, 24);
    // Club 995's lowest ids are lent to the user, just enough to reach 24.
    esegui(QStringLiteral("UPDATE %1 SET SqPrestito = ? WHERE Id IN (SELECT Id FROM %1 WHERE Squadra = 995 ORDER BY Id LIMIT ?)"),
           {utente, 24 - contratti});
    scadute();
    // The limit is checked when the answer is made, so an offer sent below 24 is now turned down.
    VerificaOfferte();
    EXPECT_EQ(squadraDi(primo->id), primo->squadra);
    ASSERT_EQ(notizie("Trattativa saltata").size(), 1);
    EXPECT_TRUE(notizie("Trattativa saltata")[0].endsWith(QString::fromUtf8("avete già 24 giocatori sotto contratto!")));
    // Undoing the loans keeps the limit from blocking the second deal.
    esegui(QStringLiteral("UPDATE %1 SET SqPrestito = 0 WHERE SqPrestito = ? AND Squadra = 995"), {utente});

    // A seller left with ten players since the offer refuses it.
    const std::optional<RigaMercato> secondo = obiettivo(club);
    ASSERT_TRUE(secondo);
    const double prima = CassaSquadra();
    negozia(*secondo, offerta(*secondo));
    // The seller's weakest players other than the target move to club 995 until exactly ten
    // remain.
    esegui(
        QStringLiteral("UPDATE %1 SET Squadra = 995 WHERE Id IN (SELECT Id FROM %1 WHERE Squadra = ? AND Id <> ? ORDER BY Forza LIMIT ?)"),
        {secondo->squadra, secondo->id, giocatoriDi(secondo->squadra) - 10});
    ASSERT_EQ(giocatoriDi(secondo->squadra), 10);
    scadute();
    VerificaOfferte();
    EXPECT_EQ(squadraDi(secondo->id), secondo->squadra);
    EXPECT_EQ(giocatoriDi(secondo->squadra), 10);
    // The refused deal pays nothing, so the cash is unchanged.
    EXPECT_DOUBLE_EQ(CassaSquadra(), prima);
    const QStringList rifiuti = notizie("Offerta rifiutata");
    ASSERT_EQ(rifiuti.size(), 1);
    EXPECT_TRUE(rifiuti[0].startsWith(QStringLiteral("La Società ") + LeggiNomeCompletoSquadra(secondo->squadra).toString() +
                                      QStringLiteral(" ha rifiutato la vostra offerta per il giocatore ") + secondo->cognome));
    EXPECT_TRUE(rifiuti[0].endsWith(QString::fromUtf8("non può restare con meno di 10 giocatori.")));

    // Nor does it lend one at once: the deal is turned down as any refused deal.
    const int prestito =
        DbSav()
            .scalar(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? AND Id <> ? ORDER BY Id LIMIT 1").arg(TabGiocatori()),
                    {secondo->squadra, secondo->id})
            .toInt();
    esegui(QStringLiteral("UPDATE %1 SET Mercato = 2 WHERE Id = ?"), {prestito});
    RigaMercato riga;  // his row of the loan list
    riga.id = prestito;
    riga.squadra = secondo->squadra;
    riga.prezzo = 10;
    riga.tipo = TipoAffare::Prestito;
    Affare a;
    ScegliObiettivo(a, riga);
    // Clearing earlier messages makes back() hold this offer's answer.
    autopilota().svuota();
    // The loan is answered at once rather than stored, and refused with the seller still at ten.
    EXPECT_EQ(InviaOfferta(a), EsitoOfferta::Rifiutata);
    EXPECT_EQ(squadraDi(prestito), secondo->squadra);
    EXPECT_EQ(giocatoriDi(secondo->squadra), 10);
    ASSERT_FALSE(autopilota().messaggi().empty());
    EXPECT_EQ(autopilota().messaggi().back().testo,
              QStringLiteral("La Società ") + LeggiNomeCompletoSquadra(secondo->squadra).toString() +
                  QStringLiteral(" considera la vostra offerta di Mercato inadeguata alla contrattazione"));
}

TEST_F(TrattativeCarriera, ASigningThatTakesTheRosterToNineteenReleasesTheWeakestWithHisNewsAndLogRow) {
    // 18 players: the strongest of the pool make up the number.
    const long long n = giocatoriDi(utente);
    ASSERT_LE(n, 18);
    // The strongest players of club 995, lower id first on ties, fill the roster to exactly 18.
    esegui(QStringLiteral("UPDATE %1 SET Squadra = ? WHERE Id IN (SELECT Id FROM %1 WHERE Squadra = 995 ORDER BY Forza DESC, Id LIMIT ?)"),
           {utente, 18 - n});
    FormazioneClub(utente);
    ASSERT_EQ(giocatoriDi(utente), 18);
    int debole = 0;
    QString cognome;
    double forza = 0;
    {
        // The weakest player is taken by strength, with ties going to the lower id, as the release
        // is expected to choose.
        Cursore c = DbSav().query(
            QStringLiteral("SELECT Id, Cognome, Forza FROM %1 WHERE Squadra = ? ORDER BY Forza, Id LIMIT 1").arg(TabGiocatori()), {utente});
        ASSERT_TRUE(c.next());
        debole = c.valore(0).toInt();
        cognome = c.valore(1).toString();
        forza = c.valore(2).toDouble();
    }
    esegui(QStringLiteral("UPDATE %1 SET PG = 5, PT = 40 WHERE Id = ?"), {debole});  // his season so far

    QSet<int> club;
    // The target is stronger than the weakest player, so the newcomer cannot be the one released.
    const std::optional<RigaMercato> r = obiettivo(club, forza);
    ASSERT_TRUE(r);
    negozia(*r, offerta(*r));
    scadute();
    VerificaOfferte();

    EXPECT_EQ(squadraDi(r->id), utente);
    EXPECT_EQ(giocatoriDi(utente), 18);
    // The released player moves to club 999, and a transfer row from the user's club to 999 logs
    // it.
    EXPECT_EQ(squadraDi(debole), 999);
    EXPECT_EQ(
        conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Gioc = ? AND Da = ? AND A = 999").arg(TabTrasferimenti()), {debole, utente}),
        1);
    const QStringList svincoli = notizie("Giocatore svincolato");
    ASSERT_EQ(svincoli.size(), 1);
    EXPECT_TRUE(svincoli[0].startsWith(QStringLiteral("Il giocatore ") + cognome)) << svincoli[0].toStdString();
    // his statistics went to the archive and start again from 0
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Id = ? AND PG = 5").arg(TabGiocatoriStorico()), {debole}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT PG FROM %1 WHERE Id = ?").arg(TabGiocatori()), {debole}), 0);
}

}  // namespace
