// A source built to take the edge (read by Bordi/Aggirati, tests/core/
// BordiTest.cpp; every line the check must name is marked): raw connects,
// each after a text or a comment that holds what opens or closes a comment,
// a quote or a character the check must read past; and what only looks
// like a connect, inside a text or a comment, that it must not take for one.
#include <QObject>
#include <QTimer>

namespace prova_bordi {

int Legature(QObject* a, QObject* b) {
    const char* apre = "/*";
    QObject::connect(a, &QObject::destroyed, b, &QObject::deleteLater);  // flagged
    const char* chiude = "*/ QObject::connect(a, b)";
    QObject::connect(a, &QObject::objectNameChanged, b, [] {});  // flagged
    // what follows a text on its own line
    // clang-format off
    const char* riga = "//"; QObject::connect(a, &QObject::destroyed, b, [] {});  // flagged
    // clang-format on
    const char* virgolette = "\"/*";
    QTimer::singleShot(0, b, [] {});  // flagged
    const char* grezzo = R"x(/* " )" connect( // )x";
    QMetaObject::invokeMethod(b, [] {});  // flagged
    const char* suRighe = R"(
        QObject::connect(a, b);
        /* )";
    QObject::connect(b, &QObject::destroyed, a, [] {});  // flagged
    const char16_t* largo = u"/*";
    QObject::connect(a, &QObject::destroyed, b, [] {});  // flagged
    const char quota = '"', apice = '\'', barra = '/', stella = '*';
    QObject::connect(b, &QObject::objectNameChanged, a, [] {});  // flagged
    // clang-format off
    const int grande = 1'000'000; QObject::connect(a, &QObject::destroyed, b, [] {});  // flagged
    // clang-format on
    // it's a comment, /* and all, "quoted", connect( too
    QObject::connect(b, &QObject::destroyed, b, [] {});                       // flagged
    /* a block " ' // */ QObject::connect(a, &QObject::destroyed, a, [] {});  // flagged
    /* over lines, connect(
       QObject::connect(a, b); */
    const char* nome = "connect(SLOT(x))";
    return static_cast<int>(sizeof apre + sizeof chiude + sizeof riga + sizeof virgolette + sizeof grezzo + sizeof suRighe + sizeof largo +
                            quota + apice + barra + stella + grande + sizeof nome);
}

}  // namespace prova_bordi
