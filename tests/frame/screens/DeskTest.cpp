#include "../FixtureFrame.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Finanze.h"
#include "core/Porte.h"
#include "core/Preferenze.h"
#include "core/Schema.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/Attesa.h"
#include "frame/screens/Gironi.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/News.h"
#include "frame/screens/Pannelli.h"
#include "frame/screens/SchermiFrame.h"
#include "frame/screens/SottoMenu.h"
#include "platform/base/Orologio.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "support/AgganciDiProva.h"
#include "support/AppSchermi.h"
#include "support/DiscoPieno.h"
#include "support/FixtureSchermi.h"
#include "support/Impaginazione.h"
#include "support/SchermataGioco.h"
#include "support/ScritturaRifiutata.h"

#include <QDialog>
#include <QLabel>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace corvana;
using test::CarrieraFrame;

namespace {

using test::Scorri;

template <class T>
T* Figlio(QWidget* padre, const QString& nome) {
    return padre ? padre->findChild<T*>(nome) : nullptr;
}

class Desk : public test::FixtureSchermi {
protected:
    QString testo(QWidget* padre, const QString& nome) {
        auto* l = Figlio<QLabel>(padre, nome);
        return l ? l->text() : QStringLiteral("<manca>");
    }
    CarrieraFrame c;
};

TEST_F(Desk, DayWithoutAMatch) {
    c.partita("2007-10-06", "A", 12, 13, 2);
    c.partita("2007-10-07", "A", 10, 11, 2);
    frame->AggiornaPannelli();
    Alto* alto = frame->alto();
    ASSERT_TRUE(alto && alto->isVisible());
    EXPECT_EQ(alto->Data->text(), QStringLiteral("6 ottobre 2007"));
    EXPECT_EQ(alto->Weekday->text(), QStringLiteral("Sabato"));
    EXPECT_EQ(alto->NomeCoach->text(), QStringLiteral("Mario Rossi"));
    EXPECT_EQ(alto->Cassa->text(), QStringLiteral("1.244.000 €"));
    EXPECT_EQ(alto->txtCasa->text(), QStringLiteral("Squadra10 Citta10"));
    EXPECT_EQ(alto->txtOspiti->text(), QStringLiteral("Nessuna Partita!"));
    EXPECT_FALSE(alto->JerseyAway->isVisibleTo(alto));
    EXPECT_EQ(frame->tag(), QStringLiteral("NO"));
    for (QLabel* l : frame->classLato()->ClassificaLbl) EXPECT_TRUE(l->text().isEmpty());
    EXPECT_TRUE(frame->classLato()->isVisible());
    Bottom* b = frame->bottom();
    EXPECT_TRUE(b->Image1->isVisibleTo(b));  // continue-until shown, to the right
    EXPECT_EQ(b->Image1->x(), Tw(8280));
    EXPECT_EQ(b->Image3->x(), Tw(7440));
    EXPECT_EQ(b->lblSerie->text(), QStringLiteral("Serie A1"));
    EXPECT_TRUE(frame->lato()->isVisible());
}

// The desk's right, where the standings stand: on a day with no table to
// show (no match; a cup final; the Serie A final, whose code no club has as
// its league; the All-Star game) nothing is drawn there, as if the panel were not on the desk;
// on a league day and a European group day the standings stand on their
// plate, which ends with their last line.
TEST_F(Desk, NoEmptyStandingsPlateOnADayWithoutATableToShow) {
    frame->resize(1280, 1024);
    for (int i = 0; i < 4; ++i) c.db().exec("UPDATE Squadre_7 SET Serie = 'EU' WHERE Id = ?", {20 + i});
    struct Caso {
        const char* nome;
        const char* serie;
        int casa, ospiti;
        bool tabella;
    };
    const Caso casi[] = {
        {"no match", "A", 12, 13, false},        {"cup final", "CIF", 10, 11, false}, {"Serie A final", "FP", 10, 11, false},
        {"All-Star day", "STAR", 10, 11, false}, {"league day", "A", 10, 11, true},   {"European group", "EU1A", 10, 20, true},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        c.db().exec("DELETE FROM Calendario_7");
        c.partita("2007-10-07", QLatin1String(k.serie), k.casa, k.ospiti, 1);
        frame->AggiornaPannelli();
        test::Elabora();
        ClassLato* classifica = frame->classLato();
        ASSERT_NE(classifica, nullptr);
        EXPECT_TRUE(classifica->isVisible());
        bool righe = false;
        for (QLabel* l : classifica->ClassificaLbl) righe |= !l->text().isEmpty();
        EXPECT_EQ(righe, k.tabella);
        // the desk where the panel stands, drawn with the panel and without it
        const QRect posto(classifica->mapTo(frame->desk(), QPoint(0, 0)), classifica->size());
        const QImage con = frame->desk()->grab(posto).toImage();
        classifica->hide();
        const QImage senza = frame->desk()->grab(posto).toImage();
        classifica->show();
        test::SalvaFinestraDiGioco(frame.get(), QStringLiteral("desk_%1.png").arg(QString::fromLatin1(k.nome).replace(u' ', u'_')));
        if (!k.tabella) {
            EXPECT_TRUE(con == senza) << "an empty box stands on the desk's right";
            continue;
        }
        EXPECT_TRUE(con != senza) << "no standings on the desk's right";
        // the plate begins over the first line and ends under the last: around it, the desk
        int prima = classifica->height(), ultima = 0;
        for (QLabel* l : classifica->ClassificaLbl)
            if (!l->text().isEmpty()) {
                prima = std::min(prima, l->geometry().top());
                ultima = std::max(ultima, l->geometry().bottom());
            }
        const int sopra = prima - Tw(240);
        if (sopra > 0) {
            EXPECT_TRUE(con.copy(0, 0, con.width(), sopra) == senza.copy(0, 0, senza.width(), sopra)) << "the plate over the empty lines";
        }
        const int sotto = ultima + Tw(240);
        if (sotto < classifica->height()) {
            EXPECT_TRUE(con.copy(0, sotto, con.width(), con.height() - sotto) ==
                        senza.copy(0, sotto, senza.width(), senza.height() - sotto))
                << "the plate under the empty lines";
        }
    }
}

// The desk's money follows every booking made while a screen stands over
// the desk (a staff contract, a release), not only once the screen closes.
TEST_F(Desk, TheTopBarsMoneyFollowsABookingWhileAScreenIsOpen) {
    c.partita("2007-10-06", "A", 12, 13, 2);
    frame->AggiornaPannelli();
    Alto* alto = frame->alto();
    ASSERT_EQ(alto->Cassa->text(), QStringLiteral("1.244.000 €"));
    auto* schermo = new QWidget(frame->desk());
    schermo->setGeometry(frame->desk()->rect());
    schermo->show();
    frame->NascondiPannelli();
    RegistraMovimento(QStringLiteral("Contratti Staff"), -150);
    RegistraMovimento(QStringLiteral("Taglio Giocatori"), -44);
    test::Elabora();
    EXPECT_EQ(alto->Cassa->text(), QStringLiteral("1.050.000 €"));
    EXPECT_EQ(frame->alto(), alto);  // the same bar: no rebuild behind the screen
    ctx().ModalitaNazionale = true;  // a national tournament's desk shows no money
    RegistraMovimento(QStringLiteral("Varie"), 10);
    test::Elabora();
    EXPECT_EQ(alto->Cassa->text(), QStringLiteral("n.d."));
    delete schermo;
}

// Logic's one notice of the game's present. With nothing being written the
// frame reads the whole top bar again at once, at every notice (the day, the
// club after a change of club, its money), so that whatever the change opens
// next stands over the bar as it now is; while a write is open (a day being
// played, its live match or a question up) the money alone, once the event
// loop is back, so that the bar never shows a day half written.
TEST_F(Desk, TheTopBarReadsTheGamesPresentAgainOnItsOneNotice) {
    c.partita("2007-10-06", "A", 10, 11, 1);
    c.partita("2007-10-09", "A", 12, 13, 2);
    frame->AggiornaPannelli();
    Alto* alto = frame->alto();
    ASSERT_EQ(alto->Data->text(), QStringLiteral("6 ottobre 2007"));
    ASSERT_EQ(alto->txtOspiti->text(), QStringLiteral("Squadra11 Citta11"));
    {
        Transazione giorno(c.db());  // the day's write: its match played, its takings booked
        c.db().exec("UPDATE Calendario_7 SET PF = 80, PS = 70 WHERE Data = '2007-10-06'");
        RegistraMovimento(QStringLiteral("Biglietti"), 56);
        RegistraMovimento(QStringLiteral("Bar"), 4);
        test::Elabora();
        EXPECT_EQ(alto->Cassa->text(), QStringLiteral("1.304.000 €"));
        // the day half written is not shown: its date and its next match stay
        EXPECT_EQ(alto->Data->text(), QStringLiteral("6 ottobre 2007"));
        EXPECT_EQ(alto->txtOspiti->text(), QStringLiteral("Squadra11 Citta11"));
        giorno.conferma();
    }
    // the day committed, then a change of club told: the whole bar before
    // the event loop is back
    ctx().IdSquadraUtente = 12;
    AvvisaPresente();
    EXPECT_EQ(alto->Data->text(), QStringLiteral("9 ottobre 2007"));
    EXPECT_EQ(alto->txtCasa->text(), QStringLiteral("Squadra12 Citta12"));
    EXPECT_EQ(alto->txtOspiti->text(), QStringLiteral("Nessuna Partita!"));  // the next match is not the new club's
    EXPECT_EQ(alto->Cassa->text(), QStringLiteral("1.246.000 €"));
    // and so at the next notice, a booking outside any write
    RegistraMovimento(QStringLiteral("Varie"), 10);
    EXPECT_EQ(alto->Cassa->text(), QStringLiteral("1.256.000 €"));
    EXPECT_EQ(frame->alto(), alto);  // read again, not rebuilt
}

TEST_F(Desk, MatchDayWithStandingsAndStrengthBars) {
    c.db().exec("UPDATE Squadre_7 SET Vinte = 3 WHERE Id = 15");
    c.db().exec("UPDATE Giocatori_7 SET Forza = 500 WHERE Squadra = 11");
    c.partita("2007-10-07", "A", 11, 10, 4);
    frame->AggiornaPannelli();
    Alto* alto = frame->alto();
    EXPECT_EQ(alto->Weekday->text(), QStringLiteral("Domenica"));
    EXPECT_EQ(alto->txtCasa->text(), QStringLiteral("Squadra11 Citta11"));
    EXPECT_EQ(alto->txtOspiti->text(), QStringLiteral("Squadra10 Citta10"));
    EXPECT_TRUE(alto->JerseyAway->isVisibleTo(alto));
    // average 500: an empty bar; average 750: 1000 twips, the away bar keeps its right edge
    EXPECT_EQ(alto->ForzaImg[0]->property("larghezzaTwips").toInt(), 0);
    EXPECT_EQ(alto->ForzaImg[1]->property("larghezzaTwips").toInt(), 1000);
    EXPECT_EQ(alto->ForzaImg[1]->x(), Tw(10245 + 2130 - 1000));
    EXPECT_EQ(frame->tag(), QStringLiteral("SI"));
    EXPECT_EQ(frame->bottom()->GiornataG->text(), QStringLiteral("Giornata 4"));
    EXPECT_EQ(frame->bottom()->Luogo->text(), QStringLiteral("Palazzo 11"));
    EXPECT_FALSE(frame->bottom()->Image1->isVisibleTo(frame->bottom()));
    const auto& righe = frame->classLato()->ClassificaLbl;
    EXPECT_EQ(righe[0]->text(), QStringLiteral("Squadra15 Citta15 6"));
    int rosse = 0;
    for (QLabel* l : righe) {
        EXPECT_FALSE(l->text().isEmpty());
        if (l->palette().color(QPalette::WindowText) == QColor(Qt::red)) {
            ++rosse;
            EXPECT_TRUE(l->text().startsWith(QLatin1String("Squadra10 ")));
        }
    }
    EXPECT_EQ(rosse, 1);
}

TEST_F(Desk, EuropeanGroupLinesSevenToTen) {
    for (int i = 0; i < 4; ++i) c.db().exec("UPDATE Squadre_7 SET Serie = 'EU' WHERE Id = ?", {20 + i});
    c.partita("2007-10-10", "EU1A", 10, 20, 1);
    c.partita("2007-10-10", "EU1A", 21, 22, 1);
    frame->AggiornaPannelli();
    const auto& r = frame->classLato()->ClassificaLbl;
    for (int i = 0; i < 18; ++i) EXPECT_EQ(r[static_cast<size_t>(i)]->text().isEmpty(), i < 7 || i > 10) << i;
}

// A standings line too long for the panel shows cut, whole in its tooltip;
// the same line refilled with a name that fits, or left without a club on a
// day without a table, has no tooltip left of the name it showed before.
TEST_F(Desk, AStandingsLineRefilledShortOrEmptiedKeepsNoTooltipOfTheLongNameItShowed) {
    const QString lungo = QStringLiteral("Pallacanestro Virtus Castelnuovo di Garfagnana e Media Valle del Serchio");
    c.db().exec("UPDATE Squadre_7 SET Vinte = 3 WHERE Id = 15");  // first in the table
    c.partita("2007-10-07", "A", 11, 10, 4);
    const struct {
        const char* nome;
        std::function<void()> cambio;
        QString testo;  // the first line after it
    } casi[] = {
        {"un nome che entra", [&] { c.db().exec("UPDATE Squadre_7 SET Squadra = 'Corta' WHERE Id = 15"); },
         QStringLiteral("Corta Citta15 6")},
        {"un giorno senza classifica",
         [&] {
             c.db().exec("UPDATE Calendario_7 SET PF = 80, PS = 70 WHERE Data = '2007-10-07'");
             c.partita("2007-10-09", "A", 12, 13, 5);
         },
         QString()},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        c.db().exec("DELETE FROM Calendario_7 WHERE Data = '2007-10-09'");
        c.db().exec("UPDATE Calendario_7 SET PF = 0, PS = 0 WHERE Data = '2007-10-07'");
        c.db().exec("UPDATE Squadre_7 SET Squadra = ? WHERE Id = 15", {lungo});
        frame->AggiornaPannelli();
        QLabel* prima = frame->classLato()->ClassificaLbl[0];
        ASSERT_TRUE(prima->text().endsWith(QStringLiteral("… 6"))) << prima->text().toStdString();
        ASSERT_EQ(prima->toolTip(), lungo + QStringLiteral(" Citta15 6"));
        caso.cambio();
        frame->AggiornaPannelli();
        EXPECT_EQ(frame->classLato()->ClassificaLbl[0], prima);  // the same panel, refilled
        EXPECT_EQ(prima->text(), caso.testo);
        EXPECT_EQ(prima->toolTip(), QString());
    }
}

TEST_F(Desk, NationalModeHidesFinancesNewsAndContinueUntil) {
    ctx().ModalitaNazionale = true;
    c.partita("2007-10-06", "A", 12, 13);
    frame->AggiornaPannelli();
    Lato* l = frame->lato();
    EXPECT_FALSE(l->Image1[2]->isVisibleTo(l));
    EXPECT_FALSE(l->Image1[4]->isVisibleTo(l));
    EXPECT_TRUE(l->Image1[0]->isVisibleTo(l));
    EXPECT_FALSE(frame->bottom()->Image1->isVisibleTo(frame->bottom()));
    EXPECT_EQ(frame->alto()->Cassa->text(), QStringLiteral("n.d."));
}

TEST_F(Desk, SubmenuSlidesOpenAndShut) {
    c.partita("2007-10-06", "A", 12, 13);
    frame->AggiornaPannelli();
    test::Clicca(frame->lato()->Image1[0]);
    auto* s = qobject_cast<SottoMenu*>(schermo("SottoMenu"));
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(frame->lato()->isEnabled());
    EXPECT_FALSE(frame->bottom()->isEnabled());
    EXPECT_EQ(s->y(), frame->lato()->y() + frame->lato()->Image1[0]->y());
    // opening, 100 twips a tick of its timer
    ASSERT_TRUE(s->Timer1->isActive());
    const int larghezza = s->larghezzaTwips();
    EXPECT_LT(larghezza, 7900);
    EXPECT_TRUE(QMetaObject::invokeMethod(s->Timer1, "timeout"));
    EXPECT_EQ(s->larghezzaTwips(), larghezza + 100);
    EXPECT_GT(Scorri(s->Timer1), 0);
    EXPECT_FALSE(s->Timer1->isActive());
    EXPECT_EQ(s->larghezzaTwips(), 7990);  // the first width not below 7900
    EXPECT_FALSE(frame->lato()->isEnabled());
    // shut by its close mark, then gone: the bars come back
    test::Clicca(s->chiusura());
    ASSERT_TRUE(s->Timer2->isActive());
    QPointer<SottoMenu> p(s);
    EXPECT_GT(Scorri(s->Timer2), 0);
    test::Elabora();
    EXPECT_TRUE(p.isNull());
    EXPECT_TRUE(frame->lato()->isEnabled());
    EXPECT_TRUE(frame->bottom()->isEnabled());
}

TEST_F(Desk, ClosingWhileStillOpeningStopsTheOpening) {
    c.partita("2007-10-06", "A", 12, 13);
    frame->AggiornaPannelli();
    test::Clicca(frame->lato()->Image1[3]);
    auto* s = qobject_cast<SottoMenu*>(schermo("SottoMenu4"));
    ASSERT_NE(s, nullptr);
    s->Timer1->stop();  // as if caught half-way
    s->Timer1->start();
    test::Clicca(s->chiusura());
    EXPECT_FALSE(s->Timer1->isActive());
    QPointer<SottoMenu> p(s);
    EXPECT_GT(Scorri(s->Timer2), 0);
    test::Elabora();
    EXPECT_TRUE(p.isNull());
    EXPECT_TRUE(frame->lato()->isEnabled());
}

TEST_F(Desk, SquadSubmenuWithoutAMatchHasNoOpponent) {
    c.partita("2007-10-06", "A", 12, 13);
    frame->AggiornaPannelli();
    test::Clicca(frame->lato()->Image1[1]);
    auto* s = qobject_cast<SottoMenu*>(schermo("SottoMenu2"));
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->pulsante(1)->isEnabled());
    EXPECT_EQ(s->pulsante(1)->immagine(), QStringLiteral("Graphics\\Button\\avversario_no.gif"));
    // a screen not in the game yet: the button does nothing
    test::Clicca(s->pulsante(0));
    EXPECT_NE(schermo("SottoMenu2"), nullptr);
}

