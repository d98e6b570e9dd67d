#pragma once
// The check of the one reset, driven by its registry: every registered
// holder of process state starts as a new process has it, is changed by its
// own probe, and is put back by ResetStato(); the holders named in `attesi`
// are registered (one taken out of the reset fails by its name).
#include "platform/base/Stato.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <set>
#include <string>

namespace corvana::test {

inline void ControllaStatiRegistrati(std::initializer_list<const char*> attesi) {
    ResetStato();
    std::set<std::string> nomi;
    for (const StatoRegistrato& s : StatiRegistrati()) {
        EXPECT_TRUE(nomi.insert(s.nome).second) << s.nome << " is registered twice";
        EXPECT_TRUE(s.nuovo()) << s.nome << " is not as a new process has it after the reset";
        s.sporca();
        EXPECT_FALSE(s.nuovo()) << s.nome << ": its probe changed nothing";
    }
    ResetStato();
    for (const StatoRegistrato& s : StatiRegistrati()) EXPECT_TRUE(s.nuovo()) << s.nome << " is not put back by the one reset";
    for (const char* n : attesi) EXPECT_TRUE(nomi.count(n)) << n << " is not in the one reset";
}

}  // namespace corvana::test
