// The press review: the articles of each phase about the user's series, the
// series each phase covers, once a season, and the sentences a small series
// can still give.
#include "support/FixtureCarriera.h"

#include "clubupdate/RassegnaStampa.h"
#include "core/Contesto.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

// Articles join their paragraphs with this carriage-return line-feed pair, so every expected text
// below is built on it.
const QString CRLF = QStringLiteral("\r\n");

// Three series: Serie A (clubs 101-118), A2 (201-216) and B1 group A
// (301-314). Club k of a series has the k-th strongest squad (two players of
// strength base - 10 k, ids 10 × club and 10 × club + 1) and stands at the
// place given.
class Rassegna : public ::testing::Test {
protected:
    // All three series are built in the constructor, so every test starts with them. A test picks
    // the series its articles speak of only by setting the user's club.
    Rassegna() : fx(FixtureCarriera::Opzioni{FixtureCarriera::kSlot, 101, false, false}) {
        // Squad rank counts from 0 and Delt is rank minus place, as StrengthRankAgainstPlace
        // checks. These places give 104 and 113 −6, 108 −5, 101 −3, 116 −2 and 105 −1. They give
        // +1 to 106, 109, 110, 117 and 118. The articles below take their clubs from these values.
        serie("A", 100, 900, {3, 1, 2, 9, 5, 4, 6, 12, 7, 8, 10, 11, 18, 13, 14, 17, 15, 16});
        // In A2, 201 leads and 203 is second. 205, the fifth squad, sits ninth (−5), and 208, the
        // eighth squad, sits sixth (+1).
        serie("A2", 200, 800, {1, 4, 2, 3, 9, 5, 7, 6, 8, 12, 10, 11, 16, 13, 14, 15});
        // In B1 group A, 303, the third squad, finishes ninth (−7) and 311 finishes fourteenth
        // (−4). Every other club sits within one place of its squad rank.
        serie("B1A", 300, 750, {1, 2, 9, 3, 4, 5, 6, 7, 8, 10, 14, 11, 12, 13});
    }

    // Clubs are numbered base + k, from k = 1. For base 100 and forza 900, club 101 gets players
    // 1010 and 1011 at 890, and club 118 gets 1180 and 1181 at 720.
    void serie(const char* codice, int base, double forza, const std::vector<int>& posizioni) {
        for (size_t k = 1; k <= posizioni.size(); ++k) {
            const int id = base + static_cast<int>(k);
            fx.squadra(id, QStringLiteral("Club%1").arg(id), QStringLiteral("Citta%1").arg(id), QLatin1String(codice),
                       {{"Coach", QStringLiteral("Coach%1").arg(id)}, {"Posizione", posizioni[k - 1]}});
            for (int j = 0; j < 2; ++j) fx.giocatore(id * 10 + j, id, QStringLiteral("AG"), forza - 10.0 * static_cast<double>(k));
        }
    }
    // Each field name is pasted into the statement as a column, and its value is bound as a
    // parameter. Several fields make several updates on the same player.
    void aggiorna(int giocatore, const Campi& campi) {
        for (const auto& [campo, valore] : campi)
            fx.sav().exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE Id = ?").arg(fx.tab(TabGiocatori), campo), {valore, giocatore});
    }
    // Articles follow the series of the user's club, so this call alone chooses which series a
    // phase writes about.
    void utente(int id) { ctx().IdSquadraUtente = id; }

    // Returns the subjects of the news rows of type 17 in insertion order, which is the order the
    // publishing call wrote them.
    QStringList titoli() {
        QStringList r;
        Cursore c = fx.sav().query(QStringLiteral("SELECT Oggetto FROM %1 WHERE Tipo = 17 ORDER BY rowid").arg(fx.tab(TabNews)));
        while (c.next()) r << c.valore(0).toString();
        return r;
    }
    // Rebuilds the phase's articles on each call. It returns an empty string when article i does
    // not exist, so a test can check for a missing article without indexing past the end.
    QString testo(int fase, size_t i = 0) {
        const auto a = ArticoliRassegna(fase);
        return i < a.size() ? a[i].Testo : QString();
    }
    // Articles name a club by its name and city, joined by one space.
    static QString club(int id) { return QStringLiteral("Club%1 Citta%1").arg(id); }

    FixtureCarriera fx;
};

