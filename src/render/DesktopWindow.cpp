#include "render/DesktopWindow.hpp"

#include <cstdlib>

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <optional>
#include <utility>

#include "render/PointerState.hpp"
#include "render/SceneDrawer.hpp"

namespace outpost::render {

namespace {

// The keys the engine names, as SDL knows them; letters and digits come by rule.
std::optional<std::string> keyName(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9) return "Alpha" + std::string(1, static_cast<char>('0' + (key - SDLK_0)));
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return "Keypad" + std::string(1, static_cast<char>('1' + (key - SDLK_KP_1)));
    switch (key) {
        case SDLK_KP_0:
            return "Keypad0";
        case SDLK_ESCAPE:
            return "Escape";
        case SDLK_SPACE:
            return "Space";
        case SDLK_RETURN:
            return "Return";
        case SDLK_TAB:
            return "Tab";
        case SDLK_BACKSPACE:
            return "Backspace";
        case SDLK_UP:
            return "UpArrow";
        case SDLK_DOWN:
            return "DownArrow";
        case SDLK_LEFT:
            return "LeftArrow";
        case SDLK_RIGHT:
            return "RightArrow";
        case SDLK_LSHIFT:
            return "LeftShift";
        case SDLK_KP_ENTER:
            return "KeypadEnter";
        default:
            return std::nullopt;
    }
}

// A game pad's stick reads -32768..32767.
float axisValue(Sint16 raw) { return static_cast<float>(raw) / 32767.0f; }

WindowEvent pointer(WindowEvent::Kind kind, float x, float y) {
    WindowEvent w;
    w.kind = kind;
    w.x = x;
    w.y = y;
    return w;
}

WindowEvent named(WindowEvent::Kind kind, std::string name, bool down) {
    WindowEvent w;
    w.kind = kind;
    w.name = std::move(name);
    w.down = down;
    return w;
}

// Whether the pointer is over a widget or holds one, as the last frame left it. The screen's
// widgets may sit in one window that covers the picture, over which ImGui's own claim would
// take every pointer event; and a press on that window's empty space makes the window's move
// handle the active item even where it cannot move, which holds nothing.
bool pointerOnWidget(const ImGuiContext& g) {
    const bool holdsWindow = g.ActiveIdWindow && g.ActiveId == g.ActiveIdWindow->MoveId;
    return g.HoveredId != 0 || (g.ActiveId != 0 && !holdsWindow);
}

// pointerTaken: whether the widgets hold the pointer.
std::optional<WindowEvent> translate(const SDL_Event& e, const ImGuiIO& io, bool pointerTaken) {
    using Kind = WindowEvent::Kind;
    WindowEvent w;
    switch (e.type) {
        case SDL_QUIT:
            return w;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            std::optional<std::string> name = keyName(e.key.keysym.sym);
            if (!name || e.key.repeat != 0) return std::nullopt;
            w = named(Kind::Key, std::move(*name), e.type == SDL_KEYDOWN);
            w.takenByWidgets = io.WantCaptureKeyboard;
            return w;
        }
        case SDL_MOUSEMOTION:
            w = pointer(Kind::PointerMove, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            w.dx = static_cast<float>(e.motion.xrel);
            w.dy = static_cast<float>(e.motion.yrel);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            w = pointer(Kind::PointerButton, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            w.down = e.type == SDL_MOUSEBUTTONDOWN;
            w.button = e.button.button;
            break;
        case SDL_MOUSEWHEEL:
            w = pointer(Kind::Wheel, e.wheel.preciseX, e.wheel.preciseY);
            break;
        case SDL_CONTROLLERAXISMOTION:
            w = named(Kind::PadAxis,
                      SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(e.caxis.axis)), false);
            w.x = axisValue(e.caxis.value);
            return w;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return named(Kind::PadButton,
                         SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button)),
                         e.type == SDL_CONTROLLERBUTTONDOWN);
        default:
            return std::nullopt;
    }
    w.takenByWidgets = pointerTaken;
    return w;
}

}  // namespace

