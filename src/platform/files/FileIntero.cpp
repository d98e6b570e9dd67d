#include "platform/files/FileIntero.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace corvana {

bool EsitoFile::discoPieno() const { return errore_ == ENOSPC || errore_ == EDQUOT || errore_ == EFBIG; }

QString EsitoFile::motivo() const {
    if (errore_ == 0) return {};
    if (discoPieno()) return QStringLiteral("il disco è pieno");
    switch (errore_) {
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("il file o la sua cartella sono di sola lettura");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("la cartella del file non esiste");
    case EISDIR:
        return QStringLiteral("al posto del file c'è una cartella");
    default:
        return QStringLiteral("il disco non ha scritto il file");
    }
}

namespace {

constexpr int kCifreNuovo = 6;
// The new names an unnamed file may take, its inode's: one another file
// has already (a chance in sixteen million) leaves the next.
constexpr int kNomiDalSegno = 4;

QByteArray nativo(const QString& nome) { return QFile::encodeName(nome); }

// The seam's refusal of `passo` (see ChiamateDisco): 0 where the system is
// to make it.
int rifiutato(const ChiamateDisco& chiamate, PassoFile passo) { return chiamate.prima ? chiamate.prima(passo) : 0; }

// `chiamata`, the system's call that makes `passo`, unless the seam refuses
// the step: then -1, with errno the seam's number.
template <class Chiamata>
auto fai(const ChiamateDisco& chiamate, PassoFile passo, Chiamata chiamata) -> decltype(chiamata()) {
    if (const int e = rifiutato(chiamate, passo)) {
        errno = e;
        return -1;
    }
    return chiamata();
}

// A new name of `file`'s, for a file made with its name: the file's name, a
// dot, six hexadecimal digits the system draws, never the game.
QString nomeNuovo(const QString& file) {
    return file +
           QStringLiteral(".%1").arg(QRandomGenerator::system()->bounded(1u << (4 * kCifreNuovo)), kCifreNuovo, 16, QLatin1Char('0'));
}

bool eNomeNuovo(const QString& nome, const QString& file) {
    if (nome.size() != file.size() + 1 + kCifreNuovo || !nome.startsWith(file) || nome.at(file.size()) != u'.') return false;
    for (qsizetype i = file.size() + 1; i < nome.size(); ++i) {
        const char16_t c = nome.at(i).unicode();
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'))) return false;
    }
    return true;
}

// The file open on `fd` still has the name `nome` in the folder `cartella`.
bool haIlNome(int fd, int cartella, const QString& nome) {
    struct stat aperto {};
    struct stat nominato {};
    return ::fstat(fd, &aperto) == 0 && ::fstatat(cartella, nativo(nome).constData(), &nominato, AT_SYMLINK_NOFOLLOW) == 0 &&
           aperto.st_dev == nominato.st_dev && aperto.st_ino == nominato.st_ino;
}

// The mark a writer puts on its new file before the file has a name: an
// extended attribute whose value is the file's own inode and birth time and
// the new name it takes. A file another program made has no such
// attribute; a copy of a new file carries another inode's.
constexpr const char* kSegno = "user.corvana.nuovo";

// The file's own inode and birth time.
QByteArray segnoDi(int fd) {
    struct statx s {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_INO | STATX_BTIME, &s) != 0 || !(s.stx_mask & STATX_INO)) return {};
    QByteArray segno = QByteArray::number(static_cast<qulonglong>(s.stx_ino));
    if (s.stx_mask & STATX_BTIME)
        segno += ' ' + QByteArray::number(static_cast<qlonglong>(s.stx_btime.tv_sec)) + '.' + QByteArray::number(s.stx_btime.tv_nsec);
    return segno;
}

// The `prova`-th new name of an unnamed file of `file`'s whose inode and
// birth time are `segno`: the file's name, a dot and six hexadecimal digits
// of their digest, so that on a disk that keeps no marks the name itself
// says whose it is.
QString nomeDalSegno(const QString& file, const QByteArray& segno, int prova) {
    const QByteArray impronta =
        QCryptographicHash::hash(nativo(file) + '/' + segno + '/' + QByteArray::number(prova), QCryptographicHash::Sha256);
    return file + u'.' + QString::fromLatin1(impronta.left(kCifreNuovo / 2).toHex());
}

// The file open on `fd`, named `nome`, carries the proof of a writer of
// `file`: the mark of its own inode and birth time and this name (or the
// mark of the writer before this one, the inode and birth time alone, which
// never stayed on a file that took the file's name); on a disk that keeps
// no marks, a name its own inode gives.
bool portaLaProva(int fd, const QString& nome, const QString& file) {
    const QByteArray segno = segnoDi(fd);
    if (segno.isEmpty()) return false;
    char letto[512];
    const ssize_t n = ::fgetxattr(fd, kSegno, letto, sizeof letto);
    if (n >= 0) {
        const QByteArray valore(letto, n);
        return valore == segno || valore == segno + ' ' + nativo(nome);
    }
    if (errno != ENOTSUP) return false;
    for (int i = 0; i < kNomiDalSegno; ++i)
        if (nome == nomeDalSegno(file, segno, i)) return true;
    return false;
}

