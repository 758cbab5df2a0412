#include <gtest/gtest.h>
#include <sys/prctl.h>

#include "platform/backend/system/process.h"

namespace casino {
namespace {

TEST(Process, IsMadeUndumpable) {
    if (prctl(PR_GET_DUMPABLE) != 1) GTEST_SKIP() << "this process is not dumpable to begin with";
    // In a child, so that this runner can still leave a core file.
    EXPECT_EXIT(_exit(makeUndumpable() && prctl(PR_GET_DUMPABLE) == 0 ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace casino
