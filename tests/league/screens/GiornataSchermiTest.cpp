// A user's match day on screen, on a career the player began from the main
// menu and played by clicks to its first league day: the pre-match screen
// with its clubs, players, head-to-head and referees; Back and Continue; the
// live match; the results and the standings screens.
#include "career/Avvio.h"
#include "career/CreazioneCarriera.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "engine/Partita.h"
#include "engine/screens/Gara.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/Gironi.h"
#include "league/TabellaClassifica.h"
#include "league/screens/ClassificaOld.h"
#include "league/screens/Risultati.h"
#include "league/screens/SelettoreSerie.h"
#include "matchday/CollegaGioco.h"
#include "matchday/Giornata.h"
#include "platform/base/Casuale.h"
#include "platform/db/Database.h"
#include "platform/ui/Immagine.h"
#include "playoffs/screens/SchermiPlayoff.h"
#include "prematch/InfoPrePartita.h"
#include "prematch/PreferenzeGara.h"
#include "prematch/screens/PrePartita.h"
#include "prematch/screens/SchermiPartita.h"
#include "support/AppSchermi.h"
#include "support/Supporto.h"

#include "support/CarrieraDiProva.h"
#include "support/Giocatore.h"
#include "support/Modali.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

int Conta(const QString& sql, const Parametri& p = {}) { return DbSav().scalar(sql, p).toInt(); }

class GiornataSchermiTest : public ::testing::Test {
protected:
    void SetUp() override {
        utente = test::AvviaCarrieraDiProva();
        ASSERT_GT(ctx().SlotCarriera, 0);
        RegistraSchermiPartita();
    }
    void TearDown() override { test::ChiudiCarrieraDiProva(); }

    test::CartellaGioco cartella{true};
    test::DeskDiProva desk;
    int utente = 0;
};

// The user's league day: its clubs, group and date.
struct GiornoDiCampionato {
    int utente = 0, casa = 0, ospiti = 0, avversario = 0;
    QString serie;
    Data giorno;
};

bool SerieDiCampionato(const QString& s) { return s.startsWith(QLatin1String("C1")) && s.size() == 3; }

// The league day of the user's club, reached by the player's clicks from the
// main menu and made ready by him on the squad screen (the open offers
// answered, the automatic order); two of the opponent's players injured by
// hand.
void FinoAllaPartitaDiCampionato(test::Giocatore& g, GiornoDiCampionato& d) {
    g.iniziaCarriera();
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    ASSERT_TRUE(g.giocaFinoAllaPartita(SerieDiCampionato, 3000)) << g.errore().toStdString();
    ASSERT_TRUE(statoFrame().partita.giocaOggi);
    // From the squad screen: the open offers answered, the automatic order.
    ASSERT_TRUE(g.preparaPartita()) << g.errore().toStdString();
    ASSERT_TRUE(g.schermiVisti().contains(QStringLiteral("Rosa")));
    d.utente = ctx().IdSquadraUtente;
    d.serie = statoFrame().partita.serie;
    d.giorno = ctx().DataCorrente;
    Cursore oggi = DbSav().query(QStringLiteral("SELECT Casa, Ospiti FROM %1 WHERE Vista = ? AND Data = ? AND PF = 0").arg(TabCalendario()),
                                 {d.utente, d.giorno.iso()});
    ASSERT_TRUE(oggi.next());
    d.casa = oggi["Casa"].toInt();
    d.ospiti = oggi["Ospiti"].toInt();
    d.avversario = d.casa == d.utente ? d.ospiti : d.casa;
    // Two injured players of the opponent, outside his twelve.
    DbSav().exec(
        QStringLiteral("UPDATE %1 SET DATAINF = '2030-01-15' WHERE Id IN (SELECT Id FROM %1 WHERE Squadra = ? ORDER BY Forza LIMIT 2)")
            .arg(TabGiocatori()),
        {d.avversario});
    // The pre-match options as on a first run.
    QFile::remove(PercorsoPreferenzePrePartita());
}