// Removes the new files of `file`, in the folder `cartella` (at `via`),
// that no writer holds any longer: a file of the writer's kind of name that
// carries its writer's proof and whose lock went with its writer. A link, a
// folder, a FIFO, a file without the proof and a leftover that has a second
// name are never touched.
void rimuoviAbbandonati(int cartella, const QString& via, const QString& file, const ChiamateDisco& chiamate) {
    for (const QString& nome : QDir(via).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!eNomeNuovo(nome, file)) continue;
        const int fd = ::openat(cartella, nativo(nome).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat s {};
        if (::fstat(fd, &s) == 0 && S_ISREG(s.st_mode) && s.st_nlink == 1 && portaLaProva(fd, nome, file) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && haIlNome(fd, cartella, nome))
            fai(chiamate, PassoFile::Sgombra, [&] { return ::unlinkat(cartella, nativo(nome).constData(), 0); });
        ::close(fd);
    }
}

// An unnamed file takes its name through its descriptor's entry in /proc
// (linkat(2) with AT_SYMLINK_FOLLOW, as Qt's QTemporaryFile does;
// AT_EMPTY_PATH may ask for a privilege the game has not): without /proc
// the new file is made with its name.
bool fileSenzaNomePossibili() { return ::access("/proc/self/fd", X_OK) == 0; }

}  // namespace

FileIntero::FileIntero(const QString& percorso, ChiamateDisco chiamate) : chiamate_(std::move(chiamate)), percorso_(percorso) {
    // A link stands for the file it names, through as many links as there
    // are (a loop of links is written over as a file).
    QFileInfo info(percorso);
    for (int i = 0; i < 40 && info.isSymLink(); ++i) info.setFile(info.symLinkTarget());
    if (!info.isSymLink()) percorso_ = info.filePath();
    struct stat com {};
    esiste_ = ::stat(nativo(percorso_).constData(), &com) == 0;
    if (esiste_ && S_ISDIR(com.st_mode)) {
        fallisci(EISDIR);
        return;
    }
    // A file the game may not write is not replaced either.
    if (esiste_ && ::access(nativo(percorso_).constData(), W_OK) != 0) {
        fallisci(errno);
        return;
    }
    const QFileInfo file(percorso_);
    nomeFile_ = file.fileName();
    cartella_ = ::open(nativo(file.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (cartella_ < 0) {
        fallisci(errno);
        return;
    }
    rimuoviAbbandonati(cartella_, file.absolutePath(), nomeFile_, chiamate_);
    // With no name where the disk keeps such files; where it does not (or
    // the kernel is too old for them, and takes O_TMPFILE for a folder),
    // under a name no other file has. In place of a file, the new one stays
    // its owner's alone until it takes the file's permissions.
    const mode_t modo = esiste_ ? 0600 : 0666;
    if (fileSenzaNomePossibili()) {
        fd_ = fai(chiamate_, PassoFile::CreaSenzaNome, [&] { return ::openat(cartella_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, modo); });
        senzaNome_ = fd_ >= 0;
        if (fd_ < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            fallisci(errno);
            return;
        }
    }
    int e = EEXIST;
    for (int i = 0; i < 100 && fd_ < 0 && e == EEXIST; ++i) {
        const QString nome = nomeNuovo(nomeFile_);
        fd_ = fai(chiamate_, PassoFile::CreaConNome,
                  [&] { return ::openat(cartella_, nativo(nome).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modo); });
        if (fd_ >= 0) nuovo_ = nome;
        else e = errno;
    }
    if (fd_ < 0) {
        fallisci(e);
        return;
    }
    // The lock, and the unnamed file itself, stay on a second descriptor
    // while the first is closed before the file has a name.
    blocco_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (blocco_ < 0) {
        fallisci(errno);
        return;
    }
    // Locked, then marked, before the first byte: a sweep never takes a file
    // whose lock is held. A disk that keeps no locks gets no proof, since no
    // sweep there could tell a dead writer's file from a live one's.
    bloccato_ = fai(chiamate_, PassoFile::Blocca, [&] { return ::flock(blocco_, LOCK_EX | LOCK_NB); }) == 0;
    if (bloccato_ && !segna(senzaNome_ ? nomeDalSegno(nomeFile_, segnoDi(blocco_), 0) : nuovo_)) return;
    if (esiste_) permessi_ = com.st_mode & 07777;
}

FileIntero::~FileIntero() {
    if (!confermato_) scarta();
}

// The mark naming `nome` on the new file: false (the write failed) only
// where the disk, which keeps marks, refused it; a disk that keeps none
// leaves the proof to the unnamed file's new name.
bool FileIntero::segna(const QString& nome) {
    const QByteArray valore = segnoDi(blocco_) + ' ' + nativo(nome);
    if (fai(chiamate_, PassoFile::Segna,
            [&] { return ::fsetxattr(blocco_, kSegno, valore.constData(), static_cast<size_t>(valore.size()), 0); }) == 0) {
        segnato_ = true;
        return true;
    }
    if (errno == ENOTSUP) return true;
    fallisci(errno);
    return false;
}

// The unnamed file, written and closed, takes a name: the file's own where
// there was no file (linkat never replaces one: a file made meanwhile is
// replaced as any other), which ends the write; otherwise a new name of its
// own, which its inode gives. False where it took the file's name.
bool FileIntero::nomina() {
    const QByteArray via = "/proc/self/fd/" + QByteArray::number(blocco_);
    const auto nominaCome = [&](const QString& nome) {
        return fai(chiamate_, PassoFile::Nomina,
                   [&] { return ::linkat(AT_FDCWD, via.constData(), cartella_, nativo(nome).constData(), AT_SYMLINK_FOLLOW); }) == 0;
    };
    if (!esiste_) {
        if (nominaCome(nomeFile_)) return false;
        if (errno != EEXIST) {
            fallisci(errno);
            return false;
        }
    }
    const QByteArray segno = segnoDi(blocco_);
    for (int i = 0; i < kNomiDalSegno; ++i) {
        const QString nome = nomeDalSegno(nomeFile_, segno, i);
        if (i > 0 && segnato_ && !segna(nome)) return false;
        if (nominaCome(nome)) {
            nuovo_ = nome;
            return true;
        }
        if (errno != EEXIST) {
            fallisci(errno);
            return false;
        }
    }
    fallisci(EEXIST);
    return false;
}

void FileIntero::scarta() {
    const int proprio = blocco_ >= 0 ? blocco_ : fd_;
    const QString nome = std::exchange(nuovo_, QString());
    if (!nome.isEmpty() && proprio >= 0 && haIlNome(proprio, cartella_, nome)) ::unlinkat(cartella_, nativo(nome).constData(), 0);
    chiudi();
}

void FileIntero::chiudi() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    if (blocco_ >= 0) ::close(std::exchange(blocco_, -1));
    if (cartella_ >= 0) ::close(std::exchange(cartella_, -1));
}

void FileIntero::fallisci(int errore) {
    if (errore_ == 0) errore_ = errore != 0 ? errore : EIO;
    scarta();
}

bool FileIntero::scrivi(QByteArrayView byte) {
    if (errore_ != 0 || confermato_) return false;
    const char* dati = byte.data();
    qsizetype resto = byte.size();
    while (resto > 0) {
        const ssize_t n = fai(chiamate_, PassoFile::Scrive, [&] { return ::write(fd_, dati, static_cast<size_t>(resto)); });
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            fallisci(n < 0 ? errno : EIO);
            return false;
        }
        dati += n;
        resto -= n;
    }
    return true;
}