TEST_F(Rassegna, SeriesLabels) {
    const std::pair<const char*, const char*> casi[] = {
        {"A", "A"}, {"A2", "A2"}, {"B1A", "B1 girone A"}, {"B2C", "B2 girone C"}, {"C1H", "C1 girone H"}};
    // Any letter after the level's digit becomes a group: B1A reads "B1 girone A", while A and A2
    // pass through unchanged.
    for (const auto& [codice, etichetta] : casi) EXPECT_EQ(DescriviSerie(QLatin1String(codice)), QLatin1String(etichetta)) << codice;
}

TEST_F(Rassegna, StrengthRankAgainstPlace) {
    // A club placed as its squad promises has -1; the tenth squad placed
    // second has 7.
    for (int id = 401; id <= 410; ++id) {
        fx.squadra(id, QStringLiteral("C%1").arg(id), QStringLiteral("T"), QStringLiteral("C1A"),
                   {{"Posizione", id == 410   ? 2
                                  : id == 402 ? 10
                                              : id - 400}});
        fx.giocatore(id * 10, id, QStringLiteral("C"), 700.0 - id);
    }
    // Equal averages rank by club id.
    fx.squadra(411, QStringLiteral("C411"), QStringLiteral("T"), QStringLiteral("C1A"), {{"Posizione", 11}});
    // Club 411's player has strength 700 − 410 = 290, the same as club 410's player, so the two
    // squads tie.
    fx.giocatore(4110, 411, QStringLiteral("C"), 700.0 - 410);
    // For club 410, rank 9 at place 2 gives 9 − 2 = 7. For club 401, rank 0 at place 1 gives 0 − 1
    // = −1.
    const auto c = PreparaConfrontoSquadre(QStringLiteral("C1A"));
    ASSERT_EQ(c.size(), 11u);
    EXPECT_EQ(c[0].Id, 401);
    EXPECT_EQ(c[0].Delt, -1);
    EXPECT_EQ(c[9].Id, 410);
    EXPECT_EQ(c[9].For, 9);
    EXPECT_EQ(c[9].Delt, 7);
    // Entries are ordered by squad rank, not by place, so 411 comes last even though 410, placed
    // second, comes before it.
    EXPECT_EQ(c[10].Id, 411);
    EXPECT_EQ(c[10].Delt, -1);
}

TEST_F(Rassegna, SeasonOpeningArticles) {
    // 1011 and 1030 play for clubs 101 and 103. The strongest 21 players are the 20 of clubs 101
    // to 110 (890 down to 800) plus one of club 111.
    aggiorna(1011, {{"Ruolo", "G/AP"}});
    aggiorna(1030, {{"Ruolo", "PM/G"}});
    aggiorna(1180, {{"Ruolo", "PM"}});  // a playmaker below the strongest 21
    // 1100 belongs to club 110 at 790, still among the strongest 21, so his height counts.
    aggiorna(1100, {{"cm", 215}});
    aggiorna(1170, {{"cm", 225}});  // taller, below the cut
    // 1070 of club 107 is younger, yet the expected text names 1040 of club 104, the stronger
    // squad.
    aggiorna(1070, {{"Eta", 19}});
    aggiorna(1040, {{"Eta", 20}});
    aggiorna(1031, {{"Eta", 18}, {"Stato", "USA"}});  // young, not Italian
    // The user's club 105 sets Serie A. At this phase places play no part: the favourites are the
    // four strongest squads, 101 to 104, the outsiders are the next two, and the weakest are 118,
    // 117 and 116.
    utente(105);
    const auto a = ArticoliRassegna(0);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].Titolo, QStringLiteral("La nuova stagione ai blocchi partenza"));
    EXPECT_EQ(a[0].Testo,
              "L'avvio della stagione di serie A si presenta molto interessante." +
                  QStringLiteral(" Tra le compagini in lizza per la parte alta della classifica sembrano avere qualcosa in più ") +
                  club(101) + ", " + club(102) + ", " + club(103) + " e " + club(104) + ", con le possibili outsider " + club(105) + " e " +
                  club(106) + " che potranno farsi notare soprattutto nella fase dei Playoff." + CRLF +
                  " In coda, il mercato estivo non ha lasciato molte aspettative alla tifoseria della " + club(118) + " ma neppure " +
                  club(117) + " e " + club(116) + " sembrano avere un organico adatto a questi livelli.");
    EXPECT_EQ(a[1].Titolo, QStringLiteral("Scopriamo insieme i protagonisti della stagione"));
    EXPECT_EQ(a[1].Testo, "Andiamo alla scoperta dei giocatori chiave che parteciperanno a questa stagione di serie A." + CRLF +
                              "La regia di Giocatore 1030 sarà sicuramente un arma importante per la " + club(103) +
                              ", e sicuramente non ci sarà da stupirsi nello scorrere il tabellino dei punti realizzati di Giocatore 1011 "
                              "terminale offensivo della " +
                              club(101) + "." + CRLF +
                              "Chi invece si farà sicuramente notare sotto le plance sarà Giocatore 1100 che con i suoi " +
                              "215cm assicura rimbalzi e garanzie nell'area colorata della " + club(110) + "." + CRLF +
                              "Tra i giovani, grande attesa per Giocatore 1040, il 20enne giocatore della " + club(104) +
                              " avrà sicuramente gli occhi puntati addosso, e in questa stagione dovrà confermare i suoi progressi.");
}

