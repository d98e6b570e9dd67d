// A user's match day on screen, on a real career: the pre-match screen with
// its clubs, players, head-to-head and referees; Back and Continue; the live
// match; the results and the standings screens.
#include "career/Avvio.h"
#include "career/CreazioneCarriera.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "engine/Partita.h"
#include "engine/screens/Gara.h"
#include "frame/Ricostruzione.h"
#include "league/TabellaClassifica.h"
#include "league/screens/ClassificaOld.h"
#include "league/screens/Risultati.h"
#include "league/screens/SelettoreSerie.h"
#include "matchday/CollegaGioco.h"
#include "matchday/Giornata.h"
#include "matchday/UtenteAutomatico.h"
#include "platform/base/Casuale.h"
#include "platform/db/Database.h"
#include "platform/ui/Immagine.h"
#include "prematch/InfoPrePartita.h"
#include "prematch/PreferenzeGara.h"
#include "prematch/screens/PrePartita.h"
#include "prematch/screens/SchermiPartita.h"
#include "support/AppSchermi.h"
#include "support/Supporto.h"

#include "support/CarrieraDiProva.h"
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QLabel>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

class GiornataSchermiTest : public ::testing::Test {
protected:
    void SetUp() override {
        utente = test::AvviaCarrieraDiProva();
        ASSERT_GT(ctx().SlotCarriera, 0);
        RegistraSchermiPartita();
        // The live match played on the screen without its modal loop.
        agganciGiornata().partitaLive = [this](Partita& p) {
            Gara g(p, desk.desk());
            for (int i = 0; i < 3000 && !g.terminata(); ++i) {
                const auto prima = autopilota().messaggi().size();
                g.Continua();
                if (autopilota().messaggi().size() > prima) p.CambiObbligatoriUtente(false);
            }
            risultato = {p.PuntiCasa, p.PuntiOspiti};
            spettatori = g.Label12->text();
            quarti = 0;
            for (int q = 0; q < 5; ++q) quarti += g.Casa[static_cast<size_t>(q)]->text().toDouble() + g.Fuori[static_cast<size_t>(q)]->text().toDouble();
        };
    }
    void TearDown() override {
        agganciGiornata().partitaLive = nullptr;
        test::ChiudiCarrieraDiProva();
    }
    // Plays through the autopilot until the user's club has a league match today.
    void finoAllaPartitaDiCampionato() {
        porte().schermi = &autopilota();
        for (int i = 0; i < 200; ++i) {
            const Pannelli p = RicostruisciPannelli();
            if (p.partita.giocaOggi && p.partita.serie.startsWith("C1") && p.partita.serie.size() == 3) break;
            if (p.partita.giocaOggi) PreparaPartitaUtente();
            ASSERT_EQ(ProseguiGiornata(), EsitoProsegui::Giocato);
        }
        porte().schermi = &RegistroSchermi::istanza();
    }
    int conta(const QString& sql, const Parametri& p = {}) { return DbSav().scalar(sql, p).toInt(); }

    test::CartellaGioco cartella{true};
    test::DeskDiProva desk;
    int utente = 0;
    std::pair<double, double> risultato{0, 0};
    double quarti = -1;
    QString spettatori;
};

