/*
 * Paints the map in layers on a cairo image in memory and then saves it as a PNG. writePng sets
 * the order, and later layers cover earlier ones: background, true walls, grid cells, graphs,
 * paths, scale bar. View turns world x and z into pixels for the maze layers, while the scale bar
 * is placed in pixels directly. The picture's size follows from the maze's extent, so writePng
 * checks that a maze and a grid are present before it asks for either.
 */
#include "plot/MazeMap.hpp"

#include <cairo.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "lab/navigation/Data.hpp"
#include "lab/scenes/LabMaze.hpp"
#include "plot/CairoPng.hpp"

namespace outpost::plot {

using engine::Vec3;
using lab::navigation::Data;

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Channels and opacity run from 0 to 1; the colour is not premultiplied by a, which is what
// cairo_set_source_rgba expects.
struct Rgba {
    double r, g, b, a;
};
// Stays visible just in the band under the maze, since the kUnobserved rectangle covers the rest.
constexpr Rgba kGround{0.97, 0.97, 0.97, 1.0};
constexpr Rgba kUnobserved{0.80, 0.82, 0.86, 1.0};
// Slightly transparent, so a true wall under a cell marked free still shows as a faint tint: red
// comes out near 0.95 over a wall and 0.97 elsewhere.
constexpr Rgba kFree{1.0, 0.98, 0.86, 0.85};
// Opaque, so a blocked cell hides the true wall beneath it.
constexpr Rgba kBlocked{0.70, 0.10, 0.10, 1.0};
constexpr Rgba kTrueWall{0.25, 0.25, 0.25, 0.25};
constexpr Rgba kConnection{0.15, 0.40, 0.85, 0.9};
constexpr Rgba kActiveNode{0.95, 0.50, 0.05, 1.0};
constexpr Rgba kDeadNode{0.10, 0.25, 0.60, 1.0};
// The drones' paths, the first drone's first, none of them the connections' blue; past the tenth
// they take the colours again.
constexpr std::array<Rgba, 10> kPaths{{{0.10, 0.60, 0.20, 0.9},
                                       {0.85, 0.20, 0.60, 0.9},
                                       {0.90, 0.55, 0.00, 0.9},
                                       {0.45, 0.20, 0.75, 0.9},
                                       {0.00, 0.65, 0.65, 0.9},
                                       {0.60, 0.40, 0.10, 0.9},
                                       {0.95, 0.30, 0.20, 0.9},
                                       {0.40, 0.40, 0.40, 0.9},
                                       {0.55, 0.70, 0.00, 0.9},
                                       {0.05, 0.10, 0.35, 0.9}}};
constexpr Rgba kInk{0.2, 0.2, 0.2, 1.0};

// In pixels, unlike kScaleBarUnits below, which is in world units.
constexpr double kNodeRadius = 2.5;
constexpr double kScaleBarUnits = 10.0;

void use(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// World x-z to pixels, the maze's outer wall kBorder pixels in from the picture's edge.
struct View {
    // With a 30 pixel border and 9 pixels a unit, x = 0 lands at pixel 30 and x = 10 at pixel 120.
    double px(float x) const { return MazeMap::kBorder + static_cast<double>(x) * MazeMap::kPixelsPerUnit; }
    double py(float z) const { return MazeMap::kBorder + static_cast<double>(z) * MazeMap::kPixelsPerUnit; }
};

void drawCells(cairo_t* cr, const View& v, const Data& grid, const lab::scenes::MazeLayout& maze) {
    // The border expressed in world units, 30 / 9 or about 3.3, so that cells seen outside the
    // outer wall are drawn too.
    const float margin = static_cast<float>(MazeMap::kBorder / MazeMap::kPixelsPerUnit);
    const Vec3 far = maze.extent();
    const lab::navigation::indx first = grid.v3ToIndx({-margin, 0.0f, -margin});
    const lab::navigation::indx last = grid.v3ToIndx({far.x + margin, 0.0f, far.z + margin});
    // Both ends are included: last is the cell that holds the far corner, not one past it.
    for (int x = first.x; x <= last.x; ++x) {
        for (int z = first.z; z <= last.z; ++z) {
            const std::uint8_t value = grid.getValue(x, z);
            // Left unpainted, so the unobserved background and the true walls show through.
            if (value == Data::kUnobserved) continue;
            const auto [low, high] = grid.cellBounds({x, z});
            // A value that is neither unobserved nor free is painted as blocked.
            use(cr, value == Data::kFree ? kFree : kBlocked);
            cairo_rectangle(cr, v.px(low.x), v.py(low.z), v.px(high.x) - v.px(low.x), v.py(high.z) - v.py(low.z));
            cairo_fill(cr);
        }
    }
}

void drawWalls(cairo_t* cr, const View& v, const lab::scenes::MazeLayout& maze) {
    use(cr, kTrueWall);
    for (const lab::scenes::MazeLayout::Wall& w : maze.walls()) {
        const float x0 = w.centre.x - w.size.x / 2.0f;
        const float z0 = w.centre.z - w.size.z / 2.0f;
        cairo_rectangle(cr, v.px(x0), v.py(z0), v.px(x0 + w.size.x) - v.px(x0), v.py(z0 + w.size.z) - v.py(z0));
    }
    // One fill for the whole set of rectangles: walls that overlap at corners merge into one
    // shape, where separate fills of a translucent colour would darken the overlap.
    cairo_fill(cr);
}

void drawGraph(cairo_t* cr, const View& v, const lab::scenes::MazeGraphPicture& graph) {
    use(cr, kConnection);
    cairo_set_line_width(cr, 1.0);
    // Connections hold indices into graph.nodes, which must be in range.
    for (const auto& [a, b] : graph.connections) {
        cairo_move_to(cr, v.px(graph.nodes[static_cast<std::size_t>(a)].x),
                      v.py(graph.nodes[static_cast<std::size_t>(a)].z));
        cairo_line_to(cr, v.px(graph.nodes[static_cast<std::size_t>(b)].x),
                      v.py(graph.nodes[static_cast<std::size_t>(b)].z));
    }
    // Stroked once for all lines, so crossings do not build up opacity. It also clears the path;
    // otherwise cairo_arc would join the first node's circle to the last line's end.
    cairo_stroke(cr);
    // Nodes come after the lines to cover their ends; active runs parallel to nodes, with one
    // entry for each.
    for (std::size_t k = 0; k < graph.nodes.size(); ++k) {
        use(cr, graph.active[k] ? kActiveNode : kDeadNode);
        cairo_arc(cr, v.px(graph.nodes[k].x), v.py(graph.nodes[k].z), kNodeRadius, 0.0, 2.0 * std::numbers::pi);
        cairo_fill(cr);
    }
}

void drawPath(cairo_t* cr, const View& v, const std::vector<Vec3>& path, Rgba colour) {
    // front() below needs at least one point.
    if (path.empty()) return;
    use(cr, colour);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, v.px(path.front().x), v.py(path.front().z));
    // Starts again at the first point, which adds a segment of no length. With cairo's default
    // butt caps that draws nothing, so a path of a single point leaves no mark.
    for (const Vec3& p : path)
        cairo_line_to(cr, v.px(p.x), v.py(p.z));
    cairo_stroke(cr);
}

void drawScaleBar(cairo_t* cr, double left, double baseline) {
    // 10 units at 9 pixels each make a bar of 90 pixels.
    const double length = kScaleBarUnits * MazeMap::kPixelsPerUnit;
    use(cr, kInk);
    cairo_set_line_width(cr, 2.0);
    cairo_move_to(cr, left, baseline - 6.0);
    cairo_line_to(cr, left, baseline);
    cairo_line_to(cr, left + length, baseline);
    cairo_line_to(cr, left + length, baseline - 6.0);
    cairo_stroke(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12.0);
    cairo_move_to(cr, left + length + 8.0, baseline + 4.0);
    // The text is fixed, so it must change together with kScaleBarUnits.
    cairo_show_text(cr, "10 m");
}

}  // namespace

