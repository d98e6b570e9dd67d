#pragma once
// The numbers on the shirts of the squad screen's court, read as a player
// reads them at a glance: each number shown measured on the screen's pixels
// (MisuraInchiostro), its figures at least 9 pixels tall, its ink standing
// out from its shirt at 4.5:1 at least (the ratio body text asks), and
// inside the shirt's picture. NumeriIlleggibili lists the numbers that are
// not, one line each, and gives what it measured.
#include "squad/screens/Rosa.h"
#include "support/AppSchermi.h"
#include "support/Impaginazione.h"

#include <QStringList>
#include <algorithm>

namespace corvana::test {

inline constexpr int kAltezzaCifre = 9;
inline constexpr double kContrastoCifre = 4.5;

// What the court's numbers measured, over every court given: how many, the
// shortest figures and the lowest contrast.
struct MisureNumeri {
    int numeri = 0;
    int altezza = 0;
    double contrasto = 0;
    void aggiungi(const InchiostroMisurato& m) {
        altezza = numeri ? std::min(altezza, m.box.height()) : m.box.height();
        contrasto = numeri ? std::min(contrasto, m.contrasto()) : m.contrasto();
        ++numeri;
    }
};

inline QStringList NumeriIlleggibili(Rosa* r, MisureNumeri* misure = nullptr) {
    QStringList difetti;
    for (const Rosa::Posto& p : r->Posti) {
        if (!impaginazione::Visibile(p.Numero, r) || p.Numero->text().trimmed().isEmpty()) continue;
        const InchiostroMisurato m = MisuraInchiostro(p.Numero, r);
        if (misure) misure->aggiungi(m);
        const QRect maglia = InchiostroDellaFigura(p.JerseyHome, r);
        if (m.box.height() >= kAltezzaCifre && m.contrasto() >= kContrastoCifre && maglia.contains(m.box)) continue;
        difetti << QStringLiteral("a shirt's number not read at a glance: %1 \"%2\" on %3, its figures %4 px tall (%5 at least), its ink "
                                  "%6 on %7 at %8:1 (%9 at least), drawn at %10 on the shirt at %11")
                       .arg(impaginazione::Nome(p.Numero), p.Numero->text(), p.JerseyHome->immagine())
                       .arg(m.box.height())
                       .arg(kAltezzaCifre)
                       .arg(m.inchiostro.name(), m.fondo.name())
                       .arg(m.contrasto(), 0, 'f', 2)
                       .arg(kContrastoCifre, 0, 'f', 1)
                       .arg(impaginazione::Riquadro(m.box), impaginazione::Riquadro(maglia));
    }
    return difetti;
}

}  // namespace corvana::test