TEST_F(GiornataSchermiTest, AUserMatchDayFromThePreMatchScreenToTheStandings) {
    finoAllaPartitaDiCampionato();
    const Pannelli pan = RicostruisciPannelli();
    ASSERT_TRUE(pan.partita.giocaOggi);
    PreparaPartitaUtente();
    const Data giorno = ctx().DataCorrente;
    const QString g = Tab("Giocatori_"), cal = Tab("Calendario_");
    Cursore oggi = DbSav().query(QStringLiteral("SELECT Casa, Ospiti FROM %1 WHERE Vista = ? AND Data = ? AND PF = 0").arg(cal),
                                 {utente, ctx().DataCorrente.iso()});
    ASSERT_TRUE(oggi.next());
    const int casa = oggi["Casa"].toInt(), ospiti = oggi["Ospiti"].toInt();
    const int avversario = casa == utente ? ospiti : casa;
    // Two injured players of the opponent, outside his twelve.
    DbSav().exec(QStringLiteral("UPDATE %1 SET DATAINF = '2030-01-15' WHERE Id IN (SELECT Id FROM %1 WHERE Squadra = ? ORDER BY Forza LIMIT 2)").arg(g),
                 {avversario});
    const QString posizUtente = [&] {
        QStringList s;
        Cursore q = DbSav().query(QStringLiteral("SELECT Posiz FROM %1 WHERE Squadra = ? ORDER BY Id").arg(g), {utente});
        while (q.next()) s << q["Posiz"].toString();
        return s.join(',');
    }();
    QFile::remove(PercorsoPreferenzePrePartita());

    // The advance opens the pre-match screen.
    ASSERT_EQ(ProseguiGiornata(), EsitoProsegui::PrePartita);
    auto* pre = qobject_cast<PrePartita*>(desk.schermo("PrePartita"));
    ASSERT_NE(pre, nullptr);
    const QString nomeCasa = DbSav().scalar(QStringLiteral("SELECT Squadra FROM %1 WHERE Id = ?").arg(Tab("Squadre_")), {casa}).toString();
    EXPECT_TRUE(pre->Pannelli[0].Nome->text().contains(nomeCasa));
    for (int lato = 0; lato < 2; ++lato) {
        const PannelloSquadra& s = lato == 0 ? pre->dati().Casa : pre->dati().Ospiti;
        const int attesi = conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra = ? AND DATAINF IS NULL AND Forma <> 0 AND Posiz BETWEEN 1 AND 12").arg(g),
                                 {s.Id});
        EXPECT_EQ(static_cast<int>(s.Disponibili.size()), attesi);
        if (s.Id == utente) {
            // The careful user's line-up puts every fit player of his squad, up to twelve, in the twelve.
            const int inForma = conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra = ? AND DATAINF IS NULL AND Forma <> 0").arg(g), {utente});
            EXPECT_EQ(attesi, std::min(12, inForma));
        }
        const size_t ultimo = s.Disponibili.size() - 1;
        EXPECT_EQ(pre->Pannelli[static_cast<size_t>(lato)].Disponibili[ultimo]->text(), s.Disponibili[ultimo].Cognome);
        EXPECT_GT(s.Media, 0);
    }
    const PannelloSquadra& avv = casa == avversario ? pre->dati().Casa : pre->dati().Ospiti;
    const auto& pannelloAvv = pre->Pannelli[casa == avversario ? 0 : 1];
    ASSERT_GE(avv.Indisponibili.size(), 2u);
    EXPECT_LE(avv.Indisponibili.size(), 5u);
    EXPECT_EQ(pannelloAvv.Infortuni[0]->toolTip(), QStringLiteral("Infortunato fino al 15/01/2030"));
    EXPECT_EQ(pannelloAvv.Indisponibili[0]->text(), avv.Indisponibili[0].Cognome);
    const auto prec = ContaPrecedenti(DbSav(), casa, ospiti);
    EXPECT_EQ(pre->Precedenti->text(), QStringLiteral("Precedenti: %1 - %2").arg(prec[0]).arg(prec[1]));
    for (QLabel* a : pre->Arbitro) EXPECT_FALSE(a->text().isEmpty());
    const QString primoArbitro = pre->Arbitro[0]->text();
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Chiave = 'ARBITRO'").arg(Tab("Tab_"))), 1);
    // The defaults of a first run: interval mode, "10_00", replays on.
    EXPECT_EQ(pre->Label2->text(), QStringLiteral("Step"));
    EXPECT_EQ(pre->lblMinuti->text() + pre->lblSecondi->text(), QStringLiteral("1000"));
    EXPECT_EQ(pre->SoloQui->toolTip(), QStringLiteral("Cambi automatici: ON"));

    // Back changes nothing but the opponent's line-up.
    pre->Indietro();
    EXPECT_EQ(desk.schermo("PrePartita"), nullptr);
    EXPECT_FALSE(QFile::exists(PercorsoPreferenzePrePartita()));
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Vista = ? AND Data = ? AND PF = 0").arg(cal), {utente, ctx().DataCorrente.iso()}), 1);
    const QString posizDopo = [&] {
        QStringList s;
        Cursore q = DbSav().query(QStringLiteral("SELECT Posiz FROM %1 WHERE Squadra = ? ORDER BY Id").arg(g), {utente});
        while (q.next()) s << q["Posiz"].toString();
        return s.join(',');
    }();
    EXPECT_EQ(posizDopo, posizUtente);

    // The same day again: the same referees; Continue stores the options and plays.
    ASSERT_EQ(ProseguiGiornata(), EsitoProsegui::PrePartita);
    pre = qobject_cast<PrePartita*>(desk.schermo("PrePartita"));
    ASSERT_NE(pre, nullptr);
    EXPECT_EQ(pre->Arbitro[0]->text(), primoArbitro);
    pre->Meno();  // "08_00"
    pre->CambiaSoloQui();
    EXPECT_EQ(pre->SoloQui->toolTip(), QStringLiteral("Cambi automatici: OFF"));
    autopilota().svuota();
    pre->Continua();
    EXPECT_EQ(statoGiornata().OpzioniUtente.VelocitaPartita, 32);
    EXPECT_TRUE(statoGiornata().OpzioniUtente.CambiAutomatici);
    EXPECT_TRUE(statoGiornata().OpzioniUtente.ModalitaStep);
    const PreferenzePrePartita pref = LeggiPreferenzePrePartita(PercorsoPreferenzePrePartita());
    EXPECT_FALSE(pref.ModoTV);
    EXPECT_TRUE(pref.AzioniLive);
    EXPECT_EQ(pref.IndiceDurata, 6);
    EXPECT_EQ(pref.SoloQui, QStringLiteral("Vero"));
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Chiave = 'ARBITRO'").arg(Tab("Tab_"))), 0);
    // The live match was played to its end and its result stored.
    Cursore r = DbSav().query(QStringLiteral("SELECT PF, PS FROM %1 WHERE Casa = ? AND Ospiti = ? AND Data = ?").arg(cal),
                              {casa, ospiti, giorno.iso()});
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r["PF"].toDouble(), risultato.first);
    EXPECT_EQ(r["PS"].toDouble(), risultato.second);
    EXPECT_EQ(quarti, risultato.first + risultato.second);
    // The crowd of the user's match is on the scoreboard.
    EXPECT_NE(spettatori, QStringLiteral("n.d."));
    EXPECT_FALSE(spettatori.isEmpty());

    // The results screen lists the day's games with their MVPs.
    auto* ris = qobject_cast<Risultati*>(desk.schermo("Risultati"));
    ASSERT_NE(ris, nullptr);
    EXPECT_EQ(ris->serieVisualizzata(), pan.partita.serie);
    const int giocate = conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = ? AND Data = ? AND PF > 0").arg(cal),
                              {pan.partita.serie, giorno.iso()});
    ASSERT_GT(giocate, 0);
    EXPECT_EQ(static_cast<int>(ris->vista().Righe.size()), std::min(giocate, 9));
    for (size_t i = 0; i < ris->vista().Righe.size(); ++i) {
        EXPECT_FALSE(ris->lblNome[i]->text().isEmpty()) << i;
        EXPECT_FALSE(ris->DescrMVP[i]->text().isEmpty()) << i;
        EXPECT_EQ(ris->Label3[i]->text().toInt(), ris->vista().Righe[i].PF);
    }
    EXPECT_TRUE(ris->TitoloVerde->text().endsWith(QStringLiteral(" Giornata")));
    // Continue: the standings of that group (the day is already whole).
    ris->Continua();
    auto* cl = qobject_cast<ClassificaOld*>(desk.schermo("ClassificaOld"));
    ASSERT_NE(cl, nullptr);
    EXPECT_EQ(cl->vista().Serie, pan.partita.serie);
    ASSERT_EQ(cl->Tabella->rowCount(), 16);
    for (int riga = 0; riga < 16; ++riga) {
        const RigaClassifica& x = cl->vista().Righe[static_cast<size_t>(riga)];
        EXPECT_EQ(cl->Tabella->item(riga, 0)->background().color(), ClassificaOld::ColoreZona(riga < 8 ? ZonaClassifica::Playoff : ZonaClassifica::Nessuna));
        EXPECT_EQ(x.Ultime.size(), std::min(x.G, 4));
        EXPECT_EQ(cl->Tabella->item(riga, 10)->text(), x.Ultime);
        if (riga > 0) {
            const RigaClassifica& prima = cl->vista().Righe[static_cast<size_t>(riga - 1)];
            EXPECT_TRUE(prima.V > x.V || (prima.V == x.V && prima.Diff >= x.Diff));
        }
    }
    // The series buttons switch the table.
    cl->Selettore->premi(3, "C");
    EXPECT_EQ(cl->vista().Serie, QStringLiteral("B2C"));
    EXPECT_EQ(cl->Tabella->rowCount(), 14);
    EXPECT_EQ(cl->Tabella->item(13, 0)->background().color(), ClassificaOld::ColoreZona(ZonaClassifica::Playout));
    cl->Continua();
    EXPECT_EQ(desk.schermo("ClassificaOld"), nullptr);
}

