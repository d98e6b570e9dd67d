// The shared table definitions: every career table is created from them,
// its template in the base database has the same columns, and two careers
// live side by side in one file.
#include "core/Schema.h"
#include "core/Contesto.h"
#include "core/News.h"
#include "platform/base/Data.h"
#include "platform/db/Database.h"
#include "support/PassiSql.h"

#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace corvana::test {
namespace {

QStringList Colonne(Database& db, const QString& tabella) {
    QStringList r;
    Cursore c = db.query("PRAGMA table_info(" + tabella + ")");
    while (c.next()) r << c["name"].toString() + ":" + c["type"].toString();
    return r;
}

QStringList Colonne(const DefTabella& t) {
    QStringList r;
    for (const Colonna& c : t.colonne) r << c.nome + ":" + c.tipo;
    return r;
}

TEST(Schema, TabelleDiCarrieraCreateDalleDefinizioniAccantoAdUnAltraCarriera) {
    QTemporaryDir dir;
    auto db = Database::apri(dir.filePath("s.sav"), PasswordGioco(), true);
    ASSERT_EQ(TabelleCarriera().size(), 23u);
    ASSERT_EQ(TabelleBase().size(), 29u);
    CreaTabelleCarriera(*db, 7);
    CreaTabelleCarriera(*db, 12);  // index names carry the table's name: no clash
    for (const DefTabella& t : TabelleCarriera()) {
        const QString n7 = NomeTabella(t.nome, 7);
        EXPECT_TRUE(db->esisteTabella(n7)) << n7.toStdString();
        EXPECT_EQ(Colonne(*db, n7), Colonne(t)) << n7.toStdString();
        if (!t.modello.isEmpty()) {
            EXPECT_NE(TabellaBase(t.modello), nullptr) << t.modello.toStdString();
        }
    }
    // The history tables append their columns after the cup statistics.
    const QStringList coppe = Colonne(*TabellaCarriera("Giocatori_Coppe_"));
    EXPECT_EQ(Colonne(*TabellaCarriera("Giocatori_Carriera_")), coppe + QStringList({"Anno:INTEGER", "Serie:TEXT", "Giornata:INTEGER"}));
    EXPECT_EQ(Colonne(*TabellaCarriera("Giocatori_Storico_")),
              (coppe + QStringList({"Anno:INTEGER", "Serie:TEXT", "Team:INTEGER", "Progr:INTEGER"})));
    EXPECT_TRUE(coppe.contains("PP:INTEGER") && coppe.contains("FS:INTEGER"));

    const auto indici = [&](const QString& tabella) {
        QStringList r;
        Cursore c = db->query("SELECT name FROM sqlite_master WHERE type='index' AND tbl_name=? ORDER BY name", {tabella});
        while (c.next()) r << c["name"].toString();
        return r;
    };
    EXPECT_EQ(indici("Giocatori_7"),
              (QStringList{"Giocatori_7_Prestiti", "Giocatori_7_PrimaryKey", "Giocatori_7_SoloId", "Giocatori_7_Svincolati"}));
    EXPECT_EQ(indici("Squadre_12"), QStringList{"Squadre_12_SoloId"});
    EXPECT_EQ(indici("News_7"), QStringList{"News_7_Prog"});
    EXPECT_EQ(indici("Trasferimenti_7"), QStringList{"Trasferimenti_7_Data"});
    EXPECT_EQ(indici("Calendario_7"), (QStringList{"Calendario_7_Calen_Key", "Calendario_7_Calen_Key_Bis", "Calendario_7_DaGiocare",
                                                   "Calendario_7_Giocate", "Calendario_7_NonGiocate", "Calendario_7_PrimaryKey",
                                                   "Calendario_7_Segnaposto", "Calendario_7_SegnapostoOspiti", "Calendario_7_Serie"}));
    // The played games' index holds those rows only: the latest played date is read from it.
    EXPECT_TRUE(db->scalar("SELECT sql FROM sqlite_master WHERE name = 'Calendario_7_Giocate'").toString().endsWith("WHERE PF <> 0"));
    {
        Cursore piano = db->query("EXPLAIN QUERY PLAN SELECT MAX(Data) FROM Calendario_7 WHERE PF <> 0");
        ASSERT_TRUE(piano.next());
        EXPECT_TRUE(piano.valore(3).toString().contains("Calendario_7_Giocate")) << qPrintable(piano.valore(3).toString());
    }
    EXPECT_EQ(indici("Giocatori_Coppe_7"), QStringList{"Giocatori_Coppe_7_PrimaryKey"});
    EXPECT_EQ(indici("Tab_7"), QStringList{"Tab_7_Chiave"});
    EXPECT_EQ(indici("Giocatori_Storico_7"), (QStringList{"Giocatori_Storico_7_IndiceP", "Giocatori_Storico_7_Stagione"}));

    // One index dropped and made again by its short name, as the day driver does.
    const DefTabella& cal = *TabellaCarriera("calendario_");
    db->exec(SqlEliminaIndice("Calen_Key", "Calendario_7"));
    db->exec(SqlEliminaIndice("Calen_Key", "Calendario_7"));
    db->exec(SqlCreaIndice(cal, "Calen_Key", "Calendario_7"));
    EXPECT_TRUE(SqlCreaIndice(cal, "NoSuchIndex", "Calendario_7").isEmpty());

    // Text compares without regard to case; the player row keeps its positions.
    db->exec("INSERT INTO Tab_7 (Chiave, Valore, Formula, Descr) VALUES ('STATI', 'ITA', 'I', 'ITA')");
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM Tab_7 WHERE Chiave = 'stati' AND Valore = 'ita'").toInt(), 1);
    const DefTabella& g = *TabellaCarriera("Giocatori_");
    EXPECT_EQ(g.colonne.size(), 49u);
    EXPECT_EQ(g.posizione("PT"), 11);
    EXPECT_EQ(g.posizione("nazionale"), 45);
    EXPECT_EQ(g.posizione("Nessuna"), -1);

    // The fixed tables of the save database.
    db->exec(SqlCreaTabella(TabellaTSerie()));
    db->exec(SqlCreaTabella(TabellaUtenti()));
    EXPECT_EQ(Colonne(*db, "T_SERIE"), Colonne(*TabellaBase("t_serie")));
}

// A new career copies every template positionally into its own tables: the
// built base database fits the career tables column for column.
TEST(Schema, IModelliDellaBaseSiCopianoNelleTabelleDiCarriera) {
    const QString base = QStringLiteral(CORVANA_GAME_DIR "/DATA/BASE.vrn");
    QTemporaryDir dir;
    auto db = Database::apri(dir.filePath("s.sav"), PasswordGioco(), true);
    db->attach(base, "base", PasswordGioco());
    CreaTabelleCarriera(*db, 3);
    int copiate = 0;
    for (const DefTabella& t : TabelleCarriera()) {
        if (t.modello.isEmpty()) continue;
        const QString n = NomeTabella(t.nome, 3);
        db->exec(QStringLiteral("INSERT INTO %1 SELECT * FROM base.%2").arg(n, t.modello));
        EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM " + n).toLong(), db->scalar("SELECT COUNT(*) FROM base." + t.modello).toLong());
        ++copiate;
    }
    EXPECT_EQ(copiate, 20);
    for (const char* m : {"CALENDARIO16_BASE", "CALENDARIO14_BASE", "CALENDARIO4_BASE", "CALENDARIO6_BASE", "CALENDARIO8_BASE"})
        db->exec(QStringLiteral("INSERT INTO Calendario_3 SELECT * FROM base.%1").arg(QLatin1String(m)));
    db->exec(SqlCreaTabella(TabellaTSerie()));
    db->exec("INSERT INTO T_SERIE SELECT * FROM base.T_serie");
    db->exec("INSERT INTO Tab_3 SELECT * FROM base.Tab_Base");
    // The keyed lookups read the copied rows; the dates stay ISO text.
    EXPECT_EQ(db->cerca("Squadre_3", 901, "Stato").toString(), "ITA");
    EXPECT_EQ(db->scalar("SELECT MIN(Data) FROM Calendario_3 WHERE Serie = 'A'").toString(), "2007-10-07");
    EXPECT_EQ(db->scalar("SELECT TIPOGIO FROM T_SERIE WHERE ID = 'fp'").toString(), "Gara %");
    EXPECT_GT(db->scalar("SELECT COUNT(*) FROM Tab_3 WHERE Chiave = 'stati'").toInt(), 50);
}

// The calendar keeps every season. The games still to play and a code's own
// rows (the new season's template under its temporary code, a final's
// series, the latest played Serie A date) are reached through their
// indexes: a statement of the day or of the season end does the same work
// with ten seasons of other games behind it as with none.
TEST(Schema, TheSeasonsBehindDoNotAddToTheCalendarsWork) {
    QTemporaryDir dir;
    auto db = Database::apri(dir.filePath("s.sav"), PasswordGioco(), true);
    CreaTabelleCarriera(*db, 7);   // the first season
    CreaTabelleCarriera(*db, 12);  // the same season, ten played ones behind it
    const auto partita = [&](int slot, const QString& data, const QString& serie, int casa, int ospiti, int pf) {
        db->exec(QStringLiteral("INSERT INTO %1 (Data, Gio, Serie, Casa, Ospiti, PF, PS, Vista) VALUES (?, 1, ?, ?, ?, ?, ?, 0)")
                     .arg(TabCalendario(slot)),
                 {data, serie, casa, ospiti, pf, pf == 0 ? 0 : 70});
    };
    db->exec("BEGIN");
    for (int anno = 2007; anno < 2017; ++anno)
        for (int k = 0; k < 1500; ++k)
            partita(12, Data(anno, 9, 1).piuGiorni(k % 280).iso(),
                    k % 3 == 0   ? "A"
                    : k % 3 == 1 ? "A2"
                                 : "CIQ",
                    k % 18 + 1, (k + 5) % 18 + 1, 80);
    for (int slot : {7, 12}) {
        for (int k = 0; k < 400; ++k) partita(slot, Data(2017, 9, 1).piuGiorni(k % 280).iso(), "A", k % 18 + 1, (k + 5) % 18 + 1, 0);
        for (int k = 0; k < 60; ++k) partita(slot, Data(2017, 9, 1).piuGiorni(k).iso(), "TMP", 1001 + k % 14, 1001 + (k + 3) % 14, 0);
        for (int k = 0; k < 6; ++k) partita(slot, Data(2018, 5, 1).piuGiorni(k).iso(), "FP", 3, 4, 0);
        // A league's new calendar being dealt: its places still placeholders, under the league's own code.
        for (int k = 0; k < 153; ++k) partita(slot, Data(2017, 10, 1).piuGiorni(k).iso(), "A", 1001 + k % 18, 1001 + (k + 7) % 18, 0);
    }
    db->exec("COMMIT");
    const auto passi = [&](const QString& modello, int slot) {
        const QString cal = TabCalendario(slot);
        const QByteArray sql = QString(modello)
                                   .replace(QLatin1String("%1"), cal)
                                   .replace(QLatin1String("%2"), NomeIndice("NonGiocate", cal))
                                   .replace(QLatin1String("%3"), NomeIndice("Giocate", cal))
                                   .toUtf8();
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db->handle(), sql.constData(), -1, &st, nullptr), SQLITE_OK) << sql.constData();
        while (sqlite3_step(st) == SQLITE_ROW) {}
        const int n = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_VM_STEP, 0);
        sqlite3_finalize(st);
        return n;
    };
    const char* istruzioni[] = {
        "SELECT MIN(Data) FROM %1 INDEXED BY %2 WHERE PF < 1",
        "SELECT 1 FROM %1 INDEXED BY %2 WHERE PF < 1 LIMIT 1",
        "SELECT MAX(Data) FROM %1 INDEXED BY %3 WHERE Serie = 'A' AND PF <> 0",
        "SELECT MIN(Data) FROM %1 WHERE PF = 0",
        "SELECT 1 FROM %1 WHERE PF = 0 LIMIT 1",
        "SELECT Data FROM %1 WHERE Casa = 3 AND Ospiti = 4 AND PF = 0 ORDER BY Data, rowid LIMIT 1",
        "UPDATE %1 SET Casa = 7 WHERE Serie = 'TMP' AND Casa = 1003",
        "UPDATE %1 SET Ospiti = 7 WHERE Serie = 'TMP' AND Ospiti = 1004",
        "UPDATE %1 SET Data = date(Data, '-1 day') WHERE Serie = 'TMP' AND PF = 0",
        "DELETE FROM %1 WHERE Serie = 'FP' AND Casa IN (3, 4) AND Ospiti IN (3, 4) AND PF < 1 AND Data > '2018-05-04'",
        "UPDATE %1 SET Vista = 3 WHERE PF < 1 AND (Casa = 3 OR Ospiti = 3)",
        "UPDATE %1 SET Casa = 5 WHERE Serie = 'A' AND Casa = 1005 AND Casa > 1000",
        "UPDATE %1 SET Ospiti = 5 WHERE Serie = 'A' AND Ospiti = 1005 AND Ospiti > 1000",
    };
    for (const char* sql : istruzioni) {
        const int primo = passi(QLatin1String(sql), 7), undicesimo = passi(QLatin1String(sql), 12);
        EXPECT_LE(undicesimo, primo + primo / 10 + 20)
            << sql << ": " << primo << " steps in the first season, " << undicesimo << " in the eleventh";
    }
}

