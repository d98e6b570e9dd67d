/*
 * Builds a row or column of five image buttons and turns each press into a series code handed to
 * the callback given at construction. Buttons 0 and 1 answer at once. Buttons 2 to 4 first open a
 * group picker placed over the pressed button, offering that button's letters, and the letter
 * chosen goes through premi to CodiceSelettore.
 */
#include "league/screens/SelettoreSerie.h"

#include "frame/screens/Gironi.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"

#include <QBoxLayout>

namespace corvana {

namespace {
const char* nomi[5] = {"A", "A2", "B1", "B2", "C1"};
const char* pickers[5] = {"", "", "ab", "ABCD", "ABCDEFGH"};
}  // namespace

// Example: button 3 with letter "c" gives "B2C". Button 2 gives "B1A" only for an "A" in either
// case and "B1B" for any other letter, empty included. Any button past 3, including an
// out-of-range one, builds a C1 code.
QString CodiceSelettore(int pulsante, const QString& lettera) {
    switch (pulsante) {
    case 0:
        return QStringLiteral("A");
    case 1:
        return QStringLiteral("A2");
    case 2:
        return lettera.compare(QLatin1String("A"), Qt::CaseInsensitive) == 0 ? QStringLiteral("B1A") : QStringLiteral("B1B");
    case 3:
        return QStringLiteral("B2") + lettera.toUpper();
    default:
        return QStringLiteral("C1") + lettera.toUpper();
    }
}

SelettoreSerie::SelettoreSerie(Qt::Orientation verso, std::function<void(const QString&)> scelta, QWidget* parent)
    : QWidget(parent), scelta_(std::move(scelta)) {
    auto* l = new QBoxLayout(verso == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    l->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 5; ++i) {
        auto* b = new PulsanteImmagine(QStringLiteral("GRAPHICS\\BUTTON\\%1.gif").arg(QLatin1String(nomi[i])), this);
        b->setToolTip(QLatin1String(nomi[i]));
        b->setFixedSize(46, 46);  // square, as drawn, however long the column
        Pulsanti[static_cast<size_t>(i)] = b;
        l->addWidget(b);
        Collega(b, &Immagine::cliccato, this, [this, i, b] {
            QString lettera;
            if (i >= 2) {
                const auto g = ScegliGirone(QLatin1String(pickers[i]), b->mapTo(window(), QPoint(27, 40)), window());
                // A picker closed without a choice keeps the letter chosen last.
                lettera = g ? *g : GironeScelto();
                // With no pick now and none remembered, the press is dropped and the callback is
                // not called.
                if (lettera.isEmpty()) return;
            }
            premi(i, lettera);
        });
    }
    l->addStretch(1);
}

void SelettoreSerie::premi(int pulsante, const QString& lettera) { scelta_(CodiceSelettore(pulsante, lettera)); }

}  // namespace corvana
