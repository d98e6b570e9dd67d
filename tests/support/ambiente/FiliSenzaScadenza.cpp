// Joins every test binary: the threads of Qt's global pool (Qt's painting
// scales and converts pictures on them) never end by themselves. The pool
// would end one once idle for its expiry time, whenever that falls, and the
// program's application object lives until the process ends, so the pool
// is never stopped before exit: a thread ending at exit would end while
// LeakSanitizer stops every thread to scan it. Idle threads that wait for
// work are what its scan meets in every program.
#include <QThreadPool>
#include <gtest/gtest.h>

namespace {

class FiliSenzaScadenza : public ::testing::Environment {
public:
    void SetUp() override { QThreadPool::globalInstance()->setExpiryTimeout(-1); }
};

[[maybe_unused]] ::testing::Environment* const fili = ::testing::AddGlobalTestEnvironment(new FiliSenzaScadenza);

}  // namespace
