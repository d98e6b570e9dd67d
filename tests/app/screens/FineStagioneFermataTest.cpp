// A season end stopped by a full disk, taken up again in the same game once
// there is room, as the player meets it: by clicks alone, the autopilot off
// and the real message box. The game says why the season end stopped and how
// to go on; the desk then shows its top bar alone (no day may run while the
// season end waits); the player frees the room, clicks the bar, and the
// season end goes on to the next season's desk. Two roads: a career loaded
// at its season's end, whose summary's Continue runs into the full disk, and
// the last final played from the day before (continue-until), whose season
// end stops on the way. Each ends as the same road without the fault does:
// the career's tables the same, row for row.
//
// The full disk is a limit on the size of the files the process writes (the
// system refuses a write past it, as a disk with no room left refuses it);
// the room freed, the limit is lifted.
#include "career/screens/Continua.h"
#include "core/Contesto.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/MsgBoxxo.h"
#include "frame/screens/Pannelli.h"
#include "season/FineStagione.h"
#include "support/AppSchermi.h"
#include "support/DiscoPieno.h"
#include "support/Giocatore.h"
#include "support/SchermataGioco.h"
#include "support/StagioneGiocata.h"
#include "support/StatoCarriera.h"
#include "support/Supporto.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

constexpr int kSeme = 7;                    // the played season of the season end's own tests: a C1 club
constexpr int kGiorniFinoAllaFinale = 154;  // its days but the last final's

