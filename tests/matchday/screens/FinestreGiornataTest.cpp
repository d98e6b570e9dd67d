// The windows of a day with the user's match, on screen, as the player
// meets them: one at a time, in the order the day gives them. The summary
// of the user's match comes first and is closed by its own button; then the
// day's questions, its draw screens and result screens; then its results
// screen or the desk.
#include "app/Registrazione.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "cups/AllStar.h"
#include "cups/screens/AllStar.h"
#include "eurocups/screens/Sorteggio.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/Attesa.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/MsgBoxxo.h"
#include "frame/screens/Pannelli.h"
#include "frame/screens/Schermi.h"
#include "matchday/AgganciGiornata.h"
#include "matchday/CollegaGioco.h"
#include "matchday/Giornata.h"
#include "matchday/screens/SchermiGiornata.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Modale.h"
#include "support/AgganciDiProva.h"
#include "support/AppSchermi.h"
#include "support/Figure.h"
#include "support/FixtureCarriera.h"
#include "support/FixtureCoppeEuropee.h"
#include "support/StatoCarriera.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>
#include <utility>

using namespace corvana;

namespace {

// The player before the day's windows: a zero-interval timer looks at what
// stands in front (a modal window, the summary of the user's match once it
// has its close button, a screen on the desk), writes down its name, and
// answers it as the player does. Whatever of the day shows beside the
// summary is written down too: one window at a time means never.
class Finestre {
public:
    Finestre(QWidget* desk, QString prefisso) : desk_(desk), prefisso_(std::move(prefisso)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { guarda(); });
        timer_.start();
    }
    QStringList ordine;              // the windows in the order they came
    QStringList insieme;             // a window shown while the summary was still on screen
    QStringList detti;               // the messages read
    bool lasciaIlRiepilogo = false;  // the summary left open for now

private:
    Wait* riepilogo() const {
        for (Wait* w : desk_->findChildren<Wait*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisible()) return w;
        return nullptr;
    }
    void nota(QWidget* w, const QString& nome) {
        if (w == ultima_) return;
        ultima_ = w;
        ordine << nome;
        if (nome != QLatin1String("riepilogo") && riepilogo()) insieme << nome;
        // with CORVANA_SCHERMATE, the whole screen as the player sees it then
        if (test::SchermateRichieste()) {
            test::Elabora();
            const QPixmap px = QGuiApplication::platformName() == QLatin1String("offscreen")
                                   ? desk_->window()->grab()
                                   : QGuiApplication::primaryScreen()->grabWindow(0);
            QDir().mkpath(qEnvironmentVariable("CORVANA_SCHERMATE"));
            px.save(QDir(qEnvironmentVariable("CORVANA_SCHERMATE"))
                        .filePath(QStringLiteral("%1_%2_%3.png")
                                      .arg(prefisso_)
                                      .arg(ordine.size())
                                      .arg(QString(nome).replace(u':', u'_').replace(u' ', u'_'))));
        }
    }
    void clic(QWidget* w) {
        occupato_ = true;
        QTimer::singleShot(0, [this, w = QPointer<QWidget>(w)] {
            occupato_ = false;
            test::Clic(w);
        });
    }
    void guarda() {
        if (occupato_) return;
        QWidget* m = QApplication::activeModalWidget();
        if (auto* b = qobject_cast<MsgBoxxo*>(m)) {
            if (b != ultima_) detti << b->Titolo->text() + QStringLiteral(": ") + b->msg->text();
            nota(b, QStringLiteral("domanda: ") + b->Titolo->text());
            // the first draw watched, the second declined
            const bool no = ordine.filter(QStringLiteral("domanda")).size() > 1;
            return clic(!b->cmdYes->isVisible() ? static_cast<QWidget*>(b->Command1) : no ? b->cmdNo : b->cmdYes);
        }
        if (auto* d = qobject_cast<Sorteggio*>(m)) {
            nota(d, d->objectName());
            if (d->finito()) return clic(d->SSCommand10);
            if (d->imgCage->isEnabled()) {
                d->impostaIntervalli(0, 0);
                clic(d->imgCage);
            }
            return;
        }
        if (auto* a = qobject_cast<AllStar*>(m)) {
            nota(a, a->objectName());
            return clic(a->SSCommand10);
        }
        if (m) return;
        if (Wait* w = riepilogo(); w && w->concluso()) {
            nota(w, QStringLiteral("riepilogo"));
            if (!lasciaIlRiepilogo) clic(w->Chiudi);
            return;
        }
        for (const char* nome : {"Risultati", "ClassificaOld"})
            for (QWidget* s : desk_->findChildren<QWidget*>(QLatin1String(nome), Qt::FindDirectChildrenOnly))
                if (s->isVisible()) nota(s, QLatin1String(nome));
    }

