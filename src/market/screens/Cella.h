#pragma once
// A text cell of the market's lists: a left click chooses its row, a right
// click opens the card of what it names. Its screen's font is its own, whole,
// and its colour its palette's (platform/ui/Carattere.h): a plate's sheet
// set on it (a tab) changes neither its family nor its size.
#include "platform/ui/Bordo.h"

#include <QLabel>

namespace corvana {

class Cella : public ConBordo<QLabel> {
    Q_OBJECT
public:
    // How a row's cell is drawn: as the others (white), chosen (orange,
    // bold) or greyed (a player already in a negotiation).
    enum class Aspetto { Normale, Scelta, Spenta };

    // A cell drawn as the others.
    explicit Cella(QWidget* parent);
    void aspetto(Aspetto a);

Q_SIGNALS:
    void sinistro();
    void destro();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

}  // namespace corvana
