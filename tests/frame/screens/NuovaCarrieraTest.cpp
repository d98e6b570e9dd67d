// The desk of a real new career, made from the built base database by the
// player's clicks from the main menu.
#include "core/Contesto.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/News.h"
#include "frame/screens/Pannelli.h"
#include "platform/ui/Immagine.h"
#include "support/AppSchermi.h"
#include "support/Figure.h"
#include "support/Giocatore.h"
#include "support/Supporto.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

// With CORVANA_FOTO set to a folder, the desk is saved there as a picture.
void Foto(QWidget* w, const char* nome) {
    const QString cartella = qEnvironmentVariable("CORVANA_FOTO");
    if (cartella.isEmpty()) return;
    test::Elabora();
    w->grab().save(QDir(cartella).filePath(QLatin1String(nome)));
}

void DeskDiUnaNuovaCarriera();

TEST(NuovaCarriera, TheDeskOfANewCareer) {
    const QString base = test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn");
    if (!QFileInfo::exists(base)) GTEST_SKIP() << "the base database is not built";
    test::Applicazione();
    DeskDiUnaNuovaCarriera();
}

void DeskDiUnaNuovaCarriera() {
    // The career begun as a player begins it: the menu, a new career, the
    // friendlies; then the desk.
    test::Giocatore g(11);
    g.avvia();
    g.gioca([] { return ctx().SlotCarriera > 0; }, 20);
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    ASSERT_GT(ctx().SlotCarriera, 0);
    MDIMain* frame = g.frame();

    Alto* alto = frame->alto();
    ASSERT_TRUE(alto && alto->isVisible());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,2} [a-z]+ \\d{4}$")).match(alto->Data->text()).hasMatch())
        << alto->Data->text().toStdString();
    const QStringList giorni{"Domenica", "Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato"};
    EXPECT_TRUE(giorni.contains(alto->Weekday->text()));
    EXPECT_EQ(alto->NomeCoach->text(), QStringLiteral("Mario Rossi"));
    EXPECT_TRUE(alto->Cassa->text().endsWith(QStringLiteral(".000 €"))) << alto->Cassa->text().toStdString();
    if (frame->tag() == QLatin1String("NO")) {
        EXPECT_EQ(alto->txtOspiti->text(), QStringLiteral("Nessuna Partita!"));
    }
    Foto(frame, "desk_nuova_carriera.png");

    // the opening news: five items on the first page, none beyond
    test::Clicca(frame->lato()->Image1[4]);
    auto* n = frame->desk()->findChild<News*>(QStringLiteral("News"));
    ASSERT_NE(n, nullptr);
    int righe = 0;
    for (QLabel* l : n->Oggetto) righe += !l->text().isEmpty();
    EXPECT_EQ(righe, std::min(10, DbSav().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(TabNews())).toInt()));
    Foto(frame, "inbox_nuova_carriera.png");
    test::Clicca(n->Image1);

    // days of play through the advance button (twenty when pictures are asked
    // for); a day stopped by a check is put right on the screen it opens and
    // advanced again (the first one asks in turn for the TV rights, the
    // sponsors and the kit sponsor; the same stop twice is a dead end)
    const int giorni_ = qEnvironmentVariableIsEmpty("CORVANA_FOTO") ? 1 : 20;
    for (int d = 0; d < giorni_; ++d) {
        ASSERT_TRUE(frame->bottom());
        const Data prima = ctx().DataCorrente;
        for (int prova = 0; prova < 10 && ctx().DataCorrente == prima && g.errore().isEmpty(); ++prova) {
            g.scrivania(true);
            g.gioca([] { return true; }, 50);
        }
        ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
        ASSERT_TRUE(frame->alto() && frame->alto()->isVisible()) << "day " << d;
        EXPECT_GT(ctx().DataCorrente, prima) << "day " << d << ": " << g.messaggi().join(QStringLiteral("\n")).toStdString();
    }
    EXPECT_EQ(frame->desk()->findChild<QWidget*>(QStringLiteral("WaitLight"), Qt::FindDirectChildrenOnly), nullptr);
    Foto(frame, "desk_dopo_giorni.png");
    // continue until the next match, from the first day without a match of
    // the user's club: days follow one another from the event loop until the
    // user's club plays (or another stop), then the desk shows; the screens
    // the days open are used by the player
    g.gioca([frame] { return frame->tag() == QLatin1String("NO"); }, 100);
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    ASSERT_EQ(frame->tag(), QStringLiteral("NO"));
    EXPECT_EQ(frame->alto()->txtOspiti->text(), QStringLiteral("Nessuna Partita!"));
    {
        const Data prima = ctx().DataCorrente;
        ASSERT_TRUE(frame->bottom()->Image1->isVisibleTo(frame->bottom()));
        g.scrivania();
        g.gioca([] { return true; }, 50);
        ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
        ASSERT_TRUE(frame->alto() && frame->alto()->isVisible() && !frame->giornoInCoda());
        EXPECT_GT(ctx().DataCorrente, prima) << g.messaggi().join(QStringLiteral("\n")).toStdString();
        EXPECT_FALSE(statoFrame().ContinuaFinoAllaFine);
        Foto(frame, "desk_dopo_continua.png");
    }
    if (!qEnvironmentVariableIsEmpty("CORVANA_FOTO")) {
        // and on to the next match day of the user's club, for its picture
        g.gioca([frame] { return frame->tag() == QLatin1String("SI"); }, 200);
        Foto(frame, "desk_giorno_partita.png");
    }
}

}  // namespace