    QWidget* desk_;
    QString prefisso_;
    QTimer timer_;
    bool occupato_ = false;
    QPointer<QWidget> ultima_;
};

// The game's own screens and windows on a frame, with the real message box;
// the user's match is played through and its summary shown, as after the
// live match.
class FrameDellaGiornata {
public:
    explicit FrameDellaGiornata(const test::CartellaGioco& cartella) {
        test::Applicazione();
        test::CollegaGrafica(cartella);  // the built game's pictures in the career's folder
        RegistraTuttiGliSchermi();
        CollegaPorteGui();
        agganciGiornata().partitaLive = [](Partita& p) {
            p.GiocaTutta();
            MostraRiepilogoGara(p);
        };
        frame = std::make_unique<MDIMain>();
        frame->resize(1280, 1000);
        frame->show();
        RegistroSchermi::istanza().impostaDesk(frame->desk());
    }
    ~FrameDellaGiornata() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(w)) w->close();
        frame.reset();
        porte() = Porte{};
        test::Elabora();
        test::RicollegaLogica();
    }
    // The desk rebuilds are written down among the windows.
    void segnaDesk(QStringList& ordine) {
        auto base = agganciGiornata().aggiornaPannelli;
        agganciGiornata().aggiornaPannelli = [base, &ordine] {
            base();
            ordine << QStringLiteral("desk");
        };
    }
    void giocaGiornata(const Data& giorno) {
        ctx().DataCorrente = giorno;
        statoFrame().InizioGiornataBatch = true;
        test::NelCicloDegliEventi([] { GiocaGiornata(); });
        test::Elabora();
    }
    // The same, through the runner of the day's buttons: true when the day
    // went through.
    bool giocaGiornataComeDalPulsante(const Data& giorno) {
        ctx().DataCorrente = giorno;
        statoFrame().InizioGiornataBatch = true;
        bool riuscita = false;
        test::NelCicloDegliEventi([&riuscita] { riuscita = EseguiGiorno([] { GiocaGiornata(); }, kTitoloScrivania); });
        test::Elabora();
        return riuscita;
    }
    std::unique_ptr<MDIMain> frame;
};

// The All-Star game as the user's match (his club in Serie A): its summary
// comes with its close button and is closed by it; then the result screen;
// then the desk. Nothing waits behind a summary that cannot be closed.
// The frame waits for the summary through its own hook: the screens' wiring
// puts the summary window's wait there, the logic's wiring alone the step
// without windows, and the logic wired again keeps the screens' own.
TEST(FinestreGiornata, TheFrameWaitsForTheSummaryThroughTheHookTheScreensWire) {
    test::Applicazione();
    test::RicollegaLogica();
    const auto passo = [] {
        void (*const* p)() = agganciFrame().attendiRiepilogoGara.target<void (*)()>();
        return p ? *p : nullptr;
    };
    EXPECT_EQ(passo(), &NessunRiepilogoDaAttendere);
    RegistraTuttiGliSchermi();
    EXPECT_TRUE(AgganciNonCollegati().isEmpty()) << AgganciNonCollegati().join(", ").toStdString();
    EXPECT_EQ(passo(), &AttendiRiepilogoGara);
    CollegaLogicaGioco();
    EXPECT_EQ(passo(), &AttendiRiepilogoGara);
    porte() = Porte{};
    test::RicollegaLogica();
}