TEST(SelettoreSerie, ButtonsWriteTheirCodes) {
    EXPECT_EQ(CodiceSelettore(0, ""), QStringLiteral("A"));
    EXPECT_EQ(CodiceSelettore(1, ""), QStringLiteral("A2"));
    EXPECT_EQ(CodiceSelettore(2, "A"), QStringLiteral("B1A"));
    EXPECT_EQ(CodiceSelettore(2, "C"), QStringLiteral("B1B"));  // any other letter is group B
    EXPECT_EQ(CodiceSelettore(3, "d"), QStringLiteral("B2D"));
    EXPECT_EQ(CodiceSelettore(4, "H"), QStringLiteral("C1H"));
}

TEST(TabellaClassifica, ZonesTitlesAndTheOpeningCode) {
    struct Caso {
        const char* serie;
        int pos;
        ZonaClassifica zona;
    };
    for (const Caso& c : {Caso{"A", 8, ZonaClassifica::Playoff}, Caso{"A", 16, ZonaClassifica::Nessuna}, Caso{"A", 17, ZonaClassifica::Retrocessione},
                          Caso{"A2", 1, ZonaClassifica::Promozione}, Caso{"A2", 9, ZonaClassifica::Playoff}, Caso{"A2", 15, ZonaClassifica::Retrocessione},
                          Caso{"B1A", 9, ZonaClassifica::Playout}, Caso{"B2D", 8, ZonaClassifica::Playoff}, Caso{"C1C", 16, ZonaClassifica::Nessuna}})
        EXPECT_EQ(ZonaPosizione(c.serie, c.pos), c.zona) << c.serie << c.pos;
    EXPECT_EQ(SerieInizialeClassifica("A2QP"), QStringLiteral("A2"));
    EXPECT_EQ(SerieInizialeClassifica("B1QP"), QStringLiteral("A"));
    EXPECT_EQ(SerieInizialeClassifica("CIS"), QStringLiteral("A"));
    EXPECT_EQ(SerieInizialeClassifica("C1G"), QStringLiteral("C1G"));
    EXPECT_EQ(TitoloRisultati("C1A", "Serie C1", 12), QStringLiteral("Serie C1 12 Giornata"));
    EXPECT_EQ(TitoloRisultati("B2QP", "Play-off", 3), QStringLiteral("Play-off Gara 3"));
    EXPECT_EQ(TitoloRisultati("CI", "Coppa", 1), QStringLiteral("Coppa 1"));
    RigaClassifica r;
    r.Diff = 5;
    EXPECT_EQ(r.TestoDiff(), QStringLiteral("+5"));
    r.Diff = 0;
    EXPECT_EQ(r.TestoDiff(), QStringLiteral("0"));
    r.Diff = -3;
    EXPECT_EQ(r.TestoDiff(), QStringLiteral("-3"));
}

}  // namespace

