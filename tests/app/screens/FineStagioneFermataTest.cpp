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
#include "app/screens/SemeDellaStagione.h"
#include "career/screens/Continua.h"
#include "core/Contesto.h"
#include "cups/screens/PremiAnnuali.h"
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

namespace finestagionefermata {
namespace {

using schermi::kSeme;
constexpr int kGiorniFinoAllaFinale = 154;  // its days but the last final's

int partiteGiocate() { return DbSav().scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE PF <> 0").arg(TabCalendario())).toInt(); }

enum class Strada { Caricata, Giocata };
QString nomeStrada(Strada s) { return s == Strada::Caricata ? QStringLiteral("caricata") : QStringLiteral("giocata"); }
void PrintTo(Strada s, std::ostream* os) { *os << nomeStrada(s).toStdString(); }

struct Esito {
    QString errore;
    QStringList fermate;   // the messages of the season end's stop
    int clicSoloAlto = 0;  // the clicks on the top bar alone that took it up
    QStringList soloAlto;  // what the desk showed then: the top bar's tooltip, any other bar
    int giocateAllaFermata = -1, giocateAiPremi = -1;
    bool nuovaStagione = false;          // the next season's desk, its day buttons back
    QMap<QString, QByteArray> impronta;  // every table of the save, row for row
    // Around the stop, as the player meets it:
    QStringList conDiscoPieno;                  // the message boxes shown while the disk was full, "Title: text"
    QList<PassoFineStagione> fattoAllaFermata;  // at each stop, the last step of the season end written
    int premiAllaFermata = 0;                   // awards windows still on the desk when a stop is told
    QStringList inRipresa;                      // the windows shown since the first click on the bar alone, the stop's aside:
                                                // "Title" (a message box) or the class, "+ riga rossa" over the bar's stop line
    QStringList premiInRipresa;                 // the awards window at each step of the rollover's tail a take-up wrote
    int continuaPremi = 0;                      // the awards' Continue clicked
};

// Where the disk fills, when not before the season end's first write of the
// road: as a step of it is written (the next one runs into the full disk),
// or on the awards window with its Continue shown (the summer's start runs
// into it). The player clicks the bar `ancoraPieno` times before he frees
// the room: each of those take-ups stops again. `seme` seeds the game's
// draws in place of the played season's seed (other staff departures, other
// summer moves); `foto` names the road's pictures.
struct Pieno {
    PassoFineStagione dopo = PassoFineStagione::Nessuno;
    bool aiPremi = false;
    int ancoraPieno = 0;
    unsigned long long seme = 0;
    QString foto;
    bool altrove() const { return dopo != PassoFineStagione::Nessuno || aiPremi; }
};

// The awards window on the desk, when one is up.
PremiAnnuali* premiAperti(MDIMain* f) {
    for (PremiAnnuali* w : f->desk()->findChildren<PremiAnnuali*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible()) return w;
    return nullptr;
}
QString statoPremi(MDIMain* f) {
    const PremiAnnuali* w = premiAperti(f);
    if (!w) return QStringLiteral("nessuna finestra dei premi");
    QString r = w->StoricP->isVisible() ? QStringLiteral("in corso") : QStringLiteral("finita");
    if (w->Verdino->isVisible()) r += QStringLiteral(", disco verde");
    if (w->SSCommand10->isVisible()) r += QStringLiteral(", Continua");
    return r;
}
// A picture taken while the season end runs: the game's window as drawn, no
// pending event let run.
void FotoDuranteLaCatena(MDIMain* f, const QString& nome) {
    if (!test::SchermateRichieste()) return;
    QWidget* finestra = f->window();
    if (finestra->size() != QSize(1280, 1024)) finestra->resize(1280, 1024);
    const QString cartella = qEnvironmentVariable("CORVANA_SCHERMATE");
    QDir().mkpath(cartella);
    finestra->grab().save(QDir(cartella).filePath(nome));
}

// The career of the road, loaded from the menu's load screen; with `margine`
// the disk fills just before the season end's first write of the road (the
// summary's Continue; the last final's day), and the room is freed when the
// game has said why it stopped.
Esito Percorri(Strada strada, std::optional<qint64> margine, const Pieno& pieno = {}) {
    Esito esito;
    const QString foto = pieno.foto.isEmpty() ? nomeStrada(strada) : pieno.foto;
    test::Giocatore g(pieno.seme ? pieno.seme : kSeme);
    const int giorni = strada == Strada::Giocata ? kGiorniFinoAllaFinale : 0;
    if (!test::CopiaStagioneGiocata(kSeme, g.cartella().percorso(), 0, giorni)) {
        esito.errore = QStringLiteral("la stagione giocata non si copia");
        return esito;
    }
    g.frame()->resize(1280, 1024);
    // seconds pass between the player's clicks: each desk rebuilt writes the save stamp
    g.orologioDelGiocatore(QDateTime(QDate(2008, 6, 16), QTime(21, 0)));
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
        if (nome == QLatin1String("Riepilogo") && strada == Strada::Caricata && margine && !pieno.altrove() && esito.fermate.isEmpty() &&
            !disco.pieno())
            disco.riempi(dati, *margine);
        if (nome == QLatin1String("PremiAnnuali") && esito.giocateAiPremi < 0) esito.giocateAiPremi = partiteGiocate();
        // the summer's start, on the awards' Continue, runs into the full disk
        if (nome == QLatin1String("PremiAnnuali") && pieno.aiPremi && margine && esito.fermate.isEmpty() && !disco.pieno())
            disco.riempi(dati, *margine);
        if (test::SchermateRichieste() && margine && !esito.fermate.isEmpty() && g.passiEseguiti(nome) == 1)
            test::SalvaFinestraDiGioco(g.frame(), QStringLiteral("fermata_%1_poi_%2.png").arg(foto, nome));
    });
    g.osservaModali([&](QWidget* m) {
        auto* b = qobject_cast<MsgBoxxo*>(m);
        // What the player reads first once the disk is full; what a take-up shows, and the bar above it.
        if (b && disco.pieno()) esito.conDiscoPieno << b->Titolo->text() + QStringLiteral(": ") + b->msg->text();
        if (g.clicSoloAlto() > 0 && !(b && b->Titolo->text() == QLatin1String("Fine stagione"))) {
            const QString titolo = b ? b->Titolo->text() : QString::fromLatin1(m->metaObject()->className());
            const bool rossa = g.frame()->alto() && g.frame()->alto()->Ripresa->isVisible();
            esito.inRipresa << titolo + (rossa ? QStringLiteral(" + riga rossa") : QString());
            if (titolo == QLatin1String("Staff") && esito.inRipresa.count(titolo) == 1)
                test::SalvaFinestraDiGioco(g.frame(), QStringLiteral("fermata_%1_ripresa_staff.png").arg(foto));
        }
        if (!b || b->Titolo->text() != QLatin1String("Fine stagione")) return false;
        esito.fattoAllaFermata << LeggiStatoFineStagione().fatto;
        if (premiAperti(g.frame())) ++esito.premiAllaFermata;
        esito.fermate << b->msg->text();
        if (esito.giocateAllaFermata < 0) esito.giocateAllaFermata = partiteGiocate();
        if (test::SchermateRichieste() && esito.fermate.size() == 1)
            test::SalvaFinestraDiGioco(g.frame(), QStringLiteral("fermata_%1_messaggio.png").arg(foto));
        if (esito.fermate.size() > pieno.ancoraPieno) disco.libera();  // the player frees the room, then answers the box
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
            test::SalvaFinestraDiGioco(&f, QStringLiteral("fermata_%1_scrivania.png").arg(foto));
    });

