// The invariants of the generated base database that the game's code relies
// on: tables and columns, clubs and their fixed ids, players and rosters,
// competitions, settings rows, honours and European entries.
#include "BaseAperta.h"

#include "core/SquadreRiservate.h"
#include "platform/base/Data.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <map>

namespace corvana::test {
namespace {

using Base = BaseAperta;

// The column contract of every base table, written out here on its own so
// that a change of the shared definitions shows.
std::map<QString, QStringList> ColonneAttese() {
    // Each entry reads "column:type"; the long lists use one-letter type codes that the loop at
    // the end widens to these words.
    const QString I = QStringLiteral("INTEGER"), R = QStringLiteral("REAL"), T = QStringLiteral("TEXT"), D = QStringLiteral("DATE");
    // The nineteen statistics columns, reused as the whole body of GIOCATORI_COPPE_BASE after its
    // Id.
    const QString stat = "PG,MINU,PT,VAL,T2,S2,T3,S3,TLT,TLS,A,RI,PR,PP,F,FS,ST,VOTO,MVP";
    auto statI = [&] {
        QStringList l;
        for (const QString& c : stat.split(',')) l << c + ":" + I;
        return l;
    };
    // One twelve-column layout shared by all six calendar tables.
    const QStringList cal{"Data:" + D, "Gio:" + I, "Serie:" + T, "Casa:" + I,  "Ospiti:" + I, "V:" + I,
                          "P:" + I,    "PF:" + I,  "PS:" + I,    "Vista:" + I, "MVP:" + I,    "DesMvp:" + T};
    std::map<QString, QStringList> m;
    m["ALBO_BASE"] = {"Id:" + I, "Serie:" + T, "Anno:" + T, "Player:" + I};
    for (const char* c :
         {"CALENDARIO18_BASE", "CALENDARIO16_BASE", "CALENDARIO14_BASE", "CALENDARIO4_BASE", "CALENDARIO6_BASE", "CALENDARIO8_BASE"})
        m[c] = cal;
    m["COPPE_BASE"] = {"Id:" + I, "Compet:" + T, "Ita:" + I, "Scelto:" + I};
    m["FINANZE_BASE"] = {"Tipo:" + T, "Importo:" + R};
    // Forty-nine columns in contract order; a column's index here is its position in the table,
    // which the position check in the first test relies on.
    m["GIOCATORI_BASE"] = QString("Id:I,Squadra:I,Posiz:I,Cognome:T,Nome:T,Ruolo:T,Stato:T,Forza:R,Forma:I,PG:I,MINU:I,"
                                  "PT:I,VAL:I,T2:I,S2:I,T3:I,S3:I,TLT:I,TLS:I,A:I,RI:I,PR:I,Eta:I,Anno:I,cm:I,kg:I,"
                                  "foto:T,spec:T,Stipendio:R,Durata:I,PP:I,F:I,EtaMax:I,Giovane:I,Mercato:I,Cedibile:I,"
                                  "FS:I,ST:I,RO:I,VOTO:I,MVP:I,SqPrestito:I,Ritiro:I,Nascosto:I,Nascita:T,Nazionale:T,"
                                  "DATAINF:D,TIPOINF:I,TERAPIA:I")
                              .split(',');
    m["GIOCATORI_COPPE_BASE"] = QStringList{"Id:" + I} + statI();
    m["GIOVANI_BASE"] = {"Nome:" + T, "CogNome:" + T, "Tipo:" + T};
    m["LAVORI_BASE"] = {"Posti:" + I, "Importo:" + R, "Settimane:" + I};
    m["MERCATO_BASE"] = {"Giocatore1:" + I, "Giocatore2:" + I, "conguaglio:" + R, "Settimane:" + I};
    m["MERCH_BASE"] = {"Tipo:" + T, "Segno:" + T, "Importo:" + R, "Qta:" + I};
    m["NEWS_BASE"] = {"prog:" + I, "Data:" + D, "Tipo:" + I, "Mittente:" + T, "Oggetto:" + T, "Descrizione:" + T, "letto:" + I};
    m["PLAYOFF_BASE"] = {"Serie:" + T, "Progr:" + I, "Casa:" + I, "Ospiti:" + I, "V:" + I, "P:" + I, "Passa:" + I};
    m["SPONSOR_BASE"] = {"Id:" + I,       "base_inc:" + R, "camp_inc:" + R, "camp_pos:" + I,
                         "play_inc:" + R, "fina_inc:" + R, "copp_inc:" + R, "Scelto:" + I};
    m["SQUADRE_BASE"] = QString("Id:I,Squadra:T,Citta:T,Serie:T,Stato:T,Logo:T,Maglia:T,Coach:T,Soldi:R,Capienza:I,"
                                "Luogo:T,Prezzo:I,Prezzograd:I,Prezzodist:I,Prezzopart:I,Posizione:I,Vinte:I,Perse:I,"
                                "VinteF:I,PERSEF:I,PF:I,PS:I,PFF:I,PSF:I,Entrate:R,Uscite:R")
                            .split(',');
    m["SQUADRE_STORICO_BASE"] = {"Id:" + I, "Anno:" + I, "Comp:" + T, "piaz:" + T};
    m["STAFF_BASE"] = {"Tipo:" + T, "Nome:" + T, "stelle:" + I, "Scelto:" + I};
    m["STAT_BASE"] = {"Chiave:" + T, "Data:" + D, "Valore:" + I};
    m["TATTICA_BASE"] = {"Offensivo:" + I, "tiro3punti:" + I, "difesa:" + T};
    m["TECNICO_BASE"] = {"Id:" + I, "contratto:" + R, "Vittoria:" + R, "Scelto:" + I};
    m["TRASFERIMENTI_BASE"] = {"Data:" + D, "Gioc:" + I, "Da:" + I, "A:" + I, "Cifra:" + R};
    m["TV_BASE"] = {"TV:" + I, "Campionato:" + R, "PlayOff:" + R, "Coppe:" + R, "ITALIA:" + R, "Scelto:" + I};
    m["T_serie"] = {"ID:" + T, "DESCRIZIONE:" + T, "LOGO:" + T, "LOGO_BL:" + T, "NEUTRO:" + T, "TIPOGIO:" + T, "LIMITESTRA:" + I};
    m["Tab_Base"] = {"Chiave:" + T, "Valore:" + T, "Formula:" + T, "Descr:" + T};
    m["Arbitri_Base"] = {"Tipo:" + T, "Nome:" + T};
    // Widening: "Forza:R" ends with ":R", so chopped(1) leaves "Forza:" and "REAL" is appended;
    // entries already written with a full type word never end in a colon and one letter, so they
    // stay as they are.
    const std::map<QString, QString> tipi{{":I", I}, {":R", R}, {":T", T}, {":D", D}};
    for (auto& [nome, l] : m)
        for (QString& c : l)
            for (const auto& [breve, tipo] : tipi)
                if (c.endsWith(breve)) c = c.chopped(1) + tipo;
    return m;
}

TEST_F(Base, OgniTabellaHaLeColonneNellOrdineEITipiDelContratto) {
    auto attese = ColonneAttese();
    // A name written twice would collapse into one map key and drop the size below 29, so this
    // catches a slip in the list itself.
    ASSERT_EQ(attese.size(), 29u);
    // Counting the file's tables as well catches an extra table that the map does not name.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM sqlite_master WHERE type='table'"), 29);
    for (const auto& [nome, colonne] : attese) {
        QStringList trovate;
        // table_info returns one row per column in declared order, with the name in field 1 and
        // the declared type in field 2, so both order and type are compared.
        for (const QStringList& r : righe("PRAGMA table_info(" + nome + ")")) trovate << r[1] + ":" + r[2];
        EXPECT_EQ(trovate, colonne) << nome.toStdString();
    }
    // The archive merges sum the statistics found at these positions.
    const QStringList g = attese["GIOCATORI_BASE"];
    QStringList stat;
    // Worked positions: 9 to 21 are PG through PR, 30 and 31 are PP and F, 36 and 37 are FS and
    // ST, 39 is VOTO; MVP at 40 is left out.
    for (int p : {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 30, 31, 36, 37, 39}) stat << g[p].section(':', 0, 0);
    EXPECT_TRUE(stat.contains("PT") && stat.contains("PG") && !stat.contains("MVP"));
    // Eighteen distinct names from eighteen positions proves that no position repeats a column.
    EXPECT_EQ(QSet<QString>(stat.begin(), stat.end()).size(), 18);
    // Text compares without regard to case.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM SQUADRE_BASE WHERE Serie = 'a'"), 18);
    EXPECT_EQ(numero("SELECT COUNT(*) FROM T_serie WHERE ID = 'ulp16'"), 1);
}

TEST_F(Base, TabelleVuoteERigheFisseDelleOfferteEDellaTattica) {
    // These thirteen tables must ship with no rows.
    for (const char* t : {"FINANZE_BASE", "GIOCATORI_COPPE_BASE", "LAVORI_BASE", "MERCATO_BASE", "MERCH_BASE", "NEWS_BASE", "PLAYOFF_BASE",
                          "SPONSOR_BASE", "SQUADRE_STORICO_BASE", "STAFF_BASE", "STAT_BASE", "TECNICO_BASE", "TRASFERIMENTI_BASE"})
        EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), 0) << t;
    // In rowid order the five TV rows are numbered 1 to 5, with every amount and the Scelto flag
    // at zero.
    const auto tv = righe("SELECT TV, Campionato, PlayOff, Coppe, ITALIA, Scelto FROM TV_BASE ORDER BY rowid");
    ASSERT_EQ(tv.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(tv[i], (QStringList{QString::number(i + 1), "0", "0", "0", "0", "0"}));
    // Exactly one tactic row with these three values.
    EXPECT_EQ(righe("SELECT Offensivo, tiro3punti, difesa FROM TATTICA_BASE"), (std::vector<QStringList>{{"99", "0", "UO"}}));
}

// ---- clubs -------------------------------------------------------------------

TEST_F(Base, ClubPerLivelloEIdFissi) {
    // Club count per league code; the A, A2, B and C codes add up to 18+16+28+56+128 = 246, the
    // total checked further down.
    const std::map<QString, int> leghe{{"A", 18},   {"A2", 16},  {"B1A", 14}, {"B1B", 14}, {"B2A", 14}, {"B2B", 14},
                                       {"B2C", 14}, {"B2D", 14}, {"C1A", 16}, {"C1B", 16}, {"C1C", 16}, {"C1D", 16},
                                       {"C1E", 16}, {"C1F", 16}, {"C1G", 16}, {"C1H", 16}, {"EU", 20},  {"ULE", 52}};
    for (const auto& [s, n] : leghe) EXPECT_EQ(numero("SELECT COUNT(*) FROM SQUADRE_BASE WHERE Serie = ?", {s}), n) << s.toStdString();
    // At least 8 FIBA clubs, and FIBA and FEC together at most 32.
    const long long fiba = numero("SELECT COUNT(*) FROM SQUADRE_BASE WHERE Serie = 'FIBA'");
    EXPECT_GE(fiba, 8);
    EXPECT_LE(fiba + numero("SELECT COUNT(*) FROM SQUADRE_BASE WHERE Serie = 'FEC'"), 32);
    EXPECT_GE(numero("SELECT COUNT(*) FROM SQUADRE_BASE WHERE Serie = 'DALT'"), 1);
    EXPECT_EQ(numero("SELECT COUNT(*) FROM SQUADRE_BASE"), 374);

    // cerca is used to read one column of the SQUADRE_BASE row with the given Id.
    auto serie = [&](int id) { return db().cerca("SQUADRE_BASE", id, "Serie").toString(); };
    EXPECT_EQ(serie(10), "A");
    EXPECT_EQ(serie(18), "A");
    EXPECT_EQ(serie(443), "C1A");
    // A non-empty Id read back is taken as proof that the row exists.
    for (int id : {995, 997, 998, 999, 902}) EXPECT_FALSE(db().cerca("SQUADRE_BASE", id, "Id").isEmpty()) << id;
    EXPECT_EQ(db().cerca("SQUADRE_BASE", 901, "Stato").toString(), "ITA");
    // The same 246 as the per-league sum, and none of those league clubs may hold an id of 900 or
    // more.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM SQUADRE_BASE WHERE Serie IN ('A','A2') OR Serie LIKE 'B%' OR Serie LIKE 'C%'"), 246);
    EXPECT_EQ(numero("SELECT COUNT(*) FROM SQUADRE_BASE WHERE (Serie IN ('A','A2') OR Serie LIKE 'B%' OR Serie LIKE 'C%') "
                     "AND Id >= 900"),
              0);

    // Ids: clubs below 900 and never a flag value; the national teams' own
    // (TheNationalTeamsRunFromTheBasesFirstToItsLastAndNoClubIsOne).
    EXPECT_EQ(numero("SELECT COUNT(*) FROM SQUADRE_BASE WHERE Id IN (0, 1, 2, 99) OR Id BETWEEN 990 AND 994 OR Id = 996"), 0);
    // Every NAZ series row sits at id 900 or above.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM SQUADRE_BASE WHERE Id < 900 AND Serie LIKE 'NAZ%'"), 0);
    EXPECT_GE(numero("SELECT COUNT(*) FROM SQUADRE_BASE WHERE Serie LIKE 'NAZ_EU%'"), 16);
    EXPECT_GE(numero("SELECT COUNT(*) FROM SQUADRE_BASE WHERE Serie LIKE 'NAZ%'"), 24);
    EXPECT_GE(numero("SELECT COUNT(*) FROM SQUADRE_BASE WHERE Serie = 'NAZ_EU_AL'"), 1);

    // Codes: only the leagues begin with A, B or C; nothing with X; pools are not DALT.
    const QStringList leghe2{"A", "A2", "B1A", "B1B", "B2A", "B2B", "B2C", "B2D", "C1A", "C1B", "C1C", "C1D", "C1E", "C1F", "C1G", "C1H"};
    // Any series code outside the sixteen leagues fails if it starts with A, B, C or X: "ULE"
    // passes, a code like "CX" would fail.
    for (const QString& s : colonna("SELECT DISTINCT Serie FROM SQUADRE_BASE")) {
        if (leghe2.contains(s)) continue;
        EXPECT_FALSE(s.startsWith('A') || s.startsWith('B') || s.startsWith('C') || s.startsWith('X')) << s.toStdString();
    }
    // Clubs 995 and 999 must not be filed under DALT.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM SQUADRE_BASE WHERE Id IN (995, 999) AND Serie = 'DALT'"), 0);
}

// The national teams' range (core/SquadreRiservate.h) is the base's own:
// every national team of the base is one by its id and no other row is, and
// the lowest and the highest national team's ids are the range's two ends.
TEST_F(Base, TheNationalTeamsRunFromTheBasesFirstToItsLastAndNoClubIsOne) {
    // The only series a national team may carry.
    const QStringList serieNazionali{"NAZ_EU_HI", "NAZ_EU_AL", "NAZ_WO_HI", "NAZ_WO_AL"};
    std::vector<int> nazionali;
    for (const QStringList& r : righe("SELECT Id, Serie FROM SQUADRE_BASE ORDER BY Id")) {
        const int id = r[0].toInt();
        const bool nazionale = r[1].startsWith(QLatin1String("NAZ"));
        // Nazionale(id) must agree with the row's series both ways: a NAZ row inside the range and
        // no other row inside it.
        EXPECT_EQ(Nazionale(id), nazionale) << id << ' ' << r[1].toStdString();
        if (nazionale) {
            EXPECT_TRUE(serieNazionali.contains(r[1])) << id << ' ' << r[1].toStdString();
            nazionali.push_back(id);
        }
    }
    // The query is ordered by Id, so the first and last entries are the lowest and highest
    // national team ids.
    ASSERT_FALSE(nazionali.empty());
    EXPECT_EQ(nazionali.front(), kPrimaNazionale);
    EXPECT_EQ(nazionali.back(), kUltimaNazionale);
    EXPECT_EQ(db().cerca("SQUADRE_BASE", kNazionaleItalia, "Stato").toString(), "ITA");
}

TEST_F(Base, OgniRigaDiClubECompleta) {
    // COALESCE(x,'') = '' rejects both NULL and empty text; Citta is only required to be non-NULL.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM SQUADRE_BASE WHERE COALESCE(Squadra,'')='' OR COALESCE(Stato,'')='' "
                     "OR COALESCE(Logo,'')='' OR COALESCE(Maglia,'')='' OR COALESCE(Coach,'')='' OR Citta IS NULL"),
              0);
    // Each club's state must be one of the STATI values in Tab_Base.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM SQUADRE_BASE WHERE Stato NOT IN (SELECT Valore FROM Tab_Base WHERE Chiave='STATI')"), 0);
    // No name and city pair may repeat.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM (SELECT 1 FROM SQUADRE_BASE GROUP BY Squadra, Citta HAVING COUNT(*) > 1)"), 0);
    // Each of the four ticket prices has its own allowed band, all capped at 80.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM SQUADRE_BASE WHERE Prezzo NOT BETWEEN 5 AND 80 OR Prezzograd NOT BETWEEN 10 AND 80 "
                     "OR Prezzodist NOT BETWEEN 15 AND 80 OR Prezzopart NOT BETWEEN 15 AND 80"),
              0);
    // Only rows with ids below 990 need a positive capacity.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM SQUADRE_BASE WHERE Id < 990 AND NOT Capienza > 0"), 0);
    // Every standings and money counter starts the season at zero.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM SQUADRE_BASE WHERE Posizione<>0 OR Vinte<>0 OR Perse<>0 OR VinteF<>0 OR PERSEF<>0 "
                     "OR PF<>0 OR PS<>0 OR PFF<>0 OR PSF<>0 OR Entrate<>0 OR Uscite<>0"),
              0);
    // Italian clubs are Italian; Italy wears AZZURRA; the All-Star squads have coaches.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM SQUADRE_BASE WHERE (Serie IN ('A','A2','DALT') OR Serie LIKE 'B%' OR Serie LIKE 'C%' "
                     "OR Id IN (995,997,998,999)) AND Stato <> 'ITA'"),
              0);
    EXPECT_EQ(db().cerca("SQUADRE_BASE", 901, "Maglia").toString(), "AZZURRA");
    // Logo file names all end in ".gif", which the picture test reads back.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM SQUADRE_BASE WHERE Logo NOT LIKE '%.gif'"), 0);
}

