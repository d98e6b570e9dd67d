// Every screen of the registry, and the desk, swept by the player's hand
// (support/Spazzata.h) with the career's reads refused, and then its writes:
// on the main frame of a small career of the real base, each screen opened
// by name with the parameters of its row, every control of it and of the
// windows it opens given every gesture, what the player is told read from
// the game's own message box.
//
// What holds, on every screen: no error of a handler passes its edge into
// Qt's frames (nothing reaches the application object's last catch), the
// career's tables are as they were, and every failure told, by a handler's
// edge, a runner or a screen's own notice, is under the title the registry
// gives the screen it belongs to (the desk's on the desk; for a screen that
// failed before it was made, the heading of the view asked for), never
// another screen's, a window's own or the game's for want of one; one told
// at a handler's edge or a runner reads as the one sentence of a failure
// that changed nothing, and none a screen or the desk tells on its own as
// the reason alone. And the sweep holds what it reached, with floors a
// weaker sweep falls under (ControllaSpazzata): the refusal bit, every kind
// of gesture was made, every gesture a refused read stopped was made again
// with the reads working, the windows of its row were reached at their
// depth, and the views of its row were met failing before they were made.
//
// To add a screen: one row in kSchermi, with the parameters it is opened
// with; a screen the sweep cannot open on this career says why in its row,
// and so does one whose controls leave a refusal nothing to refuse. The
// test fails on a registered screen with no row.
#include "support/Spazzata.h"
#include "app/Registrazione.h"
#include "app/screens/MotiviDellaSpazzata.h"
#include "core/Contesto.h"
#include "core/Messaggi.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/Schermi.h"
#include "platform/base/Orologio.h"
#include "playoffs/TurniPlayoff.h"
#include "support/AgganciDiProva.h"
#include "support/AppSchermi.h"
#include "support/BancoDegliSchermi.h"
#include "support/FixtureCarriera.h"
#include "support/FixtureSchermi.h"
#include "support/Intestazioni.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvana::test {
namespace {

struct Controllo {
    const char* nome;    // its window's object name and its own: "Bottom/Image2"
    const char* perche;  // why the sweep does not touch it
};

struct SchermoDaSpazzare {
    const char* nome;
    ParametriSchermo parametri = {};
    const char* nonAperto = nullptr;      // why the sweep cannot open it on this career
    std::vector<Controllo> esclusi = {};  // controls it does not touch
    // the career made ready for what the screen shows (a player injured, an offer)
    void (*prepara)(FixtureCarriera&) = nullptr;
    // the windows its controls open that the sweep reaches, its writes refused
    std::vector<Finestra> finestre = {};
    // why the refused reads, or the refused writes, have nothing to refuse
    // once it is open
    const char* senzaLetture = nullptr;
    const char* senzaScritture = nullptr;
    // the views its controls ask for that the sweep meets failing before
    // they are made, its reads refused (NomeDellaVista)
    QStringList visteFallite = {};
};

using schermi::kNienteDaLeggere;
using schermi::kNienteDaScrivere;

// The first player of the user's club.
QString PrimoGiocatore(FixtureCarriera& fx) {
    return QStringLiteral("(SELECT MIN(Id) FROM %1 WHERE Squadra = %2)").arg(fx.tab(TabGiocatori)).arg(FixtureCarriera::kSquadraUtente);
}

// A player of the squad injured: the infirmary's therapy dialog.
void Infortunato(FixtureCarriera& fx) {
    fx.sav().exec(QStringLiteral("UPDATE %1 SET TIPOINF = 2, DATAINF = '2007-12-07', TERAPIA = 0 WHERE Id = %2")
                      .arg(fx.tab(TabGiocatori), PrimoGiocatore(fx)));
}

// A club's offer for a player of the squad: the contracts' answer to it.
void ConOfferta(FixtureCarriera& fx) {
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Mercato = 4 WHERE Id = %2").arg(fx.tab(TabGiocatori), PrimoGiocatore(fx)));
}

// `n` clubs of the user's league, the user's first.
std::vector<int> ClubDellaLega(FixtureCarriera& fx, int n) {
    std::vector<int> r;
    for (Cursore c = fx.sav().query(QStringLiteral("SELECT Id FROM %1 WHERE Serie = (SELECT Serie FROM %1 WHERE Id = ?) "
                                                   "ORDER BY Id = ? DESC, Id LIMIT ?")
                                        .arg(fx.tab(TabSquadre)),
                                    {FixtureCarriera::kSquadraUtente, FixtureCarriera::kSquadraUtente, n});
         c.next();)
        r.push_back(c.valore(0).toInt());
    EXPECT_EQ(static_cast<int>(r.size()), n) << "clubs in the user's league";
    r.resize(static_cast<size_t>(n));
    return r;
}

// The transfers' register of the user's league: a player the user's club
// bought and one it cut, each row's names opening the player's and the
// clubs' cards.
void ConTrasferimenti(FixtureCarriera& fx) {
    const std::vector<int> club = ClubDellaLega(fx, 2);
    const auto giocatore = [&](const char* quale) {
        return fx
            .valore(QStringLiteral("SELECT %1(Id) FROM %2 WHERE Squadra = ?").arg(QLatin1String(quale), fx.tab(TabGiocatori)),
                    {FixtureCarriera::kSquadraUtente})
            .toInt();
    };
    const int primo = giocatore("MIN"), ultimo = giocatore("MAX");
    const QString t = fx.tab(TabTrasferimenti);
    fx.inserisci(t, {{"Data", "2007-08-20"}, {"Gioc", primo}, {"Da", club[1]}, {"A", club[0]}, {"Cifra", 350}});
    fx.inserisci(t, {{"Data", "2007-08-25"}, {"Gioc", ultimo}, {"Da", club[0]}, {"A", 999}, {"Cifra", 0}});
}

// The lower leagues' cup under way: a game of each round of its first
// stage, one of a group of the second, a semi-final of the Final Four.
void ConCoppaB(FixtureCarriera& fx) {
    const std::vector<int> c = ClubDellaLega(fx, 4);
    fx.partita(QStringLiteral("2007-09-12"), QStringLiteral("CBEL"), c[0], c[1], 80, 72, {{"Gio", 1}});
    fx.partita(QStringLiteral("2007-09-19"), QStringLiteral("CBEL"), c[2], c[3], 75, 70, {{"Gio", 2}});
    fx.partita(QStringLiteral("2007-09-26"), QStringLiteral("CBEL"), c[0], c[2], 68, 77, {{"Gio", 3}});
    fx.partita(QStringLiteral("2007-10-10"), QStringLiteral("CBGA"), c[0], c[3], 90, 85, {{"Gio", 1}});
    fx.partita(QStringLiteral("2008-03-01"), QStringLiteral("CBSE"), c[0], c[1], 0, 0, {{"Gio", 1}});
}

// The Serie A play-offs under way: the quarter-finals, a semi-final and the
// final drawn, its first game played.
void ConPlayoff(FixtureCarriera& fx) {
    const std::vector<int> c = ClubDellaLega(fx, 8);
    const QString t = fx.tab(TabSeriePlayoff);
    const auto serie = [&](const char* codice, int k, int casa, int ospiti, int v, int p, int passa) {
        fx.inserisci(t, {{"Serie", codice},
                         {"Progr", TurnoDiCodice(QLatin1String(codice))->base(0) + k + 1},
                         {"Casa", casa},
                         {"Ospiti", ospiti},
                         {"V", v},
                         {"P", p},
                         {"Passa", passa}});
    };
    for (int k = 0; k < 4; ++k)
        serie("QP", k, c[static_cast<size_t>(2 * k)], c[static_cast<size_t>(2 * k + 1)], 2, k == 0 ? 0 : 1, k == 0 ? c[0] : 0);
    serie("SP", 0, c[0], c[2], 3, 0, c[0]);
    serie("FP", 0, c[0], c[4], 1, 0, 0);
    fx.partita(QStringLiteral("2008-06-01"), QStringLiteral("FP"), c[0], c[4], 81, 77, {{"Gio", 1}});
}

// The game's music without a song to play: its notice, and its timers.
void SenzaMusica(FixtureCarriera& fx) { fx.cartella().scrivi(QStringLiteral("Sound/nomusic.txt"), "nessun brano"); }

void PrintTo(const SchermoDaSpazzare& s, std::ostream* os) { *os << s.nome; }

// clang-format off
const std::vector<SchermoDaSpazzare> kSchermi{
    {"Scrivania", {}, nullptr,
     {{"Bottom/Image2", "the bottom bar's menu: it unloads the career, and nothing of it is left to click"}}, SenzaMusica,
     {{1, "SottoMenu"}, {1, "SottoMenu2"}, {1, "SottoMenu3"}, {1, "SottoMenu4"}, {1, "News"}, {1, "noMusic"},
      {2, "Rosa"}, {2, "Mercato"}, {2, "Calendario"}}},
    // the squad
    {"Rosa", {{"ModoRosa", 0}}, nullptr, {}, nullptr, {{1, "Tendina"}, {1, "Carriera"}, {1, "Contratti"}}},
    {"Numeri", {}, nullptr, {}, nullptr, {{1, "AssegnaNumero"}}},
    {"Infortuni", {}, nullptr, {}, Infortunato, {{1, "MsgTerapia"}}},
    {"Schemi"},
    // the league and the cups
    {"ClassificaOld", {}, nullptr, {}, nullptr, {{1, "ABCD"}, {1, "ABCDEFGH"}, {1, "ab"}}},
    {"Risultati", {{"serie", "A"}}, nullptr, {}, nullptr, {}, nullptr, kNienteDaScrivere},
    {"Calendario", {}, nullptr, {}, nullptr, {}, nullptr, kNienteDaScrivere},
    {"Schedule"},
    {"Forza", {}, nullptr, {}, nullptr, {}, nullptr, kNienteDaScrivere},
    {"Programma", {{"chiamante", "P"}, {"serie", "A"}, {"titolo", "Serie A"}, {"periodo", 0}}, nullptr, {}, nullptr, {}, kNienteDaLeggere, kNienteDaScrivere},
    {"TabPlayoff", {{"TabPlayoffDaMenu", 1}}, nullptr, {}, ConPlayoff, {}, nullptr, kNienteDaScrivere},
    {"Playout", {}, nullptr, {}, nullptr, {}, nullptr, kNienteDaScrivere},
    {"CoppeEuro", {}, nullptr, {}, nullptr, {}, nullptr, kNienteDaScrivere},
    {"CoppeUleb", {}, nullptr, {}, nullptr, {}, nullptr, kNienteDaScrivere},
    {"Sorteggio", {}, nullptr, {}, nullptr, {}, kNienteDaLeggere, kNienteDaScrivere},
    {"SorteggioUleb", {}, nullptr, {}, nullptr, {}, kNienteDaLeggere, kNienteDaScrivere},
    {"FinalEight", {}, nullptr, {}, nullptr, {}, kNienteDaLeggere, kNienteDaScrivere},
    {"FinalFour", {}, nullptr, {}, nullptr, {}, kNienteDaLeggere, kNienteDaScrivere},
    {"CoppaItaliaB", {}, nullptr, {}, ConCoppaB, {}, nullptr, kNienteDaScrivere},
    {"AllStar", {}, nullptr, {}, nullptr, {}, kNienteDaLeggere, kNienteDaScrivere},
    {"AllStarRisu", {}, nullptr, {}, nullptr, {}, kNienteDaLeggere, kNienteDaScrivere},
    {"PremiAnnuali", {{"InCorso", false}}},
    // the market
    {"Mercato", {}, nullptr, {}, nullptr,
     {{1, "DettRuolo"}, {1, "DettNazionalita"}, {1, "DettForza"}, {1, "DettEta"}, {1, "DettStip"}, {1, "MsgOfferta"}, {1, "Cerca"},
      {1, "Offerte"}}},
    {"Offerte", {}, nullptr, {}, nullptr, {{1, "Mercato"}, {2, "Cerca"}}},
    {"Cerca"},
    {"Trasferimenti", {}, nullptr, {}, ConTrasferimenti},
    // the answer to the offer opens once its amount is written: never with the writes refused
    {"Contratti", {{"ChiamanteContratti", "R"}}, nullptr, {}, ConOfferta, {{1, "Allunga"}, {1, "MsgTaglio"}}},
    {"RinnContratti",
     {{"id", 1}, {"richiesta", 300}, {"anni", 2}, {"eta", 25}, {"forza", 700}, {"partite", 10}, {"punti", 80}, {"stipendioAttuale", 200}}},
    // the club
    {"Finanze"},
    {"Palazzetto"},
    {"Merchandising"},
    {"Staff"},
    {"StaffChange", {{"tipo", 1}}},
    {"Tecnico"},
    {"Sponsor", {}, nullptr, {}, nullptr, {}, nullptr, kNienteDaScrivere},
    {"DirittiTV"},
    // statistics and history
    {"Migliori"},
    {"DatiTeam", {{"id", 3}}, nullptr, {}, nullptr, {}, kNienteDaLeggere, kNienteDaScrivere},
    {"DatiGioc", {{"id", 1}, {"DaRinnovi", false}}, nullptr, {}, nullptr, {}, kNienteDaLeggere, kNienteDaScrivere},
    {"Carriera", {{"IdGiocatoreCarriera", 1}, {"ChiamanteCarriera", ""}}},
    {"Palmares", {}, nullptr, {}, nullptr, {}, kNienteDaLeggere, kNienteDaScrivere},
    {"Albo", {}, nullptr, {}, nullptr, {}, nullptr, kNienteDaScrivere},
    {"AlboTop", {}, nullptr, {}, nullptr, {}, nullptr, kNienteDaScrivere},
    {"AlboVincitore", {{"Titolo", "Campione d'Italia"}, {"Stagione", "2006/2007"}}, nullptr, {}, nullptr, {}, kNienteDaLeggere,
     kNienteDaScrivere},
    {"Ranking", {}, nullptr, {}, nullptr, {}, kNienteDaLeggere, kNienteDaScrivere},
    // the season's end
    {"Riepilogo", {{"anno", 2007}}, nullptr, {}, nullptr, {}, nullptr, kNienteDaScrivere},
    {"CambiaSquadra", {{"anno", 2007}}},
    {"ConvocazioniRoster", {{"anno", 2007}}, nullptr, {}, nullptr, {}, nullptr, kNienteDaScrivere},
    // the summer and the match day
    {"Amichevoli"},
    {"PrePartita", {{"casa", 3}, {"ospiti", 4}, {"serie", "A"}, {"multa", false}}},
    {"Preferenze"},
    {"News"},
    // the national teams
    {"Convocazioni", {}, nullptr, {}, nullptr, {{1, "Tendina"}}},
    {"SorteggioEuropei"},
    {"CalendarioEuropei"},
    {"SorteggioMondiali"},
    {"CalendarioMondiali"},
    {"SorteggioOlimpiadi"},
    {"CalendarioOlimpiadi"},
    {"SottoMenuNaz", {{"Left", 0}, {"Top", 0}}},
    // on the career's match day: the opponent's squad too
    {"SottoMenu2Naz", {{"Left", 0}, {"Top", 0}}, nullptr, {}, nullptr, {{1, "Rosa"}, {2, "Contratti"}}, nullptr, nullptr,
     {"Rosa ModoRosa=0", "Rosa ModoRosa=1"}},
    // the game's own pages
    {"Menu", {}, nullptr, {{"Menu/SSCommand8", "the menu's exit: it ends the game"}}, nullptr, {{1, "Continua"}, {2, "Nuovo"}}},
    {"Modalita"},
    {"Crediti", {}, nullptr, {}, nullptr, {}, nullptr, kNienteDaScrivere},
    {"NuovaCarriera"},
    {"Nuovo"},
    {"Continua"},
};
// clang-format on

class Spazzata : public ::testing::TestWithParam<SchermoDaSpazzare> {
protected:
    void spazza(Rifiutate rifiutate) {
        const SchermoDaSpazzare& s = GetParam();
        if (s.nonAperto) GTEST_SKIP() << s.nonAperto;
        BancoDegliSchermi banco(s.prepara, kOraDellaSpazzata);
        FixtureCarriera& fx = banco.fx;
        ASSERT_TRUE(RegistroSchermi::istanza().esiste(QLatin1String(s.nome)) || QLatin1String(s.nome) == kScrivania)
            << s.nome << " is not a screen of the registry";
        Resoconto r;
        {
            const ErroriDeiGestoriAttesi attesi;
            Rifiuti rifiuti(rifiutate, {&fx.sav(), &fx.base()});
            QStringList esclusi;
            for (const Controllo& c : s.esclusi) esclusi << QLatin1String(c.nome);
            Spazzino spazzino(QLatin1String(s.nome), s.parametri, esclusi, rifiuti, fx.sav(), *banco.frame);
            r = spazzino.spazza();
            rifiuti.spegni();
        }
        // what reads work for it opens, the sweep reaches
        ControllaSpazzata(r, rifiutate == Rifiutate::Letture ? s.senzaLetture : s.senzaScritture,
                          rifiutate == Rifiutate::Scritture ? s.finestre : std::vector<Finestra>{},
                          rifiutate == Rifiutate::Letture ? s.visteFallite : QStringList{});
    }
};

// Both sweeps of a screen in one test: one process starts for the two.
TEST_P(Spazzata, WithEveryReadAndThenEveryWriteRefusedNoErrorPassesAnEdgeNothingIsWrittenAndWhatFailsIsToldUnderTheScreensTitle) {
    {
        SCOPED_TRACE("every read refused");
        spazza(Rifiutate::Letture);
    }
    SCOPED_TRACE("every write refused");
    spazza(Rifiutate::Scritture);
}

INSTANTIATE_TEST_SUITE_P(Schermi, Spazzata, ::testing::ValuesIn(kSchermi),
                         [](const ::testing::TestParamInfo<SchermoDaSpazzare>& i) { return std::string(i.param.nome); });

// Every screen the registry makes has its row, and every row a screen.
TEST(Spazzata, EveryRegisteredScreenHasItsRow) {
    Applicazione();
    FixtureCarriera fx;
    RegistraTuttiGliSchermi();
    QSet<QString> righe;
    for (const SchermoDaSpazzare& s : kSchermi) righe << QLatin1String(s.nome);
    for (const QString& n : RegistroSchermi::istanza().nomi()) EXPECT_TRUE(righe.contains(n)) << n.toStdString() << " has no row";
    for (const QString& n : righe)
        EXPECT_TRUE(RegistroSchermi::istanza().esiste(n) || n == kScrivania) << n.toStdString() << " is no screen";
}

// The views of a screen that its parameters give beyond its row's: each
// opened too.
struct AltraVista {
    const char* nome;
    ParametriSchermo parametri;
};
const std::vector<AltraVista> kAltreViste{
    {"Rosa", {{"ModoRosa", 1}}},
    {"StaffChange", {{"tipo", 2}}},
    {"StaffChange", {{"tipo", 3}}},
    {"StaffChange", {{"tipo", 4}}},
    {"AlboVincitore", {{"Titolo", "Coppa di Lega"}, {"Stagione", "2006/2007"}}},
    {"DatiGioc", {{"id", 1}, {"DaRinnovi", true}}},
    {"Programma", {{"chiamante", "P"}, {"serie", "A2"}, {"titolo", "Serie A2"}, {"periodo", 0}}},
    {"Risultati", {{"serie", "A2"}}},
    {"TabPlayoff", {{"TabPlayoffDaMenu", 1}, {"serie", "A2"}}},
};

// Every screen of the registry, opened in each view its parameters give,
// tells its failures under the heading the player reads on it: the title
// the registry gives a control of it (TitoloDelloSchermo, as its runners,
// its edge and its making take it) is the heading it shows
// (IntestazioneMostrata: its picture's title, its title band's caption or
// heading picture), and so is the title of the view asked for (what fails
// before the screen is made is told under it), but for a screen whose
// heading names what it reads from the career (IntestazioniDellaCarriera),
// whose view asked for is its registered title. A screen that shows no
// heading, or one that names no screen, is one the architecture page names
// (TitoliSenzaIntestazione), with what it shows pinned. Nothing may be told
// meanwhile.
TEST(TitoliDegliSchermi, EveryScreenTellsItsFailuresUnderTheHeadingItShowsInEachView) {
    BancoDegliSchermi banco(nullptr, kOraDellaSpazzata);
    QString nome;
    ParametriSchermo vista;
    QSet<QString> visti;
    const auto controlla = [&](QWidget* s) {
        visti << nome;
        const RegistroSchermi& r = RegistroSchermi::istanza();
        const QString intestazione = IntestazioneMostrata(s);
        auto* parte = s->findChild<QWidget*>();
        const QString titolo = TitoloDelloSchermo(parte ? parte : s);
        if (const TitoloSenzaIntestazione* e = SenzaIntestazione(nome)) {
            EXPECT_EQ(intestazione, QString::fromUtf8(e->intestazione)) << "what its exception says it shows: " << e->perche;
            EXPECT_EQ(titolo, r.titolo(nome));
            EXPECT_EQ(r.titolo(nome, vista), r.titolo(nome));
        } else {
            EXPECT_FALSE(intestazione.isEmpty()) << "it shows no heading, and the page names no exception for it";
            EXPECT_EQ(titolo, intestazione) << "its failures told under a title the player does not read on it";
            if (IntestazioneDellaCarriera(nome))
                EXPECT_EQ(r.titolo(nome, vista), r.titolo(nome)) << "its heading is read from the career: before it is made, its title";
            else EXPECT_EQ(r.titolo(nome, vista), intestazione) << "what fails before it is made told under a title it does not show";
        }
    };
    // a screen done before its opening returns, looked at from inside its
    // own loop; a box shown meanwhile read and closed
    QTimer sentinella;
    QObject::connect(&sentinella, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || !m->isVisible() || m->property("visto").toBool()) return;
        auto* box = qobject_cast<MsgBoxxo*>(m);
        // a modal window shown once its opening returned is looked at then
        if (!box && RegistroSchermi::istanza().inCreazione() != nome) return;
        m->setProperty("visto", true);
        if (box) ADD_FAILURE() << "told: " << box->Titolo->text().toStdString() << ": " << box->msg->text().toStdString();
        else controlla(m);
        if (auto* d = qobject_cast<QDialog*>(m)) d->done(QDialog::Rejected);
        else m->close();
    });
    sentinella.start(0);
    QStringList nomi = RegistroSchermi::istanza().nomi();
    nomi.sort();
    for (const QString& n : nomi) {
        nome = n;
        SCOPED_TRACE(nome.toStdString());
        std::vector<ParametriSchermo> viste{{}};
        for (const SchermoDaSpazzare& s : kSchermi)
            if (nome == QLatin1String(s.nome)) {
                if (s.prepara) s.prepara(banco.fx);
                viste = {s.parametri};
            }
        for (const AltraVista& v : kAltreViste)
            if (nome == QLatin1String(v.nome)) viste.push_back(v.parametri);
        for (const ParametriSchermo& p : viste) {
            vista = p;
            QStringList parametri;
            for (auto it = p.cbegin(); it != p.cend(); ++it) parametri << it.key() + u'=' + it.value().toString();
            SCOPED_TRACE(parametri.join(u' ').toStdString());
            EXPECT_TRUE(ApriSchermo(nome, p)) << "refused to open";
            Elabora();
            QList<QWidget*> aperti = banco.frame->desk()->findChildren<QWidget*>(nome, Qt::FindDirectChildrenOnly);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == nome) aperti << w;
            for (QWidget* w : aperti)
                if (w->isVisible()) {
                    controlla(w);
                    w->close();
                }
            Elabora();
        }
    }
    sentinella.stop();
    for (const QString& n : nomi) EXPECT_TRUE(visti.contains(n)) << n.toStdString() << " was not seen";
}

