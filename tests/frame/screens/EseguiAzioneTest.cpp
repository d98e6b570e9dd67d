// The one runner of the buttons, as a button's action meets it: a write the
// database refuses, the game's own fault, something thrown that is no error
// at all, a failure after part of the click was committed (in a transaction,
// or by a statement outside one), the game ending.
// What the player reads (title and text), what stays written, which random
// draws come again, and that continue-until goes no further.
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Messaggi.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/Schermi.h"
#include "matchday/screens/SchermiGiornata.h"
#include "platform/base/Casuale.h"
#include "platform/base/Interruzione.h"
#include "support/AppSchermi.h"
#include "support/FixtureCarriera.h"
#include "support/ScritturaRifiutata.h"

#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace corvana;
using test::FixtureCarriera;

namespace eseguiazione {
namespace {

// A click's work: two draws and a row written, then its end.
enum class Fine { RifiutoDelDatabase, ErroreDelGioco, NonUnErrore, DopoUnaConferma, DopoUnaScritturaSenzaTransazione };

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
        test::RifiutaScrittura(f.sav(), QStringLiteral("INSERT"), f.tab(TabImpostazioni), QStringLiteral("NEW.Chiave = 'RIFIUTATA'"));
    }
    void scrivi(const char* chiave) {
        Transazione t(f.sav());
        f.inserisci(f.tab(TabImpostazioni), {{"Chiave", QLatin1String(chiave)}, {"Valore", "1"}});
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
        } else if (c.fine == Fine::DopoUnaScritturaSenzaTransazione) {
            // written for good as it runs, as the desk writes the save stamp
            f.inserisci(f.tab(TabImpostazioni), {{"Chiave", "PROVA"}, {"Valore", "1"}});
        } else {
            // written inside the work that fails: rolled back with it
            Transazione t(f.sav());
            f.inserisci(f.tab(TabImpostazioni), {{"Chiave", "PROVA"}, {"Valore", "1"}});
            estratte[1] = Rnd();
            if (c.fine == Fine::ErroreDelGioco) throw std::logic_error("assegnazioni fuori ordine");
            if (c.fine == Fine::NonUnErrore) throw 7;
            f.inserisci(f.tab(TabImpostazioni), {{"Chiave", "RIFIUTATA"}});
            t.conferma();
        }
        estratte[1] = Rnd();
        scrivi("RIFIUTATA");
    };
    statoFrame().ContinuaFinoAllaFine = true;
    autopilota().svuota();
    EXPECT_FALSE(EseguiAzione(azione, QStringLiteral("Prova")));
    EXPECT_EQ(detti(), QStringList{QString::fromUtf8(c.detto)});
    EXPECT_EQ(f.conta(f.tab(TabImpostazioni), "Chiave = 'PROVA'"), c.rigaScritta ? 1 : 0);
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
        Caso{"DopoUnaConferma", Fine::DopoUnaConferma, "Prova: Errore interno del database (codice 19).", true, 1},
        // the row stays, and no commit kept a draw: both come again
        Caso{"DopoUnaScritturaSenzaTransazione", Fine::DopoUnaScritturaSenzaTransazione, "Prova: Errore interno del database (codice 19).",
             true, 0}),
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
                         f.inserisci(f.tab(TabImpostazioni), {{"Chiave", "PROVA"}});
                         throw Interruzione{};
                     },
                     QStringLiteral("Prova")),
                 Interruzione);
    EXPECT_TRUE(autopilota().messaggi().isEmpty());
    EXPECT_EQ(f.conta(f.tab(TabImpostazioni), "Chiave = 'PROVA'"), 0);
}

