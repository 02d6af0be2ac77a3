#pragma once
// A running 64-bit hash for comparing runs bit for bit.

#include <bit>
#include <cstdint>
#include <string_view>

#include "engine/core/Quat.hpp"
#include "engine/core/Vec3.hpp"

namespace outpost::testing {

// FNV-1a over the bytes of what is added, in order. Floats go in as their bit patterns: a
// replay must give the same bits, not merely equal values (0 and -0 compare equal).
class Fnv1a {
public:
    // Ended by a zero byte, so that "ab" then "c" differs from "a" then "bc".
    void text(std::string_view s) {
        for (const char c : s)
            byte(static_cast<unsigned char>(c));
        byte(0);
    }
    void word(std::uint32_t w) {
        for (int shift = 0; shift < 32; shift += 8)
            byte(static_cast<unsigned char>(w >> shift));
    }
    void number(int n) { word(static_cast<std::uint32_t>(n)); }
    void flag(bool b) { word(b ? 1u : 0u); }
    void bits(float f) { word(std::bit_cast<std::uint32_t>(f)); }
    void bits(engine::Vec3 v) {
        bits(v.x);
        bits(v.y);
        bits(v.z);
    }
    void bits(engine::Quat q) {
        bits(q.x);
        bits(q.y);
        bits(q.z);
        bits(q.w);
    }
    void add(std::uint64_t h) {
        word(static_cast<std::uint32_t>(h));
        word(static_cast<std::uint32_t>(h >> 32));
    }
    [[nodiscard]] std::uint64_t value() const { return hash_; }

private:
    void byte(unsigned char b) { hash_ = (hash_ ^ b) * 1099511628211ull; }

    std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace outpost::testing
