#pragma once
// Procedural player portraits: one face per seed, the look set by the folder
// (bi fair or blond hair, bl dark hair on light skin, br brown hair on olive
// skin, ca shaved or bald, ne dark skin).
#include <QImage>
#include <QString>

namespace corvana::assets {

QImage Ritratto(const QString& cartella, int numero, QSize s);

}  // namespace corvana::assets
