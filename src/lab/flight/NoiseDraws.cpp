/*
 * Turns uniform pairs from the world's generator into noise values. drawAhead fills a queue of
 * points, and normal, bounded and skip each consume one, falling back to a fresh draw once the
 * queue is empty; one shared queue per world keeps the reads in a single order.
 */
#include "lab/flight/NoiseDraws.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Check.hpp"
#include "engine/core/Random.hpp"
#include "engine/scene/World.hpp"
#include "engine/scene/WorldStatic.hpp"
#include "lab/flight/droneSettings.hpp"

namespace outpost::lab::flight {

namespace {
const engine::WorldStatic<std::optional<NoiseDraws>> kWorldDraws;
}  // namespace

NoiseDraws& NoiseDraws::of(engine::World& world) {
    std::optional<NoiseDraws>& draws = kWorldDraws.in(world);
    if (!draws) draws.emplace(world.random());
    return *draws;
}

void NoiseDraws::drawAhead(std::span<const bool> used) {
    OUTPOST_CHECK(drained(), "noise drawn ahead again before every point drawn ahead was taken");
    const std::size_t count = std::min(used.size(), kMaxAhead);
    // The generator's state stays in registers through one loop, and a rejected pair is
    // overwritten by the next instead of branching back: each pair's point is kept only when
    // it falls inside the disc, as the rejection rule says.
    engine::Random& random = *random_;
    std::size_t k = 0;
    while (k < count) {
        // u is drawn before v, as in polarPoint, so points drawn ahead match those drawn one by
        // one.
        const float u = 2.0f * random.value() - 1.0f;
        const float v = 2.0f * random.value() - 1.0f;
        const float s = u * u + v * v;
        u_[k] = u;
        s_[k] = s;
        k += s < 1.0f ? 1 : 0;
    }
    for (std::size_t i = 0; i < count; ++i) {
        formed_[i] = used[i];
        if (used[i]) bounded_[i] = boundedOf(normalOf({u_[i], s_[i]}));
    }
    next_ = 0;
    count_ = count;
}

float NoiseDraws::normal() { return normalOf(take()); }

float NoiseDraws::bounded() {
    // A point whose value was not formed ahead still goes through take, so the queue advances by
    // one either way.
    if (next_ < count_ && formed_[next_]) return bounded_[next_++];
    return boundedOf(normal());
}

void NoiseDraws::skip() { take(); }

NoiseDraws::PolarPoint NoiseDraws::take() {
    if (next_ == count_) return polarPoint();
    const std::size_t i = next_++;
    return {u_[i], s_[i]};
}

NoiseDraws::PolarPoint NoiseDraws::polarPoint() {
    float u = 0.0f;
    float s = 0.0f;
    do {
        u = 2.0f * random_->value() - 1.0f;
        const float v = 2.0f * random_->value() - 1.0f;
        s = u * u + v * v;
    } while (s >= 1.0f);
    return {u, s};
}

// A point with u = 0.5 and s = 0.5 gives 0.5 * sqrt(2.77), about 0.83.
float NoiseDraws::normalOf(PolarPoint p) { return p.u * std::sqrt(-2.0f * std::log(p.s) / p.s); }

float NoiseDraws::boundedOf(float x) {
    // An outlier becomes 0 rather than the nearest limit: 1.5 gives 0.25, while 3.4 gives 0.
    if (!droneSettings::isInsideRange(x, -3.0f, 3.0f)) x = 0.0f;
    return droneSettings::normalizeBetween(x, -3.0f, 3.0f) - 0.5f;
}

}  // namespace outpost::lab::flight
