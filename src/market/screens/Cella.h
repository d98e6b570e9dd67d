#pragma once
// A text cell of the market's lists: a left click chooses its row, a right
// click opens the card of what it names.
#include <QLabel>

namespace corvana {

class Cella : public QLabel {
    Q_OBJECT
public:
    explicit Cella(QWidget* parent);

Q_SIGNALS:
    void sinistro();
    void destro();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// Colours of a list row: the chosen one, the others, a greyed one.
inline const char* kColoreNormale = "color: white;";
inline const char* kColoreEvidenza = "color: #FFB347; font-weight: bold;";
inline const char* kColoreSpento = "color: #808080;";

}  // namespace corvana
