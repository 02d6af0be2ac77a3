#pragma once
// The screen's widgets drawn through Dear ImGui over a picture: a context of its own and the
// library's OpenGL 3 backend, so the offscreen target and the window draw them alike. The
// context that is current when the layer is created must be current whenever it draws.

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Result.hpp"

struct ImGuiContext;
struct ImGuiIO;

namespace outpost::render {

class UiLayer {
public:
    // What a frame's widgets are: ImGui calls, made while the layer's context is current, and
    // what the pointer does, handed to ImGui before the frame begins, since ImGui reads its
    // input when a frame starts and a press would otherwise count only a frame late.
    class Widgets {
    public:
        using Calls = std::function<void()>;
        using Input = std::function<void(ImGuiIO&)>;

        Widgets() = default;
        template <class F>
        requires std::invocable<F&> &&(!std::same_as<std::remove_cvref_t<F>, Widgets>)Widgets(F calls)
            : calls_(std::move(calls)) {}
        Widgets(Input input, Calls calls) : input_(std::move(input)), calls_(std::move(calls)) {}

        explicit operator bool() const { return static_cast<bool>(calls_); }
        void feed(ImGuiIO& io) const {
            if (input_) input_(io);
        }
        void operator()() const { calls_(); }

    private:
        Input input_;
        Calls calls_;
    };

    // Fails when the backend cannot start in the current OpenGL context.
    static engine::Result<std::unique_ptr<UiLayer>> create();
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

}  // namespace outpost::render
