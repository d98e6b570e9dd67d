/*
 * Builds a crowd loop as mono 16-bit PCM inside a WAV container. SuonoFolla mixes its sources into
 * one float buffer of secondi × FrequenzaSuoni samples: a filtered-noise murmur, bursts of
 * applause made of short decaying clicks, rising whistles and, for even loop numbers, a six-voice
 * chant. Every random draw comes from one Generatore seeded by the loop number, so the same n and
 * length always give the same samples. The buffer is faded at both ends and scaled down if its
 * peak is over 0.9, then Wav adds the header and converts the samples, writing each value through
 * the little-endian helpers.
 */
#include "Suoni.h"
#include "Stile.h"

#include <QtEndian>
#include <cmath>
#include <vector>

namespace corvana::assets {
namespace {

// WAV fields are little-endian whatever the host order, so every number goes through
// qToLittleEndian before it is appended.
void Scrivi32(QByteArray& b, uint32_t v) {
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}
void Scrivi16(QByteArray& b, uint16_t v) {
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}

// Writes the 44-byte canonical header, then the samples. The RIFF size is 36 + dati: the 4 bytes
// of "WAVE", plus the 24-byte fmt chunk, plus the 8-byte data chunk header. The byte rate is
// FrequenzaSuoni × 2 and the block align is 2, because each mono frame is one 16-bit sample.
QByteArray Wav(const std::vector<float>& campioni) {
    QByteArray b;
    const uint32_t dati = uint32_t(campioni.size() * 2);
    b.append("RIFF");
    Scrivi32(b, 36 + dati);
    b.append("WAVEfmt ");
    Scrivi32(b, 16);
    Scrivi16(b, 1);  // PCM
    Scrivi16(b, 1);  // mono
    Scrivi32(b, FrequenzaSuoni);
    Scrivi32(b, FrequenzaSuoni * 2);
    Scrivi16(b, 2);
    Scrivi16(b, 16);
    b.append("data");
    Scrivi32(b, dati);
    b.reserve(b.size() + int(dati));
    // Samples are clamped to [-1, 1] and scaled by 32000, so a full-scale 1.0 becomes 32000 and
    // stays inside the int16 range. The cast to uint16_t only reinterprets the bits for Scrivi16.
    for (float s : campioni) Scrivi16(b, uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32000.0f))));
    return b;
}

}  // namespace

