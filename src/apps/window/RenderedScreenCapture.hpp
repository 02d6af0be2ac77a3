#pragma once
// The screen capture of an app that can draw offscreen: each picture asked for is recorded as
// the headless capture records it, then the world is drawn from its main camera at supersize
// times the screen's size and written as a PNG to the path asked for (its folder made when
// missing). Where no offscreen context can be had, it says why once and only records.

#include <memory>
#include <string_view>

#include "engine/services/ScreenCapture.hpp"

namespace outpost::render {
class OffscreenRenderer;
}  // namespace outpost::render
namespace outpost::engine {
class World;
}  // namespace outpost::engine

namespace outpost::apps {

class RenderedScreenCapture : public engine::ScreenCapture {
public:
    // The world must outlive the capture; a world holding its capture does.
    RenderedScreenCapture(engine::World& world, int width, int height);
    ~RenderedScreenCapture() override;
    RenderedScreenCapture(const RenderedScreenCapture&) = delete;
    RenderedScreenCapture& operator=(const RenderedScreenCapture&) = delete;

    void capture(std::string_view path, int supersize) override;

private:
    // A renderer of that size, made when the size changes; null when none can be made.
    render::OffscreenRenderer* rendererOf(int width, int height);

    engine::World& world_;
    int width_;
    int height_;
    std::unique_ptr<render::OffscreenRenderer> renderer_;
    bool unavailable_ = false;
};

}  // namespace outpost::apps
