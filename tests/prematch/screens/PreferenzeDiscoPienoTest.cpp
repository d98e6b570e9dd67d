// The pre-match screen's choices on a full disk, as the player meets it: a
// Serie A career loaded from the menu and played by clicks, its choices
// stored as the TV clock. At a league day the player picks intervals of
// five minutes without the live actions, and clicks Continue with the disk
// full (under a limit on the size of the files written, or on a small disk
// the system says is full): the stored choices stay byte for byte, he is
// told once, under the screen's title, that his choice could not be kept,
// and the live match runs with it all the same, the day played. With room
// again, the next league day's screen shows the stored choices, and its
// Continue keeps the new ones.
#include "core/Contesto.h"
#include "engine/Partita.h"
#include "engine/screens/Gara.h"
#include "platform/files/FileIntero.h"
#include "platform/ui/Immagine.h"
#include "prematch/PreferenzeGara.h"
#include "prematch/screens/PrePartita.h"
#include "prematch/screens/StagioneDiCantu.h"
#include "support/AppSchermi.h"
#include "support/DiscoPieno.h"
#include "support/Giocatore.h"
#include "support/Processi.h"
#include "support/StagioneGiocata.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <cerrno>
#include <gtest/gtest.h>
#include <optional>

using namespace corvana;

namespace {

using prepartita::kClub;
using prepartita::kGiorni;
using prepartita::kSeme;

// Stored: the TV clock, the live actions on, ten-minute intervals, the
// automatic substitutions off, the radio on.
const QByteArray kSalvate("Vero\r\nVero\r\n7\r\nFalso\r\nVero\r\n");

enum class Disco { LimiteDeiFile, Piccolo };

std::string NomeDelDisco(Disco d) { return d == Disco::Piccolo ? "DiscoPiccolo" : "LimiteDeiFile"; }
void PrintTo(Disco d, std::ostream* os) { *os << NomeDelDisco(d); }

QByteArray leggi(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nessun file)");
}

// What the screen shows of the live match's clock: "Tv Veloce", "Step 05:00".
QString Mostrato(const PrePartita* p) {
    return p->Label2->text() + u' ' +
           (p->lblVelocita->isVisibleTo(p) ? p->lblVelocita->text() : p->lblMinuti->text() + u':' + p->lblSecondi->text());
}

// The player's choice, by clicks: intervals of five minutes, no live actions.
void Scegli(PrePartita* p) {
    if (p->Label2->text() == QLatin1String("Tv")) test::Clicca(p->cmdScore);
    if (p->scelte().AzioniLive) test::Clicca(p->CmdAzioni);
    Immagine* meno = nullptr;
    for (Immagine* i : p->findChildren<Immagine*>())
        if (i->text() == QStringLiteral(" − ")) meno = i;
    ASSERT_NE(meno, nullptr);
    for (int i = 0; i < 8 && p->lblMinuti->text() != QLatin1String("05"); ++i) test::Clicca(meno);
}

class PreferenzeSuDiscoPieno : public ::testing::TestWithParam<Disco> {};

