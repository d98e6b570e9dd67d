/*
 * Tests creating, listing, loading, repairing and deleting careers in the save database. Each test
 * starts from a copy of the generated base database, with the game started and the base attached
 * as "base". Helpers read through the save connection. verificaCalendari and verificaFormazioni
 * check the structural rules a career's calendar and rosters must keep. Most tests create careers,
 * change their tables directly with SQL, then restart with RiapriSalvataggio, ResetStato and
 * AvviaGioco and load with CaricaCarriera. They check what the load restores, repairs or refuses,
 * and what it leaves alone.
 */
#include "career/Avvio.h"
#include "career/Carriere.h"
#include "career/CreazioneCarriera.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Preferenze.h"
#include "core/Schema.h"
#include "core/Staff.h"
#include "platform/base/Casuale.h"
#include "platform/base/Stato.h"
#include "support/Supporto.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace corvana;

namespace {

// Every test runs on a copy of the generated base database.
class Carriera : public ::testing::Test {
protected:
    // Without the built base there is nothing to copy, so the test is skipped before a folder is
    // made or the game started; cartella stays null in that case.
    void SetUp() override {
        if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
            GTEST_SKIP() << "the generated base database is not built";
        // The folder comes first because AvviaGioco opens the base and the save inside it; the
        // save's path is later read back with PercorsoSalvataggio.
        cartella = std::make_unique<test::CartellaGioco>(true);
        ResetStato();
        // Seeding before the start-up makes each test's random draws repeat from run to run; tests
        // that need other draws reseed later.
        ImpostaSeme(1);
        AvviaGioco();
    }
    // The databases are closed before the folder is dropped, so no connection still holds the
    // files when they are removed.
    void TearDown() override {
        ChiudiDatabase();
        ResetStato();
        cartella.reset();
    }
    // The save connection, with the base reached through it under the "base." prefix.
    Database& db() { return DbSav(); }
    // Used for counts; a query that returns no row yields an empty value, which reads as 0 here.
    long long conta(const QString& sql, const Parametri& p = {}) { return db().scalar(sql, p).toLong(); }
    // The lowest base Id in the given series; a missing series gives 0, which the tests guard with
    // ASSERT_GT.
    int clubDi(const QString& serie) {
        return db().scalar(QStringLiteral("SELECT Id FROM base.SQUADRE_BASE WHERE Serie = ? ORDER BY Id LIMIT 1"), {serie}).toInt();
    }
    // Goes straight to CreaCarriera, with the club Id passed as text. The tests that check the
    // input go through CreaNuovaCarriera instead, which returns 0 and shows a message on bad
    // input.
    int crea(const QString& tipo, int squadra, bool avanzata = false, const QString& nome = QStringLiteral("Mario Rossi")) {
        return CreaCarriera({nome, QString::number(squadra), tipo, avanzata});
    }
    // A sorted list of every table and index in the save's main schema, compared before and after
    // to show that nothing was added or dropped.
    QStringList oggettiMain() {
        QStringList r;
        Cursore c = db().query(QStringLiteral("SELECT type || ' ' || name FROM main.sqlite_master ORDER BY name"));
        while (c.next()) r << c.valore(0).toString();
        return r;
    }
    // The league calendars of career n: a double round robin of each league's
    // own clubs, every club once a round, all on unplayed rows.
    void verificaCalendari(int n) {
        const QString cal = TabCalendario(n);
        const QString sq = TabSquadre(n);
        // The expected club count of each league; a mismatch stops the check for that league
        // before its calendar is read.
        const std::pair<const char*, int> leghe[] = {{"A", 18},   {"A2", 16},  {"B1A", 14}, {"B1B", 14}, {"B2A", 14}, {"B2B", 14},
                                                     {"B2C", 14}, {"B2D", 14}, {"C1A", 16}, {"C1B", 16}, {"C1C", 16}, {"C1D", 16},
                                                     {"C1E", 16}, {"C1F", 16}, {"C1G", 16}, {"C1H", 16}};
        // n_ is named apart from the parameter n, which names the career's tables.
        for (const auto& [serie, n_] : leghe) {
            std::set<int> club;
            {
                Cursore c = db().query(QStringLiteral("SELECT Id FROM %1 WHERE Serie = ?").arg(sq), {QLatin1String(serie)});
                while (c.next()) club.insert(c.valore(0).toInt());
            }
            ASSERT_EQ(club.size(), static_cast<size_t>(n_)) << serie;
            // Ordered pairs, so A-B and B-A are two distinct entries and only a true repeat fails.
            std::set<std::pair<int, int>> coppie;
            // Both the home and the away club go into the round's set, so a club scheduled twice
            // in one round fails on the second insert.
            std::map<int, std::set<int>> giornata;
            int righe = 0;
            Cursore c = db().query(QStringLiteral("SELECT Gio, Casa, Ospiti FROM %1 WHERE Serie = ?").arg(cal), {QLatin1String(serie)});
            while (c.next()) {
                ++righe;
                const int g = c.valore(0).toInt(), h = c.valore(1).toInt(), o = c.valore(2).toInt();
                EXPECT_TRUE(club.count(h) && club.count(o)) << serie << " " << h << "-" << o;
                EXPECT_TRUE(coppie.insert({h, o}).second) << serie;
                EXPECT_TRUE(giornata[g].insert(h).second) << serie << " round " << g;
                EXPECT_TRUE(giornata[g].insert(o).second) << serie << " round " << g;
            }
            // Every pair being unique inside the league and the row count being n*(n-1) together
            // leave no pair missing.
            EXPECT_EQ(righe, n_ * (n_ - 1)) << serie;
        }
        // Across the whole calendar: no row of serie 'CC16' and no club Id of 1000 or more on
        // either side.
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = 'CC16' OR Casa >= 1000 OR Ospiti >= 1000").arg(cal)), 0);
    }
    // Every club's depth chart: distinct places, and six of the club's
    // nationality among the first twelve whenever it has six fit ones.
    void verificaFormazioni(int n) {
        const QString g = TabGiocatori(n);
        const QString sq = TabSquadre(n);
        std::vector<std::pair<int, QString>> club;
        {
            Cursore c = db().query(QStringLiteral("SELECT Id, Stato FROM %1 WHERE Id NOT IN (995, 999)").arg(sq));
            while (c.next()) club.emplace_back(c.valore(0).toInt(), c.valore(1).toString());
        }
        for (const auto& [id, stato] : club) {
            std::set<int> posti;
            int naz12 = 0, nazAbili = 0, totale = 0;
            Cursore c = db().query(QStringLiteral("SELECT Posiz, Stato, Forma FROM %1 WHERE Squadra = ?").arg(g), {id});
            while (c.next()) {
                ++totale;
                const int p = c.valore(0).toInt();
                // Place 0 fails here, so this check only runs on rosters that have been given
                // line-ups.
                EXPECT_TRUE(p >= 1 && p <= 18) << "club " << id << " place " << p;
                EXPECT_TRUE(posti.insert(p).second) << "club " << id << " place " << p << " twice";
                if (c.valore(1).toString() == stato) {
                    if (c.valore(2).toInt() != 0) ++nazAbili;
                    if (p <= 12) ++naz12;
                }
            }
            // A club with no players has no places to check, and the starter check would fail on
            // it.
            if (totale == 0) continue;
            EXPECT_LE(totale, 18) << id;
            for (int p = 1; p <= 5; ++p) EXPECT_TRUE(posti.count(p)) << "club " << id << " lacks starter " << p;
            EXPECT_GE(naz12, std::min(6, nazAbili)) << "club " << id;
        }
    }
    // Made in SetUp only after the skip check, and destroyed in TearDown after the databases are
    // closed.
    std::unique_ptr<test::CartellaGioco> cartella;
};

TEST_F(Carriera, CareerModeWithAC1ClubBuildsTheWholeFirstSeason) {
    const int u = clubDi("C1C");
    ASSERT_GT(u, 0);
    // CreaNuovaCarriera is the button's path with the input checks. The apostrophe in the name
    // must reach UTENTI and the club's Coach column unchanged.
    const int n = CreaNuovaCarriera({QStringLiteral("Gianni D'Angelo"), QString::number(u), QStringLiteral("C"), false});
    ASSERT_GT(n, 0);
    EXPECT_EQ(ctx().SlotCarriera, n);
    EXPECT_EQ(ctx().IdSquadraUtente, u);
    EXPECT_EQ(ctx().NomeAllenatore, QStringLiteral("Gianni D'Angelo"));
    EXPECT_TRUE(ctx().CarrieraAttiva);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT GIOCATORE FROM UTENTI WHERE ID = ?"), {n}).toString(), QStringLiteral("Gianni D'Angelo"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT TIPO FROM UTENTI WHERE ID = ?"), {n}).toString(), "C");
    // With no argument, a table name is the loaded career's; this creation made n the loaded one.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Coach FROM %1 WHERE Id = ?").arg(TabSquadre()), {u}).toString(),
              QStringLiteral("Gianni D'Angelo"));

