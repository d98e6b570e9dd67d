// A program that passes its body and then meets LeakSanitizer's exit scan in
// the state that kills the scan's tracer on GCC 12's runtime: a live thread
// whose dynamic TLS block starts 16 bytes into a page. The runtime's
// __tls_get_addr hook takes such a block for the header an old C library put
// there, reads the allocator's words before it as the block's start and size,
// and the scan reads that range. The block is placed there on purpose: the
// thread frees a block at that offset and the C library's malloc for the TLS
// block takes it back at once (no quarantine, see below).
//
//   sonda [fallito] [perdita]
//     fallito  the body says it failed, as GoogleTest does, and exits 1
//     perdita  the program also loses a block, for the leak scan to report
#include <dlfcn.h>
#include <pthread.h>
#include <semaphore.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" const char* __asan_default_options() { return "quarantine_size_mb=0:thread_local_quarantine_size_kb=0"; }

namespace {

sem_t pronto;
const char* modulo = nullptr;
void* volatile perso = nullptr;

// A block nothing points at once this returns.
[[gnu::noinline]] void perdiUnBlocco() {
    perso = std::malloc(64);
    perso = nullptr;
}

void* filo(void*) {
    void* libreria = dlopen(modulo, RTLD_NOW);
    if (!libreria) {
        std::fprintf(stderr, "sonda: %s\n", dlerror());
        std::_Exit(2);
    }
    auto valoreLocale = reinterpret_cast<long* (*)()>(dlsym(libreria, "valoreLocale"));
    constexpr int kMassimo = 1 << 16;
    static void* tenuti[kMassimo];
    int n = 0;
    void* blocco = std::malloc(sizeof(long));
    while (reinterpret_cast<std::uintptr_t>(blocco) % 4096 != 16 && n < kMassimo) {
        tenuti[n++] = blocco;
        blocco = std::malloc(sizeof(long));
    }
    std::free(blocco);
    const long* valore = valoreLocale();
    for (int i = 0; i < n; ++i) std::free(tenuti[i]);
    if (reinterpret_cast<std::uintptr_t>(valore) % 4096 != 16) {
        std::fprintf(stderr, "sonda: the TLS block did not take the freed block (offset %lu)\n",
                     static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(valore) % 4096));
        std::_Exit(2);
    }
    sem_post(&pronto);
    for (;;) pause();
}

}  // namespace

int main(int argc, char** argv) {
    bool fallito = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "fallito") == 0) fallito = true;
        if (std::strcmp(argv[i], "perdita") == 0) perdiUnBlocco();
    }
    modulo = CORVANA_MODULO_TLS;
    sem_init(&pronto, 0, 0);
    pthread_t t;
    pthread_create(&t, nullptr, filo, nullptr);
    sem_wait(&pronto);
    // GoogleTest's last words, a failed program's included.
    std::puts(fallito ? "[  PASSED  ] 0 tests.\n[  FAILED  ] 1 test, listed below:" : "[  PASSED  ] 1 test.");
    std::fflush(stdout);
    return fallito ? 1 : 0;
}
