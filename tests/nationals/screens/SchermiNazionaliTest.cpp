// The national tournament's screens as a player reaches them: a new career
// begun from the main menu by clicks, the real message box answered by
// clicking, the autopilot off; the career's summer given a tournament, its
// offer answered on the message box; the call-up screen, the draw on a fast
// timer, the calendar screens after the days the player plays from the desk,
// and the national-mode menus from the desk.
#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/SquadreRiservate.h"
#include "frame/screens/Gironi.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/Pannelli.h"
#include "frame/screens/SottoMenu.h"
#include "nationals/AvvioTorneo.h"
#include "nationals/Convocazioni.h"
#include "nationals/TorneoNazionale.h"
#include "nationals/VisteNazionali.h"
#include "nationals/screens/CalendarioNazionale.h"
#include "nationals/screens/Convocazioni.h"
#include "nationals/screens/SorteggioNazionale.h"
#include "platform/base/Casuale.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "squad/Numeri.h"
#include "squad/Rosa.h"
#include "squad/screens/Rosa.h"
#include "support/AppSchermi.h"
#include "support/ContinuaSpento.h"
#include "support/Giocatore.h"
#include "support/Impaginazione.h"
#include "support/LetturaRifiutata.h"
#include "support/Modali.h"
#include "support/PercorsoNazionali.h"
#include "support/SchermataGioco.h"
#include "support/ScritturaRifiutata.h"
#include "support/StatoCarriera.h"
#include "support/TorneoDiProva.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <array>
#include <gtest/gtest.h>
#include <memory>

using namespace corvana;

