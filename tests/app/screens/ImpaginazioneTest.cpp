// Every screen readable at 1280×1024 with the real base's figures and its
// longest names: a Serie A club (four-digit attributes, an 18-club league)
// played to its last play-off final by the simulator, every club named as
// the base's club of the widest name (and its arena), every player as the
// widest surname and first name, every national team as the widest nation,
// the shooting percentages at 100%, a club at twelve players with its best
// player listed, four pending negotiations, every figure a screen shows at
// its widest, each kind held by a floor (CifrePiuLarghe: a player's season,
// the salaries, the offers and fees, the contracts on offer, the arena's
// works; SoldiPiuLarghi: the club's money, the season's ledger and the
// merchandising's; the amount offered, OffertaPiuLarga; the live match and
// its summary at the end of their widest game, PartitaPiuLarga; the next
// season's first round at the widest scores, CifrePiuLargheNuovaStagione);
// and every state of a player or a club that changes what a screen writes
// or draws, each held by a floor too (StatiPiuLarghi at the season's end:
// injured players and their return, a player on loan, lent out, listed for
// loan, of two nations, extra-EU, and each state of a contract;
// IndisponibiliDellEstate: players unavailable before the first match;
// PartitaPiuLarga: a player injured in the game; StoriePiuLarghe: a club
// relegated, one promoted, one without a league's record, in their
// histories); loaded from the load screen by the player, and taken by
// clicks through the season's end (the coach staying at his club), the
// summer's draw and the friendlies planner (a friendly in the base's widest
// town, away and at home) to the next season's first matches. On each
// screen of the table no caption is cut or drawn over another, no
// table's cell or header is cut or off its column (see
// support/Impaginazione.h), no picture button is shrunk or stretched, no
// logo or flag is drawn out of its shape or against a line of the
// background, a window that opens over the game stays inside it, the
// screen fits the desk, the picture buttons of a row write their captions
// at one size, the live match's scoreboard moves nothing as the score
// grows and its clock reads as one time at every minute of a table of the
// game's, overtime's too, the match's summary writes every row's flags from
// the flags' column's left edge (a row of two flags, of one and of none
// measured, each held by a floor), every tooltip reads dark on its plate, a cut caption's shown
// when the mouse rests on it (see support/Suggerimenti.h), after a group
// picker too, every strength bar shows its stars cut to its width, not
// squeezed into it, apart from the captions beside it and under nothing,
// and the mouse wheel scrolls every list that scrolls by
// whole rows, over its bar and over its rows, and turns every list paged by
// arrows.
//
// Each screen is looked at in every view its buttons open too, not only in
// the one it opens on: a row names the controls whose clicks change what the
// screen shows (a screen that only shows, every button but its Continue), and
// each is clicked in turn on the screen opened afresh; a group picker or a
// drop-down list a click opens is answered with each of its choices, each
// choice a view of its own ("Calendario/C1/D"). Every caption the screen
// showed before the click and still shows keeps its family and size (see
// support/Caratteri.h).
//
// The walk's parts are in impaginazione/: its table of screens
// (Schermi.h: to add a screen, one row there), what it checks on each
// (Difetti.h), its career at the widest (Carriera.h), the walk itself
// (Percorso.h) and its floors (Soglie.h).
#include "support/Impaginazione.h"
#include "app/screens/impaginazione/Percorso.h"
#include "app/screens/impaginazione/Schermi.h"
#include "app/screens/impaginazione/Soglie.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/Gironi.h"
#include "frame/screens/Pannelli.h"
#include "platform/db/Database.h"
#include "platform/files/Percorsi.h"
#include "platform/ui/Immagine.h"
#include "support/AppSchermi.h"
#include "support/FixtureCarriera.h"
#include "support/Modali.h"
#include "support/SchermoDiProva.h"
#include "support/StagioneGiocata.h"
#include "support/Suggerimenti.h"

#include <QFileInfo>
#include <QProcess>
#include <QScreen>
#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace corvana::impaginazione {

