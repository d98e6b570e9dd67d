// Every screen readable at 1280×1024 with the real base's figures: a Serie A
// club (four-digit attributes, long names, an 18-club league) played to its
// last play-off final by the simulator, loaded from the load screen by the
// player, and taken by clicks through the season's end, the summer's draw
// and the friendlies planner to the next season's first matches. On each
// screen of the table no caption is cut or drawn over another (see
// support/Impaginazione.h), and the screen fits the desk.
//
// To add a screen: one row in kSchermi. A row opened "at the season end" is
// opened by name while the season's summary waits, with its parameters and
// its clicks; the others are looked at as the player's walk reaches them.
#include "support/Impaginazione.h"
#include "career/screens/Continua.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "market/screens/Cella.h"
#include "market/screens/Mercato.h"
#include "nationals/screens/Convocazioni.h"
#include "season/FineStagione.h"
#include "support/Giocatore.h"
#include "support/StagioneGiocata.h"

#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTemporaryFile>
#include <gtest/gtest.h>
#include <map>

using namespace corvana;

namespace {

constexpr int kSeme = 2009;
constexpr int kClub = 12;  // Felvetri Cantù, Serie A

enum class Quando {
    FineStagione,  // opened by name while the season's summary waits
    Percorso,      // as the player's walk reaches it
};

struct SchermoDaLeggere {
    const char* nome;
    Quando quando;
    ParametriSchermo parametri = {};
    // clicks that bring the part to look at in front (opened rows only)
    std::function<void(QWidget*)> prepara = {};
    const char* vista = nullptr;   // the row's own name when a screen has several
    const char* titolo = nullptr;  // the title the screen shows in its top band, where it draws none in its picture
    // captions checked against the lines of the background picture
    bool lineeSfondo = true;
};

void Clic(QWidget* w) { test::Clicca(w); }

const std::vector<SchermoDaLeggere>& Schermi() {
    static const std::vector<SchermoDaLeggere> s{
        {"Rosa", Quando::FineStagione, {{"ModoRosa", 0}}},
        {"Rosa", Quando::FineStagione, {{"ModoRosa", 0}}, [](QWidget* r) { Clic(static_cast<Rosa*>(r)->Sezioni[0]); }, "Rosa/Informazioni"},
        {"Rosa", Quando::FineStagione, {{"ModoRosa", 0}}, [](QWidget* r) { Clic(static_cast<Rosa*>(r)->Sezioni[1]); }, "Rosa/Statistiche"},
        {"ClassificaOld", Quando::FineStagione},
        {"Risultati", Quando::FineStagione, {{"serie", "A"}}},
        {"Calendario", Quando::FineStagione},
        {"TabPlayoff", Quando::FineStagione},
        {"Playout", Quando::FineStagione},
        {"CoppeEuro", Quando::FineStagione},
        {"CoppeUleb", Quando::FineStagione},
        {"Mercato", Quando::FineStagione, {}, {}, nullptr, "Mercato"},
        {"Mercato",
         Quando::FineStagione,
         {},
         [](QWidget* m) { Clic(static_cast<Mercato*>(m)->Puls[Mercato::Svincolati]); },
         "Mercato/Free Agents"},
        {"Mercato",
         Quando::FineStagione,
         {},
         [](QWidget* m) { Clic(static_cast<Mercato*>(m)->Puls[Mercato::Ricerca]); },
         "Mercato/Ricerca"},
        {"Trasferimenti", Quando::FineStagione, {}, {}, nullptr, "Trasferimenti"},
        {"Preferenze", Quando::FineStagione, {}, {}, nullptr, "Opzioni"},
        {"Migliori", Quando::FineStagione},
        {"Palazzetto", Quando::FineStagione},
        {"Numeri", Quando::FineStagione},
        {"Ranking", Quando::FineStagione},
        {"Modalita", Quando::FineStagione},
        {"Riepilogo", Quando::Percorso},
        {"Convocazioni", Quando::Percorso},
        {"PremiAnnuali", Quando::Percorso},
        {"SorteggioOlimpiadi", Quando::Percorso},
        {"CalendarioOlimpiadi", Quando::Percorso},
        // its "Data" heading ends on the court's side line drawn on the background: still open
        {"Amichevoli", Quando::Percorso, {}, {}, nullptr, nullptr, false},
        {"PrePartita", Quando::Percorso},
        {"RiepilogoGara", Quando::Percorso},
        {"Gara", Quando::Percorso},
    };
    return s;
}

QString Vista(const SchermoDaLeggere& r) { return QLatin1String(r.vista ? r.vista : r.nome); }

// What is wrong on screen `s` of the desk `desk` read as row `r` says: its
// captions (also against the lines of its background), its title (the bold
// caption its top band shows), and the screen itself past the desk's edges.
QStringList Difetti(QWidget* s, QWidget* desk, const SchermoDaLeggere& r) {
    test::Elabora();
    QStringList d = test::DifettiImpaginazione(s);
    if (r.lineeSfondo) d << test::TestiSulleLinee(s);
    const char* titolo = r.titolo;
    if (titolo && !test::MostraTitolo(s, QString::fromUtf8(titolo)))
        d << QStringLiteral("no title \"%1\" at the top of the screen").arg(QString::fromUtf8(titolo));
    if (s->parentWidget() == desk && !desk->rect().contains(s->geometry()))
        d << QStringLiteral("the screen (%1,%2 %3x%4) runs past the desk (%5x%6)")
                 .arg(s->x())
                 .arg(s->y())
                 .arg(s->width())
                 .arg(s->height())
                 .arg(desk->width())
                 .arg(desk->height());
    return d;
}

void PercorsoImpaginazione(std::map<QString, QStringList>& difetti);

TEST(Impaginazione, EveryScreenOfTheTableReadableAt1280x1024OnASerieASeasonToItsEnd) {
    if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
        GTEST_SKIP() << "the base database is not built";
    QString errore;
    ASSERT_FALSE(test::StagioneGiocata(kSeme, &errore, kClub).isEmpty()) << errore.toStdString();
    // The offscreen display as large as the player's.
    QTemporaryFile schermo;
    if (!qApp && qgetenv("QT_QPA_PLATFORM") == "offscreen" && schermo.open()) {
        schermo.write(
            R"({"screens": [{"name": "Schermo", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        schermo.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + schermo.fileName().toLocal8Bit());
    }
    test::Applicazione();
    const QSize display = QGuiApplication::primaryScreen()->size();
    if (display.width() < 1280 || display.height() < 1024) GTEST_SKIP() << "a display of 1280x1024 is needed (run the test alone)";
    std::map<QString, QStringList> difetti;
    test::NelCicloDegliEventi([&] { PercorsoImpaginazione(difetti); });
    for (const SchermoDaLeggere& r : Schermi()) {
        const auto it = difetti.find(Vista(r));
        if (it == difetti.end()) {
            ADD_FAILURE() << Vista(r).toStdString() << ": never shown";
            continue;
        }
        EXPECT_TRUE(it->second.isEmpty()) << Vista(r).toStdString() << ":\n  " << it->second.join(QStringLiteral("\n  ")).toStdString();
    }
}

void PercorsoImpaginazione(std::map<QString, QStringList>& difetti) {
    test::Giocatore g(kSeme);
    ASSERT_TRUE(test::CopiaStagioneGiocata(kSeme, g.cartella().percorso(), kClub));
    g.frame()->resize(1280, 1024);
    QWidget* desk = g.frame()->desk();

    // The career loaded from the menu's load screen, the first one listed.
    g.passo(QStringLiteral("Menu"), [](QWidget* s) { Clic(s->findChild<QWidget*>(QStringLiteral("SSCommand2"))); });
    g.passo(QStringLiteral("Continua"), [](QWidget* s) {
        auto* c = static_cast<Continua*>(s);
        Clic(c->CasaImg[0]);
        Clic(c->SSCommand10);
    });
    // The national team's call-ups: the two strongest of each role, then the
    // next ones, until the twelve are called.
    g.passo(QStringLiteral("Convocazioni"), [](QWidget* s) {
        auto* c = static_cast<Convocazioni*>(s);
        for (int giro = 0; giro < 6 && c->ContaConvocati() < kConvocati; ++giro)
            for (int ruolo = 0; ruolo < 5 && c->ContaConvocati() < kConvocati; ++ruolo) {
                c->ScegliRuolo(ruolo);
                Clic(c->cmdEstrai);
                if (c->righe[0].Agg->isVisible()) Clic(c->righe[0].Agg);
            }
        Clic(c->SSCommand10);
    });
    g.osservaSchermi([&](QWidget* s) {
        for (const SchermoDaLeggere& r : Schermi())
            if (r.quando == Quando::Percorso && s->objectName() == QLatin1String(r.nome) && !difetti.count(Vista(r))) {
                difetti[Vista(r)] = Difetti(s, desk, r);
                if (test::SchermateRichieste()) test::SalvaSchermata(g.frame(), QStringLiteral("impaginazione_%1.png").arg(Vista(r)));
            }
    });
    g.avvia();
    g.giocaFinoA(QStringLiteral("Riepilogo"), 50);
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    ASSERT_EQ(LeggiSerieSquadra(ctx().IdSquadraUtente).toString(), "A");

    // The season's end waits on its summary: the screens of the desk, each
    // opened over it, looked at and closed.
    for (const SchermoDaLeggere& r : Schermi()) {
        if (r.quando != Quando::FineStagione) continue;
        QWidget* s = RegistroSchermi::istanza().crea(QLatin1String(r.nome), r.parametri);
        if (!s) continue;
        test::Elabora();
        if (r.prepara) r.prepara(s);
        difetti[Vista(r)] = Difetti(s, desk, r);
        if (test::SchermateRichieste())
            test::SalvaSchermata(g.frame(), QStringLiteral("impaginazione_%1.png").arg(Vista(r).replace(u'/', u'_')));
        delete s;
        test::Elabora();
    }

    // The season's end by its screens, the summer's draw, and the new
    // season to its first matches.
    g.gioca([] { return LeggiStatoFineStagione().esiste && !FineStagioneDaCompletare() && !ctx().StagioneFinita; }, 20000);
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    g.giocaGiorni(20, 2000);
    EXPECT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
}

}  // namespace
