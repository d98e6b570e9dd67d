// Whole tournaments headless, each from its start to the friendlies
// planner, on a new career of the generated base given a tournament in its
// first summer: as the coach of Italy and as nobody's. The phases are
// checked against tables counted here from the games, and the end against
// the restore's promises.
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/SquadreRiservate.h"
#include "core/Svincoli.h"
#include "nationals/GironiNazionali.h"
#include "nationals/TorneoNazionale.h"
#include "support/AgganciDiProva.h"
#include "support/CarrieraDiProva.h"
#include "support/Supporto.h"
#include "support/TorneoDiProva.h"

#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace corvana;

namespace {

// One calendar row as the checks here read it. vincitore() sends the away team through on equal
// scores, so an unplayed 0-0 game also names the away side.
struct Gara {
    QString data, serie;
    int gio = 0, casa = 0, ospiti = 0, pf = 0, ps = 0, vista = 0;
    int vincitore() const { return pf > ps ? casa : ospiti; }
};

// Gets the calendar rows matching a raw SQL condition, with its placeholders bound from p. The
// rows come ordered by Gio, then by insertion order, which controllaTurno relies on to pair
// consecutive games.
std::vector<Gara> gare(const QString& condizione, const Parametri& p = {}) {
    std::vector<Gara> r;
    // The condition is spliced into the statement text, so only fixed test strings go in; values
    // travel as bound parameters.
    Cursore c = DbSav().query(QStringLiteral("SELECT Data, Serie, Gio, Casa, Ospiti, PF, PS, Vista FROM %1 WHERE %2 ORDER BY Gio, rowid")
                                  .arg(TabCalendario(), condizione),
                              p);
    // Column positions match the field order of Gara, so the braced initialiser fills data, serie,
    // gio, casa, ospiti, pf, ps, vista in turn.
    while (c.next())
        r.push_back({c.valore(0).toString(), c.valore(1).toString(), c.valore(2).toInt(), c.valore(3).toInt(), c.valore(4).toInt(),
                     c.valore(5).toInt(), c.valore(6).toInt(), c.valore(7).toInt()});
    return r;
}
// Every game of one phase code, such as "NE2E" or "NMOT".
std::vector<Gara> fase(const QString& serie) { return gare(QStringLiteral("Serie = ?"), {serie}); }

// A group table counted here: wins, then points difference, then id.
std::vector<int> classifica(const std::vector<Gara>& g) {
    // Per team: first is the win count, second the points difference summed over every game passed
    // in.
    std::map<int, std::pair<int, int>> t;
    for (const Gara& x : g) {
        auto& c = t[x.casa];
        auto& o = t[x.ospiti];
        (x.pf > x.ps ? c : o).first += 1;
        c.second += x.pf - x.ps;
        o.second += x.ps - x.pf;
    }
    std::vector<int> ids;
    // The map yields ids in ascending order, and stable_sort keeps that order among equal wins and
    // difference, which gives the id tie-break. Example: A beats B 80-70, B beats C 75-70, C beats
    // A 75-70. All have one win, the differences are A +5, C 0, B -5, so the order is A, C, B.
    for (const auto& [id, v] : t) ids.push_back(id);
    // A team on equal wins and difference compares as not less either way, so it keeps its
    // ascending-id place.
    std::stable_sort(ids.begin(), ids.end(),
                     [&](int a, int b) { return t[a].first != t[b].first ? t[a].first > t[b].first : t[a].second > t[b].second; });
    return ids;
}

// Only the games between teams of `tra`.
std::vector<Gara> tra(const std::vector<Gara>& g, const std::vector<int>& squadre) {
    // Keeps a game only when both of its teams are in the list. The games carried into the second
    // round are picked with it.
    std::vector<Gara> r;
    for (const Gara& x : g)
        if (std::count(squadre.begin(), squadre.end(), x.casa) && std::count(squadre.begin(), squadre.end(), x.ospiti)) r.push_back(x);
    return r;
}
// Takes a by value so the result can be built without touching the caller's vectors.
std::vector<Gara> unisci(std::vector<Gara> a, const std::vector<Gara>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The dates of a phase's games and how many on each.
std::map<QString, int> date(const std::vector<Gara>& g) {
    // Keys are the ISO date strings, so a std::map comparison checks the set of dates and the
    // count on each at once.
    std::map<QString, int> r;
    for (const Gara& x : g) ++r[x.data];
    return r;
}

// The later rounds: winners of games 1 and 2, 3 and 4 … with the numbers given.
void controllaTurno(const QString& prima, const QString& dopo, const std::vector<int>& numeri, const QString& data) {
    // a must hold at least twice as many games as b. Game k of the later round takes the winners
    // of games 2k and 2k+1 of the earlier one, in fase order.
    const std::vector<Gara> a = fase(prima), b = fase(dopo);
    ASSERT_EQ(b.size(), numeri.size()) << dopo.toStdString();
    for (size_t k = 0; k < b.size(); ++k) {
        SCOPED_TRACE(dopo.toStdString());
        // numeri gives each game's Gio. Semi-finals from four quarter-finals are numbered 1 and 3,
        // not 1 and 2.
        EXPECT_EQ(b[k].gio, numeri[k]);
        EXPECT_EQ(b[k].data, data);
        EXPECT_EQ(b[k].casa, a[2 * k].vincitore());
        EXPECT_EQ(b[k].ospiti, a[2 * k + 1].vincitore());
    }
}

// One parameter set: the tournament's formula code and whether the user coaches Italy (901) or
// stays with his club.
struct Caso {
    const char* formula;
    bool italia;
};
// Lets gtest print a parameter readably when a case fails.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.formula << (c.italia ? ", l'Italia" : ", il club"); }

class TorneoCompleto : public ::testing::TestWithParam<Caso> {
protected:
    // The archive hook set in the test captures locals by reference, so the normal logic is linked
    // back before the career is closed.
    void TearDown() override {
        test::RicollegaLogica();
        test::ChiudiCarrieraDiProva();
    }
    test::CartellaGioco cartella{true};
};

TEST_P(TorneoCompleto, FromTheStartToThePlanner) {
    const Caso caso = GetParam();
    const Torneo& t = *TorneoDaFormula(QLatin1String(caso.formula));
    // G groups of S nations each. Every count and index below is derived from these two numbers.
    const int G = t.gironi, S = t.perGirone;
    test::OpzioniTorneo o;
    o.formula = QLatin1String(caso.formula);
    o.italia = caso.italia;
    // The strongest Italian of a Serie A club is on loan there: he must
    // stay on loan, never called up.
    int prestato = 0, proprietario = 0, squadraPrestito = 0;
    std::vector<std::pair<int, int>> archiviati;  // a player and his team when archived
    // Runs inside AvviaTorneoDiProva, once the career exists but before the call-ups. It plants
    // one loan and a hook that records each archived player's team at the moment of archiving.
    o.prima = [&] {
        // The strongest Italian at any Serie A club except the user's becomes the loaned player.
        Cursore c = DbSav().query(QStringLiteral("SELECT G.Id, G.Squadra FROM %1 G JOIN %2 S ON S.Id = G.Squadra WHERE S.Serie = 'A' "
                                                 "AND G.Nazionale = 'ITA' AND G.Squadra <> ? ORDER BY G.Forza DESC LIMIT 1")
                                      .arg(TabGiocatori(), TabSquadre()),
                                  {ctx().IdSquadraUtente});
        ASSERT_TRUE(c.next());
        prestato = c.valore(0).toInt();
        squadraPrestito = c.valore(1).toInt();
        // The owner is club 4, or club 5 when the player already plays at 4, so owner and current
        // club always differ.
        proprietario = squadraPrestito == 4 ? 5 : 4;
        DbSav().exec(QStringLiteral("UPDATE %1 SET SqPrestito = ? WHERE Id = ?").arg(TabGiocatori()), {proprietario, prestato});
        ImpostaArchiviaGiocatore([&](int id, int, int) {
            archiviati.emplace_back(
                id, DbSav().scalar(QStringLiteral("SELECT Squadra FROM %1 WHERE Id = ?").arg(TabGiocatori()), {id}).toInt());
        });
    };
    const int club = test::AvviaTorneoDiProva(o);
    ASSERT_GT(club, 0);
    // 0 is no team id, so with the user at his club no game or title matches the user's nation.
    const int nazioneUtente = caso.italia ? 901 : 0;

    // The start: the user's side, the call-ups, the draw's Continue.
    EXPECT_TRUE(ctx().ModalitaNazionale);
    // Coaching Italy makes 901 the managed side for the tournament. Otherwise the user keeps his
    // club.
    EXPECT_EQ(ctx().IdSquadraUtente, caso.italia ? 901 : club);
    EXPECT_EQ(SquadraGestita(), caso.italia ? 901 : club);
    // With Italy the national team's coach is the user's name ("Allenatore"). Without, it keeps
    // the base coach.
    EXPECT_EQ(DbSav().scalar(QStringLiteral("SELECT Coach FROM %1 WHERE Id = 901").arg(TabSquadre())).toString(),
              caso.italia ? QStringLiteral("Allenatore")
                          : DbSav().scalar(QStringLiteral("SELECT Coach FROM base.SQUADRE_BASE WHERE Id = 901")).toString());
    // Participants come pot by pot, G per pot: pot k is the slice from k*G to k*G+G-1. Italy heads
    // the list when the user coaches it.
    const std::vector<int> partecipanti = PartecipantiTorneo(t);
    ASSERT_EQ(static_cast<int>(partecipanti.size()), t.nazioni());
    if (caso.italia) {
        EXPECT_EQ(partecipanti.front(), 901);
    }
    // Every nation has exactly 12 call-ups, each recording his club in SqPrestito. The loaned
    // player stays at his club, so he was never called up.
    for (int n : partecipanti)
        EXPECT_EQ(DbSav()
                      .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra = ? AND SqPrestito <> 0").arg(TabGiocatori()), {n})
                      .toInt(),
                  12)
            << n;
    EXPECT_EQ(DbSav().scalar(QStringLiteral("SELECT Squadra FROM %1 WHERE Id = ?").arg(TabGiocatori()), {prestato}).toInt(),
              squadraPrestito);

    // The first round: one nation of each pot in each group, on its dates.
    std::vector<Gara> primoTurno;
    // Each first-round group plays a single round robin: S*(S-1)/2 games. For S = 4 that is 6.
    for (int g = 0; g < G; ++g) {
        const std::vector<Gara> girone = fase(t.girone(g));
        ASSERT_EQ(static_cast<int>(girone.size()), S * (S - 1) / 2) << t.girone(g).toStdString();
        const std::vector<int> squadre = classifica(girone);
        ASSERT_EQ(static_cast<int>(squadre.size()), S);
        // For pot k, exactly one of its G nations must appear among the group's teams.
        for (int k = 0; k < S; ++k) {
            int dalPiatto = 0;
            for (int j = 0; j < G; ++j)
                dalPiatto += std::count(squadre.begin(), squadre.end(), partecipanti[static_cast<size_t>(k * G + j)]);
            EXPECT_EQ(dalPiatto, 1) << "pot " << k + 1 << " in " << t.girone(g).toStdString();
        }
        primoTurno.insert(primoTurno.end(), girone.begin(), girone.end());
    }
    std::map<QString, int> attese;
    // S-1 match days with G*S/2 games each, from Sep 1 when S is 4 and from Aug 30 otherwise. With
    // S = 4 and G = 4: Sep 1, 2 and 3 with 8 games each.
    for (int r = 0; r < S - 1; ++r) attese[(S == 4 ? Data(2007, 9, 1) : Data(2007, 8, 30)).piuGiorni(r).iso()] = G * S / 2;
    EXPECT_EQ(date(primoTurno), attese);
    // Only the user's nation's games carry its id in Vista. Every other game carries 0.
    for (const Gara& x : primoTurno) EXPECT_EQ(x.vista, (x.casa == nazioneUtente || x.ospiti == nazioneUtente) ? nazioneUtente : 0);

    // The whole tournament, day by day.
    autopilota().svuota();
    // Returns the number of days played, compared below with the number of calendar screens.
    const int giorni = test::GiocaTorneo();
    ASSERT_GT(giorni, 0);
    EXPECT_FALSE(TorneoInCorso());

    // The phases, against the tables counted here.
    const auto posto = [&](int g, int p) { return classifica(fase(t.girone(g)))[static_cast<size_t>(p - 1)]; };
    const QString formula = QLatin1String(caso.formula);
    if (formula == QLatin1String("EURO")) {
        for (int gruppo = 0; gruppo < 2; ++gruppo) {
            const QString serie = gruppo == 0 ? QStringLiteral("NE2E") : QStringLiteral("NE2F");
            const std::vector<Gara> seconda = fase(serie);
            ASSERT_EQ(seconda.size(), 9u);
            EXPECT_EQ(date(seconda), (std::map<QString, int>{{"2007-09-04", 3}, {"2007-09-05", 3}, {"2007-09-06", 3}}));
            // Second-round group gruppo joins the top three of first-round groups 2*gruppo (home)
            // and 2*gruppo+1 (away).
            const std::vector<int> a{posto(2 * gruppo, 1), posto(2 * gruppo, 2), posto(2 * gruppo, 3)};
            const std::vector<int> b{posto(2 * gruppo + 1, 1), posto(2 * gruppo + 1, 2), posto(2 * gruppo + 1, 3)};
            std::set<std::pair<int, int>> coppie;
            for (const Gara& x : seconda) {
                EXPECT_TRUE(std::count(a.begin(), a.end(), x.casa)) << "home from the first group";
                EXPECT_TRUE(std::count(b.begin(), b.end(), x.ospiti));
                // The second-round Gio equals the day of the month: 4, 5 and 6.
                EXPECT_EQ(x.gio, Data::daIso(x.data)->giorno());
                coppie.insert({x.casa, x.ospiti});
            }
            // Nine distinct home-away pairs from three against three: each meets each once.
            EXPECT_EQ(coppie.size(), 9u);  // each meets each of the other group once
        }
        // The quarter-finals from the second-round tables with their carried games.
        std::vector<std::vector<int>> e;
        for (int gruppo = 0; gruppo < 2; ++gruppo) {
            const std::vector<Gara> seconda = fase(gruppo == 0 ? QStringLiteral("NE2E") : QStringLiteral("NE2F"));
            // classifica is used here only to list the six teams of the group. The carried
            // first-round games among them are then added to the second-round games and the table
            // is recounted.
            std::vector<int> squadre = classifica(seconda);
            e.push_back(classifica(
                unisci(unisci(tra(fase(t.girone(2 * gruppo)), squadre), tra(fase(t.girone(2 * gruppo + 1)), squadre)), seconda)));
        }
        const std::vector<Gara> quarti = fase(QStringLiteral("NEQU"));
        ASSERT_EQ(quarti.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            // Quarter i sets place i+1 of E at home against place 4-i of F: 1E v 4F, 2E v 3F, 3E v
            // 2F, 4E v 1F.
            EXPECT_EQ(quarti[static_cast<size_t>(i)].casa, e[0][static_cast<size_t>(i)]);
            EXPECT_EQ(quarti[static_cast<size_t>(i)].ospiti, e[1][static_cast<size_t>(3 - i)]);
            EXPECT_EQ(quarti[static_cast<size_t>(i)].data, QStringLiteral("2007-09-07"));
        }
        controllaTurno("NEQU", "NESE", {1, 3}, "2007-09-08");
        controllaTurno("NESE", "NEFI", {1}, "2007-09-09");
    } else if (formula == QLatin1String("MOND")) {
        const std::vector<Gara> ottavi = fase(QStringLiteral("NMOT"));
        ASSERT_EQ(ottavi.size(), 8u);
        // Each row is home group, home place, away group, away place, with groups 0-based and
        // places 1-based. Row 0 is group 0's winner against group 1's fourth.
        const int coppie[8][4] = {{0, 1, 1, 4}, {2, 2, 3, 3}, {1, 1, 0, 4}, {3, 2, 2, 3},
                                  {2, 1, 3, 4}, {0, 2, 1, 3}, {3, 1, 2, 4}, {1, 2, 0, 3}};
        for (size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(ottavi[i].gio, static_cast<int>(i) + 1);
            EXPECT_EQ(ottavi[i].casa, posto(coppie[i][0], coppie[i][1])) << "game " << i + 1;
            EXPECT_EQ(ottavi[i].ospiti, posto(coppie[i][2], coppie[i][3])) << "game " << i + 1;
            EXPECT_EQ(ottavi[i].data, QStringLiteral("2007-09-05"));
        }
        controllaTurno("NMOT", "NMQU", {1, 2, 3, 4}, "2007-09-06");
        controllaTurno("NMQU", "NMSE", {1, 3}, "2007-09-08");
        controllaTurno("NMSE", "NMFI", {1}, "2007-09-09");
    } else {
        const std::vector<Gara> quarti = fase(QStringLiteral("NOQU"));
        ASSERT_EQ(quarti.size(), 4u);
        // Same layout for four quarter-finals drawn from the first two groups only.
        const int coppie[4][4] = {{0, 1, 1, 4}, {1, 2, 0, 3}, {1, 1, 0, 4}, {0, 2, 1, 3}};
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(quarti[i].casa, posto(coppie[i][0], coppie[i][1])) << "game " << i + 1;
            EXPECT_EQ(quarti[i].ospiti, posto(coppie[i][2], coppie[i][3])) << "game " << i + 1;
            EXPECT_EQ(quarti[i].data, QStringLiteral("2007-09-06"));
        }
        controllaTurno("NOQU", "NOSE", {1, 3}, "2007-09-08");
        controllaTurno("NOSE", "NOFI", {1}, "2007-09-09");
    }
    // Every unplayed game of the user's nation carried its id (none is left unplayed).
    EXPECT_TRUE(gare(QStringLiteral("Serie LIKE 'N%' AND PF = 0")).empty());

    // The winner, once.
    const std::vector<Gara> finale = fase(t.codice("FI"));
    // t.codice("FI") gives the final's phase code for this formula, such as "NEFI" or "NMFI".
    ASSERT_EQ(finale.size(), 1u);
    // (the base's roll of honour brings earlier tournaments)
    Cursore albo = DbSav().query(QStringLiteral("SELECT Id, Anno, PLAYER FROM %1 WHERE Serie = ? AND Anno >= '2007'").arg(TabAlbo()),
                                 {QLatin1String(t.albo)});
    // Exactly one roll-of-honour row from 2007 on. Anno is compared as text, which orders
    // correctly for four-digit years.
    ASSERT_TRUE(albo.next());
    EXPECT_EQ(albo.valore(0).toInt(), finale[0].vincitore());
    EXPECT_EQ(albo.valore(1).toString(), QStringLiteral("2007"));
    // PLAYER is expected to be 1 only when the user coached the winning nation. Otherwise it must
    // read as 0.
    EXPECT_EQ(albo.valore(2).toInt(), nazioneUtente != 0 && finale[0].vincitore() == nazioneUtente ? 1 : 0);
    EXPECT_FALSE(albo.next());

    // Everyone home, the loan kept, the history written while at the nation.
    EXPECT_EQ(DbSav()
                  .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra BETWEEN ? AND ?").arg(TabGiocatori()),
                          {kPrimaNazionale, kUltimaNazionale})
                  .toInt(),
              0);
    // Only the loan planted before the start remains: every call-up's club mark has been cleared.
    EXPECT_EQ(DbSav().scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE SqPrestito <> 0").arg(TabGiocatori())).toInt(), 1);
    EXPECT_EQ(DbSav().scalar(QStringLiteral("SELECT SqPrestito FROM %1 WHERE Id = ?").arg(TabGiocatori()), {prestato}).toInt(),
              proprietario);
    EXPECT_EQ(DbSav().scalar(QStringLiteral("SELECT Squadra FROM %1 WHERE Id = ?").arg(TabGiocatori()), {prestato}).toInt(),
              squadraPrestito);
    QSet<int> storia;
    for (const auto& [id, squadra] : archiviati) {
        EXPECT_TRUE(Nazionale(squadra)) << id;
        storia.insert(id);
    }
    // At least the 12 call-ups of every nation were archived, each while still at a national team.
    // The size equality below shows that no id was archived twice.
    EXPECT_GE(storia.size(), 12 * t.nazioni());
    EXPECT_EQ(static_cast<size_t>(storia.size()), archiviati.size());  // once each
    // All appearance, points, minutes and RO counters are back to zero for every player.
    EXPECT_EQ(DbSav().scalar(QStringLiteral("SELECT SUM(PG) + SUM(PT) + SUM(MINU) + SUM(RO) FROM %1").arg(TabGiocatori())).toInt(), 0);

    // The user's club and name back, every line-up whole.
    EXPECT_EQ(ctx().IdSquadraUtente, club);
    EXPECT_EQ(ctx().NomeAllenatore, QStringLiteral("Allenatore"));
    EXPECT_FALSE(ctx().ModalitaNazionale);
    EXPECT_EQ(DbSav().scalar(QStringLiteral("SELECT Coach FROM %1 WHERE Id = 901").arg(TabSquadre())).toString(),
              DbSav().scalar(QStringLiteral("SELECT Coach FROM base.SQUADRE_BASE WHERE Id = 901")).toString());
    // No two players of one team share a Posiz above 0. Teams 999 and 995 are left out of this
    // check.
    EXPECT_EQ(
        DbSav()
            .scalar(QStringLiteral("SELECT count(*) FROM (SELECT Squadra, Posiz FROM %1 WHERE Posiz > 0 AND Squadra NOT IN (999, 995) "
                                   "GROUP BY Squadra, Posiz HAVING count(*) > 1)")
                        .arg(TabGiocatori()))
            .toInt(),
        0);
    // The SQUADRA setting written during the tournament must be gone.
    EXPECT_EQ(DbSav().scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Chiave = 'SQUADRA'").arg(TabImpostazioni())).toInt(), 0);

    // A calendar screen after every day, the planner at the end.
    QStringList schermi;
    for (const SchermoRegistrato& s : autopilota().schermi()) schermi << s.nome;
    // One calendar screen per day played, and one AlboVincitore pop-up before the single
    // Amichevoli planner. indexOf compares their first positions.
    EXPECT_EQ(schermi.count(QLatin1String(t.calendario)), giorni);
    EXPECT_EQ(schermi.count(QStringLiteral("AlboVincitore")), 1);
    EXPECT_EQ(schermi.count(QStringLiteral("Amichevoli")), 1);
    EXPECT_EQ(schermi.indexOf(QStringLiteral("AlboVincitore")) < schermi.indexOf(QStringLiteral("Amichevoli")), true);
}

// Six runs: each formula with Italy and with the club. Test names come out like "EURO_Italia" and
// "OLIM_Club".
INSTANTIATE_TEST_SUITE_P(Tornei, TorneoCompleto,
                         ::testing::Values(Caso{"EURO", true}, Caso{"EURO", false}, Caso{"MOND", true}, Caso{"MOND", false},
                                           Caso{"OLIM", true}, Caso{"OLIM", false}),
                         [](const ::testing::TestParamInfo<Caso>& i) {
                             // the user coaching Italy, or his club left at home
                             return std::string(i.param.formula) + (i.param.italia ? "_Italia" : "_Club");
                         });

}  // namespace