// The minus of the match length, a sign without a name of its own.
Immagine* TastoMeno(PrePartita* pre) {
    for (Immagine* i : pre->findChildren<Immagine*>())
        if (i->text() == QStringLiteral(" − ")) return i;
    return nullptr;
}

QString PosizioniSquadra(int squadra) {
    QStringList s;
    Cursore q = DbSav().query(QStringLiteral("SELECT Posiz FROM %1 WHERE Squadra = ? ORDER BY Id").arg(TabGiocatori()), {squadra});
    while (q.next()) s << q["Posiz"].toString();
    return s.join(',');
}

void PartitaDiCampionato() {
    test::Giocatore g(11);
    GiornoDiCampionato d;
    FinoAllaPartitaDiCampionato(g, d);
    if (::testing::Test::HasFatalFailure()) return;
    const int utente = d.utente, casa = d.casa, ospiti = d.ospiti, avversario = d.avversario;
    const Data giorno = d.giorno;
    const QString gio = TabGiocatori(), cal = TabCalendario();
    const QString posizUtente = PosizioniSquadra(utente);

    // The advance opens the pre-match screen.
    auto* pre = qobject_cast<PrePartita*>(g.giocaFinoA(QStringLiteral("PrePartita"), 5));
    ASSERT_NE(pre, nullptr) << g.errore().toStdString();
    ASSERT_EQ(ctx().DataCorrente, giorno);
    const QString nomeCasa = DbSav().scalar(QStringLiteral("SELECT Squadra FROM %1 WHERE Id = ?").arg(TabSquadre()), {casa}).toString();
    EXPECT_TRUE(pre->Pannelli[0].Nome->text().contains(nomeCasa));
    for (int lato = 0; lato < 2; ++lato) {
        const PannelloSquadra& s = lato == 0 ? pre->dati().Casa : pre->dati().Ospiti;
        const int attesi =
            Conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra = ? AND DATAINF IS NULL AND Forma <> 0 AND Posiz BETWEEN 1 AND 12")
                      .arg(gio),
                  {s.Id});
        EXPECT_EQ(static_cast<int>(s.Disponibili.size()), attesi);
        if (s.Id == utente) {
            // The squad's automatic order puts every fit player of his squad, up to twelve, in the twelve.
            const int inForma =
                Conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra = ? AND DATAINF IS NULL AND Forma <> 0").arg(gio), {utente});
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
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Chiave = 'ARBITRO'").arg(TabImpostazioni())), 1);
    // The defaults of a first run: interval mode, "10_00", replays on.
    EXPECT_EQ(pre->Label2->text(), QStringLiteral("Step"));
    EXPECT_EQ(pre->lblMinuti->text() + pre->lblSecondi->text(), QStringLiteral("1000"));
    EXPECT_EQ(pre->SoloQui->toolTip(), QStringLiteral("Cambi automatici: ON"));

    // Back changes nothing but the opponent's line-up.
    test::Clicca(pre->SSCommand1);
    EXPECT_EQ(g.schermo(QStringLiteral("PrePartita")), nullptr);
    EXPECT_FALSE(QFile::exists(PercorsoPreferenzePrePartita()));
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Vista = ? AND Data = ? AND PF = 0").arg(cal),
                    {utente, ctx().DataCorrente.iso()}),
              1);
    EXPECT_EQ(PosizioniSquadra(utente), posizUtente);

    // The same day again: the same referees; Continue stores the options and
    // plays, the live match interval by interval.
    pre = qobject_cast<PrePartita*>(g.giocaFinoA(QStringLiteral("PrePartita"), 5));
    ASSERT_NE(pre, nullptr) << g.errore().toStdString();
    ASSERT_EQ(ctx().DataCorrente, giorno);
    EXPECT_EQ(pre->Arbitro[0]->text(), primoArbitro);
    test::Clicca(TastoMeno(pre));  // "08_00"
    test::Clicca(pre->SoloQui);
    EXPECT_EQ(pre->SoloQui->toolTip(), QStringLiteral("Cambi automatici: OFF"));
    std::pair<double, double> risultato{0, 0};
    double quarti = -1;
    QString spettatori;
    g.ammettiPassoPasso();
    g.osservaModali([&](QWidget* m) {
        auto* gara = qobject_cast<Gara*>(m);
        if (gara && gara->terminata()) {
            const Partita& p = gara->partita();
            risultato = {p.PuntiCasa, p.PuntiOspiti};
            spettatori = gara->Label12->text();
            quarti = 0;
            for (size_t q = 0; q < 5; ++q) quarti += gara->Casa[q]->text().toDouble() + gara->Fuori[q]->text().toDouble();
        }
        return false;  // the player goes on
    });
    test::Clicca(pre->SSCommand10);
    auto* ris = qobject_cast<Risultati*>(g.giocaFinoA(QStringLiteral("Risultati"), 10));
    ASSERT_NE(ris, nullptr) << g.errore().toStdString();
    EXPECT_EQ(statoGiornata().OpzioniUtente.VelocitaPartita, 32);
    EXPECT_TRUE(statoGiornata().OpzioniUtente.CambiAutomatici);
    EXPECT_TRUE(statoGiornata().OpzioniUtente.ModalitaStep);
    const PreferenzePrePartita pref = LeggiPreferenzePrePartita(PercorsoPreferenzePrePartita());
    EXPECT_FALSE(pref.ModoTV);
    EXPECT_TRUE(pref.AzioniLive);
    EXPECT_EQ(pref.IndiceDurata, 6);
    EXPECT_EQ(pref.SoloQui, QStringLiteral("Vero"));
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Chiave = 'ARBITRO'").arg(TabImpostazioni())), 0);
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
    EXPECT_EQ(ris->serieVisualizzata(), d.serie);
    const int giocate =
        Conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = ? AND Data = ? AND PF > 0").arg(cal), {d.serie, giorno.iso()});
    ASSERT_GT(giocate, 0);
    EXPECT_EQ(static_cast<int>(ris->vista().Righe.size()), std::min(giocate, 9));
    for (size_t i = 0; i < ris->vista().Righe.size(); ++i) {
        EXPECT_FALSE(ris->lblNome[i]->text().isEmpty()) << i;
        EXPECT_FALSE(ris->DescrMVP[i]->text().isEmpty()) << i;
        EXPECT_EQ(ris->Label3[i]->text().toInt(), ris->vista().Righe[i].PF);
    }
    EXPECT_TRUE(ris->TitoloVerde->text().endsWith(QStringLiteral(" Giornata")));
    // Continue: the standings of that group (the day is already whole).
    test::Clicca(ris->SSCommand10);
    auto* cl = qobject_cast<ClassificaOld*>(g.schermo(QStringLiteral("ClassificaOld")));
    ASSERT_NE(cl, nullptr);
    EXPECT_EQ(cl->vista().Serie, d.serie);
    ASSERT_EQ(cl->Tabella->rowCount(), 16);
    for (int riga = 0; riga < 16; ++riga) {
        const RigaClassifica& x = cl->vista().Righe[static_cast<size_t>(riga)];
        EXPECT_EQ(cl->Tabella->item(riga, 0)->background().color(),
                  ClassificaOld::ColoreZona(riga < 8 ? ZonaClassifica::Playoff : ZonaClassifica::Nessuna));
        EXPECT_EQ(x.Ultime.size(), std::min(x.G, 4));
        EXPECT_EQ(cl->Tabella->item(riga, 10)->text(), x.Ultime);
        if (riga > 0) {
            const RigaClassifica& prima = cl->vista().Righe[static_cast<size_t>(riga - 1)];
            EXPECT_TRUE(prima.V > x.V || (prima.V == x.V && prima.Diff >= x.Diff));
        }
    }
    // The series buttons switch the table: B2, group C in its picker.
    g.visita([&](MDIMain&) {
        auto risposta = test::RispostaModale::quando<Gironi>([](Gironi* p) { test::Clicca(p->Giron(2)); });
        test::Clicca(cl->Selettore->Pulsanti[3]);
        EXPECT_EQ(risposta->risposte(), 1);
    });
    EXPECT_EQ(cl->vista().Serie, QStringLiteral("B2C"));
    EXPECT_EQ(cl->Tabella->rowCount(), 14);
    EXPECT_EQ(cl->Tabella->item(13, 0)->background().color(), ClassificaOld::ColoreZona(ZonaClassifica::Playout));
    test::Clicca(cl->SSCommand10);
    EXPECT_EQ(g.schermo(QStringLiteral("ClassificaOld")), nullptr);
    EXPECT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
}