    for (const DefTabella& t : TabelleCarriera()) EXPECT_TRUE(db().esisteTabella(NomeTabella(t.nome, n))) << t.nome.toStdString();
    // Each index name is built from its kind and the career's table name, the same way the load's
    // repairs name them.
    for (const auto& [tabella, indice] :
         {std::pair{TabGiocatori, "PrimaryKey"}, {TabGiocatori, "SoloId"}, {TabSquadre, "SoloId"}, {TabGiocatoriCoppe, "PrimaryKey"}})
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?"),
                        {NomeIndice(QLatin1String(indice), tabella(n))}),
                  1)
            << tabella(n).toStdString() << indice;

    verificaCalendari(n);
    const QString cal = TabCalendario();
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = 'CBEL' AND Gio = 1 AND Data = '2007-09-18'").arg(cal)), 32);
    EXPECT_EQ(
        conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = 'SUP' AND Data = '2007-10-02' AND Casa = 10 AND Ospiti = 18").arg(cal)),
        1);
    // Together with the next check: a C1 league of 16 clubs plays 2*15 = 30 games per club. So 30
    // rows with Vista equal to the user's club means every league game of that club carries it,
    // and no unplayed game of the club has another.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE PF = 0 AND (Casa = ? OR Ospiti = ?) AND Vista <> ?").arg(cal), {u, u, u}),
              0);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Vista = ? AND Serie = 'C1C'").arg(cal), {u}), 30);
    // C1 plays the day before A2's round of the same number.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT MIN(Data) FROM %1 WHERE Serie = 'C1A'").arg(cal)).toString(),
              db().scalar(QStringLiteral("SELECT date(MIN(Data), '-1 day') FROM %1 WHERE Serie = 'A2'").arg(cal)).toString());

    verificaFormazioni(n);
    const QString g = TabGiocatori();
    // Every player has a contract of 1 to 3, no spec, and a retirement age (EtaMax) of at least 33
    // and not below his age.
    EXPECT_EQ(
        conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Durata NOT BETWEEN 1 AND 3 OR spec IS NOT NULL OR EtaMax < 33 OR EtaMax < Eta")
                  .arg(g)),
        0);
    // Ages are taken against 2007: a player whose base Anno is 1985 has Eta 22.
    EXPECT_EQ(
        conta(QStringLiteral("SELECT count(*) FROM %1 G JOIN base.GIOCATORI_BASE B ON B.Id = G.Id WHERE G.Eta <> 2007 - B.Anno").arg(g)),
        0);
    // For Forza up to 600, (Forza - 600) * 50 is never positive, so every such player earns 200.
    // For example Forza 550 gives -2500, and MAX gives 200.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Stipendio <> MAX(200, (Forza - 600) * 50) AND Forza <= 600").arg(g)), 0);

    const QString tab = TabImpostazioni();
    // Exactly one BATCH row and eleven SCHEMA rows; STATI rows are copied one for one from the
    // base's Tab_Base.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Chiave = 'BATCH'").arg(tab)), 1);
    EXPECT_TRUE(preferenze().RigenerazioneSpenta);  // the flags are loaded in career mode too
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Chiave = 'SCHEMA'").arg(tab)), 11);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Chiave = 'STATI'").arg(tab)),
              conta(QStringLiteral("SELECT count(*) FROM base.Tab_Base WHERE Chiave = 'STATI'")));
    // One MORALE row per player of the user's club.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Chiave = 'MORALE'").arg(tab)),
              conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra = ?").arg(g), {u}));
    // The grouped query returns no row when no club has two MERCATO rows, and that empty result
    // reads as 0.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Chiave = 'MERCATO' GROUP BY Valore HAVING count(*) > 1").arg(tab)), 0);
    // Four chosen staff members, all one star, of four distinct types: one per type.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Scelto = 1 AND stelle = 1").arg(TabStaff())), 4);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(DISTINCT Tipo) FROM %1 WHERE Scelto = 1").arg(TabStaff())), 4);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Offensivo FROM %1").arg(TabTattica())).toInt(), 99);
    // The five opening items, the training one from the new assistant coach.
    Cursore news = db().query(QStringLiteral("SELECT Oggetto, Mittente FROM %1 ORDER BY prog DESC LIMIT 5").arg(TabNews()));
    // The query reads newest first; prepending turns the five items back into the order they were
    // written.
    QStringList oggetti;
    while (news.next()) {
        oggetti.prepend(news.valore(0).toString());
        if (news.valore(0).toString() == QLatin1String("Allenamenti")) {
            EXPECT_EQ(news.valore(1).toString(), staff().NomeVice);
        }
    }
    EXPECT_EQ(oggetti, (QStringList{"Sponsor", "Diritti TV", "Sponsor Tecnico", "Allenamenti", "Merchandising"}));
    // The save's own T_SERIE holds as many rows as the base's.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM main.T_SERIE")), conta(QStringLiteral("SELECT count(*) FROM base.T_serie")));

    // The friendlies planner opened and, headless, went on to the main frame.
    bool amichevoli = false, frame = false;
    // The screens the autopilot recorded while the career was made, in headless runs.
    for (const SchermoRegistrato& s : autopilota().schermi()) {
        amichevoli |= s.nome == QLatin1String("Amichevoli");
        frame |= s.nome == QLatin1String("AggiornaPannelli");
    }
    EXPECT_TRUE(amichevoli);
    EXPECT_TRUE(frame);
    // The current date is the date of the first CBEL round checked above.
    EXPECT_EQ(ctx().DataCorrente, Data(2007, 9, 18));
}

