// Seen before Qt's own folders by the platform and the game logic
// (corvana_senza_schermi in cmake/Corvana.cmake): the QtMultimedia headers include
// this one, so a file of theirs that names any of them does not compile.
#pragma once
#error "the platform and the game logic use no QtMultimedia: only the screens use it (src/*/screens, src/app, src/platform/ui and audio)"