TEST(FinestreGiornata, TheAllStarSummaryIsClosedByItsOwnButtonThenTheResultThenTheDesk) {
    test::FixtureCarriera f(test::FixtureCarriera::Opzioni{7, 3, false});
    CollegaLogicaGioco();
    f.squadra(3, "Aquile", "Bologna", "A");
    f.squadra(4, "Delfini", "Napoli", "A");
    f.squadra(997, "Selezione", "Stranieri", "DALT", {{"Coach", "Coach Stranieri"}});
    f.squadra(998, "Nazionale", "Italiana", "DALT", {{"Coach", "Coach Italiani"}});
    f.partita("2007-12-09", "A", 3, 4, 80, 70, {{"Gio", 11}});
    f.partita("2007-12-16", "A", 4, 3, 0, 0, {{"Gio", 12}, {"Vista", 3}});
    ctx().NomeAllenatore = "Mister Prova";
    const char* ruoli[] = {"PM", "PM", "G", "G", "AP", "AP", "AG", "AG", "C", "C", "AP", "AG"};
    for (int i = 0; i < 24; ++i)
        f.giocatore(100 + i, i % 2 ? 3 : 4, ruoli[i % 12], 800 + i,
                    {{"PG", 10}, {"VAL", 100 + i}, {"Nazionale", i < 12 ? "ITA" : "USA"}, {"Stato", i < 12 ? "ITA" : "USA"}});
    ASSERT_TRUE(ConvocaAllStar());
    ASSERT_EQ(f.valore(QStringLiteral("SELECT Vista FROM %1 WHERE Serie = 'STAR'").arg(f.tab(TabCalendario))).toInt(), 3);

    FrameDellaGiornata g(f.cartella());
    Finestre finestre(g.frame->desk(), QStringLiteral("allstar"));
    g.segnaDesk(finestre.ordine);
    g.giocaGiornata(Data(2007, 12, 11));

    EXPECT_EQ(finestre.ordine.join(u','), QStringLiteral("riepilogo,AllStarRisu,desk"));
    EXPECT_TRUE(finestre.insieme.isEmpty()) << finestre.insieme.join(u',').toStdString();
    EXPECT_EQ(g.frame->desk()->findChild<Wait*>(), nullptr);
    // everyone home, the desk on the next day
    EXPECT_EQ(f.conta(f.tab(TabGiocatori), "Squadra IN (997, 998)"), 0);
    ASSERT_NE(g.frame->alto(), nullptr);
    EXPECT_TRUE(g.frame->alto()->isVisible());
    EXPECT_EQ(ctx().DataCorrente, Data(2007, 12, 16));
}