TEST_F(Rassegna, HalfWayArticle) {
    // Of the five clubs at +1, the expected text names 106 and 109, the first two in squad order.
    // Of the clubs at −6 it names both, 104 and 113.
    utente(118);
    EXPECT_EQ(testo(1), "Al giro di boa della serie A non ci sono dubbi sul giudicare eccellenti le prestazioni di " + club(106) + " e " +
                            club(109) + " che hanno superato ogni più rosea aspettativa del precampionato." + CRLF +
                            "Altrettanto non possono pensare i tifosi della " + club(104) +
                            " che si aspettavano una squadra molto più competitiva, insieme alla " + club(113) +
                            " che non ha sicuramente brillato fin qui." + CRLF +
                            "Per il proseguo del campionato, sembra che la squadra da temere rimanga comunque la " + club(102) +
                            " seguita dalla " + club(101) + ", mentre in fondo alla classifica " + club(118) + " e " + club(116) +
                            " non possono certo dormire sonni tranquilli.");
}

TEST_F(Rassegna, PlayOutArticle) {
    // 303, the third squad but ninth in place, is called out as a surprise. 314 and 313, the two
    // weakest squads, are named for relegation.
    utente(301);
    EXPECT_EQ(testo(2), "Diamo uno sguardo ai playout di questa stagione per la serie B1 girone A." + CRLF +
                            "Ci si trova sicuramente sbalorditi, nel vedere la presenza della " + club(303) +
                            ", partita con ben altri propositi per questa stagione, e costretta alla post-season per garantirsi un posto "
                            "nella categoria anche per la prossima stagione." +
                            CRLF + "Sulla carta, le due squadre candidate alla retrocessione sembrerebbero proprio la " + club(314) +
                            " e la " + club(313) + ", ma anche la " + club(311) + " di coach Coach311" +
                            " non si è espressa molto bene soprattutto nella seconda metà di campionato." + CRLF +
                            "Incognita da non tenere in secondo piano, il talento della " + club(312) +
                            " che, nonostante non abbia conquistato i playoff, ha mostrato grande talento tra i suoi giocatori.");
}

