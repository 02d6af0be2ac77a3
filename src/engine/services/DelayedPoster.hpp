#pragma once
// Hands work to a world after a delay of its real (unscaled) frame time, the way a remote
// service's callbacks arrive a while after a request. Timing by the world's frames rather
// than the machine's clock lets a client run a thirty-second video in 1,800 frames of 1/60 s,
// as fast as it likes. The work runs on the world's thread at the start of the first frame
// at or after its moment; work due at the same moment keeps its order.
//
// Destroying the poster drops the work not yet handed over. Call it from the world's thread.

#include <chrono>
#include <functional>
#include <map>
#include <memory>

#include "engine/scene/World.hpp"

namespace outpost::engine {

class DelayedPoster {
public:
    using Seconds = std::chrono::duration<double>;

    explicit DelayedPoster(World& world) : world_(world) {}
    DelayedPoster(const DelayedPoster&) = delete;
    DelayedPoster& operator=(const DelayedPoster&) = delete;

    // A delay of zero or less hands the work over at the next frame.
    void postAfter(Seconds delay, std::function<void()> work);

private:
    struct Waiting {
        std::multimap<double, std::function<void()>> due;
        bool watched = false;
    };

    // Looks at the due work at each frame's start while any is waiting; it holds the work
    // weakly, so a poster that is gone hands over nothing.
    static void watch(World& world, const std::weak_ptr<Waiting>& waiting);

    World& world_;
    std::shared_ptr<Waiting> waiting_ = std::make_shared<Waiting>();
};

}  // namespace outpost::engine
