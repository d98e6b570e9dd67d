#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Porte.h"
#include "core/SquadreRiservate.h"
#include "frame/screens/Gironi.h"
#include "frame/screens/MsgBoxxo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "squad/Numeri.h"
#include "squad/screens/Rosa.h"
#include "squad/screens/SchermiSquadra.h"
#include "support/AppSchermi.h"
#include "support/Figure.h"
#include "support/FixtureCarriera.h"
#include "support/Impaginazione.h"
#include "support/LetturaRifiutata.h"
#include "support/Modali.h"
#include "support/NumeriSulCampo.h"
#include "support/PercorsoSquadra.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace corvana;
using corvana::test::Clicca;
using corvana::test::FixtureCarriera;

namespace {

class RosaSchermo : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraSchermiSquadra();
        test::ContaRitorniAlDesk();
        f.sav().exec("INSERT INTO Tattica_7 (Offensivo, tiro3punti, difesa) VALUES (99, 0, 'UO')");
        f.partita("2007-10-28", "A", 21, 3);      // the user away at Pavia
        ctx().DataCorrente = Data(2007, 10, 21);  // the user at home to Napoli
    }
    Rosa* apri(int modo) {
        ApriSchermo(QStringLiteral("Rosa"), {{QStringLiteral("ModoRosa"), modo}});
        return qobject_cast<Rosa*>(desk.schermo(QStringLiteral("Rosa")));
    }
    int posiz(int id) { return f.valore("SELECT Posiz FROM Giocatori_7 WHERE Id = ?", {id}).toInt(); }
    QString tattica() {
        Cursore c = f.sav().query("SELECT Offensivo || '|' || tiro3punti || '|' || difesa FROM Tattica_7");
        QString r;
        while (c.next()) r += c.valore(0).toString() + u';';
        return r;
    }
    FixtureCarriera f;
    test::DeskDiProva desk;
};