// ---- players -----------------------------------------------------------------

struct Gioc {
    // One GIOCATORI_BASE row reduced to the fields the roster tests need.
    int id = 0, squadra = 0, posiz = 0;
    double forza = 0;
    QString ruolo, stato;
};

// Groups players by Squadra; the ORDER BY Id leaves each roster in ascending id order.
std::map<int, std::vector<Gioc>> Rose() {
    std::map<int, std::vector<Gioc>> r;
    for (const QStringList& l : Base::righe("SELECT Id, Squadra, Posiz, Forza, Ruolo, Stato FROM GIOCATORI_BASE ORDER BY Id"))
        r[l[1].toInt()].push_back({l[0].toInt(), l[1].toInt(), l[2].toInt(), l[3].toDouble(), l[4], l[5]});
    return r;
}

// Club id to series code, for every SQUADRE_BASE row.
QHash<int, QString> SerieDeiClub() {
    QHash<int, QString> m;
    for (const QStringList& l : Base::righe("SELECT Id, Serie FROM SQUADRE_BASE")) m.insert(l[0].toInt(), l[1]);
    return m;
}

// Club id to Stato, the club's own nation for the line-up and nationality checks.
QHash<int, QString> StatoDeiClub() {
    QHash<int, QString> m;
    for (const QStringList& l : Base::righe("SELECT Id, Stato FROM SQUADRE_BASE")) m.insert(l[0].toInt(), l[1]);
    return m;
}

