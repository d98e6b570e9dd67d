#pragma once
// The five series buttons (A, A2, B1, B2, C1) of the league screens and the
// group pickers behind B1, B2 and C1: a press gives the code to show.
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

namespace corvana {

class Immagine;

class SelettoreSerie : public QWidget {
    Q_OBJECT
public:
    // `scelta` receives the code ("A", "A2", "B1A", "B2C", "C1H" …).
    SelettoreSerie(Qt::Orientation verso, std::function<void(const QString&)> scelta, QWidget* parent = nullptr);
    // Button 0-4; a picker's letter (or none when it was closed) for 2-4.
    void premi(int pulsante, const QString& lettera = {});
    std::array<Immagine*, 5> Pulsanti{};

private:
    std::function<void(const QString&)> scelta_;
};

// The code a button writes, with the picker's letter.
QString CodiceSelettore(int pulsante, const QString& lettera);

}  // namespace corvana
