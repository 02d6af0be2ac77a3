/*
 * Draws line charts with cairo and saves them as PNG files. writePng checks the size, makes a
 * surface and lets a Painter lay out and draw the picture before savePng writes it. The layout
 * measures text first: the room the labels take decides the plot area, and the area's size decides
 * the ticks. A Mapping built from the views and the area then turns data into pixels. Points with
 * a non-finite coordinate stay out of the bounds and break the curve. A series takes its colour
 * from its position, in the curves and the legend alike.
 */
#include "plot/LinePlot.hpp"

#include "plot/CairoPng.hpp"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <numbers>
#include <system_error>
#include <utility>

namespace outpost::plot {

namespace {

// Ten categorical colours, then six dark or saturated ones chosen to stay apart from them and
// from the white ground, the grid and the text.
constexpr std::array<LinePlot::Colour, LinePlot::kPaletteSize> kPalette{{
    {0x1f, 0x77, 0xb4},
    {0xff, 0x7f, 0x0e},
    {0x2c, 0xa0, 0x2c},
    {0xd6, 0x27, 0x28},
    {0x94, 0x67, 0xbd},
    {0x8c, 0x56, 0x4b},
    {0xe3, 0x77, 0xc2},
    {0x7f, 0x7f, 0x7f},
    {0xbc, 0xbd, 0x22},
    {0x17, 0xbe, 0xcf},
    {0xff, 0x00, 0xff},
    {0x8b, 0x00, 0x8b},
    {0x00, 0x00, 0x8b},
    {0x80, 0x00, 0x00},
    {0x00, 0x64, 0x00},
    {0x48, 0x3d, 0x8b},
}};
constexpr LinePlot::Colour kInk{0x33, 0x33, 0x33};
constexpr LinePlot::Colour kGrid{0xdd, 0xdd, 0xdd};
constexpr LinePlot::Colour kGround{0xff, 0xff, 0xff};

// Sizes and distances from here to kLegendRow are in pixels, as the context draws unscaled on an
// image surface.
constexpr double kPad = 12.0;
constexpr double kTitleSize = 18.0;
constexpr double kLabelSize = 14.0;
constexpr double kTickSize = 12.0;
constexpr double kTickLength = 5.0;
constexpr double kCurveWidth = 2.0;
constexpr double kMarkerRadius = 3.5;
constexpr double kSwatchLength = 24.0;
constexpr double kLegendRow = 20.0;
// The view reaches this share of the data's span beyond it on each side.
constexpr double kViewMargin = 0.04;
// Tick spacing aimed at, in pixels; the round step nearest above it wins.
constexpr double kXTickPixels = 90.0;
constexpr double kYTickPixels = 60.0;
constexpr int kMaxTicks = 100;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Starts inverted, so the first value included sets both ends. An interval still having low above
// high has seen no value, which is what viewOf tests.
struct Interval {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    void include(double value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    [[nodiscard]] double span() const { return high - low; }
};

struct Point {
    double x = 0.0;
    double y = 0.0;
};

struct Rect {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    [[nodiscard]] double width() const { return right - left; }
    [[nodiscard]] double height() const { return bottom - top; }
};

struct Tick {
    double value = 0.0;
    std::string label;
};

bool finitePoint(const LinePlot::Series& series, std::size_t i) {
    return std::isfinite(series.x[i]) && std::isfinite(series.y[i]);
}

// Coordinates without a partner are ignored: three x values and five y values make three points.
std::size_t pointCount(const LinePlot::Series& series) { return std::min(series.x.size(), series.y.size()); }

// What the view must hold: every finite point of every series.
std::pair<Interval, Interval> dataBounds(const std::vector<LinePlot::Series>& all) {
    Interval x;
    Interval y;
    for (const LinePlot::Series& series : all)
        for (std::size_t i = 0; i < pointCount(series); ++i)
            if (finitePoint(series, i)) {
                x.include(series.x[i]);
                y.include(series.y[i]);
            }
    return {x, y};
}

// The data's interval with a margin; a lone value gets room around it, and no data the unit interval.
Interval viewOf(Interval data) {
    if (data.low > data.high) return {0.0, 1.0};
    const double span = data.span();
    // Data from 0 to 50 gets a margin of 2 and is viewed from -2 to 52. A lone 5 is viewed from 4
    // to 6, and a lone 200 from 180 to 220.
    const double margin = span > 0.0 ? span * kViewMargin : std::max(std::abs(data.low) * 0.1, 1.0);
    const Interval view{data.low - margin, data.high + margin};
    // Near the limits of double the margin can overflow, and then the data's own interval is used
    // without one.
    return std::isfinite(view.span()) ? view : data;
}

// The 1, 2 or 5 times a power of ten that splits span into about count steps.
double roundStep(double span, double count) {
    // A span of 54 in 5 steps gives a rough step of 10.8, so magnitude 10 and share 1.08. The
    // factor becomes 2 and the step 20. Rounding up means there are never many more steps than
    // asked for.
    const double rough = span / count;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    const double share = rough / magnitude;
    const double factor = share <= 1.0 ? 1.0 : share <= 2.0 ? 2.0 : share <= 5.0 ? 5.0 : 10.0;
    return factor * magnitude;
}

// As many digits as tell one step from the next: fixed decimals for everyday magnitudes, the
// exponent form for very large or small ones, whose fixed form would not fit beside the axis.
std::string tickLabel(double value, double step, double largest) {
    // log10 of a decimal step lands a hair off the integer; the nudge keeps 0.1 at one decimal.
    const int stepDigit = static_cast<int>(std::floor(std::log10(step) + 1e-6));
    // A step of 0.5 has digit -1 and gives one decimal, while a step of 20 has digit 1 and gives
    // none.
    if (largest < 1e7 && stepDigit >= -6) return fmt::format("{:.{}f}", value, std::max(0, -stepDigit));
    // With ticks up to 2e8 and a step of 5e7 the digits are 8 and 7, so two significant digits are
    // kept and 1.5e8 reads "1.5e+08". Taking the larger of largest and step keeps log10 away from
    // zero when the only tick is at 0.
    const int largestDigit = static_cast<int>(std::floor(std::log10(std::max(largest, step)) + 1e-6));
    return fmt::format("{:.{}g}", value, std::clamp(largestDigit - stepDigit + 1, 1, 17));
}

std::vector<Tick> ticksOf(Interval view, double pixels, double pixelsPerTick) {
    // At least two steps are asked for, however small the area is.
    const double step = roundStep(view.span(), std::max(2.0, pixels / pixelsPerTick));
    // An infinite span, or one so small that the step underflows to zero, gets no ticks.
    if (!std::isfinite(step) || step <= 0.0) return {};
    // Ticks are whole multiples of the step that lie inside the view: from -2 to 52 with step 20,
    // first is 0 and last is 2, which gives 0, 20 and 40.
    const double first = std::ceil(view.low / step);
    const double last = std::floor(view.high / step);
    // Written as a negation so that a NaN difference is turned away too. It also bounds the cast
    // to int below.
    if (!(last - first < kMaxTicks)) return {};
    // The largest magnitude lies at one of the ends. Passing it to each label makes them all
    // choose the same form.
    const double largest = std::max(std::abs(first * step), std::abs(last * step));
    std::vector<Tick> ticks;
    // Counted in integers: far from zero, first + 1.0 can be first again.
    for (int i = 0; i <= static_cast<int>(last - first); ++i) {
        const double raw = (first + i) * step;
        // A tick at zero computed as -1e-17 would read "-0.0".
        const double value = std::abs(raw) < step * 1e-6 ? 0.0 : raw;
        ticks.push_back({value, tickLabel(value, step, largest)});
    }
    return ticks;
}

// From data to pixels; y grows upward in the data and downward in the picture.
class Mapping {
public:
    // Both spans are divisors below, so the intervals must not be empty or of zero width.
    Mapping(Interval x, Interval y, Rect area) : x_(x), y_(y), area_(area) {}
    [[nodiscard]] double px(double x) const { return area_.left + (x - x_.low) / x_.span() * area_.width(); }
    // With a view from 0 to 10 and an area 200 high ending at 300, a value of 2.5 lands at 250.
    [[nodiscard]] double py(double y) const { return area_.bottom - (y - y_.low) / y_.span() * area_.height(); }
    [[nodiscard]] Point at(double x, double y) const { return {px(x), py(y)}; }

private:
    Interval x_;
    Interval y_;
    Rect area_;
};

void useColour(cairo_t* cr, LinePlot::Colour colour) {
    cairo_set_source_rgb(cr, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
}

void useFont(cairo_t* cr, double size, bool bold = false) {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

// The advance, unlike the inked width, counts the blank space around the glyphs, so it is how far
// the text moves the pen.
double textWidth(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

// The height of a line of the current font.
double lineHeight(cairo_t* cr) {
    cairo_font_extents_t extents;
    cairo_font_extents(cr, &extents);
    return extents.ascent + extents.descent;
}

// Draws text with (x, y) at the fraction alignX of its width and alignY of its line height.
void drawText(cairo_t* cr, const std::string& text, Point at, double alignX, double alignY) {
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    // cairo places text by its baseline. With ascent 11, descent 3 and y at 100, alignY 0 puts the
    // baseline at 111, so the line's top is at 100, and alignY 0.5 puts it at 104, so the line is
    // centred on 100.
    cairo_move_to(cr, at.x - alignX * textWidth(cr, text), at.y + font.ascent - alignY * (font.ascent + font.descent));
    cairo_show_text(cr, text.c_str());
}

// Lays out and draws one picture on a context it does not own. The measuring methods must use the
// same fonts and gaps as the drawing ones, or labels run into the axes or the picture's edge.
class Painter {
public:
    Painter(cairo_t* cr, int width, int height) : cr_(cr), width_(width), height_(height) {}

    void draw(const std::string& title, const std::string& xLabel, const std::string& yLabel,
              const std::vector<LinePlot::Series>& all) const {
        useColour(cr_, kGround);
        cairo_paint(cr_);
        const auto [xData, yData] = dataBounds(all);
        const Interval xView = viewOf(xData);
        const Interval yView = viewOf(yData);
        // The edges are settled in order of dependence: the height gives the y ticks, their widest
        // label gives the left edge, and the width that remains gives the x ticks. Left and right
        // are still zero after this call.
        Rect area = verticalBounds(title, xLabel);
        const std::vector<Tick> yTicks = ticksOf(yView, area.height(), kYTickPixels);
        area.left = leftEdge(yLabel, yTicks);
        // Without a legend the last x tick label still needs room to stand centred on its tick.
        area.right = width_ - kPad - std::max(legendWidth(all), 2 * kPad);
        const std::vector<Tick> xTicks = ticksOf(xView, area.width(), kXTickPixels);
        const Mapping map(xView, yView, area);
        // Later layers cover earlier ones, so the grid goes down first and the curves are painted
        // over the axes.
        drawGrid(area, map, xTicks, yTicks);
        drawAxes(area, map, xTicks, yTicks);
        drawLabels(area, title, xLabel, yLabel);
        drawCurves(area, map, all);
        drawLegend(area, all);
    }

private:
    [[nodiscard]] Rect verticalBounds(const std::string& title, const std::string& xLabel) const {
        Rect area;
        area.top = kPad;
        if (!title.empty()) {
            useFont(cr_, kTitleSize, true);
            area.top += lineHeight(cr_) + kPad;
        }
        area.bottom = height_ - kPad;
        if (!xLabel.empty()) {
            useFont(cr_, kLabelSize);
            area.bottom -= lineHeight(cr_) + kPad / 2;
        }
        useFont(cr_, kTickSize);
        // Room for one line of tick labels, the tick marks and the gap of 2 that drawAxes leaves
        // between them.
        area.bottom -= lineHeight(cr_) + kTickLength + 2;
        return area;
    }

    [[nodiscard]] double leftEdge(const std::string& yLabel, const std::vector<Tick>& yTicks) const {
        double left = kPad;
        if (!yLabel.empty()) {
            useFont(cr_, kLabelSize);
            left += lineHeight(cr_) + kPad / 2;
        }
        useFont(cr_, kTickSize);
        double widest = 0.0;
        for (const Tick& tick : yTicks)
            widest = std::max(widest, textWidth(cr_, tick.label));
        // The 3 is the gap drawAxes leaves between a tick mark and its label. Without ticks,
        // widest stays 0.
        return left + widest + kTickLength + 3;
    }

    // The legend's share of the width, at most a third of the picture.
    [[nodiscard]] double legendWidth(const std::vector<LinePlot::Series>& all) const {
        useFont(cr_, kTickSize);
        // A negative start tells "no series has a name" from a name that measures zero wide.
        double widest = -1.0;
        for (const LinePlot::Series& series : all)
            if (!series.name.empty()) widest = std::max(widest, textWidth(cr_, series.name));
        if (widest < 0.0) return 0.0;
        // A name 60 wide asks for 12 + 24 + 6 + 60 = 102 pixels. In a picture 240 wide it gets 80,
        // and drawLegend clips what does not fit.
        return std::min(kPad + kSwatchLength + 6 + widest, width_ / 3.0);
    }

    // Lines of one pixel on pixel centres stay sharp.
    static double crisp(double v) { return std::floor(v) + 0.5; }

    void drawGrid(Rect area, const Mapping& map, const std::vector<Tick>& xTicks,
                  const std::vector<Tick>& yTicks) const {
        useColour(cr_, kGrid);
        cairo_set_line_width(cr_, 1.0);
        for (const Tick& tick : xTicks) {
            cairo_move_to(cr_, crisp(map.px(tick.value)), area.top);
            cairo_line_to(cr_, crisp(map.px(tick.value)), area.bottom);
        }
        for (const Tick& tick : yTicks) {
            cairo_move_to(cr_, area.left, crisp(map.py(tick.value)));
            cairo_line_to(cr_, area.right, crisp(map.py(tick.value)));
        }
        cairo_stroke(cr_);
    }

    void drawAxes(Rect area, const Mapping& map, const std::vector<Tick>& xTicks,
                  const std::vector<Tick>& yTicks) const {
        useColour(cr_, kInk);
        cairo_set_line_width(cr_, 1.0);
        // Whole-number sides from a corner on a pixel centre put the opposite sides on pixel
        // centres as well.
        cairo_rectangle(cr_, crisp(area.left), crisp(area.top), std::round(area.width()), std::round(area.height()));
        for (const Tick& tick : xTicks) {
            cairo_move_to(cr_, crisp(map.px(tick.value)), crisp(area.bottom));
            cairo_rel_line_to(cr_, 0.0, kTickLength);
        }
        for (const Tick& tick : yTicks) {
            cairo_move_to(cr_, crisp(area.left), crisp(map.py(tick.value)));
            cairo_rel_line_to(cr_, -kTickLength, 0.0);
        }
        // Stroking also empties the path, so the text below starts from a clean one.
        cairo_stroke(cr_);
        useFont(cr_, kTickSize);
        for (const Tick& tick : xTicks)
            drawText(cr_, tick.label, {crisp(map.px(tick.value)), area.bottom + kTickLength + 2}, 0.5, 0.0);
        for (const Tick& tick : yTicks)
            drawText(cr_, tick.label, {area.left - kTickLength - 3, crisp(map.py(tick.value))}, 1.0, 0.5);
    }

    void drawLabels(Rect area, const std::string& title, const std::string& xLabel, const std::string& yLabel) const {
        useColour(cr_, kInk);
        useFont(cr_, kTitleSize, true);
        drawText(cr_, title, {width_ / 2.0, kPad}, 0.5, 0.0);
        useFont(cr_, kLabelSize);
        const double middleX = (area.left + area.right) / 2;
        drawText(cr_, xLabel, {middleX, height_ - kPad}, 0.5, 1.0);
        // The origin moves to the left padding at the area's middle and turns a quarter
        // anticlockwise, so the label reads upward. Its top then lies at kPad and it extends right
        // into the room leftEdge set aside. The restore undoes both for the drawing that follows.
        cairo_save(cr_);
        cairo_translate(cr_, kPad, (area.top + area.bottom) / 2);
        cairo_rotate(cr_, -std::numbers::pi / 2);
        drawText(cr_, yLabel, {0.0, 0.0}, 0.5, 0.0);
        cairo_restore(cr_);
    }

    void drawCurves(Rect area, const Mapping& map, const std::vector<LinePlot::Series>& all) const {
        // The clip cuts lines and markers at the area's edge. It has to be undone, or the legend
        // beside the area would be cut away.
        cairo_save(cr_);
        cairo_rectangle(cr_, area.left, area.top, area.width(), area.height());
        cairo_clip(cr_);
        cairo_set_line_width(cr_, kCurveWidth);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
        for (std::size_t i = 0; i < all.size(); ++i) {
            useColour(cr_, LinePlot::colourOf(i));
            drawCurve(map, all[i]);
        }
        cairo_restore(cr_);
    }

    // A run of finite points is one polyline; a point with no finite neighbour gets a marker
    // so that it shows.
    void drawCurve(const Mapping& map, const LinePlot::Series& series) const {
        const std::size_t count = pointCount(series);
        // Also false before the first point, whose index i - 1 wraps round past count.
        const auto finiteAt = [&](std::size_t j) { return j < count && finitePoint(series, j); };
        // For y values 1, NaN, 2, 3 the path moves to the first point, skips the second, moves to
        // the third and draws a line to the fourth. The first point has no line, so the second
        // loop marks it.
        for (std::size_t i = 0; i < count; ++i) {
            if (!finiteAt(i)) continue;
            const Point p = map.at(series.x[i], series.y[i]);
            if (finiteAt(i - 1))
                cairo_line_to(cr_, p.x, p.y);
            else
                cairo_move_to(cr_, p.x, p.y);
        }
        // Stroked before any marker is drawn, because drawMarker starts a new path and would
        // discard the curve.
        cairo_stroke(cr_);
        for (std::size_t i = 0; i < count; ++i)
            if (finiteAt(i) && (series.markers || (!finiteAt(i - 1) && !finiteAt(i + 1))))
                drawMarker(map.at(series.x[i], series.y[i]));
    }

    void drawMarker(Point p) const {
        // cairo_arc draws a line from the current point to the arc's start, so a point left by
        // earlier text or lines is dropped first.
        cairo_new_path(cr_);
        cairo_arc(cr_, p.x, p.y, kMarkerRadius, 0.0, 2 * std::numbers::pi);
        cairo_fill(cr_);
    }

    void drawLegend(Rect area, const std::vector<LinePlot::Series>& all) const {
        const auto named = std::count_if(all.begin(), all.end(), [](const auto& s) { return !s.name.empty(); });
        if (named == 0) return;
        // Rows shrink so that all names fit the area's height: 30 names in 300 pixels get rows of
        // 10 and, below, a font of 7.5. A few names keep rows of 20 and the tick size of 12.
        const double row = std::min(kLegendRow, area.height() / static_cast<double>(named));
        const double left = area.right + kPad;
        cairo_save(cr_);
        // Names wider than the share legendWidth granted are cut off at the picture's right edge.
        cairo_rectangle(cr_, left, area.top, width_ - left, area.height());
        cairo_clip(cr_);
        useFont(cr_, std::min(kTickSize, row * 0.75));
        cairo_set_line_width(cr_, kCurveWidth);
        double middle = area.top + row / 2;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].name.empty()) continue;
            // A whole-pixel centre fills two rows of the swatch with the series' exact colour.
            const double y = std::round(middle);
            // Uses the position among all series, not among the named ones, so the swatch matches
            // the curve even after unnamed series.
            useColour(cr_, LinePlot::colourOf(i));
            cairo_move_to(cr_, left, y);
            cairo_rel_line_to(cr_, kSwatchLength, 0.0);
            cairo_stroke(cr_);
            if (all[i].markers) drawMarker({left + kSwatchLength / 2, y});
            useColour(cr_, kInk);
            drawText(cr_, all[i].name, {left + kSwatchLength + 6, y}, 0.0, 0.5);
            // Reached only for named series, so unnamed ones leave no gap.
            middle += row;
        }
        cairo_restore(cr_);
    }

    cairo_t* cr_;
    int width_;
    int height_;
};

}  // namespace

LinePlot::LinePlot(std::string title, std::string xLabel, std::string yLabel)
    : title_(std::move(title)), xLabel_(std::move(xLabel)), yLabel_(std::move(yLabel)) {}

void LinePlot::add(Series series) { series_.push_back(std::move(series)); }

// Past the palette's end the colours start over: series kPaletteSize looks like series 0.
LinePlot::Colour LinePlot::colourOf(std::size_t index) { return kPalette[index % kPaletteSize]; }

engine::Result<> LinePlot::writePng(const std::filesystem::path& file, int width, int height) const {
    // Checked before anything is allocated, so a refused size leaves the file untouched.
    if (width < kMinWidth || height < kMinHeight || width > kMaxSide || height > kMaxSide)
        return engine::fail(fmt::format("a plot is {}x{} to {}x{} pixels, not {}x{}", kMinWidth, kMinHeight, kMaxSide,
                                        kMaxSide, width, height));
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), &cairo_surface_destroy);
    const Context context(cairo_create(surface.get()), &cairo_destroy);
    // cairo reports failure through the status of an object, not a null pointer. A context made on
    // a failed surface carries that surface's error, so this one check covers both.
    if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS)
        return engine::fail(
            fmt::format("cannot draw {}: {}", file.string(), cairo_status_to_string(cairo_status(context.get()))));
    // Must come before the Painter, whose layout depends on text measured with these options.
    fixFontOptions(context.get());
    Painter(context.get(), width, height).draw(title_, xLabel_, yLabel_, series_);
    // Finishes pending drawing before the surface's pixels are read for the file.
    cairo_surface_flush(surface.get());
    if (const engine::Result<> saved = savePng(surface.get(), file); !saved)
        return engine::fail(fmt::format("cannot write {}: {}", file.string(), saved.error()));
    return {};
}

}  // namespace outpost::plot