TEST_F(Desk, DeskSubmenuOpensThePreferences) {
    c.db().exec("INSERT INTO Tab_7 (Chiave, Valore) VALUES ('BATCH', 'RIGE')");
    c.partita("2007-10-06", "A", 12, 13);
    frame->AggiornaPannelli();
    test::Clicca(frame->lato()->Image1[3]);
    auto* s = qobject_cast<SottoMenu*>(schermo("SottoMenu4"));
    ASSERT_NE(s, nullptr);
    test::Clicca(s->pulsante(5));
    QWidget* pref = schermo("Preferenze");
    ASSERT_NE(pref, nullptr);
    EXPECT_EQ(schermo("SottoMenu4"), nullptr);
    EXPECT_FALSE(frame->lato()->isVisible());
    EXPECT_FALSE(frame->classLato()->isVisible());
    // only "Giocatori Rigenerati" is unticked; untick the Coppa dei Club Europei and confirm
    EXPECT_EQ(Figlio<Immagine>(pref, "chkRigenera")->tag(), QStringLiteral("0"));
    EXPECT_EQ(Figlio<Immagine>(pref, "chkEU")->tag(), QStringLiteral("1"));
    EXPECT_FALSE(Figlio<Immagine>(pref, "chkFEC")->isVisibleTo(pref));
    // the captions name the competitions by the game's own names
    for (const QLabel* l : pref->findChildren<QLabel*>())
        EXPECT_FALSE(l->text().contains(QStringLiteral("FIBA"))) << l->text().toStdString();
    test::Clicca(Figlio<Immagine>(pref, "chkEU"));
    EXPECT_EQ(Figlio<Immagine>(pref, "chkEU")->tag(), QStringLiteral("0"));
    test::Clicca(Figlio<Immagine>(pref, "SSCommand1"));
    EXPECT_EQ(schermo("Preferenze"), nullptr);
    QStringList righe;
    auto cur = c.db().query("SELECT Valore FROM Tab_7 WHERE Chiave = 'BATCH' ORDER BY rowid");
    while (cur.next()) righe << cur["Valore"].toString();
    EXPECT_EQ(righe, (QStringList{"EU", "RIGE"}));
    EXPECT_TRUE(preferenze().NascondiEU);
    EXPECT_TRUE(frame->lato()->isVisible());  // the desk is back
}