// A write to the career, which the refused writes fail.
void ScriviLaCarriera() { DbSav().exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore) VALUES ('PROVA', '1')").arg(TabImpostazioni())); }

// A failure of a screen's own told under the season end's title.
void DiInProprio(const std::exception& e) { MostraErrore(QStringLiteral("Non si scrive: %1"), e, QLatin1String(kTitoloFineStagione)); }

// A screen ("Prova") over a stopped season end, its buttons one under the
// other, each writing: "Altro" tells its own failure under the season end's
// title; "Ancora" tells its own failure as the stop standing, which it did
// not make; "Propria" fails in its runner, which tells it as its own under
// the screen's title, the stop standing; "Riprendi" takes the season end up
// and, its write failing, stops it again, as a take-up does, tells its own
// failure under the season end's title, and its runner tells the stop.
QWidget* SchermoSullaFermata(QWidget* desk, const ParametriSchermo&) {
    auto* s = new QWidget(desk);
    s->resize(400, 260);
    const auto pulsante = [s](const char* nome, std::function<void()> clic) {
        auto* b = new QPushButton(QLatin1String(nome), s);
        b->setObjectName(QLatin1String(nome));
        b->setGeometry(10, 10 + 60 * (static_cast<int>(s->children().size()) - 1), 150, 40);
        QObject::connect(b, &QPushButton::clicked, s, std::move(clic));
    };
    pulsante("Altro", [] {
        try {
            ScriviLaCarriera();
        } catch (const std::exception& e) {
            DiInProprio(e);
        }
    });
    pulsante("Ancora", [] {
        try {
            ScriviLaCarriera();
        } catch (const std::exception& e) {
            MostraFineStagioneFermata(e);
        }
    });
    pulsante("Propria", [] { EseguiAzione(&ScriviLaCarriera, QStringLiteral("Prova")); });
    pulsante("Riprendi", [] {
        EseguiAzione(
            [] {
                ctx().SlotFineStagioneFermata = 0;
                AvvisaPresente();
                try {
                    ScriviLaCarriera();
                } catch (const std::exception& e) {
                    FermaFineStagione();
                    DiInProprio(e);
                    throw;
                }
            },
            QStringLiteral("Prova"));
    });
    return s;
}

