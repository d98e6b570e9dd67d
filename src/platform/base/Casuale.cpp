#include "platform/base/Casuale.h"
#include "platform/base/CasualeVista.h"
#include "platform/base/Diagnostica.h"
#include "platform/base/Stato.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>
#include <tuple>
#include <utility>

namespace corvana {

namespace casuale {
namespace {
constexpr std::size_t M = 156;
constexpr uint64_t Alti = ~uint64_t{0} << 31, Bassi = ~Alti;

// The new word from a pair of neighbours and the word M places on.
inline uint64_t Passo(uint64_t a, uint64_t b, uint64_t lontano) {
    const uint64_t y = (a & Alti) | (b & Bassi);
    return lontano ^ (y >> 1) ^ (-(y & 1) & 0xB5026F5AA96619E9ULL);
}

inline uint64_t Tempera(uint64_t z) {
    z ^= (z >> 29) & 0x5555555555555555ULL;
    z ^= (z << 17) & 0x71D67FFFEDA60000ULL;
    z ^= (z << 37) & 0xFFF7EEE000000000ULL;
    return z ^ (z >> 43);
}

// What is being only shown, while a guard (SoloVista) stands; null outside.
// No reset: the guards alive hold it, and each puts back what it found.
const char* soloVista = nullptr;
// Whether the innermost guard standing is the game's own work (LavoroDelGioco).
// No reset either, for the same reason.
bool lavoro = false;

// Works out the direct draw again after a seed, a source or a guard changes:
// under a guard every draw passes through RndAltro, which tells it.
void Rivedi(Stato& s) { s.diretto = s.seminato && !s.sorgente && !soloVista; }

// What is only shown from now on (null: the game's own work); returns what was.
const char* Mostra(const char* cosa) {
    const char* prima = std::exchange(soloVista, cosa);
    Rivedi(stato);
    return prima;
}

// As a new process has it: not seeded (its first draw seeds it from the
// clock), nothing scripted. A test that seeds does so after the reset.
auto campi(const Stato& s) {
    const auto& [motore, seminato, sorgente, diretto] = s;
    return std::tie(motore, seminato, sorgente, diretto);
}
const AzzeraStato azzeraCasuale(
    "casuale", [] { stato = Stato{}; },
    [] {
        ImpostaSeme(5);
        ImpostaSorgente([] { return 0.5; });
        stato.diretto = true;  // every part changed, as no draw leaves them: the reset follows
    },
    [] {
        const Stato nuovo;
        return ConfrontaParti({"motore", "seminato", "sorgente", "diretto"}, campi(stato), campi(nuovo));
    });
}  // namespace

// Built twice, the machine's wider vector instructions chosen when the
// program starts where it has them: the same words either way.
__attribute__((target_clones("avx2", "default"))) void Motore::rigenera() {
#pragma GCC unroll 4
    for (std::size_t i = 0; i < N - M; ++i) {
        const uint64_t v = Passo(stato_[i], stato_[i + 1], stato_[i + M]);
        stato_[i] = v;
        uscite_[i] = Tempera(v);
    }
    stato_[N] = stato_[0];
#pragma GCC unroll 4
    for (std::size_t i = N - M; i < N; ++i) {
        const uint64_t v = Passo(stato_[i], stato_[i + 1], stato_[i + M - N]);
        stato_[i] = v;
        uscite_[i] = Tempera(v);
    }
    prossimo_ = 0;
}

double RndAltro() {
    Stato& s = stato;
    if (soloVista) [[unlikely]] {
        qCCritical(logCasuale).noquote()
            << QStringLiteral("Estrazione dal generatore del gioco mentre si mostra soltanto (%1): presa dal generatore della vista")
                   .arg(QLatin1String(soloVista));
        return RndVista();
    }
    if (s.sorgente) return s.sorgente();
    Randomize();
    return Uniforme(s.motore());
}
}  // namespace casuale

namespace {
// A seed that differs from run to run.
uint64_t SemeDallOrologio() {
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}
}  // namespace

void Randomize() {
    casuale::Stato& s = casuale::stato;
    if (s.seminato) return;
    s.motore.seed(SemeDallOrologio());
    s.seminato = true;
    casuale::Rivedi(s);
}

void ImpostaSeme(uint64_t seme) {
    casuale::Stato& s = casuale::stato;
    s.motore.seed(seme);
    s.seminato = true;
    casuale::Rivedi(s);
}

void SegnoCasuale::ripristina() const {
    casuale::Stato& s = casuale::stato;
    s.motore = motore_;
    s.seminato = seminato_;
    casuale::Rivedi(s);
}

namespace {
// The mark of the piece of work under way, and who holds it (none: the next
// one opened marks); the commits made while it was held.
struct Ripresa {
    const void* titolare = nullptr;
    std::optional<SegnoCasuale> segno;
    unsigned long conferme = 0;
};
Ripresa ripresa;
auto partiRipresa(const Ripresa& r) {
    const auto& [titolare, segno, conferme] = r;
    return std::tie(titolare, segno, conferme);
}
const AzzeraStato azzeraRipresa(
    "ripresaEstrazioni", [] { ripresa = Ripresa{}; },
    [] {
        ripresa.titolare = &ripresa;
        ripresa.segno.emplace();
        ripresa.conferme = 1;
    },
    [] {
        const Ripresa nuova;
        return ConfrontaParti({"titolare", "segno", "conferme"}, partiRipresa(ripresa), partiRipresa(nuova));
    });

// The innermost caught piece of work under way, if any. No reset: the ones
// alive hold it, and each puts back what it found.
TentativoRaccolto* raccolto = nullptr;
}  // namespace

Tentativo::Tentativo() : eccezioni_(std::uncaught_exceptions()) {
    if (ripresa.titolare) return;
    ripresa.titolare = this;
    ripresa.segno.emplace();
}

Tentativo::~Tentativo() {
    if (ripresa.titolare != this) return;
    if (std::uncaught_exceptions() > eccezioni_) ripresa.segno->ripristina();
    ripresa.titolare = nullptr;
}

TentativoRaccolto::TentativoRaccolto() : fuori_(std::exchange(raccolto, this)) {
    // Inside caught work (which holds the mark, or shares it): a mark of its own.
    if (!fuori_) return;
    segno_.emplace();
    conferme_ = ripresa.conferme;
}

TentativoRaccolto::~TentativoRaccolto() { raccolto = fuori_; }

void ConfermaEstrazioni() {
    // Still open, its holder goes on from here: what it draws from now on
    // is put back by a failure, what came before stays.
    if (!ripresa.titolare) return;
    ripresa.segno.emplace();
    ++ripresa.conferme;
}

void RipristinaEstrazioni() {
    if (!ripresa.titolare) return;
    // Caught inside other work, with no commit since it began: its own mark,
    // later than the holder's; after a commit the holder's, moved there.
    if (raccolto && raccolto->segno_ && raccolto->conferme_ == ripresa.conferme) raccolto->segno_->ripristina();
    else ripresa.segno->ripristina();
}

void ImpostaSorgente(std::function<double()> sorgente) {
    casuale::Stato& s = casuale::stato;
    s.sorgente = std::move(sorgente);
    casuale::Rivedi(s);
}
void RipristinaSorgente() { ImpostaSorgente(nullptr); }

namespace {
// The generator of what is only shown or heard, apart from the game's (its
// `diretto` unused: every draw reads its source or its engine).
casuale::Stato vista;
const AzzeraStato azzeraVista(
    "casualeVista", [] { vista = casuale::Stato{}; },
    [] {
        vista.motore.seed(5);
        vista.seminato = true;
        vista.sorgente = [] { return 0.5; };
        vista.diretto = true;
    },
    [] {
        const casuale::Stato nuova;
        return ConfrontaParti({"motore", "seminato", "sorgente", "diretto"}, casuale::campi(vista), casuale::campi(nuova));
    });
}  // namespace

double RndVista() {
    if (vista.sorgente) return vista.sorgente();
    if (!vista.seminato) {
        vista.motore.seed(SemeDallOrologio());
        vista.seminato = true;
    }
    return casuale::Uniforme(vista.motore());
}

void ImpostaSorgenteVista(std::function<double()> sorgente) { vista.sorgente = std::move(sorgente); }

SoloVista::SoloVista(const char* cosa) : fuori_(casuale::Mostra(cosa)), lavoroFuori_(std::exchange(casuale::lavoro, false)) {}
SoloVista::~SoloVista() {
    casuale::Mostra(fuori_);
    casuale::lavoro = lavoroFuori_;
}

LavoroDelGioco::LavoroDelGioco() : fuori_(casuale::Mostra(nullptr)), lavoroFuori_(std::exchange(casuale::lavoro, true)) {}
LavoroDelGioco::~LavoroDelGioco() {
    casuale::Mostra(fuori_);
    casuale::lavoro = lavoroFuori_;
}

bool LavoroDelGiocoInCorso() { return casuale::lavoro; }

int Casuale(int n) { return n <= 0 ? 0 : std::min(n - 1, static_cast<int>(Rnd() * n)); }

int CasualeVista(int n) { return n <= 0 ? 0 : std::min(n - 1, static_cast<int>(RndVista() * n)); }

}  // namespace corvana