TEST_F(Rassegna, PlayOffArticles) {
    // A2: places 2 to 9, the leader never the home-advantage club.
    utente(210);
    // Both series share this opening; only the series label after it differs.
    const QString apertura = QStringLiteral("Il campionato entra nella sua fase più emozionante, ed i playoff di serie ");
    // Among places 2 to 9, 203 is second and takes home advantage. 205 (−5) is expected to
    // recover, and 208 (+1) is the surprise entry.
    EXPECT_EQ(
        testo(3),
        apertura + "A2 prendono il via." + CRLF + "Il fattore campo rimane da sempre un grosso vantaggio, ed è per questo che la " +
            club(203) + " ha molte probabilità di arrivare fino in fondo." + CRLF +
            "Per il gioco espresso e per l'organico a disposizione gli occhi resteranno puntati costantemente sulle prestazioni della " +
            club(203) + " e della " + club(202) + " sicure protagoniste di questa fine stagione." + CRLF +
            "Ci si attende inoltre una riscossa, dopo la stagione incerta, della " + club(205) +
            " mentre la conquista insperata dei playoff da parte della " + club(208) +
            " potrebbe essere l'arma in più per coach Coach208 che non avrà nulla da perdere sul campo.");
    // A2 has nothing in phase 4, just as Serie A has nothing in phase 3 below.
    EXPECT_TRUE(ArticoliRassegna(4).empty());
    // Serie A: places 1 to 8.
    utente(101);
    EXPECT_TRUE(ArticoliRassegna(3).empty());
    // Serie A's playoff places 1 to 8 include the leader 102, which here takes home advantage. 101
    // (−3) is expected to recover. 106 is first in squad order of the three playoff clubs at +1
    // (106, 109, 110).
    EXPECT_EQ(
        testo(4),
        apertura + "A prendono il via." + CRLF + "Il fattore campo rimane da sempre un grosso vantaggio, ed è per questo che la " +
            club(102) + " ha molte probabilità di arrivare fino in fondo." + CRLF +
            "Per il gioco espresso e per l'organico a disposizione gli occhi resteranno puntati costantemente sulle prestazioni della " +
            club(102) + " e della " + club(101) + " sicure protagoniste di questa fine stagione." + CRLF +
            "Ci si attende inoltre una riscossa, dopo la stagione incerta, della " + club(101) +
            " mentre la conquista insperata dei playoff da parte della " + club(106) +
            " potrebbe essere l'arma in più per coach Coach106 che non avrà nulla da perdere sul campo.");
}

TEST_F(Rassegna, SeasonBestByRealAverages) {
    // 441 and 460 points in 21 games: 21.0 and 21.9 a game, equal in whole
    // numbers; the same for 147 and 160 assists, 390 in 30 and 300 in 22 of
    // valuation. The lower id holds the smaller real average each time.
    aggiorna(1010, {{"PG", 30}, {"PT", 540}, {"RI", 150}, {"A", 60}, {"VAL", 500}});
    // 1020's 250 rebounds in 25 games make 10 a game, the best, and 499 in 25 makes 19.96 points.
    aggiorna(1020, {{"PG", 25}, {"PT", 499}, {"RI", 250}, {"A", 50}, {"VAL", 400}});
    aggiorna(1030, {{"PG", 21}, {"PT", 441}, {"RI", 60}, {"A", 147}, {"VAL", 300}});
    // 1031 averages 7.6 assists against 1030's 7.0, so one player gets both the scoring and the
    // playmaking sentence.
    aggiorna(1031, {{"PG", 21}, {"PT", 460}, {"RI", 60}, {"A", 160}, {"VAL", 300}});
    aggiorna(1040, {{"PG", 30}, {"Eta", 20}, {"VAL", 390}});
    // 1050 makes 300 / 22 = 13.6 of valuation a game against 1040's 390 / 30 = 13.0. So the older
    // 1050, at 21, is the young player named.
    aggiorna(1050, {{"PG", 22}, {"Eta", 21}, {"VAL", 300}});
    aggiorna(1060, {{"PG", 30}, {"Eta", 19}, {"VAL", 900}, {"Stato", "USA"}});  // not Italian
    aggiorna(1070, {{"PG", 20}, {"Eta", 19}, {"VAL", 1000}});                   // 20 games only
    utente(113);
    EXPECT_EQ(testo(5),
              "Parecchi gli spunti che emergono guardando le prestazioni dei giocatori della serie A di quest'anno." + CRLF +
                  "All'unanimità si può considerare Giocatore 1031 (" + club(103) +
                  ") come il miglior giocatore del campionato, con la bellezza di oltre 21 punti di media a partita." +
                  " Scontata la leadership sotto le plance per Giocatore 1020 colonna della " + club(102) +
                  " che in parecchie occasioni ha visto la doppia cifra nella casella delle carambole." +
                  " Una nota di merito a coach Coach103 che ha saputo dare le giuste indicazioni per la perfetta regia di Giocatore 1031 "
                  "che ha guidato il gioco offensivo della " +
                  club(103) + " superando la media di 7 assist per gara." +
                  " Splendida stagione per il giovane Giocatore 1050, il 21enne "
                  "giocatore della " +
                  club(105) + " è un sicuro talento del campionato, e presto lo vedremo a livelli ancora più alti.");

    // 19.96 points a game read 19; without a young Italian over 20 games the
    // article closes on the playmaker.
    aggiorna(1031, {{"PT", 200}, {"A", 20}});
    // After these updates, 1031 and 1030 score 200 / 21 = 9.5 and 1010 scores 300 / 30 = 10.0,
    // leaving 1020 ahead. 1031's 20 assists drop him to 1.0, so 1030's 7.0 leads the assist
    // averages.
    aggiorna(1030, {{"PT", 200}});
    aggiorna(1010, {{"PT", 300}});
    aggiorna(1050, {{"PG", 20}});
    // 1050 now has exactly 20 games and 1040 has 10, so neither qualifies as the young player.
    aggiorna(1040, {{"PG", 10}});
    const QString t = testo(5);
    EXPECT_TRUE(t.contains(QStringLiteral("Giocatore 1020 (") + club(102) +
                           ") come il miglior giocatore del campionato, con la bellezza di oltre 19 punti"));
    // The check on the ending confirms that the playmaker sentence is last when no young player
    // qualifies.
    EXPECT_TRUE(t.endsWith(QStringLiteral(" assist per gara."))) << t.toStdString();
    // Nobody over 20 games: nothing to write.
    fx.sav().exec(QStringLiteral("UPDATE %1 SET PG = 20").arg(fx.tab(TabGiocatori)));
    // With every player at 20 games, no one qualifies, and the whole article is dropped.
    EXPECT_TRUE(ArticoliRassegna(5).empty());
}

