#pragma once
// Small flat pictograms drawn by name, used on buttons and icons.
#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace corvana::assets {

// Draws the pictogram `nome` filling `r` in `colore`; false for an unknown name.
bool DisegnaSimbolo(QPainter& p, const QString& nome, const QRectF& r, const QColor& colore);
QStringList NomiSimboli();

}  // namespace corvana::assets
