// A write refused while the live match is on screen, as the player meets
// it: a career loaded from the menu and played by clicks (the game's own
// application object, the autopilot off, the game's own message box) to the
// day of its match, a Serie A play-off game or a C1 league game, watched on
// TV. The final whistle writes from the match's clock: the result in the
// calendar, the play-off series, each player's career row and statistics.
// One of them refused ends like any refused day: the match's window closes,
// the day is rolled back whole with its draws, the player reads the game's
// own failure (nothing of the day kept), and the desk is back with its day's
// button. Clicked again once it can be written, the day ends as the day
// without the refusal: the same score, every table row for row, the same
// messages, the same draws to come.
#include "career/screens/Continua.h"
#include "core/Contesto.h"
#include "engine/Partita.h"
#include "engine/screens/Gara.h"
#include "frame/screens/Attesa.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/Pannelli.h"
#include "platform/base/Casuale.h"
#include "platform/db/Database.h"
#include "prematch/screens/PrePartita.h"
#include "support/AppSchermi.h"
#include "support/Giocatore.h"
#include "support/ScritturaRifiutata.h"
#include "support/StagioneGiocata.h"
#include "support/StatoCarriera.h"

#include <QApplication>
#include <QLabel>
#include <array>
#include <gtest/gtest.h>
#include <optional>

using namespace corvana;