TEST_F(Desk, InboxTenPerPageReadMarksAndVedi) {
    c.news(25);
    c.db().exec("UPDATE News_7 SET Tipo = 13 WHERE prog = 24");
    c.partita("2007-10-06", "A", 12, 13);
    frame->AggiornaPannelli();
    EXPECT_EQ(frame->lato()->Taggo->property("Tag").toString(), QStringLiteral("ASTER"));
    int aperture = 0;
    RegistroSchermi::istanza().registra("Finanze", "Finanze", [&](QWidget* desk, const ParametriSchermo&) {
        ++aperture;
        return new QWidget(desk);
    });
    test::Clicca(frame->lato()->Image1[4]);
    auto* n = qobject_cast<News*>(schermo("News"));
    ASSERT_NE(n, nullptr);
    EXPECT_FALSE(frame->lato()->isEnabled());
    EXPECT_EQ(n->Oggetto[0]->text(), QStringLiteral("Oggetto 25"));
    EXPECT_EQ(n->Oggetto[9]->text(), QStringLiteral("Oggetto 16"));
    EXPECT_EQ(n->Data[0]->text(), QStringLiteral("01/09/2007"));
    EXPECT_FALSE(n->ScorriSu->isVisible());
    EXPECT_TRUE(n->ScorriGiu->isVisible());
    for (int i = 0; i < 15; ++i) test::Clicca(n->ScorriGiu->isVisible() ? n->ScorriGiu : nullptr);
    EXPECT_EQ(n->Oggetto[0]->text(), QStringLiteral("Oggetto 10"));
    EXPECT_EQ(n->Oggetto[9]->text(), QStringLiteral("Oggetto 1"));
    EXPECT_FALSE(n->ScorriGiu->isVisible());
    EXPECT_TRUE(n->ScorriSu->isVisible());
    for (int i = 0; i < 15; ++i) test::Clicca(n->ScorriSu);
    // a type 13 item: the letter without "Vedi"
    test::Clicca(n->Oggetto[1]);
    EXPECT_EQ(c.db().scalar("SELECT letto FROM News_7 WHERE prog = 24").toInt(), 1);
    EXPECT_EQ(c.db().scalar("SELECT SUM(letto) FROM News_7").toInt(), 1);
    EXPECT_EQ(n->Icona[1]->immagine(), QStringLiteral("GRAPHICS\\MSGBOX\\Mail.gif"));
    EXPECT_FALSE(n->DettGio->isVisible());
    EXPECT_EQ(n->msg->text(), QStringLiteral("Testo 24"));
    // mark all read keeps the page and the open letter
    test::Clicca(n->Label1);
    EXPECT_EQ(c.db().scalar("SELECT COUNT(*) FROM News_7 WHERE letto = 0").toInt(), 0);
    EXPECT_EQ(n->msg->text(), QStringLiteral("Testo 24"));
    // a type 2 item opens the finances
    test::Clicca(n->Oggetto[0]);
    EXPECT_TRUE(n->DettGio->isVisible());
    EXPECT_TRUE(n->lblCordiali->isVisible());
    test::Clicca(n->DettGio);
    EXPECT_EQ(aperture, 1);
    EXPECT_NE(schermo("Finanze"), nullptr);
    EXPECT_EQ(schermo("News"), nullptr);
    EXPECT_FALSE(frame->lato()->isVisible());
}