// SQLite's work for one run of `modello` (%1 the table, %2 an index's name).
int PassiSqlite(Database& db, const QString& modello, const QString& tabella, const QString& indice = {}) {
    const QByteArray sql =
        QString(modello).replace(QLatin1String("%1"), tabella).replace(QLatin1String("%2"), NomeIndice(indice, tabella)).toUtf8();
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db.handle(), sql.constData(), -1, &st, nullptr), SQLITE_OK)
        << sql.constData() << ": " << sqlite3_errmsg(db.handle());
    while (sqlite3_step(st) == SQLITE_ROW) {}
    const int n = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_VM_STEP, 0);
    sqlite3_finalize(st);
    return n;
}

// The archive keeps every season's lines: the season end's sums of the
// season just played do the same work with ten seasons behind as with none,
// and give the same sums.
TEST(Schema, TheSeasonsBehindDoNotAddToTheArchivesWork) {
    QTemporaryDir dir;
    auto db = Database::apri(dir.filePath("s.sav"), PasswordGioco(), true);
    CreaTabelleCarriera(*db, 7);   // the first season
    CreaTabelleCarriera(*db, 12);  // the same season, ten archived ones behind it
    const auto riga = [&](int slot, int id, int anno, int progr) {
        db->exec(QStringLiteral("INSERT INTO %1 (Id, PG, PT, A, RI, PR, S3, T3, ST, Anno, Serie, Team, Progr) "
                                "VALUES (?, ?, ?, 3, 4, 5, 6, 7, 8, ?, 'A', 901, ?)")
                     .arg(TabGiocatoriStorico(slot)),
                 {id, 10 + id % 20, id % 300, anno, progr});
    };
    db->exec("BEGIN");
    for (int anno = 2007; anno < 2017; ++anno)
        for (int k = 0; k < 2500; ++k) riga(12, k + 1, anno, anno - 2006);
    for (int slot : {7, 12})
        for (int k = 0; k < 2500; ++k) {
            riga(slot, k + 1, 2017, 20);
            if (k % 7 == 0) riga(slot, k + 1, 2017, 21);  // a second club, or the cups
        }
    db->exec("COMMIT");
    const QString somme = QStringLiteral("SELECT Id, SUM(PT), SUM(A), SUM(RI), SUM(PR), SUM(S3), SUM(T3), SUM(PG), SUM(ST) FROM %1 "
                                         "WHERE Anno = 2017 GROUP BY Id ORDER BY Id");
    const QString storico7 = TabGiocatoriStorico(7), storico12 = TabGiocatoriStorico(12);
    const int primo = PassiSqlite(*db, somme, storico7);
    const int undicesimo = PassiSqlite(*db, somme, storico12);
    EXPECT_LE(undicesimo, primo + primo / 10 + 20) << primo << " steps in the first season, " << undicesimo << " in the eleventh";
    const QString tutte = QStringLiteral("SELECT group_concat(r, ';') FROM (SELECT Id || ',' || SUM(PT) || ',' || SUM(PG) AS r FROM %1 "
                                         "WHERE Anno = 2017 GROUP BY Id ORDER BY Id)");
    EXPECT_EQ(db->scalar(tutte.arg(storico7)).toString(), db->scalar(tutte.arg(storico12)).toString());
}