TEST_F(GiornataSchermiTest, ResultsWithoutAnyPlayedGameShowAnEmptyList) {
    porte().schermi = &RegistroSchermi::istanza();
    const VistaRisultati v = CaricaRisultati(DbSav(), "A2");
    EXPECT_TRUE(v.Righe.empty());
    EXPECT_EQ(v.Consegna, ConsegnaRisultati::Nessuna);
    const VistaRisultati g = CaricaRisultati(DbSav(), "B2C");  // a group without games: the bracket
    EXPECT_EQ(g.Consegna, ConsegnaRisultati::TabPlayoff);
    // On screen the hand-over opens the bracket.
    autopilota().svuota();
    auto* r = new Risultati("B2C", desk.desk());
    r->show();
    test::Elabora();
    EXPECT_EQ(desk.schermo("Risultati"), nullptr);
    ASSERT_EQ(autopilota().schermi().size(), 1);
    EXPECT_EQ(autopilota().schermi()[0].nome, QStringLiteral("TabPlayoff"));
}

TEST_F(GiornataSchermiTest, PreMatchOptionsFromAStoredFileAndTheirLimits) {
    cartella.scrivi("DATA/pref.vrn", "Vero\r\nFalso\r\n2\r\nVero\r\nVero\r\n");
    const int altro = conta(QStringLiteral("SELECT Id FROM %1 WHERE Serie = 'C1A' AND Id <> ? ORDER BY Id LIMIT 1").arg(Tab("Squadre_")), {utente});
    PrePartita pre(utente, altro, "FRIE", desk.desk());
    EXPECT_EQ(pre.Label2->text(), QStringLiteral("Tv"));
    EXPECT_EQ(pre.lblVelocita->text(), QStringLiteral("Veloce"));
    EXPECT_EQ(pre.SoloQui->toolTip(), QStringLiteral("Cambi automatici: OFF"));
    // A friendly: no radio page whatever the file says.
    EXPECT_FALSE(pre.cmdRadio->isEnabled());
    EXPECT_EQ(pre.cmdRadio->toolTip(), QStringLiteral("VudizUvuvid non disponibile per questo evento"));
    EXPECT_FALSE(pre.Image11->isVisibleTo(&pre));
    pre.Piu();  // at "Veloce": nothing
    EXPECT_EQ(pre.lblVelocita->text(), QStringLiteral("Veloce"));
    pre.Meno();
    EXPECT_EQ(pre.lblVelocita->text(), QStringLiteral("Normale"));
    SceltePrePartita s = pre.scelte();
    OpzioniGara o = OpzioniDaScelte(s);
    EXPECT_EQ(o.VelocitaPartita, 99);
    EXPECT_EQ(o.LivelloVelocita, 2);
    EXPECT_FALSE(o.ModalitaStep);
    EXPECT_FALSE(o.ModoRadio);
    // Interval mode keeps row 2; at "01_00" minus does nothing.
    pre.CambiaModo();
    EXPECT_EQ(pre.lblMinuti->text() + pre.lblSecondi->text(), QStringLiteral("0200"));
    pre.Meno();
    pre.Meno();
    EXPECT_EQ(pre.lblMinuti->text() + pre.lblSecondi->text(), QStringLiteral("0100"));
    pre.CambiaModo();
    EXPECT_EQ(pre.lblVelocita->text(), QStringLiteral("Normale"));  // both indexes kept
    pre.CambiaModo();
    s = pre.scelte();
    EXPECT_EQ(OpzioniDaScelte(s).VelocitaPartita, 4);
    EXPECT_FALSE(OpzioniDaScelte(s).ModalitaStep);  // replays were off in the file
    // A right click on a court spot without a player opens nothing and fails nothing.
    for (Immagine* m : pre.Pannelli[0].Maglie) QTest::mouseClick(m, Qt::RightButton);
}

