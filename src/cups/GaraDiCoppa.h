#pragma once
// A cup's game as the cups' rounds read it from the calendar: the clubs, the
// points and, for who reads it, the date.
#include "platform/base/Data.h"

namespace corvana {

struct GaraDiCoppa {
    int casa = 0, ospiti = 0, pf = 0, ps = 0;
    Data data;
    int vincitore() const { return pf > ps ? casa : ospiti; }
    bool giocata() const { return pf != ps; }
};

}  // namespace corvana
