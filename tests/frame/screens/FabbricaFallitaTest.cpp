// A screen whose making fails (its factory's read refused), as the player
// meets it: opened by a click, by a button's action, by a click in a window
// an action waits on; the read an engine refuses and the one a failing disk
// answers by ending the open transaction; and the game ending while it is
// made. What the player reads (title and text), whether the screen opened,
// which of the game's draws come again, and that no error reaches Qt's frames.
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "frame/screens/Schermi.h"
#include "platform/base/Casuale.h"
#include "platform/base/CasualeVista.h"
#include "platform/base/Interruzione.h"
#include "platform/db/Database.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Modale.h"
#include "support/AppSchermi.h"
#include "support/FixtureCarriera.h"
#include "support/LetturaRifiutata.h"
#include "support/Modali.h"

#include <QDialog>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

using namespace corvana;
using test::FixtureCarriera;

namespace fabbricafallita {
namespace {

const QString kFabbrica = QStringLiteral("ProvaFabbrica");
const QString kNonRiuscita = QStringLiteral(": Operazione non riuscita, nulla è stato modificato: ");

// Where the screen is asked for.
enum class Dove {
    Clic,             // by a click, no action under way
    PassoDellAzione,  // by the action a click runs, as one of its steps
    AttesaDellAzione  // by a click in a window the action waits on, inside its transaction
};
// How its making ends.
enum class Fine { LetturaRifiutata, DiscoGuasto, FineDelGioco };

struct Caso {
    const char* nome;
    Dove dove;
    Fine fine;
    std::optional<bool> aperta;  // ApriSchermo's answer, when it returned one
    const char* titolo;          // the title the failure is told under, if it is told
    bool azioneRiuscita;         // the action around it, where there is one
    bool estrazioneRipresa;      // the draw the making made comes again
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

// clang-format off
const Caso kCasi[] = {
    // a screen that cannot be made is refused, and told under its title
    {"FromAClick", Dove::Clic, Fine::LetturaRifiutata, false, "Fabbrica", true, true},
    // a step of the action fails the action, as its other steps do
    {"AsAStepOfAnAction", Dove::PassoDellAzione, Fine::LetturaRifiutata, std::nullopt, "Azione", false, true},
    // a page opened while the action waits is that page's alone: the action goes on
    {"WhileAnActionWaits", Dove::AttesaDellAzione, Fine::LetturaRifiutata, false, "Fabbrica", true, true},
    // the read that ended the transaction fails the action whole
    {"WhileAnActionWaitsOnADiskThatEndsItsTransaction", Dove::AttesaDellAzione, Fine::DiscoGuasto, std::nullopt, "Azione", false, true},
    // the game ending passes through, told nowhere
    {"AsTheGameEnds", Dove::Clic, Fine::FineDelGioco, std::nullopt, nullptr, true, true},
};
// clang-format on

class FabbricaFallita : public ::testing::TestWithParam<Caso> {};

TEST_P(FabbricaFallita, TheScreenIsNotMadeAndItsFailureEndsWhereItsAskerSays) {
    const Caso& c = GetParam();
    FixtureCarriera f;
    test::DeskDiProva desk;
    const QString tabella = f.tab(TabImpostazioni);
    RegistroSchermi::istanza().registra(kFabbrica, QStringLiteral("Fabbrica"), [&](QWidget* d, const ParametriSchermo&) -> QWidget* {
        // a draw of the game's, as a screen that draws as it is made marks it
        DelGioco([] { return Rnd(); });
        if (c.fine == Fine::FineDelGioco) throw Interruzione{};
        f.sav().scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(tabella));
        return new QWidget(d);
    });
    test::RifiutaLettura(f.sav(), tabella, {}, c.fine == Fine::DiscoGuasto ? test::Rifiuto::Disco : test::Rifiuto::Motore);
    ImpostaSeme(5);
    const double primaEstrazione = Rnd();
    ImpostaSeme(5);
    autopilota().svuota();

    std::optional<bool> aperta;
    std::optional<bool> riuscita;
    const auto apri = [&] { aperta = ApriSchermo(kFabbrica); };
    // the screen the player clicks, its button, and the window an action waits on with its own
    auto* schermo = new QWidget(desk.desk());
    schermo->setAttribute(Qt::WA_DeleteOnClose);
    auto* pulsante = new Immagine(schermo);
    pulsante->resize(40, 40);
    QDialog attesa(schermo);
    auto* nellAttesa = new Immagine(&attesa);
    nellAttesa->resize(40, 40);
    Collega(nellAttesa, &Immagine::cliccato, &attesa, apri);
    switch (c.dove) {
    case Dove::Clic:
        Collega(pulsante, &Immagine::cliccato, schermo, apri);
        break;
    case Dove::PassoDellAzione:
        Collega(pulsante, &Immagine::cliccato, schermo, [&] { riuscita = EseguiAzione(apri, QStringLiteral("Azione")); });
        break;
    case Dove::AttesaDellAzione:
        Collega(pulsante, &Immagine::cliccato, schermo, [&] {
            riuscita = EseguiAzione(
                [&] {
                    Transazione t(f.sav());
                    EseguiModale(attesa);
                    t.conferma();
                },
                QStringLiteral("Azione"));
        });
        break;
    }
    schermo->show();
    // the player clicks in the window the action waits on, then closes it
    const auto risposta = test::RispostaModale::quando<QDialog>([&](QDialog* d) {
        test::Clicca(nellAttesa);
        if (d->isVisible()) d->accept();
    });
    test::Clicca(pulsante);

    EXPECT_EQ(aperta, c.aperta);
    EXPECT_EQ(desk.schermo(kFabbrica), nullptr);
    if (c.dove != Dove::Clic) {
        EXPECT_EQ(riuscita, std::optional<bool>(c.azioneRiuscita));
    }
    QStringList detti;
    for (const MessaggioRegistrato& m : autopilota().messaggi()) detti << m.titolo + QStringLiteral(": ") + m.testo;
    if (c.titolo) {
        ASSERT_EQ(detti.size(), 1) << detti.join(u'\n').toStdString();
        EXPECT_TRUE(detti[0].startsWith(QLatin1String(c.titolo) + kNonRiuscita)) << detti[0].toStdString();
    } else {
        EXPECT_TRUE(detti.isEmpty()) << detti.join(u'\n').toStdString();
    }
    EXPECT_EQ(Rnd() == primaEstrazione, c.estrazioneRipresa);
    autopilota().svuota();
    schermo->close();
}

INSTANTIATE_TEST_SUITE_P(Schermi, FabbricaFallita, ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

}  // namespace

}  // namespace fabbricafallita