TEST_F(GiornataSchermiTest, LastFourResultsOfTheLeagueOnlyWithTheirStreak) {
    const QString cal = Tab("Calendario_");
    const int altro = conta(QStringLiteral("SELECT Id FROM %1 WHERE Serie = 'C1A' AND Id <> ? ORDER BY Id LIMIT 1").arg(Tab("Squadre_")), {utente});
    const auto gara = [&](const char* data, int casa, int ospiti, int pf, int ps, const char* serie) {
        DbSav().exec(QStringLiteral("INSERT INTO %1 (Data, Gio, Serie, Casa, Ospiti, PF, PS) VALUES (?, 1, ?, ?, ?, ?, ?)").arg(cal),
                     {data, serie, casa, ospiti, pf, ps});
    };
    gara("2007-10-01", utente, altro, 60, 70, "C1A");  // oldest: a home defeat, out of the four
    gara("2007-10-08", altro, utente, 60, 70, "C1A");  // away win
    gara("2007-10-09", utente, altro, 90, 70, "CB");   // a cup game: never listed
    gara("2007-10-15", utente, altro, 80, 70, "C1A");  // home win
    gara("2007-10-22", altro, utente, 80, 81, "C1A");  // away win
    gara("2007-10-29", utente, altro, 99, 70, "C1A");  // home win
    VistaClassifica v = CaricaClassifica(DbSav(), "C1A");
    ASSERT_EQ(v.Righe.size(), 16u);
    for (const RigaClassifica& r : v.Righe) {
        if (r.Id == utente) {
            EXPECT_EQ(r.Ultime, QStringLiteral("vVvV"));
            EXPECT_EQ(r.Striscia, 1);
            EXPECT_TRUE(r.Utente);
        } else if (r.Id == altro) {
            EXPECT_EQ(r.Ultime, QStringLiteral("PpPp"));
            EXPECT_EQ(r.Striscia, -1);
        }
    }
    EXPECT_EQ(v.Giornata, QStringLiteral("1 Giornata"));
    EXPECT_EQ(v.Titolo, QStringLiteral("Serie C1 - Girone A"));
}

