// The top bar behind the message box of a day refused after its live match,
// as the player reads it: a played season loaded from the menu and played by
// clicks (the game's own application object, the autopilot off, the game's
// own message box) to the day of a Serie A play-off game at home, watched on
// TV; the top bar shows the day's takings as the match is played, then the
// match's result is refused at its final whistle and the whole day is
// undone. While the box says that nothing was changed, the top bar shows
// what stands: the date, the money and the match as before the day, none
// of it greyed, drawn as it was.
#include "core/Contesto.h"
#include "engine/screens/Gara.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/MsgBoxxo.h"
#include "frame/screens/Pannelli.h"
#include "platform/db/Database.h"
#include "platform/ui/Immagine.h"
#include "prematch/screens/PrePartita.h"
#include "support/AppSchermi.h"
#include "support/Giocatore.h"
#include "support/ScritturaRifiutata.h"
#include "support/StagioneGiocata.h"

#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

// Game 1 of a Serie A quarter-final at home (16/05/2008 with this seed).
constexpr int kSeme = 7, kSquadra = 20, kGiorni = 125;

// What the top bar shows, a line a caption or picture on it, as drawn:
// "(grigio)" after one drawn disabled.
QStringList Alto(const MDIMain& f) {
    const corvana::Alto* a = f.alto();
    if (!a || !a->isVisible()) return {QStringLiteral("no top bar")};
    QStringList r;
    for (QLabel* l : a->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(a)) continue;
        const auto* i = qobject_cast<Immagine*>(l);
        r << l->objectName() + QStringLiteral(": ") + (i ? i->immagine() : l->text()) +
                 (l->isEnabled() ? QString() : QStringLiteral(" (grigio)"));
    }
    return r;
}

TEST(GiornoRifiutato, ItsBoxStandsOverTheTopBarAsItWasBeforeTheDay) {
    QString errore;
    ASSERT_FALSE(test::StagioneGiocata(kSeme, &errore, kSquadra, kGiorni).isEmpty()) << errore.toStdString();
    test::Giocatore g(kSeme);
    ASSERT_TRUE(test::CopiaStagioneGiocata(kSeme, g.cartella().percorso(), kSquadra, kGiorni));
    g.caricaLaPrimaCarriera();
    // The match's result refused from the moment its window shows: the
    // match writes nothing before its final whistle, the takings are on the
    // top bar by then.
    bool armato = false, rifiutato = false;
    QString cassaPrima, cassaInGara, messaggio;
    QStringList prima, sotto;  // the top bar before the day, and under the refused day's box
    QImage primaDisegnato;
    bool stessiPixel = false;
    g.osservaModali([&](QWidget* m) {
        if (qobject_cast<Gara*>(m) && !rifiutato) {
            cassaInGara = g.frame()->alto()->Cassa->text();
            if (!armato) {
                armato = true;
                test::RifiutaScrittura(DbSav(), QStringLiteral("UPDATE"), TabCalendario(),
                                       QStringLiteral("OLD.Data = '%2' AND (OLD.Casa = %1 OR OLD.Ospiti = %1)")
                                           .arg(ctx().IdSquadraUtente)
                                           .arg(ctx().DataCorrente.iso()));
            }
        }
        auto* b = qobject_cast<MsgBoxxo*>(m);
        if (b && armato && messaggio.isEmpty() && b->msg->text().contains(QStringLiteral("nulla è stato modificato"))) {
            messaggio = b->Titolo->text() + QStringLiteral(": ") + b->msg->text();
            sotto = Alto(*g.frame());
            stessiPixel = g.frame()->alto() && g.frame()->alto()->grab().toImage() == primaDisegnato;
        }
        return false;
    });
    g.passo(QStringLiteral("PrePartita"), [&](QWidget* w) {
        auto* p = static_cast<PrePartita*>(w);
        if (p->Label2->text() != QLatin1String("Tv")) test::Clicca(p->cmdScore);  // the match on TV
        if (!rifiutato) {
            prima = Alto(*g.frame());
            primaDisegnato = g.frame()->alto()->grab().toImage();
            cassaPrima = g.frame()->alto()->Cassa->text();
        }
        test::Clicca(p->SSCommand10);
        if (!armato || rifiutato) return;
        rifiutato = true;
        test::AmmettiScrittura(DbSav());
    });
    g.avvia();
    ASSERT_TRUE(g.giocaFinoAllaPartita([](const QString& s) { return s.startsWith(QLatin1String("QP")); }, 300))
        << g.errore().toStdString();
    const Data giorno = ctx().DataCorrente;
    g.gioca([&] { return ctx().DataCorrente > giorno; }, 100);
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    ASSERT_TRUE(rifiutato) << "the match was never seen";
    ASSERT_FALSE(messaggio.isEmpty()) << "no box said that nothing was changed";
    // the road: the day's money on the top bar while the match was played
    EXPECT_NE(cassaInGara, cassaPrima);
    ASSERT_FALSE(prima.isEmpty());
    EXPECT_EQ(sotto, prima) << messaggio.toStdString();
    EXPECT_TRUE(stessiPixel);
}

}  // namespace
