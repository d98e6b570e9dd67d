// The user's match summary in the large progress window.
#include "../FixtureFrame.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "engine/CaricaPartita.h"
#include "engine/Partita.h"
#include "engine/screens/Gara.h"
#include "frame/RiepilogoGara.h"
#include "frame/screens/Attesa.h"
#include "platform/base/Casuale.h"
#include "platform/db/Database.h"
#include "platform/files/Percorsi.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "support/AppSchermi.h"
#include "support/CarrieraDiProva.h"
#include "support/Figure.h"
#include "support/Impaginazione.h"
#include "support/SchermataGioco.h"
#include "support/Supporto.h"

#include <QFileInfo>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace corvana;
using test::CarrieraFrame;

namespace {

TEST(Riepilogo, TheUsersSideAwayAndTheMarksOnScreen) {
    test::Applicazione();
    test::CarrieraFrame c;
    c.db().exec("UPDATE Giocatori_7 SET Cognome = 'Ospite' || Id WHERE Squadra = 10");
    ImpostaSeme(7);
    Partita p;
    p.Prepara(CaricaSchedaPartita(c.db(), 7, 11, CarrieraFrame::Utente, true, CarrieraFrame::Utente, "A"));
    p.GiocaTutta();
    ASSERT_EQ(p.SquadraScelta, 2);
    const RiepilogoGara r = CreaRiepilogo(p);

    // the table lists the user's club, away: rows 13 to 24
    for (int i = 0; i < 12; ++i) {
        const RigaGara& g = p.Riga(13 + i);
        EXPECT_EQ(r.righe[static_cast<size_t>(i)].nome, g.NomeGiocatore);
        EXPECT_EQ(r.righe[static_cast<size_t>(i)].vuota, !g.Presente);
    }
    EXPECT_TRUE(r.righe[0].nome.contains(QLatin1String("Ospite")));
    // the club totals add up and every percentage has its attempts
    double S2 = 0, T2 = 0;
    for (int k = 13; k <= 24; ++k) {
        S2 += p.Riga(k).S2;
        T2 += p.Riga(k).T2;
    }
    EXPECT_EQ(r.ospiti.due, QStringLiteral("%1/%2").arg(S2).arg(T2));
    EXPECT_EQ(r.ospiti.percDue.endsWith(u'%'), T2 > 0);
    EXPECT_EQ(r.ospiti.punti, QString::number(static_cast<int>(p.PuntiOspiti)));
    // the player of the game: the best valuation, the logo of his own club
    ASSERT_TRUE(r.mvp.presente);
    EXPECT_EQ(r.mvp.logo, r.mvp.slot <= 12 ? r.casa.logo : r.ospiti.logo);
    EXPECT_EQ(r.mvp.logo, QStringLiteral("GRAPHICS\\Loghi\\L%1.gif").arg(r.mvp.slot <= 12 ? 11 : 10));
    for (int k = 1; k <= 24; ++k) {
        if (p.Occupato(k)) {
            EXPECT_LE(p.Riga(k).VAL, p.Riga(r.mvp.slot).VAL);
        }
    }

    // on screen: the same figures, green and red where the rules say
    auto* w = new Wait(nullptr);
    w->riempi(r);
    EXPECT_EQ(w->campo("OspitiNome")->text(), r.ospiti.nome);
    EXPECT_EQ(w->campo("DueOspiti")->text(), r.ospiti.due);
    const char* colonne[] = {"S2", "T2", "S3", "T3", "TLS", "TLT", "PT", "Min", "A", "RI", "PR", "PP", "ST", "F", "Fs", "VAL"};
    for (int i = 0; i < 12; ++i)
        for (int k = 0; k < NumeroColonne; ++k) {
            QLabel* l = w->campo(QStringLiteral("%1_%2").arg(QLatin1String(colonne[k])).arg(i + 1));
            ASSERT_NE(l, nullptr);
            const Evidenza e = r.righe[static_cast<size_t>(i)].evidenza[static_cast<size_t>(k)];
            EXPECT_EQ(l->font().bold(), e != Evidenza::Nessuna);
            if (e == Evidenza::Rossa) {
                EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(Qt::red));
            }
        }
    // made and attempted read as one pair, "3/6", under the pair's heading
    const char* coppie[][2] = {{"S2", "T2"}, {"S3", "T3"}, {"TLS", "TLT"}};
    for (int k = 0; k < 3; ++k) {
        QLabel* intestazione = w->campo(QStringLiteral("Intest%1").arg(k));
        ASSERT_NE(intestazione, nullptr);
        for (int i = 1; i <= 12; ++i) {
            SCOPED_TRACE(QStringLiteral("%1 of row %2").arg(intestazione->text()).arg(i).toStdString());
            QLabel* fatti = w->campo(QStringLiteral("%1_%2").arg(QLatin1String(coppie[k][0])).arg(i));
            QLabel* tentati = w->campo(QStringLiteral("%1_%2").arg(QLatin1String(coppie[k][1])).arg(i));
            QLabel* barra = w->campo(QStringLiteral("Barra%1_%2").arg(k).arg(i));
            ASSERT_TRUE(fatti && tentati && barra);
            EXPECT_EQ(barra->isVisibleTo(w), !fatti->text().isEmpty());
            if (fatti->text().isEmpty()) continue;
            EXPECT_EQ(barra->text(), QStringLiteral("/"));
            // the made figure against the stroke, the attempted one right after it
            EXPECT_TRUE(fatti->alignment() & Qt::AlignRight);
            EXPECT_TRUE(tentati->alignment() & Qt::AlignLeft);
            EXPECT_LE(fatti->geometry().right(), barra->x());
            EXPECT_LE(barra->geometry().right(), tentati->x());
            // the heading centred over the stroke
            EXPECT_TRUE(intestazione->alignment() & Qt::AlignHCenter);
            EXPECT_LE(std::abs(intestazione->geometry().center().x() - barra->geometry().center().x()), 1);
        }
    }
    // the pairs' figures and strokes a blank apart, like every caption from what stands beside it
    const QStringList difetti = test::DifettiImpaginazione(w);
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join(u'\n').toStdString();
    // a player without a birth-country flag: his one flag alone, at the
    // left edge of the flags' column, where a player of two nations has
    // his nationality
    EXPECT_FALSE(w->Flag[1]->isHidden());
    EXPECT_TRUE(w->Flag[13]->isHidden());
    EXPECT_EQ(w->Flag[1]->x(), Tw(3660));
    EXPECT_EQ(w->Flag[1]->immagine(), QStringLiteral("Graphics\\Flags\\ITA.ico"));
    if (!qEnvironmentVariableIsEmpty("CORVANA_FOTO")) w->grab().save(qEnvironmentVariable("CORVANA_FOTO") + "/wait.png");
    delete w;
}

