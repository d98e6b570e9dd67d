// The game killed or closed at each screen of a match day, on screen: the
// career is then at the day before or at the day after, never in between.
//
// The test runs the game in child processes of itself (offscreen): each
// child loads, from the menu, the same career on the user's league match day
// (reached by the player's clicks from the main menu), plays the day through
// its screens as a player does, by clicks and the real message box
// (pre-match, live match, a question of the day, the games played without a
// window, results, standings), and at the chosen screen is killed (SIGKILL)
// or told to end (the request a closed window or an ending session gives).
// The parent then checks the save: integrity_check passes, its whole content
// equals the career before the day or after the whole day, the standings
// equal the league games played, and the career loads at the day before or
// after. The same for the backup: a kill between writing it and putting it
// in place, or at any moment of repeated backups, always leaves a whole backup.
#include "app/Applicazione.h"
#include "app/Registrazione.h"
#include "career/Avvio.h"
#include "career/Carriere.h"
#include "career/screens/Continua.h"
#include "career/screens/Menu.h"
#include "core/Contesto.h"
#include "core/Finanze.h"
#include "core/Messaggi.h"
#include "engine/Partita.h"
#include "engine/screens/Gara.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/Attesa.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/MsgBoxxo.h"
#include "frame/screens/Pannelli.h"
#include "league/screens/ClassificaOld.h"
#include "league/screens/Risultati.h"
#include "matchday/AgganciGiornata.h"
#include "matchday/Giornata.h"
#include "platform/base/Casuale.h"
#include "platform/base/Stato.h"
#include "platform/files/Percorsi.h"
#include "platform/ui/Immagine.h"
#include "prematch/screens/PrePartita.h"
#include "support/AppSchermi.h"
#include "support/CarrieraDiProva.h"
#include "support/Giocatore.h"
#include "support/StatoCarriera.h"
#include "support/Supporto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <iostream>
#include <unistd.h>

using namespace corvana;

