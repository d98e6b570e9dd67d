#pragma once
// The game's clock: the time of the real world the game writes and shows,
// which is the save stamp alone (a career's last time on the desk, written
// by the desk, the hand-over to it and a new career, and shown by the load
// list). It is the system's clock until a test sets it: a set clock stands
// still and moves only as the test moves it, so that whether two desks fall
// in the same second (the later one writes no stamp) is the test's to say,
// never the machine's speed. Process state: ResetStato gives the system's
// clock back.
//
// Not on it: what measures a duration (the simulator's timings, the tools')
// uses a steady clock; the generator's seed (Casuale.h) is drawn from the
// system's clocks, a seed and no time; the files' listings (Percorsi.cpp)
// compare the system's time with the file system's own.
#include <QDateTime>
#include <optional>

namespace corvana {
// The time now: the system's, or where the test set it.
QDateTime Adesso();
// The clock set at `ora`, standing still there; nullopt gives it back to
// the system.
void ImpostaAdesso(std::optional<QDateTime> ora);
// Whether a test set the clock.
bool AdessoImpostato();
// A set clock moved on by `secondi`; the system's moves on its own and is
// left alone.
void AvanzaAdesso(qint64 secondi);
}  // namespace corvana
