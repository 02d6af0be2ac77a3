#pragma once
// The screen's widgets drawn through Dear ImGui over a picture: a context of its own and the
// library's OpenGL 3 backend, so the offscreen target and the window draw them alike. The
// context that is current when the layer is created must be current whenever it draws.

#include <functional>
#include <memory>
#include <string>

struct ImGuiContext;

namespace outpost::platform {

class UiLayer {
public:
    // What a frame's widgets are: ImGui calls, made while the layer's context is current.
    using Widgets = std::function<void()>;

    // Null, with the reason, when the backend cannot start in the current OpenGL context.
    static std::unique_ptr<UiLayer> create(std::string& reason);
    ~UiLayer();
    UiLayer(const UiLayer&) = delete;
    UiLayer& operator=(const UiLayer&) = delete;

    // Makes the layer's ImGui context current (ImGui keeps one per thread of drawing).
    void makeCurrent() const;
    // Lays out one frame of width by height pixels, seconds after the last, and draws it into
    // the bound framebuffer over what is there.
    void draw(int width, int height, float seconds, const Widgets& widgets) const;

    [[nodiscard]] ImGuiContext* context() const { return context_; }

private:
    explicit UiLayer(ImGuiContext* context) : context_(context) {}

    ImGuiContext* context_;
};

}  // namespace outpost::platform
