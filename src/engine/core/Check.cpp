/*
 * Prints the caller's place and message, flushes them out, then aborts, so control never returns.
 */
#include "engine/core/Check.hpp"

#include <cstdio>
#include <cstdlib>

namespace outpost::engine {

void checkFailed(const char* file, int line, const char* message) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, message);
    std::fflush(stderr);
    std::abort();
}

}  // namespace outpost::engine
