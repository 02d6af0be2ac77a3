/*
 * Runs a world forward in equal frames and tells whether its log contains a line.
 */
#include "support/TestWorld.hpp"

namespace outpost::testing {

void TestWorld::frames(int n, float frameSeconds) {
    for (int i = 0; i < n; ++i) {
        runFrame(frameSeconds);
    }
}

bool TestWorld::logged(std::string_view line) const { return log().contains(line); }

}  // namespace outpost::testing
