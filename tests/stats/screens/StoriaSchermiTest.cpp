// The history screens on screen, as a player uses them: the club history,
// the roll of honour (also from a winner's news item) and the most-titled
// clubs from the history submenu, each paged and left to the rebuilt desk;
// the player career screen from the roster and from the contracts.
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/News.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/News.h"
#include "frame/screens/Pannelli.h"
#include "frame/screens/SchermiFrame.h"
#include "market/screens/Contratti.h"
#include "market/screens/SchermiMercato.h"
#include "platform/db/Database.h"
#include "squad/screens/SchermiSquadra.h"
#include "stats/AiutoStatistiche.h"
#include "stats/screens/SchermiStatistiche.h"
#include "support/Caratteri.h"
#include "support/FixtureSchermi.h"
#include "support/PercorsoStoria.h"
#include "support/Rotella.h"
#include "support/ScritturaRifiutata.h"
#include "support/StatoCarriera.h"

#include <QChartView>
#include <QLabel>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <set>

using namespace corvana;
using corvana::test::Archivio;
using corvana::test::Clicca;
using corvana::test::FixtureCarriera;
using corvana::test::SchermoStoria;
using corvana::test::Statistiche;

namespace {

class StoriaSchermi : public test::FixtureSchermi {
protected:
    StoriaSchermi() : FixtureSchermi(860) {}
    void SetUp() override {
        FixtureSchermi::SetUp();
        RegistraSchermiSquadra();
        RegistraSchermiMercato();
        RegistraSchermiStatistiche();
        frame->AggiornaPannelli();
    }
    void albo(const QString& serie, int anno, int id, int player = 0) {
        f.inserisci(f.tab(TabAlbo), {{"Serie", serie}, {"Anno", QString::number(anno)}, {"Id", id}, {"Player", player}});
    }
    FixtureCarriera f;
};

TEST_F(StoriaSchermi, ClubHistoryPagesFourteenSeasonsAndGivesTheDeskBack) {
    for (int a = 1; a <= 14; ++a) {
        albo("X_A", 2000 + a, a, 3);
        albo("X_PO", 2000 + a, a == 14 ? 0 : 99);
    }
    f.impostazione("HI_SP", "12345");
    auto* p = test::ApriDallaStoria<Palmares>(*frame, 0, "Palmares");
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(frame->lato()->isVisible());
    // Opens on seasons 5 to 14, the newest at the bottom.
    EXPECT_EQ(p->massimo(), 4);
    EXPECT_EQ(p->Anno[0]->text(), "2005");
    EXPECT_EQ(p->Anno[9]->text(), "2014");
    EXPECT_EQ(p->Posizione[9]->text(), "Serie A, pos 14");
    EXPECT_EQ(p->PlayOff[9]->text(), "Vincitore");
    EXPECT_EQ(p->Team[9]->text(), "Aquile Bologna");
    const QString voto = p->ValuMan->text();
    EXPECT_EQ(voto, "12.5");  // (19 + 18 + ... + 6) / 14
    for (int k = 0; k < 4; ++k) Clicca(p->Image2);
    EXPECT_EQ(p->Anno[0]->text(), "2001");
    Clicca(p->Image2);  // at the top: nothing moves
    EXPECT_EQ(p->posizione(), 0);
    EXPECT_EQ(p->ValuMan->text(), voto);  // one rating on every page
    EXPECT_EQ(p->RecordCasa->text(), "1V 0P");
    EXPECT_EQ(p->RecordFuori->text(), "0V 1P");
    EXPECT_EQ(p->HighSpett->text(), "12.345");
    EXPECT_EQ(p->BestCasa->text(), "vs. Delfini Napoli 80-70 (07/10/2007)");
    EXPECT_EQ(p->AttSerieN->text(), "1");
    EXPECT_TRUE(p->Dirigenza->text().startsWith("La Dirigenza della società"));
    EXPECT_TRUE(p->Grafico->isVisible());
    test::EsciDallaStoria(*frame, p, "Palmares");

    // No season yet: an empty table, the arrows move nothing.
    f.sav().exec("DELETE FROM Albo_7");
    p = test::ApriDallaStoria<Palmares>(*frame, 0, "Palmares");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->ValuMan->text(), "n.d.");
    EXPECT_EQ(p->Anno[0]->text(), "");
    Clicca(p->Image3);
    EXPECT_EQ(p->posizione(), 0);
    test::EsciDallaStoria(*frame, p, "Palmares");
}