TEST_F(Rassegna, DisappointmentsArticle) {
    // The last club, 6 places below its squad, gets the first wording; the
    // second-last at exactly -2 the second; the third-last, placed above its
    // squad, its praise; the fourth-last at exactly 1 nothing.
    utente(101);
    // 104 (−6, ninth) is the disappointment of the opening paragraph. It sits mid-table while 113,
    // also at −6, is last.
    EXPECT_EQ(testo(6),
              "E' il momento di parlare anche delle grandi deluse delle stagione di serie A appena conclusa." + CRLF +
                  "La mancanza di gioco di squadra espresso dalla " + club(104) +
                  " ha inciso in modo inequivocabile sul risultato finale, e da una squadra che sognava quantomeno i playoff ci "
                  "siamo ritrovati ad una in continua lotta per la zona salvezza della classifica." +
                  CRLF + "La " + club(113) + " si ritrova retrocessa, ma probabilmente qualcosa in più ce lo si poteva aspettare," +
                  " e la stessa sorte e capitata alla " + club(116) + ", con una rosa che lasciava poco spazio ad altri obiettivi." + CRLF +
                  "Complimenti invece alla formazione guidata da Coach118, la " + club(118) +
                  " era data da molti per spacciata, con poche speranze di permanenza nella serie, invece l'anno prossimo la "
                  "ritroveremo qui ai blocchi di partenza.");
    utente(301);
    // As the phase table of the next test also expects, a B1 group gets no disappointments
    // article.
    EXPECT_TRUE(ArticoliRassegna(6).empty());
}

