#pragma once
// A small player of the action descriptions in Graphics/Azioni (<name>.json):
// half a court, the positions of two groups of five and the ball, frame by
// frame at the description's pace. It reports the frame shown and the frame
// count, and signals the end of the description. A description that cannot
// be read plays nothing and ends at once; a player that is never told to
// stop does not run past its last frame.
#include "platform/ui/Bordo.h"

#include <QJsonArray>
#include <QTimer>
#include <QWidget>

namespace corvana {

class Animazione : public ConBordo<QWidget> {
    Q_OBJECT
public:
    explicit Animazione(QWidget* parent = nullptr);
    // Loads a description by its path; false (and nothing to play) when the
    // file is missing or not a description.
    bool carica(const QString& percorso);
    void avvia();
    void ferma();
    int fotogramma() const { return fotogramma_; }
    int fotogrammi() const { return static_cast<int>(frames_.size()); }
    bool inCorso() const { return timer_.isActive(); }
    // Frames per second times this factor (tests play fast).
    static void impostaAccelerazione(double f);

Q_SIGNALS:
    void finito();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void avanza();
    QPointF punto(const QJsonArray& a) const;
    QJsonArray frames_;
    int fotogramma_ = 0;
    double fps_ = 12;
    double lunghezza_ = 14, larghezza_ = 15;
    QPointF canestro_{1.2, 7.5};
    QTimer timer_;
};

}  // namespace corvana