struct DesktopWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<SceneDrawer> shapes;
    std::unique_ptr<UiLayer> ui;
    std::vector<SDL_GameController*> pads;
    PointerState pointer;

    ~Impl() {
        if (context) SDL_GL_MakeCurrent(window, context);
        ui.reset();
        shapes.reset();
        for (SDL_GameController* pad : pads)
            SDL_GameControllerClose(pad);
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        // SDL's video stays up for the next window, with its display connection and the OpenGL
        // driver: closing the display unloads Mesa's driver with allocations the leak checker can
        // no longer attribute, as the offscreen renderer's display stays initialised for the same
        // reason.
    }

    engine::Result<> openContext(std::string_view title, int width, int height) {
        // Where no display is named, SDL would probe Wayland's, whose library writes an error about
        // XDG_RUNTIME_DIR on the terminal; a driver the user names is tried as asked.
        if (!std::getenv("SDL_VIDEODRIVER")) {
            if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
                return engine::fail("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
            if (!std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0)
            return engine::fail(std::string("no display: ") + SDL_GetError());
        // Without a display SDL falls back on drivers that show nothing to anyone.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (driver == "offscreen" || driver == "dummy")
            return engine::fail("no display: SDL found only its \"" + std::string(driver) + "\" video driver");
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        const std::string name(title);
        window = SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) return engine::fail(std::string("the window did not open: ") + SDL_GetError());
        context = SDL_GL_CreateContext(window);
        if (!context) return engine::fail(std::string("the window gave no OpenGL 3.3 context: ") + SDL_GetError());
        // Adaptive sync where the driver has it, plain vertical sync otherwise.
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
        return {};
    }

    engine::Result<> openDrawing() {
        auto drawer = SceneDrawer::create();
        if (!drawer) return engine::fail(drawer.error());
        shapes = std::move(*drawer);
        auto layer = UiLayer::create();
        if (!layer) return engine::fail(layer.error());
        ui = std::move(*layer);
        return {};
    }

    void follow(const WindowEvent& e) {
        if (e.kind == WindowEvent::Kind::PointerMove || e.kind == WindowEvent::Kind::PointerButton)
            pointer.moveTo(e.x, e.y);
        if (e.kind == WindowEvent::Kind::Wheel) pointer.scroll(e.x, e.y);
        if (e.kind != WindowEvent::Kind::PointerButton) return;
        using Button = PointerState::Button;
        switch (e.button) {
            case 1:
                pointer.setButton(Button::Left, e.down);
                break;
            case 2:
                pointer.setButton(Button::Middle, e.down);
                break;
            case 3:
                pointer.setButton(Button::Right, e.down);
                break;
            default:
                break;
        }
    }

    void plugIn(const SDL_Event& e) {
        if (e.type != SDL_CONTROLLERDEVICEADDED || !SDL_IsGameController(e.cdevice.which)) return;
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) pads.push_back(pad);
    }
};

engine::Result<std::unique_ptr<DesktopWindow>> DesktopWindow::open(std::string_view title, int width, int height) {
    auto impl = std::make_unique<Impl>();
    if (const engine::Result<> opened = impl->openContext(title, width, height); !opened)
        return engine::fail(opened.error());
    if (const engine::Result<> opened = impl->openDrawing(); !opened) return engine::fail(opened.error());
    SDL_GL_MakeCurrent(impl->window, nullptr);
    return std::make_unique<DesktopWindow>(std::move(impl));
}

DesktopWindow::DesktopWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
DesktopWindow::~DesktopWindow() = default;

std::vector<WindowEvent> DesktopWindow::events() {
    impl_->ui->makeCurrent();
    std::vector<WindowEvent> events;
    const bool pointerTaken = pointerOnWidget(*ImGui::GetCurrentContext());
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        impl_->plugIn(e);
        std::optional<WindowEvent> w = translate(e, ImGui::GetIO(), pointerTaken);
        if (!w) continue;
        impl_->follow(*w);
        events.push_back(std::move(*w));
    }
    return events;
}

int DesktopWindow::width() const {
    int w = 0;
    SDL_GL_GetDrawableSize(impl_->window, &w, nullptr);
    return w;
}

int DesktopWindow::height() const {
    int h = 0;
    SDL_GL_GetDrawableSize(impl_->window, nullptr, &h);
    return h;
}

void DesktopWindow::show(const SceneShapes& scene, const View& view, float seconds, const UiLayer::Widgets& widgets) {
    SDL_GL_MakeCurrent(impl_->window, impl_->context);
    const int w = width();
    const int h = height();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    impl_->shapes->draw(scene, view, w, h);
    impl_->ui->makeCurrent();
    impl_->pointer.feed(ImGui::GetIO());
    impl_->ui->draw(w, h, seconds, widgets);
    SDL_GL_SwapWindow(impl_->window);
    // As an offscreen renderer's, the context is current only while it draws.
    SDL_GL_MakeCurrent(impl_->window, nullptr);
}

}  // namespace outpost::render