TEST_F(RosaSchermo, OwnViewGridCourtAndTactics) {
    f.sav().exec("UPDATE Giocatori_7 SET spec = 'R3', Nascita = 'SEN', Stipendio = 12500 WHERE Id = 1");
    f.sav().exec("UPDATE Giocatori_7 SET DATAINF = '2007-11-20' WHERE Id = 6");
    Rosa* r = apri(0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->vista().squadra, 3);
    EXPECT_FALSE(r->vista().avversaria);
    EXPECT_EQ(r->sezione(), Rosa::Campo);
    EXPECT_TRUE(r->pnlCampo->isVisible());
    EXPECT_EQ(r->TitoloCampo->text(), "Aquile Bologna");
    EXPECT_EQ(r->lblCoach->text(), "Allenatore 3");
    EXPECT_TRUE(r->BoxTattica->isVisible());
    EXPECT_FALSE(r->pnlPrec->isVisible());
    EXPECT_EQ(r->TitoloTattica->text(), "Tattica di Gioco");
    EXPECT_TRUE(r->SSCommand1->isVisible());
    EXPECT_TRUE(r->SSCommand11->isVisible());
    EXPECT_FALSE(r->Verdino->isVisible());

    // First row: both flags, both specialities, morale, salary, career button.
    const Rosa::Riga& p = r->Righe[0];
    EXPECT_EQ(p.Nome->text(), "Giocatore 1 ");
    EXPECT_TRUE(p.Flag2->isVisible());
    EXPECT_EQ(p.Flag->x(), Tw(555));
    EXPECT_EQ(p.Flag2->x(), Tw(780));
    EXPECT_EQ(p.Specialista->tag(), "R");
    EXPECT_EQ(p.SpecialistaDue->tag(), "3");
    EXPECT_TRUE(p.Morale->isVisible());
    EXPECT_EQ(p.Morale->toolTip(), "Morale normale");
    EXPECT_TRUE(p.DettGio->isVisible());
    EXPECT_EQ(p.Info[10]->text(), "450.000");
    EXPECT_EQ(p.BarraStato->width(), Tw(500));
    EXPECT_EQ(p.ForzaImg->width(), Tw(480));  // 820
    EXPECT_FALSE(r->Righe[1].Flag2->isVisible());
    EXPECT_EQ(r->Righe[1].Flag->x(), Tw(660));
    EXPECT_TRUE(r->Righe[5].ImgInf->isVisible());
    EXPECT_EQ(r->Righe[5].ImgInf->toolTip(), "Infortunato fino al 20/11/2007");

    // The sections.
    Clicca(r->Sezioni[Rosa::Disposizione]);
    EXPECT_FALSE(r->pnlCampo->isVisible());
    EXPECT_TRUE(r->PanelInfo[0]->isVisible());
    EXPECT_EQ(r->TitoloSezione->text(), "Disposizione di Gioco");
    Clicca(r->Sezioni[Rosa::Campionato]);
    EXPECT_TRUE(r->PanelStat[1]->isVisible());
    EXPECT_FALSE(r->PanelInfo[1]->isVisible());
    EXPECT_EQ(r->TitoloSezione->text(), "Statistiche Campionato");

    // Tactics: ticked, box-and-one, "Centro" from the drop-down; Continue saves.
    Clicca(r->Sezioni[Rosa::Campo]);
    EXPECT_EQ(r->lblCombo->text(), "");
    EXPECT_EQ(r->Option[0]->tag(), "True");
    Clicca(r->ChkTrePunti);
    Clicca(r->Option[3]);
    Clicca(r->Option[3]);  // clicking the chosen option keeps it
    EXPECT_EQ(r->Option[3]->tag(), "True");
    EXPECT_EQ(r->Option[0]->tag(), "False");
    QTimer::singleShot(0, [] {
        auto* t = qobject_cast<Tendina*>(QApplication::activePopupWidget());
        ASSERT_NE(t, nullptr);
        t->sopra(1);
        t->sopra(4);
        test::Clic(t->lblCombo[4]);
    });
    Clicca(r->cmbImmag);
    EXPECT_EQ(r->lblCombo->text(), "Centro");
    EXPECT_EQ(tattica(), "99|0|UO;");  // nothing written before Continue
    Clicca(r->SSCommand10);
    EXPECT_EQ(tattica(), "4|1|BX;");
    EXPECT_EQ(desk.schermo("Rosa"), nullptr);
    EXPECT_EQ(test::RitorniAlDesk(), 1);
}

TEST_F(RosaSchermo, CourtBarsAndAPlaceWithoutAStarter) {
    f.sav().exec("UPDATE Giocatori_7 SET Forza = 700 WHERE Id = 1");
    f.sav().exec("UPDATE Giocatori_7 SET Forza = 850 WHERE Id = 2");
    f.sav().exec("UPDATE Giocatori_7 SET Squadra = 4 WHERE Id IN (3, 6)");  // slot 3 emptied, and nobody beyond the fifth
    f.sav().exec("UPDATE Giocatori_7 SET Forza = 950 WHERE Id = 4");
    f.sav().exec("UPDATE Giocatori_7 SET Forza = 990 WHERE Id = 5");
    Rosa* r = apri(0);
    ASSERT_NE(r, nullptr);
    struct Caso {
        int larghezza, left;
    };
    const Caso casi[]{
        {0, 4095 + 500}, {600, 2175 + 200}, {1000, 4455}, {LarghezzaMassimaForzaRosa, 3128 - 32}};  // all the stars at the most
    for (int k = 0; k < 4; ++k) {
        const Rosa::Posto& p = r->Posti[static_cast<size_t>(k)];
        EXPECT_EQ(p.ForzaImgH->width(), Tw(casi[k].larghezza)) << k;
        EXPECT_EQ(p.ForzaImgH->x(), Tw(casi[k].left)) << k;
    }
    EXPECT_EQ(r->Posti[2].NomeH->text(), " Giocatore 4 ");  // the power forward in place 3
    // Nationality equal to the birth country: one flag, 120 twips right.
    EXPECT_EQ(r->Posti[3].Flag->x(), Tw(3410 + 120));
    EXPECT_FALSE(r->Posti[3].Flag2->isVisible());
    EXPECT_FALSE(r->Posti[4].ForzaImgH->isVisible());

    // Two starters left: place 3 shows nothing of the earlier drawing.
    f.sav().exec("UPDATE Giocatori_7 SET Squadra = 4 WHERE Id IN (4, 5)");
    r->CaricaQuintetto();
    r->CaricaQuintetto();  // twice: nothing drifts
    EXPECT_EQ(r->Posti[2].NomeH->text(), "");
    EXPECT_EQ(r->Posti[2].Numero->text(), "");
    EXPECT_FALSE(r->Posti[2].ForzaImgH->isVisible());
    EXPECT_FALSE(r->Posti[2].Flag->isVisible());
    EXPECT_FALSE(r->Posti[2].Specialista->isVisible());
    EXPECT_EQ(r->Posti[1].ForzaImgH->x(), Tw(2175 + 200));
}