int partiteGiocate() { return DbSav().scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE PF <> 0").arg(Tab("Calendario_"))).toInt(); }

enum class Strada { Caricata, Giocata };
QString nomeStrada(Strada s) { return s == Strada::Caricata ? QStringLiteral("caricata") : QStringLiteral("giocata"); }

struct Esito {
    QString errore;
    QStringList fermate;   // the messages of the season end's stop
    int clicSoloAlto = 0;  // the clicks on the top bar alone that took it up
    QStringList soloAlto;  // what the desk showed then: the top bar's tooltip, any other bar
    int giocateAllaFermata = -1, giocateAiPremi = -1;
    bool nuovaStagione = false;          // the next season's desk, its day buttons back
    QMap<QString, QByteArray> impronta;  // every table of the save, row for row
};

// The career of the road, loaded from the menu's load screen; with `margine`
// the disk fills just before the season end's first write of the road (the
// summary's Continue; the last final's day), and the room is freed when the
// game has said why it stopped.
Esito Percorri(Strada strada, std::optional<qint64> margine) {
    Esito esito;
    test::Giocatore g(kSeme);
    const int giorni = strada == Strada::Giocata ? kGiorniFinoAllaFinale : 0;
    if (!test::CopiaStagioneGiocata(kSeme, g.cartella().percorso(), 0, giorni)) {
        esito.errore = QStringLiteral("la stagione giocata non si copia");
        return esito;
    }
    g.frame()->resize(1280, 1024);
    // A national team's offer in the summer declined: the friendlies planner follows the awards.
    test::StradeDelNo no;
    no.rifiutaTorneo = true;
    g.prendi(no);
    const QString dati = g.cartella().file(QStringLiteral("DATA"));
    test::DiscoPieno disco;

    g.passo(QStringLiteral("Menu"), [](QWidget* s) { test::Clicca(s->findChild<QWidget*>(QStringLiteral("SSCommand2"))); });
    g.passo(QStringLiteral("Continua"), [](QWidget* s) {
        auto* c = static_cast<Continua*>(s);
        test::Clicca(c->SquadraL[0]);
        test::Clicca(c->SSCommand10);
    });
    g.osservaSchermi([&](QWidget* s) {
        const QString nome = s->objectName();
        if (nome == QLatin1String("Riepilogo") && strada == Strada::Caricata && margine && esito.fermate.isEmpty() && !disco.pieno())
            disco.riempi(dati, *margine);
        if (nome == QLatin1String("PremiAnnuali") && esito.giocateAiPremi < 0) esito.giocateAiPremi = partiteGiocate();
        if (test::SchermateRichieste() && margine && !esito.fermate.isEmpty() && g.passiEseguiti(nome) == 1)
            test::SalvaFinestraDiGioco(g.frame(), QStringLiteral("fermata_%1_poi_%2.png").arg(nomeStrada(strada), nome));
    });
    g.osservaModali([&](QWidget* m) {
        auto* b = qobject_cast<MsgBoxxo*>(m);
        if (!b || b->Titolo->text() != QLatin1String("Fine stagione")) return false;
        esito.fermate << b->msg->text();
        if (esito.giocateAllaFermata < 0) esito.giocateAllaFermata = partiteGiocate();
        if (test::SchermateRichieste() && esito.fermate.size() == 1)
            test::SalvaFinestraDiGioco(g.frame(), QStringLiteral("fermata_%1_messaggio.png").arg(nomeStrada(strada)));
        disco.libera();  // the player frees the room, then answers the box
        return false;
    });

    g.osservaSoloAlto([&](MDIMain& f) {
        QString visto = f.alto()->toolTip();
        if (f.alto()->Ripresa->isVisible()) visto += QStringLiteral(" | ") + f.alto()->Ripresa->text();
        for (const QWidget* barra :
             {static_cast<QWidget*>(f.bottom()), static_cast<QWidget*>(f.lato()), static_cast<QWidget*>(f.classLato())})
            if (barra && barra->isVisible()) visto += QStringLiteral(" + ") + barra->objectName();
        esito.soloAlto << visto;
        if (test::SchermateRichieste() && esito.soloAlto.size() == 1)
            test::SalvaFinestraDiGioco(&f, QStringLiteral("fermata_%1_scrivania.png").arg(nomeStrada(strada)));
    });

    g.avvia();
    if (strada == Strada::Giocata) {
        // the desk of the last final's day, the career loaded
        g.gioca([] { return true; }, 50);
        if (margine) disco.riempi(dati, *margine);
    }
    g.gioca([] { return LeggiStatoFineStagione().esiste && !FineStagioneDaCompletare() && !ctx().StagioneFinita; }, 3000);
    disco.libera();
    esito.errore = g.errore();
    esito.clicSoloAlto = g.clicSoloAlto();
    const MDIMain* f = g.frame();
    esito.nuovaStagione = LeggiStatoFineStagione().anno == 2008 && f->bottom() && f->bottom()->isVisible();
    if (test::SchermateRichieste() && margine)
        test::SalvaFinestraDiGioco(g.frame(), QStringLiteral("fermata_%1_nuova_stagione.png").arg(nomeStrada(strada)));
    esito.impronta = test::ImpronteTabelle(DbSav(), test::Righe::InOrdine);
    return esito;
}

class FineStagioneFermata : public ::testing::TestWithParam<Strada> {
protected:
    void SetUp() override {
        if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
            GTEST_SKIP() << "the base database is not built";
        QString errore;
        ASSERT_FALSE(test::StagioneGiocata(kSeme, &errore, 0, GetParam() == Strada::Giocata ? kGiorniFinoAllaFinale : 0).isEmpty())
            << errore.toStdString();
        test::Applicazione();
    }
};

TEST_P(FineStagioneFermata, IsTakenUpByAClickOnTheTopBarOnceTheDiskHasRoomAndEndsAsWithoutTheFault) {
    const Strada strada = GetParam();
    test::NelCicloDegliEventi([strada] {
        const Esito fermata = Percorri(strada, 96 * 1024);
        ASSERT_TRUE(fermata.errore.isEmpty()) << fermata.errore.toStdString();
        // Stopped once, in the game's words: why, and how to go on.
        ASSERT_EQ(fermata.fermate.size(), 1) << fermata.fermate.join(u'\n').toStdString();
        const QString& m = fermata.fermate.front();
        EXPECT_TRUE(m.startsWith(QStringLiteral("La chiusura della stagione si è interrotta: Il disco"))) << m.toStdString();
        EXPECT_TRUE(m.endsWith(QLatin1String("fare clic sulla barra in alto."))) << m.toStdString();
        EXPECT_FALSE(m.contains(QLatin1String("avanzerete"))) << m.toStdString();
        EXPECT_FALSE(m.contains(QLatin1String("database"), Qt::CaseInsensitive)) << m.toStdString();
        // Taken up by the player's click on the top bar, the only thing the
        // desk showed; no day ran meanwhile, up to the awards.
        EXPECT_GE(fermata.clicSoloAlto, 1);
        EXPECT_EQ(fermata.soloAlto.value(0), QStringLiteral("Fare clic per riprendere la chiusura della stagione | La chiusura della "
                                                            "stagione si è interrotta: fare clic sulla barra per riprenderla."));
        EXPECT_EQ(fermata.giocateAiPremi, fermata.giocateAllaFermata);
        EXPECT_TRUE(fermata.nuovaStagione);

        const Esito senza = Percorri(strada, std::nullopt);
        ASSERT_TRUE(senza.errore.isEmpty()) << senza.errore.toStdString();
        EXPECT_TRUE(senza.fermate.isEmpty());
        EXPECT_EQ(senza.clicSoloAlto, 0);
        // Nothing lost, nothing done twice.
        EXPECT_EQ(test::TabelleDiverse(fermata.impronta, senza.impronta), "");
    });
}

INSTANTIATE_TEST_SUITE_P(Strade, FineStagioneFermata, ::testing::Values(Strada::Caricata, Strada::Giocata),
                         [](const ::testing::TestParamInfo<Strada>& i) {
                             return i.param == Strada::Caricata ? std::string("Caricata") : std::string("Giocata");
                         });

}  // namespace
