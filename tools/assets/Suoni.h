#pragma once
// Synthesised crowd sounds: WAV (PCM 16-bit, 22,050 Hz, mono) content.
#include <QByteArray>

namespace corvana::assets {

constexpr int FrequenzaSuoni = 22050;

// Crowd loop number `n` (1-6), `secondi` long: murmur, applause, whistles and
// a chant, mixed differently for each number. Deterministic.
QByteArray SuonoFolla(int n, double secondi);

}  // namespace corvana::assets
