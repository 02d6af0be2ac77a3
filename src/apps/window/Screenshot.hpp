#pragma once
// --screenshot FILE.png --at SECONDS [--size WxH]: a picture of a scene at a simulated time,
// drawn offscreen and written as a PNG. Taking it only reads the world, so the run it is
// taken from goes on exactly as it would without it.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.hpp"
#include "engine/core/Vec3.hpp"
#include "lab/scenes/LabWorld.hpp"
#include "render/RenderedImage.hpp"

namespace CLI {
class App;
}  // namespace CLI

namespace outpost::render {
class OffscreenRenderer;
struct SceneShapes;
}  // namespace outpost::render
namespace outpost::engine {
class ScreenCapture;
class World;
}  // namespace outpost::engine

namespace outpost::apps {

struct ScreenshotArguments {
    std::string file;
    double at = 0.0;  // simulated s
    std::string size = "1280x720";
};

void addScreenshotArguments(CLI::App& command, ScreenshotArguments& arguments);

// "WxH" with whole numbers from 1 to Screenshot::kMaxSide.
std::optional<std::array<int, 2>> parseSize(std::string_view text);

// Writes the image as an opaque PNG.
engine::Result<> writeImagePng(const render::RenderedImage& image, const std::filesystem::path& file);

// Adds to a picture what the scene's colliders do not show, such as the laboratory's overlay.
using PictureOverlay = std::function<void(engine::World&, render::SceneShapes&)>;

// The world drawn from its main camera, or from beside subject when it has none, in its own
// lighting or the default sun where it sets none, with the widgets of its screen over it.
render::RenderedImage pictureOf(render::OffscreenRenderer& renderer, engine::World& world, engine::Vec3 subject,
                                const PictureOverlay& overlay = {});

class Screenshot {
public:
    static constexpr int kMaxSide = 8192;  // pixels
    // From the subject's side and a little above it when the scene has no main camera.
    static constexpr engine::Vec3 kSubjectViewOffset{-4.0f, 1.5f, -2.0f};

    // Whether a picture asked for can be taken: Refused for bad arguments or a time after the
    // run's end, Unavailable when the machine gives no offscreen context.
    enum class Setup { Ready, Refused, Unavailable };
    // Nullopt when no picture was asked for or it cannot be taken, the reason printed after
    // the command's name.
    static std::optional<Screenshot> prepare(std::string_view command, const ScreenshotArguments& arguments,
                                             double runSeconds, Setup& setup);
    ~Screenshot();
    Screenshot(Screenshot&&) noexcept;
    Screenshot& operator=(Screenshot&&) noexcept;

    PictureOverlay overlay;

    [[nodiscard]] double at() const { return arguments_.at; }
    // Draws the world from its main camera, or from beside subject when it has none, and
    // writes the file; a failure is printed and remembered.
    void take(engine::World& world, engine::Vec3 subject);
    // Takes the picture after the frame of frameSeconds nearest to at, once.
    void takeWhenDue(engine::World& world, engine::Vec3 subject, float frameSeconds);
    // Whether the picture was taken and written.
    [[nodiscard]] bool written() const { return written_; }
    // What takes the picture during a laboratory flight; this screenshot must outlive it.
    [[nodiscard]] lab::scenes::FlightSnapshot snapshot();
    // A capture that draws the world's screenshots at this picture's size, for the world to hold.
    [[nodiscard]] std::unique_ptr<engine::ScreenCapture> screenCapture(engine::World& world) const;
    // A run that ended with status failed when its picture was asked for and not written; why,
    // when the run ended before the picture's time.
    static int statusOf(const std::optional<Screenshot>& shot, int status, int failed);

private:
    Screenshot(std::string_view command, ScreenshotArguments arguments,
               std::unique_ptr<render::OffscreenRenderer> renderer);

    std::string command_;
    ScreenshotArguments arguments_;
    std::unique_ptr<render::OffscreenRenderer> renderer_;
    bool taken_ = false;
    bool written_ = false;
};

}  // namespace outpost::apps