// While a season end stands stopped, a click's failure is told as the stop
// only when the stop was marked while the click ran, once, under the season
// end's title: a click that fails for a cause of its own is told as its own,
// under its screen's title (nothing changed); one whose take-up stops the
// season end again tells the stop; a runner inside the click that told the
// stop leaves the click's own later failure its own.
TEST(EseguiAzioneFermata, OnlyAClickThatStopsTheSeasonEndTellsTheStopAndOnce) {
    const auto ferma = [](const char* perche) {
        FermaFineStagione();
        throw ErroreDb(QLatin1String(perche));
    };
    struct Caso {
        const char* nome;
        bool fermataPrima;  // a stop stands before the click
        std::function<void()> clic;
        QStringList detti;
    };
    const QString fermata = QLatin1String(kTitoloFineStagione) + QStringLiteral(": ") + TestoFineStagioneFermata();
    const QString propria = QStringLiteral("Prova: Operazione non riuscita, nulla è stato modificato: %1");
    const Caso casi[] = {
        {"a failure of its own while the stop stands",
         true,
         [] { throw ErroreDb(QStringLiteral("scrittura rifiutata")); },
         {propria.arg("scrittura rifiutata")}},
        {"a step that stops", false, [&] { ferma("passo fallito"); }, {fermata.arg("passo fallito")}},
        {"a take-up that stops again",
         true,
         [&] {
             ctx().SlotFineStagioneFermata = 0;
             ferma("passo fallito");
         },
         {fermata.arg("passo fallito")}},
        {"a stop told inside, then a failure of its own",
         false,
         [&] {
             EseguiAzione([&] { ferma("passo fallito"); }, QStringLiteral("Dentro"));
             throw ErroreDb(QStringLiteral("scrittura rifiutata"));
         },
         {fermata.arg("passo fallito"), propria.arg("scrittura rifiutata")}},
    };
    FixtureCarriera f;
    test::DeskDiProva desk;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ctx().StagioneFinita = true;
        ctx().SlotFineStagioneFermata = c.fermataPrima ? ctx().SlotCarriera : 0;
        autopilota().svuota();
        EXPECT_FALSE(EseguiAzione(c.clic, QStringLiteral("Prova")));
        QStringList detti;
        for (const MessaggioRegistrato& m : autopilota().messaggi()) detti << m.titolo + QStringLiteral(": ") + m.testo;
        EXPECT_EQ(detti, c.detti);
        EXPECT_TRUE(FineStagioneFermata());
    }
    ctx().SlotFineStagioneFermata = 0;
    autopilota().svuota();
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

namespace {

// A screen whose opening writes (registered with its opening, as the game
// registers them), opened inside another action. Its opening draws, may
// commit a row, draws again and writes a row the database refuses.
struct AperturaDiProva {
    FixtureCarriera* f = nullptr;
    bool confermaDentro = false;
};
AperturaDiProva& aperturaDiProva() {
    static AperturaDiProva a;
    return a;
}
const QString kRifiutata = QStringLiteral("ProvaAperturaRifiutata");

void ScriviRiga(FixtureCarriera& f, const char* chiave) {
    Transazione t(f.sav());
    f.inserisci(f.tab(TabImpostazioni), {{"Chiave", QLatin1String(chiave)}, {"Valore", "1"}});
    t.conferma();
}

void RegistraAperturaRifiutata() {
    RegistroSchermi::istanza().registraConApertura(
        kRifiutata, QStringLiteral("Apertura"),
        [] {
            AperturaDiProva& a = aperturaDiProva();
            (void)Rnd();
            if (a.confermaDentro) ScriviRiga(*a.f, "DENTRO");
            (void)Rnd();
            ScriviRiga(*a.f, "RIFIUTATA");
        },
        [](QWidget* desk, const ParametriSchermo&) -> QWidget* { return new QWidget(desk); });
}

// The game's draws from seed 5, as a road that opens no screen draws them.
std::array<double, 4> EstrazioniDelSeme() {
    ImpostaSeme(5);
    std::array<double, 4> r{};
    for (double& x : r) x = Rnd();
    return r;
}

}  // namespace

