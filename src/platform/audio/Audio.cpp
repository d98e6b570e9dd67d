/*
 * Keeps a shared list of stop callbacks that FermaAudio runs in turn, and wraps a Qt media player
 * behind LettoreAudio. The Qt objects exist only when the build has multimedia support and the
 * machine reports an audio output. Otherwise every player method returns early, and the stored
 * volume and file name are all that change.
 */
#include "platform/audio/Audio.h"
#include "platform/base/Stato.h"

#include <QUrl>
#include <vector>
#ifdef CORVANA_HAS_MULTIMEDIA
#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#endif

namespace corvana {

namespace {
// A function-local static, built on its first call, so a registration made during another static's
// initialisation still finds the list.
std::vector<std::function<void()>>& arresti() {
    static std::vector<std::function<void()>> a;
    return a;
}
// Each start of the music adds its stop.
const AzzeraStato azzeraArresti(
    "arrestiAudio", [] { arresti().clear(); }, [] { arresti().push_back([] {}); },
    [] { return ConfrontaParti({"arresti"}, std::tie(arresti()), std::tuple(std::vector<std::function<void()>>{})); });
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
    // Callbacks run in registration order, and empty ones are skipped.
    for (auto& f : arresti())
        if (f) f();
}

struct LettoreAudio::Dati {
#ifdef CORVANA_HAS_MULTIMEDIA
    std::unique_ptr<QAudioOutput> uscita;
    std::unique_ptr<QMediaPlayer> lettore;
#endif
};

LettoreAudio::LettoreAudio() : d_(std::make_unique<Dati>()) {
#ifdef CORVANA_HAS_MULTIMEDIA
    // Without an output both pointers stay null, which is the test every other method makes before
    // touching Qt.
    if (AudioDisponibile()) {
        d_->uscita = std::make_unique<QAudioOutput>();
        d_->lettore = std::make_unique<QMediaPlayer>();
        d_->lettore->setAudioOutput(d_->uscita.get());
    }
#endif
}

LettoreAudio::~LettoreAudio() { chiudi(); }

void LettoreAudio::apriESuona(const QString& percorso) {
    file_ = percorso;
#ifdef CORVANA_HAS_MULTIMEDIA
    if (!d_->lettore) return;
    // The 0–10000 level maps linearly onto Qt's 0–1 range, so 5000 becomes 0.5.
    d_->uscita->setVolume(static_cast<float>(volume_) / 10000.0f);
    d_->lettore->setSource(QUrl::fromLocalFile(percorso));
    d_->lettore->play();
#endif
}

void LettoreAudio::chiudi() {
#ifdef CORVANA_HAS_MULTIMEDIA
    if (d_ && d_->lettore) {
        d_->lettore->stop();
        d_->lettore->setSource(QUrl());
    }
#endif
    // Cleared even when no player exists, matching apriESuona, which stores the path before
    // checking for a player.
    file_.clear();
}

bool LettoreAudio::suona() const {
#ifdef CORVANA_HAS_MULTIMEDIA
    return d_->lettore && d_->lettore->playbackState() == QMediaPlayer::PlayingState;
#else
    return false;
#endif
}

void LettoreAudio::impostaVolume(int livello) {
    volume_ = std::clamp(livello, 0, 10000);
#ifdef CORVANA_HAS_MULTIMEDIA
    if (d_->uscita) d_->uscita->setVolume(static_cast<float>(volume_) / 10000.0f);
#endif
}

}  // namespace corvana
