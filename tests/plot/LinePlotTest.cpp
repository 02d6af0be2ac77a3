// Plots read back from their PNG files: the curves and the legend in each series' colour, the
// same bytes for the same series, a valid picture for awkward data, and refusals said as such.

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "plot/LinePlot.hpp"
#include "support/ScratchFolderTest.hpp"

namespace outpost::plot {
namespace {

namespace fs = std::filesystem;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A PNG file's pixels as 0xRRGGBB, or no pixels when it is not a readable PNG.
struct Picture {
    // Both sizes stay 0 when loading fails, so the tests' size checks catch an unreadable file
    // before any pixel is asked for.
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    explicit Picture(const fs::path& file) {
        const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
            cairo_image_surface_create_from_png(file.c_str()), &cairo_surface_destroy);
        // Cairo answers a failed load with a surface in an error state, not with null, so the
        // status has to be asked for. The surface is still destroyed on this early return.
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return;
        width = cairo_image_surface_get_width(surface.get());
        height = cairo_image_surface_get_height(surface.get());
        // A row may take more bytes than width x 4, so rows are stepped by the stride and only the
        // pixels within a row by 4.
        const int stride = cairo_image_surface_get_stride(surface.get());
        const unsigned char* data = cairo_image_surface_get_data(surface.get());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                std::uint32_t pixel = 0;
                // Cairo keeps a pixel as one 32-bit word in the machine's byte order. Copying the
                // whole word keeps red in bits 16 to 23 on any machine, and needs no aligned
                // pointer cast.
                std::memcpy(&pixel, data + static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(x) * 4,
                            sizeof pixel);
                // Drops the top byte, which holds alpha or nothing of use, so that the value
                // compares equal to what rgb() builds.
                pixels.push_back(pixel & 0xffffffu);
            }
    }

    // Row by row from the top left, with no range check: x must be below width and y below height.
    [[nodiscard]] std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

// Packs a colour the way Picture stores its pixels: red 0x12, green 0x34 and blue 0x56 give
// 0x123456.
std::uint32_t rgb(LinePlot::Colour c) { return (std::uint32_t{c.red} << 16) | (std::uint32_t{c.green} << 8) | c.blue; }

// A row's unbroken stretch of one colour, in pixel columns [begin, end).
struct Stretch {
    int row = 0;
    int begin = 0;
    int end = 0;
    [[nodiscard]] int length() const { return end - begin; }
};

// Collects the stretches from the top row down and left to right. Only exact matches count, so
// edge pixels blended with the background end a stretch. A row A A B A searched for A gives [0, 2)
// and [3, 4).
std::vector<Stretch> stretchesOf(const Picture& picture, std::uint32_t colour) {
    std::vector<Stretch> found;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width;) {
            int end = x;
            while (end < picture.width && picture.at(end, y) == colour)
                ++end;
            if (end > x) found.push_back({y, x, end});
            // The pixel at end is either another colour or past the row, so it can be skipped.
            // This also moves the scan on by one when nothing matched at x.
            x = end + 1;
        }
    return found;
}

// A file that cannot be opened gives an empty string, not an error, so callers must check for that
// themselves.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Five points at one height. A level line covers a whole pixel row in its pure colour, which
// stretchesOf can find.
LinePlot::Series flat(std::string name, double y, bool markers = false) {
    return {std::move(name), {0.0, 2.5, 5.0, 7.5, 10.0}, {y, y, y, y, y}, markers};
}

class LinePlotFile : public testing::ScratchFolderTest {};

