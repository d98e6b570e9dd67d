#pragma once
// Writes the drawn files under the installation folder. A picture that the
// game names .gif, .jpg or .ico is stored as a .png of the same stem (the
// game's resolver serves it); portraits stay real JPEG files.
#include <QImage>
#include <QString>
#include <QStringList>

namespace corvana::assets {

class Uscita {
public:
    explicit Uscita(const QString& radice);
    // Stores `img` for the game's relative name; returns the path written or empty on failure.
    QString salvaImmagine(const QImage& img, const QString& relativo);
    QString salvaJpeg(const QImage& img, const QString& relativo, int qualita = 88);
    QString salvaDati(const QByteArray& dati, const QString& relativo);

    const QStringList& scritti() const { return scritti_; }
    const QStringList& errori() const { return errori_; }
    QString radice() const { return radice_; }
    // The name on disk for a game name ("Graphics/Button/ok.gif" -> ".../ok.png").
    static QString NomeSuDisco(const QString& relativo);

private:
    QString prepara(const QString& relativo);
    QString radice_;
    QStringList scritti_;
    QStringList errori_;
};

}  // namespace corvana::assets
