#include "lab/navigation/RouteSamples.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace outpost::lab::navigation {

using engine::Vec3;

namespace {

// A box's distance and a sample's are worked out in floats, each a few roundings from the
// true value: the bound is lowered, and a candidate for the least distance allowed, by far
// more than those roundings.
constexpr float kBelowShare = 1.0f - 1e-5f;
constexpr float kEqualShare = 1.0f + 1e-6f;

float gap(float v, float lo, float hi) { return std::max(std::max(lo - v, v - hi), 0.0f); }

}  // namespace

void RouteSamples::clear() {
    distances_.clear();
    samples_.clear();
    boxes_.clear();
}

void RouteSamples::add(float distance, Vec3 sample) {
    if (samples_.size() % kRun == 0) boxes_.push_back({sample, sample});
    Box& box = boxes_.back();
    box.lo = {std::min(box.lo.x, sample.x), std::min(box.lo.y, sample.y), std::min(box.lo.z, sample.z)};
    box.hi = {std::max(box.hi.x, sample.x), std::max(box.hi.y, sample.y), std::max(box.hi.z, sample.z)};
    distances_.push_back(distance);
    samples_.push_back(sample);
}

float RouteSamples::below(std::size_t run, Vec3 target) const {
    const Box& b = boxes_[run];
    const Vec3 g{gap(target.x, b.lo.x, b.hi.x), gap(target.y, b.lo.y, b.hi.y), gap(target.z, b.lo.z, b.hi.z)};
    return g.sqrMagnitude() * kBelowShare;
}

float RouteSamples::leastSquared(std::size_t run, Vec3 target, float bound) const {
    const std::size_t end = std::min(samples_.size(), (run + 1) * kRun);
    for (std::size_t k = run * kRun; k < end; ++k)
        bound = std::min(bound, (target - samples_[k]).sqrMagnitude());
    return bound;
}

// First the least squared distance, from the run whose box lies nearest and then the runs whose
// boxes come closer than the best so far; then, in order, the first sample whose distance is the
// least one, as a scan that takes a sample only when strictly nearer would have kept it.
float RouteSamples::nearest(Vec3 target) const {
    if (boxes_.empty()) return 0.0f;
    belows_.resize(boxes_.size());
    std::size_t closest = 0;
    for (std::size_t run = 0; run < boxes_.size(); ++run) {
        belows_[run] = below(run, target);
        if (belows_[run] < belows_[closest]) closest = run;
    }
    float least = leastSquared(closest, target, std::numeric_limits<float>::infinity());
    for (std::size_t run = 0; run < boxes_.size(); ++run) {
        if (run != closest && !(belows_[run] > least)) least = leastSquared(run, target, least);
    }
    const float distance = std::sqrt(least);
    if (!(distance < std::numeric_limits<float>::max())) return 0.0f;
    const float candidates = least * kEqualShare;
    for (std::size_t run = 0; run < boxes_.size(); ++run) {
        if (belows_[run] > candidates) continue;
        const std::size_t end = std::min(samples_.size(), (run + 1) * kRun);
        for (std::size_t k = run * kRun; k < end; ++k) {
            const float squared = (target - samples_[k]).sqrMagnitude();
            if (squared <= candidates && std::sqrt(squared) == distance) return distances_[k];
        }
    }
    return 0.0f;
}

}  // namespace outpost::lab::navigation