TEST_F(Carriera, FreeModeWithASerieAClubAndTheAdvancedStart) {
    // A Serie A club, box ticked: a normal start (no swap, one market row each).
    const int a = clubDi("A");
    // Type "N" with the advanced box ticked, for a Serie A club.
    const int n1 = crea("N", a, true);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT TIPO FROM UTENTI WHERE ID = ?"), {n1}).toString(), "N");
    // Club 443 stays in C1A in this career. In the second career it trades series with the DALT
    // club, and its MERCATO row goes too.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Serie FROM %1 WHERE Id = 443").arg(TabSquadre())).toString(), "C1A");
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Chiave = 'MERCATO' AND Valore = ?").arg(TabImpostazioni()),
                    {QString::number(a)}),
              1);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Chiave = 'MERCATO' AND Valore = '443'").arg(TabImpostazioni())), 1);
    // No CBEL row of this career has Vista set.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = 'CBEL' AND Vista <> 0").arg(TabCalendario())), 0);
    verificaCalendari(n1);

    // A club outside the leagues: the advanced start even with the box clear.
    const int d = clubDi("DALT");
    ASSERT_GT(d, 0);
    // A different seed, so the second career's draws differ from the first's; the Serie A
    // comparison at the end relies on it.
    ImpostaSeme(2);
    const int n2 = crea("N", d, false);
    EXPECT_GT(n2, n1);
    // The DALT club takes 443's place in C1A and 443 drops to DALT, even though the advanced box
    // was clear.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Serie FROM %1 WHERE Id = ?").arg(TabSquadre()), {d}).toString(), "C1A");
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Serie FROM %1 WHERE Id = 443").arg(TabSquadre())).toString(), "DALT");
    // Exactly one MERCATO row for the chosen club, with Formula "520".
    Cursore m = db().query(QStringLiteral("SELECT Formula FROM %1 WHERE Chiave = 'MERCATO' AND Valore = ?").arg(TabImpostazioni()),
                           {QString::number(d)});
    ASSERT_TRUE(m.next());
    EXPECT_EQ(m.valore(0).toString(), "520");
    EXPECT_FALSE(m.next());
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Chiave = 'MERCATO' AND Valore = '443'").arg(TabImpostazioni())), 0);
    // As in the career-mode test, 30 league games of C1A carry the user's club in Vista.
    EXPECT_EQ(
        conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = 'C1A' AND (Casa = ? OR Ospiti = ?) AND Vista = ?").arg(TabCalendario()),
              {d, d, d}),
        30);
    verificaCalendari(n2);
    verificaFormazioni(n2);

    // The two careers dealt the Serie A clubs differently, on the same dates.
    auto prima = [&](int n) {
        // Home-away pairs of Serie A in rowid order, the order the rows were written.
        return db()
            .scalar(QStringLiteral(
                        "SELECT group_concat(Casa || '-' || Ospiti) FROM (SELECT Casa, Ospiti FROM %1 WHERE Serie = 'A' ORDER BY rowid)")
                        .arg(TabCalendario(n)))
            .toString();
    };
    auto date = [&](int n) {
        return db()
            .scalar(QStringLiteral("SELECT group_concat(Data) FROM (SELECT Data FROM %1 WHERE Serie = 'A' ORDER BY rowid)")
                        .arg(TabCalendario(n)))
            .toString();
    };
    // Different seeds deal different pairings, while the dates of the rows stay the same.
    EXPECT_NE(prima(n1), prima(n2));
    EXPECT_EQ(date(n1), date(n2));
}