// A and A2 match exactly, while any code beginning with B or C counts as a league; ConRosa adds
// the other series whose clubs carry a roster, and Piccolo names the five guard and small-forward
// roles.
bool SerieDiCampionato(const QString& s) { return s == "A" || s == "A2" || s.startsWith("B") || s.startsWith("C"); }
bool ConRosa(const QString& s) { return SerieDiCampionato(s) || s == "DALT" || s == "EU" || s == "ULE" || s == "FIBA" || s == "FEC"; }
bool Piccolo(const QString& r) { return r == "PM" || r == "PM/G" || r == "G" || r == "G/AP" || r == "AP"; }

// A dry run of the automatic line-up on a healthy roster (every player fit):
// the depth chart it writes, and whether it filled the five starting places
// without help.
std::map<int, int> LineUp(std::vector<Gioc> rosa, const QString& statoClub, bool& cinque) {
    // Strongest first, with the lower id first on equal strength, so the order is total and
    // repeatable.
    std::stable_sort(rosa.begin(), rosa.end(),
                     [](const Gioc& a, const Gioc& b) { return a.forza != b.forza ? a.forza > b.forza : a.id < b.id; });
    // slot maps a player id to his depth number; posto maps starting place 1 to 5 to the player in
    // it.
    std::map<int, int> slot;
    std::map<int, const Gioc*> posto;
    // Own-nation players placed so far; it decides how many foreign players may take a number on
    // the bench.
    int naz = 0;
    // Walks players in strength order and puts each unplaced one into the first free place of the
    // list that accepts his role, so the strongest fit wins each place.
    auto prova = [&](const std::vector<std::pair<int, QStringList>>& lista) {
        for (const Gioc& g : rosa) {
            if (slot.count(g.id)) continue;
            for (const auto& [s, ruoli] : lista)
                if (!posto.count(s) && ruoli.contains(g.ruolo)) {
                    slot[g.id] = s;
                    // The pointer targets the local sorted copy, which lives until the function
                    // returns.
                    posto[s] = &g;
                    if (g.stato == statoClub) ++naz;
                    break;
                }
        }
    };
    // Place 5 is tried before place 4, so a strong AG/C finds the centre place first.
    prova(
        {{1, {"PM", "PM/G"}}, {2, {"G", "PM/G", "G/AP"}}, {3, {"AP", "G/AP", "AP/AG"}}, {5, {"C", "AG/C"}}, {4, {"AG", "AG/C", "AP/AG"}}});
    // Second, wider pass: places 4 and 5 swap role sets, so a C may start at 4 and an AG at 5.
    const std::vector<std::pair<int, QStringList>> largo{{1, {"PM/G", "G", "AP"}},
                                                         {2, {"PM", "PM/G", "AP", "G/AP"}},
                                                         {3, {"G", "PM/G", "AP/AG", "G/AP", "PM"}},
                                                         {4, {"C", "AP/AG", "AG/C"}},
                                                         {5, {"AG", "AG/C"}}};
    if (posto.size() < 5) prova(largo);
    // The third pass also lets an AP/AG fill place 5.
    if (posto.size() < 5) {
        auto terzo = largo;
        terzo[4].second << "AP/AG";
        prova(terzo);
    }
    // cinque is true only when all five places are filled.
    cinque = posto.size() == 5;
    int prossimo = 6;
    std::vector<int> saltati;
    for (const Gioc& g : rosa) {
        if (slot.count(g.id)) continue;
        // Own-nation players always get the next number, but count towards naz only while numbers
        // 6 to 12 are given out.
        if (g.stato == statoClub) {
            if (prossimo <= 12) ++naz;
            slot[g.id] = prossimo++;
        } else if (prossimo <= 6 + naz) {
            slot[g.id] = prossimo++;
        } else {
            saltati.push_back(g.id);
        }
    }
    // Waiting players go last, still in strength order.
    for (int id : saltati) slot[id] = prossimo++;
    // Places 4 and 5 both exist when cinque is true, and an AG/C passes both role tests, so when
    // the swap fires the two players exchange their numbers.
    if (cinque && posto[4]->ruolo.contains("C") && posto[5]->ruolo.contains("AG")) std::swap(slot[posto[4]->id], slot[posto[5]->id]);
    return slot;
}

