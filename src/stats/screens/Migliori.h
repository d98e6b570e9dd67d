#pragma once
// The statistics leaders: the ten best players or clubs of a competition in
// one of ten categories. Category buttons along the top, competition buttons
// along the bottom (three of them ask for a group first), the players/clubs
// toggle on the right; a right click on a name opens its card. Opened from
// the competitions submenu (in national mode it shows the running
// tournament and has no competition buttons).
#include "platform/ui/Bordo.h"
#include "stats/ClassificheMigliori.h"

#include <QWidget>
#include <array>

class QFrame;
class QLabel;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class Migliori : public ConBordo<QWidget> {
    Q_OBJECT
public:
    explicit Migliori(QWidget* parent = nullptr);

    // The user's choices, as the buttons make them.
    void Categoria(int k);                    // a category button
    void Competizione(const QString& serie);  // A, A2, EUR, ULE
    void Livello(const QString& livello);     // B1, B2, C1: asks for the group
    void CambiaTipo();                        // players <-> clubs
    void Chiudi();
    // A right click on the name of row i.
    void SchedaRiga(int i);

    const QString& serie() const { return serie_; }
    int categoria() const { return categoria_; }
    bool individuale() const { return individuale_; }
    const ClassificaMigliori& classifica() const { return classifica_; }

    QLabel* TitoloVerde = nullptr;
    QLabel* TitoloOmbra = nullptr;
    std::array<PulsanteImmagine*, 10> Stat{};
    Immagine* Tipo = nullptr;
    Immagine* SSCommand10 = nullptr;
    std::array<QLabel*, 3> Tit{};
    std::array<Immagine*, 20> Flag{};
    std::array<QLabel*, 10> Label1{}, Label2{}, Label3{}, Label4{}, lblSquadra{};
    std::array<Immagine*, 10> Logo{};
    PulsanteImmagine *Command1 = nullptr, *Command2 = nullptr, *cmdEuro = nullptr, *cmdUleb = nullptr;
    PulsanteImmagine *Command6 = nullptr, *Command7 = nullptr, *ImageC1 = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;
    bool filtra(QObject* o, QEvent* e) override;

private:
    void ricarica();
    void mostra();
    QString serie_ = QStringLiteral("A");
    QString titolo_;
    int categoria_ = 3;
    bool individuale_ = true;
    ClassificaMigliori classifica_;
};

}  // namespace corvana
