#pragma once
// The action animations of the live match: one small description per action
// (<name>.json): half-court positions of the ten players and the ball path,
// frame by frame. Coordinates are metres on the attacked half: x from the
// baseline (0) to the centre line (14), y across (0-15); the basket is at
// (1.2, 7.5) and 3.05 m high; the ball has a height h.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace corvana::assets {

QStringList NomiAzioni();                        // the 34 base names
QByteArray DescriviAzione(const QString& nome);  // JSON text; empty for an unknown name

}  // namespace corvana::assets
