#pragma once
// The points at which a circuit's nearest-point searches sample its curve, with the route
// distance of each, and a search that answers as a scan of all of them in order would: the
// first sample at the least distance wins. Samples are kept in runs of eight with a box round
// each run, so a search measures only the runs that can hold the nearest sample.

#include <cstddef>
#include <vector>

#include "engine/core/Vec3.hpp"

namespace outpost::lab::navigation {

class RouteSamples {
public:
    void clear();
    void add(float distance, engine::Vec3 sample);

    // The route distance of the nearest sample, the first of equals; 0 when no sample is nearer
    // than the largest float (none at all, or a target that is no number).
    [[nodiscard]] float nearest(engine::Vec3 target) const;

private:
    static constexpr std::size_t kRun = 8;

    struct Box {
        engine::Vec3 lo;
        engine::Vec3 hi;
    };

    // No sample of the run lies nearer target than this, in squared distance as a sample's is
    // worked out (with room for rounding).
    [[nodiscard]] float below(std::size_t run, engine::Vec3 target) const;
    // The least squared distance of the run's samples to target, or bound when none is below it.
    [[nodiscard]] float leastSquared(std::size_t run, engine::Vec3 target, float bound) const;

    std::vector<float> distances_;
    std::vector<engine::Vec3> samples_;
    std::vector<Box> boxes_;
    // Each search's bounds per run, kept between searches only so that none allocates; a
    // circuit and its samples live on one world's thread.
    mutable std::vector<float> belows_;
};

}  // namespace outpost::lab::navigation