namespace {

const char* const kScenario = "CORVANA_INTERRUZIONE";
const char* const kCartella = "CORVANA_INTERRUZIONE_CARTELLA";
const char* const kSlot = "CORVANA_INTERRUZIONE_SLOT";
const QString kDomanda = QStringLiteral("Accettate l'invito della stampa a commentare la giornata?");

// ---- the child: the game on screen, played by a pilot ---------------------------

// Loads the career of `slot` from the main menu and plays its day as a player
// does, one click at a time from the event loop; at the chosen screen it
// kills the game or asks it to end.
class Pilota : public QObject {
public:
    Pilota(MDIMain& frame, int slot, QString bersaglio, bool uccidi)
        : frame_(frame), slot_(slot), bersaglio_(std::move(bersaglio)), uccidi_(uccidi) {
        connect(&timer_, &QTimer::timeout, this, [this] { passo(); });
        timer_.start(0);
    }

private:
    void interrompi() {
        timer_.stop();
        if (uccidi_) ::kill(::getpid(), SIGKILL);
        QCoreApplication::quit();
    }
    // A click is posted: it may run the day (nested windows and all) while
    // the pilot keeps watching from inside it.
    void clicca(QWidget* w) {
        inCorso_ = true;
        QTimer::singleShot(0, this, [this, p = QPointer<QWidget>(w)] {
            inCorso_ = false;
            test::Clic(p);
        });
    }
    QWidget* schermo(const char* nome) const {
        for (QWidget* w : frame_.desk()->findChildren<QWidget*>(QLatin1String(nome), Qt::FindDirectChildrenOnly))
            if (w->isVisible()) return w;
        return nullptr;
    }
    bool tocca(const char* nome) const { return bersaglio_ == QLatin1String(nome); }
    void passo() {
        if (inCorso_) return;
        // The menu's load, the stored career chosen and loaded.
        if (auto* menu = qobject_cast<Menu*>(schermo("Menu"))) return clicca(menu->SSCommand2);
        if (auto* c = qobject_cast<Continua*>(schermo("Continua"))) {
            if (c->Id[6]->text().toInt() == slot_) return clicca(c->SSCommand10);
            for (size_t k = 0; k < 6; ++k)
                if (c->CasaImg[k]->isVisible() && c->Id[k]->text().toInt() == slot_) return clicca(c->CasaImg[k]);
            return;
        }
        if (auto* box = qobject_cast<MsgBoxxo*>(QApplication::activeModalWidget())) {
            const bool domanda = box->msg->text() == kDomanda;
            if (domanda && tocca("Domanda")) return interrompi();
            domandaVista_ |= domanda;
            return clicca(box->cmdYes->isVisible() ? static_cast<QWidget*>(box->cmdYes) : box->Command1);
        }
        if (auto* g = qobject_cast<Gara*>(QApplication::activeModalWidget())) {
            if (g->occupato()) return;
            if (tocca("Gara") && tratti_ >= 3) return interrompi();
            // a player who must leave the court: the change made on the box score
            if (const auto cambio = test::CambioDovuto(g->partita())) {
                inCorso_ = true;
                QTimer::singleShot(0, this, [this, g = QPointer<Gara>(g), c = *cambio] {
                    inCorso_ = false;
                    if (g) test::CliccaCambio(g, c);
                });
                return;
            }
            ++tratti_;
            return clicca(g->SSCommand10);
        }
        // The games after the user's, played while the summary window shows
        // (a second look: the first may come as the question closes).
        if (domandaVista_ && schermo("Wait") && tocca("Attesa") && ++sguardiAttesa_ >= 2) return interrompi();
        // The summary of the user's match, which the day's next screen waits on.
        if (auto* w = qobject_cast<Wait*>(schermo("RiepilogoGara")); w && w->inAttesa()) {
            if (tocca("Riepilogo")) return interrompi();
            return clicca(w->Chiudi);
        }
        if (auto* pre = qobject_cast<PrePartita*>(schermo("PrePartita"))) {
            if (tocca("PrePartita")) return interrompi();
            return clicca(pre->SSCommand10);
        }
        if (auto* r = qobject_cast<Risultati*>(schermo("Risultati"))) {
            if (tocca("Risultati")) return interrompi();
            return clicca(r->SSCommand10);
        }
        if (auto* c = qobject_cast<ClassificaOld*>(schermo("ClassificaOld"))) {
            if (tocca("ClassificaOld")) return interrompi();
            visteClassifiche_ = true;
            return clicca(c->SSCommand10);
        }
        Bottom* barra = frame_.bottom();
        if (!barra || !barra->isVisible()) return;
        if (visteClassifiche_) {  // the day is over, back at the desk
            timer_.stop();
            QCoreApplication::quit();
            return;
        }
        if (!avviata_) {  // the day's advance
            avviata_ = true;
            clicca(barra->Image3);
        }
    }