TEST_P(PreferenzeSuDiscoPieno, TheChoiceNotKeptIsToldOnceUnderTheScreensTitleAndTheMatchPlaysWithIt) {
    QString errore;
    ASSERT_FALSE(test::StagioneGiocata(kSeme, &errore, kClub, kGiorni).isEmpty()) << errore.toStdString();
    // The small disk outlives the game, which closes its files first.
    std::optional<test::DiscoPiccolo> piccolo;
    test::DiscoPieno limite;
    test::Giocatore g(kSeme);
    ASSERT_TRUE(test::CopiaStagioneGiocata(kSeme, g.cartella().percorso(), kClub, kGiorni));
    const QString dati = g.cartella().file(QStringLiteral("DATA"));
    const QString pref = g.cartella().file(QStringLiteral("DATA/pref.vrn"));
    g.cartella().scrivi(QStringLiteral("DATA/pref.vrn"), kSalvate);
    if (GetParam() == Disco::Piccolo) {
        QMap<QString, QByteArray> file;
        for (const QString& f : QDir(dati).entryList(QDir::Files | QDir::Hidden | QDir::System)) file.insert(f, leggi(dati + u'/' + f));
        piccolo.emplace(dati, file, 64 * 1024 * 1024);
        if (piccolo->errore() == test::kSenzaDiscoPiccolo) GTEST_SKIP() << "the system lets no test mount a small disk";
        ASSERT_EQ(piccolo->errore(), QString());
    }
    bool pieno = false;
    const auto riempi = [&](bool si) {
        pieno = si;
        if (piccolo) si ? piccolo->riempi() : piccolo->libera();
        else si ? limite.riempi() : limite.libera();
    };

    g.caricaLaPrimaCarriera();
    g.ammettiPassoPasso();
    bool diLega = false;   // the desk of the league day reached
    QStringList mostrati;  // what the screen showed at each league day
    QString titolo;
    g.passo(QStringLiteral("PrePartita"), [&](QWidget* s) {
        auto* p = static_cast<PrePartita*>(s);
        if (diLega) {
            mostrati << Mostrato(p);
            Scegli(p);
            if (mostrati.size() == 1) {
                titolo = p->TitoloVerde->text();
                riempi(true);
            }
        }
        test::Clicca(p->SSCommand10);
        if (pieno) riempi(false);  // a day that never reached its match
    });
    // The live match as it first shows, the disk still full: its options,
    // the stored choices, what was told by then. Then room again.
    std::optional<OpzioniGara> inGara;
    QByteArray salvateInGara;
    qsizetype dettiInGara = -1;
    g.osservaModali([&](QWidget* m) {
        auto* gara = qobject_cast<Gara*>(m);
        if (!gara || !pieno) return false;
        inGara = gara->partita().Opzioni;
        salvateInGara = leggi(pref);
        dettiInGara = g.messaggi().size();
        riempi(false);
        return false;
    });
    const auto giornoDiLega = [&]() -> qsizetype {
        diLega = false;
        if (!g.giocaFinoAllaPartita([](const QString& serie) { return serie == QLatin1String("A"); }, 300)) return -1;
        diLega = true;
        const Data giorno = ctx().DataCorrente;
        const qsizetype detti = g.messaggi().size();
        g.gioca([&] { return ctx().DataCorrente > giorno; }, 100);
        return g.errore().isEmpty() ? detti : -1;
    };

    g.avvia();
    const qsizetype prima = giornoDiLega();
    ASSERT_GE(prima, 0) << g.errore().toStdString();
    const QByteArray salvateDopo = leggi(pref);
    const QStringList nonSalvate = QDir(dati).entryList({QStringLiteral("pref.vrn*")}, QDir::Files | QDir::Hidden);
    const qsizetype poi = giornoDiLega();
    ASSERT_GE(poi, 0) << g.errore().toStdString();

    // On the full disk: the stored choices untouched, nothing left beside
    // them.
    EXPECT_EQ(salvateInGara, kSalvate);
    EXPECT_EQ(salvateDopo, kSalvate);
    EXPECT_EQ(nonSalvate, QStringList{QStringLiteral("pref.vrn")});
    // Told once, under the screen's title, before the match; the day's own
    // run does not fail for it.
    const QString detto = titolo + QStringLiteral(": ") + MessaggioPreferenzeNonSalvate(EsitoFile(ENOSPC));
    const QStringList detti = g.messaggi().mid(prima, poi - prima);
    EXPECT_EQ(detti.count(detto), 1) << detti.join(u'\n').toStdString();
    EXPECT_TRUE(g.messaggi().mid(prima, dettiInGara - prima).contains(detto));
    EXPECT_TRUE(detti.filter(QStringLiteral("non riuscita")).isEmpty()) << detti.join(u'\n').toStdString();
    // The live match with the choice made on the screen.
    ASSERT_TRUE(inGara.has_value());
    EXPECT_NE(inGara->VelocitaPartita, 99);
    EXPECT_EQ(inGara->VelocitaPartita, Durate()[4].passo);
    EXPECT_FALSE(inGara->ModalitaStep);
    // With room again: the stored choices shown, the new ones kept, nothing told.
    EXPECT_EQ(mostrati, QStringList({QStringLiteral("Tv Veloce"), QStringLiteral("Tv Veloce")}));
    const PreferenzePrePartita scritte = LeggiPreferenzePrePartita(pref);
    EXPECT_FALSE(scritte.ModoTV);
    EXPECT_FALSE(scritte.AzioniLive);
    EXPECT_EQ(scritte.IndiceDurata, 5);
    EXPECT_EQ(g.messaggi().mid(poi).filter(MessaggioPreferenzeNonSalvate(EsitoFile(ENOSPC))), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Dischi, PreferenzeSuDiscoPieno, ::testing::Values(Disco::LimiteDeiFile, Disco::Piccolo),
                         [](const ::testing::TestParamInfo<Disco>& i) { return NomeDelDisco(i.param); });

}  // namespace
