// Every place of the game that only reads, met with its read refused as the
// player meets it, on the main frame of a small career of the real base:
// the desk rebuilt, its top bar read again on the notice of the present,
// the careers list, and each screen that only shows, opened by name. Each
// tells the player once, in the one sentence of a read that failed
// (TestoLetturaFallita): what could not be read, that reading it changed
// nothing, and why, the refused statement's error in the game's words;
// never the reason alone, and nothing is written.
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Messaggi.h"
#include "core/Schema.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/Schermi.h"
#include "support/BancoDegliSchermi.h"
#include "support/Detti.h"
#include "support/FixtureCarriera.h"
#include "support/LetturaRifiutata.h"
#include "support/StatoCarriera.h"

#include <QApplication>
#include <QDialog>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace corvana::test {
namespace {

// The screens' bench, what the player is told recorded (the autopilot's
// message port) instead of the game's message box.
struct Banco : BancoDegliSchermi {
    Banco() {
        porte().messaggi = &autopilota();
        autopilota().svuota();
    }
    ~Banco() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(w)) w->close();
    }
    Banco(const Banco&) = delete;
    Banco& operator=(const Banco&) = delete;
};

struct Lettura {
    const char* nome;
    QString (*tabella)();  // the career's table refused (read and written) while the place reads
    std::function<void(Banco&)> leggi;
};

void PrintTo(const Lettura& l, std::ostream* os) { *os << l.nome; }

// The screen opened by name, its making read and tell as the player's click would.
std::function<void(Banco&)> Apri(const char* nome, ParametriSchermo parametri = {}) {
    return [nome, parametri](Banco&) {
        ApriSchermo(QLatin1String(nome), parametri);
        Elabora();
    };
}

const Lettura kLetture[] = {
    {"Scrivania", [] { return TabCalendario(); }, [](Banco& b) { b.frame->AggiornaPannelli(); }},
    // read again outside any action, as after a booking committed by itself
    {"BarraInAlto", [] { return TabCalendario(); },
     [](Banco&) {
         AvvisaPresente();
         Elabora();
     }},
    {"Continua", [] { return TabellaUtenti().nome; }, Apri("Continua")},
    {"Carriera", [] { return TabGiocatori(); }, Apri("Carriera", {{"IdGiocatoreCarriera", 1}, {"ChiamanteCarriera", ""}})},
    {"Migliori", [] { return TabGiocatori(); }, Apri("Migliori")},
    {"Albo", [] { return TabAlbo(); }, Apri("Albo")},
    {"AlboTop", [] { return TabAlbo(); }, Apri("AlboTop")},
    {"Palmares", [] { return TabAlbo(); }, Apri("Palmares")},
    {"DatiGioc", [] { return TabGiocatori(); }, Apri("DatiGioc", {{"id", 1}, {"DaRinnovi", false}})},
    {"DatiTeam", [] { return TabSquadre(); }, Apri("DatiTeam", {{"id", 3}})},
    {"Ranking", [] { return TabImpostazioni(); }, Apri("Ranking")},
    {"Riepilogo", [] { return TabSquadre(); }, Apri("Riepilogo", {{"anno", 2007}})},
    {"Programma", [] { return TabSquadre(); },
     Apri("Programma", {{"chiamante", "P"}, {"serie", "A"}, {"titolo", "Serie A"}, {"periodo", 0}})},
};

class LettureFallite : public ::testing::TestWithParam<Lettura> {};

TEST_P(LettureFallite, AReadThatFailsIsToldOnceWithWhatCouldNotBeReadThatReadingItChangedNothingAndWhy) {
    const Lettura& l = GetParam();
    Banco banco;
    const QMap<QString, QByteArray> prima = ImpronteTabelle(banco.fx.sav());
    {
        const TabelleRifiutate rifiutata(banco.fx.sav(), {{QStringLiteral("main"), l.tabella()}});
        l.leggi(banco);
    }
    QStringList detti;
    for (const MessaggioRegistrato& m : autopilota().messaggi()) detti << m.titolo + QStringLiteral(": ") + m.testo;
    ASSERT_EQ(detti.size(), 1) << detti.join(u'\n').toStdString();
    const QString testo = autopilota().messaggi().front().testo;
    EXPECT_TRUE(DiceUnaLetturaFallita(testo)) << detti.front().toStdString();
    EXPECT_TRUE(DiceUnGuasto(testo)) << "not the refused read's error: " << detti.front().toStdString();
    EXPECT_EQ(TabelleDiverse(prima, ImpronteTabelle(banco.fx.sav())), "");
}

INSTANTIATE_TEST_SUITE_P(Letture, LettureFallite, ::testing::ValuesIn(kLetture),
                         [](const ::testing::TestParamInfo<Lettura>& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace corvana::test
