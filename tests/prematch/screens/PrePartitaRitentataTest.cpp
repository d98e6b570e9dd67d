// The pre-match screen's draws and writes under a refused write, as the
// player meets them: a Serie A career loaded from the menu and played by
// clicks to a league day (the autopilot off, the game's own message box).
// The day's button opens the pre-match screen, which makes the opponent's
// line-up and draws the match's referees and writes them; its Continue plays
// the day, which forgets the referees. A write refused at either is told as
// the game's own failure, nothing of it left behind, the desk and its day's
// button back; clicked again once it can be written (a song chosen by the
// music in between), the day ends as the day without the refusal: the same
// referees, every table row for row, the same messages, the same draws to
// come.
#include "career/screens/Continua.h"
#include "core/Contesto.h"
#include "frame/Sonoro.h"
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

#include <QLabel>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

constexpr int kSeme = 7;
constexpr int kClub = 12;    // Felvetri Cantù, Serie A
constexpr int kGiorni = 60;  // the played days: the desk in the season, before a league day

// Where the write is refused: nowhere, the screen's opening (the referees
// stored), its Continue (the day forgetting them).
enum class Rifiuto { Nessuno, Apertura, Continua };

struct EsitoGiornata {
    QString errore;
    Data giorno;
    QStringList arbitri;  // the crew on the screen the day was played from
    QMap<QString, QByteArray> tabelle;
    QStringList detti;      // the messages, the refused try's left out
    QStringList rifiutato;  // the refused try's messages
    std::array<double, 4> prossime{};
    // Right after the refused click: the tables as before it, the crew
    // stored, a pre-match screen on the desk, the music held, the day's
    // button shown.
    bool tabelleComePrima = false;
    int arbitriSalvati = -1;
    bool schermoAperto = true, musicaSospesa = true, pulsanteDelGiorno = false;
};

int ArbitriSalvati() {
    return DbSav().scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Chiave = 'ARBITRO'").arg(Tab(QStringLiteral("Tab_")))).toInt();
}

