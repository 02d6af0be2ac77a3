#pragma once
// A picture read back from a render: 8-bit RGBA pixels, rows from the top down. (Named apart
// from the UI's Image component, which shares the namespace.)

#include <cstddef>
#include <cstdint>
#include <vector>

namespace outpost::render {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;  // each 0..255
    bool operator==(const Pixel&) const = default;
};

struct RenderedImage {
    int width = 0;   // pixels
    int height = 0;  // pixels
    std::vector<Pixel> pixels;

    [[nodiscard]] Pixel at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

}  // namespace outpost::render