TEST(GiornataDelGiocatore, AUserMatchDayFromThePreMatchScreenToTheStandings) {
    if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
        GTEST_SKIP() << "the base database is not built";
    test::Applicazione();
    PartitaDiCampionato();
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
    for (const Caso& c :
         {Caso{"A", 8, ZonaClassifica::Playoff}, Caso{"A", 16, ZonaClassifica::Nessuna}, Caso{"A", 17, ZonaClassifica::Retrocessione},
          Caso{"A2", 1, ZonaClassifica::Promozione}, Caso{"A2", 9, ZonaClassifica::Playoff}, Caso{"A2", 15, ZonaClassifica::Retrocessione},
          Caso{"B1A", 9, ZonaClassifica::Playout}, Caso{"B2D", 8, ZonaClassifica::Playoff}, Caso{"C1C", 16, ZonaClassifica::Nessuna}})
        EXPECT_EQ(ZonaPosizione(c.serie, c.pos), c.zona) << c.serie << c.pos;
    // The user's next match and his club's group: the league or group the standings open on.
    struct Apertura {
        const char* partita;
        const char* squadra;
        const char* serie;
    };
    for (const Apertura& a :
         {Apertura{"A2QP", "A2", "A2"}, Apertura{"B1QP", "B1A", "A"}, Apertura{"B1O1", "B1B", "A"}, Apertura{"CIS", "B2C", "A"},
          Apertura{"C1G", "C1G", "C1G"}, Apertura{"B2QP", "B2C", "B2QP"}, Apertura{"C1SP", "C1D", "C1SP"}, Apertura{"B2O1", "B2C", "B2C"},
          Apertura{"B2O2", "b2d", "B2D"}, Apertura{"B2O1", "", "B2A"}})
        EXPECT_EQ(SerieInizialeClassifica(a.partita, a.squadra), QLatin1String(a.serie)) << a.partita << " " << a.squadra;
    EXPECT_EQ(TitoloRisultati("C1A", "Serie C1", 12), QStringLiteral("Serie C1 12 Giornata"));
    EXPECT_EQ(TitoloRisultati("B2QP", "Play-off", 3), QStringLiteral("Play-off Gara 3"));
    EXPECT_EQ(TitoloRisultati("CI", "Coppa", 1), QStringLiteral("Coppa 1"));
    EXPECT_EQ(TitoloRisultati("CIQ", "Coppa di Lega - Quarti di finale", 0), QStringLiteral("Coppa di Lega - Quarti di finale"));
    RigaClassifica r;
    r.Diff = 5;
    EXPECT_EQ(r.TestoDiff(), QStringLiteral("+5"));
    r.Diff = 0;
    EXPECT_EQ(r.TestoDiff(), QStringLiteral("0"));
    r.Diff = -3;
    EXPECT_EQ(r.TestoDiff(), QStringLiteral("-3"));
}