// A side that took no three-point shot, as the player reads it on the live
// box score at the final whistle and then on the match summary: its
// three-point percentage reads the same on both, "0" as the box score has it
// for no attempts (never a percentage the side never shot), and every other
// percentage reads the same on both too.
TEST(Riepilogo, APercentageWithoutAttemptsReadsAsOnTheLiveBoxScore) {
    test::Applicazione();
    test::CarrieraFrame c;
    test::CollegaGrafica(c.cartella());
    test::DeskDiProva desk;
    ImpostaSeme(7);
    Partita p;
    p.Prepara(CaricaSchedaPartita(c.db(), 7, 11, CarrieraFrame::Utente, true, CarrieraFrame::Utente, "A"));
    p.GiocaTutta();
    // the away side shot no three (its points left as the scoreboard has them)
    for (int k = 13; k <= 24; ++k) {
        RigaGara& g = p.TabellaGara[static_cast<size_t>(k)];
        g.S3 = g.T3 = 0;
    }
    Gara gara(p, desk.desk());
    gara.show();
    p.AggiornaSchermo();
    test::Elabora();
    // the box score's row of percentages, under the made/attempted columns
    const auto dalVivo = [&](int lato, const char* colonna) {
        QTableWidget* t = gara.Tabellino[static_cast<size_t>(lato)];
        for (int k = 0; k < t->columnCount(); ++k)
            if (t->horizontalHeaderItem(k)->text() == QLatin1String(colonna)) return t->item(13, k) ? t->item(13, k)->text() : QString();
        return QStringLiteral("<no column %1>").arg(QLatin1String(colonna));
    };
    test::SalvaFinestraDiGioco(desk.desk(), QStringLiteral("gara_senza_tiri_da_tre.png"));
    ASSERT_EQ(dalVivo(1, "3p"), QStringLiteral("0"));
    ASSERT_TRUE(dalVivo(0, "3p").endsWith(u'%'));

    gara.hide();  // the match over, its summary comes
    Wait w(desk.desk());
    w.riempi(CreaRiepilogo(p));
    w.concludi();
    test::Elabora();
    test::SalvaFinestraDiGioco(desk.desk(), QStringLiteral("riepilogo_senza_tiri_da_tre.png"));
    const char* tipi[][2] = {{"Due", "2p"}, {"Tre", "3p"}, {"Tl", "1p"}};
    for (int lato = 0; lato < 2; ++lato)
        for (const auto& t : tipi) {
            const QLabel* l = w.campo(QStringLiteral("lbl%1%2Perc").arg(QLatin1String(t[0]), lato == 0 ? "Casa" : "Ospiti"));
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->text().toStdString(), dalVivo(lato, t[1]).toStdString()) << (lato == 0 ? "home " : "away ") << t[1];
        }
    EXPECT_EQ(w.campo(QStringLiteral("TreOspiti"))->text(), QStringLiteral("0/0"));
    w.close();
    gara.close();
}

