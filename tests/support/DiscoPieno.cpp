/*
 * Imitates a full disk by lowering the process's soft file-size limit while SIGXFSZ is ignored;
 * libera(), also run on destruction, puts back the limits read at construction and the handler
 * saved on the first lowering.
 */
#include "support/DiscoPieno.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <csignal>

namespace corvana::test {

DiscoPieno::DiscoPieno() { ::getrlimit(RLIMIT_FSIZE, &prima_); }

DiscoPieno::~DiscoPieno() { libera(); }

void DiscoPieno::riempi() { limita(0); }

void DiscoPieno::riempi(const QString& cartella, qint64 margine) {
    qint64 massimo = 0;
    for (const QFileInfo& f : QDir(cartella).entryInfoList(QDir::Files | QDir::Hidden)) massimo = std::max(massimo, f.size());
    limita(static_cast<rlim_t>(massimo + margine));
}

void DiscoPieno::limita(rlim_t byte) {
    // a write past the limit fails and the process goes on, as on a full disk
    if (!pieno_) segnale_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = prima_;
    limite.rlim_cur = byte;
    if (::setrlimit(RLIMIT_FSIZE, &limite) == 0) {
        pieno_ = true;
    } else if (!pieno_) {
        std::signal(SIGXFSZ, segnale_);
    }
}

void DiscoPieno::libera() {
    if (!pieno_) return;
    ::setrlimit(RLIMIT_FSIZE, &prima_);
    std::signal(SIGXFSZ, segnale_);
    pieno_ = false;
}

}  // namespace corvana::test
