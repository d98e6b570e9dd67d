// A game logic file that names a header of QtMultimedia: it must not compile (see
// Verifica.cmake beside it).
#include <QtMultimedia/QMediaPlayer>