TEST_F(RosaSchermo, NinePlayersAndTwoNameClicksSwapRowsAndCourt) {
    for (int i = 0; i < 3; ++i) f.giocatore(30 + i, 3, "G", 720 + 10 * i, {{"Posiz", 7 + i}});
    Rosa* r = apri(0);
    ASSERT_NE(r, nullptr);
    for (int k = 0; k < 9; ++k) EXPECT_FALSE(r->Righe[static_cast<size_t>(k)].Nome->text().isEmpty()) << k;
    for (int k = 9; k < 18; ++k) {
        EXPECT_TRUE(r->Righe[static_cast<size_t>(k)].Nome->text().isEmpty()) << k;
        EXPECT_FALSE(r->Righe[static_cast<size_t>(k)].Flag->isVisible()) << k;
    }
    EXPECT_EQ(r->Label7->text(), "780");  // (820 + 780 + 760 + 740 + 800) / 5
    EXPECT_EQ(r->Label8->text(), "723");  // (700 + 720 + 730 + 740) / 4

    Clicca(r->Righe[12].Nome);  // an empty row: nothing
    EXPECT_EQ(r->selezionata(), -1);
    Clicca(r->Righe[7].Nome);
    EXPECT_EQ(r->selezionata(), 7);
    Clicca(r->Righe[7].Nome);  // again: deselected, nothing written
    EXPECT_EQ(r->selezionata(), -1);
    Clicca(r->Righe[7].Nome);
    Clicca(r->Sezioni[Rosa::Disposizione]);  // the selection survives the sections
    EXPECT_EQ(r->selezionata(), 7);
    Clicca(r->Righe[2].Nome);
    EXPECT_EQ(r->selezionata(), -1);
    EXPECT_EQ(posiz(3), 8);
    EXPECT_EQ(posiz(31), 3);
    EXPECT_EQ(r->Righe[2].Nome->text(), "Giocatore 31 ");
    EXPECT_EQ(r->Righe[7].Nome->text(), "Giocatore 3 ");
    EXPECT_EQ(r->Righe[2].Forza->text(), "730");
    Clicca(r->Sezioni[Rosa::Campo]);
    EXPECT_EQ(r->Posti[2].NomeH->text(), " Giocatore 31 ");

    // The automatic ordering puts the strong forward back.
    Clicca(r->SSCommand1);
    EXPECT_EQ(posiz(3), 3);
    EXPECT_EQ(r->Righe[2].Nome->text(), "Giocatore 3 ");
}