// Needs a maze to be present. An extent of 100 units gives 60 + 900 = 960 pixels.
int MazeMap::width() const {
    return static_cast<int>(std::lround(2.0 * kBorder + exploration_.maze->extent().x * kPixelsPerUnit));
}

int MazeMap::height() const {
    // The same 100 units give 60 + 40 + 900 = 1000 pixels, the extra 40 being the scale bar's
    // band.
    return static_cast<int>(std::lround(2.0 * kBorder + kLegendBand + exploration_.maze->extent().z * kPixelsPerUnit));
}

engine::Result<> MazeMap::writePng(const std::filesystem::path& file) const {
    if (!exploration_.maze || !exploration_.grid) return engine::fail("nothing was explored to draw");
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width(), height()), &cairo_surface_destroy);
    const Context context(cairo_create(surface.get()), &cairo_destroy);
    cairo_t* cr = context.get();
    // One check covers both creations: cairo_create on a failed surface returns a context that
    // carries the error instead of null.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        return engine::fail("cannot draw " + file.string() + ": " + cairo_status_to_string(cairo_status(cr)));
    fixFontOptions(cr);
    use(cr, kGround);
    cairo_paint(cr);
    const View view;
    const Vec3 far = exploration_.maze->extent();
    use(cr, kUnobserved);
    // Reaches one border past the far wall and leaves the last kLegendBand pixels in the ground
    // colour.
    cairo_rectangle(cr, 0.0, 0.0, width(), view.py(far.z) + kBorder);
    cairo_fill(cr);
    drawWalls(cr, view, *exploration_.maze);
    drawCells(cr, view, *exploration_.grid, *exploration_.maze);
    for (const lab::scenes::MazeGraphPicture& graph : exploration_.graphs)
        drawGraph(cr, view, graph);
    for (std::size_t k = 0; k < exploration_.paths.size(); ++k)
        drawPath(cr, view, exploration_.paths[k], kPaths[k % kPaths.size()]);
    // The baseline runs through the middle of the band, 20 pixels above the picture's lower edge.
    drawScaleBar(cr, kBorder, height() - kLegendBand / 2.0);
    // Completes pending drawing before the surface's pixels are read for saving.
    cairo_surface_flush(surface.get());
    if (const engine::Result<> saved = savePng(surface.get(), file); !saved)
        return engine::fail("cannot write " + file.string() + ": " + saved.error());
    return {};
}

}  // namespace outpost::plot
