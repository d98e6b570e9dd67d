// A season end stopped by a full disk and taken up again lands where the
// road without the stop stands at that point: on the same window, over the
// same desk (the top bar alone, with the same texts: no side bar, no bottom
// bar, no standings), and from there no day can be played, neither by a click
// where the day's buttons stand on the desk nor by the advance those buttons
// run. Every window a take-up can end on is a case: the summary, the change
// of club, a renewal, the registration, the awards, and at the awards'
// Continue the summer's start on both roads (the national tournament's draw,
// the national team's offer declined, or its call-ups, the offer taken; the
// friendlies planner). The take-up is the player's click on the top bar, or
// the career loaded again in a new game. The road without the stop is held
// to the same: a click on its top bar over the summer's windows brings no
// day's button back.
//
// Played as the player plays: by clicks, the autopilot off, the game's own
// message box; the full disk is a limit on the size of the files the process
// writes, lifted once the game has said why it stopped.
#include "app/screens/SemeDellaStagione.h"
#include "career/screens/Continua.h"
#include "core/Contesto.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/MsgBoxxo.h"
#include "frame/screens/Pannelli.h"
#include "platform/ui/Immagine.h"
#include "season/FineStagione.h"
#include "support/AppSchermi.h"
#include "support/DiscoPieno.h"
#include "support/Giocatore.h"
#include "support/SchermataGioco.h"
#include "support/StagioneGiocata.h"
#include "support/Supporto.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace corvana;