TEST_F(Base, RoseComplete_ELaFormazioneAutomaticaRitrovaIPostiSalvati) {
    const auto rose = Rose();
    const auto serie = SerieDeiClub();
    const auto stato = StatoDeiClub();
    // Clubs of roster series hold 12 to 18 players; national teams and clubs 997 and 998 hold
    // none, and other clubs are not counted here.
    for (auto it = serie.begin(); it != serie.end(); ++it) {
        const int id = it.key();
        const auto r = rose.find(id);
        const size_t n = r == rose.end() ? 0 : r->second.size();
        if (ConRosa(it.value())) {
            EXPECT_GE(n, 12u) << id;
            EXPECT_LE(n, 18u) << id;
        } else if (Nazionale(id) || id == 997 || id == 998) {
            EXPECT_EQ(n, 0u) << "club " << id << " must hold no player";
        }
    }
    for (const auto& [id, rosa] : rose) {
        // Every player's Squadra must be a club row; ASSERT stops at the first orphan.
        ASSERT_TRUE(serie.contains(id)) << "player of a missing club " << id;
        // Players of 995 and 999 carry no depth number and are kept out of the line-up.
        if (id == 995 || id == 999) {
            for (const Gioc& g : rosa) EXPECT_EQ(g.posiz, 0) << g.id;
            continue;
        }
        bool cinque = false;
        // The club's own Stato is the nation that the dry run counts as home.
        const auto slot = LineUp(rosa, stato.value(id), cinque);
        EXPECT_TRUE(cinque) << "club " << id << " cannot field five starters";
        std::vector<int> posti;
        for (const Gioc& g : rosa) {
            // The saved Posiz must equal the dry run's number; slot holds every player of the
            // roster, so at() finds each one.
            EXPECT_EQ(g.posiz, slot.at(g.id)) << "player " << g.id << " of club " << id;
            posti.push_back(g.posiz);
        }
        std::sort(posti.begin(), posti.end());
        // Sorted positions must run exactly 1 to n, so a roster of 14 needs 1 to 14 with no gap or
        // repeat.
        for (size_t k = 0; k < posti.size(); ++k) EXPECT_EQ(posti[k], static_cast<int>(k + 1)) << "club " << id;
    }
}

TEST_F(Base, NazionalitaDelleRoseRispettanoILimiti) {
    QHash<QString, QString> classe;
    // Each STATI value's Formula is its class, such as C or X; ITA is class I, so Italians count
    // in neither c nor x.
    for (const QStringList& l : righe("SELECT Valore, Formula FROM Tab_Base WHERE Chiave='STATI'")) classe.insert(l[0], l[1]);
    const auto rose = Rose();
    const auto serie = SerieDeiClub();
    const auto stato = StatoDeiClub();
    for (const auto& [id, rosa] : rose) {
        const QString s = serie.value(id);
        int ita = 0, c = 0, x = 0, propri = 0;
        for (const Gioc& g : rosa) {
            const QString k = classe.value(g.stato);
            ita += g.stato == "ITA";
            c += k == "C";
            x += k == "X";
            propri += g.stato == stato.value(id);
        }
        // Serie A and A2 need at least six Italians and at most four players of each foreign
        // class; lower leagues and DALT are all Italian; the foreign series need nine players of
        // the club's own state; other series are not checked.
        if (s == "A" || s == "A2") {
            EXPECT_GE(ita, 6) << id;
            EXPECT_LE(c, 4) << id;
            EXPECT_LE(x, 4) << id;
        } else if (s.startsWith("B") || s.startsWith("C") || s == "DALT") {
            EXPECT_EQ(ita, static_cast<int>(rosa.size())) << id;
        } else if (s == "EU" || s == "ULE" || s == "FIBA" || s == "FEC") {
            EXPECT_GE(propri, 9) << id;
        }
    }
}

TEST_F(Base, ForzeIntereENelleFasceDiLivello) {
    // Comparing with the integer cast rejects any fractional strength, and the band is 500 to 985.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM GIOCATORI_BASE WHERE Forza <> CAST(Forza AS INTEGER) OR Forza NOT BETWEEN 500 AND 985"), 0);
    struct Fascia {
        double lo, hi, minimo;
    };
    // lo and hi bound a club's mean over places 1 to 12; minimo is a floor that the level's
    // weakest club must beat, and zero only asks for a positive mean.
    const std::map<QString, Fascia> fasce{{"A", {800, 880, 780}},  {"A2", {750, 800, 740}}, {"B1", {700, 750, 680}},
                                          {"B2", {650, 700, 630}}, {"C1", {590, 660, 580}}, {"DALT", {540, 590, 0}},
                                          {"EU", {830, 900, 0}},   {"ULE", {770, 840, 0}},  {"FIBA", {720, 790, 0}}};
    // Group letters are dropped, so B1A and B1B both map to B1, while FEC joins FIBA; levels
    // missing from the band table are skipped.
    auto livello = [](const QString& s) -> QString {
        if (s.startsWith("B1") || s.startsWith("B2") || s.startsWith("C1")) return s.left(2);
        return s == "FEC" ? QStringLiteral("FIBA") : s;
    };
    const auto serie = SerieDeiClub();
    std::map<QString, double> piuDebole;
    for (const auto& [id, rosa] : Rose()) {
        const QString liv = livello(serie.value(id));
        if (!fasce.count(liv)) continue;
        double s12 = 0, tutti = 0;
        int n12 = 0;
        for (const Gioc& g : rosa) {
            tutti += g.forza;
            if (g.posiz >= 1 && g.posiz <= 12) s12 += g.forza, ++n12;
        }
        // Exactly twelve players must hold places 1 to 12, otherwise the means below would be
        // wrong and the test stops.
        ASSERT_EQ(n12, 12) << id;
        // The whole roster's mean may stray at most 7 points from the top twelve's mean.
        const double m12 = s12 / 12, m = tutti / rosa.size();
        EXPECT_GE(m12, fasce.at(liv).lo) << id;
        EXPECT_LE(m12, fasce.at(liv).hi) << id;
        EXPECT_LE(std::abs(m - m12), 7.0) << id;
        if (!piuDebole.count(liv) || m12 < piuDebole[liv]) piuDebole[liv] = m12;
    }
    for (const auto& [liv, m] : piuDebole) EXPECT_GT(m, fasce.at(liv).minimo) << liv.toStdString();
    // Club 10 is the strongest of Serie A, club 18 among the first four.
    const auto media = righe("SELECT g.Squadra FROM GIOCATORI_BASE g JOIN SQUADRE_BASE s ON s.Id = g.Squadra "
                             "WHERE s.Serie = 'A' AND g.Posiz BETWEEN 1 AND 12 GROUP BY g.Squadra ORDER BY AVG(g.Forza) DESC");
    ASSERT_EQ(media.size(), 18u);
    EXPECT_EQ(media[0][0], "10");
    // Club 18 must rank second, third or fourth.
    EXPECT_TRUE(media[1][0] == "18" || media[2][0] == "18" || media[3][0] == "18");
}