TEST_F(Desk, EmptyInboxAndClosing) {
    c.partita("2007-10-06", "A", 12, 13);
    frame->AggiornaPannelli();
    EXPECT_EQ(frame->lato()->Taggo->property("Tag").toString(), QStringLiteral("BLANK"));
    test::Clicca(frame->lato()->Image1[4]);
    auto* n = qobject_cast<News*>(schermo("News"));
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(n->ScorriSu->isVisible());
    EXPECT_TRUE(n->ScorriGiu->isVisible());
    test::Clicca(n->Oggetto[0]);  // nothing to open
    EXPECT_FALSE(n->Mitt->isVisible());
    test::Clicca(n->Image1);
    EXPECT_EQ(schermo("News"), nullptr);
    EXPECT_TRUE(frame->lato()->isEnabled());
    EXPECT_TRUE(frame->bottom()->isEnabled());
}

TEST_F(Desk, RowsRefilledNeverKeepAnOldItem) {
    c.news(12);
    c.partita("2007-10-06", "A", 12, 13);
    frame->AggiornaPannelli();
    test::Clicca(frame->lato()->Image1[4]);
    auto* n = qobject_cast<News*>(schermo("News"));
    ASSERT_NE(n, nullptr);
    c.db().exec("DELETE FROM News_7 WHERE prog <= 5");  // the list gets shorter
    n->Carica_News();
    EXPECT_TRUE(n->Oggetto[9]->text().isEmpty());
    test::Clicca(n->Oggetto[9]);  // the emptied row opens nothing
    EXPECT_FALSE(n->Mitt->isVisible());
}

