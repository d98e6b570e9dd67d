#include "engine/screens/AzioneGara.h"
#include "frame/screens/Attesa.h"
#include "frame/screens/Musica.h"
#include "frame/screens/SchermiFrame.h"
#include "nationals/screens/SchermiNazionali.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Animazione.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Modale.h"
#include "support/AppSchermi.h"
#include "support/StatiRegistrati.h"

#include <gtest/gtest.h>

using namespace corvana;

namespace {

// The screens' and the widgets' own process state goes back with the same
// one reset: the screens registered, the music and its playlist, the groups
// the pickers and the national calendar show, the progress window, the live
// action's timings, the animations' speed, the asked exit, the missing
// pictures' log, the sound's stops; each in every part, compared with a
// fresh one.
TEST(ResetStato, PutsTheScreensAndWidgetsStateBack) {
    // Their files join this program, registrations and all.
    [[maybe_unused]] volatile const void* collegati[] = {reinterpret_cast<const void*>(&AvviaMusica),
                                                         reinterpret_cast<const void*>(&RegistraSchermiFrame),
                                                         reinterpret_cast<const void*>(&RegistraSchermiNazionali),
                                                         reinterpret_cast<const void*>(&progressoGui),
                                                         reinterpret_cast<const void*>(&AzioneGara::impostaTempi),
                                                         reinterpret_cast<const void*>(&Animazione::impostaAccelerazione),
                                                         reinterpret_cast<const void*>(&UscitaRichiesta),
                                                         reinterpret_cast<const void*>(&ImmaginiMancanti),
                                                         reinterpret_cast<const void*>(&FermaAudio)};
    test::Applicazione();  // the music's probe makes its frame, players and timers
    test::ControllaStatiRegistrati({"registroSchermi", "musica", "playlist", "ultimoGirone", "lettereGirone", "progressoGui", "tempiAzione",
                                    "accelerazione", "uscitaRichiesta", "immaginiMancanti", "arrestiAudio"});
}

}  // namespace
