#pragma once
// The one look of the game's pictures: a small palette, a type scale and the
// shared drawing helpers (panels, captions that fit, a seeded generator).
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <cstdint>

namespace corvana::assets {

namespace tavolozza {
inline const QColor Notte{0x17, 0x1F, 0x2A};     // backgrounds
inline const QColor Pannello{0x24, 0x30, 0x3E};  // buttons, panels
inline const QColor Bordo{0x3C, 0x4C, 0x5E};
inline const QColor Arancio{0xE8, 0x77, 0x2E};  // the ball, hover, accents
inline const QColor ArancioChiaro{0xF4, 0xA6, 0x5C};
inline const QColor Carta{0xF3, 0xEF, 0xE6};       // light text
inline const QColor Inchiostro{0x1B, 0x22, 0x2C};  // dark text on light
inline const QColor Blu{0x2F, 0x6E, 0xB0};
inline const QColor Verde{0x3E, 0x9E, 0x5B};
inline const QColor Rosso{0xC8, 0x45, 0x3B};
inline const QColor Oro{0xD9, 0xA9, 0x30};
inline const QColor Grigio{0x8A, 0x96, 0xA3};
inline const QColor Parquet{0xC8, 0x94, 0x5A};
}  // namespace tavolozza

// Type scale, in pixels.
namespace corpo {
constexpr int Minimo = 8, Piccolo = 10, Normale = 12, Medio = 15, Grande = 20, Titolo = 30;
}

QFont Carattere(double pixel, bool grassetto = true, bool condensato = false);

// A colour by hex ("#1B222C") or by palette name ("arancio"); invalid otherwise.
QColor ColoreDa(const QString& testo);
QColor Mescola(const QColor& a, const QColor& b, double t);
// The palette's text ink, light or dark, that reads better on `fondo`
// (InchiostroLeggibile, platform/gui/Inchiostro.h).
QColor InchiostroSu(const QColor& fondo);

// How a caption fits the room `r`: the largest size from `pixel` down at
// which it stands on one line, or on two (at a blank, or, with `sillabe`, a
// long word that would need the smallest sizes split between syllables with
// a hyphen); below the minimum size it is narrowed
// (`stretta` < 1) or, past 0.7, elided. A `tetto` caps the size (a row's
// common size) without changing the steps and the condensed style of `pixel`.
struct Didascalia {
    double pixel = 0;  // 0: nothing to write
    bool condensato = false;
    QString testo;       // as written: may hold the hyphen and the line break
    bool aCapo = false;  // wrapped at its blanks
    double stretta = 1;
};
Didascalia AdattaTesto(const QRectF& r, const QString& testo, double pixel, int allinea = Qt::AlignCenter, bool condensato = false,
                       double tetto = 0, bool sillabe = false);

// Writes `testo` centred (or by `allinea`) in `r` as AdattaTesto fits it.
void TestoAdattato(QPainter& p, const QRectF& r, const QString& testo, const QColor& colore, double pixel, int allinea = Qt::AlignCenter,
                   bool condensato = false, double tetto = 0, bool sillabe = false);

// Rounded flat panel with a one-pixel border.
void Piastra(QPainter& p, const QRectF& r, const QColor& riempi, const QColor& bordo, double raggio);

// A basketball (orange disc with seams) in `r`.
void Pallone(QPainter& p, const QRectF& r, const QColor& colore = tavolozza::Arancio, const QColor& cuciture = tavolozza::Inchiostro);

// Deterministic seed from a text (FNV-1a) and a small generator.
uint32_t Seme(const QString& testo);
class Generatore {
public:
    explicit Generatore(uint32_t seme) : s_(seme ? seme : 0x9E3779B9u) {}
    uint32_t prossimo() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    double unif() { return (prossimo() >> 8) * (1.0 / 16777216.0); }  // [0, 1)
    double tra(double a, double b) { return a + (b - a) * unif(); }
    int intero(int a, int b) { return a + int(prossimo() % uint32_t(b - a + 1)); }  // [a, b]
private:
    uint32_t s_;
};

// Painter with antialiasing on, over an image.
void Prepara(QPainter& p);

}  // namespace corvana::assets
