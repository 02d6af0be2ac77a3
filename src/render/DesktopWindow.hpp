#pragma once
// A resizable desktop window with an OpenGL 3.3 context and vertical sync, drawing the same
// shapes and widgets as the offscreen target and reporting its devices as WindowEvents:
// keyboard, mouse and any game pad that is plugged in.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Result.hpp"
#include "render/SceneShapes.hpp"
#include "render/UiLayer.hpp"
#include "render/View.hpp"
#include "render/WindowEvent.hpp"

namespace outpost::render {

class DesktopWindow {
public:
    // Fails when there is no display or it gives no such context.
    static engine::Result<std::unique_ptr<DesktopWindow>> open(std::string_view title, int width, int height);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // What happened since the last call, oldest first; the widgets have seen each of it.
    [[nodiscard]] std::vector<WindowEvent> events();
    // The drawable size in pixels, which follows the window's.
    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    // Draws one frame, seconds after the last, and shows it at the next vertical sync.
    void show(const SceneShapes& scene, const View& view, float seconds, const UiLayer::Widgets& widgets);

    struct Impl;
    // Only open can make the state it takes.
    explicit DesktopWindow(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace outpost::render