namespace {

const char* const kFiglio = "CORVANA_IMPAGINAZIONE_FIGLIO";

// The walk itself, in the process of its own that the layout test below
// starts on a display as large as the player's.
TEST(ImpaginazioneFiglio, EveryScreenOfTheTable) {
    if (qEnvironmentVariableIsEmpty(kFiglio)) GTEST_SKIP() << "run by the layout test in a process of its own";
    test::Applicazione();
    const QSize display = QGuiApplication::primaryScreen()->size();
    if (display.width() < 1280 || display.height() < 1024) GTEST_SKIP() << "a display of 1280x1024 is needed";
    Percorso p;
    p.cammina();
    for (const SchermoDaLeggere& r : Schermi())
        if (!p.difetti.count(Vista(r))) ADD_FAILURE() << Vista(r).toStdString() << ": never shown";
    // every view, the rows' own and the ones their buttons open
    for (const auto& [vista, d] : p.difetti)
        EXPECT_TRUE(d.isEmpty()) << vista.toStdString() << ":\n  " << d.join(QStringLiteral("\n  ")).toStdString();
    // the tables, the widest figures and the full strength bars the walk
    // looked at, each above its floor
    ControllaSoglie(p.visti);
}

// The display a process's windows stand on is made with its application,
// once per process: the walk runs in a child process of this test program,
// its offscreen display as large as the player's (1280x1024), and the
// display of this one, which the other screen tests share, stays as it was.
TEST(Impaginazione, EveryScreenOfTheTableReadableAt1280x1024WithTheBasesLongestNames) {
    if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
        GTEST_SKIP() << "the base database is not built";
    QString errore;
    ASSERT_FALSE(test::StagioneGiocata(kSeme, &errore, kClub).isEmpty()) << errore.toStdString();
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QLatin1String(kFiglio), QStringLiteral("1"));
    ambiente.remove(QStringLiteral("GTEST_OUTPUT"));  // the report of this process is this one's own
    QTemporaryFile schermo;
    const QString piattaforma = ambiente.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (piattaforma == QLatin1String("offscreen")) {
        ASSERT_TRUE(schermo.open());
        schermo.write(
            R"({"screens": [{"name": "Schermo", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        schermo.flush();
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + schermo.fileName());
    }
    QProcess figlio;
    figlio.setProcessEnvironment(ambiente);
    figlio.setProcessChannelMode(QProcess::MergedChannels);
    figlio.start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
                 {QStringLiteral("--gtest_filter=ImpaginazioneFiglio.EveryScreenOfTheTable")});
    ASSERT_TRUE(figlio.waitForStarted()) << figlio.errorString().toStdString();
    figlio.waitForFinished(-1);
    const QString rapporto = QString::fromUtf8(figlio.readAll());
    if (rapporto.contains(QLatin1String("[  SKIPPED ]"))) GTEST_SKIP() << "a display of 1280x1024 is needed";
    EXPECT_TRUE(figlio.exitStatus() == QProcess::NormalExit && figlio.exitCode() == 0) << "the walk, in its own process:\n"
                                                                                       << rapporto.toStdString();
}

// ---- the table checks themselves ----------------------------------------------------

// A fault of a table the layout checks must find, on a small screen made
// with it and without it: the same screen, the one fault apart.
struct TabellaDaControllare {
    const char* nome;
    const char* difetto;                       // what the checks say of it
    std::function<void(QWidget*, bool)> crea;  // the screen, with the fault or without it
    bool tabella = true;                       // a table whose cells and headers the checks count
};
void PrintTo(const TabellaDaControllare& t, std::ostream* os) { *os << t.nome; }

// A table's widget of one column of `larghezza` pixels under `titolo`, its
// header written as `verso` aligns it, its figures `cifre` at its right end.
QTableWidget* TabellaDiCifre(QWidget* s, const QString& titolo, int larghezza, const QStringList& cifre,
                             Qt::Alignment verso = Qt::AlignCenter) {
    auto* t = new QTableWidget(static_cast<int>(cifre.size()), 1, s);
    t->setHorizontalHeaderLabels({titolo});
    t->horizontalHeaderItem(0)->setTextAlignment(verso | Qt::AlignVCenter);
    t->verticalHeader()->hide();
    t->setColumnWidth(0, larghezza);
    for (int r = 0; r < static_cast<int>(cifre.size()); ++r) {
        auto* it = new QTableWidgetItem(cifre[r]);
        it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setItem(r, 0, it);
    }
    t->setGeometry(10, 10, larghezza + 20, 160);
    return t;
}

