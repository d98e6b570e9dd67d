// The desk of a real new career, made from the built base database.
#include "career/Avvio.h"
#include "career/CreazioneCarriera.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/News.h"
#include "frame/screens/Pannelli.h"
#include "frame/screens/SchermiFrame.h"
#include "matchday/Preferenze.h"
#include "matchday/UtenteAutomatico.h"
#include "platform/ui/Immagine.h"
#include "prematch/Amichevoli.h"
#include "support/AppSchermi.h"
#include "support/Figure.h"
#include "support/Supporto.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

void Clicca(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    test::Elabora();
}

// With CORVANA_FOTO set to a folder, the desk is saved there as a picture.
void Foto(QWidget* w, const char* nome) {
    const QString cartella = qEnvironmentVariable("CORVANA_FOTO");
    if (cartella.isEmpty()) return;
    test::Elabora();
    w->grab().save(QDir(cartella).filePath(QLatin1String(nome)));
}

TEST(NuovaCarriera, TheDeskOfANewCareer) {
    const QString base = test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn");
    if (!QFileInfo::exists(base)) GTEST_SKIP() << "the base database is not built";
    test::Applicazione();
    test::CartellaGioco g(true);
    // the built pictures, for the pictures the desk shows
    test::CollegaGrafica(g);
    ResetContesto();
    statoFrame() = StatoFrame{};
    preferenze() = FlagPreferenze{};
    AvviaGioco();
    auto frame = std::make_unique<MDIMain>();
    frame->resize(1280, 800);
    frame->show();
    porte().schermi = &RegistroSchermi::istanza();
    porte().messaggi = &autopilota();
    RegistraSchermiFrame();
    autopilota().svuota();
    autopilota().impostaRisposta(QStringLiteral("SI"));

    const int club = DbSav().scalar("SELECT Id FROM base.SQUADRE_BASE WHERE Serie = 'A' ORDER BY Id LIMIT 1").toInt();
    ctx().SlotCarriera = CreaCarriera({QStringLiteral("Mario Rossi"), QString::number(club), QStringLiteral("N"), false});
    ctx().IdSquadraUtente = club;
    ctx().NomeAllenatore = QStringLiteral("Mario Rossi");
    CaricaPreferenze();
    MostraAmichevoli();
    frame->AggiornaPannelli();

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
    Foto(frame.get(), "desk_nuova_carriera.png");

    // the opening news: five items on the first page, none beyond
    Clicca(frame->lato()->Image1[4]);
    auto* n = frame->desk()->findChild<News*>(QStringLiteral("News"));
    ASSERT_NE(n, nullptr);
    int righe = 0;
    for (QLabel* l : n->Oggetto) righe += !l->text().isEmpty();
    EXPECT_EQ(righe, std::min(10, DbSav().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Tab("News_"))).toInt()));
    Foto(frame.get(), "inbox_nuova_carriera.png");
    Clicca(n->Image1);

    // continue until the next match: days follow one another from the event
    // loop until the user's club plays (or another stop), then the desk shows
    if (frame->tag() == QLatin1String("NO")) {
        const Data prima = ctx().DataCorrente;
        ASSERT_TRUE(frame->bottom()->Image1->isVisibleTo(frame->bottom()));
        Clicca(frame->bottom()->Image1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return frame->alto() && frame->alto()->isVisible() && !frame->giornoInCoda(); }, 60000));
        EXPECT_GT(ctx().DataCorrente, prima);
        EXPECT_FALSE(statoFrame().ContinuaFinoAllaFine);
        Foto(frame.get(), "desk_dopo_continua.png");
    }

    // days of play through the advance button (twenty when pictures are asked for)
    const int giorni_ = qEnvironmentVariableIsEmpty("CORVANA_FOTO") ? 1 : 20;
    for (int d = 0; d < giorni_; ++d) {
        ASSERT_TRUE(frame->bottom());
        const Data prima = ctx().DataCorrente;
        if (frame->tag() == QLatin1String("SI")) PreparaPartitaUtente();
        Clicca(frame->bottom()->Image3);
        (void)QTest::qWaitFor([&] { return frame->alto() && frame->alto()->isVisible(); }, 20000);
        ASSERT_TRUE(frame->alto() && frame->alto()->isVisible()) << "day " << d;
        if (ctx().DataCorrente == prima) break;  // a check stopped the day
    }
    EXPECT_EQ(frame->desk()->findChild<QWidget*>(QStringLiteral("WaitLight"), Qt::FindDirectChildrenOnly), nullptr);
    Foto(frame.get(), "desk_dopo_giorni.png");
    if (!qEnvironmentVariableIsEmpty("CORVANA_FOTO")) {
        // and on to the next match day of the user's club, for its picture
        for (int d = 0; d < 15 && frame->tag() != QLatin1String("SI"); ++d) {
            Clicca(frame->bottom()->Image3);
            (void)QTest::qWaitFor([&] { return frame->alto() && frame->alto()->isVisible(); }, 20000);
        }
        Foto(frame.get(), "desk_giorno_partita.png");
    }

    frame.reset();
    porte() = Porte{};
    agganciFrame() = AgganciFrame{};
    ChiudiDatabase();
    ResetContesto();
    test::Elabora();
}

}  // namespace