// Two names clicked on a grid the squad changed under (the first two set the
// other way round since the grid was read): the swap is refused and told in
// the game's message box under the screen's heading, nothing is written, and
// the grid and the court show the squad as it now stands; chosen again
// there, the two swap.
TEST_F(RosaSchermo, ASwapOnAGridTheSquadChangedUnderIsRefusedAndTold) {
    PortaMessaggiGui scatola;
    porte().messaggi = &scatola;
    Rosa* r = apri(0);
    ASSERT_NE(r, nullptr);
    Clicca(r->Righe[0].Nome);
    ASSERT_EQ(r->selezionata(), 0);
    f.sav().exec("UPDATE Giocatori_7 SET Posiz = 3 - Posiz WHERE Id IN (1, 2)");
    QString titolo, testo;
    const auto risposta = test::RispostaModale::quando<MsgBoxxo>([&](MsgBoxxo* m) {
        titolo = m->Titolo->text();
        testo = m->msg->text();
        test::Clic(m->Command1);
    });
    Clicca(r->Righe[2].Nome);
    EXPECT_EQ(risposta->risposte(), 1);
    EXPECT_EQ(titolo, r->Titolo->text());
    EXPECT_EQ(titolo, "Gestione Squadra");
    EXPECT_EQ(testo, MessaggioRosaCambiata());
    EXPECT_EQ(posiz(1), 2);
    EXPECT_EQ(posiz(2), 1);
    EXPECT_EQ(posiz(3), 3);
    EXPECT_EQ(r->selezionata(), -1);
    EXPECT_EQ(r->Righe[0].Nome->text(), "Giocatore 2 ");
    EXPECT_EQ(r->Posti[0].NomeH->text(), " Giocatore 2 ");

    Clicca(r->Righe[0].Nome);
    Clicca(r->Righe[2].Nome);
    EXPECT_EQ(posiz(2), 3);
    EXPECT_EQ(posiz(3), 1);
    EXPECT_EQ(r->Righe[0].Nome->text(), "Giocatore 3 ");
    EXPECT_EQ(risposta->risposte(), 1);  // nothing more to tell
    porte().messaggi = &autopilota();
}