TEST_F(Rassegna, EachPhaseOnceASeasonInItsSeries) {
    // Every phase asked twice, as the two alternative rounds of a trigger may.
    const QString avvio = QStringLiteral("La nuova stagione ai blocchi partenza"),
                  chiave = QStringLiteral("Scopriamo insieme i protagonisti della stagione"),
                  boa = QStringLiteral("La stagione conclude la sua prima fase"), playout = QStringLiteral("Prendono il via i Playout"),
                  playoff = QStringLiteral("I Playoff al via"), migliori = QStringLiteral("Analizziamo insieme i migliori della stagione"),
                  delusioni = QStringLiteral("Le delusioni del campionato");
    // A B2 group of 14 clubs and a C1 group of ten clubs, 501 to 510, join the three series.
    serie("B2C", 700, 700, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    for (int id = 501; id <= 510; ++id) {
        fx.squadra(id, QStringLiteral("Club%1").arg(id), QStringLiteral("Citta%1").arg(id), QStringLiteral("C1D"),
                   {{"Posizione", id - 500}});
        fx.giocatore(id * 10, id, QStringLiteral("PM"), 700.0 - id);
    }
    // Every player is set to 25 games and 300 points, 12 a game, so each series has someone over
    // 20 games for the season-best article.
    fx.sav().exec(QStringLiteral("UPDATE %1 SET PG = 25, PT = 300").arg(fx.tab(TabGiocatori)));
    // Serie A and A2 get disappointments but no playouts. The two B groups get playouts but no
    // disappointments. The C1 group gets neither. Titles come in phase order.
    const std::pair<int, QStringList> casi[] = {
        {101, {avvio, chiave, boa, playoff, migliori, delusioni}},
        {201, {avvio, chiave, boa, playoff, migliori, delusioni}},
        {301, {avvio, chiave, boa, playout, playoff, migliori}},
        {701, {avvio, chiave, boa, playout, playoff, migliori}},
        {501, {avvio, chiave, boa, playoff, migliori}},
    };
    for (const auto& [id, attesi] : casi) {
        fx.sav().exec(QStringLiteral("DELETE FROM %1").arg(fx.tab(TabNews)));
        // Clearing the news and the settings row keyed RASSEGNA starts each case with no record of
        // earlier publishing.
        fx.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'RASSEGNA'").arg(fx.tab(TabImpostazioni)));
        utente(id);
        // Phases −1 and 7 must add nothing. Calling each phase twice must still yield one set of
        // articles.
        for (int fase = -1; fase <= 7; ++fase) {
            PubblicaRassegnaStampa(fase);
            PubblicaRassegnaStampa(fase);
        }
        EXPECT_EQ(titoli(), attesi) << id;
        // Each article is one unread row from the press-review sender, so a second write of any
        // phase would raise this count.
        EXPECT_EQ(fx.conta(fx.tab(TabNews), QStringLiteral("Tipo = 17 AND Mittente = 'Rassegna Stampa' AND letto = 0")), attesi.size())
            << id;
    }
    // The next season (a new champion in the roll of honour) writes again.
    fx.inserisci(fx.tab(TabAlbo), {{"Id", 101}, {"Serie", "A"}, {"Anno", "2008"}});
    PubblicaRassegnaStampa(1);
    EXPECT_EQ(titoli().count(boa), 2);
}

TEST_F(Rassegna, SmallSeriesWriteWhatTheyCan) {
    // Four clubs of a C1 group: no six clubs to name at the top, but the
    // three weakest; no strongest 21 to cut, every article still posts.
    for (int id = 601; id <= 604; ++id) {
        fx.squadra(id, QStringLiteral("Club%1").arg(id), QStringLiteral("Citta%1").arg(id), QStringLiteral("C1E"),
                   {{"Posizione", id - 600}, {"Coach", QStringLiteral("Coach%1").arg(id)}});
        // Each club has one player, 601's a playmaker, each with 21 games and 210 points, 10 a
        // game.
        fx.giocatore(id * 10, id, id == 601 ? QStringLiteral("PM") : QStringLiteral("G"), 700.0 - id, {{"PG", 21}, {"PT", 210}});
    }
    utente(601);
    // Four clubs cannot fill four favourites and two outsiders, so that sentence is dropped. Only
    // the three weakest, 604, 603 and 602, are named.
    EXPECT_EQ(testo(0),
              "L'avvio della stagione di serie C1 girone E si presenta molto interessante. In coda, il mercato estivo non ha lasciato "
              "molte aspettative alla tifoseria della " +
                  club(604) + " ma neppure " + club(603) + " e " + club(602) + " sembrano avere un organico adatto a questi livelli.");
    // No young Italian: the key players without the young one.
    EXPECT_TRUE(testo(0, 1).endsWith("nell'area colorata della " + club(601) + ".")) << testo(0, 1).toStdString();
    EXPECT_FALSE(testo(0, 1).contains(QStringLiteral("Tra i giovani")));
    EXPECT_FALSE(testo(0, 1).endsWith(CRLF));
    // Four clubs still give a half-way pair to name.
    EXPECT_FALSE(testo(1).isEmpty());
    EXPECT_TRUE(testo(3).contains(club(601)));
    EXPECT_FALSE(testo(5).contains(QStringLiteral("Splendida")));
    // A single club: no pair to name at half-way, no article.
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Serie = 'C1F' WHERE Id > 601 AND Id <= 604").arg(fx.tab(TabSquadre)));
    EXPECT_TRUE(ArticoliRassegna(1).empty());
    // Publishing must still not throw when a series has a single club.
    EXPECT_NO_THROW(PubblicaRassegnaStampa(0));
}

}  // namespace
}  // namespace corvana::test