TEST_F(Carriera, AFailedCreationLeavesTheSaveDatabaseAsItWas) {
    // A first career is made and loaded, so the context and the object list have a known state
    // before the failing attempt.
    const int n1 = crea("C", clubDi("C1B"));
    const QStringList prima = oggettiMain();
    const long long utenti = conta("SELECT count(*) FROM UTENTI");
    // One C1H club out of its group: the creation fails at the C1H calendar,
    // long after the first tables were made.
    DbBas().exec(
        QStringLiteral("UPDATE SQUADRE_BASE SET Serie = 'DALT' WHERE Id = (SELECT MAX(Id) FROM SQUADRE_BASE WHERE Serie = 'C1H')"));
    // Clears the recorded messages, so only what this attempt produces is counted afterwards.
    autopilota().svuota();
    // The failure goes to the button's runner, which tells it.
    QString errore;
    // The creation does not catch its own error; the test plays the runner and takes the player's
    // text from the exception.
    try {
        CreaNuovaCarriera({QStringLiteral("Nuovo"), QString::number(clubDi("C1A")), QStringLiteral("C"), false});
    } catch (const ErroreDb& e) {
        errore = e.perGiocatore();
    }
    EXPECT_TRUE(errore.contains(QLatin1String("C1H"))) << errore.toStdString();
    // No message was shown, so the exception was the only report of the failure.
    EXPECT_TRUE(autopilota().messaggi().isEmpty());
    // The same object list means every table and index made before the C1H failure was removed,
    // and no UTENTI row was kept.
    EXPECT_EQ(oggettiMain(), prima);
    EXPECT_EQ(conta("SELECT count(*) FROM UTENTI"), utenti);
    EXPECT_EQ(ctx().SlotCarriera, n1);  // the context is the one before the attempt
}

TEST_F(Carriera, InputChecksComeFirstNameThenClub) {
    struct Caso {
        const char* nome;
        const char* squadra;
        const char* messaggio;
    };
    // The name is checked before the club: with a club given and no name, the name message still
    // comes. A name of blanks and tabs counts as empty.
    const Caso casi[] = {{"", "", "Inserire il nome dell'allenatore!"},
                         {"", "5", "Inserire il nome dell'allenatore!"},
                         {"   \t ", "5", "Inserire il nome dell'allenatore!"},
                         {"Mario", "", "Selezionare una Squadra!"}};
    for (const Caso& c : casi) {
        autopilota().svuota();
        // 0 means no career was made; each case shows exactly one message with this type and
        // title.
        EXPECT_EQ(CreaNuovaCarriera({QString::fromUtf8(c.nome), QLatin1String(c.squadra), QStringLiteral("C"), false}), 0);
        ASSERT_EQ(autopilota().messaggi().size(), 1);
        EXPECT_EQ(autopilota().messaggi().front().testo, QString::fromUtf8(c.messaggio));
        EXPECT_EQ(autopilota().messaggi().front().tipo, "Falli");
        EXPECT_EQ(autopilota().messaggi().front().titolo, "Nuova Partita");
    }
    // The fixture's save starts with no careers, so 0 shows that none of the refused attempts
    // wrote a row.
    EXPECT_EQ(conta("SELECT count(*) FROM UTENTI"), 0);
}

TEST_F(Carriera, TheCoachNameIsKeptTrimmedAndWithinItsField) {
    // 60 x's with two spaces on each side: the spaces are trimmed and the rest is cut to the
    // field's length.
    const QString lungo = QStringLiteral("  ") + QString(60, u'x') + QStringLiteral("  ");
    EXPECT_EQ(NomeAllenatoreValido(lungo), QString(kLunghezzaNomeAllenatore, u'x'));
    EXPECT_EQ(NomeAllenatoreValido(QStringLiteral("  Lino Bianchi \n")), QStringLiteral("Lino Bianchi"));
    // Never half of a character beyond the first 49.
    EXPECT_EQ(NomeAllenatoreValido(QString(49, u'a') + QString::fromUtf8("\xF0\x9F\x8F\x80")), QString(49, u'a'));
    // The spaces around the name are trimmed both in UTENTI and in the context.
    const int n = crea(QStringLiteral("C"), clubDi("C1A"), false, QStringLiteral("  Mario Rossi  "));
    EXPECT_EQ(db().scalar("SELECT GIOCATORE FROM UTENTI WHERE ID = ?", {n}).toString(), QStringLiteral("Mario Rossi"));
    EXPECT_EQ(ctx().NomeAllenatore, QStringLiteral("Mario Rossi"));
}