// The club history only reads, the runs among what it reads: opened on a
// run of wins longer than the record kept (none kept yet), it shows that run
// as the record and writes nothing; a save that refuses the record's row
// shows the same screen, nothing told, the save as it was.
TEST_F(StoriaSchermi, ClubHistoryShowsARunLongerThanTheRecordKeptAndWritesNothing) {
    // Three wins after the sample's defeat, which the desk has counted.
    for (int g = 15; g <= 17; ++g) f.partita(QStringLiteral("2007-10-%1").arg(g), "A", 3, 4, 90, 60);
    struct Esito {
        QStringList serie, detti;
        std::string diverse;
    };
    const auto strada = [&](bool rifiuto) {
        Esito e;
        f.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'SER_V'").arg(f.tab(TabImpostazioni)));
        if (rifiuto) test::RifiutaScrittura(f.sav(), "INSERT", f.tab(TabImpostazioni));
        const QMap<QString, QByteArray> prima = test::ImpronteTabelle(f.sav());
        autopilota().svuota();
        auto* p = test::ApriDallaStoria<Palmares>(*frame, 0, "Palmares");
        for (const MessaggioRegistrato& m : autopilota().messaggi()) e.detti << m.titolo + QStringLiteral(": ") + m.testo;
        e.diverse = test::TabelleDiverse(test::ImpronteTabelle(f.sav()), prima);
        test::AmmettiScrittura(f.sav());
        if (!p) {
            e.diverse += " (the history did not open)";
            return e;
        }
        e.serie = QStringList{p->HighSerieV->text(), p->AttSerieV->text(), p->HighSerieN->text(), p->AttSerieN->text()};
        test::EsciDallaStoria(*frame, p, "Palmares");
        return e;
    };
    const Esito libero = strada(false);
    EXPECT_EQ(libero.serie, (QStringList{"3", "3", "1", "-"}));
    EXPECT_EQ(libero.detti, QStringList{});
    EXPECT_EQ(libero.diverse, "");
    const Esito rifiutato = strada(true);
    EXPECT_EQ(rifiutato.serie, libero.serie);
    EXPECT_EQ(rifiutato.detti, libero.detti);
    EXPECT_EQ(rifiutato.diverse, "");
}

// The national column of the coach's seasons: a title in the bold of the
// screen's own font and the highlight colour, any other tournament in its
// plain font, so on the page it opens at and on every page the arrows and the
// wheel bring, a season drawn the same wherever it stands.
TEST_F(StoriaSchermi, ClubHistoryNationalTitlesKeepTheScreensFontOnEveryPage) {
    // Fourteen seasons; each opened by a European championship the coach
    // led the national team at, won in 2006, 2010 and 2014.
    std::set<QString> titoli{"2006", "2010", "2014"};
    for (int a = 1; a <= 14; ++a) {
        const int anno = 2000 + a;
        albo("X_A", anno, a, 3);
        f.partita(QStringLiteral("%1-09-05").arg(anno - 1), "NE1A", 901, 4, 80, 70, {{"Vista", 901}});
        const bool vinto = titoli.count(QString::number(anno)) > 0;
        f.inserisci(f.tab(TabSquadreStorico), {{"Id", 901}, {"Anno", anno}, {"Comp", "NE"}, {"piaz", vinto ? "WIN" : "NESE"}});
    }
    auto* p = test::ApriDallaStoria<Palmares>(*frame, 0, "Palmares");
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->posizione(), 4);
    const test::CarattereDisegnato schermo = test::Disegnato(p);
    const QColor evidenza = QColor::fromRgb(ctx().ColoreEvidenza);
    const test::Caratteri aperta = test::CaratteriDi(p);
    const auto controlla = [&](const char* dove) {
        SCOPED_TRACE(dove);
        int vinti = 0;
        for (size_t r = 0; r < p->Nazion.size(); ++r) {
            QLabel* l = p->Nazion[r];
            const bool vinto = titoli.count(p->Anno[r]->text()) > 0;
            vinti += vinto;
            EXPECT_EQ(l->text(), vinto ? "EURO - Campione" : "EURO - Semifinali") << p->Anno[r]->text().toStdString();
            const test::CarattereDisegnato d = test::Disegnato(l);
            EXPECT_TRUE(d.stessoCorpo(schermo)) << p->Anno[r]->text().toStdString() << ": " << d.descritto().toStdString()
                                                << ", the screen's " << schermo.descritto().toStdString();
            EXPECT_EQ(d.grassetto, vinto) << p->Anno[r]->text().toStdString();
            EXPECT_EQ(l->palette().color(QPalette::WindowText) == evidenza, vinto) << p->Anno[r]->text().toStdString();
        }
        EXPECT_GT(vinti, 0);
        EXPECT_TRUE(test::CaratteriCambiati(p, aperta, QString::fromLatin1(dove)).isEmpty())
            << test::CaratteriCambiati(p, aperta, QString::fromLatin1(dove)).join(u'\n').toStdString();
    };
    controlla("opened on 2005-2014");
    Clicca(p->Image2);
    ASSERT_EQ(p->posizione(), 3);
    controlla("an arrow up");
    test::GiraRotella(p->Team[4], -1);
    ASSERT_EQ(p->posizione(), 0);
    controlla("a notch of the wheel up");
    test::GiraRotella(p->Team[4], 2);
    ASSERT_EQ(p->posizione(), 4);
    controlla("back at the bottom");
    test::EsciDallaStoria(*frame, p, "Palmares");
}

