#pragma once
// The background music and the crowd sound: the music timer starts the next
// track when none plays, a pop-up shows its artist and title, the pre-match
// screen fades the music out and loops the six crowd sounds. Everything runs
// on timers; nothing waits. Without an audio output the game is silent.
#include <QObject>

class QWidget;

namespace corvana {

class LettoreAudio;

// Builds the playlist and starts the first track (when the sound is on);
// `frame` owns the players and their timers.
void AvviaMusica(QWidget* frame);
// The side bar's sound switch: off stops music and crowd; on lets the music
// timer start a track at its next tick.
void CambiaSuono();
// For the pre-match screen and the day driver.
void SfumaMusica();
void MescolaFolla();
void SuonaFolla();
void FermaFolla();
// The players (for tests; nullptr before AvviaMusica).
LettoreAudio* LettoreMusica();
LettoreAudio* LettoreFolla();
int IndiceFolla();

}  // namespace corvana