EsitoFile FileIntero::conferma() {
    if (confermato_) return {};
    // The permissions of the file it takes the place of (a disk that keeps
    // none gives its own), then every byte on the disk, with the mark and
    // the permissions, in one sync before the file has a name: a system that
    // cannot sync this file says so, and its bytes are as it keeps them.
    if (errore_ == 0 && permessi_ >= 0) fai(chiamate_, PassoFile::Permessi, [&] { return ::fchmod(fd_, static_cast<mode_t>(permessi_)); });
    if (errore_ == 0 && fai(chiamate_, PassoFile::Sincronizza, [&] { return ::fsync(fd_); }) != 0 && errno != EINVAL && errno != ENOTSUP &&
        errno != ENOSYS)
        fallisci(errno);
    // A closing may report a write the disk refused late; it frees the
    // descriptor however it ends.
    if (errore_ == 0) {
        const int rifiuto = rifiutato(chiamate_, PassoFile::Chiude);
        const int chiuso = ::close(std::exchange(fd_, -1)) == 0 || errno == EINTR ? 0 : errno;
        if (rifiuto != 0 || chiuso != 0) fallisci(rifiuto != 0 ? rifiuto : chiuso);
    }
    // The name: the unnamed file's own first, unless it took the file's
    // name at once; then the file's, in one step.
    const bool daRinominare = errore_ == 0 && (!senzaNome_ || nomina());
    if (daRinominare && fai(chiamate_, PassoFile::Rinomina, [&] {
                            return ::renameat(cartella_, nativo(nuovo_).constData(), cartella_, nativo(nomeFile_).constData());
                        }) != 0)
        fallisci(errno);
    if (errore_ != 0) return EsitoFile(errore_);
    confermato_ = true;
    nuovo_.clear();
    // The mark off the file under its name, where the disk lets it (one left
    // there names a name the file no longer has); the lock goes at the end.
    if (segnato_) fai(chiamate_, PassoFile::Smarca, [&] { return ::fremovexattr(blocco_, kSegno); });
    // The name's change on the disk as well, where the folder can be synced:
    // a folder that cannot leaves it to the system (the file is whole
    // either way, the old one or the new).
    fai(chiamate_, PassoFile::SincronizzaCartella, [&] { return ::fsync(cartella_); });
    chiudi();
    return {};
}

EsitoFile ScriviFileIntero(const QString& percorso, QByteArrayView byte) {
    FileIntero f(percorso);
    f.scrivi(byte);
    return f.conferma();
}

}  // namespace corvana