// Under the season end's title the sweep takes the box that tells a stop
// its gesture made, once, whatever screen was clicked, and no other: a box
// of a screen's own so titled, before the stop or while it stands, or the
// stop told again by a click that made none, goes under the screen's title,
// and the check fails on it; a runner's failure while the stop stands, told
// as its own under the screen's title, passes it. The screen over the stop,
// swept with the writes refused.
TEST(SpazzataDellaFermata, UnderTheSeasonEndsTitleOnlyTheBoxOfAStopTheGestureMadeIsTaken) {
    FixtureCarriera fx;
    fx.cartella().collegaGrafica();
    // the game's clock, the sweep's from here on
    ImpostaAdesso(kOraDellaSpazzata);
    DeskDiProva desk;
    CollegaLogicaGioco();
    RegistraTuttiGliSchermi();
    RegistroSchermi::istanza().registra(QStringLiteral("ProvaFermata"), QStringLiteral("Prova"), &SchermoSullaFermata);
    auto frame = FrameSulDesk(1024);
    CollegaPorteGui();
    ctx().StagioneFinita = true;
    ctx().SlotFineStagioneFermata = ctx().SlotCarriera;
    ASSERT_TRUE(FineStagioneFermata());
    Resoconto r;
    {
        const ErroriDeiGestoriAttesi attesi;
        Rifiuti rifiuti(Rifiutate::Scritture, {&fx.sav(), &fx.base()});
        Spazzino spazzino(QStringLiteral("ProvaFermata"), {}, {}, rifiuti, fx.sav(), *frame);
        r = spazzino.spazza();
        rifiuti.spegni();
    }
    ctx().SlotFineStagioneFermata = 0;
    // every box, in order: its button, its title, where the check wants it
    const QString fine = QLatin1String(kTitoloFineStagione);
    const QStringList attesi{"Altro: " + fine + " / Prova", "Ancora: " + fine + " / Prova", "Propria: Prova / Prova",
                             "Riprendi: " + fine + " / Prova", "Riprendi: " + fine + " / " + fine};
    QStringList detti;
    for (const Detto& d : r.detti) {
        EXPECT_TRUE(d.guasto) << d.testo.toStdString();
        detti << d.dove.section(u'/', 1).section(u'#', 0, 0) + QStringLiteral(": ") + d.titolo + QStringLiteral(" / ") + d.atteso;
    }
    EXPECT_EQ(detti, attesi);
    // the check fails on each box it does not take, and on nothing else
    ::testing::TestPartResultArray fallite;
    {
        const ::testing::ScopedFakeTestPartResultReporter cattura(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &fallite);
        ControllaSpazzata(r, nullptr, {});
    }
    QStringList dove;
    for (int k = 0; k < fallite.size(); ++k)
        for (const char* p : {"Altro", "Ancora", "Riprendi"})
            if (QString::fromUtf8(fallite.GetTestPartResult(k).message())
                    .contains(QStringLiteral(">QPushButton/%1#").arg(QLatin1String(p))))
                dove << QLatin1String(p);
    EXPECT_EQ(dove, QStringList({"Altro", "Ancora", "Riprendi"}));
    frame.reset();
    RegistroSchermi::istanza().impostaDesk(desk.desk());
    RicollegaLogica();
    Elabora();
}

}  // namespace
}  // namespace corvana::test
