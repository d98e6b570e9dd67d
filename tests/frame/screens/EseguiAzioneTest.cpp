// The one runner of the buttons, as a button's action meets it: a write the
// database refuses, the game's own fault, something thrown that is no error
// at all, a failure after part of the click was committed, the game ending.
// What the player reads (title and text), what stays written, which random
// draws come again, and that continue-until goes no further.
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/Schermi.h"
#include "matchday/screens/SchermiGiornata.h"
#include "platform/base/Casuale.h"
#include "platform/base/Interruzione.h"
#include "support/AppSchermi.h"
#include "support/FixtureCarriera.h"
#include "support/ScritturaRifiutata.h"

#include <QStringList>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace corvana;
using test::FixtureCarriera;

namespace {

// A click's work: two draws and a row written, then its end.
enum class Fine { RifiutoDelDatabase, ErroreDelGioco, NonUnErrore, DopoUnaConferma };

struct Caso {
    const char* nome;
    Fine fine;
    const char* detto;     // what the player reads, "Title: text"
    bool rigaScritta;      // the row stays written
    int estrazioniTenute;  // of the click's draws, those that do not come again
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class EseguiAzioneTest : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override {
        test::RifiutaScrittura(f.sav(), QStringLiteral("INSERT"), f.tab("Tab_"), QStringLiteral("NEW.Chiave = 'RIFIUTATA'"));
    }
    void scrivi(const char* chiave) {
        Transazione t(f.sav());
        f.inserisci(f.tab("Tab_"), {{"Chiave", QLatin1String(chiave)}, {"Valore", "1"}});
        t.conferma();
    }
    QStringList detti() const {
        QStringList r;
        for (const MessaggioRegistrato& m : autopilota().messaggi()) r << m.titolo + QStringLiteral(": ") + m.testo;
        return r;
    }
    FixtureCarriera f;
    test::DeskDiProva desk;
};

TEST_P(EseguiAzioneTest, AFailureIsToldUnderTheTitleWithWhatIsTrueAndEndsContinueUntil) {
    const Caso& c = GetParam();
    ImpostaSeme(5);
    std::array<double, 2> estratte{};
    const auto azione = [&] {
        estratte[0] = Rnd();
        if (c.fine == Fine::DopoUnaConferma) {
            scrivi("PROVA");
        } else {
            // written inside the work that fails: rolled back with it
            Transazione t(f.sav());
            f.inserisci(f.tab("Tab_"), {{"Chiave", "PROVA"}, {"Valore", "1"}});
            estratte[1] = Rnd();
            if (c.fine == Fine::ErroreDelGioco) throw std::logic_error("assegnazioni fuori ordine");
            if (c.fine == Fine::NonUnErrore) throw 7;
            f.inserisci(f.tab("Tab_"), {{"Chiave", "RIFIUTATA"}});
            t.conferma();
        }
        estratte[1] = Rnd();
        scrivi("RIFIUTATA");
    };
    statoFrame().ContinuaFinoAllaFine = true;
    autopilota().svuota();
    EXPECT_FALSE(EseguiAzione(azione, QStringLiteral("Prova")));
    EXPECT_EQ(detti(), QStringList{QString::fromUtf8(c.detto)});
    EXPECT_EQ(f.conta(f.tab("Tab_"), "Chiave = 'PROVA'"), c.rigaScritta ? 1 : 0);
    EXPECT_FALSE(statoFrame().ContinuaFinoAllaFine) << "a next day of continue-until after a failure";
    // the draws of the work not written come again, those of the written stay
    const double prossima = Rnd();
    EXPECT_EQ(prossima, estratte[static_cast<size_t>(c.estrazioniTenute)]) << c.estrazioniTenute;
}

INSTANTIATE_TEST_SUITE_P(
    Fini, EseguiAzioneTest,
    ::testing::Values(
        Caso{"RifiutoDelDatabase", Fine::RifiutoDelDatabase,
             "Prova: Operazione non riuscita, nulla è stato modificato: Errore interno del database (codice 19).", false, 0},
        Caso{"ErroreDelGioco", Fine::ErroreDelGioco,
             "Prova: Operazione non riuscita, nulla è stato modificato: Errore interno del gioco (assegnazioni fuori ordine).", false, 0},
        Caso{"NonUnErrore", Fine::NonUnErrore,
             "Prova: Operazione non riuscita, nulla è stato modificato: Errore interno del gioco (eccezione sconosciuta).", false, 0},
        // the first draw went with the committed row; the second comes again
        Caso{"DopoUnaConferma", Fine::DopoUnaConferma, "Prova: Errore interno del database (codice 19).", true, 1}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// The game ending while an action waits for the person passes through the
// runner to where the person started it: nothing told, nothing written.
TEST(EseguiAzioneFineDelGioco, TheGameEndingPassesThroughUntold) {
    FixtureCarriera f;
    test::DeskDiProva desk;
    autopilota().svuota();
    EXPECT_THROW(EseguiAzione(
                     [&] {
                         Transazione t(f.sav());
                         f.inserisci(f.tab("Tab_"), {{"Chiave", "PROVA"}});
                         throw Interruzione{};
                     },
                     QStringLiteral("Prova")),
                 Interruzione);
    EXPECT_TRUE(autopilota().messaggi().isEmpty());
    EXPECT_EQ(f.conta(f.tab("Tab_"), "Chiave = 'PROVA'"), 0);
}

// A day that fails closes its progress windows before the player reads why,
// under the title of the screen of its button, whatever it failed with.
TEST(EseguiGiornoFallito, TheDaysProgressWindowsCloseBeforeThePlayerReadsWhy) {
    struct Registro final : PortaProgresso, PortaMessaggi {
        void inizio(const QString& finestra, const QString&) override { eventi << QStringLiteral("apre ") + finestra; }
        void avanzamento(int, int, const QString&) override {}
        void fine(const QString& finestra) override { eventi << QStringLiteral("chiude ") + finestra; }
        void mostra(const QString&, const QString&, const QString& titolo) override { eventi << QStringLiteral("dice ") + titolo; }
        QStringList eventi;
    };
    FixtureCarriera f;
    test::DeskDiProva desk;
    Registro registro;
    porte().progresso = &registro;
    porte().messaggi = &registro;
    for (const auto& fallisce :
         std::initializer_list<std::function<void()>>{[] { throw ErroreDb(QStringLiteral("giorno rifiutato")); }, [] { throw 7; }}) {
        registro.eventi.clear();
        EXPECT_FALSE(EseguiGiorno(
            [&] {
                PortaProg().inizio(QStringLiteral("Wait"), QStringLiteral("Elaborazione"));
                fallisce();
            },
            QStringLiteral("Prova")));
        EXPECT_EQ(registro.eventi, (QStringList{"apre Wait", "chiude Wait", "chiude WaitLight", "dice Prova"}));
    }
}

}  // namespace
