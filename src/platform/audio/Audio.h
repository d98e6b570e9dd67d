#pragma once
// Sound switches shared by the music and the crowd-sound players. Players
// register how they stop; FermaAudio stops them all.
#include <QString>
#include <functional>
#include <memory>

namespace corvana {
// True when the machine has an audio output; without one the game is silent.
bool AudioDisponibile();
void RegistraArrestoAudio(std::function<void()> ferma);
void FermaAudio();

// One sound player: opens a file and plays it in the background; closing
// stops it. Without an audio output every operation does nothing and
// `suona()` is false. Volume levels run from 0 (silent) to 10000.
class LettoreAudio {
public:
    LettoreAudio();
    ~LettoreAudio();
    LettoreAudio(const LettoreAudio&) = delete;
    LettoreAudio& operator=(const LettoreAudio&) = delete;

    void apriESuona(const QString& percorso);
    void chiudi();
    bool suona() const;
    void impostaVolume(int livello);
    int volume() const { return volume_; }
    QString file() const { return file_; }

private:
    struct Dati;
    std::unique_ptr<Dati> d_;
    int volume_ = 10000;
    QString file_;
};
}  // namespace corvana