TEST_F(Carriera, ListLoadAfterReopenAndRepairs) {
    const int u = clubDi("C1D");
    // Two careers: n in career mode, n2 in free mode.
    const int n = crea("C", u, false, QStringLiteral("Lino"));
    const int n2 = crea("N", clubDi("A"), false, QStringLiteral("Nino"));
    // A row written straight into UTENTI, with a club Id that has no base club.
    db().exec(QStringLiteral("INSERT INTO UTENTI (GIOCATORE, SQUADRA, ALLENAMENTO, SALVA, TIPO) VALUES ('Fantasma', 12345, 0, '', 'C')"));
    const auto elenco = ElencoCarriere();
    ASSERT_EQ(elenco.size(), 2u);  // a career whose club is not in the base is not listed
    // Listed in creation order; type "C" reports career mode, "N" does not.
    EXPECT_EQ(elenco[0].id, n);
    EXPECT_TRUE(elenco[0].modalitaCarriera());
    EXPECT_FALSE(elenco[1].modalitaCarriera());
    EXPECT_EQ(elenco[0].nomeSquadra, db().scalar(QStringLiteral("SELECT Squadra FROM base.SQUADRE_BASE WHERE Id = ?"), {u}).toString());

    const QString g = TabGiocatori(n);
    const QString tab = TabImpostazioni(n);
    // The first player gets no salary with Forza 900. The load restores (900 - 600) * 50 = 15000,
    // the same rule checked at creation.
    db().exec(QStringLiteral("UPDATE %1 SET Stipendio = 0, Forza = 900 WHERE Id = (SELECT MIN(Id) FROM %1)").arg(g));
    const int id1 = db().scalar(QStringLiteral("SELECT MIN(Id) FROM %1").arg(g)).toInt();
    // The next player is made 14, born in 1990, with no retirement age. The load gives him 2007 -
    // 1990 = 17 and draws a retirement age from 33 to 37.
    db().exec(QStringLiteral("UPDATE %1 SET Eta = 14, Anno = 1990, EtaMax = 0 WHERE Id = ?").arg(g), {id1 + 1});
    // The settings' row count and a sum weighted by Id of every place, both of which the load must
    // leave unchanged.
    const long long righeTab = conta(QStringLiteral("SELECT count(*) FROM %1").arg(tab));
    const long long posizioni = conta(QStringLiteral("SELECT sum(Posiz * Id) FROM %1").arg(g));
    // Calendar, clubs and news in rowid order, taken before and after the load to show these
    // tables were not rewritten.
    auto impronta = [&] {
        QStringList r;
        const std::pair<const char*, TabellaDiCarriera> query[] = {
            {"SELECT group_concat(Data || Serie || Casa || Ospiti || Vista, ',') FROM (SELECT * FROM %1 ORDER BY rowid)", TabCalendario},
            {"SELECT group_concat(Id || Serie || Coach, ',') FROM (SELECT * FROM %1 ORDER BY rowid)", TabSquadre},
            {"SELECT group_concat(prog || Oggetto, ',') FROM (SELECT * FROM %1 ORDER BY rowid)", TabNews}};
        for (const auto& [sql, tabella] : query) r << db().scalar(QString::fromLatin1(sql).arg(tabella(n))).toString();
        return r;
    };
    const QStringList prima = impronta();
    // A save of an older build lacks the calendar's later indexes: the load makes them.
    const QString cal = TabCalendario(n);
    for (const char* indice : {"Serie", "DaGiocare", "NonGiocate", "Segnaposto", "SegnapostoOspiti"})
        db().exec(SqlEliminaIndice(QLatin1String(indice), cal));
    // ... and the free players' index.
    db().exec(SqlEliminaIndice(QStringLiteral("Svincolati"), g));
    // The loans index is dropped too, and must be recreated by the load.
    db().exec(SqlEliminaIndice(QStringLiteral("Prestiti"), g));
    // ... and the settings' index by key.
    db().exec(SqlEliminaIndice(QStringLiteral("Chiave"), tab));
    // ... and the news' index by number and the transfer log's by date.
    const QString news = TabNews(n), trasferimenti = TabTrasferimenti(n);
    db().exec(SqlEliminaIndice(QStringLiteral("Prog"), news));
    db().exec(SqlEliminaIndice(QStringLiteral("Data"), trasferimenti));
    // ... and the archive's index by season.
    const QString storico = TabGiocatoriStorico(n);
    db().exec(SqlEliminaIndice(QStringLiteral("Stagione"), storico));

    // Closing, resetting and starting again plays a full restart of the game on the same save
    // file.
    RiapriSalvataggio();
    ResetStato();  // the game started again
    ImpostaSeme(1);
    // The password is put back into the context after the reset, before the start-up opens the
    // save.
    ctx().PasswordDb = PasswordGioco();
    AvviaGioco();
    // The load rebuilds the dropped indexes and repairs the two damaged players.
    ASSERT_EQ(CaricaCarriera(n), EsitoCaricamento::Caricata);
    EXPECT_EQ(ctx().SlotCarriera, n);
    EXPECT_EQ(ctx().IdSquadraUtente, u);
    EXPECT_EQ(ctx().NomeAllenatore, "Lino");
    EXPECT_TRUE(ctx().CarrieraAttiva);
    EXPECT_FALSE(ctx().ModalitaNazionale);
    EXPECT_FALSE(staff().NomeVice.isEmpty());
    EXPECT_EQ(ctx().DataCorrente, Data(2007, 9, 18));
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1").arg(tab)), righeTab);  // only INFO, STATI, NAZIO refreshed
    EXPECT_EQ(conta(QStringLiteral("SELECT sum(Posiz * Id) FROM %1").arg(g)), posizioni);
    EXPECT_EQ(impronta(), prima);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Stipendio FROM %1 WHERE Id = ?").arg(g), {id1}).toInt(), 15000);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Eta FROM %1 WHERE Id = ?").arg(g), {id1 + 1}).toInt(), 17);
    const int etaMax = db().scalar(QStringLiteral("SELECT EtaMax FROM %1 WHERE Id = ?").arg(g), {id1 + 1}).toInt();
    EXPECT_TRUE(etaMax >= 33 && etaMax <= 37) << etaMax;
    // The calendar's primary key was never dropped and is still there.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?"),
                    {NomeIndice("PrimaryKey", TabCalendario(n))}),
              1);
    // Each of the dropped indexes exists again under the same name.
    for (const char* indice : {"Serie", "DaGiocare", "NonGiocate", "Segnaposto", "SegnapostoOspiti"})
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?"),
                        {NomeIndice(QLatin1String(indice), cal)}),
                  1)
            << indice;
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?"),
                    {NomeIndice(QStringLiteral("Svincolati"), g)}),
              1);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?"),
                    {NomeIndice(QStringLiteral("Chiave"), tab)}),
              1);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?"),
                    {NomeIndice(QStringLiteral("Prestiti"), g)}),
              1);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name IN (?, ?)"),
                    {NomeIndice(QStringLiteral("Prog"), news), NomeIndice(QStringLiteral("Data"), trasferimenti)}),
              2);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?"),
                    {NomeIndice(QStringLiteral("Stagione"), storico)}),
              1);
    (void)n2;
}

