#pragma once
// The check of the one reset, driven by its registry: every part of every
// registered holder of process state starts as a new process has it, every
// part is changed by the holder's own probe, and every part is put back by
// ResetStato() (a reset that puts back only some parts of a holder fails
// it, naming them); the holders named in `attesi` are registered (one taken
// out of the reset fails by its name).
#include "platform/base/Stato.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <set>
#include <string>

namespace corvana::test {

namespace stati {
// The parts of `s` that are (`nuove`) or are not as a new process has them.
inline std::string Parti(const StatoRegistrato& s, bool nuove) {
    std::string r;
    for (const ParteStato& p : s.parti())
        if (p.nuova == nuove) r += (r.empty() ? "" : ", ") + std::string(p.nome);
    return r;
}
}  // namespace stati

inline void ControllaStatiRegistrati(std::initializer_list<const char*> attesi) {
    ResetStato();
    std::set<std::string> nomi;
    for (const StatoRegistrato& s : StatiRegistrati()) {
        EXPECT_TRUE(nomi.insert(s.nome).second) << s.nome << " is registered twice";
        EXPECT_FALSE(s.parti().empty()) << s.nome << " names no part of its state";
        EXPECT_EQ(stati::Parti(s, false), "") << s.nome << ": parts not as a new process has them after the reset";
        s.sporca();
        EXPECT_EQ(stati::Parti(s, true), "") << s.nome << ": parts its probe leaves as they were";
    }
    ResetStato();
    for (const StatoRegistrato& s : StatiRegistrati())
        EXPECT_EQ(stati::Parti(s, false), "") << s.nome << ": parts the one reset does not put back";
    for (const char* n : attesi) EXPECT_TRUE(nomi.count(n)) << n << " is not in the one reset";
}

}  // namespace corvana::test
