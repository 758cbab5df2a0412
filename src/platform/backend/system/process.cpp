/*
 * Wraps one Linux process setting; on other systems it only reports false.
 */
#include "platform/backend/system/process.h"

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace casino {

bool makeUndumpable() {
#ifdef __linux__
    return prctl(PR_SET_DUMPABLE, 0) == 0;
#else
    return false;
#endif
}

}  // namespace casino