// The averages beside the court read the players who are there: twelve,
// eleven and ten players (the bench of seven, six and five), four fit (an
// empty place on the court, nobody on the bench), nobody fit. The club: its
// six (820, 780, 760, 740, 800, 700 at places 1–6) and 21–26 at places 7–12
// (720 … 770); each case runs from the twelve, all fit. On the court's
// picture, each average ("n.d." too) reads a blank and more clear of the
// court's side line beside the last.
TEST_F(RosaSchermo, TheAveragesBesideTheCourtAreOfThePlayersThere) {
    test::CollegaGrafica(f.cartella());
    for (int i = 0; i < 6; ++i) f.giocatore(21 + i, 3, "G", 720 + 10 * i, {{"Posiz", 7 + i}});
    Rosa* r = apri(0);
    ASSERT_NE(r, nullptr);
    struct Caso {
        const char* nome;
        const char* cambio;
        const char *quintetto, *panchina;
    };
    const Caso casi[]{
        {"dodici", "SELECT 1", "780", "739"},                                                // 5170 / 7
        {"undici", "UPDATE Giocatori_7 SET Squadra = 4 WHERE Id = 26", "780", "733"},        // 4400 / 6
        {"dieci", "UPDATE Giocatori_7 SET Squadra = 4 WHERE Id IN (25, 26)", "780", "728"},  // 3640 / 5
        {"quattro in forma", "UPDATE Giocatori_7 SET Forma = 0 WHERE Squadra = 3 AND Posiz > 4", "775", "n.d."},
        {"nessuno in forma", "UPDATE Giocatori_7 SET Forma = 0 WHERE Squadra = 3", "n.d.", "n.d."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        f.sav().exec("UPDATE Giocatori_7 SET Squadra = 3, Forma = 100 WHERE Id BETWEEN 1 AND 6 OR Id BETWEEN 21 AND 26");
        f.sav().exec(QString::fromLatin1(c.cambio));
        Clicca(r->Sezioni[Rosa::Campo]);
        EXPECT_EQ(r->Label7->text(), QString::fromUtf8(c.quintetto));
        EXPECT_EQ(r->Label8->text(), QString::fromUtf8(c.panchina));
        const QStringList difetti = test::DifettiImpaginazione(r);
        EXPECT_TRUE(difetti.isEmpty()) << difetti.join(u'\n').toStdString();
    }
}

// The list's columns stand apart at the widest stars and ages, in each of
// the four sections: every player strong enough for all the bar's stars,
// ages of two figures, the widest role; the stars apart from the age before
// them and from what stands after them, the court's panel, the attributes'
// and the statistics' first column, and nothing painted over them.
TEST_F(RosaSchermo, TheListsColumnsStandApartAtTheWidestStarsAndAges) {
    test::CollegaGrafica(f.cartella());
    for (int i = 0; i < 6; ++i) f.giocatore(21 + i, 3, "AP/AG", 990, {{"Posiz", 7 + i}, {"Eta", 40 - i}});
    f.sav().exec("UPDATE Giocatori_7 SET Forza = 990, Eta = 18 + Id WHERE Squadra = 3 AND Id < 21");
    f.sav().exec("UPDATE Giocatori_7 SET PG = 48, PT = 1065, VAL = 1065, MINU = 1920 WHERE Squadra = 3");
    Rosa* r = apri(0);
    ASSERT_NE(r, nullptr);
    for (const Rosa::Sezione s : {Rosa::Campo, Rosa::Disposizione, Rosa::Campionato, Rosa::Coppa}) {
        SCOPED_TRACE(s);
        Clicca(r->Sezioni[static_cast<size_t>(s)]);
        for (const Rosa::Riga& w : {r->Righe[0], r->Righe[11]}) {
            EXPECT_EQ(w.ForzaImg->width(), Tw(LarghezzaMassimaForzaRosa));
            EXPECT_FALSE(w.ForzaImg->pixmap().isNull());
        }
        const QStringList difetti = test::DifettiImpaginazione(r);
        EXPECT_TRUE(difetti.isEmpty()) << difetti.join(u'\n').toStdString();
    }
}

// The court at the widest stars and names: the five strong enough for all
// the bar's stars, each named longer than his place holds (cut at its end,
// whole in its tooltip); every name stands clear of the stars of the places
// beside it on its line (the fourth place's beside the third's name), and
// nothing is painted over the stars.
TEST_F(RosaSchermo, TheCourtsNamesStandClearOfTheWidestStarsBesideThem) {
    test::CollegaGrafica(f.cartella());
    f.sav().exec("UPDATE Giocatori_7 SET Forza = 990, Cognome = 'Gudmundsson Berga', Nome = 'Kris' WHERE Squadra = 3");
    Rosa* r = apri(0);
    ASSERT_NE(r, nullptr);
    for (const Rosa::Posto& p : r->Posti) {
        EXPECT_EQ(p.ForzaImgH->width(), Tw(LarghezzaMassimaForzaRosa)) << p.NomeH->toolTip().toStdString();
        EXPECT_TRUE(p.NomeH->text().endsWith(QChar(0x2026))) << p.NomeH->text().toStdString();
    }
    const QStringList difetti = test::DifettiImpaginazione(r);
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join(u'\n').toStdString();
}

// The court in the shirt of each club and national team of the base (the
// pools of free players and the All-Star selections never stand on it),
// its five numbered 4, 17, 18, 20 and 21, as a C1 club's five were when
// their numbers could be read only on the screen enlarged: each number is
// read at a glance (support/NumeriSulCampo.h), its figures tall enough and
// its ink, white or black, standing out from the shirt's colour.
TEST(NumeriSulCampo, EveryClubsShirtCarriesNumbersReadAtAGlance) {
    if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
        GTEST_SKIP() << "the base database is not built";
    FixtureCarriera f([] {
        FixtureCarriera::Opzioni o;
        o.baseCostruita = true;
        return o;
    }());
    test::CollegaGrafica(f.cartella());
    test::DeskDiProva desk;
    RegistraSchermiSquadra();
    const int utente = ctx().IdSquadraUtente;
    const CampoRosa campo = CaricaQuintetto(utente);
    const int numeri[5] = {4, 17, 18, 20, 21};
    for (size_t k = 0; k < 5; ++k) {
        ASSERT_TRUE(campo.quintetto[k].occupato) << k;
        ASSERT_TRUE(AssegnaNumeroMaglia(campo.quintetto[k].id, numeri[k])) << k;
    }
    QStringList maglie;
    for (Cursore c = f.sav().query(QStringLiteral("SELECT Id, Maglia FROM base.SQUADRE_BASE")); c.next();)
        if (!SquadraFittizia(c.valore(0).toInt()) && !maglie.contains(c.valore(1).toString())) maglie << c.valore(1).toString();
    ASSERT_GE(maglie.size(), 20);
    test::MisureNumeri misure;
    for (const QString& maglia : maglie) {
        SCOPED_TRACE(maglia.toStdString());
        f.sav().exec(QStringLiteral("UPDATE %1 SET Maglia = ? WHERE Id = ?").arg(f.tab(TabSquadre)), {maglia, utente});
        ApriSchermo(QStringLiteral("Rosa"), {{QStringLiteral("ModoRosa"), 0}});
        auto* r = qobject_cast<Rosa*>(desk.schermo(QStringLiteral("Rosa")));
        ASSERT_NE(r, nullptr);
        ASSERT_FALSE(r->Posti[0].JerseyHome->pixmap().isNull());
        const int prima = misure.numeri;
        const QStringList difetti = test::NumeriIlleggibili(r, &misure);
        EXPECT_TRUE(difetti.isEmpty()) << difetti.join(u'\n').toStdString();
        EXPECT_EQ(misure.numeri - prima, 5);
        delete r;
    }
    RecordProperty("altezzaCifre", misure.altezza);
    RecordProperty("contrastoMinimo", QString::number(misure.contrasto, 'f', 2).toStdString());
}

// A view that cannot be made (its club's name, or the day's match that
// names the opponent, refused) is not: the player reads why under the
// heading of the view he asked for, his own squad's or the opponent's, as
// the made view heads it.
TEST_F(RosaSchermo, AViewThatCannotBeMadeIsRefusedUnderItsOwnHeading) {
    const struct {
        int modo;
        TabellaDiCarriera rifiutata;
        const char* intestazione;
    } casi[] = {{0, TabSquadre, "Gestione Squadra"}, {1, TabCalendario, "Squadra Avversaria"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.rifiutata.stem().data());
        SCOPED_TRACE(c.intestazione);
        Rosa* r = apri(c.modo);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Titolo->text(), c.intestazione);
        r->close();
        test::Elabora();
        autopilota().svuota();
        test::RifiutaLettura(f.sav(), f.tab(c.rifiutata));
        EXPECT_FALSE(ApriSchermo(QStringLiteral("Rosa"), {{QStringLiteral("ModoRosa"), c.modo}}));
        test::AmmettiLettura(f.sav(), f.tab(c.rifiutata));
        EXPECT_EQ(desk.schermo(QStringLiteral("Rosa")), nullptr);
        ASSERT_EQ(autopilota().messaggi().size(), 1);
        EXPECT_EQ(autopilota().messaggi()[0].titolo, c.intestazione);
        EXPECT_TRUE(autopilota().messaggi()[0].testo.startsWith(QStringLiteral("Operazione non riuscita, nulla è stato modificato: ")))
            << autopilota().messaggi()[0].testo.toStdString();
    }
    autopilota().svuota();
}