    MDIMain& frame_;
    int slot_;
    QString bersaglio_;
    bool uccidi_;
    QTimer timer_;
    bool inCorso_ = false, avviata_ = false, visteClassifiche_ = false, domandaVista_ = false;
    int tratti_ = 0, sguardiAttesa_ = 0;
};

// The day's own question, asked inside the day after the user's match: the
// answer is written with the day.
void AggiungiDomandaDelGiorno() {
    auto live = agganciGiornata().partitaLive;
    agganciGiornata().partitaLive = [live](Partita& p) {
        live(p);
        ctx().RispostaMsg.clear();
        MostraMessaggio(kDomanda, QStringLiteral("MercSiNo"), QStringLiteral("Stampa"));
        if (ctx().RispostaMsg == QLatin1String("SI")) RegistraMovimento(QStringLiteral("Varie"), 1);
    };
}

TEST(InterruzioniFiglio, Gioca) {
    const QString scenario = qEnvironmentVariable(kScenario);
    if (scenario.isEmpty()) GTEST_SKIP() << "run by the interruption tests as their child process";
    ImpostaPercorsoGioco(qEnvironmentVariable(kCartella));
    ImpostaSeme(5);
    const int slot = qEnvironmentVariableIntValue(kSlot);

    if (scenario.startsWith(QLatin1String("copia"))) {
        // Backups without windows: "copia-meta" stops between writing and
        // renaming; "copia" takes one after the other until killed.
        AvviaGioco();
        if (scenario == QLatin1String("copia-meta")) {
            DbSav().copia(PercorsoFile(QStringLiteral("DATA/corvana.bak.tmp")), PasswordGioco());
            ::kill(::getpid(), SIGKILL);
        }
        for (int i = 1;; ++i) {
            ASSERT_TRUE(CopiaDiSicurezza());
            std::cout << "copia " << i << std::endl;
        }
    }

    int argc = 1;
    char nome[] = "corvana";
    char* argv[] = {nome, nullptr};
    Applicazione app(argc, argv);
    RegistraTuttiGliSchermi();
    CollegaPorteGui();
    Gara::impostaRiproduzione([](const Partita&, const SceltaAnimazione&) {});
    AggiungiDomandaDelGiorno();
    MDIMain frame;
    ASSERT_TRUE(frame.carica());
    const QStringList parti = scenario.split(u':');
    Pilota pilota(frame, slot, parti.value(0), parti.value(1) == QLatin1String("uccidi"));
    EXPECT_EQ(QApplication::exec(), 0);
}

// ---- the parent: the career, the trials and the checks ------------------------------

using Impronte = QMap<QString, QByteArray>;

struct Esito {
    bool ucciso = false;
    int codice = 0;
    QString uscita;
};

// Runs this test program as the child of `scenario` on the installation
// folder `cartella`; with `processo`, returns once it has started.
Esito AvviaFiglio(const QString& scenario, const QString& cartella, int slot, QProcess* processo = nullptr) {
    QProcess locale;
    QProcess& p = processo ? *processo : locale;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kScenario), scenario);
    env.insert(QLatin1String(kCartella), cartella);
    env.insert(QLatin1String(kSlot), QString::number(slot));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(), {QStringLiteral("--gtest_filter=InterruzioniFiglio.Gioca")});
    EXPECT_TRUE(p.waitForStarted());
    if (processo) return {};
    EXPECT_TRUE(p.waitForFinished(300000));
    return {p.exitStatus() == QProcess::CrashExit, p.exitCode(), QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
}

class Interruzioni : public ::testing::Test {
protected:
    void SetUp() override {
        test::Applicazione();
        // A career on the user's league match day, ready to play, and the
        // state of the career loaded before the day.
        giornoDiCampionato();
        if (HasFatalFailure()) return;
        QDir(cartella.file("Graphics")).removeRecursively();
        QDir(cartella.file("Sound")).removeRecursively();
        QFile::link(test::CartellaGiocoCostruita() + QStringLiteral("Graphics"), cartella.file("Graphics"));
        QFile::link(test::CartellaGiocoCostruita() + QStringLiteral("Sound"), cartella.file("Sound"));
        iniziale = cartella.file("iniziale.sav");
        ASSERT_TRUE(QFile::copy(cartella.file("DATA/CORVANA.sav"), iniziale));
        prima = caricaEImpronta();
    }
    void TearDown() override { test::ChiudiCarrieraDiProva(); }

    // The career begun from the main menu and played by the player's clicks
    // to its first league day, the match made ready from the squad screen
    // (the open offers answered, the automatic order); the save copied into
    // this test's folder.
    void giornoDiCampionato() {
        test::Giocatore g(11);
        g.iniziaCarriera();
        ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
        ASSERT_TRUE(g.giocaFinoAllaPartita([](const QString& s) { return s.startsWith(QLatin1String("C1")) && s.size() == 3; }, 3000))
            << g.errore().toStdString();
        ASSERT_TRUE(g.preparaPartita()) << g.errore().toStdString();
        giorno = ctx().DataCorrente;
        ASSERT_TRUE(statoFrame().partita.giocaOggi);
        utente = ctx().IdSquadraUtente;
        slot = ctx().SlotCarriera;
        ChiudiDatabase();
        QFile::remove(cartella.file("DATA/CORVANA.sav"));
        ASSERT_TRUE(QFile::copy(g.cartella().file("DATA/CORVANA.sav"), cartella.file("DATA/CORVANA.sav")));
    }

