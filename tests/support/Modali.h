#pragma once
// For screen tests: answers a modal dialog the way the player does, from the
// event loop, once it shows. A zero-interval timer looks for the dialog of
// the wanted kind among the modal windows and runs the answer on it (a click
// on one of its buttons), then stops; no wall-clock wait is involved.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace corvana::test {

class RispostaModale {
public:
    template <class D>
    static std::unique_ptr<RispostaModale> quando(std::function<void(D*)> risposta) {
        auto r = std::unique_ptr<RispostaModale>(new RispostaModale);
        RispostaModale* self = r.get();
        QObject::connect(&r->timer_, &QTimer::timeout, [self, risposta] {
            auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            self->timer_.stop();
            ++self->risposte_;
            risposta(d);
        });
        r->timer_.start();
        return r;
    }
    int risposte() const { return risposte_; }  // 1 once answered

private:
    RispostaModale() { timer_.setInterval(0); }
    QTimer timer_;
    int risposte_ = 0;
};

}  // namespace corvana::test
