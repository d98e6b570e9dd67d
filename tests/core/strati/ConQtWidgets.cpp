// A game logic file that names a header of QtWidgets: it must not compile (see
// Verifica.cmake beside it).
#include <QtWidgets/QWidget>
