// The layout checks' rule for what stands beside a caption's text
// (ScritteAttaccate, support/Impaginazione.h), on small screens made with
// the fault and without it: a text less than a blank of its font from a
// frame's border, a picture, a line of the picture it is written on, the
// edge of a plate, its own frame or another caption's glyphs is found,
// naming both (a picture of the game's by its name); the same screen with the
// thing a blank and more away is clean. Each screen
// also holds neighbours that must not count, with the fault and without it:
// a transparent control and a container that paints nothing right beside the
// text, a hidden picture over it, the fill of the panel or the picture the
// caption is written on, a picture's transparent margin, a picture on the
// line under the text, the caption's shadow; and on the court, a line hidden
// under the shirt painted over it, and the shirt its number is written on.
#include "platform/files/Percorsi.h"
#include "platform/ui/Immagine.h"
#include "support/Impaginazione.h"
#include "support/SchermoDiProva.h"
#include "support/Supporto.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

using namespace corvana;

namespace {

// A screen's caption, named, in a font of 20 pixels, at `x`, `y`, as wide
// as its text, blanks and all.
QLabel* Didascalia(QWidget* s, const char* nome, const QString& testo, int x, int y) {
    auto* l = new QLabel(testo, s);
    l->setObjectName(QLatin1String(nome));
    QFont f = l->font();
    f.setPixelSize(20);
    l->setFont(f);
    const QFontMetrics fm(f);
    l->setGeometry(x, y, fm.horizontalAdvance(testo), fm.height());
    return l;
}

int Bianco(const QLabel* l) { return QFontMetrics(l->font()).horizontalAdvance(u' '); }
// The first column past a caption's text as it writes it at its left, the
// blank it ends with left out.
int Fine(const QLabel* l) {
    return l->x() + l->contentsRect().left() + l->margin() + QFontMetrics(l->font()).horizontalAdvance(l->text().trimmed());
}

// A picture `posto` large, `colore` with a transparent margin of `margine`
// pixels on its left, shown by a label named `nome`.
QLabel* Figura(QWidget* s, const char* nome, const QRect& posto, const QColor& colore, int margine = 0) {
    QImage img(posto.size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter(&img).fillRect(QRect(margine, 0, posto.width() - margine, posto.height()), colore);
    auto* l = new QLabel(s);
    l->setObjectName(QLatin1String(nome));
    l->setPixmap(QPixmap::fromImage(img));
    l->setGeometry(posto);
    return l;
}

// The neighbours that must not count, around the caption `c`: right after
// its text a transparent click zone and a container that paints nothing; a
// hidden picture over it; below it, on the next line, a picture across the
// screen; and its shadow, the same text a pixel down and to the left.
void NonContano(QWidget* s, QLabel* c) {
    auto* zona = new QLabel(s);
    zona->setGeometry(Fine(c), c->y(), 30, c->height());
    auto* contenitore = new QWidget(s);
    contenitore->setGeometry(Fine(c) + 30, c->y(), 30, c->height());
    Figura(s, "Nascosta", c->geometry(), Qt::red)->hide();
    Figura(s, "Sotto", QRect(4, c->y() + c->height() + 2, s->width() - 8, 6), Qt::darkGray);
    auto* ombra = new QLabel(c->text(), s);
    ombra->setFont(c->font());
    const QPoint testo = c->pos() + c->contentsRect().topLeft() + QPoint(c->margin(), c->margin());
    ombra->setGeometry(QRect(testo + QPoint(-1, 1), QFontMetrics(c->font()).size(0, c->text())));
    ombra->setStyleSheet(QStringLiteral("color: gray;"));
    ombra->stackUnder(c);
}

struct VicinoDaControllare {
    const char* nome;
    const char* difetto;  // what the checks say of it, naming the neighbour
    std::function<void(QWidget*, bool)> crea;
};
void PrintTo(const VicinoDaControllare& v, std::ostream* os) { *os << v.nome; }

const VicinoDaControllare kVicini[] = {
    {"CifraControLaCornice", "less than a blank from Cornice",
     [](QWidget* s, bool difetto) {
         // a figure before a framed box: against its border, or a blank and more away, its
         // control as wide as the room before the box either way
         QLabel* c = Didascalia(s, "Cifra", QStringLiteral("612"), 20, 40);
         auto* cornice = new QFrame(s);
         cornice->setObjectName(QStringLiteral("Cornice"));
         cornice->setFrameStyle(QFrame::Box | QFrame::Plain);
         cornice->setGeometry(Fine(c) + (difetto ? 0 : Bianco(c) + 2), 20, 80, 80);
         NonContano(s, c);
         c->resize(cornice->x() - c->x(), c->height());
     }},
    {"ScrittaControIlBordoDelRiquadro", "less than a blank from Riquadro",
     [](QWidget* s, bool difetto) {
         // a caption inside a framed panel (the panel filled), its text against the border's inside
         auto* riquadro = new QFrame(s);
         riquadro->setObjectName(QStringLiteral("Riquadro"));
         riquadro->setFrameStyle(QFrame::Box | QFrame::Plain);
         riquadro->setAutoFillBackground(true);
         riquadro->setGeometry(10, 10, 300, 120);
         QLabel* c = Didascalia(riquadro, "Panchina", QStringLiteral("Panchina:"), 0, 40);
         c->move(riquadro->width() - 1 - c->width() - (difetto ? 0 : Bianco(c) + 2), 40);
         NonContano(riquadro, c);
     }},
    {"ScrittaControUnaFigura", "less than a blank from Bandiera",
     [](QWidget* s, bool difetto) {
         // a name written with a blank after it, as the grids write them, then a flag (its
         // picture with a transparent margin of 3 pixels) against the name's last letter,
         // or a blank and more after it
         QLabel* c = Didascalia(s, "Nome", QStringLiteral("Gudmundsson "), 20, 40);
         Figura(s, "Bandiera", QRect(Fine(c) - 3 + (difetto ? 0 : Bianco(c) + 2), 40, 24, 16), Qt::darkGreen, 3)->stackUnder(c);
         NonContano(s, c);
     }},
    {"ScrittaControUnaBandieraDelGioco", "less than a blank from Bandiera \"Graphics\\Flags\\ITA.ico\"",
     [](QWidget* s, bool difetto) {
         // a name, then a flag as the game's screens show one, its picture control
         // (Immagine) with the game's picture at its own size, its ink against the
         // name's last letter, or a blank and more after it
         QLabel* c = Didascalia(s, "Nome", QStringLiteral("Bianchi"), 20, 40);
         // the built game's pictures, as the screens' tests show them (DeskDiProva)
         if (!test::CartellaGiocoDelTest()) ImpostaPercorsoGioco(test::CartellaGiocoCostruita());
         auto* bandiera = new Immagine(s);
         bandiera->setObjectName(QStringLiteral("Bandiera"));
         bandiera->impostaImmagine(QStringLiteral("Graphics\\Flags\\ITA.ico"));
         ASSERT_FALSE(bandiera->pixmap().isNull());
         const QImage figura = bandiera->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
         bandiera->setGeometry(QRect(QPoint(0, 40), figura.size()));
         // its transparent columns on the left, where its ink begins
         int margine = 0;
         const auto vuota = [&figura](int x) {
             for (int y = 0; y < figura.height(); ++y)
                 if (qAlpha(figura.pixel(x, y)) > 64) return false;
             return true;
         };
         while (margine < figura.width() && vuota(margine)) ++margine;
         bandiera->move(Fine(c) - margine + (difetto ? 0 : Bianco(c) + 2), 40);
         NonContano(s, c);
     }},
    {"ScrittaControUnAltraScritta", "less than a blank from Punti",
     [](QWidget* s, bool difetto) {
         // a club's name, then its points: three pixels on (past the thin space the overlap
         // check allows), or a blank and more
         QLabel* c = Didascalia(s, "Squadra", QStringLiteral("Stambecchi"), 20, 40);
         Didascalia(s, "Punti", QStringLiteral("44"), Fine(c) + (difetto ? 3 : Bianco(c) + 2), 40);
         NonContano(s, c);
     }},
    {"CifraControLaLineaDelCampo", "less than a blank from Campo",
     [](QWidget* s, bool difetto) {
         // the court's picture, brown with a light side line near its right end, a figure
         // written on it that ends against the line, or a blank and more before it; higher
         // up, a shirt painted over the court hides the line under its number
         QImage campo(300, 120, QImage::Format_RGB32);
         campo.fill(QColor(96, 62, 36));
         for (int y = 0; y < campo.height(); ++y)
             for (int x = 280; x < 282; ++x) campo.setPixel(x, y, qRgb(190, 170, 150));
         auto* fondo = new QLabel(s);
         fondo->setObjectName(QStringLiteral("Campo"));
         fondo->setPixmap(QPixmap::fromImage(campo));
         fondo->setGeometry(10, 10, campo.width(), campo.height());
         QLabel* c = Didascalia(s, "Media", QStringLiteral("612"), 0, 80);
         c->move(10 + 280 - c->width() - (difetto ? 0 : Bianco(c) + 2), 80);
         NonContano(s, c);
         Figura(s, "Maglia", QRect(10 + 272, 20, 16, 28), Qt::darkBlue);
         QLabel* numero = Didascalia(s, "Numero", QStringLiteral("7"), 0, 22);
         numero->move(10 + 280 - numero->width() / 2, 22);
     }},
    {"ScrittaControLaSuaCornice", "less than a blank from its own frame",
     [](QWidget* s, bool difetto) {
         // a caption in a frame of its own, its text against the frame's inside, or a
         // margin of a blank and more inside it
         QLabel* c = Didascalia(s, "Riquadrata", QStringLiteral("Quintetto:"), 20, 40);
         c->setFrameStyle(QFrame::Box | QFrame::Plain);
         const int margine = difetto ? 0 : Bianco(c) + 2;
         c->setMargin(margine);
         c->resize(c->width() + 2 * (c->frameWidth() + margine), c->height() + 2 * (c->frameWidth() + margine));
         NonContano(s, c);
     }},
    {"ScrittaControIlBordoDellaPiastra", "less than a blank from Piastra",
     [](QWidget* s, bool difetto) {
         // a caption on a plate painted under it, the plate's edge right after its text
         auto* piastra = new QWidget(s);
         piastra->setObjectName(QStringLiteral("Piastra"));
         piastra->setStyleSheet(QStringLiteral("background: rgb(47, 74, 102);"));
         QLabel* c = Didascalia(s, "Comando", QStringLiteral("Rosa"), 30, 40);
         piastra->setGeometry(20, 30, Fine(c) - 20 + (difetto ? 0 : Bianco(c) + 2), 60);
         piastra->stackUnder(c);
         NonContano(s, c);
     }},
};

class ControlloVicinato : public ::testing::TestWithParam<VicinoDaControllare> {};

// The checks find the text that runs into its neighbour, naming it, and
// nothing on the same screen with the neighbour a blank and more away.
TEST_P(ControlloVicinato, FindsTheFaultAndNothingWithoutIt) {
    const VicinoDaControllare& caso = GetParam();
    for (bool difetto : {true, false}) {
        SCOPED_TRACE(difetto ? "with the fault" : "without it");
        const QStringList d = test::SuSchermoDiProva(caso.crea, difetto, [](QWidget* s) { return test::DifettiImpaginazione(s); });
        // with the fault, that fault alone, found
        const qsizetype trovati = d.filter(QLatin1String(caso.difetto)).size();
        EXPECT_TRUE(difetto ? trovati > 0 && trovati == d.size() : d.isEmpty()) << d.join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Difetti, ControlloVicinato, ::testing::ValuesIn(kVicini),
                         [](const ::testing::TestParamInfo<VicinoDaControllare>& i) { return std::string(i.param.nome); });

}  // namespace