TEST_F(GiornataSchermiTest, ResultsWithoutAnyPlayedGameShowAnEmptyList) {
    porte().schermi = &RegistroSchermi::istanza();
    const VistaRisultati v = CaricaRisultati(DbSav(), "A2");
    EXPECT_TRUE(v.Righe.empty());
    EXPECT_EQ(v.Consegna, ConsegnaRisultati::Nessuna);
    const VistaRisultati g = CaricaRisultati(DbSav(), "B2C");  // a group without games: the bracket
    EXPECT_EQ(g.Consegna, ConsegnaRisultati::TabPlayoff);
    // On screen the hand-over opens the bracket, on the desk.
    RegistraSchermiPlayoff();
    autopilota().svuota();
    auto* r = new Risultati("B2C", desk.desk());
    r->show();
    test::Elabora();
    EXPECT_EQ(desk.schermo("Risultati"), nullptr);
    EXPECT_NE(desk.schermo("TabPlayoff"), nullptr);
    EXPECT_TRUE(autopilota().schermi().isEmpty());
}

// A Serie A day's results as the player sees them: the series buttons right
// under the title, the games right under them, and Continue the round
// button it is drawn as.
TEST_F(GiornataSchermiTest, SerieAResultsStandUnderTheirTitleWithTheRoundContinue) {
    cartella.collegaGrafica();
    porte().schermi = &RegistroSchermi::istanza();
    const QString cal = TabCalendario();
    DbSav().exec(QStringLiteral("UPDATE %1 SET PF = 80 + rowid % 13, PS = 70 + rowid % 11 WHERE Serie = 'A' AND Data = "
                                "(SELECT MIN(Data) FROM %1 WHERE Serie = 'A')")
                     .arg(cal));
    auto* r = new Risultati("A", desk.desk());
    r->show();
    test::Elabora();
    ASSERT_EQ(desk.schermo("Risultati"), r);
    ASSERT_FALSE(r->vista().Righe.empty());
    if (test::SchermateRichieste()) test::SalvaSchermata(r, QStringLiteral("risultati_serie_a.png"));
    EXPECT_EQ(r->SSCommand10->size(), r->SSCommand10->pixmap().size());
    // no empty band: each part starts right where the one above it ends
    const auto nelloSchermo = [r](const QWidget* w) { return QRect(w->mapTo(r, QPoint(0, 0)), w->size()); };
    const QRect titolo = nelloSchermo(r->TitoloVerde);
    QRect pulsanti;
    for (const Immagine* b : r->Selettore->Pulsanti)
        if (b->isVisibleTo(r)) pulsanti |= nelloSchermo(b);
    ASSERT_FALSE(pulsanti.isEmpty());
    const int primaRiga = std::min(nelloSchermo(r->Label1[0]).y(), nelloSchermo(r->CasaImg[0]).y());
    EXPECT_LE(pulsanti.top() - titolo.bottom(), 16);
    EXPECT_LE(primaRiga - pulsanti.bottom(), 16);
    r->close();
}

