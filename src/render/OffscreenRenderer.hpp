#pragma once
// Draws pictures of a world with no display: an OpenGL 3.3 core context on EGL's surfaceless
// platform (Mesa's software renderer where there is no graphics card) renders into a
// framebuffer of its own, which is read back as an image: the world's shapes, and the
// screen's widgets over them when a frame has any.

#include <memory>

#include "engine/core/Result.hpp"
#include "render/RenderedImage.hpp"
#include "render/SceneShapes.hpp"
#include "render/UiLayer.hpp"
#include "render/View.hpp"

namespace outpost::render {

class OffscreenRenderer {
public:
    // Fails when the machine gives no such context.
    static engine::Result<std::unique_ptr<OffscreenRenderer>> create(int width, int height);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    // Makes its context current on the calling thread while it draws, and none after.
    [[nodiscard]] RenderedImage render(const SceneShapes& scene, const View& view,
                                       const UiLayer::Widgets& widgets = {});
    // The same picture, drawn to the end and left in the framebuffer unread.
    void draw(const SceneShapes& scene, const View& view, const UiLayer::Widgets& widgets = {});

    struct Impl;
    // Only create can make the state it takes.
    explicit OffscreenRenderer(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace outpost::render
