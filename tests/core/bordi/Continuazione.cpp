// A source built to take the edge (read by Bordi/Aggirati, tests/core/
// BordiTest.cpp; every line the check must name is marked): a future's
// continuations, which Qt runs with no edge when the future ends, with a
// context object or without.
#include <QFuture>
#include <QObject>

namespace prova_bordi {

void Continuazioni(QFuture<int> futuro, QObject* contesto) {
    futuro.then([](int) {});                        // flagged
    futuro.then(contesto, [](int) {});              // flagged
    futuro.onCanceled(contesto, [] { return 0; });  // flagged
    futuro
        .onFailed([] { return 0; })                  // flagged
        .then(QtFuture::Launch::Async, [](int) {});  // flagged
}

}  // namespace prova_bordi