TEST_F(GiornataSchermiTest, StandingsAreTitledWithTheCompetitionsNameInTheBaseData) {
    const struct { const char* serie; const char* titolo; } casi[] = {
        {"A", "Serie A"}, {"A2", "Serie A2"}, {"B1B", "Serie B1 - Girone B"}, {"B2C", "Serie B2 - Girone C"}, {"C1H", "Serie C1 - Girone H"}};
    for (const auto& c : casi) {
        EXPECT_EQ(CaricaClassifica(DbSav(), c.serie).Titolo, QString::fromUtf8(c.titolo)) << c.serie;
        EXPECT_EQ(LeggiDescrizioneSerie(c.serie).toString(), QString::fromUtf8(c.titolo)) << c.serie;
    }
}

// Pictures of the screens for a person to look at: set CORVANA_SCHERMATE to a
// folder and run under a display.
TEST_F(GiornataSchermiTest, Schermate) {
    if (!test::SchermateRichieste()) GTEST_SKIP();
    cartella.copiaGrafica();
    finoAllaPartitaDiCampionato();
    PreparaPartitaUtente();
    desk.desk()->resize(1280, 860);
    ASSERT_EQ(ProseguiGiornata(), EsitoProsegui::PrePartita);
    auto* pre = qobject_cast<PrePartita*>(desk.schermo("PrePartita"));
    ASSERT_NE(pre, nullptr);
    test::Elabora();
    test::SalvaSchermata(pre, "1_prepartita.png");
    agganciGiornata().partitaLive = [this](Partita& p) {
        Gara g(p, desk.desk());
        g.show();
        bool meta = false;
        for (int i = 0; i < 3000 && !g.terminata(); ++i) {
            const auto prima = autopilota().messaggi().size();
            g.Continua();
            if (autopilota().messaggi().size() > prima) p.CambiObbligatoriUtente(false);
            if (!meta && p.Minuti() >= 24) {
                meta = true;
                g.Movimento(3);
                QMetaObject::invokeMethod(g.TimerDett, "timeout");  // the panel's delay runs out
                test::Elabora();
                test::SalvaSchermata(&g, "2_gara_meta.png");
                g.Spegni();
            }
        }
        test::Elabora();
        test::SalvaSchermata(&g, "3_gara_fine.png");
    };
    pre->Continua();
    auto* ris = desk.schermo("Risultati");
    ASSERT_NE(ris, nullptr);
    test::Elabora();
    test::SalvaSchermata(ris, "4_risultati.png");
    qobject_cast<Risultati*>(ris)->Continua();
    auto* cl = desk.schermo("ClassificaOld");
    ASSERT_NE(cl, nullptr);
    test::Elabora();
    test::SalvaSchermata(cl, "5_classifica.png");
}
