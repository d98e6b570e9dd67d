#pragma once
// The game's one uniform random generator in [0, 1). It is seeded once: from
// the clock by Randomize(), or from a fixed seed (tests, simulator); later
// Randomize() calls are no-ops, so a seeded run is reproducible. What is only
// shown or heard draws apart, and a draw from here while the game only shows
// is a fault the guard of CasualeVista.h tells.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace corvana {

namespace casuale {
// The 64-bit Mersenne Twister (the draws of std::mt19937_64, seed for seed),
// refilled a block at a time: the block's twist runs as two plain loops and
// tempers each new word as it goes, so a draw only reads the next one.
class Motore {
public:
    static constexpr std::size_t N = 312;

    explicit Motore(uint64_t seme) { seed(seme); }
    void seed(uint64_t seme) {
        stato_[0] = seme;
        for (std::size_t i = 1; i < N; ++i) stato_[i] = 6364136223846793005ULL * (stato_[i - 1] ^ (stato_[i - 1] >> 62)) + i;
        prossimo_ = N;
    }
    uint64_t operator()() {
        if (prossimo_ >= N) [[unlikely]]
            rigenera();
        return uscite_[prossimo_++];
    }
    // The same draws to come: the same words and the same place in them
    // (the tempered block and the word past the end follow from the words
    // once a block is drawn, and are not read before).
    bool operator==(const Motore& o) const { return prossimo_ == o.prossimo_ && std::equal(stato_, stato_ + N, o.stato_); }

private:
    void rigenera();
    // One word past the end holds the block's new first word for the last step.
    uint64_t stato_[N + 1];
    uint64_t uscite_[N];
    std::size_t prossimo_ = N;
};

// The generator's state: the engine draws hundreds of times a match, so the
// draw below is read in place.
struct Stato {
    Motore motore{20072008};
    bool seminato = false;
    std::function<double()> sorgente;
    // Seeded, not scripted and no SoloVista standing (CasualeVista.h): the
    // draw reads the generator directly.
    bool diretto = false;
};
inline Stato stato;
// A draw from a scripted source, the first one before any seed, or one made
// while the game only shows (told, and served apart: CasualeVista.h).
double RndAltro();
// A word of the engine as a draw: 53 random bits, uniform in [0, 1), never 1
// (converted as a signed number, which they fit, in one instruction).
inline double Uniforme(uint64_t parola) { return static_cast<double>(static_cast<int64_t>(parola >> 11)) * 0x1.0p-53; }
}  // namespace casuale

inline double Rnd() {
    casuale::Stato& s = casuale::stato;
    if (!s.diretto) [[unlikely]]
        return casuale::RndAltro();
    return casuale::Uniforme(s.motore());
}
void Randomize();
void ImpostaSeme(uint64_t seme);

// The draws to come, as they stand when it is made: put back, the same draws
// come again, so that work rolled back and run again draws what it drew the
// first time. A scripted source is left as it is.
class SegnoCasuale {
public:
    SegnoCasuale() : motore_(casuale::stato.motore), seminato_(casuale::stato.seminato) {}
    void ripristina() const;

private:
    casuale::Motore motore_;
    bool seminato_;
};

// A piece of work that a failure undoes whole: an action of the person (a
// button, or the autopilot answering for him), a step of the season's end,
// a transaction of the career. The first one opened since the career's last
// commit marks the draws to come and holds the mark; the ones opened inside
// it share it. When an exception leaves the one that holds the mark, the
// draws are put back to it: tried again, the work draws what it drew the
// first time, so that it ends as it would have without the failure.
// A commit of the career moves the mark (ConfermaEstrazioni): the draws so
// far belong to work that stays written, and the holder, still open, marks
// afresh there (with none open, the next piece of work opened marks). Work
// that ends without an exception keeps its draws, even when it rolled back
// on purpose.
class Tentativo {
public:
    Tentativo();
    ~Tentativo();
    Tentativo(const Tentativo&) = delete;
    Tentativo& operator=(const Tentativo&) = delete;

private:
    int eccezioni_;  // the exceptions in flight when it began
};
// A piece of work whose failure is caught and told where it runs (a
// button's runner), a Tentativo like the others. Inside another one, which
// goes on after its failure (a screen's opening refused inside a day, any
// runner inside a runner), it also marks the draws to come itself: when it
// fails, RipristinaEstrazioni puts back its own draws alone, since it began
// or since the last commit inside it, whichever is later, and the work
// around it keeps what it drew. The outermost one puts back to the holder's
// mark.
class TentativoRaccolto {
public:
    TentativoRaccolto();
    ~TentativoRaccolto();
    TentativoRaccolto(const TentativoRaccolto&) = delete;
    TentativoRaccolto& operator=(const TentativoRaccolto&) = delete;

private:
    friend void RipristinaEstrazioni();
    const Tentativo tentativo_;
    TentativoRaccolto* const fuori_;     // the caught work it runs inside, if any
    std::optional<SegnoCasuale> segno_;  // its own mark, inside another
    unsigned long conferme_ = 0;         // the commits of the work under way when it began
};
// The work so far is written for good (the outermost transaction
// committed): its draws are not put back by a later failure. The piece of
// work under way, if any, marks the draws to come afresh.
void ConfermaEstrazioni();
// The work under way failed and its failure was caught where it is told
// ("nothing was changed"): its draws go back to the mark (nothing when no
// work is under way), the innermost caught work's own when it has one
// (TentativoRaccolto). The marks stay with their holders.
void RipristinaEstrazioni();
// Tests can script the draws: every Rnd() returns the source's next value.
void ImpostaSorgente(std::function<double()> sorgente);
void RipristinaSorgente();
// Whole number in [0, n): the integer part of Rnd() × n.
int Casuale(int n);

}  // namespace corvana
