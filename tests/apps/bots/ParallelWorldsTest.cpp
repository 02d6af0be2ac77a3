// Worlds share nothing: two flights and two bot-played levels stepped on four threads at once
// end bit for bit as each does alone.

#include <cstdint>
#include <functional>
#include <future>
#include <vector>

#include <gtest/gtest.h>

#include "BotPlaythrough.hpp"
#include "lab/scenes/LabFlight.hpp"
#include "support/Fnv1a.hpp"
#include "support/game/StateHash.hpp"

namespace outpost::testing {
namespace {

using Play = std::function<std::uint64_t()>;

// Every step of the flight: where the drone was, where it headed and how it drove its rotors.
std::uint64_t flight(lab::scenes::LabFlightOptions options) {
    Fnv1a hash;
    options.run.trace = [&hash](const lab::navigation::FlightSample& s) {
        hash.bits(s.position);
        hash.bits(s.heading);
        for (const float command : s.commands)
            hash.bits(command);
    };
    const lab::scenes::LabFlightResult result = lab::scenes::flyLab(options);
    hash.bits(result.finalPosition);
    return hash.value();
}

// The game's state after every frame of the level.
std::uint64_t level(int level, std::uint32_t seed) {
    Fnv1a hash;
    playWithBot(level, seed, 1500, [&hash](TestWorld& world) { hash.add(stateHash(world)); });
    return hash.value();
}

lab::scenes::LabFlightOptions flightTo(engine::Vec3 point, std::uint32_t seed) {
    lab::scenes::LabFlightOptions options;
    options.point = point;
    options.run.seed = seed;
    options.run.seconds = 20.0;
    return options;
}

TEST(ParallelWorlds, FourWorldsSteppedAtOnceEndAsEachDoesAlone) {
    const std::vector<Play> runs = {
        [] {
            return flight(flightTo({8.0f, 6.0f, 6.0f}, 3));
        },
        [] {
            return flight(flightTo({-5.0f, 2.0f, 9.0f}, 7));
        },
        [] { return level(9, 3); },
        [] { return level(60, 5); },
    };
    std::vector<std::uint64_t> alone;
    for (const Play& play : runs)
        alone.push_back(play());

    std::vector<std::future<std::uint64_t>> together;
    for (const Play& play : runs)
        together.push_back(std::async(std::launch::async, play));
    for (std::size_t i = 0; i < runs.size(); ++i)
        EXPECT_EQ(together[i].get(), alone[i]) << "run " << i;
}

}  // namespace
}  // namespace outpost::testing