// An action that opens a screen whose opening is refused goes on with the
// draws it made and those it makes after, as if it had opened nothing: the
// opening puts back its own draws alone (since it began, or since the commit
// inside it, which keeps those before it). When the action then fails too,
// all of its own draws come back, as for any click.
TEST(AzioneAnnidata, ARefusedOpeningInsideAnActionPutsBackItsOwnDrawsAlone) {
    struct Caso {
        const char* nome;
        bool confermaDentro;  // the opening commits a row before its refused write
        bool fuoriFallisce;   // the action around it fails after it
        int dopo;             // of the seed's draws, the one the action draws after the opening
        int poi;              // and the next one drawn after the click
    };
    // The seed's draws r0 r1 r2 r3: the action draws r0 before the opening;
    // the opening draws r1 r2 (r1 committed with its row in some cases).
    const Caso casi[] = {
        {"l'azione prosegue", false, false, 1, 2},
        {"l'azione prosegue dopo una conferma nell'apertura", true, false, 2, 3},
        {"l'azione poi fallisce", false, true, 1, 0},
        {"l'azione poi fallisce dopo una conferma nell'apertura", true, true, 2, 2},
    };
    const std::array<double, 4> r = EstrazioniDelSeme();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        FixtureCarriera f;
        test::DeskDiProva desk;
        test::RifiutaScrittura(f.sav(), QStringLiteral("INSERT"), f.tab(TabImpostazioni), QStringLiteral("NEW.Chiave = 'RIFIUTATA'"));
        aperturaDiProva() = {&f, c.confermaDentro};
        RegistraAperturaRifiutata();
        autopilota().svuota();
        ImpostaSeme(5);
        double prima = 0, dopo = 0;
        bool aperta = true;
        const bool riuscita = EseguiAzione(
            [&] {
                prima = Rnd();
                aperta = ApriSchermo(kRifiutata);
                dopo = Rnd();
                ScriviRiga(f, c.fuoriFallisce ? "RIFIUTATA" : "FUORI");
            },
            QStringLiteral("Azione"));
        EXPECT_FALSE(aperta);
        EXPECT_EQ(riuscita, !c.fuoriFallisce);
        EXPECT_EQ(prima, r[0]);
        EXPECT_EQ(dopo, r[static_cast<size_t>(c.dopo)]) << "the action drew again what it had drawn";
        EXPECT_EQ(Rnd(), r[static_cast<size_t>(c.poi)]);
        EXPECT_EQ(f.conta(f.tab(TabImpostazioni), "Chiave = 'DENTRO'"), c.confermaDentro ? 1 : 0);
        EXPECT_EQ(f.conta(f.tab(TabImpostazioni), "Chiave = 'FUORI'"), c.fuoriFallisce ? 0 : 1);
        QStringList titoli;
        for (const MessaggioRegistrato& m : autopilota().messaggi()) titoli << m.titolo;
        EXPECT_EQ(titoli, c.fuoriFallisce ? QStringList({"Apertura", "Azione"}) : QStringList({"Apertura"}));
        EXPECT_EQ(desk.schermo(kRifiutata), nullptr);
    }
    autopilota().svuota();
}

// A screen made whole answers that it opened, even when a screen opened while
// it was made (as it was made, or inside its own opening) was refused: the
// screen that asked for it goes, and the new one alone stays on the desk.
TEST(AzioneAnnidata, AnOpeningRefusedInsideAnotherScreensOpeningIsThatScreensAlone) {
    FixtureCarriera f;
    test::DeskDiProva desk;
    test::RifiutaScrittura(f.sav(), QStringLiteral("INSERT"), f.tab(TabImpostazioni), QStringLiteral("NEW.Chiave = 'RIFIUTATA'"));
    aperturaDiProva() = {&f, false};
    RegistraAperturaRifiutata();
    RegistroSchermi& registro = RegistroSchermi::istanza();
    QList<bool> interne;
    // the refused screen opened as the screen is made, and inside its opening
    registro.registra(QStringLiteral("ProvaFattaConRifiuto"), QStringLiteral("Prova"),
                      [&](QWidget* d, const ParametriSchermo&) -> QWidget* {
                          interne << ApriSchermo(kRifiutata);
                          return new QWidget(d);
                      });
    registro.registraConApertura(
        QStringLiteral("ProvaApertaConRifiuto"), QStringLiteral("Esterna"), [&] { interne << ApriSchermo(kRifiutata); },
        [](QWidget* d, const ParametriSchermo&) -> QWidget* { return new QWidget(d); });
    for (const char* nome : {"ProvaFattaConRifiuto", "ProvaApertaConRifiuto"}) {
        SCOPED_TRACE(nome);
        interne.clear();
        autopilota().svuota();
        // the screen the player leaves by its button
        auto* chiamante = new QWidget(desk.desk());
        chiamante->setObjectName(QStringLiteral("ProvaChiamante"));
        chiamante->setAttribute(Qt::WA_DeleteOnClose);
        auto* vai = new QPushButton(QStringLiteral("Vai"), chiamante);
        bool chiuso = false, lasciato = false;
        QObject::connect(vai, &QPushButton::clicked, chiamante,
                         [&, chiamante] { lasciato = LasciaSchermo(chiamante, chiuso, QLatin1String(nome)); });
        chiamante->show();
        test::Clicca(vai);
        EXPECT_EQ(interne, QList<bool>{false});
        EXPECT_EQ(autopilota().messaggi().size(), 1);  // the inner refusal, told once
        EXPECT_TRUE(lasciato) << "the screen made was read as refused";
        EXPECT_EQ(desk.schermo(QStringLiteral("ProvaChiamante")), nullptr);
        QWidget* fatta = desk.schermo(QLatin1String(nome));
        EXPECT_NE(fatta, nullptr);
        if (fatta) fatta->close();
        if (!lasciato) chiamante->close();
    }
    autopilota().svuota();
}

}  // namespace eseguiazione
