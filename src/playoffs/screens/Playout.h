#pragma once
// The play-out screen: the two rounds of one B1 or B2 group, the first on the
// left, the second on the right (before it exists, the clubs placed 14th and
// 13th wait there). It opens on the user's group; the B1 and B2 buttons pick
// another. Continue takes the user back to the desk. It only reads.
#include <QWidget>
#include <array>

class QLabel;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class Playout : public QWidget {
    Q_OBJECT
public:
    explicit Playout(QWidget* parent = nullptr);
    void Carica(const QString& girone);  // "B1A" … "B2D"
    void Continua();
    QString girone() const { return girone_; }

    QLabel* TitoloVerde = nullptr;
    QLabel* TitoloOmbra = nullptr;
    PulsanteImmagine *SSCommand10 = nullptr, *Command3 = nullptr, *Image5 = nullptr;
    std::array<QLabel*, 4> PtCas{}, PtOsp{}, lblCasa{}, lblLocCasa{}, lblOspiti{}, lblLocOspiti{}, Serie{};
    std::array<Immagine*, 4> CasaImg{}, OspiImg{};

private:
    void scegli(PulsanteImmagine* pulsante, const char* picker, const QString& livello);
    QString girone_;
    bool chiuso_ = false;
};

}  // namespace corvana
