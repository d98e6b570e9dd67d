#include "platform/files/FileIntero.h"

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
#include <cstring>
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

ChiamateDisco ChiamateDisco::sistema() { return {::fsync, ::close}; }

namespace {

constexpr int kCifreNuovo = 6;

// The name of a new file of `file`'s: the file's name, a dot, six
// hexadecimal digits.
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

// The file open on `fd` still has the name `nome`.
bool haIlNome(int fd, const QByteArray& nome) {
    struct stat aperto {};
    struct stat nominato {};
    return ::fstat(fd, &aperto) == 0 && ::lstat(nome.constData(), &nominato) == 0 && aperto.st_dev == nominato.st_dev &&
           aperto.st_ino == nominato.st_ino;
}

// The mark a writer puts on its new file, under its lock, before the first
// byte: an extended attribute whose value is the file's own inode and birth
// time. A file of the same name that another program made has no such
// attribute; a copy of a new file carries the value of another inode.
constexpr const char* kSegno = "user.corvana.nuovo";

QByteArray segnoDi(int fd) {
    struct statx s {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_INO | STATX_BTIME, &s) != 0 || !(s.stx_mask & STATX_INO)) return {};
    QByteArray segno = QByteArray::number(static_cast<qulonglong>(s.stx_ino));
    if (s.stx_mask & STATX_BTIME)
        segno += ' ' + QByteArray::number(static_cast<qlonglong>(s.stx_btime.tv_sec)) + '.' + QByteArray::number(s.stx_btime.tv_nsec);
    return segno;
}

// False where the disk keeps no such attributes (or refuses this one): the
// new file is written all the same, and stays behind if its writer dies.
bool segna(int fd) {
    const QByteArray segno = segnoDi(fd);
    return !segno.isEmpty() && ::fsetxattr(fd, kSegno, segno.constData(), static_cast<size_t>(segno.size()), XATTR_CREATE) == 0;
}

bool portaIlSegno(int fd) {
    const QByteArray atteso = segnoDi(fd);
    char letto[64];
    const ssize_t n = ::fgetxattr(fd, kSegno, letto, sizeof letto);
    return !atteso.isEmpty() && n == atteso.size() && std::memcmp(letto, atteso.constData(), static_cast<size_t>(n)) == 0;
}

// The new files of `percorso` that no writer holds any longer: a file of
// the writer's kind of name that carries its own mark (the writer's
// leftover, and nothing else) and whose lock went with its writer. A link,
// a folder, a file without the mark, a copy of a leftover and a leftover
// that has a second name are never touched.
void rimuoviAbbandonati(const QString& percorso) {
    const QFileInfo info(percorso);
    const QDir cartella = info.absoluteDir();
    for (const QString& nome : cartella.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!eNomeNuovo(nome, info.fileName())) continue;
        const QByteArray via = QFile::encodeName(cartella.filePath(nome));
        const int fd = ::open(via.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat s {};
        if (::fstat(fd, &s) == 0 && S_ISREG(s.st_mode) && s.st_nlink == 1 && portaIlSegno(fd) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            haIlNome(fd, via))
            ::unlink(via.constData());
        ::close(fd);
    }
}

// The name's change on the disk as well, where the folder can be synced: a
// folder that cannot leaves it to the system (the file is whole either way).
void sincronizzaCartella(const QString& percorso) {
    const int fd = ::open(QFile::encodeName(QFileInfo(percorso).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileIntero::FileIntero(const QString& percorso, ChiamateDisco chiamate) : chiamate_(chiamate), percorso_(percorso) {
    // A link stands for the file it names, through as many links as there
    // are (a loop of links is written over as a file).
    QFileInfo info(percorso);
    for (int i = 0; i < 40 && info.isSymLink(); ++i) info.setFile(info.symLinkTarget());
    if (!info.isSymLink()) percorso_ = info.filePath();
    struct stat com {};
    const bool esiste = ::stat(QFile::encodeName(percorso_).constData(), &com) == 0;
    if (esiste && S_ISDIR(com.st_mode)) {
        fallisci(EISDIR);
        return;
    }
    // A file the game may not write is not replaced either.
    if (esiste && ::access(QFile::encodeName(percorso_).constData(), W_OK) != 0) {
        fallisci(errno);
        return;
    }
    rimuoviAbbandonati(percorso_);
    // A name no other file has; the draws are the system's, never the
    // game's. In place of a file, the new one stays its owner's alone until
    // it takes the file's permissions (after its mark has gone).
    int e = EEXIST;
    for (int i = 0; i < 100 && fd_ < 0 && e == EEXIST; ++i) {
        nuovo_ = nomeNuovo(percorso_);
        fd_ = ::open(QFile::encodeName(nuovo_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, esiste ? 0600 : 0666);
        if (fd_ < 0) e = errno;
    }
    // The lock stays on a second descriptor of the file while the first is
    // closed before the name changes.
    if (fd_ >= 0 && (blocco_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0)) < 0) e = errno;
    if (fd_ < 0) nuovo_.clear();
    if (fd_ < 0 || blocco_ < 0) {
        fallisci(e);
        return;
    }
    // Locked, then marked, before the first byte: a sweep never takes a
    // file it finds unmarked, nor one whose lock is held. A disk that keeps
    // no locks keeps the file unmarked, and no sweep removes it there.
    segnato_ = ::flock(blocco_, LOCK_EX | LOCK_NB) == 0 && segna(fd_);
    if (esiste) permessi_ = com.st_mode & 07777;
}

FileIntero::~FileIntero() {
    if (!confermato_) scarta();
}

void FileIntero::scarta() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    if (!nuovo_.isEmpty()) ::unlink(QFile::encodeName(std::exchange(nuovo_, QString())).constData());
    liberaBlocco();
}

void FileIntero::liberaBlocco() {
    if (blocco_ >= 0) ::close(std::exchange(blocco_, -1));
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
        const ssize_t n = ::write(fd_, dati, static_cast<size_t>(resto));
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
    // Every byte on the disk before the name changes: a system that cannot
    // sync this file says so, and its bytes are as it keeps them.
    const auto sincronizza = [this] {
        if (errore_ == 0 && chiamate_.sincronizza(fd_) != 0 && errno != EINVAL && errno != ENOTSUP && errno != ENOSYS) fallisci(errno);
    };
    sincronizza();
    // Then the mark goes and the file's own permissions come, on the disk
    // too before the name changes: the file under its name never carries
    // the mark, whatever name it has later.
    if (errore_ == 0 && (segnato_ || permessi_ >= 0)) {
        if (segnato_ && ::fremovexattr(fd_, kSegno) != 0 && errno != ENODATA) fallisci(errno);
        if (errore_ == 0 && permessi_ >= 0) ::fchmod(fd_, static_cast<mode_t>(permessi_));
        sincronizza();
    }
    // A closing may report a write the disk refused late.
    if (errore_ == 0 && chiamate_.chiudi(std::exchange(fd_, -1)) != 0 && errno != EINTR) fallisci(errno);
    if (errore_ == 0 && ::rename(QFile::encodeName(nuovo_).constData(), QFile::encodeName(percorso_).constData()) != 0) fallisci(errno);
    if (errore_ != 0) return EsitoFile(errore_);
    confermato_ = true;
    nuovo_.clear();
    liberaBlocco();
    sincronizzaCartella(percorso_);
    return {};
}

EsitoFile ScriviFileIntero(const QString& percorso, QByteArrayView byte) {
    FileIntero f(percorso);
    f.scrivi(byte);
    return f.conferma();
}

}  // namespace corvana