// A column of captions under a caption heading it (none without a title),
// as the game's lists draw them: each at `x`, `larghezza` wide, a row of 20
// pixels apart.
void ColonnaDiScritte(QWidget* s, const QString& titolo, Qt::Alignment versoTitolo, const QStringList& celle,
                      const std::vector<Qt::Alignment>& versi, int x = 10, int larghezza = 80) {
    if (!titolo.isEmpty()) {
        auto* t = new QLabel(titolo, s);
        t->setGeometry(x, 8, larghezza, 20);
        t->setAlignment(versoTitolo | Qt::AlignVCenter);
    }
    for (int r = 0; r < static_cast<int>(celle.size()); ++r) {
        auto* c = new QLabel(celle[r], s);
        c->setGeometry(x, 30 + 20 * r, larghezza, 18);
        c->setAlignment(versi[static_cast<size_t>(r)] | Qt::AlignVCenter);
    }
}

// A strength bar at all its stars at `x`, `y` of `s`, as the game draws it:
// the five-star picture of the built game (whatever game folder an earlier
// test of the program left set, often one without pictures), cut to its
// width.
void BarraPiena(QWidget* s, int x, int y) {
    const QString prima = PercorsoGioco();
    ImpostaPercorsoGioco(test::CartellaGiocoCostruita());
    auto* b = new Immagine(s);
    BarraTagliata(b);
    b->impostaImmagine(QStringLiteral("GRAPHICS\\Form\\Forza50.gif"));
    b->setGeometry(x, y, b->pixmap().width(), 13);
    if (!prima.isEmpty()) ImpostaPercorsoGioco(prima);
    ASSERT_FALSE(b->pixmap().isNull()) << "the built game's strength bar";
}

const TabellaDaControllare kTabelleDaControllare[] = {
    {"UnaCifraPiuLargaDellaSuaColonna", "cell cut",
     [](QWidget* s, bool difetto) {
         TabellaDiCifre(s, QStringLiteral("Pt"), difetto ? 20 : 40, {"88", "240"});
     }},
    {"UnTitoloPiuLargoDellaSuaColonna", "header cut",
     [](QWidget* s, bool difetto) {
         TabellaDiCifre(s, QStringLiteral("Valutazione"), difetto ? 40 : 90, {"8", "12"});
     }},
    {"UnTitoloAccantoAllaSuaColonna", "a header beside its column",
     [](QWidget* s, bool difetto) {
         TabellaDiCifre(s, QStringLiteral("€"), 120, {"9.758", "12.345"}, difetto ? Qt::AlignLeft : Qt::AlignRight);
     }},
    {"UnTitoloAccantoAllaSuaColonnaDiScritte", "a header beside its column",
     [](QWidget* s, bool difetto) {
         ColonnaDiScritte(s, QStringLiteral("€"), difetto ? Qt::AlignLeft : Qt::AlignRight, {"9.758", "12.345", "6.168", "99.999"},
                          {4, Qt::AlignRight});
     }},
    {"UnaScrittaFuoriDallaSuaColonna", "a cell beside its column",
     [](QWidget* s, bool difetto) {
         ColonnaDiScritte(s, QStringLiteral("Ruolo"), Qt::AlignLeft, {"PM", "AP/AG", "C", "G"},
                          {Qt::AlignLeft, difetto ? Qt::AlignRight : Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft}, 10, 200);
     }},
    {"UnaTestataScrittaConGliSpazi", "words set out in columns with blanks",
     [](QWidget* s, bool difetto) {
         // the header one caption set out with blanks over two columns, or a title over each
         if (difetto) {
             auto* l = new QLabel(QStringLiteral("Giocatore                      Squadra"), s);
             l->setGeometry(10, 8, 300, 20);
         }
         const QString giocatore = difetto ? QString() : QStringLiteral("Giocatore"),
                       squadra = difetto ? QString() : QStringLiteral("Squadra");
         ColonnaDiScritte(s, giocatore, Qt::AlignLeft, {"Bergamaschi", "Gudmundsson", "Rossi"}, {3, Qt::AlignLeft}, 10, 120);
         ColonnaDiScritte(s, squadra, Qt::AlignLeft, {"Stambecchi", "Garonda", "Validea"}, {3, Qt::AlignLeft}, 150, 120);
     },
     false},
    {"UnTitoloSullaLineaSottoLaFascia", "a line across the background",
     [](QWidget* s, bool difetto) {
         // the background: a dark picture with a title band whose edge is an orange line at y 36
         QImage sfondo(s->size(), QImage::Format_RGB32);
         sfondo.fill(QColor(30, 38, 52));
         for (int y = 36; y < 38; ++y)
             for (int x = 0; x < sfondo.width(); ++x) sfondo.setPixel(x, y, qRgb(240, 130, 40));
         auto* fondo = new QLabel(s);
         fondo->setGeometry(s->rect());
         fondo->setPixmap(QPixmap::fromImage(sfondo));
         auto* l = new QLabel(QStringLiteral("Corvana 2008"), s);
         l->setGeometry(30, difetto ? 30 : 46, 300, 32);
         l->setStyleSheet(QStringLiteral("color: white; font-size: 26px; font-weight: bold;"));
     },
     false},
    {"StelleAttaccateAllaCifra", "stars run into a caption",
     [](QWidget* s, bool difetto) {
         // a skill's four figures in bold, then its stars: right after them, or a gap after them
         auto* cifra = new QLabel(QStringLiteral("1824"), s);
         QFont grassetto = cifra->font();
         grassetto.setBold(true);
         cifra->setFont(grassetto);
         cifra->setGeometry(10, 10, 60, 18);
         BarraPiena(s, 10 + QFontMetrics(grassetto).horizontalAdvance(cifra->text()) + (difetto ? 0 : 8), 12);
     },
     false},
    {"StelleCoperte", "stars covered",
     [](QWidget* s, bool difetto) {
         // the panel beside the stars' column over their widest end, or clear of it
         BarraPiena(s, 10, 12);
         auto* pannello = new QWidget(s);
         pannello->setAutoFillBackground(true);
         pannello->setGeometry(difetto ? 70 : 90, 4, 120, 40);
     },
     false},
};

