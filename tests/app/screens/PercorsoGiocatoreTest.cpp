// The game played as a player plays it: from the main menu through the first
// season of a new career, its end and the next season's first league day, by
// clicks alone, on the real screens with
// the real message box, the autopilot off, and no picture missing. Every
// screen the game shows has a step that does what a player does on it;
// the day's refusals lead to the screens that put them right, and the walk
// fails when one does not.
//
// To add a screen: write its step in the player (support/Giocatore.h, a
// member taking the screen) and register it in its constructor with
// passo("Name", ...). A modal window is answered in its rispondiModale().
//
// A second walk starts a free-mode game with a Serie A club and plays it to
// the All-Star game, led step by step, and past it by the windows' own
// buttons. Every friendlies planner a walk meets is checked: no day can run
// behind it, and it offers no day already played.
//
// The walk also takes the roads where the player says no: the TV rights
// left unsigned until the first match day refuses to start, an offer for a
// player refused, a European draw declined the second time it is offered,
// the other clubs' offers at the season's end declined; the lower-series
// cup's screens stay on.
#include "career/screens/Modalita.h"
#include "career/screens/Nuovo.h"
#include "club/ContrattiStagione.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "platform/db/Database.h"
#include "prematch/screens/PrePartita.h"
#include "season/FineStagione.h"
#include "support/Giocatore.h"
#include "support/PercorsoCoppe.h"
#include "support/PercorsoCoppeEuropee.h"
#include "support/PercorsoLega.h"
#include "support/PercorsoMercato.h"
#include "support/PercorsoNazionali.h"
#include "support/PercorsoSocieta.h"
#include "support/PercorsoSquadra.h"
#include "support/PercorsoStatistiche.h"
#include "support/PercorsoStoria.h"
#include "support/PercorsoTabelloni.h"
#include "support/Supporto.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>

using namespace corvana;

namespace {

using test::Clic;
using test::Giocatore;

int nonGiocate(const QString& serie) {
    return DbSav().scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = ? AND PF = 0").arg(TabCalendario()), {serie}).toInt();
}

void PercorsoFinoAFineStagione();
void PercorsoFinoAllAllStar();

TEST(PercorsoGiocatore, ANewCareerPlayedByClicksThroughItsFirstSeasonEnd) {
    if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
        GTEST_SKIP() << "the base database is not built";
    test::Applicazione();
    PercorsoFinoAFineStagione();
}

TEST(PercorsoGiocatore, ASerieACareerPlayedByClicksThroughTheAllStarGame) {
    if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
        GTEST_SKIP() << "the base database is not built";
    test::Applicazione();
    PercorsoFinoAllAllStar();
}

// Today is the All-Star game's day.
bool GiornoDellAllStar() {
    if (!ctx().DbSalvataggio || !DbSav().esisteTabella(TabCalendario())) return false;  // no career yet
    return !DbSav()
                .scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Serie = 'STAR' AND Data = ?").arg(TabCalendario()),
                        {ctx().DataCorrente.iso()})
                .isEmpty();
}