TEST_F(GiornataSchermiTest, PreMatchOptionsFromAStoredFileAndTheirLimits) {
    cartella.scrivi("DATA/pref.vrn", "Vero\r\nFalso\r\n2\r\nVero\r\nVero\r\n");
    const int altro =
        Conta(QStringLiteral("SELECT Id FROM %1 WHERE Serie = 'C1A' AND Id <> ? ORDER BY Id LIMIT 1").arg(TabSquadre()), {utente});
    PrePartita pre(utente, altro, "FRIE", desk.desk());
    EXPECT_EQ(pre.Label2->text(), QStringLiteral("Tv"));
    EXPECT_EQ(pre.lblVelocita->text(), QStringLiteral("Veloce"));
    // the TV speed alone: no time, nor the colon between its minutes and seconds
    EXPECT_FALSE(pre.lblMinuti->isVisibleTo(&pre));
    EXPECT_FALSE(pre.lblDuePunti->isVisibleTo(&pre));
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
    EXPECT_TRUE(pre.lblDuePunti->isVisibleTo(&pre));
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
    for (Immagine* m : pre.Pannelli[0].Maglie) test::Mouse(QTest::MouseClick, m, Qt::RightButton);
}

TEST_F(GiornataSchermiTest, LastFourResultsOfTheLeagueOnlyWithTheirStreak) {
    const QString cal = TabCalendario();
    const int altro =
        Conta(QStringLiteral("SELECT Id FROM %1 WHERE Serie = 'C1A' AND Id <> ? ORDER BY Id LIMIT 1").arg(TabSquadre()), {utente});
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
    const struct {
        const char* serie;
        const char* titolo;
    } casi[] = {{"A", "Serie A"},
                {"A2", "Serie A2"},
                {"B1B", "Serie B1 - Girone B"},
                {"B2C", "Serie B2 - Girone C"},
                {"C1H", "Serie C1 - Girone H"}};
    for (const auto& c : casi) {
        EXPECT_EQ(CaricaClassifica(DbSav(), c.serie).Titolo, QString::fromUtf8(c.titolo)) << c.serie;
        EXPECT_EQ(LeggiDescrizioneSerie(c.serie).toString(), QString::fromUtf8(c.titolo)) << c.serie;
    }
}

