#pragma once
// Helpers shared by the tests: a temporary installation folder and the paths
// of the built game.
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace corvana::test {

// A throw-away installation folder with DATA/, Graphics/ and Sound/. With
// `conBase`, the built DATA/BASE.vrn is copied in. The game's installation
// folder points at it for the life of the object.
class CartellaGioco {
public:
    explicit CartellaGioco(bool conBase = false);
    ~CartellaGioco();
    QString percorso() const;  // with trailing "/"
    QString file(const QString& relativo) const;
    void scrivi(const QString& relativo, const QByteArray& contenuto) const;
    // Copies the built game's pictures (build/game/Graphics) in, for screenshots.
    void copiaGrafica() const;
    // The same pictures reached through a link, without copying them (they
    // are only read).
    void collegaGrafica() const;

private:
    QTemporaryDir dir_;
    QString precedente_;
};

QString CartellaGiocoCostruita();  // build/game/
// Whether the game's installation folder is one a test set: set, and not
// the folder with none of the game's files that a CartellaGioco leaves when
// there was none before it.
bool CartellaGiocoDelTest();
QString SorgenteProgetto();  // the source tree

}  // namespace corvana::test