// The season end may store the players in another order (by club, say):
// the repairs' random draws go to the players in Id order whatever the
// stored one, so a load gives every player the same values.
TEST_F(Carriera, TheLoadRepairsDrawInIdOrderWhateverTheStoredOrder) {
    const int n = crea("C", clubDi("C1D"));
    const QString g = TabGiocatori(n);
    // Players of several clubs, none of them with a retirement age.
    std::vector<int> ids;
    {
        // Ids divisible by 97, the first twelve: players spread across the table.
        Cursore c = db().query(QStringLiteral("SELECT Id FROM %1 WHERE Id % 97 = 0 ORDER BY Id LIMIT 12").arg(g));
        while (c.next()) ids.push_back(c.valore(0).toInt());
    }
    ASSERT_EQ(ids.size(), 12u);
    QStringList elenco;
    for (int id : ids) elenco << QString::number(id);
    // With no retirement age, each load has to draw one for these twelve.
    db().exec(QStringLiteral("UPDATE %1 SET EtaMax = 0 WHERE Id IN (%2)").arg(g, elenco.join(u',')));
    // A copy in main of the damaged table, reinserted in each order below.
    db().exec(QStringLiteral("CREATE TABLE CopiaGiocatori AS SELECT * FROM %1").arg(g));

    std::map<int, int> attese;
    // Four stored orders: by Id, reversed, grouped by club, and a mixed one.
    for (const char* ordine : {"Id", "Id DESC", "Squadra, Id", "Squadra DESC, Posiz, Id DESC"}) {
        SCOPED_TRACE(ordine);
        db().exec(QStringLiteral("DELETE FROM %1").arg(g));
        // Inserting in this order sets rowid order, so the stored order differs in each round.
        db().exec(QStringLiteral("INSERT INTO %1 SELECT * FROM CopiaGiocatori ORDER BY %2").arg(g, QLatin1String(ordine)));
        // A full restart each round, so each load reads the table as just stored.
        RiapriSalvataggio();
        ResetStato();  // the game started again
        ctx().PasswordDb = PasswordGioco();
        AvviaGioco();
        // The seed is set after the start-up and just before the load, so the load's draws start
        // from the same point each round.
        ImpostaSeme(7);
        ASSERT_EQ(CaricaCarriera(n), EsitoCaricamento::Caricata);
        std::map<int, int> etaMax;
        Cursore c = db().query(QStringLiteral("SELECT Id, EtaMax FROM %1 WHERE Id IN (%2)").arg(g, elenco.join(u',')));
        while (c.next()) etaMax[c.valore(0).toInt()] = c.valore(1).toInt();
        ASSERT_EQ(etaMax.size(), ids.size());
        // The first round's values become the expected ones; the other rounds must match them
        // player by player.
        if (attese.empty()) attese = etaMax;
        else EXPECT_EQ(etaMax, attese);
    }
}

