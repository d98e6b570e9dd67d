/*
 * Runs test code in a forked child and hands back what it writes through a pipe, optionally after
 * dropping root to uid and gid 65534. DiscoPiccolo mounts a private tmpfs sized for the given
 * files plus the requested free space, then pads it with a filler file so statvfs reports exactly
 * that free space; riempi fills the rest and libera shrinks the filler back. SuDiscoPiccolo and
 * SuDiscoDelTipo mount inside the child, so the unshared namespace and its mount end with that
 * process.
 */
#include "support/Processi.h"

#include <QDir>
#include <QFile>

#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace corvana::test {

FiglioFinito InUnFiglioCheScrive(const std::function<void(int tubo)>& figlio) {
    int tubo[2];
    if (::pipe(tubo) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(tubo[0]);
        // A callback that returns normally still ends the child with status 0 through _exit.
        figlio(tubo[1]);
        ::_exit(0);
    }
    ::close(tubo[1]);
    FiglioFinito r;
    char buf[4096];
    for (ssize_t n; (n = ::read(tubo[0], buf, sizeof buf)) > 0;) r.scritto.append(buf, n);
    ::close(tubo[0]);
    ::waitpid(pid, &r.stato, 0);
    return r;
}

QString InUnFiglio(const std::function<QString()>& f, bool utenteNormale) {
    const FiglioFinito r = InUnFiglioCheScrive([&](int tubo) {
        // setgid must come before setuid, since a process that is no longer root cannot change its
        // group; exit 2 marks a failed drop, 3 a short write.
        if (utenteNormale && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        const QByteArray testo = f().toUtf8();
        ::_exit(::write(tubo, testo.constData(), static_cast<size_t>(testo.size())) == testo.size() ? 0 : 3);
    });
    // Any signal or non-zero exit becomes an error text carrying the raw wait status.
    if (!WIFEXITED(r.stato) || WEXITSTATUS(r.stato) != 0) return QStringLiteral("processo figlio fallito: %1").arg(r.stato);
    return QString::fromUtf8(r.scritto);
}

namespace {

constexpr qint64 kBlocco = 4096;
const QString kRiempitivo = QStringLiteral("riempitivo");

// A disk of the system's type `tipo` mounted on `cartella`, in a mount
// namespace of the calling thread's own: false where the system lets no
// test mount one.
bool MontaInDisparte(const QString& cartella, const char* tipo, const QByteArray& opzioni) {
    // Marking every mount private keeps the tmpfs mount from propagating back to the parent
    // namespace.
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("corvana-prova", QFile::encodeName(cartella).constData(), tipo, 0, opzioni.isEmpty() ? nullptr : opzioni.constData()) ==
               0;
}

}  // namespace

DiscoPiccolo::DiscoPiccolo(const QString& cartella, const QMap<QString, QByteArray>& file, qint64 libero) : cartella_(cartella) {
    constexpr qint64 kRiempitivoMinimo = 1 << 20;
    qint64 occupato = 0;
    // Files count in whole 4096-byte blocks: 5000 bytes takes 8192.
    for (const QByteArray& d : file) occupato += (d.size() + kBlocco - 1) / kBlocco * kBlocco;
    if (!MontaInDisparte(cartella, "tmpfs", "size=" + QByteArray::number(occupato + libero + kRiempitivoMinimo))) {
        errore_ = kSenzaDiscoPiccolo;
        return;
    }
    montato_ = true;
    const auto scrivi = [&cartella](const QString& nome, const QByteArray& byte) {
        QFile d(QDir(cartella).filePath(nome));
        return d.open(QIODevice::WriteOnly | QIODevice::NewOnly) && d.write(byte) == byte.size() && d.flush();
    };
    for (auto it = file.begin(); it != file.end(); ++it)
        if (!scrivi(it.key(), it.value())) {
            errore_ = QStringLiteral("disco piccolo: %1 non scritto").arg(it.key());
            return;
        }
    // The filler takes every byte beyond the wanted free space and must be whole blocks for the
    // final count to match exactly.
    riempitivo_ = this->libero() - libero;
    if (riempitivo_ < 0 || riempitivo_ % kBlocco != 0 || !scrivi(kRiempitivo, QByteArray(riempitivo_, '\0')) || this->libero() != libero)
        errore_ = QStringLiteral("disco piccolo: %1 byte liberi invece di %2").arg(this->libero()).arg(libero);
}

DiscoPiccolo::~DiscoPiccolo() {
    // A lazy detach unmounts even while files are still open.
    if (montato_) ::umount2(QFile::encodeName(cartella_).constData(), MNT_DETACH);
}

qint64 DiscoPiccolo::libero() const {
    struct statvfs s {};
    return ::statvfs(QFile::encodeName(cartella_).constData(), &s) == 0 ? static_cast<qint64>(s.f_bavail * s.f_frsize) : -1;
}

void DiscoPiccolo::riempi() {
    QFile f(QDir(cartella_).filePath(kRiempitivo));
    // Appends as many zero bytes as are currently free.
    if (f.open(QIODevice::Append)) f.write(QByteArray(libero(), '\0'));
}

// Truncating to the original filler size gives back exactly the requested free space.
void DiscoPiccolo::libera() { QFile(QDir(cartella_).filePath(kRiempitivo)).resize(riempitivo_); }

QString SuDiscoPiccolo(const QString& cartella, const QMap<QString, QByteArray>& file, qint64 libero, const std::function<QString()>& f) {
    return InUnFiglio([&]() -> QString {
        const DiscoPiccolo disco(cartella, file, libero);
        return disco.errore().isEmpty() ? f() : disco.errore();
    });
}

QString SuDiscoDelTipo(const QString& cartella, const char* tipo, const std::function<QString()>& f) {
    return InUnFiglio([&]() -> QString { return MontaInDisparte(cartella, tipo, {}) ? f() : kNessunDiscoMontato; });
}

}  // namespace corvana::test