TEST_F(RosaSchermo, OpponentViewAtHomeAndAway) {
    const QString prima = tattica();
    struct Caso {
        Data oggi;
        int avversario;
        const char* titolo;
    };
    const Caso casi[]{{Data(2007, 10, 21), 4, "Delfini Napoli"}, {Data(2007, 10, 28), 21, "Falchi Pavia"}};
    for (const Caso& c : casi) {
        ctx().DataCorrente = c.oggi;
        Rosa* r = apri(1);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->vista().squadra, c.avversario);
        EXPECT_EQ(r->TitoloCampo->text(), c.titolo);
        EXPECT_FALSE(r->BoxTattica->isVisible());
        EXPECT_FALSE(r->SSCommand1->isVisible());
        EXPECT_FALSE(r->SSCommand11->isVisible());
        EXPECT_TRUE(r->Verdino->isVisible());
        EXPECT_TRUE(r->pnlPrec->isVisible());
        EXPECT_EQ(r->TitoloTattica->text(), "Ultime partite");
        EXPECT_FALSE(r->Righe[0].Morale->isVisible());
        EXPECT_FALSE(r->Righe[0].DettGio->isVisible());
        EXPECT_TRUE(r->Righe[0].Flag->isVisible());
        Clicca(r->Righe[0].Nome);  // no swaps here
        EXPECT_EQ(r->selezionata(), -1);
        Clicca(r->SSCommand10);
        EXPECT_EQ(desk.schermo("Rosa"), nullptr);
    }
    EXPECT_EQ(tattica(), prima);  // Continue wrote nothing
    // The head-to-head: Napoli twice, newest first; Pavia never in the league.
    ctx().DataCorrente = Data(2007, 10, 21);
    Rosa* r = apri(1);
    EXPECT_EQ(r->Dat[0]->text(), "14/10/2007");
    EXPECT_EQ(r->Part[0]->text(), "Delfini Napoli - Aquile Bologna 75-72");
    EXPECT_EQ(r->Comp[1]->text(), "Serie A");
    EXPECT_EQ(r->Dat[1]->text(), "07/10/2007");
    r->close();
    test::Elabora();
    f.sav().exec("DELETE FROM Calendario_7 WHERE Serie = 'FRIE'");
    ctx().DataCorrente = Data(2007, 10, 28);
    r = apri(1);
    EXPECT_EQ(r->Dat[0]->text(), "n.d.");
    EXPECT_EQ(r->Part[0]->text(), "");
}