TEST_F(Base, CampiDiOgniGiocatore) {
    // The STATI values as a subquery, reused for three columns.
    const QString stati = "(SELECT Valore FROM Tab_Base WHERE Chiave='STATI')";
    EXPECT_EQ(numero("SELECT COUNT(*) FROM GIOCATORI_BASE WHERE COALESCE(Cognome,'')='' OR COALESCE(Nome,'')='' "
                     "OR COALESCE(Stato,'')='' OR COALESCE(Nascita,'')='' OR COALESCE(Nazionale,'')=''"),
              0);
    EXPECT_EQ(numero("SELECT COUNT(*) FROM GIOCATORI_BASE WHERE Stato NOT IN " + stati + " OR Nascita NOT IN " + stati +
                     " OR Nazionale NOT IN " + stati),
              0);
    EXPECT_EQ(numero("SELECT COUNT(*) FROM GIOCATORI_BASE WHERE Ruolo NOT IN "
                     "('PM','PM/G','G','G/AP','AP','AP/AG','AG','AG/C','C')"),
              0);
    // Every player starts fit and unattached to any loan, sale, injury or special state, and
    // Nascosto is 0 or 1, never NULL.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM GIOCATORI_BASE WHERE Forma <> 100 OR DATAINF IS NOT NULL OR TIPOINF <> 0 "
                     "OR TERAPIA <> 0 OR SqPrestito <> 0 OR Mercato <> 0 OR Cedibile <> 0 OR RO <> 0 OR Ritiro <> 0 "
                     "OR Giovane <> 0 OR spec IS NOT NULL OR Nascosto IS NULL OR Nascosto NOT IN (0, 1)"),
              0);
    // Only club 995 may hold hidden players.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM GIOCATORI_BASE WHERE Nascosto = 1 AND Squadra <> 995"), 0);
    // A NULL in any term makes the sum NULL, so the "<> 0" test would pass the row; the extra term
    // catches a NULL MVP.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM GIOCATORI_BASE WHERE PG+MINU+PT+VAL+T2+S2+T3+S3+TLT+TLS+A+RI+PR+PP+F+FS+ST+VOTO+MVP <> 0 "
                     "OR MVP IS NULL"),
              0);
    // Age follows the birth year from 2007: Anno 1985 needs Eta 22, and Eta must lie from 16 to 37
    // with EtaMax no lower.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM GIOCATORI_BASE WHERE 2007 - Anno <> Eta OR Eta NOT BETWEEN 16 AND 37 "
                     "OR EtaMax < Eta OR Durata NOT BETWEEN 1 AND 3 OR NOT Stipendio > 0 OR cm NOT BETWEEN 175 AND 220 "
                     "OR NOT kg > 0"),
              0);
    // Portrait names are one of five two-letter prefixes, three digits and ".jpg"; the file sits
    // in a subfolder named by the prefix, as in "ca123.jpg" under "ca/".
    const QRegularExpression foto("^(bi|bl|br|ca|ne)[0-9]{3}\\.jpg$");
    const QString cartella = QStringLiteral(CORVANA_GAME_DIR "/Graphics/Portrait/");
    // Files on disk are checked only when the portrait folder exists.
    const bool ritratti = QDir(cartella).exists();
    QSet<QString> mancanti;
    for (const QString& f : colonna("SELECT DISTINCT foto FROM GIOCATORI_BASE")) {
        EXPECT_TRUE(foto.match(f).hasMatch()) << f.toStdString();
        if (ritratti && !QFileInfo::exists(cartella + f.left(2) + "/" + f)) mancanti.insert(f);
    }
    // The failure shows the count and one missing name as an example.
    EXPECT_TRUE(mancanti.isEmpty()) << mancanti.size() << " portraits missing, e.g. " << mancanti.values().value(0).toStdString();
    // Ids unique and small; each name once.
    EXPECT_EQ(numero("SELECT COUNT(DISTINCT Id) FROM GIOCATORI_BASE"), numero("SELECT COUNT(*) FROM GIOCATORI_BASE"));
    // Player ids stay below 32768.
    EXPECT_LT(numero("SELECT MAX(Id) FROM GIOCATORI_BASE"), 32768);
    // No full name appears twice.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM (SELECT 1 FROM GIOCATORI_BASE GROUP BY Cognome, Nome HAVING COUNT(*) > 1)"), 0);
    const long long n = numero("SELECT COUNT(*) FROM GIOCATORI_BASE");
    EXPECT_GE(n, 4500);
    EXPECT_LE(n, 5200);
}

TEST_F(Base, OgniNazionalePuoConvocareEdEsisteLAllStar) {
    const auto serie = SerieDeiClub();
    // Squadra, Ruolo, Nazionale and Ritiro as text; a player counts only with Ritiro "0".
    const auto giocatori = righe("SELECT Squadra, Ruolo, Nazionale, Ritiro FROM GIOCATORI_BASE");
    for (const QStringList& naz :
         righe("SELECT Id, Stato FROM SQUADRE_BASE WHERE Id BETWEEN ? AND ?", {kPrimaNazionale, kUltimaNazionale})) {
        const int id = naz[0].toInt();
        int tot = 0, piccoli = 0, grandi = 0;
        for (const QStringList& g : giocatori) {
            // naz[1] is the national team's Stato, matched against each player's Nazionale.
            if (g[2] != naz[1] || g[3] != "0") continue;
            const QString s = serie.value(g[0].toInt());
            // For 901 players of A2, B1 and B2 clubs are left out, and 902 counts only players of
            // 995 and 999.
            if (id == 901 && (s == "A2" || s.startsWith("B1") || s.startsWith("B2"))) continue;
            if (id == 902 && g[0] != "999" && g[0] != "995") continue;
            ++tot;
            // Every role outside Piccolo counts as big.
            Piccolo(g[1]) ? ++piccoli : ++grandi;
        }
        // Each national team needs at least 14 eligible players, of them at least 7 small and 5
        // big.
        EXPECT_GE(tot, 14) << id;
        EXPECT_GE(piccoli, 7) << id;
        EXPECT_GE(grandi, 5) << id;
    }
    // The All-Star call-up takes the role groups in order; a dual role counts in its first group.
    const std::vector<std::pair<QStringList, int>> gruppi{
        {{"PM", "PM/G"}, 2}, {{"G", "G/AP"}, 2}, {{"AP", "AP/AG"}, 3}, {{"AG", "AG/C"}, 3}, {{"C"}, 2}};
    // The same minimums are checked for Serie A's Italians and for Serie A's others, where the
    // others exclude an empty Nazionale.
    for (const bool italiani : {true, false}) {
        const auto l = colonna(QStringLiteral("SELECT g.Ruolo FROM GIOCATORI_BASE g JOIN SQUADRE_BASE s ON s.Id = g.Squadra "
                                              "WHERE s.Serie = 'A' AND %1")
                                   .arg(italiani ? "g.Nazionale = 'ITA'" : "g.Nazionale <> 'ITA' AND g.Nazionale <> ''"));
        for (const auto& [ruoli, minimo] : gruppi)
            EXPECT_GE(std::count_if(l.begin(), l.end(), [&](const QString& r) { return ruoli.contains(r); }), minimo)
                << ruoli.join('/').toStdString() << (italiani ? " italians" : " others");
    }
}

