// The players table written again in club order once a season: every row
// comes back with every value as it was, each club's players together, and a
// club's day of updates then writes a few pages instead of one per player.
#include "season/OrdineGiocatori.h"

#include "core/Contesto.h"
#include "engine/CopiaRosa.h"
#include "support/FixtureCarriera.h"

#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

#include <QStringList>

using namespace corvana;
using test::FixtureCarriera;

namespace {

class OrdineGiocatori : public ::testing::Test {
protected:
    OrdineGiocatori() : f(FixtureCarriera::Opzioni{7, 3, false}) {}

    QString g() const { return f.tab(TabGiocatori); }

    void riordina() {
        Transazione t(f.sav());
        RiordinaGiocatori();
        t.conferma();
    }

    // Every row, by Id: each column's storage class and value.
    QStringList righe() {
        QStringList r;
        Cursore c = f.sav().query(QStringLiteral("SELECT * FROM %1 ORDER BY Id").arg(g()));
        while (c.next()) {
            QStringList campi;
            for (int i = 0; i < c.colonne(); ++i) {
                const Valore v = c.valore(i);
                campi << QStringLiteral("%1:%2").arg(static_cast<int>(v.tipo())).arg(v.toString());
            }
            r << campi.join(u'|');
        }
        return r;
    }

    // The Ids in stored order.
    QString ordine() {
        return f.valore(QStringLiteral("SELECT group_concat(Id, ' ') FROM (SELECT Id FROM %1 ORDER BY rowid)").arg(g())).toString();
    }

    // The pages a commit writes when every player of club `squadra` gets a new form.
    int pagineScritteDa(int squadra) {
        sqlite3* h = f.sav().handle();
        int scritte = 0, massimo = 0;
        sqlite3_db_status(h, SQLITE_DBSTATUS_CACHE_WRITE, &scritte, &massimo, 1);
        {
            Transazione t(f.sav());
            f.sav().exec(QStringLiteral("UPDATE %1 SET Forma = Forma - 1 WHERE Squadra = ?").arg(g()), {squadra});
            t.conferma();
        }
        sqlite3_db_status(h, SQLITE_DBSTATUS_CACHE_WRITE, &scritte, &massimo, 1);
        return scritte;
    }

    FixtureCarriera f;
};

TEST_F(OrdineGiocatori, EachClubsPlayersComeTogetherInIdOrderWithEveryValueAsItWas) {
    // Stored out of order: clubs interleaved, and a club's Ids not in the
    // order they were written. Values of every kind, Null and odd ones too.
    f.giocatore(9, 5, "C", 700);
    f.giocatore(2, 3, "PM", 812.5, {{"Nome", Valore::null()}, {"Cognome", QStringLiteral("D'Àngelo")}});
    f.giocatore(7, 999, "AG", 650, {{"Ritiro", 1}, {"Stipendio", QStringLiteral("n/d")}});
    f.giocatore(4, 5, "G", 640, {{"DATAINF", QStringLiteral("2008-01-03")}, {"SqPrestito", 3}});
    f.giocatore(1, 3, "AP", 900);
    f.giocatore(8, 995, "C", 720);
    f.giocatore(3, 3, "C", 700, {{"Forza", QStringLiteral("700")}});
    f.inserisci(g(), {{"Id", 6}, {"Squadra", Valore::null()}, {"Ruolo", "G"}});
    const QStringList prima = righe();
    ASSERT_EQ(prima.size(), 8);

    riordina();

    EXPECT_EQ(ordine(), "6 1 2 3 4 9 8 7") << "by club (Null first), then by Id";
    EXPECT_EQ(righe(), prima) << "every column of every row, its kind too";
    EXPECT_EQ(f.valore(QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
    // The table's indexes find the rows at their new places.
    EXPECT_EQ(
        f.valore(QStringLiteral("SELECT group_concat(Id, ' ') FROM (SELECT Id FROM %1 WHERE Squadra = 3 ORDER BY Posiz, Id)").arg(g()))
            .toString(),
        "1 2 3");
    EXPECT_EQ(f.valore(QStringLiteral("SELECT Cognome FROM %1 WHERE Id = 2").arg(g())).toString(), QStringLiteral("D'Àngelo"));
    // Done again, nothing moves.
    riordina();
    EXPECT_EQ(ordine(), "6 1 2 3 4 9 8 7");
    EXPECT_EQ(righe(), prima);
}

TEST_F(OrdineGiocatori, TheLineUpsCopyOfTheTableFollowsTheRowsToTheirNewPlaces) {
    for (int id = 1; id <= 40; ++id) f.giocatore(id, 3 + id % 4, "C", 600 + id % 3);
    copiarosa::righeAggiornate(f.sav(), g());
    riordina();
    const copiarosa::Specchio* copia = CopiaRosaAggiornata(f.sav(), g());
    ASSERT_NE(copia, nullptr);
    for (int squadra = 3; squadra <= 6; ++squadra) {
        EXPECT_EQ(RigheDelClub(*copia, squadra), 10u);
        // The copy's line-up candidates are the table's, row for row.
        QStringList dallaCopia, dallaTabella;
        for (const auto& v : copia->rosa(copia->club.value(squadra))) dallaCopia << QString::number(v.id);
        Cursore c = f.sav().query(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? ORDER BY Forza DESC, Id").arg(g()), {squadra});
        while (c.next()) dallaTabella << c.valore(0).toString();
        EXPECT_EQ(dallaCopia, dallaTabella) << "club " << squadra;
    }
}

TEST_F(OrdineGiocatori, AClubsUpdatesWriteAFewPagesOnceItsPlayersAreTogether) {
    // Twenty clubs of thirteen, signed one player at a time round the clubs,
    // as a career's transfers and youths leave them.
    constexpr int kSquadre = 20;
    for (int id = 1; id <= kSquadre * 13; ++id) f.giocatore(id, 100 + id % kSquadre, "C", 700);
    const int sparsi = pagineScritteDa(105);
    riordina();
    const int insieme = pagineScritteDa(105);
    EXPECT_GE(sparsi, 10) << "a page for nearly every player";
    EXPECT_LE(insieme, 4) << "the club's thirteen rows share a few pages";
}

}  // namespace