TEST_F(Desk, ProgressWindowsShowAndClose) {
    PortaProgresso& p = progressoGui();
    p.inizio("WaitLight", {});
    auto* w = qobject_cast<AttesaLeggera*>(schermo("WaitLight"));
    ASSERT_NE(w, nullptr);
    p.avanzamento(3, 6, "Squadra12 - Squadra13 80-70");
    EXPECT_EQ(w->larghezzaBarra(), 3625);
    EXPECT_EQ(w->lblRisultati->text(), QStringLiteral("Squadra12 - Squadra13 80-70"));
    p.avanzamento(1, 0, {});  // an empty run counts as one game
    EXPECT_EQ(w->larghezzaBarra(), 7250);
    p.fine("WaitLight");
    EXPECT_EQ(schermo("WaitLight"), nullptr);
    p.fine("WaitLight");  // closing a closed window does nothing
    p.inizio("WaitSettimanale", {});
    p.avanzamento(1, 10, "Aggiornamento Entrate ed Uscite mensili");
    auto* s = qobject_cast<AttesaLeggera*>(schermo("WaitSettimanale"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->larghezzaBarra(), 725);
    p.fine("WaitSettimanale");
    EXPECT_EQ(schermo("WaitSettimanale"), nullptr);
}

TEST_F(Desk, APlayedDayShowsAndClosesTheProgressWindows) {
    // a spy in front of the windows: what was shown while the day ran
    struct Spia final : PortaProgresso {
        QStringList visti;
        void inizio(const QString& f, const QString& t) override {
            visti << f;
            progressoGui().inizio(f, t);
        }
        void avanzamento(int a, int b, const QString& t) override {
            progressoGui().avanzamento(a, b, t);
            for (const char* n : {"WaitLight", "Wait"})
                if (RegistroSchermi::istanza().desk()->findChild<QWidget*>(n, Qt::FindDirectChildrenOnly)) visti << n;
        }
        void fine(const QString& f) override { progressoGui().fine(f); }
    } spia;
    porte().progresso = &spia;
    c.partita("2007-10-06", "A", 12, 13);
    c.partita("2007-10-06", "A", 14, 15);
    c.partita("2007-10-13", "A", 10, 11);
    frame->AggiornaPannelli();
    test::Clicca(frame->bottom()->Image3);
    test::Elabora();
    EXPECT_TRUE(spia.visti.contains("WaitLight")) << spia.visti.join(',').toStdString();
    EXPECT_EQ(schermo("WaitLight"), nullptr);
    EXPECT_EQ(schermo("Wait"), nullptr);
    // the desk is back
    ASSERT_TRUE(frame->alto());
    EXPECT_TRUE(frame->alto()->isVisible());
    EXPECT_TRUE(frame->lato()->isVisible());
}

TEST_F(Desk, ScreensOpenBelowTheTopBar) {
    c.partita("2007-10-06", "A", 12, 13);
    frame->AggiornaPannelli();
    QWidget* desk = frame->desk();
    const int sottoBarra = frame->alto()->geometry().bottom();
    for (int altezza : {300, 2000}) {
        QWidget s(desk);
        s.resize(400, altezza);
        CentraForm(&s);
        EXPECT_GT(s.y(), sottoBarra) << altezza;
        if (altezza == 300) {
            EXPECT_EQ(s.x(), (desk->width() - 400) / 2);
            EXPECT_NEAR(s.geometry().center().y(), (sottoBarra + desk->height()) / 2, Tw(60));
        }
    }
    QDialog d(desk);  // a dialog is a window of its own
    d.resize(400, 2000);
    CentraForm(&d);
    EXPECT_GT(d.y(), desk->mapToGlobal(QPoint(0, sottoBarra)).y());
    // back at the menu there is no bar to keep clear of
    test::Clicca(frame->bottom()->Image2);
    QWidget m(desk);
    m.resize(400, 2000);
    CentraForm(&m);
    EXPECT_EQ(m.y(), 0);
}

TEST_F(Desk, TopBarClickRebuildsAndClosesTheFixtures) {
    c.partita("2007-10-06", "A", 12, 13);
    frame->AggiornaPannelli();
    RegistroSchermi::istanza().registra("Calendario", "Calendario",
                                        [](QWidget* desk, const ParametriSchermo&) { return new QWidget(desk); });
    ApriSchermo("Calendario");
    ASSERT_NE(schermo("Calendario"), nullptr);
    c.db().exec("UPDATE Calendario_7 SET PF = 80, PS = 70 WHERE Casa = 12");
    c.partita("2007-10-09", "A", 10, 14);
    QPointer<Alto> prima(frame->alto());
    test::Mouse(QTest::MouseClick, frame->alto(), Qt::LeftButton, QPoint(5, 5));
    test::Elabora();
    EXPECT_TRUE(prima.isNull());  // a fresh top bar
    EXPECT_EQ(frame->alto()->Data->text(), QStringLiteral("9 ottobre 2007"));
    EXPECT_EQ(schermo("Calendario"), nullptr);
}

// While the friendlies planner or the summer's tournament waits (no day
// may run, the desk shows its top bar alone) and its screen is not on the
// desk (its making failed), a click on the top bar, the only thing there to
// click, brings that screen back in front, once; one already there stays
// the only one.
struct Attesa {
    const char* schermo;
    void (*attendi)(StatoFrame&);
};

void PrintTo(const Attesa& a, std::ostream* os) { *os << a.schermo; }

const Attesa kAttese[] = {
    {"Amichevoli", [](StatoFrame& f) { f.AmichevoliAperte = true; }},
    {"SorteggioEuropei", [](StatoFrame& f) { f.TorneoInAttesa = QStringLiteral("SorteggioEuropei"); }},
};

class AttesaSenzaSchermo : public Desk, public ::testing::WithParamInterface<Attesa> {};

TEST_P(AttesaSenzaSchermo, ATopBarClickBringsBackThePlannerOrTheTournamentWaitingWithNoScreenOfTheirs) {
    const QString nome = QLatin1String(GetParam().schermo);
    RegistroSchermi::istanza().registra(nome, nome, [nome](QWidget* desk, const ParametriSchermo&) {
        auto* w = new QWidget(desk);
        w->setObjectName(nome);
        return w;
    });
    GetParam().attendi(statoFrame());
    frame->AggiornaPannelli();
    ASSERT_EQ(schermo(nome), nullptr);
    for (int clic = 0; clic < 2; ++clic) {
        test::Mouse(QTest::MouseClick, frame->alto(), Qt::LeftButton, QPoint(5, 5));
        test::Elabora();
        EXPECT_NE(schermo(nome), nullptr) << "click " << clic;
        EXPECT_EQ(frame->desk()->findChildren<QWidget*>(nome, Qt::FindDirectChildrenOnly).size(), 1) << "click " << clic;
    }
}

INSTANTIATE_TEST_SUITE_P(Desk, AttesaSenzaSchermo, ::testing::ValuesIn(kAttese),
                         [](const ::testing::TestParamInfo<Attesa>& i) { return std::string(i.param.schermo); });

// Each club's logo in the top bar sits in the middle of its card, the home
// club's and the visitors', as drawn.
TEST_F(Desk, EachClubsLogoSitsInTheMiddleOfItsCardInTheTopBar) {
    c.cartella().collegaGrafica();
    c.db().exec("UPDATE Squadre_7 SET Logo = 'L0' || Id || '.gif' WHERE Id IN (10, 11)");
    c.partita("2007-10-06", "A", 10, 11);
    frame->AggiornaPannelli();
    Alto* a = frame->alto();
    ASSERT_TRUE(a && a->isVisible());
    const std::pair<Immagine*, Immagine*> loghi[] = {{a->Image3, a->Image10}, {a->Image4, a->Image11}};
    for (const auto& [logo, carta] : loghi) {
        SCOPED_TRACE(logo->objectName().toStdString());
        ASSERT_TRUE(logo->isVisible() && carta->isVisible());
        EXPECT_FALSE(logo->pixmap().isNull()) << logo->immagine().toStdString();
        EXPECT_EQ(test::FuoriCentro(logo, QRect(carta->mapTo(a, QPoint(0, 0)), carta->size()), a), QString());
    }
}

// The desk stamps the career's save time as it comes back (a click on the
// top bar). A full disk leaves the stamp for a later desk: the desk comes
// whole and nothing is said but in the log (what the player does next, which
// needs the room, tells him). Any other failure of the write is told in the
// game's message box, as the desk tells a failure of its read: the desk
// stays as it was, and the stamp with it. The same click with the write
// let through stamps the career and says nothing.
TEST_F(Desk, TheSaveStampWaitsOnAFullDiskAndAnyOtherFailureIsTold) {
    c.partita("2007-10-06", "A", 12, 13);
    frame->AggiornaPannelli();
    enum class Guasto { Nessuno, DiscoPieno, Rifiuto };
    struct Caso {
        const char* nome;
        Guasto guasto;
        bool timbrata, detto;
    };
    const Caso casi[] = {
        {"the write let through", Guasto::Nessuno, true, false},
        {"a full disk", Guasto::DiscoPieno, false, false},
        {"the write refused", Guasto::Rifiuto, false, true},
    };
    const auto salva = [&] { return c.db().scalar("SELECT SALVA FROM UTENTI WHERE ID = 7").toString(); };
    int secondo = 0;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        ImpostaAdesso(QDateTime(QDate(2026, 1, 2), QTime(3, 4, ++secondo)));  // a second on: the desk stamps anew
        const QString prima = salva();
        ASSERT_NE(prima, TimbroSalvataggio());
        autopilota().svuota();
        {
            test::DiscoPieno disco;
            if (k.guasto == Guasto::DiscoPieno) disco.riempi();
            if (k.guasto == Guasto::Rifiuto) test::RifiutaScrittura(c.db(), "UPDATE", "UTENTI");
            test::Mouse(QTest::MouseClick, frame->alto(), Qt::LeftButton, QPoint(5, 5));
            test::Elabora();
        }
        test::AmmettiScrittura(c.db());
        EXPECT_EQ(salva(), k.timbrata ? TimbroSalvataggio() : prima);
        QStringList detti;
        for (const MessaggioRegistrato& m : autopilota().messaggi()) detti << m.titolo + QStringLiteral(": ") + m.testo;
        ASSERT_EQ(detti.size(), k.detto ? 1 : 0) << detti.join(u'\n').toStdString();
        if (k.detto) {
            EXPECT_TRUE(detti.front().startsWith(QStringLiteral("Corvana: Impossibile leggere i dati della scrivania: la lettura non ha "
                                                                "modificato nulla. Errore interno del database")))
                << detti.front().toStdString();
            continue;
        }
        // the whole desk, on its day
        ASSERT_TRUE(frame->alto() && frame->alto()->isVisible());
        EXPECT_EQ(frame->alto()->Data->text(), QStringLiteral("6 ottobre 2007"));
        EXPECT_TRUE(frame->bottom() && frame->bottom()->isVisible());
        EXPECT_TRUE(frame->lato() && frame->lato()->isVisible());
    }
}