// A new game in free mode with the first Serie A club offered, played by
// clicks to the All-Star game, which the user's coach leads step by step:
// after it, its summary with its own close button, closed by it; then the
// game's result; then the desk on the next day.
void PercorsoFinoAllAllStar() {
    Giocatore g(2009);
    g.passo("Modalita", [](QWidget* s) { Clic(static_cast<Modalita*>(s)->Image3); });
    g.passo("Nuovo", [](QWidget* s) {
        auto* n = static_cast<Nuovo*>(s);
        n->Text1->clear();
        test::Scrivi(n->Text1, QStringLiteral("Mario Rossi"));
        Clic(n->CasaImg[0]);
        Clic(n->SSCommand10);
    });
    // The All-Star game step by step, every other match on TV.
    g.ammettiPassoPasso();
    g.passo("PrePartita", [](QWidget* s) {
        auto* p = static_cast<PrePartita*>(s);
        if ((p->Label2->text() == QLatin1String("Tv")) == GiornoDellAllStar()) Clic(p->cmdScore);
        Clic(p->SSCommand10);
    });
    // The windows of the All-Star day, in the order the player meets them.
    QStringList finestre;
    QPointer<QWidget> ultima;
    bool allStarInTv = false;
    g.osservaSchermi([&](QWidget* s) {
        // the live match, shown here too as it ends, is written down as a modal window
        if (GiornoDellAllStar() && s->objectName() != QLatin1String("Gara")) finestre << s->objectName();
    });
    g.osservaModali([&](QWidget* m) {
        static const QStringList proprie{"Gara", "AllStarRisu"};
        if (m != ultima && proprie.contains(m->objectName()) && GiornoDellAllStar()) {
            ultima = m;
            finestre << m->objectName();
        }
        if (auto* gara = qobject_cast<Gara*>(m); gara && GiornoDellAllStar()) allStarInTv |= gara->modoTV();
        return false;
    });

    g.iniziaCarriera();
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    ASSERT_EQ(LeggiSerieSquadra(ctx().IdSquadraUtente).toString(), QStringLiteral("A"));
    const auto allStarGiocato = [] {
        return DbSav().scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = 'STAR' AND PF <> 0").arg(TabCalendario())).toInt() > 0;
    };
    g.gioca([&] { return allStarGiocato() && !GiornoDellAllStar(); }, 5000);
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    std::cout << "[percorso] All-Star: " << finestre.join(", ").toStdString() << "; fino al " << ctx().DataCorrente.testo().toStdString()
              << std::endl;
    EXPECT_EQ(finestre.join(u',').toStdString(), "PrePartita,Gara,RiepilogoGara,AllStarRisu");
    EXPECT_FALSE(allStarInTv);               // led step by step
    EXPECT_GT(g.risultatiControllati(), 0);  // the top bar on the day to come beside the results
    EXPECT_EQ(DbSav().scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra IN (997, 998)").arg(TabGiocatori())).toInt(), 0);
    EXPECT_TRUE(test::NessunaImmagineMancante());
}

void PercorsoFinoAFineStagione() {
    QElapsedTimer orologio;
    orologio.start();
    Giocatore g(2008);
    test::StradeDelNo no;
    no.tvDalRifiuto = no.coppaB = no.rifiutaOfferta = no.rifiutaSorteggi = no.restaNelClub = no.rifiutaTorneo = true;
    g.prendi(no);

    // The menu, a new career of a C1 club, the friendlies: then the desk,
    // where the preferences are looked at (the lower-series cup's display
    // stays on) and the ledger of the club submenu is left without signing
    // anything: every contract comes from the day's refusals.
    g.iniziaCarriera();
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    ASSERT_GT(ctx().SlotCarriera, 0);
    const QString girone = LeggiSerieSquadra(ctx().IdSquadraUtente).toString();
    ASSERT_TRUE(girone.startsWith(QLatin1String("C1"))) << girone.toStdString();
    EXPECT_EQ(ctx().NomeAllenatore, "Mario Rossi");
    EXPECT_GT(DbSav().scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = 'FRIE'").arg(TabCalendario())).toInt(), 0);
    EXPECT_FALSE(preferenze().NascondiCOB);
    EXPECT_TRUE(g.schermiVisti().contains("Finanze"));
    EXPECT_FALSE(g.schermiVisti().contains("DirittiTV"));
    EXPECT_FALSE(TVFirmata());

    // The season: match days through the pre-match screen and the live
    // match, results and standings, offers answered on the contracts screen.
    g.gioca([&] { return nonGiocate(girone) == 0; }, 20000);
    const auto ultimi = [&] { return g.messaggi().mid(std::max<qsizetype>(0, g.messaggi().size() - 5)).join('\n').toStdString(); };

    std::cout << "[percorso] " << orologio.elapsed() / 1000.0 << " s, fino al " << ctx().DataCorrente.testo().toStdString() << ", "
              << g.partiteGiocate() << " partite dal vivo, " << g.offerteRisposte()
              << " risposte a offerte; schermi: " << g.schermiVisti().join(", ").toStdString() << std::endl;
    for (const QString& m : g.messaggi()) std::cout << "[percorso]   " << m.toStdString() << std::endl;

    // The contracts were signed by clicks before the first match, the TV
    // rights on the screen its refusal opened.
    EXPECT_TRUE(TVFirmata() && SponsorFirmati() && TecnicoFirmato());
    for (const char* s : {"DirittiTV", "Sponsor", "Tecnico"}) EXPECT_TRUE(g.schermiVisti().contains(QLatin1String(s))) << s;
    EXPECT_TRUE(g.messaggi().contains(QStringLiteral("Finanze: E' necessario stipulare il contratto per i diritti televisivi!")));
    // An offer refused on its dialog; the lower-series cup's screen after its days.
    EXPECT_TRUE(std::any_of(g.rifiuti().cbegin(), g.rifiuti().cend(), [](const QString& r) {
        return r.startsWith(QLatin1String("Offerta: "));
    })) << g.rifiuti().join(u'\n').toStdString();
    EXPECT_TRUE(g.schermiVisti().contains(QStringLiteral("CoppaItaliaB")));
    EXPECT_TRUE(g.errore().isEmpty()) << g.errore().toStdString() << "\nultimi messaggi:\n" << ultimi();
    EXPECT_EQ(nonGiocate(girone), 0);
    for (const char* s :
         {"Menu", "Modalita", "NuovaCarriera", "Amichevoli", "Preferenze", "Finanze", "DirittiTV", "Sponsor", "Tecnico", "Numeri",
          "PrePartita", "RiepilogoGara", "Risultati", "ClassificaOld", "Contratti", "Sorteggio", "SorteggioUleb", "CoppeEuro", "CoppeUleb"})
        EXPECT_TRUE(g.schermiVisti().contains(QLatin1String(s))) << s;
    EXPECT_GE(g.partiteGiocate(), 10);
    EXPECT_GE(g.offerteRisposte(), 1);
    // The squad's and the club's screens, the brackets, the statistics, the
    // cups, the European cups (the user's club is not in them: from the
    // submenu), the market, the league and the history screens, each by its
    // own walk from the desk.
    for (const auto& percorso :
         {test::VisitaSquadra, test::VisitaSocieta, test::VisitaTabelloni, test::PercorriStatistiche, test::VisitaCoppe,
          test::VisitaCoppeEuropee, test::VisitaMercato, test::PercorriLega, test::PercorriStoria, test::PercorriRanking})
        g.visita(percorso);
    EXPECT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();

    // The post-season to the Serie A final, the season's end by its screens,
    // and the new season to its first league day: the contracts signed anew.
    const int clubPrima = ctx().IdSquadraUtente;
    // The summer's tournament (the Olympic one of 2008) after the awards:
    // the draw, then its menus and screens from the desk.
    g.gioca([] { return ctx().ModalitaNazionale; }, 20000);
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString() << "\nultimi messaggi:\n" << ultimi();
    g.visita(test::VisitaNazionali);
    g.gioca([] { return LeggiStatoFineStagione().esiste && !FineStagioneDaCompletare() && !ctx().StagioneFinita; }, 20000);
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString() << "\nultimi messaggi:\n" << ultimi();
    for (const char* s : {"Riepilogo", "CambiaSquadra", "PremiAnnuali", "TabPlayoff", "SorteggioOlimpiadi", "CalendarioOlimpiadi"})
        EXPECT_TRUE(g.schermiVisti().contains(QLatin1String(s))) << s;
    EXPECT_EQ(LeggiStatoFineStagione().anno, 2008);
    const int club = ctx().IdSquadraUtente;
    EXPECT_EQ(DbSav().scalar(QStringLiteral("SELECT SQUADRA FROM UTENTI WHERE ID = ?"), {ctx().SlotCarriera}).toInt(), club);
    const QString nuovoGirone = LeggiSerieSquadra(club).toString();
    g.gioca(
        [&] {
            return DbSav()
                       .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = ? AND PF <> 0 AND Data > '2008-08-01'")
                                   .arg(TabCalendario()),
                               {nuovoGirone})
                       .toInt() > 0;
        },
        2000);
    EXPECT_TRUE(g.errore().isEmpty()) << g.errore().toStdString() << "\nultimi messaggi:\n" << ultimi();
    EXPECT_TRUE(TVFirmata() && SponsorFirmati() && TecnicoFirmato());
    // Past the awards: the summer's draw, then season 2's friendlies planner.
    EXPECT_LT(g.schermiVisti().indexOf(QStringLiteral("PremiAnnuali")), g.schermiVisti().indexOf(QStringLiteral("SorteggioOlimpiadi")));
    EXPECT_GE(g.passiEseguiti(QStringLiteral("Amichevoli")), 2);
    // no day ran behind a planner, none offered a day already played
    EXPECT_EQ(g.plannerControllati(), g.passiEseguiti(QStringLiteral("Amichevoli")));
    // nothing of the desk acted behind a screen of the season's end; the
    // top bar named the day to come beside every day's results
    int fineStagione = 0;
    for (const char* s : {"Riepilogo", "CambiaSquadra", "RinnContratti", "ConvocazioniRoster", "PremiAnnuali"})
        fineStagione += g.passiEseguiti(QLatin1String(s));
    EXPECT_GE(fineStagione, 3);
    EXPECT_EQ(g.fineStagioneControllate(), fineStagione);
    EXPECT_GT(g.risultatiControllati(), 10);
    // The other clubs' offers declined: he coaches the same club.
    EXPECT_TRUE(std::any_of(g.rifiuti().cbegin(), g.rifiuti().cend(), [](const QString& r) {
        return r.startsWith(QLatin1String("CambiaSquadra: "));
    })) << g.rifiuti().join(u'\n').toStdString();
    EXPECT_EQ(club, clubPrima);

    // Season 2 on to its European draws: watched last season, declined now;
    // the groups are drawn all the same and no draw screen opens.
    const int sorteggiVisti = g.modaliAperte(QStringLiteral("Sorteggio")) + g.modaliAperte(QStringLiteral("SorteggioUleb"));
    g.gioca([&] { return g.rifiuti().filter(QStringLiteral("Volete assistere al sorteggio")).size() >= 2; }, 400);
    EXPECT_TRUE(g.errore().isEmpty()) << g.errore().toStdString() << "\nultimi messaggi:\n" << ultimi();
    EXPECT_EQ(g.rifiuti().filter(QStringLiteral("Volete assistere al sorteggio")).size(), 2) << g.rifiuti().join(u'\n').toStdString();
    EXPECT_EQ(g.modaliAperte(QStringLiteral("Sorteggio")) + g.modaliAperte(QStringLiteral("SorteggioUleb")), sorteggiVisti);
    for (const char* gironi : {"EU1%", "UL1%"})
        EXPECT_GT(DbSav()
                      .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie LIKE ? AND Data > '2008-08-01'").arg(TabCalendario()),
                              {QLatin1String(gironi)})
                      .toInt(),
                  0)
            << gironi;
    for (const QString& r : g.rifiuti()) std::cout << "[percorso] no: " << r.toStdString() << std::endl;
    std::cout << "[percorso] fine stagione: " << orologio.elapsed() / 1000.0 << " s, club " << clubPrima << " -> " << club << " ("
              << nuovoGirone.toStdString() << "), fino al " << ctx().DataCorrente.testo().toStdString()
              << "; schermi: " << g.schermiVisti().join(", ").toStdString() << std::endl;

    EXPECT_TRUE(test::NessunaImmagineMancante());
}

}  // namespace
