// The top bar's date while a season end waits, as the player reads it: the
// last day played, the day of the season's last final, however long the
// season end takes and whatever it has already written (the next season's
// calendars among it). A career loaded at its season's end is played by
// clicks, the autopilot off and the real message box; the disk fills once
// the next season's calendars are written, so the season end stops, and the
// player clicks the bar twice (once with the disk still full, once with
// room). Over every screen of the season end and of the summer before its
// first day, and on the top bar alone at each stop, the date is the one the
// career held when it was loaded; only the days played move it on.
#include "app/screens/SemeDellaStagione.h"
#include "career/screens/Continua.h"
#include "core/Contesto.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/MsgBoxxo.h"
#include "frame/screens/Pannelli.h"
#include "platform/base/Formato.h"
#include "season/FineStagione.h"
#include "support/AppSchermi.h"
#include "support/DiscoPieno.h"
#include "support/Giocatore.h"
#include "support/StagioneGiocata.h"
#include "support/Supporto.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

using schermi::kSeme;

// The day the top bar shows: "Domenica 15 giugno 2008".
QString GiornoInAlto(const MDIMain& f) { return f.alto()->Weekday->text() + u' ' + f.alto()->Data->text(); }

TEST(GiornoInAlto, WhileTheSeasonEndWaitsOrIsStoppedTheTopBarShowsTheLastDayPlayed) {
    if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
        GTEST_SKIP() << "the base database is not built";
    QString errore;
    ASSERT_FALSE(test::StagioneGiocata(kSeme, &errore).isEmpty()) << errore.toStdString();
    test::Applicazione();
    test::Giocatore g(kSeme);
    ASSERT_TRUE(test::CopiaStagioneGiocata(kSeme, g.cartella().percorso()));
    g.frame()->resize(1280, 1024);
    // A national team's offer in the summer declined: the friendlies planner follows the awards.
    test::StradeDelNo no;
    no.rifiutaTorneo = true;
    g.prendi(no);
    const QString dati = g.cartella().file(QStringLiteral("DATA"));
    test::DiscoPieno disco;

    // The last day played, and the games played, read from the career's
    // calendar before it is loaded.
    QString ultimo, calendario;
    const auto giocate = [&] { return DbSav().scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE PF <> 0").arg(calendario)).toInt(); };
    int giocateAlCaricamento = -1;
    g.passo(QStringLiteral("Menu"), [&](QWidget* s) {
        calendario = TabCalendario(DbSav().scalar(QStringLiteral("SELECT MIN(ID) FROM UTENTI")).toInt());
        const auto giorno =
            Data::daIso(DbSav().scalar(QStringLiteral("SELECT MAX(Data) FROM %1 WHERE PF <> 0").arg(calendario)).toString());
        if (giorno) ultimo = NomeGiorno(*giorno) + u' ' + DataEstesa(*giorno);
        giocateAlCaricamento = giocate();
        test::Clicca(s->findChild<QWidget*>(QStringLiteral("SSCommand2")));
    });
    g.passo(QStringLiteral("Continua"), [](QWidget* s) {
        auto* c = static_cast<Continua*>(s);
        test::Clicca(c->SquadraL[0]);
        test::Clicca(c->SSCommand10);
    });
    // What the top bar said, "where: day", until the summer's first day is played.
    QStringList visti;
    g.osservaSchermi([&](QWidget* s) {
        if (!calendario.isEmpty() && ctx().SlotCarriera > 0 && giocate() == giocateAlCaricamento && g.frame()->alto() &&
            g.frame()->alto()->isVisible())
            visti << s->objectName() + QStringLiteral(": ") + GiornoInAlto(*g.frame());
    });
    g.osservaSoloAlto([&](MDIMain& f) { visti << QStringLiteral("barra in alto sola: ") + GiornoInAlto(f); });
    // The next season's calendars written, the disk has no room left.
    ImpostaOsservatoreFineStagione([&](PassoFineStagione p) {
        if (p == PassoFineStagione::Calendari && g.clicSoloAlto() == 0) disco.riempi(dati, 0);
    });
    // The player frees the room after the second stop, then answers its box.
    int fermate = 0;
    g.osservaModali([&](QWidget* m) {
        auto* b = qobject_cast<MsgBoxxo*>(m);
        if (b && b->Titolo->text() == QLatin1String("Fine stagione") && ++fermate == 2) disco.libera();
        return false;
    });

    g.avvia();
    g.gioca([] { return LeggiStatoFineStagione().esiste && !FineStagioneDaCompletare() && !ctx().StagioneFinita; }, 3000);
    disco.libera();
    ImpostaOsservatoreFineStagione({});
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    ASSERT_FALSE(ultimo.isEmpty());
    ASSERT_EQ(fermate, 2);
    ASSERT_EQ(g.clicSoloAlto(), 2);

    QStringList attesi;
    for (const QString& v : visti) attesi << v.left(v.indexOf(QStringLiteral(": ")) + 2) + ultimo;
    EXPECT_EQ(visti, attesi);
    for (const char* dove : {"CambiaSquadra", "PremiAnnuali"})
        EXPECT_TRUE(visti.contains(QLatin1String(dove) + QStringLiteral(": ") + ultimo)) << dove;
    EXPECT_EQ(visti.count(QStringLiteral("barra in alto sola: ") + ultimo), 2);
    // the new season's desk, the summer's days played
    ASSERT_TRUE(g.frame()->bottom() && g.frame()->bottom()->isVisible());
    EXPECT_GT(giocate(), giocateAlCaricamento);
    EXPECT_NE(GiornoInAlto(*g.frame()), ultimo);
}

}  // namespace