// A click on the top bar over a season end an error stopped that reaches
// the take-up's hook unset says which hook: the frame's own, not the day's
// (which takes a season end up before a day's advance).
TEST_F(Desk, TopBarClickThatReachesAnUnsetTakeUpNamesTheFramesHook) {
    c.partita("2007-10-06", "A", 12, 13);
    ctx().StagioneFinita = true;
    ctx().SlotFineStagioneFermata = ctx().SlotCarriera;
    const test::AggancioSostituito<void()> assente(agganciFrame().riprendiFineStagioneFermata, nullptr);
    frame->AggiornaPannelli();
    ASSERT_TRUE(frame->alto() && frame->alto()->isVisible());
    const test::ErroriInterniAttesi attesi;
    autopilota().svuota();
    testing::internal::CaptureStderr();
    test::Mouse(QTest::MouseClick, frame->alto(), Qt::LeftButton, QPoint(5, 5));
    test::Elabora();
    const std::string errore = testing::internal::GetCapturedStderr();
    EXPECT_NE(errore.find("riprendiFineStagioneFermata"), std::string::npos) << errore;
    EXPECT_EQ(errore.find("fineStagionePrimaDelGiorno"), std::string::npos) << errore;
    QStringList mostrati;
    for (const MessaggioRegistrato& m : autopilota().messaggi()) mostrati << m.testo;
    EXPECT_EQ(mostrati,
              QStringList{"Errore interno: il passo \"riprendiFineStagioneFermata\" del gioco non è collegato e non è stato eseguito."});
}