TEST_F(RosaSchermo, NationalModeHidesContractsAndCareerButtons) {
    ctx().ModalitaNazionale = true;
    Rosa* r = apri(0);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->SSCommand11->isVisible());
    EXPECT_FALSE(r->Righe[0].DettGio->isVisible());
    EXPECT_TRUE(r->Righe[0].Morale->isVisible());
    EXPECT_TRUE(r->BoxTattica->isVisible());
}

TEST_F(RosaSchermo, ContractsAndCareerOpenByNameAndComeBackToTheSameScreen) {
    Rosa* r = apri(0);
    ASSERT_NE(r, nullptr);
    Clicca(r->SSCommand11);  // not in the game: nothing happens
    EXPECT_TRUE(r->isVisible());
    ParametriSchermo ricevuti;
    RegistroSchermi::istanza().registra("Contratti", "Contratti della rosa", [&](QWidget* d, const ParametriSchermo& p) {
        ricevuti = p;
        return new QWidget(d);
    });
    Clicca(r->ChkTrePunti);  // not saved yet
    Clicca(r->SSCommand11);
    EXPECT_FALSE(r->isVisible());
    EXPECT_EQ(ricevuti.value("ChiamanteContratti").toString(), "R");
    f.sav().exec("UPDATE Giocatori_7 SET Cognome = 'Rinnovato' WHERE Id = 1");
    // Its Continue opens the squad again: the same screen, the grid reloaded.
    ApriSchermo(QStringLiteral("Rosa"), {{QStringLiteral("ModoRosa"), 0}});
    EXPECT_EQ(desk.schermo("Rosa"), r);
    EXPECT_EQ(r->Righe[0].Nome->text(), "Rinnovato ");
    EXPECT_TRUE(r->tattica().trePunti);

    RegistroSchermi::istanza().registra("Carriera", "Carriera Giocatore", [&](QWidget* d, const ParametriSchermo& p) {
        ricevuti = p;
        return new QWidget(d);
    });
    Clicca(r->Righe[1].DettGio);
    EXPECT_FALSE(r->isVisible());
    EXPECT_EQ(ricevuti.value("IdGiocatoreCarriera").toInt(), 2);
    EXPECT_EQ(ricevuti.value("ChiamanteCarriera").toString(), "R");
}

}  // namespace