namespace scrivaniadopolaripresa {
namespace {

using schermi::kSeme;
// A Serie A club of that season: the summer offers its coach a national team.
constexpr int kSerieA = 20;

// The summer's road after the awards: the national tournament with the offer
// of a national team declined (its draw) or taken (its call-ups first), or
// the tournament's display switched off (the friendlies planner).
enum class Estate { Sorteggio, Convocazioni, Amichevoli };

// How the stopped season end is taken up: the click on the top bar, or the
// career loaded in a new game (the one before quit with the stop told).
enum class Ripresa { Clic, Caricamento };

struct Caso {
    const char* nome;
    Estate estate;
    // The step whose write meets the full disk (Premi: the summer's start at
    // the awards' Continue); Nessuno: no stop, the game quit on the first of
    // `finestre`.
    PassoFineStagione passo;
    Ripresa ripresa;
    // The window the take-up ends on, then the ones after it the player goes
    // through to the last, where no day must run.
    QStringList finestre;
};

const QString kSorteggio = QStringLiteral("SorteggioOlimpiadi");
// Far more of the player's actions than a season end takes to its summer.
constexpr int kAzioni = 300;

int PartiteGiocate() { return DbSav().scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE PF <> 0").arg(TabCalendario())).toInt(); }

// What the desk shows around the window in front: the bars on show (and
// whether each takes clicks), then every part of the top bar on show, its
// text or its picture, and its tooltip.
QString Scrivania(MDIMain* f) {
    QStringList r;
    const auto barra = [&r](const char* nome, const QWidget* w) {
        if (w && w->isVisible()) r << QLatin1String(nome) + (w->isEnabled() ? QString() : QStringLiteral(" (spenta)"));
    };
    barra("barra in alto", f->alto());
    barra("barra laterale", f->lato());
    barra("barra in basso", f->bottom());
    barra("classifica", f->classLato());
    const Alto* a = f->alto();
    if (!a || !a->isVisible()) return r.join(u'\n');
    for (const QLabel* l : a->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!l->isVisible()) continue;
        if (const auto* i = qobject_cast<const Immagine*>(l))
            r << l->objectName() + QStringLiteral(": ") + i->immagine() + QStringLiteral(" ") + QString::number(l->width());
        else r << l->objectName() + QStringLiteral(": ") + (l->toolTip().isEmpty() ? l->text() : l->toolTip());
    }
    if (!a->toolTip().isEmpty()) r << QStringLiteral("suggerimento: ") + a->toolTip();
    return r.join(u'\n');
}

// The screens on show on the desk, not its bars.
QList<QWidget*> Finestre(MDIMain* f) {
    static const QStringList barre{"Alto", "Bottom", "Lato", "ClassLato"};
    QList<QWidget*> r;
    for (QWidget* w : f->desk()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible() && !barre.contains(w->objectName())) r << w;
    return r;
}

// No day runs from the desk behind `finestra`: a click where the day's
// advance and continue-until stand on a desk that shows them (unless the
// window itself covers the place), then the advance and continue-until
// themselves (what those buttons run), leave the days played, the game's
// date, the windows on show and the desk as they were.
::testing::AssertionResult NessunGiorno(MDIMain* f, QWidget* finestra) {
    const QString scrivania = Scrivania(f);
    const QList<QWidget*> finestre = Finestre(f);
    const int giocate = PartiteGiocate();
    const Data oggi = ctx().DataCorrente;
    QStringList fatti;
    if (Bottom* b = f->bottom()) {
        for (QWidget* tasto : {static_cast<QWidget*>(b->Image3), static_cast<QWidget*>(b->Image1)}) {
            const QPoint punto = tasto->mapTo(f->desk(), tasto->rect().center());
            QWidget* sotto = f->desk()->childAt(punto);
            if (sotto && (sotto == finestra || finestra->isAncestorOf(sotto))) continue;
            QWidget* bersaglio = sotto ? sotto : f->desk();
            test::Mouse(QTest::MouseClick, bersaglio, Qt::LeftButton, bersaglio->mapFrom(f->desk(), punto));
            test::Elabora();
            fatti << QStringLiteral("clic su %1").arg(tasto->objectName());
        }
    }
    f->Avanza();
    test::Elabora();
    f->ContinuaFino();
    test::Elabora();
    fatti << QStringLiteral("avanza, continua fino");
    QStringList diverso;
    if (PartiteGiocate() != giocate) diverso << QStringLiteral("%1 partite giocate").arg(PartiteGiocate() - giocate);
    if (ctx().DataCorrente != oggi) diverso << QStringLiteral("il %1 invece del %2").arg(ctx().DataCorrente.testo(), oggi.testo());
    if (Finestre(f) != finestre) {
        QStringList nomi;
        for (const QWidget* w : Finestre(f)) nomi << w->objectName();
        diverso << QStringLiteral("finestre: ") + nomi.join(QStringLiteral(", "));
    }
    if (Scrivania(f) != scrivania) diverso << QStringLiteral("la scrivania:\n") + Scrivania(f);
    if (diverso.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "after " << fatti.join(QStringLiteral(", ")).toStdString() << " behind "
                                         << finestra->objectName().toStdString() << ": " << diverso.join(u'\n').toStdString();
}

// A click on the top bar over a window of a season end that is not stopped:
// the desk rebuilt is the one it replaces.
::testing::AssertionResult AltoCliccato(MDIMain* f) {
    const QString prima = Scrivania(f);
    test::Clicca(f->alto());
    const QString dopo = Scrivania(f);
    if (dopo == prima) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the top bar clicked, the desk went from\n"
                                         << prima.toStdString() << "\nto\n"
                                         << dopo.toStdString();
}

// One walk of the season end.
struct Esito {
    QString errore;
    QMap<QString, QString> scrivanie;  // the desk at each window's first showing, by window
    QStringList fermate;               // the stop's messages
    int clicSoloAlto = 0;              // the clicks on the bar alone that took the season end up
    QStringList prima;                 // the windows gone through between the take-up and the case's first
    QString ultima;                    // the last window of the walk, reached
};

// The played season before it is loaded: the club's players whose
// contracts outlast the summer made 21 with players of the pool 995 signed
// for three years (more than 18 whatever the renewals: the registration
// comes); on the friendlies' road the national tournament's display
// switched off (the planner follows the awards).
void PreparaCarriera(Estate estate) {
    Database& db = DbSav();
    const int slot = db.scalar(QStringLiteral("SELECT MIN(ID) FROM UTENTI")).toInt();
    const QString giocatori = TabGiocatori(slot);
    const int restano =
        db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra = ? AND Durata >= 2").arg(giocatori), {kSerieA}).toInt();
    db.exec(QStringLiteral("UPDATE %1 SET Squadra = ?, Durata = 3 WHERE Id IN (SELECT Id FROM %1 WHERE Squadra = 995 AND Ritiro = 0 "
                           "ORDER BY Id LIMIT ?)")
                .arg(giocatori),
            {kSerieA, std::max(0, 21 - restano)});
    if (estate == Estate::Amichevoli)
        db.exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore) VALUES ('BATCH', 'NAZIO')").arg(TabImpostazioni(slot)));
}

// The walker on the played season, loaded from the menu's load screen, on
// the summer's road `estate`; `cartella`, when given, holds the career to
// load in place of the played season.
struct Partita {
    explicit Partita(Estate estate, const QString& cartella = {}) : g(kSeme) {
        g.frame()->resize(1280, 1024);
        g.orologioDelGiocatore(QDateTime(QDate(2008, 6, 16), QTime(21, 0)));
        // the coach stays at his club; the national team's offer taken on the call-ups' road
        test::StradeDelNo no;
        no.restaNelClub = true;
        no.rifiutaTorneo = estate != Estate::Convocazioni;
        g.prendi(no);
        pronta = cartella.isEmpty() ? test::CopiaStagioneGiocata(kSeme, g.cartella().percorso(), kSerieA) : copia(cartella);
        g.passo(QStringLiteral("Menu"), [](QWidget* s) { test::Clicca(s->findChild<QWidget*>(QStringLiteral("SSCommand2"))); });
        g.passo(QStringLiteral("Continua"), [estate, nuova = cartella.isEmpty()](QWidget* s) {
            if (nuova) PreparaCarriera(estate);
            auto* c = static_cast<Continua*>(s);
            test::Clicca(c->SquadraL[0]);
            test::Clicca(c->SSCommand10);
        });
    }
    bool copia(const QString& da) { return test::CopiaDatiInstallazione(da, g.cartella().percorso()); }
    // The career as the game leaves it on the disk, the save's log with it,
    // for a new game.
    bool salva(const QString& in) { return test::CopiaDatiInstallazione(g.cartella().percorso(), in); }
    test::Giocatore g;
    bool pronta = false;
};

// The road without the stop to the summer's window of `estate`, the desk
// read at each window. There, a click on the top bar brings no day's button
// back, and no day runs.
Esito SenzaFermata(Estate estate, const QString& ultima, const QString& foto) {
    Esito e;
    Partita p(estate);
    if (!p.pronta) {
        e.errore = QStringLiteral("la stagione giocata non si copia");
        return e;
    }
    test::Giocatore& g = p.g;
    g.osservaSchermi([&](QWidget* s) {
        if (!e.scrivanie.contains(s->objectName())) e.scrivanie.insert(s->objectName(), Scrivania(g.frame()));
    });
    g.avvia();
    QWidget* s = g.giocaFinoA(ultima, kAzioni);
    e.errore = g.errore();
    if (!s) return e;
    e.scrivanie.insert(ultima, Scrivania(g.frame()));
    test::SalvaFinestraDiGioco(g.frame(), foto);
    EXPECT_TRUE(AltoCliccato(g.frame()));
    EXPECT_TRUE(NessunGiorno(g.frame(), s));
    e.ultima = ultima;
    return e;
}

// From the take-up on, the windows of `caso` in turn, the desk read at each,
// and any other window the player went through before the first; at the
// last, no day runs from the desk behind it, and a click on the top bar
// brings none of the desk back.
void PercorriFinestre(const Caso& caso, test::Giocatore& g, Esito& e) {
    g.osservaSchermi([&](QWidget* s) {
        const bool ripresa = caso.ripresa == Ripresa::Clic ? g.clicSoloAlto() > 0 : g.passiEseguiti(QStringLiteral("Continua")) > 0;
        if (ripresa && e.ultima.isEmpty() && s->objectName() != QLatin1String("Continua")) e.prima << s->objectName();
    });
    for (const QString& n : caso.finestre) {
        QWidget* s = g.giocaFinoA(n, kAzioni);
        if (!s) break;
        if (!e.scrivanie.contains(n)) e.scrivanie.insert(n, Scrivania(g.frame()));
        e.ultima = n;
        if (n != caso.finestre.back()) continue;
        test::SalvaFinestraDiGioco(g.frame(), QStringLiteral("ripresa_%1.png").arg(QLatin1String(caso.nome)));
        EXPECT_TRUE(NessunGiorno(g.frame(), s));
        EXPECT_TRUE(AltoCliccato(g.frame()));
    }
    e.errore = g.errore();
    if (!e.errore.isEmpty()) e.errore += QStringLiteral("\n") + g.messaggi().join(u'\n');
}

// The road of `caso`: the full disk met in its step, the stop told, the room
// freed, the season end taken up as the case says; then on to its last
// window, the desk read at each of its windows.
Esito ConFermata(const Caso& caso) {
    Esito e;
    QTemporaryDir salvata;
    {
        Partita p(caso.estate);
        if (!p.pronta) {
            e.errore = QStringLiteral("la stagione giocata non si copia");
            return e;
        }
        test::Giocatore& g = p.g;
        test::DiscoPieno disco;
        bool riempito = false;
        ImpostaGuastoFineStagione(caso.passo, [&] {
            if (!std::exchange(riempito, true)) disco.riempi();
        });
        g.osservaModali([&](QWidget* m) {
            const auto* b = qobject_cast<MsgBoxxo*>(m);
            if (b && b->Titolo->text() == QLatin1String("Fine stagione")) {
                e.fermate << b->msg->text();
                disco.libera();  // the player frees the room, then answers the box
            }
            return false;
        });
        g.avvia();
        if (caso.ripresa == Ripresa::Caricamento) {
            // the game quit with the stop told: the career as the disk holds it
            if (caso.passo == PassoFineStagione::Nessuno) g.giocaFinoA(caso.finestre.front(), kAzioni);
            else g.gioca([] { return corvana::FineStagioneFermata(); }, kAzioni);
            e.errore = g.errore();
            ImpostaGuastoFineStagione(PassoFineStagione::Nessuno, {});
            if (!e.errore.isEmpty() || !p.salva(salvata.path() + u'/')) return e;
        } else {
            PercorriFinestre(caso, g, e);
            e.clicSoloAlto = g.clicSoloAlto();
            ImpostaGuastoFineStagione(PassoFineStagione::Nessuno, {});
            return e;
        }
    }
    // A new game, the career loaded from the menu.
    Partita p(caso.estate, salvata.path() + u'/');
    if (!p.pronta) {
        e.errore = QStringLiteral("la carriera salvata non si copia");
        return e;
    }
    p.g.avvia();
    PercorriFinestre(caso, p.g, e);
    return e;
}

std::string Nome(Estate e) { return e == Estate::Sorteggio ? "sorteggio" : e == Estate::Convocazioni ? "convocazioni" : "amichevoli"; }

TEST(ScrivaniaDopoLaRipresa, EachTakeUpLandsOnTheWindowAndTheDeskOfTheRoadWithoutTheStopAndNoDayRunsFromIt) {
    if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
        GTEST_SKIP() << "the base database is not built";
    QString errore;
    ASSERT_FALSE(test::StagioneGiocata(kSeme, &errore, kSerieA).isEmpty()) << errore.toStdString();
    test::Applicazione();
    using P = PassoFineStagione;
    const QString amichevoli = QStringLiteral("Amichevoli"), convocazioni = QStringLiteral("Convocazioni");
    const std::vector<Caso> casi{
        {"riepilogo", Estate::Sorteggio, P::PremiSponsor, Ripresa::Clic, {QStringLiteral("Riepilogo")}},
        {"cambio_squadra", Estate::Sorteggio, P::Staff, Ripresa::Clic, {QStringLiteral("CambiaSquadra")}},
        {"rinnovo", Estate::Sorteggio, P::ContoRovescia, Ripresa::Clic, {QStringLiteral("RinnContratti")}},
        {"tesseramento", Estate::Sorteggio, P::Rinnovi, Ripresa::Clic, {QStringLiteral("ConvocazioniRoster")}},
        {"premi", Estate::Sorteggio, P::Azzeramenti, Ripresa::Clic, {QStringLiteral("PremiAnnuali")}},
        {"sorteggio", Estate::Sorteggio, P::Premi, Ripresa::Clic, {kSorteggio}},
        {"convocazioni", Estate::Convocazioni, P::Premi, Ripresa::Clic, {convocazioni}},
        // on the friendlies' road the awards' Continue writes nothing: the take-up nearest to the planner is the awards'
        {"amichevoli", Estate::Amichevoli, P::Azzeramenti, Ripresa::Clic, {QStringLiteral("PremiAnnuali"), amichevoli}},
        // a quit with the stop told: the load comes back to the awards, whose Continue starts the summer
        {"premi_caricati", Estate::Sorteggio, P::Premi, Ripresa::Caricamento, {QStringLiteral("PremiAnnuali"), kSorteggio}},
        // a quit on the call-ups: the load brings them back
        {"convocazioni_caricate", Estate::Convocazioni, P::Nessuno, Ripresa::Caricamento, {convocazioni}},
    };
    std::map<Estate, Esito> senza;
    for (const auto& [estate, ultima] : {std::pair{Estate::Sorteggio, kSorteggio}, std::pair{Estate::Convocazioni, convocazioni},
                                         std::pair{Estate::Amichevoli, amichevoli}}) {
        SCOPED_TRACE("senza fermata, " + Nome(estate));
        Esito e = SenzaFermata(estate, ultima, QStringLiteral("ripresa_senza_fermata_%1.png").arg(QString::fromStdString(Nome(estate))));
        ASSERT_TRUE(e.errore.isEmpty()) << e.errore.toStdString();
        ASSERT_EQ(e.ultima, ultima);
        senza[estate] = e;
    }
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const Esito e = ConFermata(c);
        ASSERT_TRUE(e.errore.isEmpty()) << e.errore.toStdString();
        EXPECT_EQ(e.prima, QStringList()) << "the take-up's first window is not " << c.finestre.front().toStdString();
        EXPECT_EQ(e.ultima, c.finestre.back());
        if (c.passo != P::Nessuno) {
            EXPECT_EQ(e.fermate.size(), 1) << e.fermate.join(u'\n').toStdString();
            if (c.ripresa == Ripresa::Clic) {
                EXPECT_EQ(e.clicSoloAlto, 1);
            }
        }
        for (const QString& n : c.finestre) {
            SCOPED_TRACE(n.toStdString());
            ASSERT_TRUE(senza[c.estate].scrivanie.contains(n)) << "the road without the stop never showed it";
            EXPECT_EQ(e.scrivanie.value(n), senza[c.estate].scrivanie.value(n));
        }
    }
}

}  // namespace

}  // namespace scrivaniadopolaripresa