TEST_F(LinePlotFile, EachSeriesRunsAlongItsCurveAndHasASwatchInTheLegendToTheRight) {
    LinePlot plot("Fitness", "generation", "fitness");
    // Run i lies at height i, so the curves rise in the order in which the palette hands out their
    // colours.
    for (int i = 0; i < static_cast<int>(LinePlot::kPaletteSize); ++i)
        plot.add(flat("run " + std::to_string(i), i));
    const fs::path file = root / "plot.png";
    const engine::Result<> written = plot.writePng(file, 960, 600);
    ASSERT_TRUE(written) << written.error();

    const Picture picture(file);
    ASSERT_EQ(picture.width, 960);
    ASSERT_EQ(picture.height, 600);
    // Starts below the last row, so that the first curve passes the comparison whatever its row.
    int previousRow = picture.height;
    for (std::size_t i = 0; i < LinePlot::kPaletteSize; ++i) {
        SCOPED_TRACE(i);
        const std::vector<Stretch> stretches = stretchesOf(picture, rgb(LinePlot::colourOf(i)));
        // Starts with length 0, so the first stretch found replaces it. The longest one is taken
        // as the curve, as a legend swatch is far shorter; on equal lengths the topmost row stays.
        Stretch curve;
        for (const Stretch& s : stretches)
            if (s.length() > curve.length()) curve = s;
        // The flat curve spans all but the view's margins of a plot area that fills most of the width.
        EXPECT_GT(curve.length(), picture.width / 2);
        // Rows count downwards from the top, so a higher value must have a smaller row.
        EXPECT_LT(curve.row, previousRow) << "a higher value is drawn higher";
        previousRow = curve.row;
        // The swatch must begin right of the curve's end. The bounds on its length keep out stray
        // matching pixels as well as anything as long as a curve.
        const bool swatch = std::any_of(stretches.begin(), stretches.end(), [&](const Stretch& s) {
            return s.begin > curve.end && s.length() >= 20 && s.length() <= 30;
        });
        EXPECT_TRUE(swatch);
    }
}

TEST(LinePlotPalette, SixteenColoursStandApartAndTheSeventeenthIsTheFirstAgain) {
    for (std::size_t i = 0; i < LinePlot::kPaletteSize; ++i) {
        const LinePlot::Colour a = LinePlot::colourOf(i);
        EXPECT_LT(a.red + a.green + a.blue, 3 * 0xdd) << "visible on white, apart from the grid: " << i;
        // Starting at i + 1 compares each pair once and no colour with itself. The distance is the
        // sum of the three channel differences: (200, 0, 0) and (170, 30, 0) are exactly 60 apart,
        // which is just enough.
        for (std::size_t j = i + 1; j < LinePlot::kPaletteSize; ++j) {
            const LinePlot::Colour b = LinePlot::colourOf(j);
            EXPECT_GE(std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue), 60)
                << i << " and " << j;
        }
    }
    EXPECT_EQ(LinePlot::colourOf(LinePlot::kPaletteSize), LinePlot::colourOf(0));
    EXPECT_EQ(LinePlot::colourOf(LinePlot::kPaletteSize + 3), LinePlot::colourOf(3));
}

// The two equal drawings go to different file names, so the name must not reach the bytes. The
// third, with one value changed from 0.48 to 0.49, shows that the comparison can tell plots apart
// at all.
TEST_F(LinePlotFile, TheSameSeriesGiveTheSameBytes) {
    const auto draw = [&](const fs::path& file, double last) {
        LinePlot plot("Twiddle", "experiment", "fitness");
        plot.add({"best", {1, 2, 3, 4}, {0.41, 0.45, 0.47, last}, true});
        plot.add({"mean", {1, 2, 3, 4}, {0.2, 0.3, 0.35, 0.36}});
        // An EXPECT, because the fatal ASSERT form returns without a value and cannot be used in a
        // lambda that returns a string.
        EXPECT_TRUE(plot.writePng(file));
        return bytesOf(file);
    };
    const std::string first = draw(root / "a.png", 0.48);
    // Two missing files would both read as empty and compare equal, so the first must be shown to
    // hold something.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(draw(root / "b.png", 0.48), first);
    EXPECT_NE(draw(root / "c.png", 0.49), first);
}

struct AwkwardCase {
    const char* name;
    std::vector<LinePlot::Series> series;
    // Whether at least one point can be drawn, so that the first series' colour is expected in the
    // plot area.
    bool colourShows;
};

// The scratch folder's fixture already brings the test base class, so only the parameter interface
// is added; TestWithParam would bring a second one.
class LinePlotAwkwardData : public testing::ScratchFolderTest, public ::testing::WithParamInterface<AwkwardCase> {};