TEST_F(StoriaSchermi, RollOfHonourOpensOnTheLatestAndTheButtonsSwitchCompetition) {
    for (int k = 0; k < 16; ++k) albo("A", 1990 + k, k % 2 ? 3 : 4);
    albo("EUR", 2001, 601);
    auto* a = test::ApriDallaStoria<Albo>(*frame, 1, "Albo");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Label1->text(), "Serie A");
    // Sixteen winners: the last fifteen, the latest at the bottom.
    EXPECT_EQ(a->massimo(), 1);
    EXPECT_EQ(a->Anno[0]->text(), "1991");
    EXPECT_EQ(a->Anno[14]->text(), "2005");
    EXPECT_EQ(a->A[14]->text(), "Aquile Bologna");
    Clicca(a->Image2);
    EXPECT_EQ(a->Anno[0]->text(), "1990");
    Clicca(a->Image2);
    EXPECT_EQ(a->Anno[0]->text(), "1990");
    Clicca(a->Pulsanti[1]);
    EXPECT_EQ(a->Label1->text(), "Coppa dei Club Europei");
    EXPECT_EQ(a->Anno[0]->text(), "2001");
    EXPECT_EQ(a->A[0]->text(), "Titani Atene");
    EXPECT_EQ(a->Anno[1]->text(), "");
    EXPECT_FALSE(a->Logo[1]->isVisible());
    Clicca(a->Pulsanti[3]);  // no winner yet
    EXPECT_EQ(a->Label1->text(), "Final Eight Coppa di Lega");
    EXPECT_EQ(a->Anno[0]->text(), "");
    test::EsciDallaStoria(*frame, a, "Albo");

    // A winner's news item: "Vedi" opens the roll of honour on Serie A.
    InserisciNews(11, QStringLiteral("Coppa dei Club Europei"), QStringLiteral("I Titani Atene vincono la coppa."));
    Clicca(frame->lato()->Image1[4]);
    auto* n = SchermoStoria<News>(*frame, "News");
    ASSERT_NE(n, nullptr);
    Clicca(n->Oggetto[0]);
    ASSERT_TRUE(n->DettGio->isVisible());
    Clicca(n->DettGio);
    a = SchermoStoria<Albo>(*frame, "Albo");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->codice(), "A");
    EXPECT_EQ(a->Anno[14]->text(), "2005");
    test::EsciDallaStoria(*frame, a, "Albo");
}

TEST_F(StoriaSchermi, MostTitledClubsPageBySevenFromTheTop) {
    for (int k = 0; k < 8; ++k) f.squadra(40 + k, QStringLiteral("Club%1").arg(k), "Citta", "A2");
    for (int k = 0; k < 8; ++k)
        for (int n = 0; n <= k; ++n) albo("A", 1950 + 10 * k + n, 40 + k);
    albo("SUP", 2001, 3);
    auto* t = test::ApriDallaStoria<AlboTop>(*frame, 2, "AlboTop");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->TitoloComp->text(), "Serie A");
    EXPECT_EQ(t->posizione(), 0);
    EXPECT_EQ(t->Squadra[0]->text(), "Club7");
    EXPECT_EQ(t->Vitt[0]->text(), "8");
    EXPECT_EQ(t->Vitt[6]->text(), "2");
    Clicca(t->Image3);
    EXPECT_EQ(t->Vitt[6]->text(), "1");
    Clicca(t->Image3);  // eight clubs: one step at most
    EXPECT_EQ(t->posizione(), 1);
    Clicca(t->Pulsanti[4]);
    EXPECT_EQ(t->TitoloComp->text(), "Supercoppa");
    EXPECT_EQ(t->posizione(), 0);
    EXPECT_EQ(t->Squadra[0]->text(), "Aquile");
    EXPECT_EQ(t->CIT[0]->text(), "Bologna");
    EXPECT_EQ(t->Squadra[1]->text(), "");
    test::EsciDallaStoria(*frame, t, "AlboTop");
    // Reopened: Serie A again.
    t = test::ApriDallaStoria<AlboTop>(*frame, 2, "AlboTop");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->codice(), "A");
    test::EsciDallaStoria(*frame, t, "AlboTop");
}

