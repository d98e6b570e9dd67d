// Joins every test binary: a hook of the game reached unset (reported on the
// category "corvana.collegamenti") fails the test that reached it, unless
// the test expects it (test::AgganciMancantiAttesi). The report still goes
// where it went, so a test that reads stderr finds it.
#include "support/AgganciDiProva.h"

#include <QMessageLogContext>
#include <QString>
#include <cstring>
#include <gtest/gtest.h>

namespace {

QtMessageHandler precedente = nullptr;

void vigila(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
    if (tipo == QtCriticalMsg && contesto.category && std::strcmp(contesto.category, "corvana.collegamenti") == 0 &&
        !corvana::test::AgganciMancantiAttesi::attivi())
        ADD_FAILURE() << "a hook of the game was reached unset: " << testo.toStdString();
    if (precedente) precedente(tipo, contesto, testo);
}

class VigilanzaAgganci : public ::testing::Environment {
public:
    void SetUp() override { precedente = qInstallMessageHandler(vigila); }
    void TearDown() override { qInstallMessageHandler(precedente); }
};

[[maybe_unused]] ::testing::Environment* const vigilanza = ::testing::AddGlobalTestEnvironment(new VigilanzaAgganci);

}  // namespace
