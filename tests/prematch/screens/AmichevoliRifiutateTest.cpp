// The friendlies planner's Continue meeting a write the disk refuses, as the
// player meets it: a season of the real base played to its last final,
// loaded from the menu and taken by clicks through its end (the national
// tournament's display switched off: the planner follows the awards) to the
// planner, where the player picks two friendlies, the second at home, and
// clicks Continue. The game's own application object, the autopilot off,
// the game's own message box; the player makes room (or the write is let
// through again) once he has read why.
//
// A refusal before the friendlies are written (a full disk) writes nothing:
// the planner comes back, and picked again they are written as on the road
// without the refusal; its box stands over the top bar as it was before the
// Continue. A refusal after they are written (the career's save time,
// stamped as the desk comes back) is told by its reason alone, over the top
// bar read again (the new season's first day, as the desk without it shows
// it), and the game goes on from what was written: the same desk on the same first day of
// the new season as without it, no friendly written twice, the planner never
// again; and the first of the friendlies, played, leaves the career as
// without it.
#include "core/Contesto.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/MsgBoxxo.h"
#include "frame/screens/Pannelli.h"
#include "prematch/screens/Amichevoli.h"
#include "prematch/screens/StagioneDiCantu.h"
#include "support/AppSchermi.h"
#include "support/DiscoPieno.h"
#include "support/Giocatore.h"
#include "support/ScritturaRifiutata.h"
#include "support/StagioneGiocata.h"
#include "support/StatoCarriera.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace corvana;

