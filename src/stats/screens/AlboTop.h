#pragma once
// The most-titled clubs: a competition's winners by number of titles, seven
// to a page from the top; ten buttons choose the competition. Opened from the
// history submenu, always on Serie A.
#include "stats/AlboOnore.h"
#include "stats/screens/PaginaStoria.h"

class QLabel;

namespace corvana {

class AlboTop : public PaginaStoria {
    Q_OBJECT
public:
    explicit AlboTop(QWidget* parent = nullptr);
    // A competition button: its clubs from the first.
    void Scegli(const QString& codice);
    const QString& codice() const { return codice_; }
    const std::vector<RigaAlboTop>& righe() const { return righe_; }

    QLabel* TitoloComp = nullptr;
    std::array<PulsanteImmagine*, 10> Pulsanti{};
    std::array<QLabel*, 7> Vitt{}, Squadra{}, CIT{};
    std::array<Immagine*, 7> Img{}, Flag{};

protected:
    void Carica() override;

private:
    QString codice_;
    std::vector<RigaAlboTop> righe_;
};

}  // namespace corvana