TEST_F(Carriera, LoadGivesComputerClubsTheirLineUpOrResumesANationalTournament) {
    const int u = clubDi("C1A");
    const int n = crea("C", u);
    const QString g = TabGiocatori();
    const int altro = clubDi("A");
    // Both the user's club and a computer club lose their line-ups.
    db().exec(QStringLiteral("UPDATE %1 SET Posiz = 0 WHERE Squadra IN (?, ?)").arg(g), {u, altro});
    ASSERT_EQ(CaricaCarriera(n), EsitoCaricamento::Caricata);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra = ? AND Posiz = 0").arg(g), {altro}), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra = ? AND Posiz <> 0").arg(g), {u}), 0);  // never the user's

    // A national tournament in progress: the user coaches the national team.
    const int nazionale =
        db().scalar(QStringLiteral("SELECT Id FROM %1 WHERE Serie LIKE 'NAZ%' ORDER BY Id LIMIT 1").arg(TabSquadre())).toInt();
    // The lowest Id of this career's clubs whose series starts with NAZ.
    ASSERT_GT(nazionale, 0);
    // An unplayed NE1A game with the national team in Vista, plus a SQUADRA setting that names it.
    db().exec(
        QStringLiteral(
            "INSERT INTO %1 (Data, Gio, Serie, Casa, Ospiti, V, P, PF, PS, Vista) VALUES ('2008-09-01', 1, 'NE1A', ?, ?, 0, 0, 0, 0, ?)")
            .arg(TabCalendario()),
        {nazionale, nazionale + 1, nazionale});
    db().exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore) VALUES ('SQUADRA', ?)").arg(TabImpostazioni()), {QString::number(nazionale)});
    // The computer club is cleared again, since the previous load gave it line-ups.
    db().exec(QStringLiteral("UPDATE %1 SET Posiz = 0 WHERE Squadra = ?").arg(g), {altro});
    // Its call-ups not made yet: the call-up screen comes back, national mode waits for the draw.
    autopilota().svuota();
    // A handler that does nothing, so the call-up screen can be opened and recorded headless.
    autopilota().registraSchermo(QStringLiteral("Convocazioni"), [](const ParametriSchermo&) {});
    ASSERT_EQ(CaricaCarriera(n), EsitoCaricamento::Caricata);
    EXPECT_EQ(ctx().IdSquadraUtente, nazionale);
    EXPECT_FALSE(ctx().ModalitaNazionale);
    ASSERT_FALSE(autopilota().schermi().isEmpty());
    EXPECT_EQ(autopilota().schermi().back().nome, QStringLiteral("Convocazioni"));
    // Called up: national mode, the desk.
    db().exec(QStringLiteral("UPDATE %1 SET Squadra = ?, SqPrestito = ? WHERE Squadra = ?").arg(g), {nazionale, altro, altro});
    ASSERT_EQ(CaricaCarriera(n), EsitoCaricamento::Caricata);
    EXPECT_EQ(ctx().IdSquadraUtente, nazionale);
    EXPECT_TRUE(ctx().ModalitaNazionale);
    EXPECT_GT(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra = ? AND Posiz = 0").arg(g), {nazionale}), 0);  // no line-ups then
    // The row, not an unplayed national game, marks the tournament.
    db().exec(QStringLiteral("UPDATE %1 SET PF = 80, PS = 70 WHERE Serie = 'NE1A'").arg(TabCalendario()));
    ASSERT_EQ(CaricaCarriera(n), EsitoCaricamento::Caricata);
    EXPECT_TRUE(ctx().ModalitaNazionale);
    // With the SQUADRA row gone and the game unplayed again, the load returns to the user's own
    // club.
    db().exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'SQUADRA'").arg(TabImpostazioni()));
    db().exec(QStringLiteral("UPDATE %1 SET PF = 0, PS = 0 WHERE Serie = 'NE1A'").arg(TabCalendario()));
    ASSERT_EQ(CaricaCarriera(n), EsitoCaricamento::Caricata);
    EXPECT_FALSE(ctx().ModalitaNazionale);
    EXPECT_EQ(ctx().IdSquadraUtente, u);
}

TEST_F(Carriera, OlderOrIncompleteCareersAreRefusedForThatAttemptOnly) {
    const int buona = crea("C", clubDi("C1E"));
    // A career from an older version: its player table has no Nazionale.
    db().exec(QStringLiteral("INSERT INTO UTENTI (GIOCATORE, SQUADRA, ALLENAMENTO, SALVA, TIPO) VALUES ('Vecchio', ?, 0, '', 'C')"),
              {clubDi("A")});
    // The rowid of the UTENTI row just written is the career's number.
    const int vecchia = static_cast<int>(db().ultimoId());
    // All of the career's tables are made, then the players' table is replaced by a three-column
    // one.
    CreaTabelleCarriera(db(), vecchia);
    db().exec(QStringLiteral("DROP TABLE %1").arg(TabGiocatori(vecchia)));
    db().exec(QStringLiteral("CREATE TABLE %1 (Id INTEGER, Squadra INTEGER, Posiz INTEGER)").arg(TabGiocatori(vecchia)));
    // Known values in the context, so the checks after the refusal can show it was not touched.
    ctx().SlotCarriera = 84;
    ctx().CarrieraAttiva = false;
    autopilota().svuota();
    EXPECT_EQ(CaricaCarriera(vecchia), EsitoCaricamento::Rifiutata);
    ASSERT_EQ(autopilota().messaggi().size(), 1);
    EXPECT_EQ(autopilota().messaggi().front().testo,
              QStringLiteral("Questa partita è stata creata con una versione precedente di Corvana e non può essere caricata!"));
    EXPECT_EQ(ctx().SlotCarriera, 84);  // the context is untouched
    EXPECT_FALSE(ctx().CarrieraAttiva);

    // A career with a table missing is refused the same way.
    db().exec(QStringLiteral("DROP TABLE %1").arg(TabAlbo(vecchia)));
    // Refused again, with the context still unchanged.
    EXPECT_EQ(CaricaCarriera(vecchia), EsitoCaricamento::Rifiutata);
    EXPECT_EQ(ctx().SlotCarriera, 84);
    // The next attempt on a sound career loads it.
    EXPECT_EQ(CaricaCarriera(buona), EsitoCaricamento::Caricata);
    EXPECT_EQ(ctx().SlotCarriera, buona);
    // Career 0 is taken as no choice at all.
    EXPECT_EQ(CaricaCarriera(0), EsitoCaricamento::NonSelezionata);
}

