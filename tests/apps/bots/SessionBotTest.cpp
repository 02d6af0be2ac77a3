// `outpost play --bot` over a whole session, run as a child process on a data folder prepared
// through `outpost prefs`: which level and mode the session plays next, and the cash video it
// watches on each menu visit.

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/CaseNames.hpp"
#include "support/ChildProcess.hpp"
#include "support/ScratchFolderTest.hpp"

namespace {

struct Counters {
    int mode1 = 1;
    int mode2 = 1;
    int mode3 = 1;
};

class Session : public outpost::testing::ScratchFolderTest {
protected:
    void prepare(const Counters& counters) {
        for (const auto& [key, value] :
             {std::pair{"mode1levels", counters.mode1}, std::pair{"mode2levels", counters.mode2},
              std::pair{"mode3levels", counters.mode3}, std::pair{"PolicyIs", 1}}) {
            const auto set = outpost::testing::runProcess(
                {OUTPOST_BINARY, "prefs", "set", "--data", data(), "--type", "int", key, std::to_string(value)}, root,
                "");
            ASSERT_EQ(set.status, 0) << set.err;
        }
    }
    // The transcript's mission lines of a session of that many missions, cut after the level.
    std::vector<std::string> missions(int count) {
        const auto run = outpost::testing::runProcess(
            {OUTPOST_BINARY, "play", "--bot", "--levels", std::to_string(count), "--data", data()}, root, "");
        EXPECT_EQ(run.status, 0) << run.err;
        std::vector<std::string> found;
        std::istringstream out(run.out);
        for (std::string line; std::getline(out, line);) {
            if (line.starts_with("cash video")) ++cashVideos;
            if (!line.starts_with("mission ")) continue;
            const std::size_t levelEnd = line.find(" | ", line.find("| level ") + 2);
            found.push_back(line.substr(0, levelEnd));
        }
        return found;
    }
    [[nodiscard]] std::string data() const { return (root / "data").string(); }

    int cashVideos = 0;
};

struct Road {
    std::string name;
    Counters counters;
    std::vector<std::string> missions;
};

class SessionRoad : public Session, public ::testing::WithParamInterface<Road> {};

// After a mode's tenth level the mode screen highlights the next mode of the chain, and the
// bot opens it at its furthest unlocked level; after a mode's last level the chain itself
// leads into the next mode.
TEST_P(SessionRoad, FollowsTheChainAndOpensTheHighlightedMode) {
    prepare(GetParam().counters);
    EXPECT_EQ(missions(static_cast<int>(GetParam().missions.size())), GetParam().missions);
}

INSTANTIATE_TEST_SUITE_P(
    From, SessionRoad,
    ::testing::Values(
        Road{"ModeOnesTenth", {10, 1, 1}, {"mission 1 | mode 1 | level 10", "mission 2 | mode 3 | level 41"}},
        Road{"ModeOnesLast", {20, 1, 1}, {"mission 1 | mode 1 | level 20", "mission 2 | mode 3 | level 41"}},
        Road{"TwoTenths",
             {10, 1, 10},
             {"mission 1 | mode 1 | level 10", "mission 2 | mode 3 | level 50", "mission 3 | mode 2 | level 21"}}),
    outpost::testing::caseName);

// Each menu visit offers the cash video once: on the main screen at the start, and in the
// store after the chain has returned to the mode screen.
TEST_F(Session, WatchesTheCashVideoOnEveryMenuVisit) {
    prepare({10, 1, 1});
    ASSERT_EQ(missions(2).size(), 2U);
    EXPECT_EQ(cashVideos, 2);
}

}  // namespace