QByteArray SuonoFolla(int n, double secondi) {
    // The length is truncated to whole samples: 2.5 s gives 55125 samples.
    const int N = int(secondi * FrequenzaSuoni);
    std::vector<float> s(size_t(N), 0.0f);
    // The seed depends only on n, so each loop number has its own repeatable mix.
    Generatore g(0xC0FFEEu + uint32_t(n) * 7919u);
    const double T = 1.0 / FrequenzaSuoni;

    // Murmur: brown-ish noise through two low-pass stages, slowly swelling.
    double lp1 = 0, lp2 = 0;
    const double fase = g.tra(0, 6.28);
    for (int i = 0; i < N; ++i) {
        const double bianco = g.tra(-1, 1);
        // Two one-pole low-pass stages smooth white noise into a low rumble. The first stage moves
        // 8% toward its input on each sample and the second moves 25%. The 1.9 gain below makes up
        // for the level lost in filtering.
        lp1 += 0.08 * (bianco - lp1);
        lp2 += 0.25 * (lp1 - lp2);
        const double t = i * T;
        // The swell cycles once every 6 + n seconds (8 s for n = 2). Its gain runs between 0.5 and
        // 1.0, from a random starting phase.
        const double onda = 0.75 + 0.25 * std::sin(2 * M_PI * t / (6.0 + n) + fase);
        s[size_t(i)] += float(lp2 * 1.9 * onda);
    }
    // Applause bursts: many short clicks, denser in the middle of a burst.
    const int applausi = 2 + n % 3;
    for (int a = 0; a < applausi; ++a) {
        const double inizio = g.tra(0.5, secondi - 5), durata = g.tra(2.5, 4.5);
        // 260 clicks per second of burst, so a 3 s burst holds 780 clicks.
        const int battiti = int(durata * 260);
        for (int k = 0; k < battiti; ++k) {
            const double t = inizio + g.unif() * durata;
            const double x = (t - inizio) / durata;
            // sin(π·x) is 0 at both edges of the burst and 1 at its middle, which makes clicks
            // loudest mid-burst.
            const double forza = 0.35 * std::sin(M_PI * x) * g.tra(0.4, 1.0);
            const int i0 = int(t * FrequenzaSuoni);
            // Each click is 90 samples of noise that decays with a time constant of 18 samples.
            // Clicks that would run past the buffer end are cut short.
            for (int j = 0; j < 90 && i0 + j < N; ++j) s[size_t(i0 + j)] += float(forza * g.tra(-1, 1) * std::exp(-j / 18.0));
        }
    }
    // Whistles: short rising tones with vibrato.
    const int fischi = 1 + (n * 3) % 4;
    for (int w = 0; w < fischi; ++w) {
        const double inizio = g.tra(0.5, secondi - 2), durata = g.tra(0.4, 1.1);
        const double f0 = g.tra(1800, 2600), f1 = f0 * g.tra(1.05, 1.3);
        double ph = 0;
        const int i0 = int(inizio * FrequenzaSuoni), n1 = int(durata * FrequenzaSuoni);
        for (int j = 0; j < n1 && i0 + j < N; ++j) {
            const double x = double(j) / n1;
            // A 6 Hz vibrato of ±40 Hz rides on a linear sweep from f0 to f1. The phase is
            // accumulated step by step because the frequency changes on every sample.
            const double f = f0 + (f1 - f0) * x + 40 * std::sin(2 * M_PI * 6 * j * T);
            ph += 2 * M_PI * f * T;
            // The envelope rises over the first 1/12 of the whistle and falls over the last 1/8,
            // which avoids clicks at its edges.
            const double inv = std::min(1.0, std::min(x * 12, (1 - x) * 8));
            s[size_t(i0 + j)] += float(0.12 * inv * std::sin(ph));
        }
    }
    // A chant on loops 2, 4 and 6: a rhythmic, vowel-like group of voices.
    if (n % 2 == 0) {
        // The tempo grows with the loop number: n = 4 gives 160 bpm, so a beat lasts 0.375 s. The
        // chant starts between 2 s and half the loop, and it stops at least 1 s before the end.
        const double inizio = g.tra(2, secondi / 2), bpm = 120 + 10 * n;
        const double battito = 60.0 / bpm;
        const int colpi = int((secondi - inizio - 1) / battito);
        const double note[4] = {220.0, 220.0, 262.0, 196.0};
        for (int c = 0; c < colpi; ++c) {
            const double f = note[c % 4];
            const int i0 = int((inizio + c * battito) * FrequenzaSuoni), n1 = int(battito * 0.8 * FrequenzaSuoni);
            for (int v = 0; v < 6; ++v) {  // six voices, slightly out of tune
                // The six voices are detuned by (v − 2.5) × 0.6%, from −1.5% to +1.5%, which
                // thickens the unison.
                const double fv = f * (1 + (v - 2.5) * 0.006);
                for (int j = 0; j < n1 && i0 + j < N; ++j) {
                    const double x = double(j) / n1;
                    const double inv = std::min(1.0, std::min(x * 10, (1 - x) * 4));
                    const double ph = 2 * M_PI * fv * j * T;
                    // The fundamental with weaker second and third harmonics gives a vowel-like
                    // tone. Each note sounds for 80% of the beat.
                    const double voce = std::sin(ph) + 0.5 * std::sin(2 * ph) + 0.3 * std::sin(3 * ph);
                    s[size_t(i0 + j)] += float(0.018 * inv * voce);
                }
            }
        }
    }
    // Gentle fades at both ends so that the loop joins without a click.
    const int bordo = FrequenzaSuoni / 4;
    // The fade is FrequenzaSuoni / 4 = 5512 samples at each end, ramping linearly from 0. Both
    // ends go through the same loop so that they match.
    for (int i = 0; i < bordo && i < N; ++i) {
        const float k = float(i) / bordo;
        s[size_t(i)] *= k;
        s[size_t(N - 1 - i)] *= k;
    }
    float massimo = 0.0f;
    for (float v : s) massimo = std::max(massimo, std::fabs(v));
    // Only peaks above 0.9 are scaled, down to exactly 0.9. Quieter mixes keep their level.
    if (massimo > 0.9f)
        for (float& v : s) v *= 0.9f / massimo;
    return Wav(s);
}

}  // namespace corvana::assets