namespace {

class SchermiNazionali : public ::testing::Test {
protected:
    // Started with the user's call-ups made by the computer's rule (the call-up
    // screen has its own test) and the draw run on a fast timer to its Continue.
    void inizia(test::OpzioniTorneo o) {
        ASSERT_GT(avvia(o), 0);
        if (auto* c = schermo<Convocazioni>("Convocazioni")) {
            delete c;
            ASSERT_TRUE(ConvocaAutomaticamenteUtente());
        }
        auto* s = schermo<SorteggioNazionale>(TorneoDaFormula(o.formula)->sorteggio);
        ASSERT_NE(s, nullptr);
        sorteggia(s);
        test::Clicca(s->SSCommand10);
        ASSERT_TRUE(ctx().ModalitaNazionale);
    }
    // A new career begun by the player from the main menu, its club's summer
    // given the tournament of `o.formula` (with Italy: the coach moved to a
    // Serie A club whose last season ended 4th), started as the awards'
    // Continue starts it; the offer answered on the real message box.
    // Returns the user's club, 0 on a failure.
    int avvia(const test::OpzioniTorneo& o) {
        giocatore = std::make_unique<test::Giocatore>(o.seme);
        giocatore->prendi(strade);
        // the drop-downs are answered by the tests' own clicks
        giocatore->osservaModali([](QWidget* m) { return qobject_cast<Tendina*>(m) != nullptr; });
        giocatore->iniziaCarriera();
        EXPECT_TRUE(giocatore->errore().isEmpty()) << giocatore->errore().toStdString();
        if (!giocatore->errore().isEmpty()) return 0;
        Database& db = DbSav();
        if (o.italia) {
            const int club = db.scalar(QStringLiteral("SELECT Id FROM %1 WHERE Serie = 'A' ORDER BY Id LIMIT 1").arg(TabSquadre())).toInt();
            db.exec(QStringLiteral("UPDATE UTENTI SET SQUADRA = ? WHERE ID = ?"), {club, ctx().SlotCarriera});
            ctx().IdSquadraUtente = club;
            db.exec(QStringLiteral("INSERT INTO %1 (Id, Serie, Anno) VALUES (4, 'X_A', '2007')").arg(TabAlbo()));
        }
        db.exec(QStringLiteral("INSERT INTO base.Tab_Base (Chiave, Valore, Formula) VALUES ('NAZIO', '2007', ?)"), {o.formula});
        // The base's roll of honour already holds the template summer's winners.
        db.exec(QStringLiteral("DELETE FROM %1 WHERE Serie IN ('NAEU', 'NAMO', 'NAOL') AND Anno = '2007'").arg(TabAlbo()));
        if (o.prima) o.prima();
        if (!AvviaTorneoNazionaleDovuto()) return 0;
        const Torneo& t = *TorneoDaFormula(o.formula);
        giocatore->giocaFinoA(Nazionale(ctx().IdSquadraUtente) ? QStringLiteral("Convocazioni") : QLatin1String(t.sorteggio), 5);
        EXPECT_TRUE(giocatore->errore().isEmpty()) << giocatore->errore().toStdString();
        return giocatore->errore().isEmpty() ? ctx().IdSquadraUtente : 0;
    }
    // The European championship, the user coaching Italy: his call-up
    // screen, nullptr on a failure.
    Convocazioni* convocazioniItalia() {
        test::OpzioniTorneo o;
        o.italia = true;
        if (avvia(o) <= 0) return nullptr;
        return schermo<Convocazioni>("Convocazioni");
    }
    // The roads where the player says no, for the next avvia().
    test::StradeDelNo strade;
    template <class S>
    S* schermo(const char* nome) {
        return qobject_cast<S*>(giocatore->schermo(QLatin1String(nome)));
    }
    // The draw to its end on a fast timer: the signal is awaited, not the clock.
    void sorteggia(SorteggioNazionale* s) {
        s->TimerRuota->setInterval(0);
        s->TimerBiglietto->setInterval(0);
        QSignalSpy finito(s, &SorteggioNazionale::sorteggioFinito);
        test::Clicca(s->imgCage);
        ASSERT_TRUE(finito.count() == 1 || finito.wait(20000));
    }
    // One day of the tournament played by the player from the desk; the day
    // ends on the calendar screen, returned. The player follows the
    // tournament a day at a time: on a day without his team's game (his team
    // out of it) the day's advance, not "continue until", which would go on
    // through the next days from the calendar's close.
    CalendarioNazionale* giorno(const Torneo& t) {
        MDIMain* f = giocatore->frame();
        if (f->bottom() && f->bottom()->isVisible() && f->tag() != QLatin1String("SI")) giocatore->scrivania(true);
        auto* c = qobject_cast<CalendarioNazionale*>(giocatore->giocaFinoA(QLatin1String(t.calendario), 100));
        EXPECT_TRUE(giocatore->errore().isEmpty()) << giocatore->errore().toStdString();
        return c;
    }
    std::unique_ptr<test::Giocatore> giocatore;
};

TEST_F(SchermiNazionali, TheCallUpScreenOffersTwentyOfARoleByItalysRuleAndGoesOnAtTwelve) {
    auto* c = convocazioniItalia();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(ctx().ModalitaNazionale);
    EXPECT_FALSE(c->SSCommand10->isVisible());
    EXPECT_TRUE(c->Verdino->isVisible());
    // No role chosen: the load button loads nothing.
    test::Clicca(c->cmdEstrai);
    EXPECT_FALSE(c->righe[0].Agg->isVisible());

    // "Guardia" from the drop-down.
    auto scelta = test::RispostaModale::quando<Tendina>([](Tendina* t) {
        t->sopra(1);
        test::Clic(t->lblCombo[1]);
    });
    test::Clicca(c->cmbImmag);
    EXPECT_EQ(scelta->risposte(), 1);
    EXPECT_EQ(c->lblCombo->text(), QStringLiteral("Guardia"));
    test::Clicca(c->cmdEstrai);
    std::vector<Disponibile> attesi = GiocatoriDisponibili(901, 1, {});
    ASSERT_EQ(attesi.size(), 20u);
    for (size_t i = 0; i < 20; ++i) {
        EXPECT_TRUE(c->righe[i].Agg->isVisible());
        EXPECT_EQ(c->righe[i].Nome->text(), attesi[i].cognome);
        EXPECT_TRUE(QStringList({"G", "PM/G", "G/AP"}).contains(c->righe[i].Ruolo->text())) << c->righe[i].Ruolo->text().toStdString();
        // Italy: a Serie A club's player or an unattached one.
        const QString serie =
            DbSav().scalar(QStringLiteral("SELECT Serie FROM %1 WHERE Id = ?").arg(TabSquadre()), {attesi[i].squadra}).toString();
        EXPECT_TRUE(serie == QLatin1String("A") || attesi[i].squadra == 999 || attesi[i].squadra == 995) << attesi[i].squadra;
    }
    // The strongest added eleven times: the twenty-first comes into view; no Continue yet.
    const QString ventunesimo = GiocatoriDisponibili(901, 1, {}, 21).back().cognome;
    test::Clicca(c->righe[0].Agg);
    EXPECT_EQ(c->righe[19].Nome->text(), ventunesimo);
    for (int i = 1; i < 11; ++i) test::Clicca(c->righe[0].Agg);
    EXPECT_EQ(c->ContaConvocati(), 11);
    EXPECT_FALSE(c->SSCommand10->isVisible());
    test::Clicca(c->righe[0].Agg);
    EXPECT_EQ(c->Label15[1]->text(), QStringLiteral("Numero convocati: 12"));
    EXPECT_TRUE(c->SSCommand10->isVisible());
    EXPECT_FALSE(c->Verdino->isVisible());
    // A thirteenth changes nothing; removing one hides Continue again.
    test::Clicca(c->righe[0].Agg);
    EXPECT_EQ(c->ContaConvocati(), 12);
    test::Clicca(c->slot[3].Eli);
    EXPECT_FALSE(c->SSCommand10->isVisible());
    EXPECT_TRUE(c->slot[3].NomeCo->text().isEmpty());
    test::Clicca(c->righe[0].Agg);
    test::Clicca(c->SSCommand10);
    EXPECT_EQ(schermo<Convocazioni>("Convocazioni"), nullptr);
    EXPECT_NE(schermo<SorteggioNazionale>("SorteggioEuropei"), nullptr);
    EXPECT_EQ(DbSav().scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra = 901").arg(TabGiocatori())).toInt(), 12);
    EXPECT_TRUE(test::NessunaImmagineMancante());
}

// The twelve called up with their write refused: told under the call-up
// screen's title, nothing written, the screen still there with its twelve;
// clicked again once they can be written, the draw follows.
TEST_F(SchermiNazionali, RefusedCallUpsAreToldUnderTheScreensTitleAndStay) {
    auto* c = convocazioniItalia();
    ASSERT_NE(c, nullptr);
    // the strongest of each role in turn, until twelve
    for (int giro = 0; giro < 6 && c->ContaConvocati() < kConvocati; ++giro)
        for (int ruolo = 0; ruolo < 5 && c->ContaConvocati() < kConvocati; ++ruolo) {
            c->ScegliRuolo(ruolo);
            test::Clicca(c->cmdEstrai);
            if (c->righe[0].Agg->isVisible()) test::Clicca(c->righe[0].Agg);
        }
    ASSERT_EQ(c->ContaConvocati(), kConvocati);
    test::RifiutaScrittura(DbSav(), QStringLiteral("UPDATE OF Squadra"), TabGiocatori());
    const QMap<QString, QByteArray> prima = test::ImpronteTabelle(DbSav());
    const qsizetype detti = giocatore->messaggi().size();
    test::Clicca(c->SSCommand10);
    EXPECT_EQ(giocatore->messaggi().mid(detti),
              QStringList{QStringLiteral("Convocazioni: Operazione non riuscita, nulla è stato modificato: Errore interno del database "
                                         "(codice 19).")});
    EXPECT_TRUE(test::ImpronteTabelle(DbSav()) == prima);
    ASSERT_EQ(schermo<Convocazioni>("Convocazioni"), c);
    EXPECT_EQ(c->ContaConvocati(), kConvocati);
    test::AmmettiScrittura(DbSav());
    test::Clicca(c->SSCommand10);
    EXPECT_EQ(schermo<Convocazioni>("Convocazioni"), nullptr);
    EXPECT_NE(schermo<SorteggioNazionale>("SorteggioEuropei"), nullptr);
}

// The call-ups short of twelve, then the draw before its last nation: in
// Continue's place the player sees Continue unlit (its arrow, dimmed), never
// a blank patch; at twelve, and once the draw is over, Continue itself.
TEST_F(SchermiNazionali, TheCallUpsAndTheDrawShowTheirContinueUnlitUntilItMayBePressed) {
    auto* c = convocazioniItalia();
    ASSERT_NE(c, nullptr);
    test::Elabora();
    test::SalvaFinestraDiGioco(c, QStringLiteral("convocazioni_continua_spento.png"));
    EXPECT_TRUE(test::ContinuaSpentoAlSuoPosto(c, c->Verdino, c->SSCommand10)) << "Convocazioni, none called up";
    // The call-ups as the computer would make them, in place of the screen's.
    delete c;
    ASSERT_TRUE(ConvocaAutomaticamenteUtente());
    auto* s = schermo<SorteggioNazionale>("SorteggioEuropei");
    ASSERT_NE(s, nullptr);
    test::Elabora();
    test::SalvaFinestraDiGioco(s, QStringLiteral("sorteggio_europei_continua_spento.png"));
    EXPECT_TRUE(test::ContinuaSpentoAlSuoPosto(s, s->Verdino, s->SSCommand10)) << "SorteggioEuropei, before the draw";
    sorteggia(s);
    EXPECT_TRUE(s->SSCommand10->isVisible());
    EXPECT_FALSE(s->Verdino->isVisible());
    EXPECT_TRUE(test::NessunaImmagineMancante());
}

TEST_F(SchermiNazionali, TheDrawRevealsLineByLineWithTheUsersNationInDarkRed) {
    test::OpzioniTorneo o;
    o.italia = true;
    o.formula = QStringLiteral("OLIM");
    ASSERT_GT(avvia(o), 0);
    // The call-ups as the computer would make them, in place of the screen's.
    delete schermo<Convocazioni>("Convocazioni");
    ASSERT_TRUE(ConvocaAutomaticamenteUtente());
    auto* s = schermo<SorteggioNazionale>("SorteggioOlimpiadi");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Label11[3]->text(), QStringLiteral("Premere la ruota per iniziare il sorteggio"));
    // the prompt readable over the screen's dark picture, in the look of every draw's
    const test::ColoriScritta invito = test::ScrittaDisegnata(s, s->Label11[3]);
    EXPECT_GE(invito.contrasto(), 4.5) << qPrintable(invito.inchiostro.name()) << " on " << qPrintable(invito.fondo.name());
    EXPECT_EQ(invito, test::IstruzioneDisegnata());
    EXPECT_FALSE(s->SSCommand10->isVisible());
    const std::vector<NazioneVista> ordine = OrdineSorteggio(*TorneoDaFormula("OLIM"));
    ASSERT_EQ(ordine.size(), 12u);
    // The first turn by hand: five wheel frames, twenty-one ticket steps.
    s->Avvia();
    s->TimerRuota->stop();
    for (int i = 0; i < 5; ++i) s->TickRuota();
    s->TimerBiglietto->stop();
    EXPECT_TRUE(s->pnlBiglietto->isVisible());
    EXPECT_EQ(s->Label1[24]->text(), ordine[0].nome);
    for (int i = 0; i < 21; ++i) s->TickBiglietto();
    s->TimerRuota->stop();
    EXPECT_EQ(s->pnlBiglietto->width(), Tw(5250));  // its last step, then gone
    EXPECT_FALSE(s->pnlBiglietto->isVisible());
    EXPECT_EQ(s->estratte(), 1);
    EXPECT_EQ(s->Label1[0]->text(), ordine[0].nome);  // line 1 of group A: the home team of its first game
    s->Avvia();                                       // the wheel a second time: nothing
    EXPECT_EQ(s->estratte(), 1);

    // The rest on a fast timer.
    s->TimerRuota->setInterval(0);
    s->TimerBiglietto->setInterval(0);
    QSignalSpy finito(s, &SorteggioNazionale::sorteggioFinito);
    s->TimerRuota->start();
    ASSERT_TRUE(finito.wait(20000));
    for (size_t k = 0; k < 12; ++k) {
        EXPECT_EQ(s->Label1[k]->text(), ordine[k].nome) << k;
        EXPECT_EQ(s->Label1[k]->styleSheet().contains(QStringLiteral("rgb(192, 0, 0)")), ordine[k].id == 901) << k;
    }
    // Turn 1 the home team of group A's first game (line 1 of box A), turn 3
    // its away team (line 2 of box A), turn 2 the home team of group B's.
    {
        Cursore g = DbSav().query(
            QStringLiteral("SELECT Casa, Ospiti FROM %1 WHERE Serie = ? AND Gio = 1 ORDER BY rowid LIMIT 1").arg(TabCalendario()),
            {QStringLiteral("NO1A")});
        ASSERT_TRUE(g.next());
        EXPECT_EQ(ordine[0].id, g.valore(0).toInt());
        EXPECT_EQ(ordine[2].id, g.valore(1).toInt());
    }
    EXPECT_LT(s->Label1[2]->y(), s->Label1[4]->y());
    EXPECT_EQ(s->Label1[2]->x(), s->Label1[0]->x());
    EXPECT_GT(s->Label1[1]->x(), s->Label1[0]->x());
    EXPECT_TRUE(s->SSCommand10->isVisible());
    EXPECT_FALSE(s->Verdino->isVisible());
    EXPECT_FALSE(ctx().ModalitaNazionale);
    test::Clicca(s->SSCommand10);
    EXPECT_TRUE(ctx().ModalitaNazionale);
    EXPECT_EQ(schermo<SorteggioNazionale>("SorteggioOlimpiadi"), nullptr);
    EXPECT_TRUE(test::NessunaImmagineMancante());
}

// The wheel clicked while the disk refuses the draw's order: what failed is
// told under the draw's title and the wheel stays still; clicked again once
// the order can be read, it turns and the draw ends as any other.
TEST_F(SchermiNazionali, AWheelWhoseOrderCannotBeReadTurnsWhenClickedAgain) {
    test::OpzioniTorneo o;
    o.formula = QStringLiteral("OLIM");
    ASSERT_GT(avvia(o), 0);
    auto* s = schermo<SorteggioNazionale>("SorteggioOlimpiadi");
    ASSERT_NE(s, nullptr);
    {
        const test::ErroriDeiGestoriAttesi attesi;
        test::RifiutaLettura(DbSav(), TabCalendario());
        test::Clicca(s->imgCage);
        test::AmmettiLettura(DbSav(), TabCalendario());
        EXPECT_EQ(test::ErroriDeiGestoriAttesi::titoli(), QStringList{QStringLiteral("Sorteggio Torneo Olimpico")});
    }
    EXPECT_FALSE(s->TimerRuota->isActive());
    sorteggia(s);
    EXPECT_EQ(s->estratte(), 12);
    test::Clicca(s->SSCommand10);
    EXPECT_TRUE(ctx().ModalitaNazionale);
}

// On each tournament's draw the wheel stands in its box until the draw is
// done; then the box goes with the wheel: no empty frame stays under the
// groups.
class SorteggioDiOgniTorneo : public SchermiNazionali, public ::testing::WithParamInterface<const char*> {};

TEST_P(SorteggioDiOgniTorneo, OnceTheDrawIsDoneTheWheelsBoxGoesWithTheWheel) {
    test::OpzioniTorneo o;
    o.formula = QLatin1String(GetParam());
    ASSERT_GT(avvia(o), 0);
    auto* s = schermo<SorteggioNazionale>(TorneoDaFormula(o.formula)->sorteggio);
    ASSERT_NE(s, nullptr);
    test::Elabora();
    EXPECT_TRUE(s->imgCage->isVisible());
    EXPECT_TRUE(test::PannelliVuoti(s).isEmpty());
    sorteggia(s);
    test::Elabora();
    const QStringList vuoti = test::PannelliVuoti(s);
    EXPECT_TRUE(vuoti.isEmpty()) << vuoti.join(u'\n').toStdString();
    test::SalvaFinestraDiGioco(s, QStringLiteral("sorteggio_%1_finito.png").arg(o.formula));
    test::Clicca(s->SSCommand10);
    EXPECT_TRUE(ctx().ModalitaNazionale);
}

INSTANTIATE_TEST_SUITE_P(Tornei, SorteggioDiOgniTorneo, ::testing::Values("EURO", "MOND", "OLIM"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// What the draw's Continue left: with the desk's write refused once, right
// after the refused click, the messages, whether the draw stayed waiting in
// front of the desk's top bar and the tables were as before; then, the
// Continue clicked again (or once), the tables, the desk and the draws to come.
struct EsitoSorteggio {
    QString errore;
    QStringList rifiutato;
    bool inAttesa = false, tabelleComePrima = false;
    QMap<QString, QByteArray> tabelle;
    QString dopo;
    std::array<double, 4> prossime{};
};

class SorteggioRifiutato : public SchermiNazionali {
protected:
    EsitoSorteggio continua(bool rifiuto) {
        EsitoSorteggio e;
        giocatore.reset();
        if (avvia(test::OpzioniTorneo{}) <= 0) {
            e.errore = QStringLiteral("the tournament does not start");
            return e;
        }
        const QPointer<SorteggioNazionale> s = schermo<SorteggioNazionale>("SorteggioEuropei");
        if (!s) {
            e.errore = QStringLiteral("no draw");
            return e;
        }
        sorteggia(s);
        MDIMain* frame = giocatore->frame();
        // the career's stamp on the desk, to be written again as the desk comes back
        DbSav().exec(QStringLiteral("UPDATE UTENTI SET SALVA = '' WHERE ID = ?"), {ctx().SlotCarriera});
        if (rifiuto) {
            test::RifiutaScrittura(DbSav(), QStringLiteral("UPDATE OF SALVA"), QStringLiteral("UTENTI"));
            const QMap<QString, QByteArray> prima = test::ImpronteTabelle(DbSav());
            const qsizetype detti = giocatore->messaggi().size();
            test::Clicca(s->SSCommand10);
            e.rifiutato = giocatore->messaggi().mid(detti);
            e.inAttesa = s && schermo<SorteggioNazionale>("SorteggioEuropei") == s && s->SSCommand10->isVisible() &&
                         !ctx().ModalitaNazionale && statoFrame().TorneoInAttesa == QLatin1String("SorteggioEuropei") &&
                         frame->alto()->isVisible() && !frame->lato()->isVisible();
            e.tabelleComePrima = test::ImpronteTabelle(DbSav()) == prima;
            test::AmmettiScrittura(DbSav());
            if (!s) return e;
        }
        test::Clicca(s->SSCommand10);
        e.tabelle = test::ImpronteTabelle(DbSav());
        e.dopo = QStringLiteral("sorteggio %1, nazionale %2, in attesa '%3', barre %4")
                     .arg(schermo<SorteggioNazionale>("SorteggioEuropei") != nullptr)
                     .arg(ctx().ModalitaNazionale)
                     .arg(statoFrame().TorneoInAttesa)
                     .arg(frame->lato()->isVisible() && frame->bottom()->isVisible());
        for (double& x : e.prossime) x = Rnd();
        return e;
    }
};

// The draw's Continue gives the desk back in national mode: a desk whose
// write is refused is told under the draw's title, and the draw stays in
// front, the tournament waiting, over the desk's top bar, nothing written;
// clicked again once it can be written, it ends as the Continue without the
// refusal.
TEST_F(SorteggioRifiutato, TheDrawStaysUntilTheDeskComesBackAndAgainEndsAsWithoutTheRefusal) {
    const EsitoSorteggio intero = continua(false);
    ASSERT_TRUE(intero.errore.isEmpty()) << intero.errore.toStdString();
    EXPECT_EQ(intero.dopo, QStringLiteral("sorteggio 0, nazionale 1, in attesa '', barre 1"));
    const EsitoSorteggio ritentato = continua(true);
    ASSERT_TRUE(ritentato.errore.isEmpty()) << ritentato.errore.toStdString();
    EXPECT_EQ(ritentato.rifiutato,
              QStringList{QStringLiteral("Sorteggio Campionato Europeo: Operazione non riuscita, nulla è stato modificato: Errore "
                                         "interno del database (codice 19).")});
    EXPECT_TRUE(ritentato.inAttesa);
    EXPECT_TRUE(ritentato.tabelleComePrima);
    EXPECT_EQ(test::TabelleDiverse(ritentato.tabelle, intero.tabelle), "");
    EXPECT_EQ(ritentato.dopo, intero.dopo);
    EXPECT_EQ(ritentato.prossime, intero.prossime);
}

TEST_F(SchermiNazionali, TheEuropeanCalendarOpensOnThePhaseOfTheLastDayAndItsCloseAfterTheFinalEndsIt) {
    test::OpzioniTorneo o;
    o.italia = true;
    inizia(o);
    const Torneo& t = *TorneoDaFormula("EURO");
    for (int g = 1; g <= 9; ++g) {
        SCOPED_TRACE(g);
        CalendarioNazionale* c = giorno(t);
        ASSERT_NE(c, nullptr);
        if (g <= 3) {
            // The group view: every group's games, the played ones with a score, and the tables.
            EXPECT_TRUE(c->pnlF1->isVisible());
            EXPECT_EQ(c->TitFase->text(), QStringLiteral("Calendario Turno Preliminare"));
            for (size_t gruppo = 0; gruppo < 4; ++gruppo) {
                int punteggi = 0, vinte = 0;
                for (const auto& r : c->gareF1[gruppo]) {
                    EXPECT_FALSE(r.Ca->text().isEmpty());
                    punteggi += !r.RisF1->text().isEmpty();
                }
                for (const auto& r : c->tabelleF1[gruppo]) {
                    EXPECT_EQ(r.pt->text().toInt(), 2 * r.V->text().toInt());
                    vinte += r.V->text().toInt();
                }
                EXPECT_EQ(punteggi, 2 * g);
                EXPECT_EQ(vinte, 2 * g);
            }
        }
        if (g == 3) {
            // The second round was written after the day: its view shows it,
            // each team with its carried results.
            test::Clicca(c->Girone.at(0));
            EXPECT_TRUE(c->pnlF2->isVisible());
            EXPECT_FALSE(c->pnlF1->isVisible());
            EXPECT_EQ(c->TitFase->text(), QStringLiteral("Calendario Turno di Qualificazione"));
            for (size_t gruppo = 0; gruppo < 2; ++gruppo) {
                int vinte = 0;
                for (const auto& r : c->gareF2[gruppo]) {
                    EXPECT_FALSE(r.Ca->text().isEmpty());
                    EXPECT_TRUE(r.RisF1->text().isEmpty());
                }
                for (const auto& r : c->tabelleF2[gruppo]) vinte += r.V->text().toInt();
                EXPECT_EQ(vinte, 6);  // three games from each first-round group
            }
        }
        if (g >= 4 && g <= 6) {
            EXPECT_TRUE(c->pnlF2->isVisible());
        }
        if (g == 7) {
            EXPECT_TRUE(c->pnlFF->isVisible());
            for (size_t k = 0; k < 4; ++k) EXPECT_FALSE(c->tabellone[k].PC->text().isEmpty());
            for (size_t k = 4; k < 6; ++k) {
                EXPECT_TRUE(c->tabellone[k].Ca->isVisible());  // the semi-finals written after the day
                EXPECT_TRUE(c->tabellone[k].PC->text().isEmpty());
            }
            EXPECT_FALSE(c->tabellone[6].Ca->isVisible());
            EXPECT_FALSE(c->Vi->isVisible());
        }
        if (g < 9) {
            // Closed before the final: the desk, nothing else.
            test::Clicca(c->SSCommand10);
            EXPECT_EQ(schermo<CalendarioNazionale>("CalendarioEuropei"), nullptr);
            EXPECT_TRUE(TorneoInCorso());
            continue;
        }
        // The final: the champion under the bracket; the close ends the tournament.
        EXPECT_TRUE(c->pnlFF->isVisible());
        const std::vector<GaraVista> finale = GareFase(QStringLiteral("NEFI"));
        ASSERT_EQ(finale.size(), 1u);
        const GaraVista& f = finale[0];
        EXPECT_TRUE(c->Vi->isVisible());
        EXPECT_EQ(c->Vi->text(), f.pf > f.ps ? f.casa.nome : f.ospiti.nome);
        EXPECT_EQ(c->tabellone[6].PC->text(), QString::number(f.pf));
        EXPECT_EQ(c->tabellone[6].PF->text(), QString::number(f.ps));
        // the roll of honour's window opens as the screen closes
        test::Clicca(c->SSCommand10);
        EXPECT_FALSE(TorneoInCorso());
        EXPECT_FALSE(ctx().ModalitaNazionale);
        // The roll of honour (answered by the player), then the friendlies planner.
        EXPECT_NE(giocatore->giocaFinoA(QStringLiteral("Amichevoli"), 5), nullptr) << giocatore->errore().toStdString();
        EXPECT_TRUE(giocatore->schermiVisti().contains(QStringLiteral("AlboVincitore")));
        // Beside the planner the top bar is the club's again, not the national team's.
        MDIMain* frame = giocatore->frame();
        ASSERT_NE(frame->alto(), nullptr);
        EXPECT_EQ(frame->alto()->txtCasa->text().toStdString(), LeggiNomeCompletoSquadra(ctx().IdSquadraUtente).toString().toStdString());
        EXPECT_FALSE(Nazionale(ctx().IdSquadraUtente));
        // No day runs behind it: no side bar, no day buttons, not even after
        // a click on the top bar (which rebuilds the desk).
        const auto barreNascoste = [frame] {
            return (!frame->lato() || !frame->lato()->isVisible()) && (!frame->bottom() || !frame->bottom()->isVisible());
        };
        EXPECT_TRUE(barreNascoste());
        if (test::SchermateRichieste()) test::SalvaSchermata(frame, QStringLiteral("amichevoli_dopo_il_torneo.png"));
        const Data oggi = ctx().DataCorrente;
        test::Clicca(frame->alto());
        EXPECT_TRUE(barreNascoste());
        EXPECT_EQ(ctx().DataCorrente, oggi);
        EXPECT_NE(giocatore->schermo(QStringLiteral("Amichevoli")), nullptr);
    }
    EXPECT_TRUE(test::NessunaImmagineMancante());
}

// The bracket with its champion, every nation given the longest name of the
// base: each name whole beside its score, on the left side and on the right.
TEST_F(SchermiNazionali, TheBracketShowsTheLongestNationsNameWholeOnBothSides) {
    test::OpzioniTorneo o;
    o.italia = true;
    inizia(o);
    const Torneo& t = *TorneoDaFormula("EURO");
    CalendarioNazionale* c = nullptr;
    for (int g = 1; g <= 9; ++g) {
        c = giorno(t);
        ASSERT_NE(c, nullptr);
        if (g < 9) test::Clicca(c->SSCommand10);
    }
    Database& db = DbSav();
    const QString squadre = TabSquadre();
    const QString piuLungo =
        db.scalar(
              QStringLiteral(
                  "SELECT TRIM(Squadra || ' ' || IFNULL(Citta, '')) AS n FROM %1 WHERE Serie LIKE 'NAZ%' ORDER BY LENGTH(n) DESC LIMIT 1")
                  .arg(squadre))
            .toString();
    EXPECT_EQ(piuLungo, QStringLiteral("Bosnia ed Erzegovina"));
    db.exec(QStringLiteral("UPDATE %1 SET Squadra = ?, Citta = '' WHERE Serie LIKE 'NAZ%'").arg(squadre), {piuLungo});
    test::Clicca(c->Girone.at(1));
    ASSERT_TRUE(c->Vi->isVisible());
    for (const CalendarioNazionale::SlotGara& s : c->tabellone) {
        EXPECT_EQ(s.Ca->text(), piuLungo);
        EXPECT_EQ(s.Os->text(), piuLungo);
    }
    EXPECT_EQ(c->Vi->text(), piuLungo);
    const QStringList difetti = test::DifettiImpaginazione(c);
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join(u'\n').toStdString();
}

TEST_F(SchermiNazionali, TheWorldScreenKeepsItsGroupAndShowsTheEighthFinalsWithTheirQualifiers) {
    test::OpzioniTorneo o;
    o.formula = QStringLiteral("MOND");
    inizia(o);
    const Torneo& t = *TorneoDaFormula("MOND");
    // The calendar menu names the championship as the game does.
    giocatore->visita([](MDIMain& frame) {
        SottoMenu* m = test::ApriMenuNazionale(frame, 0);
        ASSERT_NE(m, nullptr);
        ASSERT_NE(m->pulsante(2), nullptr);
        EXPECT_EQ(m->pulsante(2)->toolTip(), QStringLiteral("Calendario Campionati Mondiali"));
        test::Clicca(m->chiusura());
        QPointer<SottoMenu> chiuso(m);
        test::Scorri(m->Timer2);  // the strip slides shut
        test::Elabora();
        ASSERT_TRUE(chiuso.isNull());
    });
    CalendarioNazionale* c = giorno(t);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->pnlF1Butt->isVisible());
    test::Clicca(c->Giro.at(3));
    EXPECT_EQ(c->lettera(), QStringLiteral("C"));
    const GironeVista c1 = VistaGirone(QStringLiteral("NM1C"));
    EXPECT_EQ(c->gareF1[0][0].Ca->text(), c1.gare[0].casa.stato);
    EXPECT_EQ(c->tabelleF1[0][0].Naz->text(), (c1.tabella[0].squadra + u' ' + c1.tabella[0].citta).trimmed());
    test::Clicca(c->Girone.at(1));
    EXPECT_FALSE(c->pnlF1Butt->isVisible());  // no group button over the bracket
    test::Clicca(c->Girone.at(8));
    EXPECT_EQ(c->gareF1[0][0].Ca->text(), c1.gare[0].casa.stato);
    test::Clicca(c->SSCommand10);
    // The next day's screen shows group C again.
    for (int g = 2; g <= 6; ++g) {
        c = giorno(t);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->lettera(), QStringLiteral("C"));
        if (g < 6) test::Clicca(c->SSCommand10);
    }
    // After the eighth-finals' day: their view, each with the side that goes through.
    EXPECT_TRUE(c->pnlF2->isVisible());
    EXPECT_EQ(c->TitFase->text(), QStringLiteral("Ottavi di Finale"));
    const std::vector<GaraVista> ottavi = GareFase(QStringLiteral("NMOT"));
    ASSERT_EQ(ottavi.size(), 8u);
    for (size_t k = 0; k < 8; ++k) {
        EXPECT_TRUE(c->ottavi[k].Passa->isVisible());
        EXPECT_EQ(c->ottavi[k].Passa->text(), ottavi[k].pf > ottavi[k].ps ? ottavi[k].casa.nome : ottavi[k].ospiti.nome);
        EXPECT_EQ(c->ottavi[k].Ca->text(), ottavi[k].casa.nome);
    }
    // Games 1-4 on the left, 5-8 on the right, each column from the top.
    EXPECT_LT(c->ottavi[0].Ca->x(), c->ottavi[4].Ca->x());
    EXPECT_LT(c->ottavi[0].Ca->y(), c->ottavi[3].Ca->y());
    EXPECT_EQ(c->ottavi[0].Ca->y(), c->ottavi[4].Ca->y());
    // every nation's name whole ("Bosnia ed Erzegovina" among them), none run into a score
    const QStringList difetti = test::DifettiImpaginazione(c);
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join(u'\n').toStdString();
    EXPECT_TRUE(test::NessunaImmagineMancante());
}

// The path from the desk: the national menus and the screens they open.
TEST_F(SchermiNazionali, TheNationalTeamsOfferRefusedOnTheMessageBoxKeepsTheClub) {
    test::OpzioniTorneo o;
    o.italia = true;
    strade.rifiutaTorneo = true;
    const int club = avvia(o);
    ASSERT_GT(club, 0);
    ASSERT_EQ(giocatore->rifiuti().size(), 1) << giocatore->rifiuti().join(u'|').toStdString();
    EXPECT_TRUE(giocatore->rifiuti().front().startsWith(QStringLiteral("Competizioni FIBA: Congratulazioni!")));
    // He stays with his club and watches the draw as its coach.
    EXPECT_LT(club, 901);
    EXPECT_EQ(ctx().IdSquadraUtente, club);
    EXPECT_EQ(SquadraGestita(), club);
    EXPECT_FALSE(giocatore->schermiVisti().contains(QStringLiteral("Convocazioni")));
    EXPECT_NE(schermo<SorteggioNazionale>("SorteggioEuropei"), nullptr);
}

TEST_F(SchermiNazionali, TheNationalMenusOpenTheirScreensFromTheDesk) {
    test::OpzioniTorneo o;
    o.italia = true;
    o.formula = QStringLiteral("OLIM");
    inizia(o);
    giocatore->visita(test::VisitaNazionali);
    EXPECT_TRUE(giocatore->errore().isEmpty()) << giocatore->errore().toStdString();
}

// Coaching Italy at the Olympic tournament, his club's players numbered as a
// season numbers them (Italy's three strongest among them), the national
// squad's screen opened from the desk's
// national menu: no shirt of the court carries a number, though some of
// the five are his club's and wear its numbers there, and the list's stars
// stand apart from the ages before them and from the court after them.
TEST_F(SchermiNazionali, TheNationalSquadsCourtNumbersNoShirtAndItsListKeepsItsColumnsApart) {
    test::OpzioniTorneo o;
    o.italia = true;
    o.formula = QStringLiteral("OLIM");
    // his club signed Italy's three strongest during the season
    o.prima = [] {
        DbSav().exec(QStringLiteral("UPDATE %1 SET Squadra = ?, Posiz = 0 WHERE Id IN (SELECT Id FROM %1 WHERE Stato = 'ITA' AND "
                                    "Squadra < 901 ORDER BY Forza DESC, Id LIMIT 3)")
                         .arg(TabGiocatori()),
                     {ctx().IdSquadraUtente});
        NumeraAutomaticamente();
    };
    inizia(o);
    MDIMain* frame = giocatore->frame();
    SottoMenu* m = test::ApriMenuNazionale(*frame, 1);
    ASSERT_NE(m, nullptr);
    test::Clicca(m->pulsante(0));
    auto* rosa = frame->desk()->findChild<Rosa*>(QStringLiteral("Rosa"));
    ASSERT_NE(rosa, nullptr);
    ASSERT_TRUE(Nazionale(rosa->vista().squadra));
    QStringList delClub;  // the five wearing a number of the user's club
    for (const PostoCampo& p : CaricaQuintetto(rosa->vista().squadra).quintetto)
        if (p.occupato && NumeroMaglia(p.id) > 0) delClub << p.nome;
    ASSERT_FALSE(delClub.isEmpty());
    for (const Rosa::Posto& p : rosa->Posti) EXPECT_EQ(p.Numero->text(), QString()) << p.NomeH->text().toStdString();
    const QStringList difetti = test::DifettiImpaginazione(rosa);
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join(u'\n').toStdString();
    test::Clicca(rosa->SSCommand10);
    EXPECT_EQ(frame->desk()->findChild<Rosa*>(QStringLiteral("Rosa")), nullptr);
}

// Pictures for a person to look at: set CORVANA_SCHERMATE to a folder and run
// under a display.
TEST_F(SchermiNazionali, Schermate) {
    if (!test::SchermateRichieste()) GTEST_SKIP() << test::kSchermateNonRichieste;
    test::OpzioniTorneo o;
    o.italia = true;
    ASSERT_GT(avvia(o), 0);
    delete schermo<Convocazioni>("Convocazioni");
    ASSERT_TRUE(ConvocaAutomaticamenteUtente());
    auto* s = schermo<SorteggioNazionale>("SorteggioEuropei");
    ASSERT_NE(s, nullptr);
    s->Avvia();
    s->TimerRuota->stop();
    while (s->estratte() < 7) {
        for (int i = 0; i < 5 && !s->pnlBiglietto->isVisible(); ++i) s->TickRuota();
        s->TimerBiglietto->stop();
        for (int i = 0; i < 21 && s->pnlBiglietto->isVisible(); ++i) {
            if (s->estratte() == 6 && i == 12) test::SalvaSchermata(s, QStringLiteral("sorteggio_a_meta.png"));
            s->TickBiglietto();
        }
        s->TimerRuota->stop();
    }
    s->TimerRuota->setInterval(0);
    s->TimerBiglietto->setInterval(0);
    QSignalSpy finito(s, &SorteggioNazionale::sorteggioFinito);
    s->TimerRuota->start();
    ASSERT_TRUE(finito.wait(20000));
    test::SalvaSchermata(s, QStringLiteral("sorteggio_finito.png"));
    test::Clicca(s->SSCommand10);
    const Torneo& t = *TorneoDaFormula("EURO");
    for (int g = 1; g <= 9; ++g) {
        CalendarioNazionale* c = giorno(t);
        ASSERT_NE(c, nullptr);
        if (g == 2) test::SalvaSchermata(c, QStringLiteral("gironi_europei.png"));
        if (g == 5) test::SalvaSchermata(c, QStringLiteral("seconda_fase_europei.png"));
        if (g == 9) test::SalvaSchermata(c, QStringLiteral("tabellone_campione.png"));
        test::Clicca(c->SSCommand10);
    }
}

TEST_F(SchermiNazionali, SchermateMondiali) {
    if (!test::SchermateRichieste()) GTEST_SKIP() << test::kSchermateNonRichieste;
    test::OpzioniTorneo o;
    o.formula = QStringLiteral("MOND");
    inizia(o);
    for (int g = 1; g <= 6; ++g) {
        CalendarioNazionale* c = giorno(*TorneoDaFormula("MOND"));
        ASSERT_NE(c, nullptr);
        if (g == 3) test::SalvaSchermata(c, QStringLiteral("gironi_mondiali.png"));
        if (g == 6) test::SalvaSchermata(c, QStringLiteral("ottavi_mondiali.png"));
        test::Clicca(c->SSCommand10);
    }
}

}  // namespace
