// The computer clubs' summer market at the season's end: the pools and the
// listings reset, who is a candidate by his draw, the moves dated 1 August
// and not archived (the season is archived already), the balancing's moves
// dated the same way, the awards screen's bar.
#include "clubupdate/AiutoClub.h"
#include "clubupdate/TrasferimentiComputer.h"
#include "core/Porte.h"
#include "core/Svincoli.h"
#include "market/ValoreGiocatore.h"
#include "season/NuovaStagione.h"
#include "support/AgganciDiProva.h"

#include <gtest/gtest.h>

using namespace corvana;

namespace {

struct Barra : PortaProgresso {
    QStringList eventi;
    std::vector<double> quote;  // the bar's share after each step of the summer pass
    void inizio(const QString& f, const QString&) override { eventi << "inizio " + f; }
    void avanzamento(int fatto, int totale, const QString&) override { quote.push_back(totale > 0 ? double(fatto) / totale : 0); }
    void fine(const QString& f) override { eventi << "fine " + f; }
};

// Club 30 holds 11 (seven guards), club 31 exactly 10 (five of each group),
// the user's club 3 twelve, all Italians of 800; the hidden pool 995 eleven
// guards; in the free-agent pool 520 has retired and 521 has not.
class Estate : public ::testing::Test {
protected:
    void SetUp() override {
        test::SquadraConGiocatori(fx, 3, "A", 1, 12, 6, 800);
        test::SquadraConGiocatori(fx, 30, "A", 300, 11, 7, 800);
        test::SquadraConGiocatori(fx, 31, "A", 320, 10, 5, 800);
        fx.squadra(995, "Svincolati", "", "SVIN");
        fx.squadra(999, "Liberi", "", "SVIN");
        for (int i = 0; i < 11; ++i) fx.giocatore(500 + i, 995, "PM", 800);
        fx.giocatore(520, 999, "G", 700, {{"Ritiro", 1}});
        fx.giocatore(521, 999, "G", 700);
        for (int club : {3, 30, 31}) test::LivelloMercato(fx, club, 800, 800);
        fx.partita("2008-05-04", "A", 30, 31, 80, 70);
        fx.sav().exec(QStringLiteral("UPDATE %1 SET Mercato = 1, Posiz = 0").arg(giocatori()));
        ImpostaArchiviaGiocatore([this](int id, int, int) { archiviati.push_back(id); });
        porte().progresso = &barra;
    }
    void TearDown() override {
        test::RicollegaLogica();
        porte().progresso = nullptr;
    }
    QString giocatori() { return fx.tab(TabGiocatori); }
    int squadra(int id) { return test::Campo(fx, "Squadra", id).toInt(); }
    void estate() {
        Transazione t(fx.sav());
        MercatoEstivo(2008);
        t.conferma();
    }
    test::FixtureCarriera fx{test::FixtureCarriera::Opzioni{7, 3, false}};
    std::vector<int> archiviati;
    Barra barra;
};

TEST_F(Estate, SpostamentiDelPrimoAgostoSenzaArchivio) {
    test::Estrazioni e({}, 0.83);  // r = 830: club players are candidates (820), the hidden pool's are not (900)
    estate();
    // 300 leaves the club of eleven with seven guards; 325, a big man of a
    // club that has just reached eleven with five big men, goes the other way.
    EXPECT_EQ(squadra(300), 31);
    EXPECT_EQ(squadra(325), 30);
    for (int id = 500; id <= 510; ++id) EXPECT_EQ(squadra(id), 995) << id;
    EXPECT_EQ(squadra(521), 995);  // the free agents hidden for the summer
    EXPECT_EQ(squadra(520), 999);  // the retired stay where they are
    EXPECT_EQ(fx.conta(giocatori(), "Mercato <> 0"), 0);
    Cursore c = fx.sav().query(QStringLiteral("SELECT Data, Gioc, Da, A, Cifra FROM %1 ORDER BY rowid").arg(fx.tab(TabTrasferimenti)));
    for (int atteso : {300, 325}) {
        ASSERT_TRUE(c.next());
        EXPECT_EQ(c.valore(0).toString(), "2008-08-01");
        EXPECT_EQ(c.valore(1).toInt(), atteso);
        EXPECT_DOUBLE_EQ(c.valore(4).toDouble(), ValoreGiocatore(800, 25));
    }
    EXPECT_FALSE(c.next());
    EXPECT_TRUE(archiviati.empty());
    // Every club has its line-up; the pools have none.
    EXPECT_EQ(fx.conta(giocatori(), "Squadra IN (3, 30, 31) AND Posiz = 0"), 0);
    EXPECT_EQ(fx.conta(giocatori(), "Squadra IN (995, 999) AND Posiz <> 0"), 0);
}

TEST_F(Estate, LaSogliaDipendeDaDoveStaIlGiocatore) {
    test::Estrazioni e({}, 0.91);  // r = 910: the hidden pool's players are candidates too
    estate();
    EXPECT_LT(fx.conta(giocatori(), "Squadra = 995"), 12);
    EXPECT_GT(fx.conta(fx.tab(TabTrasferimenti), "Da = 995 AND Data = '2008-08-01'"), 0);
    for (int club : {30, 31}) EXPECT_LE(GiocatoriDi(fx, club), 18) << club;
    EXPECT_EQ(fx.conta(fx.tab(TabTrasferimenti), "Da = 3 OR A = 3"), 0);
}

TEST_F(Estate, IlGiocatoreMessoInListaNonSiSposta) {
    test::Estrazioni e({}, 0.05);  // r = 50: listed
    estate();
    EXPECT_EQ(fx.conta(fx.tab(TabTrasferimenti)), 0);
    EXPECT_EQ(fx.conta(giocatori(), "Mercato = 1"), 11 + 10 + 12);  // clubs and the hidden pool, not the user's nor the retired
    EXPECT_EQ(fx.conta(giocatori(), "Squadra = 3 AND Mercato <> 0"), 0);
}

TEST_F(Estate, IlBilanciamentoCedeAlPrimoAgostoEPoiSiTornaAllaData) {
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Formula = '770' WHERE Chiave = 'MERCATO' AND Valore = '30'").arg(fx.tab(TabImpostazioni)));
    test::Estrazioni e({}, 0.5);  // no listing, no move in the pass
    estate();
    // Thirty above its target: club 30 gives its best player away.
    EXPECT_EQ(squadra(300), 31);
    EXPECT_EQ(fx.valore(QStringLiteral("SELECT Data FROM %1").arg(fx.tab(TabTrasferimenti))).toString(), "2008-08-01");
    EXPECT_TRUE(archiviati.empty());
    // After the summer a move is logged on the latest played date again, and archived.
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Descr = '800' WHERE Chiave = 'MERCATO'").arg(fx.tab(TabImpostazioni)));
    ASSERT_TRUE(TrasferimentoDiMercato(325));
    EXPECT_EQ(fx.valore(QStringLiteral("SELECT Data FROM %1 WHERE Gioc = 325").arg(fx.tab(TabTrasferimenti))).toString(), "2008-05-04");
    EXPECT_EQ(archiviati, std::vector<int>{325});
}

TEST_F(Estate, UnaSquadraRimastaSottoIDieciLiCompletaConIGiovani) {
    // Club 32 lent a player to the user, who bought him out: eight are left.
    test::SquadraConGiocatori(fx, 32, "A", 340, 8, 4, 800);
    test::LivelloMercato(fx, 32, 800, 800);
    fx.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Squadra = 3 AND Id > 9").arg(giocatori()));  // the user keeps nine
    test::Estrazioni e({}, 0.5);                                                                    // no listing, no move in the pass
    estate();
    EXPECT_EQ(GiocatoriDi(fx, 32), 10);
    EXPECT_EQ(fx.conta(giocatori(), "Squadra = 32 AND Posiz = 0"), 0);  // with its line-up
    EXPECT_EQ(GiocatoriDi(fx, 3), 9);                                   // the user's squad is his own business
    EXPECT_EQ(GiocatoriDi(fx, 31), 10);
}

TEST_F(Estate, OgniSquadraTornaAllaRosaConCuiLaCarrieraECominciata) {
    // The squads the career began with: the user's 14, club 30 thirteen,
    // 31 ten, 33 thirteen.
    int base = 9000;
    for (const auto& [club, n] : {std::pair{3, 14}, {30, 13}, {31, 10}, {33, 13}})
        for (int k = 0; k < n; ++k) fx.inserisci("base.GIOCATORI_BASE", {{"Id", base++}, {"Squadra", club}});
    // Club 33 holds fifteen: eight guards, seven big men, among them two
    // weaker ones, a veteran and an older star its level (800) does not suit.
    test::SquadraConGiocatori(fx, 33, "A", 360, 15, 8, 800);
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Forza = 700 + Id - 370 WHERE Id IN (370, 371)").arg(giocatori()));
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Forza = 750, Eta = 33 WHERE Id = 373").arg(giocatori()));
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Forza = 816, Eta = 34 WHERE Id = 374").arg(giocatori()));
    test::LivelloMercato(fx, 33, 800, 800);
    // Free players besides the guards of 800 in 995: a stronger Italian
    // above every club's level, an American no club of Italians takes, a
    // hidden one.
    fx.giocatore(530, 995, "PM", 850);
    fx.giocatore(531, 995, "C", 900, {{"Stato", "USA"}, {"Nascita", "USA"}});
    fx.giocatore(532, 995, "G", 950, {{"Nascosto", 1}});
    test::Estrazioni e({}, 0.5);  // no listing, no move in the pass
    estate();
    // 33 keeps its star, lets its veteran big man go, then the weakest; 30,
    // the only club short, signs the first two guards of its level: the
    // stronger Italian's strength is beyond what its level suits.
    for (const auto& [club, n] : {std::pair{3, 12}, {30, 13}, {31, 10}, {33, 13}}) EXPECT_EQ(GiocatoriDi(fx, club), n) << club;
    EXPECT_EQ(squadra(373), 999);
    EXPECT_EQ(squadra(370), 999);
    EXPECT_EQ(squadra(371), 33);
    EXPECT_EQ(squadra(374), 33);
    EXPECT_EQ(squadra(500), 30);
    EXPECT_EQ(squadra(501), 30);
    for (int id : {502, 530, 531, 532}) EXPECT_EQ(squadra(id), 995) << id;
    EXPECT_EQ(fx.conta(fx.tab(TabTrasferimenti), "Data = '2008-08-01' AND Da = 33 AND A = 999 AND Cifra = 0 AND Gioc IN (370, 373)"), 2);
    EXPECT_EQ(fx.conta(fx.tab(TabTrasferimenti), "Data = '2008-08-01' AND Da = 995 AND A = 30 AND Gioc IN (500, 501)"), 2);
    EXPECT_TRUE(archiviati.empty());
    EXPECT_EQ(fx.conta(giocatori(), "Squadra IN (30, 33) AND Posiz = 0"), 0);
    EXPECT_EQ(fx.conta(giocatori(), "Squadra IN (995, 999) AND Posiz <> 0"), 0);
}

// A club short of its first squad signs only the free players whose strength
// its market level suits, however short it is: free Italians far stronger
// or far weaker than the club stay free, and youths made up on the spot
// bring it to twelve.
TEST_F(Estate, UnaSquadraCortaFirmaSoloGliSvincolatiDelSuoLivelloEIGiovaniLaPortanoADodici) {
    int base = 9000;
    for (int k = 0; k < 14; ++k) fx.inserisci("base.GIOCATORI_BASE", {{"Id", base++}, {"Squadra", 32}});
    test::SquadraConGiocatori(fx, 32, "A", 340, 9, 5, 800);
    test::LivelloMercato(fx, 32, 800, 800);
    // One guard of 800 is left in 995, beside Italians of 980 and 450 (and
    // 521, of 700).
    fx.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Id BETWEEN 501 AND 510").arg(giocatori()));
    fx.giocatore(550, 995, "C", 980);
    fx.giocatore(551, 995, "C", 450);
    test::Estrazioni e({}, 0.5);  // no listing, no move in the pass
    estate();
    EXPECT_EQ(squadra(500), 32);
    for (int id : {550, 551, 521}) EXPECT_EQ(squadra(id), 995) << id;
    EXPECT_EQ(GiocatoriDi(fx, 32), 12);
    EXPECT_EQ(fx.conta(giocatori(), "Squadra = 32 AND Eta = 16 AND Forza = 500"), 2);
    EXPECT_EQ(fx.conta(giocatori(), "Squadra = 32 AND Posiz = 0"), 0);  // with its line-up
    EXPECT_EQ(fx.conta(fx.tab(TabTrasferimenti), "A = 32"), 1);
}

TEST_F(Estate, LaBarraDeiPremiVaDalVentiAllOttantaseiPerCento) {
    test::Estrazioni e({}, 0.5);
    estate();
    EXPECT_EQ(barra.eventi, (QStringList{"inizio PremiAnnuali", "fine PremiAnnuali", "inizio PremiAnnuali"}));
    ASSERT_FALSE(barra.quote.empty());
    // The surplus walk on the first fifth, then the pass from 20 % to 86 %.
    const auto venti = std::find(barra.quote.begin(), barra.quote.end(), 0.2);
    ASSERT_NE(venti, barra.quote.end());
    for (auto it = barra.quote.begin(); it != venti; ++it) EXPECT_LE(*it, 0.2);
    for (auto it = venti; it != barra.quote.end(); ++it) EXPECT_GE(*it, 0.2);
    EXPECT_DOUBLE_EQ(barra.quote.back(), 0.86);
}

}  // namespace