// Every summer a hundred and more players retire into 999 and stay there.
// The statements that read the free players, or walk a season's players,
// do the same work with ten summers of retired players behind them as with
// none.
TEST(Schema, TheRetiredPlayersBehindDoNotAddToTheFreePlayersWork) {
    QTemporaryDir dir;
    auto db = Database::apri(dir.filePath("s.sav"), PasswordGioco(), true);
    CreaTabelleCarriera(*db, 7);   // the first season
    CreaTabelleCarriera(*db, 12);  // the same players, and 3,000 retired ones
    const auto giocatore = [&](int slot, int id, int squadra, int forza, const Valore& ritiro) {
        db->exec(
            QStringLiteral("INSERT INTO %1 (Id, Squadra, Posiz, Forza, Ritiro, Stato, Ruolo, Eta) VALUES (?, ?, ?, ?, ?, 'ITA', 'PM', 25)")
                .arg(TabGiocatori(slot)),
            {id, squadra, id % 14, forza, ritiro});
    };
    db->exec("BEGIN");
    for (int slot : {7, 12}) {
        for (int k = 0; k < 2000; ++k) giocatore(slot, k + 1, 901 + k % 150, 600 + k % 300, 0);
        for (int k = 0; k < 300; ++k)
            giocatore(slot, 5001 + k, k % 3 == 0 ? 999 : 995, 500 + (k * 37) % 400, k % 2 == 0 ? Valore(0) : Valore());
    }
    for (int k = 0; k < 3000; ++k) giocatore(12, 10001 + k, 999, 400 + (k * 53) % 500, 1);
    // Two of club 905's players out on loan.
    for (int slot : {7, 12}) db->exec(QStringLiteral("UPDATE %1 SET SqPrestito = 905 WHERE Id IN (30, 31)").arg(TabGiocatori(slot)));
    db->exec("COMMIT");
    const char* istruzioni[] = {
        // The free players a short club may sign, strongest first.
        "SELECT Id, Squadra, Stato, Ruolo, Forza, Eta FROM %1 INDEXED BY %2 WHERE Squadra IN (995, 999) AND (Ritiro = 0 OR Ritiro IS NULL) "
        "AND (Nascosto = 0 OR Nascosto IS NULL) AND (SqPrestito = 0 OR SqPrestito IS NULL) ORDER BY Forza DESC, Id",
        // A club's own players and those it lent.
        "SELECT Id FROM %1 WHERE Squadra = 905 UNION ALL SELECT Id FROM %1 WHERE SqPrestito = 905 AND SqPrestito > 0",
    };
    for (const char* sql : istruzioni) {
        const int primo = PassiSqlite(*db, QLatin1String(sql), TabGiocatori(7), QStringLiteral("Svincolati"));
        const int undicesimo = PassiSqlite(*db, QLatin1String(sql), TabGiocatori(12), QStringLiteral("Svincolati"));
        EXPECT_LE(undicesimo, primo + primo / 10 + 20)
            << sql << ": " << primo << " steps in the first season, " << undicesimo << " in the eleventh";
    }
    // The season's awards walk a league's clubs, then their players: the same
    // winner as a walk of every player, for the same work with the retired
    // ones behind.
    db->exec("BEGIN");
    for (int slot : {7, 12}) {
        for (int k = 0; k < 150; ++k)
            db->exec(QStringLiteral("INSERT INTO %1 (Id, Serie) VALUES (?, ?)").arg(TabSquadre(slot)),
                     {901 + k, k < 18 ? QStringLiteral("A") : QStringLiteral("C1A")});
        db->exec(QStringLiteral("UPDATE %1 SET PG = Id % 30, VAL = (Id * 7) % 500").arg(TabGiocatori(slot)));
    }
    db->exec("COMMIT");
    const QString premio = QStringLiteral(
        "SELECT g.Id, g.Squadra FROM %S q CROSS JOIN %1 g ON g.Squadra = q.Id CROSS JOIN %1 c INDEXED BY %2 ON c.Id = g.Id WHERE q.Serie LIKE 'a' "
        "AND c.PG > 3 AND g.Ruolo IN ('PM', 'G') ORDER BY 1.0 * c.VAL / c.PG DESC, g.Id LIMIT 1");
    const auto conSquadre = [](QString sql, int slot) { return sql.replace(QLatin1String("%S"), TabSquadre(slot)); };
    const QString soloId = QStringLiteral("SoloId");
    const int premioPrimo = PassiSqlite(*db, conSquadre(premio, 7), TabGiocatori(7), soloId);
    const int premioUndicesimo = PassiSqlite(*db, conSquadre(premio, 12), TabGiocatori(12), soloId);
    EXPECT_LE(premioUndicesimo, premioPrimo + premioPrimo / 10 + 20)
        << "awards: " << premioPrimo << " steps in the first season, " << premioUndicesimo << " in the eleventh";
    {
        const QString g12 = TabGiocatori(12), s12 = TabSquadre(12);
        const QString ogniGiocatore = QStringLiteral(
            "SELECT g.Id || ' ' || g.Squadra FROM %1 g JOIN %1 c ON c.Id = g.Id JOIN %2 q ON q.Id = g.Squadra WHERE q.Serie LIKE 'a' "
            "AND c.PG > 3 AND g.Ruolo IN ('PM', 'G') ORDER BY 1.0 * c.VAL / c.PG DESC, g.Id LIMIT 1");
        const QString perClub = conSquadre(premio, 12)
                                    .replace(QLatin1String("%1"), g12)
                                    .replace(QLatin1String("%2"), NomeIndice(soloId, g12))
                                    .replace(QLatin1String("g.Id, g.Squadra"), QLatin1String("g.Id || ' ' || g.Squadra"));
        EXPECT_EQ(db->scalar(perClub).toString(), db->scalar(ogniGiocatore.arg(g12, s12)).toString());
        EXPECT_FALSE(db->scalar(perClub).toString().isEmpty());
    }

    // The same rows as without the index, in the same order.
    const QString g = TabGiocatori(12);
    const auto ordine = [&](const QString& indice) {
        return db
            ->scalar(
                QStringLiteral(
                    "SELECT group_concat(Id) FROM (SELECT Id FROM %1 %2 WHERE Squadra IN (995, 999) AND (Ritiro = 0 OR Ritiro IS NULL) "
                    "ORDER BY Forza DESC, Id)")
                    .arg(g, indice))
            .toString();
    };
    EXPECT_EQ(ordine(QStringLiteral("INDEXED BY ") + NomeIndice(QStringLiteral("Svincolati"), g)), ordine(QStringLiteral("NOT INDEXED")));
}

