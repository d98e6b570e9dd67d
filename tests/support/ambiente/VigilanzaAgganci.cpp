// Joins every test binary: a hook of the game reached unset (reported on the
// category "corvana.collegamenti"), a screen's parameter that the screen
// does not name or cannot read ("corvana.schermi") or a draw of the game's
// generator where the game only shows ("corvana.casuale") fails the test that
// caused it, unless the test expects it (test::ErroriInterniAttesi). The
// report still goes where it went, so a test that reads stderr finds it.
#include "support/AgganciDiProva.h"

#include <QMessageLogContext>
#include <QString>
#include <cstring>
#include <gtest/gtest.h>

namespace {

QtMessageHandler precedente = nullptr;

bool errore(const QMessageLogContext& contesto, const char* categoria) {
    return contesto.category && std::strcmp(contesto.category, categoria) == 0;
}

void vigila(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
    if (tipo == QtCriticalMsg && !corvana::test::ErroriInterniAttesi::attivi()) {
        if (errore(contesto, "corvana.collegamenti")) ADD_FAILURE() << "a hook of the game was reached unset: " << testo.toStdString();
        if (errore(contesto, "corvana.schermi")) ADD_FAILURE() << "a screen's parameters are not its own: " << testo.toStdString();
        if (errore(contesto, "corvana.casuale"))
            ADD_FAILURE() << "a draw of the game's generator where the game only shows: " << testo.toStdString();
    }
    if (precedente) precedente(tipo, contesto, testo);
}

class VigilanzaAgganci : public ::testing::Environment {
public:
    void SetUp() override { precedente = qInstallMessageHandler(vigila); }
    void TearDown() override { qInstallMessageHandler(precedente); }
};

[[maybe_unused]] ::testing::Environment* const vigilanza = ::testing::AddGlobalTestEnvironment(new VigilanzaAgganci);

}  // namespace