    // A step of the season end written: the disk fills there, when the road
    // says so; after a take-up, the awards window at each step of the
    // rollover's tail.
    ImpostaOsservatoreFineStagione([&](PassoFineStagione p) {
        if (p == pieno.dopo && margine && esito.fermate.isEmpty() && !disco.pieno()) disco.riempi(dati, *margine);
        const bool coda = p == PassoFineStagione::MercatoEstivo || p == PassoFineStagione::Ritiri || p == PassoFineStagione::Azzeramenti;
        if (!coda || g.clicSoloAlto() == 0) return;
        esito.premiInRipresa << QStringLiteral("%1: %2").arg(static_cast<int>(p)).arg(statoPremi(g.frame()));
        if (esito.premiInRipresa.size() == 1) FotoDuranteLaCatena(g.frame(), QStringLiteral("fermata_%1_premi_ripresi.png").arg(foto));
    });

    g.avvia();
    if (strada == Strada::Giocata) {
        // the desk of the last final's day, the career loaded
        g.gioca([] { return true; }, 50);
        if (margine && !pieno.altrove()) disco.riempi(dati, *margine);
    }
    g.gioca([] { return LeggiStatoFineStagione().esiste && !FineStagioneDaCompletare() && !ctx().StagioneFinita; }, 3000);
    disco.libera();
    esito.errore = g.errore();
    esito.clicSoloAlto = g.clicSoloAlto();
    esito.continuaPremi = g.passiEseguiti(QStringLiteral("PremiAnnuali"));
    const MDIMain* f = g.frame();
    esito.nuovaStagione = LeggiStatoFineStagione().anno == 2008 && f->bottom() && f->bottom()->isVisible();
    if (test::SchermateRichieste() && margine)
        test::SalvaFinestraDiGioco(g.frame(), QStringLiteral("fermata_%1_nuova_stagione.png").arg(foto));
    ImpostaOsservatoreFineStagione({});
    esito.impronta = test::ImpronteTabelle(DbSav(), test::Righe::InOrdine);
    return esito;
}

// The top bar alone on the desk, as a stop leaves it: its tooltip, then the
// line under the match.
const QString kBarraFermata = QStringLiteral("Fare clic per riprendere la chiusura della stagione | La chiusura della stagione si è "
                                             "interrotta: fare clic sulla barra per riprenderla.");

// The first message the player reads once the disk is full is the stop's,
// in the game's words: why it stopped, and how to go on.
::testing::AssertionResult PrimaLaFermata(const Esito& e) {
    const QString prima = e.conDiscoPieno.value(0);
    if (prima.startsWith(QStringLiteral("Fine stagione: La chiusura della stagione si è interrotta: Il disco è pieno.")) &&
        prima.endsWith(QLatin1String("fare clic sulla barra in alto.")))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the first of " << e.conDiscoPieno.size() << " messages with the disk full: \""
                                         << prima.toStdString() << '"';
}

// A take-up showed `titolo` (any window, when empty), and no window of it
// stood under the bar's line that says the season end is stopped.
::testing::AssertionResult RipresaSenzaRigaRossa(const Esito& e, const QString& titolo = {}) {
    if (titolo.isEmpty() ? e.inRipresa.isEmpty() : !e.inRipresa.contains(titolo))
        return ::testing::AssertionFailure() << "no \"" << titolo.toStdString()
                                             << "\" window in the take-up: " << e.inRipresa.join(QStringLiteral(", ")).toStdString();
    for (const QString& m : e.inRipresa)
        if (m.endsWith(QLatin1String("riga rossa"))) return ::testing::AssertionFailure() << "the take-up's \"" << m.toStdString() << "\"";
    return ::testing::AssertionSuccess();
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
    // The stop's is the first message once the disk is full, whatever its
    // title; what the take-up and the rest of the season end show (the
    // champion's card, the renewals) stands under a bar that no longer
    // says the season end is stopped.
    EXPECT_TRUE(PrimaLaFermata(fermata));
    EXPECT_TRUE(RipresaSenzaRigaRossa(fermata));

    const Esito senza = Percorri(strada, std::nullopt);
    ASSERT_TRUE(senza.errore.isEmpty()) << senza.errore.toStdString();
    EXPECT_TRUE(senza.fermate.isEmpty());
    EXPECT_EQ(senza.clicSoloAlto, 0);
    // Nothing lost, nothing done twice.
    EXPECT_EQ(test::TabelleDiverse(fermata.impronta, senza.impronta), "");
}

INSTANTIATE_TEST_SUITE_P(Strade, FineStagioneFermata, ::testing::Values(Strada::Caricata, Strada::Giocata),
                         [](const ::testing::TestParamInfo<Strada>& i) {
                             return i.param == Strada::Caricata ? std::string("Caricata") : std::string("Giocata");
                         });

}  // namespace