// The settings rows pile up over a career (the season's notes, the load's
// country rows written back at the end): a lookup by key does the same work
// with thousands of rows of other keys around its own as with none, and
// reads its key's rows in the order they were written.
// The next news item's number is the greatest of the numbers read as
// numbers, whatever else the column holds, as a walk of every item gives it.
TEST(Schema, TheLatestNewsNumberIsTheGreatestReadAsANumber) {
    QTemporaryDir dir;
    auto db = Database::apri(dir.filePath("s.sav"), PasswordGioco(), true);
    CreaTabelleCarriera(*db, 7);
    const QString news = TabNews(7);
    struct Caso {
        const char* nome;
        std::vector<Valore> prog;
        int64_t atteso;
    };
    const Caso casi[] = {
        {"no news", {}, 0},
        {"numbers", {1, 5, 3}, 5},
        {"a real", {2, 7.9}, 8},  // as the game reads a real: rounded
        {"a number as a text", {QStringLiteral("12")}, 12},
        {"texts read by their leading number", {3, QStringLiteral("12abc"), QStringLiteral("abc")}, 12},
        {"a text below the numbers", {40, QStringLiteral("9 x")}, 40},
        {"Null as 0 above the negative ones", {-5, Valore::null()}, 0},
        {"Null only", {Valore::null()}, 0},
        {"negative ones", {-5, -2}, -2},
    };
    for (const Caso& c : casi) {
        db->exec(QStringLiteral("DELETE FROM %1").arg(news));
        for (const Valore& p : c.prog) db->exec(QStringLiteral("INSERT INTO %1 (prog, Oggetto) VALUES (?, 'x')").arg(news), {p});
        EXPECT_EQ(UltimoProgNews(*db, news), c.atteso) << c.nome;
        EXPECT_EQ(UltimoProgNews(*db, news), db->scalar(QStringLiteral("SELECT MAX(Val(prog)) FROM %1").arg(news)).toLong()) << c.nome;
    }
}

