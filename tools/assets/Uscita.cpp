/*
 * Writes generated images and data files below a root folder, keeping a list of the relative names
 * written and a list of error messages. Each save method first calls prepara, which builds the
 * absolute path and creates the folders. A failure at any step is recorded in errori_ and gives an
 * empty return, so a caller can keep going and report at the end. salvaImmagine renames
 * gif/jpg/ico/png names to .png through NomeSuDisco. salvaJpeg and salvaDati keep the name they
 * are given.
 */
#include "Uscita.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace corvana::assets {

// The root is made absolute and given a trailing slash, so a relative name can be appended
// directly.
Uscita::Uscita(const QString& radice) : radice_(QDir(radice).absolutePath() + u'/') {}

// Backslashes become forward slashes first. An extension counts only when its dot comes after the
// last slash: "Graphics/Button/ok.GIF" becomes "Graphics/Button/ok.png", while "a.b/file" keeps
// its name. The test is case-insensitive.
QString Uscita::NomeSuDisco(const QString& relativo) {
    QString r = relativo;
    r.replace(u'\\', u'/');
    const int punto = r.lastIndexOf(u'.');
    if (punto > r.lastIndexOf(u'/')) {
        const QString est = r.mid(punto + 1).toLower();
        if (est == u"gif" || est == u"jpg" || est == u"ico" || est == u"png") return r.left(punto) + QStringLiteral(".png");
    }
    return r;
}

// Creates every folder above the target. If that fails, the returned path is empty and the error
// is recorded against the relative name.
QString Uscita::prepara(const QString& relativo) {
    const QString pieno = radice_ + relativo;
    if (!QDir().mkpath(QFileInfo(pieno).absolutePath())) {
        errori_ << QStringLiteral("cannot create the folder of %1").arg(relativo);
        return {};
    }
    return pieno;
}

QString Uscita::salvaImmagine(const QImage& img, const QString& relativo) {
    // The name on disk, not the name the caller gave, is both the file written and the entry
    // recorded in scritti_.
    const QString rel = NomeSuDisco(relativo);
    const QString pieno = prepara(rel);
    if (pieno.isEmpty()) return {};
    QImageWriter w(pieno, "png");
    w.setQuality(25);  // for PNG this is the zlib effort: lower is smaller
    if (!w.write(img)) {
        errori_ << QStringLiteral("%1: %2").arg(rel, w.errorString());
        return {};
    }
    scritti_ << rel;
    return pieno;
}

QString Uscita::salvaJpeg(const QImage& img, const QString& relativo, int qualita) {
    const QString pieno = prepara(relativo);
    if (pieno.isEmpty()) return {};
    QImageWriter w(pieno, "jpeg");
    w.setQuality(qualita);
    // Conversion to RGB32 drops any alpha channel before JPEG encoding.
    if (!w.write(img.convertToFormat(QImage::Format_RGB32))) {
        errori_ << QStringLiteral("%1: %2").arg(relativo, w.errorString());
        return {};
    }
    scritti_ << relativo;
    return pieno;
}

QString Uscita::salvaDati(const QByteArray& dati, const QString& relativo) {
    const QString pieno = prepara(relativo);
    if (pieno.isEmpty()) return {};
    // QSaveFile writes to a temporary file and replaces the target only on commit(). A short write
    // or a failed commit leaves any earlier file in place.
    QSaveFile f(pieno);
    if (!f.open(QIODevice::WriteOnly) || f.write(dati) != dati.size() || !f.commit()) {
        errori_ << QStringLiteral("%1: cannot write").arg(relativo);
        return {};
    }
    scritti_ << relativo;
    return pieno;
}

}  // namespace corvana::assets