namespace amichevolirifiutate {
namespace {

// The played season of seed 7, the user at Serie A club 20.
using prepartita::kSeme;
constexpr int kSquadra = 20;
// Far more of the player's actions than a season end takes to its summer.
constexpr int kAzioni = 300;

enum class Guasto { Nessuno, DiscoPieno, Timbro };

struct Caso {
    const char* nome;
    Guasto guasto;
    // What the player reads, once: the start of its text.
    const char* detto;
    // How many times the planner came in front.
    int aperture;
};

const Caso kCasi[] = {
    {"disco_pieno_prima_delle_amichevoli", Guasto::DiscoPieno,
     "Amichevoli: Operazione non riuscita, nulla è stato modificato: Il disco è pieno", 2},
    {"ora_del_salvataggio_dopo_le_amichevoli", Guasto::Timbro, "Amichevoli: ", 1},
};

// The top bar's day, match and money.
QStringList Alto(MDIMain* f) {
    const corvana::Alto* a = f->alto();
    if (!a) return {};
    return {a->Data->text(), a->Weekday->text(), a->txtCasa->text(), a->txtOspiti->text(), a->Cassa->text()};
}

// What the desk shows: its bars on show, the top bar, the bottom bar's
// competition, round and place.
QStringList Scrivania(MDIMain* f) {
    const auto vista = [](const QWidget* w) { return w && w->isVisible() ? QStringLiteral("sì") : QStringLiteral("no"); };
    QStringList r{QStringLiteral("in alto %1, di lato %2, in basso %3, classifica %4")
                      .arg(vista(f->alto()), vista(f->lato()), vista(f->bottom()), vista(f->classLato()))};
    r << Alto(f);
    if (const Bottom* b = f->bottom()) r << b->lblSerie->text() << b->GiornataG->text() << b->Luogo->text();
    return r;
}

QStringList AmichevoliScritte() {
    QStringList r;
    Cursore c = DbSav().query(
        QStringLiteral("SELECT Data, Gio, Casa, Ospiti FROM %1 WHERE Serie = 'FRIE' ORDER BY Data, rowid").arg(TabCalendario()));
    while (c.next())
        r << QStringLiteral("%1 (%2) %3-%4")
                 .arg(c.valore(0).toString(), c.valore(1).toString(), c.valore(2).toString(), c.valore(3).toString());
    return r;
}

struct Esito {
    QString errore;
    int aperture = 0;   // the planner in front
    QStringList detti;  // read while the refusal stood
    // The top bar as the planner's first Continue was clicked, and under
    // the box that told the refusal.
    QStringList altoPrima, altoSotto;
    // At the desk the Continue gave:
    QStringList alto, scrivania, amichevoli;
    Data giorno;
    bool plannerAperto = true;
    QMap<QString, QByteArray> tabelle;
    // Once the first friendly is played:
    QStringList letti;
    QMap<QString, QByteArray> dopo;
};

Esito Percorri(Guasto guasto) {
    Esito e;
    test::Giocatore g(kSeme);
    if (!test::CopiaStagioneGiocata(kSeme, g.cartella().percorso(), kSquadra)) {
        e.errore = QStringLiteral("la stagione giocata non si copia");
        return e;
    }
    g.frame()->resize(1280, 1024);
    test::StradeDelNo no;
    no.restaNelClub = true;
    g.prendi(no);
    g.caricaLaPrimaCarriera();

    test::DiscoPieno disco;
    bool rifiutata = false;
    const auto riammetti = [&] {
        if (!std::exchange(rifiutata, false)) return;
        disco.libera();
        test::AmmettiScrittura(DbSav());
    };
    // two friendlies against the first clubs of the list, the second at home;
    // the refusal stands from the first Continue until the player has read why
    g.passo(QStringLiteral("Amichevoli"), [&](QWidget* w) {
        auto* s = static_cast<corvana::Amichevoli*>(w);
        ++e.aperture;
        test::Clicca(s->Logo[0]);
        test::Clicca(s->Logo[1]);
        test::Clicca(s->Localit[1]);
        if (e.aperture == 1 && guasto != Guasto::Nessuno) {
            rifiutata = true;
            if (guasto == Guasto::DiscoPieno) disco.riempi();
            else test::RifiutaScrittura(DbSav(), QStringLiteral("UPDATE"), QStringLiteral("UTENTI"));
        }
        if (e.aperture == 1) e.altoPrima = Alto(g.frame());
        test::Clicca(s->SSCommand10);
    });
    g.osservaModali([&](QWidget* m) {
        if (auto* b = qobject_cast<MsgBoxxo*>(m); b && rifiutata) {
            e.detti << b->Titolo->text() + QStringLiteral(": ") + b->msg->text();
            e.altoSotto = Alto(g.frame());
            riammetti();
        }
        return false;
    });

    g.avvia();
    if (!g.giocaFinoA(QStringLiteral("PremiAnnuali"), kAzioni)) {
        e.errore = QStringLiteral("niente premi: ") + g.errore();
        return e;
    }
    // the national tournament's display switched off: the planner follows the awards
    DbSav().exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore) VALUES ('BATCH', 'NAZIO')").arg(TabImpostazioni()));
    if (!g.giocaFinoA(QStringLiteral("Amichevoli"), kAzioni)) {
        e.errore = QStringLiteral("niente amichevoli: ") + g.errore();
        return e;
    }
    // the planner's Continue, and whatever follows it until the desk waits
    g.gioca([] { return true; }, kAzioni);
    riammetti();
    e.alto = Alto(g.frame());
    e.scrivania = Scrivania(g.frame());
    e.amichevoli = AmichevoliScritte();
    e.giorno = ctx().DataCorrente;
    e.plannerAperto = statoFrame().AmichevoliAperte;
    e.tabelle = test::ImpronteTabelle(DbSav(), test::Righe::InOrdine);
    // the game goes on: the first friendly played
    const Data giorno = e.giorno;
    g.gioca([giorno] { return ctx().DataCorrente > giorno; }, kAzioni);
    if (e.errore.isEmpty()) e.errore = g.errore();
    e.letti = g.messaggi();
    e.dopo = test::ImpronteTabelle(DbSav(), test::Righe::InOrdine);
    return e;
}

TEST(AmichevoliRifiutate, ARefusalBeforeTheFriendliesAreWrittenBringsThePlannerBackOneAfterLetsTheGameGoOnFromThem) {
    if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
        GTEST_SKIP() << "the base database is not built";
    test::Applicazione();
    QString errore;
    ASSERT_FALSE(test::StagioneGiocata(kSeme, &errore, kSquadra).isEmpty()) << errore.toStdString();
    test::NelCicloDegliEventi([] {
        const Esito senza = Percorri(Guasto::Nessuno);
        ASSERT_TRUE(senza.errore.isEmpty()) << senza.errore.toStdString();
        ASSERT_EQ(senza.aperture, 1);
        EXPECT_TRUE(senza.detti.isEmpty());
        ASSERT_EQ(senza.amichevoli.size(), 2) << senza.amichevoli.join(u'\n').toStdString();
        EXPECT_FALSE(senza.plannerAperto);
        ASSERT_TRUE(senza.scrivania.front().startsWith(QStringLiteral("in alto sì, di lato sì, in basso sì")))
            << senza.scrivania.join(u'\n').toStdString();
        for (const Caso& c : kCasi) {
            SCOPED_TRACE(c.nome);
            const Esito con = Percorri(c.guasto);
            ASSERT_TRUE(con.errore.isEmpty()) << con.errore.toStdString();
            // Told once; after the friendlies were written, by its reason alone.
            ASSERT_EQ(con.detti.size(), 1) << con.detti.join(u'\n').toStdString();
            EXPECT_TRUE(con.detti.front().startsWith(QString::fromUtf8(c.detto))) << con.detti.front().toStdString();
            if (c.guasto == Guasto::Timbro) {
                EXPECT_FALSE(con.detti.front().contains(QStringLiteral("nulla è stato modificato"))) << con.detti.front().toStdString();
            }
            EXPECT_EQ(con.aperture, c.aperture);
            // Under the box, the top bar as it stands: before the Continue
            // when nothing was written; after it, the new season's first
            // day, its friendly and its money.
            ASSERT_FALSE(con.altoPrima.isEmpty());
            EXPECT_EQ(con.altoSotto, c.guasto == Guasto::Timbro ? senza.alto : con.altoPrima);
            // The desk of the road without the refusal, on its first day,
            // the friendlies written once, the planner done.
            EXPECT_EQ(con.amichevoli, senza.amichevoli);
            EXPECT_EQ(con.scrivania, senza.scrivania);
            EXPECT_EQ(con.giorno, senza.giorno);
            EXPECT_FALSE(con.plannerAperto);
            EXPECT_EQ(test::TabelleDiverse(con.tabelle, senza.tabelle), "");
            // And the game goes on as without it.
            QStringList letti = con.letti;
            for (const QString& d : con.detti) letti.removeOne(d);
            EXPECT_EQ(letti, senza.letti);
            EXPECT_EQ(test::TabelleDiverse(con.dopo, senza.dopo), "");
        }
    });
}

}  // namespace

}  // namespace amichevolirifiutate
