// The season archive: a player's history lines (at a change of club and at
// the season's end), a club's season rows, and the season end's pass over
// every player and club, once.
#include "core/Contesto.h"
#include "season/ArchivioStagione.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>

using namespace corvana;
using test::FixtureCarriera;

namespace {

struct Riga {
    QString serie;
    int team, progr, anno;
    bool operator==(const Riga&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Riga& r) {
    return os << r.serie.toStdString() << " team " << r.team << " progr " << r.progr << " anno " << r.anno;
}

class Archivio : public ::testing::Test {
protected:
    std::vector<Riga> righe(int id) {
        std::vector<Riga> r;
        Cursore c = f.sav().query(
            QStringLiteral("SELECT Serie, Team, Progr, Anno FROM %1 WHERE Id = ? ORDER BY rowid").arg(f.tab(TabGiocatoriStorico)), {id});
        while (c.next()) r.push_back({c.valore(0).toString(), c.valore(1).toInt(), c.valore(2).toInt(), c.valore(3).toInt()});
        return r;
    }
    void statistiche(int id, int pg, int pt, const TabellaDiCarriera& tabella = TabGiocatori) {
        f.sav().exec(QStringLiteral("UPDATE %1 SET PG = ?, PT = ?, MINU = ? WHERE Id = ?").arg(f.tab(tabella)), {pg, pt, 20 * pg, id});
    }
    int pg(int id, const TabellaDiCarriera& tabella = TabGiocatori) {
        return f.valore(QStringLiteral("SELECT PG FROM %1 WHERE Id = ?").arg(f.tab(tabella)), {id}).toInt();
    }
    // The club's season rows of `anno`: (Comp, piaz).
    std::vector<std::pair<QString, QString>> squadra(int id, int anno = 2008) {
        std::vector<std::pair<QString, QString>> r;
        Cursore c = f.sav().query(
            QStringLiteral("SELECT Comp, piaz FROM %1 WHERE Id = ? AND Anno = ? ORDER BY rowid").arg(f.tab(TabSquadreStorico)), {id, anno});
        while (c.next()) r.emplace_back(c.valore(0).toString(), c.valore(1).toString());
        return r;
    }
    void serie(const char* codice, int progr, int casa, int ospiti, int passa) {
        f.inserisci(f.tab(TabSeriePlayoff),
                    {{"Serie", codice}, {"Progr", progr}, {"Casa", casa}, {"Ospiti", ospiti}, {"V", 0}, {"P", 0}, {"Passa", passa}});
    }
    FixtureCarriera f;
};

// One player's lines: league and cup, each only when he played; the season
// end's "_@" codes keep his figures, a change of club clears them; the pools
// get no line; the running number goes on from his last line.
TEST_F(Archivio, LeRigheDiUnGiocatore) {
    struct Caso {
        const char* nome;
        int squadra, partite, partiteCoppa;  // -1: no cup row
        int progrPrima, fine, anno;
        std::vector<Riga> attese;
        bool azzerate;
    };
    const Caso casi[] = {
        {"20 league games at the season's end", 3, 20, -1, 0, -1, 2008, {{"A_@", 3, 1, 2008}}, false},
        {"and 3 cup games", 3, 20, 3, 0, -1, 2008, {{"A_@", 3, 1, 2008}, {"COP_@", 3, 1, 2008}}, false},
        {"cup games only", 3, 0, 5, 0, -1, 2008, {{"COP_@", 3, 1, 2008}}, false},
        {"an A2 club's player", 21, 12, -1, 0, -1, 2008, {{"A2_@", 21, 1, 2008}}, false},
        {"sold in January", 3, 15, 2, 0, 0, 2008, {{"A", 3, 1, 2008}, {"COP", 3, 1, 2008}}, true},
        {"history up to 4", 3, 20, -1, 4, -1, 2008, {{"A_@", 3, 5, 2008}}, false},
        {"year 0: the calendar's last date", 3, 9, -1, 0, 0, 0, {{"A", 3, 1, 2008}}, true},
        {"signed from the free agents", 999, 7, 1, 0, 0, 0, {}, true},
        {"no games at all", 3, 0, 0, 0, -1, 2008, {}, false},
    };
    f.partita("2008-06-17", "FP", 3, 4, 80, 70);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        f.sav().exec(QStringLiteral("DELETE FROM %1").arg(f.tab(TabGiocatoriStorico)));
        f.sav().exec(QStringLiteral("DELETE FROM %1").arg(f.tab(TabGiocatoriCoppe)));
        f.sav().exec(QStringLiteral("UPDATE %1 SET Squadra = ? WHERE Id = 1").arg(f.tab(TabGiocatori)), {c.squadra});
        statistiche(1, c.partite, 10 * c.partite);
        if (c.partiteCoppa >= 0) {
            f.inserisci(f.tab(TabGiocatoriCoppe), {{"Id", 1}});
            statistiche(1, c.partiteCoppa, 5, TabGiocatoriCoppe);
        }
        for (int p = 1; p <= c.progrPrima; ++p)
            f.inserisci(f.tab(TabGiocatoriStorico), {{"Id", 1}, {"PG", 1}, {"Anno", 2000 + p}, {"Serie", "A"}, {"Team", 3}, {"Progr", p}});
        StoricizzaGiocatore(1, c.fine, c.anno);
        std::vector<Riga> r = righe(1);
        r.erase(r.begin(), r.begin() + c.progrPrima);
        EXPECT_EQ(r, c.attese);
        EXPECT_EQ(pg(1), c.azzerate ? 0 : c.partite);
        if (c.partiteCoppa >= 0) {
            EXPECT_EQ(pg(1, TabGiocatoriCoppe), c.azzerate ? 0 : c.partiteCoppa);
        }
    }
    // The lines carry the figures of the row they come from.
    f.sav().exec(QStringLiteral("DELETE FROM %1").arg(f.tab(TabGiocatoriStorico)));
    statistiche(2, 20, 310);
    StoricizzaGiocatore(2, -1, 2008);
    EXPECT_EQ(f.valore(QStringLiteral("SELECT PT FROM %1 WHERE Id = 2").arg(f.tab(TabGiocatoriStorico))).toInt(), 310);
    EXPECT_EQ(f.valore(QStringLiteral("SELECT MINU FROM %1 WHERE Id = 2").arg(f.tab(TabGiocatoriStorico))).toInt(), 400);
}

// Sold in January, then the season's end: a plain line for the old club, an
// "_@" line for the new one, the next number.
TEST_F(Archivio, CeduteInStagioneEPoiFineStagione) {
    statistiche(1, 15, 150);
    StoricizzaGiocatore(1, 0, 2008);
    f.sav().exec(QStringLiteral("UPDATE %1 SET Squadra = 21 WHERE Id = 1").arg(f.tab(TabGiocatori)));
    statistiche(1, 10, 80);
    StoricizzaGiocatore(1, -1, 2008);
    EXPECT_EQ(righe(1), (std::vector<Riga>{{"A", 3, 1, 2008}, {"A2_@", 21, 2, 2008}}));
    EXPECT_EQ(f.valore(QStringLiteral("SELECT PT FROM %1 WHERE Progr = 2 AND Id = 1").arg(f.tab(TabGiocatoriStorico))).toInt(), 80);
}

// Players move while their clubs' players are being walked (releases,
// trades): each archive under the open query goes through.
TEST_F(Archivio, SottoUnaLetturaAperta) {
    for (int id = 1; id <= 6; ++id) statistiche(id, id, 10);
    Cursore c = f.sav().query(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = 3 ORDER BY Id").arg(f.tab(TabGiocatori)));
    int n = 0;
    while (c.next()) {
        EXPECT_NO_THROW(StoricizzaGiocatore(c.valore(0).toInt(), 0, 2008));
        ++n;
    }
    EXPECT_EQ(n, 6);
    EXPECT_EQ(f.conta(f.tab(TabGiocatoriStorico), "Serie = 'A' AND Anno = 2008"), 6);
}

// A club's season rows, one club per case: its league and place, its
// play-offs or play-outs, a national team's summer, its European cup.
TEST_F(Archivio, LeRigheDiUnaSquadra) {
    using Righe = std::vector<std::pair<QString, QString>>;
    for (int id = 101; id <= 116; ++id) f.squadra(id, QStringLiteral("S%1").arg(id), "X", "A", {{"Posizione", id - 100}});
    f.sav().exec(QStringLiteral("UPDATE %1 SET Serie = 'B1B' WHERE Id IN (111, 112, 113)").arg(f.tab(TabSquadre)));
    f.sav().exec(QStringLiteral("UPDATE %1 SET Serie = 'B2A' WHERE Id IN (104, 105, 106, 114, 115, 116)").arg(f.tab(TabSquadre)));
    f.sav().exec(QStringLiteral("UPDATE %1 SET Serie = 'B1A' WHERE Id = 103").arg(f.tab(TabSquadre)));
    // Serie A: 101 lost the final to 102 after the quarter-finals and semi-finals.
    serie("QP", 5, 101, 120, 101);
    serie("SP", 9, 101, 120, 101);
    serie("FP", 11, 102, 101, 102);
    f.partita("2008-05-16", "QP", 101, 120, 80, 70);
    f.partita("2008-05-26", "SP", 101, 120, 80, 70);
    f.partita("2008-06-05", "FP", 102, 101, 80, 70);
    f.partita("2008-06-07", "FP", 101, 102, 70, 80);
    // B1: 103 out in the semi-finals; 111 lost the B1 final, then won the decider.
    serie("B1QP", 1, 103, 120, 103);
    serie("B1SP", 9, 103, 113, 113);
    f.partita("2008-05-15", "B1QP", 103, 120, 80, 70);
    f.partita("2008-05-25", "B1SP", 113, 103, 80, 70);
    serie("B1SP", 11, 111, 116, 111);
    serie("B1FP", 8, 112, 111, 112);
    serie("B1XP", 21, 113, 111, 111);
    f.partita("2008-05-27", "B1SP", 111, 116, 80, 70);
    f.partita("2008-06-04", "B1FP", 112, 111, 80, 70);
    f.partita("2008-06-08", "B1XP", 113, 111, 70, 80);
    // B2 play-outs: 104 won its first series; 105 lost it and won the second; 106 lost both.
    serie("B2O1", 1, 104, 114, 104);
    serie("B2O1", 2, 115, 105, 115);
    serie("B2O2", 1, 106, 105, 105);
    serie("B2O2", 2, 116, 106, 116);
    f.partita("2008-05-06", "B2O1", 104, 114, 80, 70);
    f.partita("2008-05-06", "B2O1", 115, 105, 80, 70);
    f.partita("2008-05-25", "B2O2", 106, 105, 70, 80);
    f.partita("2008-05-25", "B2O2", 116, 106, 80, 70);
    // Europe: 107 out in the second cup's round of 32; 108 won the first cup
    // against 109 (an earlier season's final does not count); 601 out in the
    // second cup's quarter-finals.
    f.partita("2007-10-23", "UL1A", 107, 601, 80, 70);
    f.partita("2008-01-24", "ULP16", 107, 601, 70, 80);
    f.partita("2007-04-30", "EUF1", 109, 108, 80, 70);
    f.partita("2008-04-30", "EUF1", 108, 109, 80, 70);
    f.inserisci(f.tab(TabAlbo), {{"Serie", "EUR"}, {"Anno", "2008"}, {"Id", 108}});
    f.partita("2008-04-16", "ULP4", 601, 120, 70, 80);
    // The national team won the summer's European championship.
    f.partita("2007-09-09", "NEFI", 901, 120, 80, 70);
    f.inserisci(f.tab(TabAlbo), {{"Serie", "NAEU"}, {"Anno", "2007"}, {"Id", 901}});

    struct Caso {
        int id;
        Righe attese;
    };
    const Caso casi[] = {
        {101, {{"A", "1"}, {"OFF", "FP"}}},
        {102, {{"A", "2"}, {"OFF", "WIN"}}},
        {103, {{"B1A", "3"}, {"OFF", "B1SP"}}},
        {111, {{"B1B", "11"}, {"OFF", "WIN"}}},  // promoted through the decider
        {112, {{"B1B", "12"}, {"OFF", "WIN"}}},
        {104, {{"B2A", "4"}, {"OUT", "S"}}},
        {105, {{"B2A", "5"}, {"OUT", "S"}}},
        {106, {{"B2A", "6"}, {"OUT", "R"}}},
        {107, {{"A", "7"}, {"UL", "ULP16"}}},
        {108, {{"A", "8"}, {"EU", "WIN"}}},
        {109, {{"A", "9"}, {"EU", "EUF1"}}},
        {110, {{"A", "10"}}},  // neither post-season nor cups
        {601, {{"UL", "ULP4"}}},
        {901, {{"NE", "WIN"}}},
    };
    const Data dal(2007, 8, 1), al(2008, 7, 31);
    for (const Caso& c : casi) {
        StoricizzaSquadra(c.id, 2008, dal, al);
        EXPECT_EQ(squadra(c.id), c.attese) << c.id;
    }
}

// The season end's pass: every player but the two pools, every club with a
// game in the window from 1 August to 31 July (friendlies and unplayed games
// too); the others a filler row. A second pass of the same season writes
// nothing.
TEST_F(Archivio, LaStagioneUnaVolta) {
    for (int id : {1, 7, 11, 19, 20}) statistiche(id, 10, 100);
    f.partita("2007-08-01", "FRIE", 443, 591, 70, 60);  // the window's first day counts for 443
    f.partita("2008-08-01", "FRIE", 601, 591);          // the next season's first day does not
    StoricizzaStagione(2008);
    EXPECT_EQ(righe(1), (std::vector<Riga>{{"A_@", 3, 1, 2008}}));
    EXPECT_EQ(righe(7), (std::vector<Riga>{{"A_@", 4, 1, 2008}}));
    EXPECT_EQ(righe(11), (std::vector<Riga>{{"A2_@", 21, 1, 2008}}));
    EXPECT_TRUE(righe(19).empty());
    EXPECT_TRUE(righe(20).empty());
    EXPECT_EQ(pg(19), 10);  // the pools keep their figures: not theirs to archive
    EXPECT_EQ(pg(1), 10);

    using Righe = std::vector<std::pair<QString, QString>>;
    EXPECT_EQ(squadra(3), (Righe{{"A", "0"}}));
    EXPECT_EQ(squadra(21), (Righe{{"A2", "0"}}));
    EXPECT_EQ(squadra(443), (Righe{{"C1A", "0"}}));
    for (int id : {601, 901, 995, 999}) EXPECT_EQ(squadra(id), (Righe{{"ND", "ND"}})) << id;
    // A club outside the leagues whose only game was a friendly has no row of its own.
    EXPECT_TRUE(squadra(591).empty());

    const long long giocatori = f.conta(f.tab(TabGiocatoriStorico)), squadre = f.conta(f.tab(TabSquadreStorico));
    StoricizzaStagione(2008);
    EXPECT_EQ(f.conta(f.tab(TabGiocatoriStorico)), giocatori);
    EXPECT_EQ(f.conta(f.tab(TabSquadreStorico)), squadre);
}

}  // namespace