    void ripristina() {
        for (const char* f : {"DATA/CORVANA.sav", "DATA/CORVANA.sav-journal", "DATA/CORVANA.sav-wal", "DATA/CORVANA.sav-shm",
                              "DATA/corvana.bak", "DATA/corvana.bak.tmp", "DATA/corvana.bak.tmp-journal", "DATA/pref.vrn"})
            QFile::remove(cartella.file(QLatin1String(f)));
        ASSERT_TRUE(QFile::copy(iniziale, cartella.file("DATA/CORVANA.sav")));
    }
    // The career as the game loads it: its content without windows.
    Impronte caricaEImpronta() {
        ResetStato();
        AvviaGioco();
        EXPECT_EQ(CaricaCarriera(slot), EsitoCaricamento::Caricata);
        const Impronte r = test::ImpronteTabelle(DbSav());
        ChiudiDatabase();
        return r;
    }
    Esito figlio(const QString& scenario) { return AvviaFiglio(scenario, cartella.percorso(), slot); }
    // The save after a trial: whole, the standings right, and which day it is at.
    QString controlla(const Impronte& dopo) {
        {
            auto db = Database::apri(cartella.file("DATA/CORVANA.sav"), PasswordGioco());
            const QString integrita = db->scalar(QStringLiteral("PRAGMA integrity_check")).toString();
            if (integrita != QLatin1String("ok")) return QStringLiteral("integrity_check: ") + integrita;
        }
        const Impronte impronta = caricaEImpronta();
        ResetStato();
        AvviaGioco();
        CaricaCarriera(slot);
        RicostruisciPannelli();
        const QString classifica = test::DifferenzeClassifica(DbSav(), slot);
        const int daGiocare =
            DbSav()
                .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Data = ? AND PF = 0").arg(TabCalendario()), {giorno.iso()})
                .toInt();
        const Data data = ctx().DataCorrente;
        ChiudiDatabase();
        if (!classifica.isEmpty()) return QStringLiteral("classifica: ") + classifica;
        if (impronta == prima && data == giorno && daGiocare > 0) return QStringLiteral("prima");
        if (impronta == dopo && data > giorno && daGiocare == 0) return QStringLiteral("dopo");
        QStringList diverse;
        for (auto it = impronta.cbegin(); it != impronta.cend(); ++it)
            if (it.value() != prima.value(it.key()) && it.value() != dopo.value(it.key())) diverse << it.key();
        return QStringLiteral("a metà: data %1, %2 partite da giocare, tabelle né prima né dopo: %3")
            .arg(data.testo())
            .arg(daGiocare)
            .arg(diverse.join(u' '));
    }

    test::CartellaGioco cartella{true};
    int utente = 0, slot = 0;
    Data giorno;
    QString iniziale;
    Impronte prima;
};

TEST_F(Interruzioni, KilledOrEndedAtEachScreenOfTheDayTheCareerIsAtTheDayBeforeOrAfter) {
    // The whole day, played to the desk: the state after.
    ripristina();
    const Esito intero = figlio(QStringLiteral("nessuno:esci"));
    ASSERT_FALSE(intero.ucciso) << intero.uscita.toStdString();
    ASSERT_EQ(intero.codice, 0) << intero.uscita.toStdString();
    const Impronte dopo = caricaEImpronta();
    ASSERT_NE(dopo, prima);
    ASSERT_EQ(controlla(dopo), QStringLiteral("dopo"));

    struct Prova {
        const char* schermo;
        const char* atteso;
    };
    const Prova prove[] = {
        {"PrePartita", "prima"}, {"Gara", "prima"},     {"Domanda", "prima"},      {"Attesa", "prima"},
        {"Riepilogo", "dopo"},   {"Risultati", "dopo"}, {"ClassificaOld", "dopo"},
    };
    std::cout << "prova                  esito processo   carriera\n";
    for (const Prova& p : prove) {
        for (const bool uccidi : {true, false}) {
            const QString scenario = QLatin1String(p.schermo) + (uccidi ? QStringLiteral(":uccidi") : QStringLiteral(":esci"));
            SCOPED_TRACE(scenario.toStdString());
            ripristina();
            const Esito e = figlio(scenario);
            EXPECT_EQ(e.ucciso, uccidi) << e.uscita.toStdString();
            if (!uccidi) {
                EXPECT_EQ(e.codice, 0) << e.uscita.toStdString();
            }
            const QString risultato = controlla(dopo);
            // The request to end while the day's remaining games are played
            // without a window lets the day finish: it is not waiting for anyone.
            const QString atteso =
                !uccidi && QLatin1String(p.schermo) == QLatin1String("Attesa") ? QStringLiteral("dopo") : QLatin1String(p.atteso);
            EXPECT_EQ(risultato, atteso);
            std::cout << qPrintable(scenario.leftJustified(22)) << ' ' << (e.ucciso ? "SIGKILL " : "uscita 0") << "         "
                      << qPrintable(risultato) << '\n';
        }
    }
    // A day left before its end plays again from the same state, whole: as
    // the day played from the pre-match screen it was left after, whose
    // referees, drawn there, are kept until the match is played.
    ripristina();
    ASSERT_EQ(figlio(QStringLiteral("PrePartita:esci")).codice, 0);
    ASSERT_EQ(figlio(QStringLiteral("nessuno:esci")).codice, 0);
    const Impronte dallaPrePartita = caricaEImpronta();
    ripristina();
    ASSERT_EQ(figlio(QStringLiteral("Gara:esci")).codice, 0);
    const Esito ripresa = figlio(QStringLiteral("nessuno:esci"));
    EXPECT_EQ(ripresa.codice, 0) << ripresa.uscita.toStdString();
    EXPECT_EQ(controlla(dallaPrePartita), QStringLiteral("dopo"));
}