namespace {

// ---- a stop under the awards window, and at its Continue -------------------

// A career loaded at its season's end, whose season end runs into the full
// disk on a road of its own.
class FineStagioneFermataCaricata : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
            GTEST_SKIP() << "the base database is not built";
        QString errore;
        ASSERT_FALSE(test::StagioneGiocata(kSeme, &errore).isEmpty()) << errore.toStdString();
        test::Applicazione();
    }
};

// The season end runs into the full disk after the awards window has opened
// as the rollover's progress window: in the summer market, the retirements
// or the resets (the step under test).
class FineStagioneFermataInCoda : public FineStagioneFermataCaricata, public ::testing::WithParamInterface<PassoFineStagione> {};

// The player first clicks the bar with the disk still full (the step stops
// again), then frees the room and clicks it once more. At each stop the
// awards window gives way to the desk, whose top bar alone says how to go on;
// taken up, the window is back, in progress over the steps left, then with
// its Continue; the season ends as without the fault.
TEST_P(FineStagioneFermataInCoda, TheAwardsWindowGivesWayToTheBarAndComesBackInProgress) {
    const PassoFineStagione passo = GetParam();
    Pieno pieno;
    pieno.dopo = PassoPrima(passo);
    pieno.ancoraPieno = 1;
    pieno.foto = QStringLiteral("premi_%1").arg(static_cast<int>(passo));
    const Esito fermata = Percorri(Strada::Caricata, 0, pieno);
    ASSERT_TRUE(fermata.errore.isEmpty()) << fermata.errore.toStdString();
    EXPECT_EQ(fermata.fattoAllaFermata, (QList<PassoFineStagione>{pieno.dopo, pieno.dopo}));
    EXPECT_TRUE(PrimaLaFermata(fermata));
    EXPECT_EQ(fermata.premiAllaFermata, 0);
    EXPECT_EQ(fermata.clicSoloAlto, 2);
    EXPECT_EQ(fermata.soloAlto, QStringList({kBarraFermata, kBarraFermata}));
    QStringList inCorso;
    for (PassoFineStagione p = passo; p != PassoFineStagione::Premi; p = PassoDopo(p))
        inCorso << QStringLiteral("%1: in corso, disco verde").arg(static_cast<int>(p));
    EXPECT_EQ(fermata.premiInRipresa, inCorso);
    EXPECT_TRUE(RipresaSenzaRigaRossa(fermata));
    EXPECT_TRUE(fermata.nuovaStagione);

    const Esito senza = Percorri(Strada::Caricata, std::nullopt);
    ASSERT_TRUE(senza.errore.isEmpty()) << senza.errore.toStdString();
    EXPECT_EQ(test::TabelleDiverse(fermata.impronta, senza.impronta), "");
}

