#pragma once
// Curves against a common x axis, drawn to a PNG file: a title, labelled axes with round tick
// values, a light grid, one coloured polyline per series and a legend naming them. The same
// series give the same bytes, so a plot can sit beside the files a run reproduces.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Result.hpp"

namespace outpost::plot {

class LinePlot {
public:
    // One curve. Points pair x[i] with y[i] up to the shorter of the two; a point with a
    // non-finite coordinate is left out and the curve breaks there instead of bridging the gap.
    struct Series {
        std::string name;
        std::vector<double> x;
        std::vector<double> y;
        bool markers = false;
    };

    struct Colour {
        std::uint8_t red = 0;    // 0..255
        std::uint8_t green = 0;  // 0..255
        std::uint8_t blue = 0;   // 0..255
        friend bool operator==(const Colour&, const Colour&) = default;
    };

    // Series beyond this many take the palette's colours again from the first.
    static constexpr std::size_t kPaletteSize = 16;
    // Picture sizes, pixels.
    static constexpr int kMinWidth = 320;
    static constexpr int kMinHeight = 240;
    static constexpr int kMaxSide = 8192;

    LinePlot(std::string title, std::string xLabel, std::string yLabel);

    // Series are drawn, and listed in the legend, in the order they are added.
    void add(Series series);

    // The colour of the series added index-th (counting from 0).
    [[nodiscard]] static Colour colourOf(std::size_t index);

    // Draws the plot and writes it to file; a failure leaves no partial file behind.
    engine::Result<> writePng(const std::filesystem::path& file, int width = 960, int height = 600) const;

private:
    std::string title_;
    std::string xLabel_;
    std::string yLabel_;
    std::vector<Series> series_;
};

}  // namespace outpost::plot