// Screens name a player by his surname: no two players of one club, of one
// national team's call-up lists or of one All-Star side share it. A nation's
// lists: its eligible players (Italy's lists offer Serie A and the unattached,
// 902 calls up only the pools); the computer's twelve are checked apart, Italy's
// among every Italian it may call up. The All-Star sides are Serie A's Italians
// (within Italy's lists) and Serie A's others.
TEST_F(Base, OgniClubENazionaleSchieraCognomiDistinti) {
    const auto serie = SerieDeiClub();
    struct G {
        int squadra;
        QString cognome, ruolo, nazionale;
        double forza;
    };
    std::vector<G> giocatori;
    // Strongest first with the id as tie-break, the order in which the computer's call-up picks.
    for (const QStringList& l : righe("SELECT Squadra, Cognome, Ruolo, Nazionale, Forza FROM GIOCATORI_BASE ORDER BY Forza DESC, Id"))
        giocatori.push_back({l[0].toInt(), l[1], l[2], l[3], l[4].toDouble()});
    // The surnames that stand more than once in a group of players, "Gerosa ×2".
    const auto ripetuti = [](const std::vector<const G*>& gruppo) {
        std::map<QString, int> volte;
        // Lower-casing makes "Rossi" and "ROSSI" the same surname.
        for (const G* g : gruppo) ++volte[g->cognome.toLower()];
        QStringList r;
        for (const auto& [c, n] : volte)
            if (n > 1) r << QStringLiteral("%1 x%2").arg(c).arg(n);
        return r;
    };
    // Joins the clashes as "key: a x2, b x3; key2: ...".
    const auto sbagliati = [](const std::map<QString, QStringList>& m) {
        QStringList r;
        for (const auto& [chi, cognomi] : m) r << chi + ": " + cognomi.join(", ");
        return r.join("; ").toStdString();
    };

    std::map<int, std::vector<const G*>> rose;
    // Pointers into giocatori stay valid because the vector is not changed afterwards.
    for (const G& g : giocatori) rose[g.squadra].push_back(&g);
    std::map<QString, QStringList> club;
    for (const auto& [id, rosa] : rose)
        if (const QStringList r = ripetuti(rosa); !r.isEmpty()) club[QString::number(id)] = r;
    EXPECT_TRUE(club.empty()) << club.size() << " clubs: " << sbagliati(club);

    const auto svincolato = [](int squadra) { return squadra == 995 || squadra == 999; };
    std::map<QString, QStringList> liste, dodici;
    for (const QStringList& naz :
         righe("SELECT Id, Stato FROM SQUADRE_BASE WHERE Id BETWEEN ? AND ?", {kPrimaNazionale, kUltimaNazionale})) {
        const int id = naz[0].toInt();
        std::vector<const G*> lista, computer;
        for (const G& g : giocatori) {
            if (g.nazionale != naz[1]) continue;
            const QString s = serie.value(g.squadra);
            // 902 looks only at players of 995 and 999.
            if (id == 902 && !svincolato(g.squadra)) continue;
            // Italy's lists hold Serie A and the 995 and 999 players; the computer's pool for
            // Italy drops only A2, B1 and B2, so it also takes C1 and DALT players; every other
            // nation uses all its players for both.
            if (id != 901 || s == "A" || svincolato(g.squadra)) lista.push_back(&g);
            if (id != 901 || !(s == "A2" || s.startsWith("B1") || s.startsWith("B2"))) computer.push_back(&g);
        }
        if (const QStringList r = ripetuti(lista); !r.isEmpty()) liste[naz[0]] = r;
        // The computer's call-up: seven small, the big ones up to twelve, then anyone.
        std::vector<const G*> presi;
        // Walks the pool in strength order and adds each fitting player not yet taken until the
        // call-up reaches fino.
        const auto prendi = [&](auto adatto, size_t fino) {
            for (const G* g : computer)
                if (presi.size() < fino && adatto(g) && std::find(presi.begin(), presi.end(), g) == presi.end()) presi.push_back(g);
        };
        // Seven small first, then big ones up to twelve, then anyone: with 10 small and 3 big it
        // takes 7 small and 3 big, then the 2 strongest small left.
        prendi([](const G* g) { return Piccolo(g->ruolo); }, 7);
        prendi([](const G* g) { return !Piccolo(g->ruolo); }, 12);
        prendi([](const G*) { return true; }, 12);
        // Each nation's pool must reach twelve.
        EXPECT_EQ(presi.size(), 12u) << id;
        // Only the computer's twelve are checked here; the full lists were checked above.
        if (const QStringList r = ripetuti(presi); !r.isEmpty()) dodici[naz[0]] = r;
    }
    EXPECT_TRUE(liste.empty()) << liste.size() << " national teams' lists: " << sbagliati(liste);
    EXPECT_TRUE(dodici.empty()) << dodici.size() << " national teams' twelve: " << sbagliati(dodici);

    std::vector<const G*> stelle;
    // Serie A's non-Italians, the All-Star side of the others.
    for (const G& g : giocatori)
        if (serie.value(g.squadra) == "A" && g.nazionale != "ITA") stelle.push_back(&g);
    EXPECT_TRUE(ripetuti(stelle).isEmpty()) << "Serie A's others: " << ripetuti(stelle).join(", ").toStdString();
}

// ---- competitions and settings -------------------------------------------------

QString PoolArbitri(const QString& logo) {
    // Upper-casing makes the match case-blind; the groups are checked A1, then A2, then INT, and a
    // later match overwrites an earlier one, so a logo holding both "STAR" and "A2" gives A2; no
    // match leaves an empty string.
    const QString u = logo.toUpper();
    QString pool;
    for (const char* k : {"A1", "STAR", "SUP", "F8"})
        if (u.contains(QLatin1String(k))) pool = "A1";
    for (const char* k : {"A2", "F4"})
        if (u.contains(QLatin1String(k))) pool = "A2";
    for (const char* k : {"EU", "UL", "OL", "FE", "MOND"})
        if (u.contains(QLatin1String(k))) pool = "INT";
    return pool;
}

TEST_F(Base, TabellaDelleCompetizioni) {
    // Sixty-six fixed codes plus 16, 8, 3, 4 and 9 generated group codes make 106.
    QStringList codici{"A",    "A2",   "B1A",  "B1B",  "QP",   "SP",   "FP",   "OP",   "A2QP", "A2SP", "A2FP", "B1QP", "B1SP",  "B1FP",
                       "B1RP", "B1XP", "B2QP", "B2SP", "B2FP", "C1QP", "C1SP", "C1FP", "B1O1", "B1O2", "B2O1", "B2O2", "CIQ",   "CIS",
                       "CIF",  "A24S", "A24F", "CBEL", "CBSE", "CBFI", "SUP",  "STAR", "FRIE", "EUQU", "EUF2", "EUF1", "ULP16", "ULP8",
                       "ULP4", "ULP2", "ULP1", "ULFI", "NE2E", "NE2F", "NEQU", "NESE", "NEFI", "NMOT", "NMQU", "NMSE", "NMFI",  "NO1A",
                       "NO1B", "NOQU", "NOSE", "NOFI", "DALT", "EU",   "ULE",  "FIBA", "FEC",  "SVIN"};
    for (QChar g : QStringLiteral("ABCD")) codici << "B2" + QString(g) << "CBG" + QString(g) << "NE1" + QString(g) << "NM1" + QString(g);
    for (QChar g : QStringLiteral("ABCDEFGH")) codici << "C1" + QString(g);
    for (QChar g : QStringLiteral("ABC")) codici << "EU1" + QString(g);
    for (QChar g : QStringLiteral("DEFG")) codici << "EU2" + QString(g);
    for (QChar g : QStringLiteral("ABCDEFGHI")) codici << "UL1" + QString(g);
    EXPECT_EQ(codici.size(), 106);
    const QStringList presenti = colonna("SELECT ID FROM T_serie");
    EXPECT_EQ(presenti.size(), 106);
    // Equal sets together with 106 rows on each side mean every code is present once and T_serie
    // holds no other.
    EXPECT_EQ(QSet<QString>(presenti.begin(), presenti.end()), QSet<QString>(codici.begin(), codici.end()));
    // Every club series except the NAZ ones must be a competition code.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM (SELECT DISTINCT Serie FROM SQUADRE_BASE WHERE Serie NOT LIKE 'NAZ%' "
                     "AND Serie NOT IN (SELECT ID FROM T_serie))"),
              0);
    // Each competition has a description and a TIPOGIO, NEUTRO is S or N, and LIMITESTRA is 0 or
    // 1.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM T_serie WHERE COALESCE(DESCRIZIONE,'')='' OR TIPOGIO IS NULL "
                     "OR NEUTRO NOT IN ('S','N') OR LIMITESTRA NOT IN (0,1)"),
              0);
    // Exactly one description contains "Star" and exactly one contains "Amichevole"; GLOB is
    // case-sensitive.
    EXPECT_EQ(colonna("SELECT ID FROM T_serie WHERE DESCRIZIONE GLOB '*Star*'"), QStringList{"STAR"});
    EXPECT_EQ(colonna("SELECT ID FROM T_serie WHERE DESCRIZIONE GLOB '*Amichevole*'"), QStringList{"FRIE"});
    // TIPOGIO holds a round label with '%' where the number goes, here filled with 1.
    EXPECT_EQ(db().scalar("SELECT TIPOGIO FROM T_serie WHERE ID='FP'").toString().replace('%', "1"), "Gara 1");

    // The referee pool each competition's logo selects.
    const std::map<QString, QString> pool{{"A", "A1"},     {"A2", "A2"},    {"QP", "A1"},    {"A2FP", "A2"},  {"B1A", ""},
                                          {"C1QP", ""},    {"CIQ", "A1"},   {"A24S", "A2"},  {"CBEL", ""},    {"SUP", "A1"},
                                          {"STAR", "A1"},  {"FRIE", ""},    {"EU1A", "INT"}, {"UL1A", "INT"}, {"ULFI", "INT"},
                                          {"NE1A", "INT"}, {"NM1A", "INT"}, {"NO1A", "INT"}, {"DALT", ""},    {"FIBA", ""},
                                          {"FEC", "INT"},  {"SVIN", ""}};
    const QString grafica = QStringLiteral(CORVANA_GAME_DIR "/Graphics/Competizioni/");
    const bool loghi = QDir(grafica).exists();
    for (const QStringList& r : righe("SELECT ID, LOGO_BL FROM T_serie")) {
        EXPECT_TRUE(r[1].endsWith(".gif")) << r[0].toStdString();
        if (pool.count(r[0])) {
            EXPECT_EQ(PoolArbitri(r[1]), pool.at(r[0])) << r[0].toStdString();
        }
        if (loghi) {
            // The small variant's name is the logo's with "_mini" before ".gif", as "x.gif" to
            // "x_mini.gif".
            QString mini = r[1];
            mini.replace(".gif", "_mini.gif");
            for (const QString& f : {r[1], mini}) {
                // completeBaseName drops only the last suffix, so a PNG with the same stem stands
                // in for the GIF.
                const QString stem = grafica + QFileInfo(f).completeBaseName();
                EXPECT_TRUE(QFileInfo::exists(grafica + f) || QFileInfo::exists(stem + ".png")) << f.toStdString();
            }
        }
    }
}

