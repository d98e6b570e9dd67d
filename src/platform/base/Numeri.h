#pragma once
// Whole-number conversions with the game's own rules: CInt/CLng/Round round
// half to even, Int floors, Fix truncates toward zero.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace corvana {

// Default FE_TONEAREST: half to even. A whole number (the usual case: the
// match's counters) is its own rounding and is returned without a call.
inline double ArrotondaPari(double x) {
    if (x > -9.0e18 && x < 9.0e18 && static_cast<double>(static_cast<int64_t>(x)) == x) return x;
    return std::nearbyint(x);
}
// A whole double brought into the range of T: beyond it, the nearest end of
// the range; not a number, 0. Never the undefined conversion.
template <typename T>
inline T Satura(double intero) {
    constexpr double minimo = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double oltre = -minimo;  // 2^31 or 2^63: the first value past the top
    if (intero >= minimo && intero < oltre) return static_cast<T>(intero);
    if (std::isnan(intero)) return 0;
    return intero < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}
// The conversions of stored or typed figures saturate: a figure beyond the
// range gives the range's end.
inline int64_t CLng(double x) { return Satura<int64_t>(ArrotondaPari(x)); }
// Where the nearest whole number fits an int, adding and taking away
// 1.5 × 2^52 leaves it, half to even, without a call.
inline int CInt(double x) {
    if (x >= -2147483648.5 && x < 2147483647.5) return static_cast<int>((x + 0x1.8p52) - 0x1.8p52);
    return Satura<int>(ArrotondaPari(x));
}
inline int64_t Int(double x) { return Satura<int64_t>(std::floor(x)); }
inline int64_t Fix(double x) { return Satura<int64_t>(std::trunc(x)); }
// Round(x, cifre): half to even at the given number of decimals.
inline double Round(double x, int cifre = 0) {
    const double f = std::pow(10.0, cifre);
    return ArrotondaPari(x * f) / f;
}
// A ratio that never divides by zero: `seZero` when the divisor is 0.
inline double Rapporto(double a, double b, double seZero = 0.0) { return b == 0.0 ? seZero : a / b; }

// A chart's value axis on round steps (1, 2 or 5 times a power of ten): the
// range from `minimo` to `massimo` widened to whole steps, in the fewest
// divisions not above `divisioniMassime`, so that every label is a round figure.
struct ScalaTonda {
    double minimo = 0, massimo = 1, passo = 1;
    int divisioni = 1;
};
inline ScalaTonda ScalaSuPassiTondi(double minimo, double massimo, int divisioniMassime = 8) {
    if (divisioniMassime < 1) divisioniMassime = 1;
    if (!(massimo > minimo)) massimo = minimo + 1;
    double potenza = std::pow(10.0, std::floor(std::log10((massimo - minimo) / divisioniMassime)));
    for (;; potenza *= 10)
        for (double m : {1.0, 2.0, 5.0}) {
            const double passo = m * potenza;
            const double basso = std::floor(minimo / passo) * passo, alto = std::ceil(massimo / passo) * passo;
            const int divisioni = static_cast<int>(std::lround((alto - basso) / passo));
            if (divisioni <= divisioniMassime) return {basso, alto, passo, std::max(1, divisioni)};
        }
}

}  // namespace corvana
