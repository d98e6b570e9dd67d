// The mouse wheel over a list: whole rows a notch, as many as the desktop
// scrolls lines, over the rows as over the bar, for rows laid on a screen
// and for rows in a scroll area; a touchpad's finer steps add up to rows.
#include "platform/ui/Rotella.h"
#include "support/AppSchermi.h"
#include "support/Rotella.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace corvana;

namespace {

// Where the mouse rests while the wheel turns.
enum class Dove { Riga, Barra, FuoriDalleRighe };

struct Giro {
    Dove dove;
    int scatti;       // positive: toward the list's end
    int passo = 120;  // eighths of a degree a turn: 120 a notch
};

// Six rows of a longer list laid on a screen, one bar unit a row, and a
// caption under them that is not the list's; or the same list as rows of
// 20 pixels in a scroll area.
struct Lista {
    std::unique_ptr<QWidget> schermo = std::make_unique<QWidget>();
    QScrollBar* barra = nullptr;
    QWidget* riga = nullptr;
    QWidget* fuori = nullptr;
    int unita = 1;  // one row in the bar's units

    explicit Lista(bool area) {
        schermo->resize(300, 300);
        fuori = new QLabel(QStringLiteral("Sotto l'elenco"), schermo.get());
        fuori->setGeometry(10, 250, 200, 24);
        if (area) {
            auto* a = new QScrollArea(schermo.get());
            a->setGeometry(0, 0, 260, 120);
            a->setFrameShape(QFrame::NoFrame);
            a->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            auto* righe = new QWidget;
            righe->resize(240, 26 * 20);
            for (int k = 0; k < 26; ++k) (new QLabel(QStringLiteral("Riga %1").arg(k), righe))->setGeometry(0, k * 20, 200, 20);
            a->setWidget(righe);
            unita = 20;
            RotellaPerRighe(a, unita);
            barra = a->verticalScrollBar();
            riga = a->viewport();
        } else {
            for (int k = 0; k < 6; ++k)
                (new QLabel(QStringLiteral("Riga %1").arg(k), schermo.get()))->setGeometry(10, 10 + k * 30, 200, 24);
            barra = new QScrollBar(Qt::Vertical, schermo.get());
            barra->setGeometry(260, 10, 16, 180);
            barra->setRange(0, 20);  // 26 rows, six shown
            RotellaPerRighe(barra, schermo.get(), QRect(0, 5, 250, 185));
            riga = schermo->childAt(20, 72);  // the third row's caption
        }
        schermo->show();
        test::Elabora();
    }
    void gira(const Giro& g) {
        QWidget* sopra = g.dove == Dove::Riga ? riga : g.dove == Dove::Barra ? static_cast<QWidget*>(barra) : fuori;
        test::GiraRotella(sopra, g.scatti, std::nullopt, g.passo);
    }
};

TEST(Rotella, OgniScattoScorreTreRigheIntereSopraLeRigheComeSullaBarra) {
    test::Applicazione();
    ASSERT_EQ(RighePerScatto(), 3);  // the desktop's three lines a notch
    struct Caso {
        const char* nome;
        std::vector<Giro> giri;
        int righe;  // rows scrolled past at the end
    } const casi[] = {
        {"a notch over a row", {{Dove::Riga, 1}}, 3},
        {"a notch over the bar", {{Dove::Barra, 1}}, 3},
        {"two notches over a row, one back over the bar", {{Dove::Riga, 2}, {Dove::Barra, -1}}, 3},
        {"ten notches: the list's end, no further", {{Dove::Riga, 10}}, 20},
        {"back past the start", {{Dove::Barra, 4}, {Dove::Riga, -9}}, 0},
        {"the wheel under the list leaves it", {{Dove::FuoriDalleRighe, 3}}, 0},
        {"a touchpad's thirds of a notch, a row each", {{Dove::Riga, 2, 40}}, 2},
        {"half notches add up", {{Dove::Riga, 1, 60}, {Dove::Riga, 1, 60}}, 3},
        {"a half notch turned back scrolls back what it scrolled", {{Dove::Riga, 1, 60}, {Dove::Riga, -1, 60}}, 0},
    };
    for (const bool area : {false, true}) {
        for (const Caso& c : casi) {
            SCOPED_TRACE(testing::Message() << (area ? "scroll area: " : "rows on the screen: ") << c.nome);
            Lista l(area);
            for (const Giro& g : c.giri) l.gira(g);
            EXPECT_EQ(l.barra->value(), std::min(l.barra->maximum(), c.righe * l.unita));
        }
    }
}

// A player who set the desktop to scroll five lines a notch gets five rows.
TEST(Rotella, LeRigheDiUnoScattoSonoQuelleDelDesktop) {
    test::Applicazione();
    const int prima = QApplication::wheelScrollLines();
    QApplication::setWheelScrollLines(5);
    for (const bool area : {false, true}) {
        Lista l(area);
        l.gira({Dove::Riga, 1});
        EXPECT_EQ(l.barra->value(), 5 * l.unita) << area;
    }
    QApplication::setWheelScrollLines(prima);
}

}  // namespace