INSTANTIATE_TEST_SUITE_P(Coda, FineStagioneFermataInCoda,
                         ::testing::Values(PassoFineStagione::MercatoEstivo, PassoFineStagione::Ritiri, PassoFineStagione::Azzeramenti),
                         [](const ::testing::TestParamInfo<PassoFineStagione>& i) {
                             return i.param == PassoFineStagione::MercatoEstivo ? std::string("MercatoEstivo")
                                    : i.param == PassoFineStagione::Ritiri      ? std::string("Ritiri")
                                                                                : std::string("Azzeramenti");
                         });

// The awards' Continue writes the summer's national tournament into the full
// disk: the season end stops there, in the same words, and the click on the
// bar starts the summer as without the fault.
TEST_F(FineStagioneFermataCaricata, AtTheAwardsContinueTheSummersStartStopsAndIsTakenUpByAClickOnTheBar) {
    Pieno pieno;
    pieno.aiPremi = true;
    pieno.foto = QStringLiteral("premi_continua");
    const Esito fermata = Percorri(Strada::Caricata, 0, pieno);
    // The stop's message first, though the desk was rebuilt with the disk
    // full before the Continue (the player clicked the top bar over the
    // awards): the save stamp it could not write is no word of its own.
    EXPECT_TRUE(PrimaLaFermata(fermata));
    ASSERT_TRUE(fermata.errore.isEmpty()) << fermata.errore.toStdString();
    EXPECT_EQ(fermata.fattoAllaFermata, QList<PassoFineStagione>{PassoFineStagione::Azzeramenti});
    EXPECT_EQ(fermata.premiAllaFermata, 0);
    // the take-up starts the summer where it stopped: the awards are not asked for again
    EXPECT_EQ(fermata.continuaPremi, 1);
    EXPECT_EQ(fermata.clicSoloAlto, 1);
    EXPECT_EQ(fermata.soloAlto.value(0), kBarraFermata);
    EXPECT_TRUE(RipresaSenzaRigaRossa(fermata));
    EXPECT_TRUE(fermata.nuovaStagione);

    const Esito senza = Percorri(Strada::Caricata, std::nullopt);
    ASSERT_TRUE(senza.errore.isEmpty()) << senza.errore.toStdString();
    EXPECT_EQ(test::TabelleDiverse(fermata.impronta, senza.impronta), "");
}

// ---- what a take-up shows -------------------------------------------------

// The seed of a game whose season end sends members of the staff away.
constexpr unsigned long long kSemePartenze = 8;

// The summary's Continue runs into the full disk (the old season's rows
// cleared); the click on the bar takes the season end up through the staff's
// turnover, whose departures the player reads with the top bar over them no
// longer saying that the season end is stopped.
TEST_F(FineStagioneFermataCaricata, TheTakeUpsStaffDeparturesStandUnderABarThatNoLongerSaysItStopped) {
    Pieno pieno;
    pieno.seme = kSemePartenze;
    pieno.foto = QStringLiteral("partenze");
    const Esito fermata = Percorri(Strada::Caricata, 96 * 1024, pieno);
    ASSERT_TRUE(fermata.errore.isEmpty()) << fermata.errore.toStdString();
    EXPECT_EQ(fermata.fattoAllaFermata, QList<PassoFineStagione>{PassoFineStagione::Riepilogo});
    EXPECT_TRUE(PrimaLaFermata(fermata));
    EXPECT_TRUE(RipresaSenzaRigaRossa(fermata, QStringLiteral("Staff")));
    EXPECT_TRUE(fermata.nuovaStagione);

    const Esito senza = Percorri(Strada::Caricata, std::nullopt, pieno);
    ASSERT_TRUE(senza.errore.isEmpty()) << senza.errore.toStdString();
    EXPECT_EQ(test::TabelleDiverse(fermata.impronta, senza.impronta), "");
}

}  // namespace

}  // namespace finestagionefermata
