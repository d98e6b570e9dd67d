#pragma once
// The display preferences live with the day driver (matchday/Preferenze.h):
// one set of flags, one loader. This header keeps the career code's name.
#include "matchday/Preferenze.h"

namespace corvana {
using Preferenze = FlagPreferenze;
}
