// The mouse wheel over a list: whole rows a notch, as many as the desktop
// scrolls lines, over the rows as over the bar, for rows laid on a screen
// and for rows in a scroll area; over a list paged by two arrows, as many
// presses of its arrows a notch when a press moves a row, one when it turns
// a page; a touchpad's finer steps add up to rows, or presses.
#include "platform/ui/Rotella.h"
#include "support/AppSchermi.h"
#include "support/Rotella.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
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

// Where the mouse rests over a paged list.
enum class Sopra { Riga, FrecciaSu, FrecciaGiu, FuoriDalleRighe };

// Six rows of a list of 36 laid on a screen, paged by two arrows beside
// them: a press moves one row, or turns a page of six; and a caption under
// them that is not the list's.
struct ListaAPagine {
    std::unique_ptr<QWidget> schermo = std::make_unique<QWidget>();
    QWidget *riga = nullptr, *su = nullptr, *giu = nullptr, *fuori = nullptr;
    int primo = 0;  // the first row shown: 0 to 30

    explicit ListaAPagine(Pressione pressione) {
        schermo->resize(300, 300);
        for (int k = 0; k < 6; ++k) (new QLabel(QStringLiteral("Riga %1").arg(k), schermo.get()))->setGeometry(10, 10 + k * 30, 200, 24);
        su = new QLabel(QStringLiteral("▲"), schermo.get());
        su->setGeometry(260, 10, 20, 20);
        giu = new QLabel(QStringLiteral("▼"), schermo.get());
        giu->setGeometry(260, 170, 20, 20);
        fuori = new QLabel(QStringLiteral("Sotto l'elenco"), schermo.get());
        fuori->setGeometry(10, 250, 200, 24);
        const int passo = pressione == Pressione::Pagina ? 6 : 1;
        const auto premi = [this, passo](int n) { primo = std::clamp(primo + n * passo, 0, 30); };
        RotellaPerFrecce(su, giu, schermo.get(), QRect(0, 5, 250, 185), premi, pressione);
        riga = schermo->childAt(20, 72);  // the third row's caption
        schermo->show();
        test::Elabora();
    }
    void gira(Sopra s, int scatti, int passo = 120) {
        QWidget* w = s == Sopra::Riga ? riga : s == Sopra::FrecciaSu ? su : s == Sopra::FrecciaGiu ? giu : fuori;
        test::GiraRotella(w, scatti, std::nullopt, passo);
    }
};

TEST(Rotella, SuUnElencoAPagineOgniScattoPremeLeFrecceTreVolteOUnaPerPagina) {
    test::Applicazione();
    ASSERT_EQ(RighePerScatto(), 3);
    struct Giro {
        Sopra sopra;
        int scatti;
        int passo = 120;
    };
    struct Caso {
        const char* nome;
        std::vector<Giro> giri;
        int righe;   // the first row at the end, a press a row
        int pagine;  // the same, a press a page
    } const casi[] = {
        {"a notch over a row", {{Sopra::Riga, 1}}, 3, 6},
        {"a notch over the down arrow", {{Sopra::FrecciaGiu, 1}}, 3, 6},
        {"two notches over the down arrow, one back over the up arrow", {{Sopra::FrecciaGiu, 2}, {Sopra::FrecciaSu, -1}}, 3, 6},
        {"twenty notches: the list's end, no further", {{Sopra::Riga, 20}}, 30, 30},
        {"back past the start", {{Sopra::FrecciaGiu, 2}, {Sopra::Riga, -9}}, 0, 0},
        {"the wheel under the list leaves it", {{Sopra::FuoriDalleRighe, 3}}, 0, 0},
        {"a touchpad's thirds of a notch, a row each", {{Sopra::Riga, 2, 40}}, 2, 0},
        {"half notches add up", {{Sopra::Riga, 1, 60}, {Sopra::Riga, 1, 60}}, 3, 6},
        {"a half notch turned back takes back what it took", {{Sopra::Riga, 1, 60}, {Sopra::Riga, -1, 60}}, 0, 0},
    };
    for (const Pressione pressione : {Pressione::Riga, Pressione::Pagina}) {
        for (const Caso& c : casi) {
            SCOPED_TRACE(testing::Message() << (pressione == Pressione::Riga ? "a row a press: " : "a page a press: ") << c.nome);
            ListaAPagine l(pressione);
            for (const Giro& g : c.giri) l.gira(g.sopra, g.scatti, g.passo);
            EXPECT_EQ(l.primo, pressione == Pressione::Riga ? c.righe : c.pagine);
        }
    }
}

// A paged list's first row moved by the wheel: within its ends, and back
// from past its last row, where an arrow may have taken it.
TEST(Rotella, UnElencoAPagineSiFermaAiSuoiCapi) {
    struct Caso {
        int primo, righe, ultimo;
        int dopo;
        bool mosso;
    } const casi[] = {
        {0, 3, 10, 3, true},   {9, 3, 10, 10, true},   {10, 3, 10, 10, false}, {2, -3, 10, 0, true},
        {0, -3, 10, 0, false}, {12, 3, 10, 12, false}, {12, -3, 10, 9, true},  {0, 3, -1, 0, false},  // an empty list
    };
    for (const Caso& c : casi) {
        int primo = c.primo;
        EXPECT_EQ(SpostaPagina(primo, c.righe, c.ultimo), c.mosso) << c.primo << " " << c.righe << " " << c.ultimo;
        EXPECT_EQ(primo, c.dopo) << c.primo << " " << c.righe << " " << c.ultimo;
    }
}

// What the wheel reaches: a list's rows, its bar and its arrows, not what
// stands beside them.
TEST(Rotella, LaRotellaSaQualiElenchiMuove) {
    test::Applicazione();
    for (const bool area : {false, true}) {
        SCOPED_TRACE(area ? "scroll area" : "rows on the screen");
        Lista l(area);
        EXPECT_TRUE(SottoRotella(l.riga));
        EXPECT_TRUE(SottoRotella(l.barra));
        EXPECT_FALSE(SottoRotella(l.fuori));
    }
    ListaAPagine p(Pressione::Riga);
    EXPECT_TRUE(SottoRotella(p.riga));
    EXPECT_TRUE(SottoRotella(p.su));
    EXPECT_TRUE(SottoRotella(p.giu));
    EXPECT_FALSE(SottoRotella(p.fuori));
    QLabel solo(QStringLiteral("▼"));
    EXPECT_FALSE(SottoRotella(&solo));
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
    ListaAPagine righe(Pressione::Riga), pagine(Pressione::Pagina);
    righe.gira(Sopra::Riga, 1);
    pagine.gira(Sopra::Riga, 1);
    EXPECT_EQ(righe.primo, 5);   // five presses
    EXPECT_EQ(pagine.primo, 6);  // a page is a page
    QApplication::setWheelScrollLines(prima);
}

}  // namespace
