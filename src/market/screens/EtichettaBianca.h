#pragma once
// The plain label of the market's screens: its text in white at `r` (pixels).
#include <QLabel>
#include <QRect>
#include <QString>

namespace corvana {

inline QLabel* EtichettaBianca(QWidget* padre, const QString& testo, const QRect& r, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(testo, padre);
    l->setGeometry(r);
    l->setAlignment(a);
    l->setStyleSheet(QStringLiteral("color: white;"));
    return l;
}

}  // namespace corvana
