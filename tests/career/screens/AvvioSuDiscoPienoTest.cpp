// The game's first start when the disk has no room for its new save, as the
// player meets it: the game's own start (the main frame's load, the real
// message box), on a small disk the system says is full, or under a limit on
// the size of the files written. He reads that the disk is full and that
// room on it is what the game needs (not the folder's rights, which are
// fine); nothing is left in DATA; and with room again the same start shows
// the menu, as a start on a disk with room does.
#include "career/screens/Menu.h"
#include "frame/screens/MDIMain.h"
#include "support/AppSchermi.h"
#include "support/DiscoPieno.h"
#include "support/Giocatore.h"
#include "support/Processi.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <optional>

using namespace corvana;

namespace {

enum class Disco { LimiteDeiFile, Piccolo };

std::string Nome(Disco d) { return d == Disco::Piccolo ? "DiscoPiccolo" : "LimiteDeiFile"; }
void PrintTo(Disco d, std::ostream* os) { *os << Nome(d); }

QStringList elenco(const QString& cartella) {
    return QDir(cartella).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot);
}

class AvvioSuDiscoPieno : public ::testing::TestWithParam<Disco> {};

TEST_P(AvvioSuDiscoPieno, TheNewSaveNotMadeIsToldAsAFullDiskWithRoomAsTheRemedy) {
    // The small disk outlives the game, which closes its files first.
    std::optional<test::DiscoPiccolo> piccolo;
    test::DiscoPieno limite;
    test::Giocatore g(1);
    const QString dati = g.cartella().file(QStringLiteral("DATA"));
    if (GetParam() == Disco::Piccolo) {
        QMap<QString, QByteArray> file;
        for (const QString& f : QDir(dati).entryList(QDir::Files)) {
            QFile d(dati + u'/' + f);
            ASSERT_TRUE(d.open(QIODevice::ReadOnly));
            file.insert(f, d.readAll());
        }
        piccolo.emplace(dati, file, 16 * 1024 * 1024);
        if (piccolo->errore() == test::kSenzaDiscoPiccolo) GTEST_SKIP() << "the system lets no test mount a small disk";
        ASSERT_EQ(piccolo->errore(), QString());
    }
    const auto pieno = [&](bool si) {
        if (piccolo) si ? piccolo->riempi() : piccolo->libera();
        else si ? limite.riempi() : limite.libera();
    };
    const QStringList prima = elenco(dati);
    ASSERT_FALSE(prima.contains(QStringLiteral("CORVANA.sav")));

    pieno(true);
    const bool avviato = g.frame()->carica();
    pieno(false);
    EXPECT_FALSE(avviato);
    EXPECT_EQ(g.messaggi(), QStringList{QStringLiteral("Corvana: Impossibile creare il file dei salvataggi DATA/CORVANA.sav: il disco è "
                                                       "pieno. Liberare spazio sul disco e riavviare il gioco.")});
    EXPECT_EQ(elenco(dati), prima);

    // With room again, the start the player tries next is the start of a
    // disk with room: the menu, and the new save.
    ASSERT_TRUE(g.frame()->carica());
    test::Elabora();
    EXPECT_EQ(g.messaggi().size(), 1);
    EXPECT_NE(g.frame()->findChild<Menu*>(), nullptr);
    EXPECT_TRUE(QFile::exists(dati + QStringLiteral("/CORVANA.sav")));
    // The disk goes (its files still open go with it), and the game's
    // folder can be removed with the game.
    piccolo.reset();
}

INSTANTIATE_TEST_SUITE_P(Dischi, AvvioSuDiscoPieno, ::testing::Values(Disco::LimiteDeiFile, Disco::Piccolo),
                         [](const ::testing::TestParamInfo<Disco>& i) { return Nome(i.param); });

}  // namespace