TEST_F(Base, RigheDelleImpostazioni) {
    // Tab_Base holds exactly these four keys.
    EXPECT_EQ(colonna("SELECT DISTINCT Chiave FROM Tab_Base ORDER BY Chiave"), (QStringList{"INFO", "NAZIO", "RANK", "STATI"}));
    // No state is listed twice.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM Tab_Base WHERE Chiave='STATI'"),
              numero("SELECT COUNT(DISTINCT Valore) FROM Tab_Base WHERE Chiave='STATI'"));
    // ITA is the only state of class I.
    EXPECT_EQ(colonna("SELECT Valore FROM Tab_Base WHERE Chiave='STATI' AND Formula='I'"), QStringList{"ITA"});
    // Each state's Descr is one of the ten name groups that the name bank test requires.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM Tab_Base WHERE Chiave='STATI' AND (Formula NOT IN ('I','C','X') OR Descr NOT IN "
                     "('ITA','AFR','ARA','EST','FRA','ING','SCA','SLA','SPA','TED'))"),
              0);
    // Ten INFO rows valued 0 to 9 in rowid order.
    EXPECT_EQ(colonna("SELECT Valore FROM Tab_Base WHERE Chiave='INFO' ORDER BY rowid"), QString("0,1,2,3,4,5,6,7,8,9").split(','));
    EXPECT_EQ(db().scalar("SELECT Formula FROM Tab_Base WHERE Chiave='INFO' AND Valore='3'").toString(), "Contrattura muscolare");
    const auto nazio = righe("SELECT Valore, Formula FROM Tab_Base WHERE Chiave='NAZIO' ORDER BY rowid");
    // One NAZIO row for each year from 2008 to 2060, 53 rows.
    ASSERT_EQ(nazio.size(), 2060u - 2007u);
    for (size_t i = 0; i < nazio.size(); ++i) {
        const int anno = 2008 + static_cast<int>(i);
        EXPECT_EQ(nazio[i][0], QString::number(anno));
        // Olympics every fourth year, World Cup in the other even years and European championship
        // in odd years: 2008 OLIM, 2009 EURO, 2010 MOND.
        EXPECT_EQ(nazio[i][1], anno % 4 == 0 ? "OLIM" : anno % 2 == 0 ? "MOND" : "EURO") << anno;
    }
    EXPECT_EQ(numero("SELECT COUNT(*) FROM Tab_Base WHERE Chiave='BATCH'"), 0);

    // Ranking points: 16 rows for each of the last three seasons, every club in Serie A.
    EXPECT_EQ(righe("SELECT Valore, COUNT(*) FROM Tab_Base WHERE Chiave='RANK' GROUP BY Valore ORDER BY Valore"),
              (std::vector<QStringList>{{"2005", "16"}, {"2006", "16"}, {"2007", "16"}}));
    // Formula holds a club id as text, cast to compare with SQUADRE_BASE ids.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM Tab_Base WHERE Chiave='RANK' AND CAST(Formula AS INTEGER) NOT IN "
                     "(SELECT Id FROM SQUADRE_BASE WHERE Serie='A')"),
              0);
    for (const QString anno : {"2005", "2006", "2007"}) {
        QStringList punti =
            colonna("SELECT Descr FROM Tab_Base WHERE Chiave='RANK' AND Valore=? ORDER BY CAST(Descr AS INTEGER) DESC", {anno});
        // Sixteen point values sorted high to low, 75 points in each season.
        EXPECT_EQ(punti, QString("15,8,8,7,6,5,5,4,3,3,3,3,2,1,1,1").split(',')) << anno.toStdString();
        // Champion and cup winner are those of the roll of honour.
        const QString campione = db().scalar("SELECT Id FROM ALBO_BASE WHERE Serie='A' AND Anno=?", {anno}).toString();
        const QString coppa = db().scalar("SELECT Id FROM ALBO_BASE WHERE Serie='CI' AND Anno=?", {anno}).toString();
        // The season's champion must hold the single 15-point row, and the cup winner at least one
        // 5-point row.
        EXPECT_EQ(numero("SELECT COUNT(*) FROM Tab_Base WHERE Chiave='RANK' AND Valore=? AND Formula=? AND Descr='15'", {anno, campione}),
                  1);
        EXPECT_GE(numero("SELECT COUNT(*) FROM Tab_Base WHERE Chiave='RANK' AND Valore=? AND Formula=? AND Descr='5'", {anno, coppa}), 1);
    }
}

TEST_F(Base, AlboDelleStagioniPassate) {
    // Anno is text, so checking four digits is what makes the string comparisons below order like
    // years.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM ALBO_BASE WHERE Id NOT IN (SELECT Id FROM SQUADRE_BASE)"), 0);
    EXPECT_EQ(numero("SELECT COUNT(*) FROM ALBO_BASE WHERE Anno NOT GLOB '[0-9][0-9][0-9][0-9]'"), 0);
    // The latest champion is club 10 and the latest cup winner club 18, the same clubs the
    // strength ranking places first and near the top.
    EXPECT_EQ(righe("SELECT Anno, Id FROM ALBO_BASE WHERE Serie='A' ORDER BY Anno DESC LIMIT 1"),
              (std::vector<QStringList>{{"2007", "10"}}));
    EXPECT_EQ(righe("SELECT Anno, Id FROM ALBO_BASE WHERE Serie='CI' ORDER BY Anno DESC LIMIT 1"),
              (std::vector<QStringList>{{"2007", "18"}}));
    EXPECT_EQ(numero("SELECT COUNT(*) FROM ALBO_BASE WHERE Serie='SUP' AND Anno >= '2007'"), 0);
    EXPECT_EQ(numero("SELECT COUNT(*) FROM ALBO_BASE WHERE Anno > '2007'"), 0);
    // The escape makes the underscore literal, so only codes starting "X_" match; Player must be
    // zero in every row.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM ALBO_BASE WHERE Serie LIKE 'X\\_%' ESCAPE '\\' OR Serie = 'FEC' OR Player <> 0"), 0);
    // One winner per competition and year.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM (SELECT 1 FROM ALBO_BASE GROUP BY Serie, Anno HAVING COUNT(*) > 1)"), 0);
    // NAEU, NAMO and NAOL winners must be national teams by id.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM ALBO_BASE WHERE Serie IN ('NAEU','NAMO','NAOL') AND Id NOT BETWEEN ? AND ?",
                     {kPrimaNazionale, kUltimaNazionale}),
              0);
    EXPECT_EQ(numero("SELECT COUNT(*) FROM ALBO_BASE WHERE Serie NOT IN ('A','CI','SUP','F4','CB','EUR','ULE','NAEU','NAMO','NAOL')"), 0);
}

