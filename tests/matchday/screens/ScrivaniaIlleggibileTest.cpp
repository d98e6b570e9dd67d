// A day played by the advance button whose desk cannot be read once the day
// is in (the career's save stamp refused by the save, not for want of room),
// on a career the player began from the main menu and plays by clicks, a day
// without the user's match and one played from the pre-match screen: the
// failure is told once, the day staying played: by the day's runner as the
// error alone (part of its work is written), or, on the match day, whose
// desk comes back once the day's action is over, by the desk as a read that
// failed (what, that reading it changed nothing, and why). The desk's bars
// come back to click, and the next day ends as on the road where the stamp
// was written.
#include "core/Contesto.h"
#include "core/Messaggi.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/Pannelli.h"
#include "platform/base/Casuale.h"
#include "platform/base/Orologio.h"
#include "platform/db/Database.h"
#include "prematch/screens/PrePartita.h"
#include "support/AppSchermi.h"
#include "support/Giocatore.h"
#include "support/ScritturaRifiutata.h"
#include "support/StatoCarriera.h"
#include "support/Supporto.h"

#include <QFileInfo>
#include <array>
#include <gtest/gtest.h>
#include <string>

using namespace corvana;

namespace {

// What a road left: the messages of the day's click, the day it played, the
// top bar's date and the bars to click after it; then, after the next day's
// click, its messages, the tables and the draws to come.
struct Strada {
    std::string errore;
    QStringList detti, dettiDopo;
    Data giocato;
    QString data;
    bool barre = false;
    QMap<QString, QByteArray> tabelle;
    std::array<double, 4> prossime{};
};

Strada Percorri(bool partita, bool rifiuto) {
    Strada r;
    test::Giocatore g(11);
    g.orologioDelGiocatore(QDateTime(QDate(2007, 9, 1), QTime(21, 0)));
    // The match on TV, then Continue.
    g.passo("PrePartita", [](QWidget* s) {
        auto* pre = static_cast<PrePartita*>(s);
        if (pre->Label2->text() != QLatin1String("Tv")) test::Clicca(pre->cmdScore);
        test::Clic(pre->SSCommand10);
    });
    g.iniziaCarriera();
    // A few days in: the contracts the first days ask for are signed.
    g.giocaGiorni(3, 300);
    if (!g.errore().isEmpty()) {
        r.errore = g.errore().toStdString();
        return r;
    }
    if (partita && !(g.giocaFinoAllaPartita([](const QString&) { return true; }, 300) && g.preparaPartita())) {
        r.errore = g.errore().toStdString();
        return r;
    }
    MDIMain* f = g.frame();
    if (!f->bottom() || !f->bottom()->isVisible()) {
        r.errore = "no day's button on the desk";
        return r;
    }
    r.giocato = ctx().DataCorrente;
    qsizetype primo = g.messaggi().size();
    if (rifiuto) test::RifiutaScrittura(DbSav(), QStringLiteral("UPDATE OF SALVA"), QStringLiteral("UTENTI"));
    g.scrivania(true);
    if (partita) g.giocaGiorni(1, 50);  // from the pre-match screen to the desk after the match
    test::AmmettiScrittura(DbSav());
    r.detti = g.messaggi().mid(primo);
    r.giocato = ctx().DataCorrente > r.giocato ? r.giocato : Data();
    r.data = f->alto() && f->alto()->isVisible() ? f->alto()->Data->text() : QString();
    r.barre = f->bottom() && f->bottom()->isVisible() && f->bottom()->isEnabled() && f->lato() && f->lato()->isVisible() &&
              f->lato()->isEnabled();
    // The next day, at the same second on both roads.
    g.orologioDelGiocatore(QDateTime(QDate(2007, 9, 2), QTime(21, 0)));
    primo = g.messaggi().size();
    if (r.barre) g.scrivania(true);
    r.dettiDopo = g.messaggi().mid(primo);
    if (!g.errore().isEmpty()) r.errore = g.errore().toStdString();
    r.tabelle = test::ImpronteTabelle(DbSav());
    for (double& x : r.prossime) x = Rnd();
    return r;
}

TEST(ScrivaniaIlleggibile, ADayWhoseDeskCannotBeReadIsToldOnceAndTheNextDayEndsAsWithoutTheFailure) {
    if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
        GTEST_SKIP() << "the generated base database is not built";
    for (const bool partita : {false, true}) {
        SCOPED_TRACE(partita ? "the user's match day" : "a day without the user's match");
        const Strada intera = Percorri(partita, false);
        ASSERT_EQ(intera.errore, "");
        ASSERT_TRUE(intera.giocato.valida());
        EXPECT_TRUE(intera.barre);
        const Strada rifiutata = Percorri(partita, true);
        ASSERT_EQ(rifiutata.errore, "");
        // The day's own messages, then the failure once, under the desk's title.
        const QString errore = QStringLiteral("Errore interno del database (codice 19).");
        const QString detto = partita ? TestoLetturaFallita(QStringLiteral("i dati della scrivania")).arg(errore) : errore;
        EXPECT_EQ(rifiutata.detti, intera.detti + QStringList{QStringLiteral("Corvana: ") + detto});
        EXPECT_EQ(rifiutata.giocato, intera.giocato);
        EXPECT_EQ(rifiutata.data, intera.data);
        EXPECT_TRUE(rifiutata.barre);
        EXPECT_EQ(rifiutata.dettiDopo, intera.dettiDopo);
        EXPECT_EQ(test::TabelleDiverse(rifiutata.tabelle, intera.tabelle), "");
        EXPECT_EQ(rifiutata.prossime, intera.prossime);
    }
}

}  // namespace