TEST_F(Desk, SoundSwitchAndBackToTheMenu) {
    c.partita("2007-10-06", "A", 12, 13);
    ctx().MusicaAttiva = true;
    frame->AggiornaPannelli();
    Lato* l = frame->lato();
    EXPECT_EQ(l->ImgVolume->tag(), QStringLiteral("SI"));
    test::Clicca(l->ImgVolume);
    EXPECT_FALSE(ctx().MusicaAttiva);
    EXPECT_EQ(l->ImgVolume->tag(), QStringLiteral("NO"));
    EXPECT_EQ(l->ImgVolume->immagine(), QStringLiteral("Graphics\\Form\\volume_no.gif"));
    test::Clicca(l->ImgVolume);
    EXPECT_TRUE(ctx().MusicaAttiva);
    // back to the menu: the four panels go, nothing of the career is touched
    const QString salva = c.db().scalar("SELECT SALVA FROM UTENTI WHERE ID = 7").toString();
    test::Clicca(frame->bottom()->Image2);
    EXPECT_EQ(frame->alto(), nullptr);
    EXPECT_EQ(frame->lato(), nullptr);
    EXPECT_EQ(frame->classLato(), nullptr);
    EXPECT_FALSE(autopilota().schermi().isEmpty());
    EXPECT_EQ(autopilota().schermi().back().nome, QStringLiteral("Menu"));
    EXPECT_EQ(c.db().scalar("SELECT SALVA FROM UTENTI WHERE ID = 7").toString(), salva);
    ctx().MusicaAttiva = false;
}

