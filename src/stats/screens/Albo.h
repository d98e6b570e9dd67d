#pragma once
// The roll of honour: a competition's winners year by year, fifteen to a
// page, opening on the latest; ten buttons choose the competition. Opened
// from the history submenu and from a winner's news item, always on Serie A.
#include "stats/AlboOnore.h"
#include "stats/screens/PaginaStoria.h"

class QLabel;

namespace corvana {

class Albo : public PaginaStoria {
    Q_OBJECT
public:
    explicit Albo(QWidget* parent = nullptr);
    // A competition button: its winners, on their last page.
    void Scegli(const QString& codice);
    const QString& codice() const { return codice_; }
    const std::vector<RigaAlbo>& righe() const { return righe_; }

    QLabel* Label1 = nullptr;  // the competition's title
    std::array<PulsanteImmagine*, 10> Pulsanti{};
    std::array<QLabel*, 15> Anno{}, A{};
    std::array<Immagine*, 15> Flag{}, Logo{};

protected:
    void Carica() override;

private:
    QString codice_;
    std::vector<RigaAlbo> righe_;
};

}  // namespace corvana
