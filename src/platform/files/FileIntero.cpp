#include "platform/files/FileIntero.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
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

// The name's change on the disk as well, where the folder can be synced: a
// folder that cannot leaves it to the system (the file is whole either way).
void sincronizzaCartella(const QString& percorso) {
    const int fd = ::open(QFile::encodeName(QFileInfo(percorso).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileIntero::FileIntero(const QString& percorso) : percorso_(percorso) {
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
    // A name no other file has; the draws are the system's, never the game's.
    for (int i = 0; i < 100 && fd_ < 0; ++i) {
        nuovo_ = percorso_ + QStringLiteral(".%1").arg(QRandomGenerator::system()->bounded(1u << 24), 6, 16, QLatin1Char('0'));
        fd_ = ::open(QFile::encodeName(nuovo_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
        const int e = errno;
        nuovo_.clear();
        fallisci(e);
        return;
    }
    // The file's own permissions go on.
    if (esiste) ::fchmod(fd_, com.st_mode & 07777);
}

FileIntero::~FileIntero() {
    if (!confermato_) scarta();
}

void FileIntero::scarta() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    if (!nuovo_.isEmpty()) ::unlink(QFile::encodeName(std::exchange(nuovo_, QString())).constData());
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
    if (errore_ == 0 && ::fsync(fd_) != 0 && errno != EINVAL && errno != ENOTSUP && errno != ENOSYS) fallisci(errno);
    // A closing may report a write the disk refused late.
    if (errore_ == 0 && ::close(std::exchange(fd_, -1)) != 0 && errno != EINTR) fallisci(errno);
    if (errore_ == 0 && ::rename(QFile::encodeName(nuovo_).constData(), QFile::encodeName(percorso_).constData()) != 0) fallisci(errno);
    if (errore_ != 0) return EsitoFile(errore_);
    confermato_ = true;
    nuovo_.clear();
    sincronizzaCartella(percorso_);
    return {};
}

EsitoFile ScriviFileIntero(const QString& percorso, QByteArrayView byte) {
    FileIntero f(percorso);
    f.scrivi(byte);
    return f.conferma();
}

}  // namespace corvana
