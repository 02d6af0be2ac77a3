/*
 * Writes a world's screenshots to PNG files by drawing the world offscreen. A capture is first
 * recorded through the headless capture, so the record exists even when drawing or writing fails.
 * The renderer is kept between captures and replaced when the size asked for differs. Failures go
 * to the world's log and not to the caller.
 */
#include "apps/window/RenderedScreenCapture.hpp"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "apps/window/Screenshot.hpp"
#include "engine/scene/World.hpp"
#include "render/OffscreenRenderer.hpp"

namespace outpost::apps {

RenderedScreenCapture::RenderedScreenCapture(engine::World& world, int width, int height)
    : world_(world), width_(width), height_(height) {}
RenderedScreenCapture::~RenderedScreenCapture() = default;

render::OffscreenRenderer* RenderedScreenCapture::rendererOf(int width, int height) {
    if (renderer_ && renderer_->width() == width && renderer_->height() == height) return renderer_.get();
    if (unavailable_) return nullptr;
    // The old renderer is released before the new one is created, so this object never holds two.
    renderer_.reset();
    auto renderer = render::OffscreenRenderer::create(width, height);
    if (!renderer) {
        // Another size could be had no better: the machine gives no context at all.
        unavailable_ = true;
        world_.log().error("Screenshots are only recorded: cannot draw offscreen: " + renderer.error());
        return nullptr;
    }
    renderer_ = std::move(*renderer);
    return renderer_.get();
}

void RenderedScreenCapture::capture(std::string_view path, int supersize) {
    world_.headlessScreenCapture().capture(path, supersize);
    // A supersize below 1 counts as 1, and each side is then capped on its own.
    const int scale = std::max(supersize, 1);
    const int width = std::min(width_ * scale, Screenshot::kMaxSide);
    const int height = std::min(height_ * scale, Screenshot::kMaxSide);
    render::OffscreenRenderer* renderer = rendererOf(width, height);
    if (!renderer) return;
    const std::filesystem::path file(path);
    std::error_code ignored;
    // A folder that cannot be made is not reported here, since the write below then fails and logs
    // its reason.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    if (const engine::Result<> written = writeImagePng(pictureOf(*renderer, world_, {}), file); !written)
        world_.log().error("Screenshot " + file.string() + " could not be written: " + written.error());
}

}  // namespace outpost::apps
