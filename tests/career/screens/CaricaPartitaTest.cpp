// The load screen ("Carica partita") as the player meets it: the game
// started on its own frame with the real message box and the autopilot off,
// a career begun from the menu by clicks, the desk left for the menu by its
// button, and Menu → Carica partita.
#include "career/Carriere.h"
#include "career/CreazioneCarriera.h"
#include "career/screens/Continua.h"
#include "career/screens/Menu.h"
#include "career/screens/NuovaCarriera.h"
#include "core/Contesto.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/Pannelli.h"
#include "platform/db/Database.h"
#include "support/DiscoPieno.h"
#include "support/Giocatore.h"
#include "support/Impaginazione.h"
#include "support/SchermataGioco.h"
#include "support/Suggerimenti.h"

#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

// Runs `f` as `w` goes out of sight.
class QuandoSparisce : public QObject {
public:
    QuandoSparisce(QWidget* w, std::function<void()> f) : f_(std::move(f)) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide && f_) std::exchange(f_, nullptr)();
        return false;
    }

private:
    std::function<void()> f_;
};

class CaricaPartita : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
            GTEST_SKIP() << "the base database is not built";
        g = std::make_unique<test::Giocatore>(3);
    }
    void TearDown() override { g.reset(); }

    // The career begun from the menu, its coach as the player types him;
    // then the desk left for the menu, and "Carica partita" clicked there.
    Continua* caricaPartita(const QString& allenatore = QStringLiteral("Mario Rossi")) {
        g->passo(QStringLiteral("NuovaCarriera"), [allenatore](QWidget* s) {
            auto* n = static_cast<NuovaCarriera*>(s);
            n->Text1->clear();
            test::Scrivi(n->Text1, allenatore);
            test::Clicca(n->CasaImg[0]);
            test::Clicca(n->SSCommand10);
        });
        g->iniziaCarriera();
        EXPECT_TRUE(g->errore().isEmpty()) << g->errore().toStdString();
        if (!g->frame()->bottom()) return nullptr;
        test::Clicca(g->frame()->bottom()->Image2);
        auto* menu = qobject_cast<Menu*>(g->schermo(QStringLiteral("Menu")));
        EXPECT_NE(menu, nullptr) << "the menu after the desk's menu button";
        if (!menu) return nullptr;
        test::Clicca(menu->SSCommand2);
        return qobject_cast<Continua*>(g->schermo(QStringLiteral("Continua")));
    }

    std::unique_ptr<test::Giocatore> g;
};

// A coach of the longest name the new career takes: his row in the list and
// the "Partita Selezionata" panel cut him at their end, clear of the save
// time beside him, and the mouse resting on either shows him whole in a
// tooltip the player can read.
TEST_F(CaricaPartita, TheLongestCoachIsCutInTheListAndThePanelAndReadWholeInTheirTooltips) {
    Continua* c = caricaPartita(QStringLiteral("Giovanni Battista Ferdinando Maria Della Valle Montefeltro"));
    ASSERT_NE(c, nullptr);
    const QString allenatore = ctx().NomeAllenatore;
    ASSERT_EQ(allenatore.size(), kLunghezzaNomeAllenatore) << "the field takes no more";
    test::CliccaSopra(c, c->COACH[0]);  // the row picked by its coach
    EXPECT_EQ(c->Id[6]->text().toInt(), ctx().SlotCarriera);
    for (QLabel* l : {c->COACH[0], c->COACH[6]}) {
        SCOPED_TRACE(l->objectName().toStdString());
        EXPECT_TRUE(l->text().endsWith(QChar(0x2026))) << l->text().toStdString();
        EXPECT_EQ(l->toolTip().toStdString(), allenatore.toStdString());
        QLabel* t = test::SuggerimentoAlPassaggio(l, l->rect().center());
        ASSERT_NE(t, nullptr) << "no tooltip on hover";
        EXPECT_EQ(t->text().toStdString(), allenatore.toStdString());
        EXPECT_GE(test::ColoriSuggerimento(t).contrasto(), 4.5);
    }
    EXPECT_EQ(test::DifettiImpaginazione(c).join(u'\n').toStdString(), "");
    EXPECT_EQ(test::DifettiSuggerimenti(c).join(u'\n').toStdString(), "");
    if (test::SchermateRichieste()) {
        test::SuggerimentoAlPassaggio(c->COACH[6], c->COACH[6]->rect().center());
        test::SalvaFinestraDiGioco(g->frame(), QStringLiteral("carica_partita_allenatore_nel_suggerimento.png"));
    }
}