// The music's timer chooses a song: three tracks of the player's own.
void UnaCanzone(const QTemporaryDir& brani) {
    for (const char* nome : {"uno.mp3", "due.mp3", "tre.mp3"}) {
        QFile f(brani.filePath(QLatin1String(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(400, '\x55'));
    }
    playlist().carica(brani.path());
    EXPECT_GE(playlist().scegli(), 0);
}

// The career loaded from the menu, played by clicks to the desk of its
// first league day, that day played; the write refused once where `rifiuto`
// says, then clicked again once it can be written.
EsitoGiornata Gioca(Rifiuto rifiuto) {
    EsitoGiornata e;
    test::Giocatore g(kSeme);
    if (!test::CopiaStagioneGiocata(kSeme, g.cartella().percorso(), kClub, kGiorni)) {
        e.errore = QStringLiteral("la stagione giocata non si copia");
        return e;
    }
    g.passo(QStringLiteral("Menu"), [](QWidget* s) { test::Clicca(s->findChild<QWidget*>(QStringLiteral("SSCommand2"))); });
    g.passo(QStringLiteral("Continua"), [](QWidget* s) {
        auto* c = static_cast<Continua*>(s);
        test::Clicca(c->SquadraL[0]);
        test::Clicca(c->SSCommand10);
    });
    QTemporaryDir brani;
    qsizetype primaDelRifiuto = -1, dopoIlRifiuto = -1;
    // A click with the write refused: when the game told a failure, what the
    // click left, then the room given back and a song.
    const auto rifiutata = [&](const std::function<void()>& clic) {
        const QMap<QString, QByteArray> prima = test::ImpronteTabelle(DbSav());
        const qsizetype detti = g.messaggi().size();
        clic();
        bool fallita = false;
        for (qsizetype k = detti; k < g.messaggi().size(); ++k) fallita |= g.messaggi()[k].startsWith(QStringLiteral("Corvana: "));
        if (!fallita) return;
        primaDelRifiuto = detti;
        dopoIlRifiuto = g.messaggi().size();
        e.tabelleComePrima = test::ImpronteTabelle(DbSav()) == prima;
        e.arbitriSalvati = ArbitriSalvati();
        e.schermoAperto = g.schermo(QStringLiteral("PrePartita")) != nullptr;
        e.musicaSospesa = ctx().MusicaSospesa;
        e.pulsanteDelGiorno = g.frame()->bottom() && g.frame()->bottom()->isVisible() && g.frame()->bottom()->Image3->isVisible();
        test::AmmettiScrittura(DbSav());
        UnaCanzone(brani);
    };
    bool continuaRifiutato = false;
    g.passo(QStringLiteral("PrePartita"), [&](QWidget* s) {
        auto* p = static_cast<PrePartita*>(s);
        e.arbitri.clear();
        for (QLabel* a : p->Arbitro) e.arbitri << a->text();
        if (p->Label2->text() != QLatin1String("Tv")) test::Clicca(p->cmdScore);  // the match on TV
        if (rifiuto == Rifiuto::Continua && !continuaRifiutato) {
            continuaRifiutato = true;
            test::RifiutaScrittura(DbSav(), QStringLiteral("DELETE"), Tab(QStringLiteral("Tab_")),
                                   QStringLiteral("OLD.Chiave = 'ARBITRO'"));
            rifiutata([p] { test::Clicca(p->SSCommand10); });
            return;
        }
        test::Clicca(p->SSCommand10);
    });

    g.avvia();
    if (!g.giocaFinoAllaPartita([](const QString& serie) { return serie == QLatin1String("A"); }, 300)) {
        e.errore = g.errore();
        return e;
    }
    e.giorno = ctx().DataCorrente;
    if (rifiuto == Rifiuto::Apertura) {
        test::RifiutaScrittura(DbSav(), QStringLiteral("INSERT"), Tab(QStringLiteral("Tab_")), QStringLiteral("NEW.Chiave = 'ARBITRO'"));
        // The day's button; a check that stops the day before the screen (the
        // shirt numbers) is settled where it opens, then the button again.
        for (int i = 0; i < 5 && primaDelRifiuto < 0 && g.errore().isEmpty(); ++i) {
            rifiutata([&] { g.scrivania(); });
            if (primaDelRifiuto < 0) g.gioca([] { return true; }, 20);
        }
        if (primaDelRifiuto < 0) e.errore = QStringLiteral("il pulsante del giorno non arriva alla scrittura rifiutata");
    }
    g.gioca([&] { return ctx().DataCorrente > e.giorno; }, 100);
    if (e.errore.isEmpty()) e.errore = g.errore();
    e.detti = g.messaggi();
    if (primaDelRifiuto >= 0) {
        e.rifiutato = e.detti.mid(primaDelRifiuto, dopoIlRifiuto - primaDelRifiuto);
        e.detti.remove(primaDelRifiuto, dopoIlRifiuto - primaDelRifiuto);
    }
    e.tabelle = test::ImpronteTabelle(DbSav());
    for (double& x : e.prossime) x = Rnd();
    return e;
}

void PrintTo(Rifiuto r, std::ostream* os) { *os << (r == Rifiuto::Apertura ? "Apertura" : "Continua"); }

class PrePartitaRitentata : public ::testing::TestWithParam<Rifiuto> {};

TEST_P(PrePartitaRitentata, ClickedAgainTheDayEndsAsWithoutTheRefusal) {
    QString errore;
    ASSERT_FALSE(test::StagioneGiocata(kSeme, &errore, kClub, kGiorni).isEmpty()) << errore.toStdString();
    const EsitoGiornata intera = Gioca(Rifiuto::Nessuno);
    ASSERT_TRUE(intera.errore.isEmpty()) << intera.errore.toStdString();
    const EsitoGiornata ritentata = Gioca(GetParam());
    ASSERT_TRUE(ritentata.errore.isEmpty()) << ritentata.errore.toStdString();
    ASSERT_EQ(ritentata.giorno, intera.giorno);

    // The refused click: the game's own failure, nothing else said, nothing
    // of it left, no screen half made, the desk with its day's button.
    ASSERT_EQ(ritentata.rifiutato.size(), 1) << ritentata.rifiutato.join(u'\n').toStdString();
    EXPECT_TRUE(ritentata.rifiutato[0].startsWith(QStringLiteral("Corvana: Operazione non riuscita, nulla è stato modificato: ")))
        << ritentata.rifiutato[0].toStdString();
    EXPECT_TRUE(ritentata.tabelleComePrima);
    EXPECT_EQ(ritentata.arbitriSalvati, GetParam() == Rifiuto::Apertura ? 0 : 1);  // the crew of the screen kept for its retry
    EXPECT_FALSE(ritentata.schermoAperto);
    EXPECT_FALSE(ritentata.musicaSospesa);
    EXPECT_TRUE(ritentata.pulsanteDelGiorno);

    // Clicked again: as the day without the refusal.
    EXPECT_EQ(ritentata.arbitri, intera.arbitri);
    EXPECT_EQ(test::TabelleDiverse(ritentata.tabelle, intera.tabelle), "");
    EXPECT_EQ(ritentata.detti, intera.detti);
    EXPECT_EQ(ritentata.prossime, intera.prossime);
}

INSTANTIATE_TEST_SUITE_P(Rifiuti, PrePartitaRitentata, ::testing::Values(Rifiuto::Apertura, Rifiuto::Continua),
                         [](const ::testing::TestParamInfo<Rifiuto>& i) {
                             return std::string(i.param == Rifiuto::Apertura ? "Apertura" : "Continua");
                         });

}  // namespace