class ControlloTabelle : public ::testing::TestWithParam<TabellaDaControllare> {};

// The layout checks find each fault of a table where it is, and nothing on
// the same screen without it; the cells and headers they looked at are
// counted either way.
TEST_P(ControlloTabelle, FindsTheFaultAndNothingWithoutIt) {
    const TabellaDaControllare& caso = GetParam();
    for (bool difetto : {true, false}) {
        SCOPED_TRACE(difetto ? "with the fault" : "without it");
        test::ConteggioTabelle conta;
        const QStringList d = test::SuSchermoDiProva(
            caso.crea, difetto, [&](QWidget* s) { return test::DifettiImpaginazione(s, &conta) + test::TestiSulleLinee(s); });
        const QStringList trovati = d.filter(QLatin1String(caso.difetto));
        if (difetto) EXPECT_FALSE(trovati.isEmpty()) << d.join(u'\n').toStdString();
        else EXPECT_TRUE(d.isEmpty()) << d.join(u'\n').toStdString();
        if (caso.tabella) {
            EXPECT_GE(conta.celle, 2);
            EXPECT_GE(conta.intestazioni, 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Difetti, ControlloTabelle, ::testing::ValuesIn(kTabelleDaControllare),
                         [](const ::testing::TestParamInfo<TabellaDaControllare>& i) { return std::string(i.param.nome); });

// A group picker opened from a button at the foot of a screen that stands
// low in the game's window (the leaders' C1 button) opens inside the window,
// above its bottom edge, and inside the display.
TEST(Impaginazione, AGroupPickerOpenedNearTheWindowsBottomEdgeStaysInsideIt) {
    test::DeskDiProva desk;  // the game's window, 1280×800, with the built pictures
    QWidget& finestra = *desk.desk();
    auto* schermo = new QWidget(&finestra);
    schermo->setGeometry(300, 360, 640, 420);
    schermo->show();
    for (const QPoint& sotto : {QPoint(424, 395), QPoint(620, 410)}) {
        SCOPED_TRACE(sotto.x());
        QStringList difetti;
        auto risposta = test::RispostaModale::quando<Gironi>([&](Gironi* g) {
            difetti = test::FuoriDallaFinestra(g, &finestra);
            g->reject();
        });
        EXPECT_FALSE(ScegliGirone(QStringLiteral("ABCDEFGH"), sotto, schermo).has_value());
        EXPECT_EQ(risposta->risposte(), 1);
        EXPECT_TRUE(difetti.isEmpty()) << difetti.join(u'\n').toStdString();
    }
}

// The desk's standings panel filled as the desk fills it on a day of the
// user's match, for every league and group of the base, each club at the most
// points its table allows (every game won at home and away): each of the
// series' groups (the C1's eight among them), and a European group of the
// base's eight widest clubs. No line is cut, none is shortened without the
// tooltip the mouse shows over it, and each line ends with its club's
// points, whole.
TEST(Impaginazione, TheDesksStandingsPanelShowsEachClubsPointsWholeInEveryLeagueAndGroup) {
    if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
        GTEST_SKIP() << "the base database is not built";
    test::FixtureCarriera f([] {
        test::FixtureCarriera::Opzioni o;
        o.baseCostruita = true;
        return o;
    }());
    test::DeskDiProva desk;
    ClassLato pannello(desk.desk());
    pannello.show();
    Database& db = f.sav();
    const QString squadre = f.tab(TabSquadre);
    db.exec(
        QStringLiteral("UPDATE %1 SET Vinte = 2 * ((SELECT count(*) FROM %1 AS o WHERE o.Serie = %1.Serie) - 1), VinteF = 0").arg(squadre));
    // The European group: its eight clubs the widest of the base in the panel's font, each winning at home.
    const QString girone = QStringLiteral("EU1A");
    const QFontMetrics fm(pannello.ClassificaLbl[0]->font());
    std::vector<std::pair<int, int>> larghe;  // width, club
    for (Cursore c =
             db.query(QStringLiteral("SELECT Id, Squadra || ' ' || Citta FROM %1 WHERE Id < 900 AND Serie NOT LIKE 'NAZ%'").arg(squadre));
         c.next();)
        larghe.emplace_back(fm.horizontalAdvance(c.valore(1).toString()), c.valore(0).toInt());
    std::sort(larghe.rbegin(), larghe.rend());
    ASSERT_GE(larghe.size(), 8u);
    for (size_t i = 0; i < 8; ++i)
        for (size_t j = 0; j < 8; ++j)
            if (i != j) f.partita(QStringLiteral("2007-11-07"), girone, larghe[i].second, larghe[j].second, 80, 70);

    QStringList serie;
    for (Cursore c = db.query(QStringLiteral("SELECT DISTINCT Serie FROM %1 ORDER BY Serie").arg(squadre)); c.next();)
        serie << c.valore(0).toString();
    serie << girone;
    QStringList mostrate;
    for (const QString& s : serie) {
        const int punti =
            s == girone ? 14 : 4 * (db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = ?").arg(squadre), {s}).toInt() - 1);
        Pannelli p;
        p.classifica = ClassificaLato(s);
        pannello.riempi(p);
        // its lines, and a shortened one whole in the tooltip the mouse shows over it
        QStringList difetti = test::DifettiImpaginazione(&pannello) + test::DifettiSuggerimenti(&pannello);
        bool righe = false;
        for (QLabel* l : pannello.ClassificaLbl) {
            if (l->text().isEmpty()) continue;
            righe = true;
            if (!l->text().endsWith(u' ' + QString::number(punti)))
                difetti << QStringLiteral("the points not whole: \"%1\" for %2").arg(l->text()).arg(punti);
        }
        if (!righe) continue;
        mostrate << s;
        EXPECT_TRUE(difetti.isEmpty()) << s.toStdString() << ":\n  " << difetti.join(QStringLiteral("\n  ")).toStdString();
    }
    for (const char* s : {"A", "A2", "B1A", "B2D", "C1A", "C1G", "EU1A"})
        EXPECT_TRUE(mostrate.contains(QLatin1String(s))) << s << " not shown; shown: " << mostrate.join(u' ').toStdString();
}

// The table names every screen the game opens by name.
TEST(Impaginazione, TheTableHoldsEveryScreenOfTheGame) {
    test::Applicazione();
    RegistraTuttiGliSchermi();
    QStringList mancanti;
    for (const QString& nome : RegistroSchermi::istanza().nomi())
        if (std::none_of(Schermi().begin(), Schermi().end(), [&](const SchermoDaLeggere& r) { return nome == QLatin1String(r.nome); }))
            mancanti << nome;
    mancanti.sort();
    EXPECT_TRUE(mancanti.isEmpty()) << mancanti.join(QStringLiteral(", ")).toStdString();
}

}  // namespace

}  // namespace corvana::impaginazione