TEST_P(LinePlotAwkwardData, StillGivesAValidPicture) {
    LinePlot plot("Awkward", "x", "y");
    for (const LinePlot::Series& series : GetParam().series)
        plot.add(series);
    const fs::path file = root / "plot.png";
    const engine::Result<> written = plot.writePng(file, 640, 400);
    ASSERT_TRUE(written) << written.error();
    const Picture picture(file);
    ASSERT_EQ(picture.width, 640);
    ASSERT_EQ(picture.height, 400);
    // The curve's colour shows in the plot area, which begins left of where the legend begins.
    const std::vector<Stretch> stretches = stretchesOf(picture, rgb(LinePlot::colourOf(0)));
    // A match that starts at column 400 or later may be a legend swatch, and must not pass for a
    // drawn curve.
    const bool shows = std::any_of(stretches.begin(), stretches.end(), [](const Stretch& s) { return s.begin < 400; });
    EXPECT_EQ(shows, GetParam().colourShows);
}

// In OnlyNonFinite each point has a bad coordinate, so none can be drawn, while NaNInTheMiddle
// keeps two good points on each side of its gap. OnePoint and FlatLine have a value range of zero,
// which must not spoil the scaling. HugeValues spans 2e300, still within a double. TinySpan's x
// values differ by 0.5 where neighbouring doubles are 0.125 apart, so they stay distinct.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinePlotAwkwardData,
    ::testing::Values(AwkwardCase{"NoSeries", {}, false}, AwkwardCase{"NoPoints", {{"empty", {}, {}}}, false},
                      AwkwardCase{"OnePoint", {{"one", {3.0}, {0.5}}}, true},
                      AwkwardCase{"OnlyNonFinite", {{"bad", {1, 2, kNaN}, {kNaN, kInf, 1}}}, false},
                      AwkwardCase{"NaNInTheMiddle", {{"gap", {1, 2, 3, 4, 5}, {0.1, 0.2, kNaN, 0.4, 0.5}}}, true},
                      AwkwardCase{"XLongerThanY", {{"short", {1, 2, 3, 4}, {1, 2}}}, true},
                      AwkwardCase{"FlatLine", {flat("flat", 7.0)}, true},
                      AwkwardCase{"UnnamedSeries", {flat("", -2.0)}, true},
                      AwkwardCase{"HugeValues", {{"huge", {0, 1e300}, {-1e300, 1e300}}}, true},
                      AwkwardCase{"TinySpan", {{"tiny", {1e15, 1e15 + 0.5}, {1e-9, 2e-9}}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinePlotFile, AFailedWriteSaysWhyAndLeavesNoFile) {
    LinePlot plot("Fitness", "generation", "fitness");
    plot.add(flat("best", 1.0));
    struct Refusal {
        fs::path file;
        int width;
        int height;
    };
    // In turn: a folder that does not exist, a path that is itself a folder, a width one below the
    // minimum and a height one above the maximum.
    const std::vector<Refusal> refusals{
        {root / "missing" / "plot.png", 960, 600},
        {root, 960, 600},
        {root / "small.png", LinePlot::kMinWidth - 1, 600},
        {root / "large.png", 960, LinePlot::kMaxSide + 1},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.file.string());
        const engine::Result<> written = plot.writePng(refusal.file, refusal.width, refusal.height);
        ASSERT_FALSE(written);
        EXPECT_FALSE(written.error().empty());
        // The scratch folder exists before the write and must still be there, so it is left out of
        // the check for a leftover file.
        if (refusal.file != root) {
            EXPECT_FALSE(fs::exists(refusal.file));
        }
    }
}

// On Linux /dev/full can be opened, but writes to it fail for lack of space. The failure therefore
// comes while the data is written, later than in the refusals above, and clearing up after it must
// not remove the device.
TEST_F(LinePlotFile, ADeviceThatTakesNoDataIsAFailedWriteAndIsLeftInPlace) {
    const fs::path full = "/dev/full";
    if (!fs::is_character_file(full)) GTEST_SKIP() << "no /dev/full here";
    LinePlot plot("Fitness", "generation", "fitness");
    plot.add(flat("best", 1.0));
    const engine::Result<> written = plot.writePng(full, 960, 600);
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().find("/dev/full"), std::string::npos) << written.error();
    EXPECT_TRUE(fs::is_character_file(full));
}

}  // namespace
}  // namespace outpost::plot
