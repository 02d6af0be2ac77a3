/*
 * Draws a world offscreen and writes the picture as a PNG, once per prepared Screenshot. The
 * command's arguments are checked by prepare, which also creates the renderer, so a Screenshot it
 * returns is ready to draw. The picture is then taken through take, either directly, from
 * takeWhenDue or from the flight snapshot, and pictureOf and writeImagePng do the drawing and the
 * writing. The flags taken_ and written_ keep the outcome, from which statusOf works out the run's
 * exit status.
 */
#include "apps/window/Screenshot.hpp"

#include <cairo.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <memory>
#include <utility>

#include <CLI/CLI.hpp>

#include "apps/window/GameWidgets.hpp"
#include "apps/window/RenderedScreenCapture.hpp"
#include "engine/core/NumberText.hpp"
#include "engine/media/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "plot/CairoPng.hpp"
#include "render/OffscreenRenderer.hpp"

namespace outpost::apps {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The whole text must be one number in range: from_chars stops at the first character that is no
// digit, so 720p leaves end short of the text's end and is refused. Empty text and numbers too
// large for an int come back as errors.
std::optional<int> parseSide(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 1 || value > Screenshot::kMaxSide)
        return std::nullopt;
    return value;
}

render::View viewOf(engine::World& world, engine::Vec3 subject) {
    if (const engine::Camera* camera = engine::Camera::main(world)) {
        if (const std::optional<render::View> view = render::View::of(*camera)) return *view;
    }
    // Reached with no main camera, and also when the main camera gives no view.
    return render::View::lookingAt(subject + Screenshot::kSubjectViewOffset, subject);
}

}  // namespace

render::RenderedImage pictureOf(render::OffscreenRenderer& renderer, engine::World& world, engine::Vec3 subject,
                                const PictureOverlay& overlay) {
    render::SceneShapes scene = render::SceneShapes::of(world);
    scene.addSunWhenUnlit();
    // The overlay comes after the sun has been settled, so what it adds has no part in whether the
    // scene counts as unlit.
    if (overlay) overlay(world, scene);
    const render::View view = viewOf(world, subject);
    return renderer.render(scene, view, GameWidgets::picture(world, view));
}

void addScreenshotArguments(CLI::App& command, ScreenshotArguments& arguments) {
    CLI::Option* file =
        command.add_option("--screenshot", arguments.file, "PNG file receiving a picture of the scene at --at")
            ->type_name("FILE.png");
    command.add_option("--at", arguments.at, "Simulated second of the picture, from 0 to the end of the run")
        ->needs(file)
        ->capture_default_str();
    command.add_option("--size", arguments.size, "Size of the picture in pixels")
        ->type_name("WxH")
        ->needs(file)
        ->capture_default_str();
}

std::optional<std::array<int, 2>> parseSize(std::string_view text) {
    // Splits at the first x, so 1280x720x2 leaves 720x2 as the height, which parseSide refuses.
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = parseSide(text.substr(0, x));
    const std::optional<int> height = parseSide(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return std::array<int, 2>{*width, *height};
}

engine::Result<> writeImagePng(const render::RenderedImage& image, const std::filesystem::path& file) {
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height),
                          &cairo_surface_destroy);
    // Cairo returns a surface object even when creation fails, so the status has to be checked,
    // not the pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return engine::fail(cairo_status_to_string(cairo_surface_status(surface.get())));
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    // Cairo may pad its rows, so each row is found by the stride and not by the width times four.
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const render::Pixel p = image.at(x, y);
            // RGB24 keeps each pixel in a native 32-bit word with red above green above blue and
            // the top byte unused. A pixel of 255, 128, 0 becomes 0x00FF8000.
            row[x] = std::uint32_t{p.r} << 16 | std::uint32_t{p.g} << 8 | std::uint32_t{p.b};
        }
    }
    // Cairo must be told that the pixels were changed behind its back, as the flush above had to
    // come before touching them.
    cairo_surface_mark_dirty(surface.get());
    return plot::savePng(surface.get(), file);
}

// An empty result has two meanings that setup tells apart: Ready means no picture was asked for,
// while the other values mean one was asked for and cannot be taken.
std::optional<Screenshot> Screenshot::prepare(std::string_view command, const ScreenshotArguments& arguments,
                                              double runSeconds, Setup& setup) {
    setup = Setup::Ready;
    if (arguments.file.empty()) return std::nullopt;
    setup = Setup::Refused;
    const std::optional<std::array<int, 2>> size = parseSize(arguments.size);
    if (!size) {
        std::cerr << command << ": --size is written WxH with whole numbers from 1 to 8192, such as 1280x720\n";
        return std::nullopt;
    }
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(arguments.at >= 0.0 && arguments.at <= runSeconds)) {
        std::cerr << command << ": --at must be a simulated second from 0 to the end of the run ("
                  << engine::formatDouble(runSeconds) << " s)\n";
        return std::nullopt;
    }
    auto renderer = render::OffscreenRenderer::create((*size)[0], (*size)[1]);
    if (!renderer) {
        setup = Setup::Unavailable;
        std::cerr << command << ": cannot draw offscreen: " << renderer.error() << "\n";
        return std::nullopt;
    }
    setup = Setup::Ready;
    return Screenshot(command, arguments, std::move(*renderer));
}

Screenshot::Screenshot(std::string_view command, ScreenshotArguments arguments,
                       std::unique_ptr<render::OffscreenRenderer> renderer)
    : command_(command), arguments_(std::move(arguments)), renderer_(std::move(renderer)) {}
Screenshot::~Screenshot() = default;
Screenshot::Screenshot(Screenshot&&) noexcept = default;
Screenshot& Screenshot::operator=(Screenshot&&) noexcept = default;

void Screenshot::take(engine::World& world, engine::Vec3 subject) {
    // Set before drawing, so a failed write is not tried again by takeWhenDue and statusOf does
    // not report that the run ended too early.
    taken_ = true;
    const render::RenderedImage image = pictureOf(*renderer_, world, subject, overlay);
    if (const engine::Result<> written = writeImagePng(image, arguments_.file); !written) {
        std::cerr << command_ << ": cannot write " << arguments_.file << ": " << written.error() << "\n";
        return;
    }
    written_ = true;
}

void Screenshot::takeWhenDue(engine::World& world, engine::Vec3 subject, float frameSeconds) {
    // Half a frame of slack picks the nearest frame. With frames of 0.02 s and at 0.985, the frame
    // at 0.96 gives 0.97 and waits, and the one at 0.98 gives 0.99 and takes the picture.
    if (!taken_ && world.time().time + 0.5 * frameSeconds > arguments_.at) take(world, subject);
}

lab::scenes::FlightSnapshot Screenshot::snapshot() {
    // The callback keeps this object's address, so the Screenshot must not be moved while the
    // snapshot is in use.
    return {at(), [this](engine::World& world, const engine::GameObject& drone) {
                take(world, drone.transform().position());
            }};
}

std::unique_ptr<engine::ScreenCapture> Screenshot::screenCapture(engine::World& world) const {
    // Only the size is taken from renderer_; the capture makes a renderer of its own when it first
    // needs one.
    return std::make_unique<RenderedScreenCapture>(world, renderer_->width(), renderer_->height());
}

int Screenshot::statusOf(const std::optional<Screenshot>& shot, int status, int failed) {
    if (!shot || shot->written()) return status;
    // Only a picture never taken is explained here, because take has already printed why a write
    // failed.
    if (!shot->taken_) std::cerr << shot->command_ << ": the run ended before --at; no picture was taken\n";
    return failed;
}

}  // namespace outpost::apps