TEST_F(Base, IscrizioniEuropeeEPrimeSeiItalianeDelRanking) {
    // EUR holds 20 foreign and 4 Italian entries, ULE 52 foreign and 2 Italian; the foreign counts
    // equal the EU and ULE club counts.
    EXPECT_EQ(righe("SELECT Compet, Ita, COUNT(*) FROM COPPE_BASE GROUP BY Compet, Ita ORDER BY Compet, Ita"),
              (std::vector<QStringList>{{"EUR", "0", "20"}, {"EUR", "1", "4"}, {"ULE", "0", "52"}, {"ULE", "1", "2"}}));
    // No entry starts chosen; Italian entries come from Serie A and foreign ones from the matching
    // series.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM COPPE_BASE c JOIN SQUADRE_BASE s ON s.Id = c.Id WHERE c.Scelto <> 0 "
                     "OR (c.Ita = 1 AND s.Serie <> 'A') OR (c.Ita = 0 AND c.Compet = 'EUR' AND s.Serie <> 'EU') "
                     "OR (c.Ita = 0 AND c.Compet = 'ULE' AND s.Serie <> 'ULE')"),
              0);
    // 20+4+52+2 = 78 distinct ids, so no club is entered twice.
    EXPECT_EQ(numero("SELECT COUNT(DISTINCT Id) FROM COPPE_BASE"), 78);
    // Every entered club has at least one player.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM COPPE_BASE WHERE Id NOT IN (SELECT Squadra FROM GIOCATORI_BASE)"), 0);
    // The six Italian entries are the six best of the three-season ranking sum.
    const auto somma = righe("SELECT Formula, SUM(CAST(Descr AS INTEGER)) AS p FROM Tab_Base WHERE Chiave='RANK' "
                             "GROUP BY Formula ORDER BY p DESC");
    // At least seven clubs are needed so that the sixth exists and a tie around it can show.
    ASSERT_GE(somma.size(), 7u);
    const int sesto = somma[5][1].toInt();
    QSet<QString> attese, pari;
    for (const QStringList& r : somma) {
        // Sums 45, 40, 30, 20, 18, 18, 18 give a sixth of 18: the four above must be entered, and
        // the two remaining Italian entries must come from the three at 18.
        if (r[1].toInt() > sesto) attese.insert(r[0]);
        if (r[1].toInt() == sesto) pari.insert(r[0]);
    }
    const QStringList ita = colonna("SELECT Id FROM COPPE_BASE WHERE Ita = 1");
    for (const QString& a : attese) EXPECT_TRUE(ita.contains(a)) << a.toStdString();
    for (const QString& i : ita) EXPECT_TRUE(attese.contains(i) || pari.contains(i)) << i.toStdString();
    const QStringList eur = colonna("SELECT Id FROM COPPE_BASE WHERE Ita = 1 AND Compet='EUR'");
    for (const QString& u : colonna("SELECT Id FROM COPPE_BASE WHERE Ita = 1 AND Compet='ULE'"))
        for (const QString& e : eur) {
            // A club missing from the ranking counts -1.
            const auto p = [&](const QString& id) {
                for (const QStringList& r : somma)
                    if (r[0] == id) return r[1].toInt();
                return -1;
            };
            // Every Italian EUR entry must rank at least as high as every Italian ULE entry.
            EXPECT_GE(p(e), p(u));
        }
}

TEST_F(Base, NomiEArbitri) {
    // Surnames and distinct first names of each group.
    const std::map<QString, std::pair<int, int>> minimi{{"ITA", {400, 200}}, {"SPA", {150, 80}}, {"SLA", {150, 80}}, {"EST", {150, 80}},
                                                        {"FRA", {150, 80}},  {"ING", {150, 80}}, {"TED", {150, 80}}, {"ARA", {100, 60}},
                                                        {"SCA", {100, 60}},  {"AFR", {100, 60}}};
    for (const QString& g : colonna("SELECT DISTINCT Descr FROM Tab_Base WHERE Chiave='STATI'")) {
        EXPECT_GE(numero("SELECT COUNT(*) FROM GIOVANI_BASE WHERE Tipo=?", {g}), minimi.at(g).first) << g.toStdString();
        EXPECT_GE(numero("SELECT COUNT(DISTINCT CogNome) FROM GIOVANI_BASE WHERE Tipo=?", {g}), minimi.at(g).first) << g.toStdString();
        EXPECT_GE(numero("SELECT COUNT(DISTINCT Nome) FROM GIOVANI_BASE WHERE Tipo=?", {g}), minimi.at(g).second) << g.toStdString();
    }
    EXPECT_EQ(numero("SELECT COUNT(*) FROM GIOVANI_BASE WHERE COALESCE(Nome,'')='' OR COALESCE(CogNome,'')=''"), 0);
    // Each referee pool that PoolArbitri can return needs at least three distinct names.
    for (const char* p : {"A1", "A2", "INT"}) EXPECT_GE(numero("SELECT COUNT(DISTINCT Nome) FROM Arbitri_Base WHERE Tipo=?", {p}), 3) << p;
    EXPECT_EQ(numero("SELECT COUNT(*) FROM Arbitri_Base WHERE Tipo NOT IN ('A1','A2','INT') OR COALESCE(Nome,'')=''"), 0);
}

// ---- pictures the data names (drawn by the assets generator) --------------------

TEST_F(Base, LeImmaginiNominateDaiDatiEsistono) {
    const QString g = QStringLiteral(CORVANA_GAME_DIR "/Graphics/");
    // The picture checks are skipped, not failed, when the logo folder is absent.
    if (!QDir(g + "Loghi").exists()) GTEST_SKIP() << "the pictures are not built";
    auto esiste = [&](const QString& rel) {
        const QFileInfo f(g + rel);
        // A picture also counts as present when a PNG with the same stem stands beside it, as
        // "Loghi/x.png" for "Loghi/x.gif".
        return f.exists() || QFileInfo::exists(f.path() + "/" + f.completeBaseName() + ".png");
    };
    for (const QString& l : colonna("SELECT Logo FROM SQUADRE_BASE")) {
        // Each club logo must exist at full size and under Small.
        EXPECT_TRUE(esiste("Loghi/" + l)) << l.toStdString();
        EXPECT_TRUE(esiste("Loghi/Small/" + l)) << l.toStdString();
    }
    for (const QString& m : colonna("SELECT DISTINCT Maglia FROM SQUADRE_BASE")) {
        // Each jersey needs a plain icon and an "_H" icon.
        EXPECT_TRUE(esiste("JERSEY/" + m + ".ICO")) << m.toStdString();
        EXPECT_TRUE(esiste("JERSEY/" + m + "_H.ICO")) << m.toStdString();
    }
    for (const QString& s : colonna("SELECT Valore FROM Tab_Base WHERE Chiave='STATI'")) {
        // Each state needs a flag in both sizes.
        EXPECT_TRUE(esiste("Flags/" + s + ".ico")) << s.toStdString();
        EXPECT_TRUE(esiste("Flags_Big/" + s + ".ico")) << s.toStdString();
    }
}

}  // namespace
}  // namespace corvana::test