// The news and the transfer log keep every season's rows: the next news
// number and a day's moves cost the same with ten seasons of them behind.
TEST(Schema, TheSeasonsBehindDoNotAddToTheNewsAndTransfersWork) {
    QTemporaryDir dir;
    auto db = Database::apri(dir.filePath("s.sav"), PasswordGioco(), true);
    CreaTabelleCarriera(*db, 7);   // the first season
    CreaTabelleCarriera(*db, 12);  // the same season, ten played ones behind it
    db->exec("BEGIN");
    for (int slot : {7, 12}) {
        const QString s = TabSquadre(slot);
        for (int k = 0; k < 60; ++k)
            db->exec(QStringLiteral("INSERT INTO %1 (Id, Serie) VALUES (?, ?)").arg(s),
                     {k + 1, k < 18 ? QStringLiteral("A") : QStringLiteral("A2")});
    }
    const auto anni = [](int slot) { return slot == 7 ? std::pair{2016, 2017} : std::pair{2007, 2017}; };
    int prog = 0;
    for (int slot : {7, 12}) {
        const QString news = TabNews(slot), t = TabTrasferimenti(slot);
        for (int anno = anni(slot).first; anno < anni(slot).second; ++anno)
            for (int k = 0; k < 2000; ++k) {
                db->exec(QStringLiteral("INSERT INTO %1 (prog, Data, Tipo, Oggetto) VALUES (?, ?, 14, 'x')").arg(news),
                         {++prog, Data(anno, 8, 1).piuGiorni(k % 300).iso()});
                db->exec(QStringLiteral("INSERT INTO %1 (Data, Gioc, Da, A, Cifra) VALUES (?, ?, ?, ?, ?)").arg(t),
                         {Data(anno, 8, 1).piuGiorni(30 * (k % 11)).iso(), k, k % 60 + 1, (k + 7) % 60 + 1, 100 + k % 900});
            }
    }
    db->exec("COMMIT");
    const auto cifre = [&](int slot) {
        const QString t = TabTrasferimenti(slot);
        // A day's moves by the side of the clubs of some leagues, above a fee, as the month's headlines read them.
        const auto mosse = [&](const char* lato, const char* serie) {
            return QStringLiteral("SELECT T.Gioc, T.Da, T.A, T.Cifra FROM %1 T, %2 S WHERE T.%3 = S.Id AND T.Data = '2016-08-31' "
                                  "AND S.Serie IN (%4) AND T.Cifra > 500 ORDER BY T.rowid")
                .arg(QStringLiteral("%1"), TabSquadre(slot), QLatin1String(lato), QLatin1String(serie));
        };
        return std::vector<long long>{
            PassiDi(*db, [&] { UltimoProgNews(*db, TabNews(slot)); }),
            PassiSqlite(*db, mosse("Da", "'A'"), t),
            PassiSqlite(*db, mosse("A", "'A', 'A2'"), t),
            PassiSqlite(*db, QStringLiteral("SELECT count(*) FROM %1 WHERE Data = '2016-08-01'"), t),
        };
    };
    const std::vector<long long> primo = cifre(7), undicesimo = cifre(12);
    const char* nomi[] = {"the next news number", "a day's sales", "a day's signings", "a day's count"};
    for (size_t i = 0; i < primo.size(); ++i)
        EXPECT_LE(undicesimo[i], primo[i] + primo[i] / 10 + 20)
            << nomi[i] << ": " << primo[i] << " steps in the first season, " << undicesimo[i] << " in the eleventh";
}

