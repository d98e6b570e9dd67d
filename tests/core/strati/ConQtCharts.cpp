// A game logic file that names a header of QtCharts: it must not compile (see
// Verifica.cmake beside it).
#include <QtCharts/QChart>
