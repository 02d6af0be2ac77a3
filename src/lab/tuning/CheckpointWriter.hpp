#pragma once
// Writes a tuning run's checkpoint: what the run needs to go on from a boundary between
// generations or experiments as if it had never stopped, as lines of text. The first line names
// the format and its version; each line after it is a name and its values, separated by spaces:
// integers in decimal, floats and doubles in the shortest decimal form that reads back to the same
// bits, flags as 0 or 1, texts with "%", spaces and line ends written "%25", "%20", "%0A"... (an
// empty text is "%"), a list of floats as its length and its values, and an absent value as "-".
// The last line is "end" and the FNV-1a hash of everything before it, so damage shows.
// CheckpointReader reads the lines back in the same order; a manager names its fields once for
// both, in a function template over the archive.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec3.hpp"

namespace outpost::engine {
class World;
}  // namespace outpost::engine

namespace outpost::lab::tuning {

class CheckpointWriter {
public:
    // Bumped whenever what a checkpoint holds, or what a run computes from it, changes: a
    // checkpoint of another version would go on differently, so it is refused.
    static constexpr int kVersion = 1;
    static constexpr std::string_view kFormat = "outpost tuning checkpoint";

    static std::uint64_t checksum(std::string_view text);

    template <class... Values>
    void operator()(std::string_view name, const Values&... values) {
        body_ += name;
        (put(values), ...);
        body_ += '\n';
    }
    // A line of the count, then what each item writes.
    template <class Container, class Each>
    void each(std::string_view name, Container& items, Each each) {
        (*this)(name, items.size());
        for (auto& item : items)
            each(item);
    }
    // The clock, the physics backlog and the generator of the world, and the statics the
    // optimisers share in it: the individuals' and PIDs' counters and both searches' lifetimes.
    void world(engine::World& world);

    [[nodiscard]] std::string text() const;

private:
    void put(int value);
    void put(long value);
    void put(unsigned long value);
    void put(std::uint32_t value);
    void put(bool value);
    void put(float value);
    void put(double value);
    void put(const std::string& value);
    void put(const std::vector<float>& values);
    void put(engine::Vec3 value);
    template <class T, std::size_t N>
    void put(const std::array<T, N>& values) {
        for (const T& v : values)
            put(v);
    }
    template <class T>
    void put(const std::optional<T>& value) {
        if (value) {
            put(*value);
        } else {
            body_ += " -";
        }
    }

    std::string body_;
};

}  // namespace outpost::lab::tuning