// A Serie A round-3 day of the user's club: the summary of his match is
// closed by its button before the first European draw's question; the draw
// he watches comes after its question, the second question after the draw,
// and the results screen last, with nothing of the day beside it.
TEST(FinestreGiornata, TheEuropeanDrawsComeAfterTheSummaryAndTheResultsAfterTheDraws) {
    if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
        GTEST_SKIP() << "the base database is not built";
    test::FixtureCoppeEuropee e;
    e.f.partita("2007-10-21", "A", 3, 4, 0, 0, {{"Gio", 3}, {"Vista", 3}});
    e.f.partita("2007-10-28", "A", 4, 3, 0, 0, {{"Gio", 4}, {"Vista", 3}});

    FrameDellaGiornata g(e.f.cartella());
    Finestre finestre(g.frame->desk(), QStringLiteral("sorteggi"));
    g.giocaGiornata(Data(2007, 10, 21));

    ASSERT_EQ(finestre.ordine.size(), 5) << finestre.ordine.join(u',').toStdString();
    EXPECT_EQ(finestre.ordine[0], QStringLiteral("riepilogo"));
    EXPECT_TRUE(finestre.ordine[1].startsWith(QLatin1String("domanda: Sorteggio "))) << finestre.ordine[1].toStdString();
    EXPECT_EQ(finestre.ordine[2], QStringLiteral("Sorteggio"));
    EXPECT_TRUE(finestre.ordine[3].startsWith(QLatin1String("domanda: Sorteggio "))) << finestre.ordine[3].toStdString();
    EXPECT_EQ(finestre.ordine[4], QStringLiteral("Risultati"));
    EXPECT_TRUE(finestre.insieme.isEmpty()) << finestre.insieme.join(u',').toStdString();
    // both cups drawn, whatever was watched
    for (const char* gironi : {"EU1%", "UL1%"})
        EXPECT_GT(
            e.f.valore(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie LIKE ?").arg(e.f.tab(TabCalendario)), {QLatin1String(gironi)})
                .toInt(),
            0)
            << gironi;
}

// The summary's wait is a wait of the day's: an error a handler lets out
// while the day waits there for the player to close the summary (inside
// the day's transaction, before the first European draw's question) ends
// the wait and fails the day, rolled back whole before the player has
// closed the summary, and told once; on the road without it the player
// closes the summary and the day goes through.
TEST(FinestreGiornata, AnErrorOutOfAHandlerWhileTheSummaryWaitsFailsTheDayWholeAndIsTold) {
    if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
        GTEST_SKIP() << "the base database is not built";
    for (const bool guasto : {false, true}) {
        SCOPED_TRACE(guasto ? "un gestore fallisce durante l'attesa" : "nessun guasto");
        test::FixtureCoppeEuropee e;
        e.f.partita("2007-10-21", "A", 3, 4, 0, 0, {{"Gio", 3}, {"Vista", 3}});
        e.f.partita("2007-10-28", "A", 4, 3, 0, 0, {{"Gio", 4}, {"Vista", 3}});
        const auto prima = test::ImpronteTabelle(e.f.sav(), test::Righe::InOrdine);

        FrameDellaGiornata g(e.f.cartella());
        Finestre finestre(g.frame->desk(), QStringLiteral("attesa_fallita"));
        // A handler of the game's, stopped at its edge as they all are: it
        // fails once the day waits on the summary. The player leaves the
        // summary open until the day is rolled back, then closes it; a day
        // still open past a deadline only a hang reaches waits on the
        // summary still, and the player closes it then.
        finestre.lasciaIlRiepilogo = guasto;
        bool inTransazione = false, fallito = false, chiusoPrimaDellaFine = false;
        QTimer gestore, scadenza;
        gestore.setInterval(0);
        scadenza.setSingleShot(true);
        scadenza.setInterval(std::chrono::seconds(30));
        QObject::connect(&gestore, &QTimer::timeout, [&] {
            if (fallito) {
                if (e.f.sav().inTransazione()) return;
                gestore.stop();
                finestre.lasciaIlRiepilogo = false;
                return;
            }
            Wait* w = nullptr;
            for (Wait* r : g.frame->desk()->findChildren<Wait*>(QString(), Qt::FindDirectChildrenOnly))
                if (r->isVisible()) w = r;
            if (!guasto || !w || !w->inAttesa()) return;
            fallito = true;
            inTransazione = e.f.sav().inTransazione();
            scadenza.start();
            AlBordo(nullptr, [] { throw ErroreDb(QStringLiteral("scrittura rifiutata")); });
        });
        QObject::connect(&scadenza, &QTimer::timeout, [&] {
            if (!gestore.isActive()) return;
            gestore.stop();
            chiusoPrimaDellaFine = true;
            finestre.lasciaIlRiepilogo = false;
        });
        gestore.start();
        const bool riuscita = g.giocaGiornataComeDalPulsante(Data(2007, 10, 21));
        gestore.stop();
        scadenza.stop();

        EXPECT_EQ(riuscita, !guasto);
        EXPECT_EQ(finestre.ordine.value(0), QStringLiteral("riepilogo"));
        if (!guasto) {
            EXPECT_TRUE(finestre.detti.filter(QStringLiteral("Operazione non riuscita")).isEmpty())
                << finestre.detti.join(u'\n').toStdString();
            EXPECT_NE(test::TabelleDiverse(test::ImpronteTabelle(e.f.sav(), test::Righe::InOrdine), prima), "");
            continue;
        }
        EXPECT_TRUE(inTransazione) << "the summary no longer waits inside the day";
        EXPECT_FALSE(chiusoPrimaDellaFine) << "the error did not end the summary's wait: the day went on waiting for the player";
        EXPECT_EQ(finestre.detti,
                  QStringList{QStringLiteral("Corvana: Operazione non riuscita, nulla è stato modificato: scrittura rifiutata")})
            << finestre.detti.join(u'\n').toStdString();
        EXPECT_EQ(test::TabelleDiverse(test::ImpronteTabelle(e.f.sav(), test::Righe::InOrdine), prima), "");
    }
}

}  // namespace
