#pragma once
// The noise sources' standard normal draws from the shared generator (polar method, second
// value dropped). A drone's step knows its reads before it makes them, so it draws their uniform
// pairs ahead in one run, without a branch for each rejection, and forms the bounded normal
// values of the reads that use theirs before any read waits on one; each read then takes the
// next point in order, exactly as if it had drawn it itself. A read with nothing drawn ahead
// draws its own.

#include <array>
#include <cstddef>
#include <span>

namespace outpost::engine {
class Random;
class World;
}  // namespace outpost::engine

namespace outpost::lab::flight {

class NoiseDraws {
public:
    static constexpr std::size_t kMaxAhead = 32;

    explicit NoiseDraws(engine::Random& random) : random_(&random) {}
    // The draws of the world's shared generator, which all of its drones' noise sources share.
    static NoiseDraws& of(engine::World& world);

    // Draws one point for each of the next used.size() reads (at most kMaxAhead), in order,
    // and forms the bounded value of each read marked used. Nothing else may draw from the
    // generator until they are all taken.
    void drawAhead(std::span<const bool> used);
    [[nodiscard]] bool drained() const { return next_ == count_; }

    // A standard normal draw.
    float normal();
    // A standard normal draw with outliers beyond ±3 replaced by 0, divided by 6.
    float bounded();
    // Uses up a draw without forming its value.
    void skip();

private:
    // A point drawn uniformly in the unit disc: its first coordinate and its squared radius.
    struct PolarPoint {
        float u;
        float s;
    };

    PolarPoint polarPoint();
    // The point a read takes: the next one drawn ahead, or a fresh one.
    PolarPoint take();
    static float normalOf(PolarPoint p);
    static float boundedOf(float x);

    engine::Random* random_;
    std::array<float, kMaxAhead> u_{};
    std::array<float, kMaxAhead> s_{};
    std::array<float, kMaxAhead> bounded_{};
    std::array<bool, kMaxAhead> formed_{};
    std::size_t next_ = 0;
    std::size_t count_ = 0;
};

}  // namespace outpost::lab::flight
