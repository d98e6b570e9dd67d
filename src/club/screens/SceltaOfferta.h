#pragma once
// A screen of five offers of which the player signs one: a picture button
// per offer (the highlighted one is the offer Continue signs, where the
// screen highlights one before a click), a column of
// amounts per kind of payment, a note and Continue. The technical sponsor
// and the TV rights are such screens.
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QLabel;

namespace corvana {

class PulsanteImmagine;

class SceltaOfferta : public QWidget {
    Q_OBJECT
public:
    int scelta() const { return scelta_; }
    void Scegli(int offerta);  // a click on an offer's button
    void Continua();

    std::array<PulsanteImmagine*, 5> SSRibbon1{};
    QLabel* Label1;
    PulsanteImmagine* SSCommand10;

protected:
    // `colonne`: the heading of each column of amounts; `evidenziata`: the
    // picture of the highlighted offer's button; `firma` signs an offer.
    SceltaOfferta(QWidget* parent, const QString& sfondo, const QStringList& colonne, const QString& nota, const QString& evidenziata,
                  std::function<void(int)> firma);
    // The amounts of the offers (one column each), the selected offer and
    // whether the choice is locked; `evidenzia` false: the selected offer is
    // not drawn as chosen until the player clicks an offer (no contract is
    // signed yet, and a highlighted offer reads as the signed one).
    void Mostra(const std::vector<std::vector<double>>& importi, int scelta, bool bloccata, bool evidenzia = true);
    std::vector<std::array<QLabel*, 5>> colonne_;

private:
    void Evidenzia_Scelta();
    QString evidenziata_;
    std::function<void(int)> firma_;
    int scelta_ = 0;
    bool evidenzia_ = true;
    bool chiuso_ = false;
};

}  // namespace corvana
