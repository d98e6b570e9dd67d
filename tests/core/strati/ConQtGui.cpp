// A game logic file that names a header of QtGui: it must not compile (see
// Verifica.cmake beside it).
#include <QtGui/QImage>