TEST(CopiaInterrotta, AKilledBackupAlwaysLeavesAWholeOne) {
    test::Applicazione();
    test::CartellaGioco cartella(true);
    const int utente = test::AvviaCarrieraDiProva();
    const int slot = ctx().SlotCarriera;
    ASSERT_GT(utente, 0);
    const QString copia = cartella.file("DATA/corvana.bak");
    const auto impronta = [&](const QString& file) {
        auto db = Database::apri(file, PasswordGioco());
        if (db->scalar(QStringLiteral("PRAGMA integrity_check")).toString() != QLatin1String("ok")) return Impronte{{"danneggiata", {}}};
        return test::ImpronteTabelle(*db);
    };
    // The old backup holds the career as created; the save then moves on.
    test::ChiudiCarrieraDiProva();
    ASSERT_TRUE(QFile::copy(cartella.file("DATA/CORVANA.sav"), cartella.file("vecchia.bak")));
    Database::apri(cartella.file("DATA/CORVANA.sav"), PasswordGioco())->exec(QStringLiteral("UPDATE UTENTI SET GIOCATORE = 'Dopo'"));
    const Impronte vecchia = impronta(cartella.file("vecchia.bak")), nuova = impronta(cartella.file("DATA/CORVANA.sav"));
    ASSERT_NE(vecchia, nuova);
    const auto rimettiVecchia = [&] {
        QFile::remove(copia);
        ASSERT_TRUE(QFile::copy(cartella.file("vecchia.bak"), copia));
    };

    // Killed between the complete copy and its rename: the old backup stays.
    rimettiVecchia();
    const Esito meta = AvviaFiglio(QStringLiteral("copia-meta"), cartella.percorso(), slot);
    EXPECT_TRUE(meta.ucciso) << meta.uscita.toStdString();
    EXPECT_TRUE(QFileInfo::exists(copia + QStringLiteral(".tmp")));
    EXPECT_EQ(impronta(copia), vecchia);
    // The next backup replaces it, whatever the killed one left.
    ResetStato();
    AvviaGioco();
    ASSERT_TRUE(CopiaDiSicurezza());
    ChiudiDatabase();
    EXPECT_FALSE(QFileInfo::exists(copia + QStringLiteral(".tmp")));
    EXPECT_EQ(impronta(copia), nuova);

    // Killed at any moment of backups taken one after the other: there is
    // always a whole one, the last complete.
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        rimettiVecchia();
        QProcess p;
        AvviaFiglio(QStringLiteral("copia"), cartella.percorso(), slot, &p);
        int fatte = 0;
        while (fatte < k && p.waitForReadyRead(300000))
            while (p.canReadLine()) fatte += p.readLine().startsWith("copia ");
        ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
        p.waitForFinished();
        ASSERT_EQ(fatte, k) << p.readAllStandardError().toStdString();
        EXPECT_EQ(impronta(copia), nuova);
    }
}

}  // namespace
