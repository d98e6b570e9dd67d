#pragma once
// The two half-season cups' result screens: FinalEight (the Serie A cup's
// quarter-finals, semi-finals and final) and FinalFour (the second level's
// semi-finals and final). Each reads the current season's games once, when
// it opens; Continue gives the desk back.
#include <QWidget>
#include <array>

class QLabel;

namespace corvana {

class PulsanteImmagine;

class TabelloneCoppa : public QWidget {
    Q_OBJECT
public:
    void Continua();

    std::array<QLabel*, 4> Quarto{}, QuartoPt{};  // FinalEight only
    std::array<QLabel*, 3> Semi{}, SemiPt{};      // 2: the final
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    PulsanteImmagine* SSCommand10 = nullptr;

protected:
    TabelloneCoppa(QWidget* parent, bool quarti);

private:
    bool chiuso_ = false;
};

class FinalEight : public TabelloneCoppa {
    Q_OBJECT
public:
    explicit FinalEight(QWidget* parent = nullptr);
};

class FinalFour : public TabelloneCoppa {
    Q_OBJECT
public:
    explicit FinalFour(QWidget* parent = nullptr);
};

}  // namespace corvana
