#include "platform/audio/Audio.h"

#include <vector>
#ifdef CORVANA_HAS_MULTIMEDIA
#include <QAudioDevice>
#include <QMediaDevices>
#endif

namespace corvana {

namespace {
std::vector<std::function<void()>>& arresti() {
    static std::vector<std::function<void()>> a;
    return a;
}
}  // namespace

bool AudioDisponibile() {
#ifdef CORVANA_HAS_MULTIMEDIA
    return !QMediaDevices::audioOutputs().isEmpty();
#else
    return false;
#endif
}

void RegistraArrestoAudio(std::function<void()> ferma) { arresti().push_back(std::move(ferma)); }

void FermaAudio() {
    for (auto& f : arresti())
        if (f) f();
}

}  // namespace corvana