namespace {

// A played season loaded on the eve of the user's match.
struct Strada {
    int seme;
    int squadra;        // the user's club, 0 for the simulator's own C1 club
    int giorni;         // the days played
    const char* serie;  // the series of the day's match, or its start
};
// Game 1 of a Serie A quarter-final at home (16/05/2008 with this seed).
constexpr Strada kPlayoff{7, 20, 125, "QP"};
// A C1 league day (12/01/2008 with this seed).
constexpr Strada kCampionato{5, 0, 60, "C1"};

// The write refused once the match's window shows: `quando` may name the
// user's club (%1) and the day (%2).
struct Rifiuto {
    const char* nome;
    const Strada* strada;
    const char* evento;
    TabellaDiCarriera tabella;
    const char* quando;
};
const Rifiuto kRifiuti[] = {
    {"PlayoffRisultato", &kPlayoff, "UPDATE", TabCalendario, "OLD.Data = '%2' AND (OLD.Casa = %1 OR OLD.Ospiti = %1)"},
    {"PlayoffSerie", &kPlayoff, "UPDATE", TabSeriePlayoff, ""},
    {"PlayoffCarriera", &kPlayoff, "INSERT", TabGiocatoriCarriera, ""},
    {"CampionatoStatistiche", &kCampionato, "UPDATE", TabGiocatori, ""},
};

void PrintTo(const Rifiuto& r, std::ostream* os) { *os << r.nome; }

struct EsitoGiornata {
    QString errore;
    Data giorno;
    std::optional<std::pair<int, int>> punteggio;  // the user's match, as the calendar has it
    QMap<QString, QByteArray> tabelle;
    QStringList detti;      // the messages, the refused try's left out
    QStringList rifiutato;  // the refused try's messages
    QString titolo;         // the pre-match screen's, whose Continue was refused
    std::array<double, 4> prossime{};
    qint64 scrittureInGioco = -1;  // rows the match wrote after its window opened, before its final whistle
    // Right after the refused click: the tables as before it, the match's
    // window gone before its end (no summary of it, no match seen ended),
    // no progress window left, no pre-match screen, the music not held, the
    // day's button shown.
    bool tabelleComePrima = false;
    bool garaChiusa = false, finitaAVideo = true, attese = true, schermoAperto = true, musicaSospesa = true;
    bool pulsanteDelGiorno = false;
};

qint64 RigheScritte() { return DbSav().scalar(QStringLiteral("SELECT total_changes()")).toLong(); }

std::optional<std::pair<int, int>> Punteggio(const Data& giorno) {
    Cursore c = DbSav().query(QStringLiteral("SELECT PF, PS FROM %1 WHERE Data = ? AND Vista = ? AND PF <> 0").arg(TabCalendario()),
                              {giorno.iso(), ctx().IdSquadraUtente});
    if (!c.next()) return std::nullopt;
    return std::make_pair(c.valore(0).toInt(), c.valore(1).toInt());
}

// A progress window of the day, or the summary of the user's match, on show.
bool FinestreDelGiorno(MDIMain* f) {
    for (QWidget* w : f->desk()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible() && (qobject_cast<Wait*>(w) || w->objectName().startsWith(QLatin1String("Wait")))) return true;
    return false;
}

// The career of `s` loaded from the menu, played by clicks to the day of the
// user's match and that day played; with `rifiuto`, the write refused once
// the match's window shows, then the day's button clicked again once it can
// be written.
EsitoGiornata Gioca(const Strada& s, const Rifiuto* rifiuto) {
    EsitoGiornata e;
    test::Giocatore g(s.seme);
    if (!test::CopiaStagioneGiocata(s.seme, g.cartella().percorso(), s.squadra, s.giorni)) {
        e.errore = QStringLiteral("la stagione giocata non si copia");
        return e;
    }
    g.passo(QStringLiteral("Menu"), [](QWidget* w) { test::Clicca(w->findChild<QWidget*>(QStringLiteral("SSCommand2"))); });
    g.passo(QStringLiteral("Continua"), [](QWidget* w) {
        auto* c = static_cast<Continua*>(w);
        test::Clicca(c->SquadraL[0]);
        test::Clicca(c->SSCommand10);
    });
    // The write is refused from the moment the match's window shows; until
    // its final whistle, what the match writes is counted.
    bool armato = false;
    std::optional<qint64> righeAllApertura;
    g.osservaModali([&](QWidget* m) {
        auto* gara = qobject_cast<Gara*>(m);
        if (!gara) return false;
        if (!righeAllApertura) {
            righeAllApertura = RigheScritte();
            if (rifiuto) {
                QString quando = QString::fromLatin1(rifiuto->quando);
                if (!quando.isEmpty()) quando = quando.arg(ctx().IdSquadraUtente).arg(ctx().DataCorrente.iso());
                test::RifiutaScrittura(DbSav(), QLatin1String(rifiuto->evento), rifiuto->tabella(), quando);
                armato = true;
            }
        }
        if (!gara->partita().Finita()) e.scrittureInGioco = RigheScritte() - *righeAllApertura;
        // the window left on the ended match, taking no click: the test closes it, a failure
        if (gara->occupato() && gara->partita().Finita()) {
            if (e.errore.isEmpty()) e.errore = QStringLiteral("la partita resta ferma sul punteggio finale");
            gara->hide();
            return true;
        }
        return false;
    });
    qsizetype primaDelRifiuto = -1, dopoIlRifiuto = -1;
    g.passo(QStringLiteral("PrePartita"), [&](QWidget* w) {
        auto* p = static_cast<PrePartita*>(w);
        if (p->Label2->text() != QLatin1String("Tv")) test::Clicca(p->cmdScore);  // the match on TV
        const QMap<QString, QByteArray> prima = test::ImpronteTabelle(DbSav());
        const QString titolo = p->TitoloVerde->text();
        const qsizetype detti = g.messaggi().size();
        test::Clicca(p->SSCommand10);
        if (!armato || primaDelRifiuto >= 0) return;
        primaDelRifiuto = detti;
        dopoIlRifiuto = g.messaggi().size();
        e.titolo = titolo;
        MDIMain* f = g.frame();
        e.tabelleComePrima = test::ImpronteTabelle(DbSav()) == prima;
        e.garaChiusa = f->desk()->findChildren<Gara*>().isEmpty() && !QApplication::activeModalWidget();
        e.finitaAVideo = g.partiteGiocate() > 0 || g.schermiVisti().contains(QStringLiteral("RiepilogoGara"));
        e.attese = FinestreDelGiorno(f);
        e.schermoAperto = g.schermo(QStringLiteral("PrePartita")) != nullptr;
        e.musicaSospesa = ctx().MusicaSospesa;
        e.pulsanteDelGiorno = f->bottom() && f->bottom()->isVisible() && f->bottom()->Image3->isVisible();
        test::AmmettiScrittura(DbSav());
    });

    g.avvia();
    const QLatin1String serie(s.serie);
    if (!g.giocaFinoAllaPartita([serie](const QString& x) { return x.startsWith(serie); }, 300)) {
        e.errore = g.errore();
        return e;
    }
    e.giorno = ctx().DataCorrente;
    g.gioca([&] { return ctx().DataCorrente > e.giorno; }, 100);
    if (e.errore.isEmpty()) e.errore = g.errore();
    if (rifiuto && primaDelRifiuto < 0 && e.errore.isEmpty()) e.errore = QStringLiteral("la partita non si è mai vista");
    e.detti = g.messaggi();
    if (primaDelRifiuto >= 0) {
        e.rifiutato = e.detti.mid(primaDelRifiuto, dopoIlRifiuto - primaDelRifiuto);
        e.detti.remove(primaDelRifiuto, dopoIlRifiuto - primaDelRifiuto);
    }
    e.punteggio = Punteggio(e.giorno);
    e.tabelle = test::ImpronteTabelle(DbSav());
    for (double& x : e.prossime) x = Rnd();
    return e;
}

class GaraRitentata : public ::testing::TestWithParam<Rifiuto> {};

TEST_P(GaraRitentata, ClickedAgainTheDayEndsAsWithoutTheRefusal) {
    const Strada& s = *GetParam().strada;
    QString errore;
    ASSERT_FALSE(test::StagioneGiocata(s.seme, &errore, s.squadra, s.giorni).isEmpty()) << errore.toStdString();
    const EsitoGiornata intera = Gioca(s, nullptr);
    ASSERT_TRUE(intera.errore.isEmpty()) << intera.errore.toStdString();
    ASSERT_TRUE(intera.punteggio.has_value());
    // the match writes nothing before its final whistle: the refusals there cover every write on its screen
    EXPECT_EQ(intera.scrittureInGioco, 0);
    const EsitoGiornata ritentata = Gioca(s, &GetParam());
    ASSERT_TRUE(ritentata.errore.isEmpty()) << ritentata.errore.toStdString();
    ASSERT_EQ(ritentata.giorno, intera.giorno);

    // The refused click: the match's own messages (its changes due), then
    // the game's own failure under the pre-match screen's title, which says
    // nothing of the day was kept, and nothing else; nothing of the day
    // left; the match's window closed at its final whistle; the desk with
    // its day's button.
    ASSERT_FALSE(ritentata.rifiutato.isEmpty());
    ASSERT_FALSE(ritentata.titolo.isEmpty());
    EXPECT_TRUE(
        ritentata.rifiutato.back().startsWith(ritentata.titolo + QStringLiteral(": Operazione non riuscita, nulla è stato modificato: ")))
        << ritentata.rifiutato.join(u'\n').toStdString();
    for (qsizetype k = 0; k + 1 < ritentata.rifiutato.size(); ++k)
        EXPECT_TRUE(ritentata.rifiutato[k].startsWith(QStringLiteral("Sostituzione!: "))) << ritentata.rifiutato[k].toStdString();
    EXPECT_TRUE(ritentata.tabelleComePrima);
    EXPECT_TRUE(ritentata.garaChiusa);
    EXPECT_FALSE(ritentata.finitaAVideo);
    EXPECT_FALSE(ritentata.attese);
    EXPECT_FALSE(ritentata.schermoAperto);
    EXPECT_FALSE(ritentata.musicaSospesa);
    EXPECT_TRUE(ritentata.pulsanteDelGiorno);

    // Clicked again: as the day without the refusal.
    EXPECT_EQ(ritentata.punteggio, intera.punteggio);
    EXPECT_EQ(test::TabelleDiverse(ritentata.tabelle, intera.tabelle), "");
    EXPECT_EQ(ritentata.detti, intera.detti);
    EXPECT_EQ(ritentata.prossime, intera.prossime);
}

INSTANTIATE_TEST_SUITE_P(Rifiuti, GaraRitentata, ::testing::ValuesIn(kRifiuti),
                         [](const ::testing::TestParamInfo<Rifiuto>& i) { return std::string(i.param.nome); });

}  // namespace
