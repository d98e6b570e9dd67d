#pragma once
// The one set-up of screen tests on the game's main frame. FixtureSchermi
// starts every case from the process state as it started (ResetStato()),
// shows the frame with the frame's screens registered and the ports wired as
// in the game except messages, which the autopilot records, and resets the
// state again once the case and its own fixtures are gone. A case that
// builds its career in its fixture's members finds it in place: the reset
// runs before them and after them.
#include "core/Autopilota.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/Schermi.h"
#include "frame/screens/SchermiFrame.h"
#include "matchday/screens/SchermiGiornata.h"
#include "platform/base/Stato.h"
#include "support/AppSchermi.h"

#include <QDialog>
#include <gtest/gtest.h>
#include <memory>

namespace corvana::test {

// The main frame shown, the desk of the screens it opens, and rebuilt.
inline std::unique_ptr<MDIMain> FrameSulDesk(int altezza = 800) {
    auto frame = std::make_unique<MDIMain>();
    frame->resize(1280, altezza);
    frame->show();
    RegistroSchermi::istanza().impostaDesk(frame->desk());
    frame->AggiornaPannelli();
    return frame;
}

class FixtureSchermi : public ::testing::Test {
protected:
    explicit FixtureSchermi(int altezza = 800) : altezza_(altezza) {
        Applicazione();
        ResetStato();
    }
    ~FixtureSchermi() override {
        ResetStato();
        Elabora();
    }
    void SetUp() override { apriFrame(); }
    void TearDown() override { chiudiFrame(); }
    // The frame without a rebuild, the frame's and the match day's screens
    // and hooks, and the ports.
    void apriFrame() {
        frame = std::make_unique<MDIMain>();
        frame->resize(1280, altezza_);
        frame->show();
        porte().schermi = &RegistroSchermi::istanza();
        porte().messaggi = &autopilota();
        RegistraSchermiFrame();
        RegistraSchermiGiornata();
    }
    void chiudiFrame() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(w)) w->close();
        frame.reset();
        porte() = Porte{};
        Elabora();
    }
    // The one visible screen of that name on the frame's desk, or nullptr.
    QWidget* schermo(const QString& nome) {
        Elabora();
        for (QWidget* w : frame->desk()->findChildren<QWidget*>(nome, Qt::FindDirectChildrenOnly))
            if (w->isVisible()) return w;
        return nullptr;
    }
    std::unique_ptr<MDIMain> frame;

private:
    int altezza_;
};

}  // namespace corvana::test