// On a career made from the generated base: the player of the game's photo
// (his portrait) is on the card, and the summary stays on screen after the
// day's matches until it is closed, whatever the day shows next waiting on it.
TEST(Riepilogo, TheMvpPhotoShowsAndTheSummaryStaysUntilClosed) {
    const QString base = test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn");
    if (!QFileInfo::exists(base)) GTEST_SKIP() << "the base database is not built";
    test::Applicazione();
    test::CartellaGioco g(true);
    test::CollegaGrafica(g);
    const int utente = test::AvviaCarrieraDiProva("C1A");
    const int avversario =
        DbSav()
            .scalar(QStringLiteral("SELECT Id FROM %1 WHERE Serie = 'C1A' AND Id <> ? ORDER BY Id LIMIT 1").arg(TabSquadre()), {utente})
            .toInt();
    ImpostaSeme(5);
    Partita p;
    p.Prepara(CaricaSchedaPartita(DbSav(), ctx().SlotCarriera, utente, avversario, true, utente, QStringLiteral("C1A")));
    p.GiocaTutta();
    ASSERT_GE(p.SlotMVP, 1);

    test::DeskDiProva desk;
    MostraRiepilogoGara(p);
    auto* w = desk.desk()->findChild<Wait*>(QStringLiteral("Wait"));
    ASSERT_NE(w, nullptr);
    const QString foto = FotoGiocatore(p.Riga(p.SlotMVP).Id);
    ASSERT_TRUE(foto.startsWith(QStringLiteral("Graphics/Portrait/"))) << foto.toStdString();
    EXPECT_EQ(w->PlayPic->immagine(), foto);
    EXPECT_FALSE(w->PlayPic->pixmap().isNull());
    EXPECT_TRUE(w->PlayPic->isVisible());

    // The day's other matches, then the day ends: the summary stays, with
    // its close button.
    progressoGui().avanzamento(1, 2, QStringLiteral("Partita 1"));
    progressoGui().avanzamento(2, 2, QStringLiteral("Partita 2"));
    progressoGui().fine(QStringLiteral("Wait"));
    test::Elabora();
    ASSERT_TRUE(w->isVisible());
    EXPECT_TRUE(w->concluso());
    EXPECT_TRUE(w->Chiudi->isVisible());
    // What the day shows next (here its results screen) waits until the
    // player has closed the summary; meanwhile nothing else on the desk
    // answers, and the summary is in front.
    auto* pannello = new QWidget(desk.desk());
    pannello->show();
    QStringList ordine;
    QTimer::singleShot(0, [&] {
        ordine << QStringLiteral("riepilogo");
        EXPECT_TRUE(w->inAttesa());
        EXPECT_FALSE(pannello->isEnabled());
        QWidget* davanti = desk.desk()->childAt(w->geometry().center());
        while (davanti && davanti->parentWidget() != desk.desk()) davanti = davanti->parentWidget();
        EXPECT_EQ(davanti, w);
        test::Clic(w->Chiudi);
    });
    AttendiRiepilogoGara();
    ordine << QStringLiteral("risultati");
    EXPECT_EQ(ordine, QStringList({QStringLiteral("riepilogo"), QStringLiteral("risultati")}));
    EXPECT_TRUE(pannello->isEnabled());
    test::Elabora();
    EXPECT_EQ(desk.desk()->findChild<Wait*>(), nullptr);
    // with no summary open nothing waits
    AttendiRiepilogoGara();
    EXPECT_TRUE(test::NessunaImmagineMancante());
    delete pannello;
    test::ChiudiCarrieraDiProva();
}

}  // namespace
