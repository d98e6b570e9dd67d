// The pre-match screen lists the twelve the live match fields. A Serie A
// career loaded from the menu and played by clicks to the desk of a league
// day (the autopilot off, the game's own message box); there a club's offer
// for one of the user's starters, which the player accepts on the contracts
// screen the day's button opens: the sold player's place in the line-up is
// left empty, and the fit player beyond the twelfth place moves up into the
// twelve. The advance opens the pre-match screen, whose Continue plays the
// match live on TV: each club's available players on the screen (court and
// bench) are the players on the live match's box score.
#include "core/Contesto.h"
#include "engine/Partita.h"
#include "engine/screens/Gara.h"
#include "platform/db/Database.h"
#include "prematch/screens/PrePartita.h"
#include "support/AppSchermi.h"
#include "support/Giocatore.h"
#include "support/StagioneGiocata.h"

#include <QLabel>
#include <QTableWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

using namespace corvana;

namespace {

constexpr int kSeme = 7;
constexpr int kClub = 12;    // Felvetri Cantù, Serie A
constexpr int kGiorni = 60;  // the played days: the desk in the season, before a league day

int Conta(const QString& sql, const Parametri& p) { return DbSav().scalar(sql, p).toInt(); }

// A label's whole text: a name cut to its place keeps it in its tooltip.
QString Intero(const QLabel* l) { return l->toolTip().isEmpty() ? l->text() : l->toolTip(); }

TEST(PrePartitaInCampo, AfterTheSaleOfAStarterTheScreenListsTheTwelveOfTheBoxScore) {
    QString errore;
    ASSERT_FALSE(test::StagioneGiocata(kSeme, &errore, kClub, kGiorni).isEmpty()) << errore.toStdString();
    test::Giocatore g(kSeme);
    ASSERT_TRUE(test::CopiaStagioneGiocata(kSeme, g.cartella().percorso(), kClub, kGiorni));
    g.caricaLaPrimaCarriera();
    // By club: the surnames the screen lists, and the names on the box score.
    std::map<int, QStringList> sulloSchermo, nelTabellino;
    g.passo(QStringLiteral("PrePartita"), [&](QWidget* s) {
        auto* p = static_cast<PrePartita*>(s);
        for (const PrePartita::Pannello& lato : p->Pannelli) {
            QStringList& nomi = sulloSchermo[lato.Nome->property("Tag").toInt()];
            for (const QLabel* l : lato.Disponibili)
                if (!Intero(l).isEmpty()) nomi << Intero(l);
        }
        if (p->Label2->text() != QLatin1String("Tv")) test::Clicca(p->cmdScore);  // the match on TV
        test::Clicca(p->SSCommand10);
    });
    g.osservaSchermi([&](QWidget* s) {
        auto* gara = qobject_cast<Gara*>(s);
        if (!gara || !gara->terminata()) return;
        for (int lato = 0; lato < 2; ++lato) {
            const QTableWidget* t = gara->Tabellino[static_cast<size_t>(lato)];
            QStringList& nomi = nelTabellino[lato == 0 ? gara->partita().IdCasa : gara->partita().IdOspiti];
            for (int r = 0; r < 12; ++r)  // the players' rows, the team's totals below them
                if (const QTableWidgetItem* it = t->item(r, 1); it && !it->text().isEmpty()) nomi << it->text();
        }
    });
    g.avvia();
    ASSERT_TRUE(g.giocaFinoAllaPartita([](const QString& serie) { return serie == QLatin1String("A"); }, 300)) << g.errore().toStdString();
    const Data giorno = ctx().DataCorrente;
    const int utente = ctx().IdSquadraUtente;
    const QString gio = Tab(QStringLiteral("Giocatori_"));

    // A club with room makes an offer for the starter of the third place,
    // as the market's monthly round leaves it.
    const int venduto = Conta(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? AND Posiz = 3").arg(gio), {utente});
    const int compratore = Conta(QStringLiteral("SELECT S.Id FROM %1 S WHERE S.Id > 2 AND S.Id < 900 AND S.Id <> ? AND "
                                                "(SELECT count(*) FROM %2 G WHERE G.Squadra = S.Id) < 17 ORDER BY S.Id LIMIT 1")
                                     .arg(Tab(QStringLiteral("Squadre_")), gio),
                                 {utente});
    ASSERT_GT(venduto, 0);
    ASSERT_GT(compratore, 0);
    // the squad keeps more than thirteen players, so that the player sells
    ASSERT_GT(Conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra = ?").arg(gio), {utente}), 13);
    DbSav().exec(QStringLiteral("UPDATE %1 SET Mercato = ? WHERE Id = ?").arg(gio), {compratore, venduto});

    g.gioca([&] { return ctx().DataCorrente > giorno; }, 100);
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    // Sold, his place left empty: eleven fit players in the first twelve
    // places, and fit ones beyond them.
    ASSERT_EQ(Conta(QStringLiteral("SELECT Squadra FROM %1 WHERE Id = ?").arg(gio), {venduto}), compratore);
    const QString inForma = QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra = ? AND DATAINF IS NULL AND Forma <> 0 AND ").arg(gio);
    ASSERT_EQ(Conta(inForma + QStringLiteral("Posiz BETWEEN 1 AND 12"), {utente}), 11);
    ASSERT_GT(Conta(inForma + QStringLiteral("Posiz > 12"), {utente}), 0);

    // Each club's twelve, on the screen as on the box score ("Cognome Nome").
    ASSERT_EQ(nelTabellino.size(), 2u);
    ASSERT_TRUE(nelTabellino.count(utente));
    for (const auto& [club, nomi] : nelTabellino) {
        SCOPED_TRACE(club == utente ? "the user's club" : "the opponent");
        const QStringList& visti = sulloSchermo[club];
        EXPECT_EQ(nomi.size(), 12);
        EXPECT_EQ(visti.size(), nomi.size()) << visti.join(u',').toStdString() << " | " << nomi.join(u',').toStdString();
        for (const QString& cognome : visti) {
            const bool inCampo = std::any_of(nomi.begin(), nomi.end(), [&](const QString& n) { return n.startsWith(cognome + u' '); });
            EXPECT_TRUE(inCampo) << cognome.toStdString() << " on the screen is not on the box score: " << nomi.join(u',').toStdString();
        }
    }
}

}  // namespace