TEST(Schema, TheOtherKeysRowsDoNotAddToASettingsLookup) {
    QTemporaryDir dir;
    auto db = Database::apri(dir.filePath("s.sav"), PasswordGioco(), true);
    CreaTabelleCarriera(*db, 7);   // the settings as a career starts
    CreaTabelleCarriera(*db, 12);  // the same rows, after three thousand of other keys
    const auto riga = [&](int slot, const QString& chiave, const QString& valore, const QString& formula) {
        db->exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore, Formula, Descr) VALUES (?, ?, ?, ?)").arg(TabImpostazioni(slot)),
                 {chiave, valore, formula, formula + QStringLiteral("!")});
    };
    const auto proprie = [&](int slot) {
        riga(slot, QStringLiteral("SQUADRA"), QStringLiteral("905"), QString());
        for (int k = 0; k < 30; ++k) riga(slot, QStringLiteral("MORALE"), QString::number(k % 10), QString::number(k));
        for (int k = 0; k < 80; ++k) riga(slot, QStringLiteral("STATI"), QStringLiteral("P%1").arg(k % 40), QStringLiteral("G%1").arg(k));
    };
    db->exec("BEGIN");
    proprie(7);
    for (int k = 0; k < 3000; ++k)
        riga(12, k % 2 == 0 ? QStringLiteral("MERCATO") : QStringLiteral("RANK"), QString::number(k), QString::number(k % 7));
    proprie(12);
    db->exec("COMMIT");
    const char* istruzioni[] = {
        "SELECT Descr FROM %1 WHERE Chiave = 'STATI' AND Valore = 'p33' ORDER BY rowid LIMIT 1",
        "SELECT Formula FROM %1 WHERE Chiave = 'MORALE' AND Valore = '7' ORDER BY rowid LIMIT 1",
        "SELECT Valore FROM %1 WHERE Chiave = 'SQUADRA' ORDER BY rowid LIMIT 1",
        "SELECT Valore, COUNT(*) FROM %1 WHERE Chiave = 'Stati' GROUP BY Valore ORDER BY Valore",
    };
    for (const char* sql : istruzioni) {
        const int primo = PassiSqlite(*db, QLatin1String(sql), TabImpostazioni(7));
        const int dopo = PassiSqlite(*db, QLatin1String(sql), TabImpostazioni(12));
        EXPECT_LE(dopo, primo + primo / 10 + 20)
            << sql << ": " << primo << " steps with the career's own rows, " << dopo << " among the others";
    }
    // A walk of every row keeps the order they were written in.
    const auto chiavi = [&](const QString& indice) {
        return db->scalar(QStringLiteral("SELECT group_concat(Chiave) FROM %1 %2").arg(TabImpostazioni(12), indice)).toString();
    };
    EXPECT_EQ(chiavi(QString()), chiavi(QStringLiteral("NOT INDEXED")));
    // A key's rows in the order they were written, the first of a country the same, as a walk of the whole table gives them.
    const QString t = TabImpostazioni(12);
    for (const char* dove : {"Chiave = 'STATI'", "Chiave = 'stati' AND Valore = 'P3'"}) {
        const auto ordine = [&](const QString& indice) {
            return db->scalar(QStringLiteral("SELECT group_concat(Formula) FROM (SELECT Formula FROM %1 %2 WHERE %3)").arg(t, indice, dove))
                .toString();
        };
        EXPECT_EQ(ordine(QStringLiteral("INDEXED BY ") + NomeIndice(QStringLiteral("Chiave"), t)), ordine(QStringLiteral("NOT INDEXED")))
            << dove;
        EXPECT_EQ(ordine(QString()), ordine(QStringLiteral("NOT INDEXED"))) << dove;
    }
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Formula FROM %1 WHERE Chiave = 'STATI' AND Valore = 'p3' ORDER BY rowid LIMIT 1").arg(t))
                  .toString(),
              "G3");
}