TEST_F(StoriaSchermi, PlayerCareerFromTheRosterStoresTheStatusOfThePlayerShown) {
    Archivio(f, 1, "A_@", 2006, 4, 1, {{"PG", 10}, {"VAL", 100}});
    Statistiche(f, 1, {{"PG", 2}, {"VAL", 30}});
    f.inserisci(f.tab(TabGiocatoriCarriera), {{"Id", 1}, {"Anno", 2006}, {"Serie", "A"}, {"Giornata", 1}, {"PG", 1}, {"VAL", 12}});
    Clicca(frame->lato()->Image2);
    auto* r = SchermoStoria<Rosa>(*frame, "Rosa");
    ASSERT_NE(r, nullptr);
    int riga = -1;
    for (size_t k = 0; k < r->righe().size(); ++k)
        if (r->righe()[k].id == 1) riga = static_cast<int>(k);
    ASSERT_GE(riga, 0);
    Clicca(r->Righe[static_cast<size_t>(riga)].DettGio);
    auto* c = SchermoStoria<Carriera>(*frame, "Carriera");
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(r->isVisible());
    EXPECT_EQ(c->TitoloVerde->text(), "Giocatore 1");
    EXPECT_EQ(c->Tabella->item(0, 0)->text(), "2006");
    EXPECT_EQ(c->Tabella->item(1, 0)->text(), "2007");
    EXPECT_EQ(c->Tabella->item(10, 0)->text(), "Medie");
    ASSERT_NE(c->Grafico, nullptr);
    EXPECT_TRUE(c->Grafico->isVisible());
    // Both boxes ticked: stored as transferable.
    Clicca(c->chkCedibile);
    Clicca(c->chkPrestito);
    Clicca(c->SSCommand10);
    EXPECT_EQ(SchermoStoria<Carriera>(*frame, "Carriera"), nullptr);
    EXPECT_EQ(f.valore("SELECT Cedibile FROM Giocatori_7 WHERE Id = 1").toInt(), 1);
    r = SchermoStoria<Rosa>(*frame, "Rosa");
    ASSERT_NE(r, nullptr);

    // A player on loan: neither box answers; Continue writes the stored status back.
    f.sav().exec("UPDATE Giocatori_7 SET SqPrestito = 4, Cedibile = 2 WHERE Id = 1");
    Clicca(r->Righe[static_cast<size_t>(riga)].DettGio);
    c = SchermoStoria<Carriera>(*frame, "Carriera");
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->chkCedibile->isEnabled());
    Clicca(c->chkCedibile);
    Clicca(c->chkPrestito);
    EXPECT_EQ(c->chkPrestito->tag(), "1");
    Clicca(c->SSCommand10);
    EXPECT_EQ(f.valore("SELECT Cedibile FROM Giocatori_7 WHERE Id = 1").toInt(), 2);
    Clicca(r->SSCommand10);
    EXPECT_TRUE(frame->lato()->isVisible());
}

TEST_F(StoriaSchermi, FromTheContractsASecondDetailClickShowsThatPlayer) {
    Clicca(frame->lato()->Image2);
    auto* r = SchermoStoria<Rosa>(*frame, "Rosa");
    ASSERT_NE(r, nullptr);
    Clicca(r->SSCommand11);
    auto* k = SchermoStoria<Contratti>(*frame, "Contratti");
    ASSERT_NE(k, nullptr);
    ASSERT_GE(k->righe().size(), 2u);
    const int primo = k->righe()[0].id, secondo = k->righe()[1].id;
    Clicca(k->Roster[0].DettGio);
    auto* c = SchermoStoria<Carriera>(*frame, "Carriera");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->id(), primo);
    EXPECT_TRUE(k->isVisible());  // the contracts stay open behind
    Clicca(c->chkPrestito);
    // The second click: the same screen shows the other player, ticks as he has them.
    Clicca(k->Roster[1].DettGio);
    EXPECT_EQ(frame->desk()->findChildren<Carriera*>(QStringLiteral("Carriera")).size(), 1);
    EXPECT_EQ(c->id(), secondo);
    EXPECT_EQ(c->chkPrestito->tag(), "0");
    Clicca(c->chkPrestito);
    Clicca(c->SSCommand10);
    EXPECT_EQ(f.valore("SELECT Cedibile FROM Giocatori_7 WHERE Id = ?", {secondo}).toInt(), 2);
    EXPECT_EQ(f.valore("SELECT Cedibile FROM Giocatori_7 WHERE Id = ?", {primo}).toInt(), 0);
    EXPECT_TRUE(k->isVisible());
}

TEST_F(StoriaSchermi, ThePlayersRoadThroughTheHistory) {
    for (int a = 1; a <= 12; ++a) albo("X_A", 2000 + a, a, 3);
    for (int k = 0; k < 17; ++k) albo("A", 1990 + k, k % 2 ? 3 : 4);
    test::PercorriStoria(*frame);
}

}  // namespace