TEST_F(Carriera, DeleteRemovesOneCareerAndNothingElse) {
    const int a = crea("C", clubDi("C1F"));
    const int b = crea("C", clubDi("C1G"));
    // b's player count, to show that deleting a leaves b's rows alone.
    const long long giocatoriB = conta(QStringLiteral("SELECT count(*) FROM %1").arg(TabGiocatori(b)));
    // b is the loaded one; deleting a leaves the context alone.
    EliminaCarriera(a);
    // No table of a, and no index of one, is left; the same look-up sees b's.
    const auto oggetti = [&](int n) {
        // The backslash escape makes the underscore literal, so only names ending in "_" and the
        // number match. In sqlite_master an index's tbl_name is its table's name, so b's indexes
        // count too, and b's total exceeds its table count.
        return conta(QStringLiteral("SELECT count(*) FROM main.sqlite_master WHERE tbl_name LIKE ? ESCAPE '\\'"),
                     {QStringLiteral("%\\_%1").arg(n)});
    };
    EXPECT_EQ(oggetti(a), 0);
    EXPECT_GT(oggetti(b), static_cast<long long>(TabelleCarriera().size()));
    for (const DefTabella& t : TabelleCarriera()) {
        EXPECT_FALSE(db().esisteTabella(NomeTabella(t.nome, a))) << t.nome.toStdString();
        EXPECT_TRUE(db().esisteTabella(NomeTabella(t.nome, b))) << t.nome.toStdString();
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1").arg(TabGiocatori(b))), giocatoriB);
    EXPECT_EQ(conta("SELECT count(*) FROM UTENTI WHERE ID = ?", {a}), 0);
    // The context still holds b, the career created last.
    EXPECT_EQ(ctx().SlotCarriera, b);
    EXPECT_TRUE(db().esisteTabella("T_SERIE"));

    // Deleting the loaded career also clears the context, and the list is empty.
    EliminaCarriera(b);  // the loaded career: the context is cleared
    EXPECT_FALSE(ctx().CarrieraAttiva);
    EXPECT_EQ(ctx().SlotCarriera, 0);
    EXPECT_TRUE(ElencoCarriere().empty());
}

// A table's name is the loaded career's at every call: a name read before
// any career, then after a new career is made, another made, the first
// loaded again and the one reset, is each time the one of the career the
// context holds, and names a table of the save while a career is loaded.
TEST_F(Carriera, TheTablesNamesFollowTheLoadedCareerThroughNewCareersALoadAndTheReset) {
    // Names from the context's slot, compared with the names built from an explicit number.
    const auto nomi = [] { return QStringList{TabGiocatori(), TabSquadre(), TabCalendario(), TabImpostazioni(), TabNews()}; };
    const auto nomiDi = [](int n) { return QStringList{TabGiocatori(n), TabSquadre(n), TabCalendario(n), TabImpostazioni(n), TabNews(n)}; };
    const auto nellaCarriera = [&](int n) {
        EXPECT_EQ(ctx().SlotCarriera, n);
        EXPECT_EQ(nomi(), nomiDi(n));
        for (const QString& t : nomi()) EXPECT_TRUE(db().esisteTabella(t)) << t.toStdString();
    };
    // Even before any career exists, the names follow whatever slot the context holds after the
    // start-up.
    EXPECT_EQ(nomi(), nomiDi(ctx().SlotCarriera));
    const int a = crea("C", clubDi("C1F"));
    nellaCarriera(a);
    const int b = crea("N", clubDi("A"));
    ASSERT_NE(a, b);
    nellaCarriera(b);
    ASSERT_EQ(CaricaCarriera(a), EsitoCaricamento::Caricata);
    nellaCarriera(a);
    // After the reset the slot changes and the names still follow it.
    ResetStato();
    EXPECT_NE(ctx().SlotCarriera, a);
    EXPECT_EQ(nomi(), nomiDi(ctx().SlotCarriera));
}

// During the session the save writes ahead to its log; the load compacts it
// all the same, and closing the game folds the log back into the file,
// which keeps its rollback journal outside the game.
TEST_F(Carriera, TheSaveWritesAheadDuringTheSessionAndTheLoadStillCompactsIt) {
    // The path is taken while the save is open, to look for its log file and reopen it after the
    // close.
    const QString salvataggio = PercorsoSalvataggio();
    EXPECT_EQ(db().scalar("PRAGMA main.journal_mode").toString(), "wal");
    const int a = crea("C", clubDi("C1F"));
    const int b = crea("C", clubDi("C1G"));
    EliminaCarriera(a);
    // Deleting a career leaves free pages in the save.
    ASSERT_GT(conta("PRAGMA main.freelist_count"), 0);
    ASSERT_EQ(CaricaCarriera(b), EsitoCaricamento::Caricata);
    // After the load no free page is left, while the write-ahead mode stays on.
    EXPECT_EQ(conta("PRAGMA main.freelist_count"), 0);
    EXPECT_EQ(db().scalar("PRAGMA main.journal_mode").toString(), "wal");
    ChiudiDatabase();
    // After the close no -wal file remains next to the save.
    EXPECT_FALSE(QFileInfo::exists(salvataggio + "-wal"));
    auto file = Database::apri(salvataggio, PasswordGioco());
    // Reopened outside the game, the file reports "delete" journal mode and still holds b's row.
    EXPECT_EQ(file->scalar("PRAGMA main.journal_mode").toString(), "delete");
    EXPECT_EQ(file->scalar("SELECT count(*) FROM UTENTI WHERE ID = ?", {b}).toInt(), 1);
}

}  // namespace