TEST(Pickers, GroupChosenOrNothingChanges) {
    test::Applicazione();
    const QString prima = GironeScelto();
    {
        Gironi g("ABCDEFGH");
        g.sopra(1);
        g.sopra(2);
        EXPECT_EQ(g.Giron(1)->immagine(), QStringLiteral("Graphics\\Button\\giro_B.gif"));
        EXPECT_EQ(g.Giron(2)->immagine(), QStringLiteral("Graphics\\Button\\giro_C_over.gif"));
        g.reject();  // closed without a choice
        EXPECT_FALSE(g.scelta().has_value());
        EXPECT_EQ(GironeScelto(), prima);
    }
    {
        Gironi g("ABCD");
        test::Clicca(g.Giron(3));
        EXPECT_EQ(g.scelta().value_or(""), QStringLiteral("D"));
        EXPECT_EQ(GironeScelto(), QStringLiteral("D"));
    }
    {
        Gironi g("ab");
        g.sopra(0);
        EXPECT_EQ(g.Giron(0)->immagine(), QStringLiteral("Graphics\\Button\\giro_a_over.gif"));
        test::Clicca(g.Giron(1));
        EXPECT_EQ(GironeScelto(), QStringLiteral("B"));
    }
    QList<int> scelte;
    Tendina t([&](int k) { scelte << k; });
    for (int k = 0; k <= 3; ++k) t.sopra(k);
    EXPECT_EQ(scelte, (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(t.lblCombo[3]->palette().color(QPalette::Window), QColor(0, 192, 0));
    EXPECT_EQ(t.lblCombo[0]->palette().color(QPalette::Window), QColor(Qt::white));
}

}  // namespace