// The disk fills up as the load screen goes, with the career loaded but the
// desk not yet on: the player reads in the game's message box that nothing
// is lost, and is back on the load screen with the career still selected;
// once there is room, its Continua loads the career onto the desk.
TEST_F(CaricaPartita, AFullDiskMetAfterTheLoadScreenWentBringsItBackAndTheNextContinuaLoads) {
    Continua* c = caricaPartita();
    ASSERT_NE(c, nullptr);
    const int n = ctx().SlotCarriera;
    test::CliccaSopra(c, c->SquadraL[0]);
    ASSERT_EQ(c->Id[6]->text().toInt(), n);
    const QString salvata = DbSav().scalar(QStringLiteral("SELECT SALVA FROM UTENTI WHERE ID = ?"), {n}).toString();

    test::DiscoPieno disco;
    const QuandoSparisce quando(c, [&] { disco.riempi(); });
    const qsizetype messaggi = g->messaggi().size();
    QPointer<Continua> schermo(c);
    test::Clicca(c->SSCommand10);
    ASSERT_TRUE(disco.pieno()) << "the load screen never went";
    ASSERT_EQ(g->messaggi().size(), messaggi + 1) << g->messaggi().join(u'\n').toStdString();
    // in the game's words (a file that may grow no more is a write the disk refused)
    EXPECT_TRUE(g->messaggi().back().startsWith(QStringLiteral("Partite Salvate: Impossibile caricare la partita: Il disco ")) &&
                g->messaggi().back().contains(QStringLiteral("Non si è perso nulla di quanto già salvato")))
        << g->messaggi().back().toStdString();
    EXPECT_EQ(g->schermo(QStringLiteral("Menu")), nullptr) << "the menu in its place";
    ASSERT_TRUE(schermo) << "the load screen closed";
    EXPECT_EQ(g->schermo(QStringLiteral("Continua")), c) << "the load screen is not back in front";
    EXPECT_EQ(c->Id[6]->text().toInt(), n) << "the career no longer selected";
    EXPECT_TRUE(g->frame()->bottom() == nullptr || !g->frame()->bottom()->isVisible()) << "a desk behind the load screen";

    // Room again: nothing of the career was lost or half written, and the same Continua loads it.
    disco.libera();
    if (test::SchermateRichieste()) test::SalvaFinestraDiGioco(g->frame(), QStringLiteral("carica_partita_dopo_il_disco_pieno.png"));
    EXPECT_TRUE(TabelleMancanti(n).isEmpty());
    EXPECT_EQ(DbSav().scalar(QStringLiteral("SELECT SALVA FROM UTENTI WHERE ID = ?"), {n}).toString(), salvata);
    test::Clicca(c->SSCommand10);
    EXPECT_EQ(g->messaggi().size(), messaggi + 1) << g->messaggi().back().toStdString();
    EXPECT_EQ(g->schermo(QStringLiteral("Continua")), nullptr);
    EXPECT_EQ(ctx().SlotCarriera, n);
    ASSERT_NE(g->frame()->bottom(), nullptr);
    EXPECT_TRUE(g->frame()->bottom()->isVisible()) << "no desk after the load";
    EXPECT_TRUE(g->errore().isEmpty()) << g->errore().toStdString();
}

}  // namespace