// Pictures of the screens for a person to look at: set CORVANA_SCHERMATE to a
// folder and run under a display. The day is the player's, as above.
void SchermateDellaGiornata() {
    test::Giocatore g(11);
    GiornoDiCampionato d;
    FinoAllaPartitaDiCampionato(g, d);
    if (::testing::Test::HasFatalFailure()) return;
    g.frame()->resize(1280, 860);
    auto* pre = qobject_cast<PrePartita*>(g.giocaFinoA(QStringLiteral("PrePartita"), 5));
    ASSERT_NE(pre, nullptr) << g.errore().toStdString();
    test::Elabora();
    test::SalvaSchermata(pre, "1_prepartita.png");
    // The live match interval by interval: at half-time the pointer over a
    // name shows its detail panel; at the end the whole board.
    bool meta = false;
    g.ammettiPassoPasso();
    g.osservaModali([&](QWidget* m) {
        auto* gara = qobject_cast<Gara*>(m);
        if (!gara || gara->occupato()) return false;
        if (gara->terminata()) {
            test::SalvaSchermata(gara, "3_gara_fine.png");
        } else if (!meta && gara->partita().Minuti() >= 24) {
            meta = true;
            QTableWidget* t = gara->Tabellino[static_cast<size_t>(gara->partita().LatoUtente() == 0 ? 0 : 1)];
            t->setMouseTracking(true);
            QTest::mouseMove(t->viewport(), t->visualRect(t->model()->index(2, 1)).center());
            QMetaObject::invokeMethod(gara->TimerDett, "timeout");  // the panel's delay runs out
            test::Elabora();
            test::SalvaSchermata(gara, "2_gara_meta.png");
            gara->Spegni();
        }
        return false;
    });
    test::Clicca(pre->SSCommand10);
    auto* ris = qobject_cast<Risultati*>(g.giocaFinoA(QStringLiteral("Risultati"), 10));
    ASSERT_NE(ris, nullptr) << g.errore().toStdString();
    test::Elabora();
    test::SalvaSchermata(ris, "4_risultati.png");
    test::Clicca(ris->SSCommand10);
    auto* cl = g.schermo(QStringLiteral("ClassificaOld"));
    ASSERT_NE(cl, nullptr);
    test::Elabora();
    test::SalvaSchermata(cl, "5_classifica.png");
    EXPECT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
}

TEST(GiornataDelGiocatore, Schermate) {
    if (!test::SchermateRichieste()) GTEST_SKIP() << test::kSchermateNonRichieste;
    test::Applicazione();
    SchermateDellaGiornata();
}

}  // namespace
