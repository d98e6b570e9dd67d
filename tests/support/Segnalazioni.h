#pragma once
// The reports of a draw of the game's generator where the game only shows
// (the log's category "corvana.casuale"), read by a test that makes one on
// purpose: while a Segnalazioni stands they are kept, at the level they were
// made at, and nothing reaches the log (nor fails the test) meanwhile.
#include <QLatin1String>
#include <QMessageLogContext>
#include <QString>
#include <QStringList>
#include <cstring>

namespace corvana::test {

class Segnalazioni {
public:
    Segnalazioni() { precedente_ = qInstallMessageHandler(registra); }
    ~Segnalazioni() {
        qInstallMessageHandler(precedente_);
        testi().clear();
    }
    Segnalazioni(const Segnalazioni&) = delete;
    Segnalazioni& operator=(const Segnalazioni&) = delete;
    static QStringList& testi() {
        static QStringList t;
        return t;
    }

private:
    static void registra(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
        if (contesto.category && std::strcmp(contesto.category, "corvana.casuale") == 0)
            testi() << (tipo == QtCriticalMsg ? QStringLiteral("critico: ") : QStringLiteral("altro: ")) + testo;
    }
    QtMessageHandler precedente_ = nullptr;
};

// The report of a draw of the game's while `cosa` was only being shown.
inline QString Segnalazione(const QString& cosa) {
    return QStringLiteral("critico: Estrazione dal generatore del gioco mentre si mostra soltanto (%1): presa dal generatore della vista")
        .arg(cosa);
}

}  // namespace corvana::test