// Every generated player draws a first name and a surname from his group's
// pool: the draw reads that group's rows, in the order the pool holds them,
// however many rows the other groups have.
TEST(Schema, ANameIsDrawnFromItsOwnGroupsRowsOnly) {
    QTemporaryDir dir;
    auto db = Database::apri(dir.filePath("s.sav"), PasswordGioco(), true);
    const DefTabella& giovani = *TabellaBase(QStringLiteral("GIOVANI_BASE"));
    CreaTabella(*db, giovani, QStringLiteral("Giovani_Uno"));    // one group's pool
    CreaTabella(*db, giovani, QStringLiteral("Giovani_Tutti"));  // the same rows among nine other groups'
    const char* gruppi[] = {"ITA", "FRA", "ING", "SPA", "TED", "EST", "SLA", "ARA", "AFR"};
    db->exec("BEGIN");
    for (int k = 0; k < 3000; ++k) {
        const QString nome = QStringLiteral("N%1").arg(k);
        if (k % 60 == 0)
            for (const char* t : {"Giovani_Uno", "Giovani_Tutti"})
                db->exec(QStringLiteral("INSERT INTO %1 (Nome, CogNome, Tipo) VALUES (?, ?, 'SCA')").arg(QLatin1String(t)),
                         {k % 120 == 0 ? Valore(QString()) : Valore(nome), nome});
        db->exec("INSERT INTO Giovani_Tutti (Nome, CogNome, Tipo) VALUES (?, ?, ?)", {nome, nome, QLatin1String(gruppi[k % 9])});
    }
    db->exec("COMMIT");
    const char* istruzioni[] = {
        "SELECT count(*) FROM %1 WHERE Tipo = 'sca' AND Nome IS NOT NULL AND Nome <> ''",
        "SELECT count(*) FROM %1 WHERE Tipo = 'SCA' AND CogNome IS NOT NULL AND CogNome <> ''",
        "SELECT Nome FROM %1 WHERE Tipo = 'SCA' AND Nome IS NOT NULL AND Nome <> '' ORDER BY rowid LIMIT 1 OFFSET 19",
    };
    for (const char* sql : istruzioni) {
        const int solo = PassiSqlite(*db, QLatin1String(sql), QStringLiteral("Giovani_Uno"));
        const int tutti = PassiSqlite(*db, QLatin1String(sql), QStringLiteral("Giovani_Tutti"));
        EXPECT_LE(tutti, solo + solo / 10 + 20) << sql << ": " << solo << " steps for the group alone, " << tutti << " among the others";
        const QString tutte = QString::fromLatin1(sql).arg(QStringLiteral("Giovani_Tutti"));
        EXPECT_EQ(db->scalar(tutte).toString(),
                  db->scalar(QString(tutte).replace(QLatin1String("WHERE"), QLatin1String("NOT INDEXED WHERE"))).toString())
            << sql;
    }
    EXPECT_EQ(
        db->scalar("SELECT Nome FROM Giovani_Tutti WHERE Tipo = 'SCA' AND Nome IS NOT NULL AND Nome <> '' ORDER BY rowid LIMIT 1 OFFSET 19")
            .toString(),
        "N2340");
}

}  // namespace
}  // namespace corvana::test
