// What must never happen stops the program in every build we test, with the place and the reason.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Check.hpp"
#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "support/CaseNames.hpp"

namespace outpost::engine {
namespace {

struct Probe : Component {
    int value = 7;
};

struct Misuse {
    const char* name;
    std::function<void()> act;
    // Appended to a regular expression, so characters special to one would need escaping.
    const char* says;
};

// The frame after destroy lets the removal take effect, so the Ref outlives its component and the
// arrow must stop the program before value is read.
void reachThroughDeadRef() {
    World world;
    GameObject& object = world.createObject("probe");
    const Ref<Probe> probe = makeRef(object.addComponent<Probe>());
    world.destroy(object);
    world.runFrame(1.0f / 60.0f);
    static_cast<void>(probe->value);
}

// Goes through the star operator where the dead Ref uses the arrow, so both ways in are covered.
void reachThroughEmptyRef() {
    const Ref<Probe> probe;
    static_cast<void>((*probe).value);
}

void endScopesOutOfOrder() {
    World first;
    World second;
    // The optional lets the outer scope be ended by hand while the inner one is still open, which
    // is the misuse.
    std::optional<World::Current> outer(std::in_place, first);
    const auto inner = std::make_unique<World::Current>(second);
    outer.reset();
}

class CheckDeathTest : public ::testing::TestWithParam<Misuse> {};

TEST_P(CheckDeathTest, StopsTheProgramNamingTheFileTheLineAndTheReason) {
    const Misuse& misuse = GetParam();
    // EXPECT_DEATH runs the act in a child process, so the test program survives. The pattern is
    // searched for within the error output, so a path before the file name does no harm.
    EXPECT_DEATH(misuse.act(), std::string("[A-Za-z]+\\.(hpp|cpp):[0-9]+: check failed: ") + misuse.says);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, CheckDeathTest,
    ::testing::Values(Misuse{"ADeadRef", reachThroughDeadRef, "reached through an empty or dead Ref"},
                      Misuse{"AnEmptyRef", reachThroughEmptyRef, "reached through an empty or dead Ref"},
                      Misuse{"ScopesEndedOutOfOrder", endScopesOutOfOrder,
                             "world scopes must end in the reverse order of their start"}),
    outpost::testing::caseName);

}  // namespace
}  // namespace outpost::engine
