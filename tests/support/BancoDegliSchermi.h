#pragma once
// The main frame over every screen of the game, on the small career of the
// real base, as the sweeps and the tests of what a screen tells open them.
#include "app/Registrazione.h"
#include "core/Staff.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/Schermi.h"
#include "matchday/CollegaGioco.h"
#include "platform/base/Orologio.h"
#include "support/AgganciDiProva.h"
#include "support/AppSchermi.h"
#include "support/FixtureCarriera.h"
#include "support/FixtureSchermi.h"

#include <QDateTime>
#include <memory>
#include <optional>

namespace corvana::test {

// The small career of the real base the screens are opened on: its
// pictures, the game's clock at `adesso` from here on where it is given, the
// game's hooks, every screen of the game registered on a test desk, the
// staff loaded, the career made ready (`prepara`), then the main frame over
// the desk, what the player is told in the game's own message box. The desk
// and the hooks as they were, once it goes.
struct BancoDegliSchermi {
    explicit BancoDegliSchermi(void (*prepara)(FixtureCarriera&) = nullptr, std::optional<QDateTime> adesso = {})
        : fx([] {
              FixtureCarriera::Opzioni o;
              o.baseCostruita = true;
              return o;
          }()) {
        fx.cartella().collegaGrafica();
        if (adesso) ImpostaAdesso(*adesso);
        desk.emplace();
        CollegaLogicaGioco();
        RegistraTuttiGliSchermi();
        CaricaStaff();
        if (prepara) prepara(fx);
        frame = FrameSulDesk(1024);
        CollegaPorteGui();
    }
    ~BancoDegliSchermi() {
        frame.reset();
        RegistroSchermi::istanza().impostaDesk(desk->desk());
        RicollegaLogica();
        Elabora();
    }
    BancoDegliSchermi(const BancoDegliSchermi&) = delete;
    BancoDegliSchermi& operator=(const BancoDegliSchermi&) = delete;

    FixtureCarriera fx;
    std::optional<DeskDiProva> desk;
    std::unique_ptr<MDIMain> frame;
};

}  // namespace corvana::test
