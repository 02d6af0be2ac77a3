/*
 * Renders scenes and widgets without a window, through an EGL context that has no surface, into a
 * framebuffer object whose pixels can be read back. Opening goes in a fixed order, context,
 * framebuffer, then drawing objects, because the later steps need the context current. After that
 * the context is released, and draw and render take it for the length of one picture through
 * Impl::Drawing. Impl owns the EGL and OpenGL handles and frees them, also when opening stops
 * halfway.
 */
#include "render/OffscreenRenderer.hpp"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "render/SceneDrawer.hpp"

namespace outpost::render {

namespace {

// Must be called straight after the failing step: eglGetError reports the most recent EGL call on
// this thread and resets the error. An allocation failure, for example, reads 0x3003.
engine::Failure eglFailure(const char* step) {
    std::array<char, 16> code{};
    std::snprintf(code.data(), code.size(), "0x%04X", static_cast<unsigned>(eglGetError()));
    return engine::fail(std::string(step) + " failed (EGL error " + code.data() + ")");
}

}  // namespace

struct OffscreenRenderer::Impl {
    int width = 0;
    int height = 0;
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    GLuint framebuffer = 0;
    std::array<GLuint, 2> renderbuffers{};
    std::unique_ptr<SceneDrawer> shapes;
    std::unique_ptr<UiLayer> ui;

    // Also runs after a failed open. Members not yet made are null or zero, which reset and the
    // glDelete calls accept.
    ~Impl() {
        if (context != EGL_NO_CONTEXT && makeCurrent()) {
            // Reset here, while the context is current; left to the members' own destruction, they
            // would go after the context was destroyed.
            ui.reset();
            shapes.reset();
            glDeleteRenderbuffers(2, renderbuffers.data());
            glDeleteFramebuffers(1, &framebuffer);
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            eglDestroyContext(display, context);
        }
        // The display stays initialised: EGL hands every renderer of the process the same one,
        // so terminating it here would pull it from under any other renderer, and Mesa's driver
        // would be unloaded with allocations the leak checker can no longer attribute.
    }

    // Binds no EGL surface for drawing or reading, so pictures have to go to the framebuffer
    // object.
    bool makeCurrent() const { return eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) == EGL_TRUE; }
    void release() const { eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT); }

    // The context is current on the thread only while the renderer draws, so a window's
    // context can be current there between two pictures.
    class Drawing {
    public:
        explicit Drawing(const Impl& gl) : gl_(gl) { gl_.makeCurrent(); }
        // Runs on every way out of the scope, an exception from the widgets included.
        ~Drawing() { gl_.release(); }
        Drawing(const Drawing&) = delete;
        Drawing& operator=(const Drawing&) = delete;

    private:
        const Impl& gl_;
    };

    void drawFrame(const SceneShapes& scene, const View& view, const UiLayer::Widgets& widgets) const {
        // Bound again for each frame, so the target does not depend on what an earlier frame left
        // bound.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        shapes->draw(scene, view, width, height);
        // Widgets may be empty, which skips the layer. The step of zero seconds means that no time
        // passes for them between pictures.
        if (widgets) ui->draw(width, height, 0.0f, widgets);
        // Waits until the picture is complete, so draw does not return with work still queued.
        glFinish();
    }

    engine::Result<> openContext() {
        // Asked without a display, because this is a client extension that must be known before a
        // display can be requested.
        if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless"))
            return engine::fail("EGL has no surfaceless platform");
        display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display == EGL_NO_DISPLAY) return eglFailure("eglGetPlatformDisplayEXT");
        if (eglInitialize(display, nullptr, nullptr) != EGL_TRUE) {
            // The assignment makes no EGL call, so eglFailure still reads the error of
            // eglInitialize.
            display = EGL_NO_DISPLAY;
            return eglFailure("eglInitialize");
        }
        // EGL creates OpenGL ES contexts unless told otherwise; the choice holds for the calling
        // thread and must come before eglCreateContext.
        if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) return eglFailure("eglBindAPI");
        // Three name and value pairs closed by EGL_NONE, seven entries in all.
        const std::array<EGLint, 7> attributes{
            EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
            EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
        // No config is given, as there is no surface whose format the context would have to match.
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes.data());
        if (context == EGL_NO_CONTEXT) return eglFailure("eglCreateContext");
        // Left current on success, for openFramebuffer and openDrawing.
        if (!makeCurrent()) return eglFailure("eglMakeCurrent");
        return {};
    }

    // Needs the context current and width and height already set.
    engine::Result<> openFramebuffer() {
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glGenRenderbuffers(2, renderbuffers.data());
        const std::array<std::pair<GLenum, GLenum>, 2> parts{
            {{GL_RGBA8, GL_COLOR_ATTACHMENT0}, {GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT}}};
        // parts and renderbuffers share their index: 0 is colour, 1 is depth.
        for (std::size_t i = 0; i < parts.size(); ++i) {
            glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[i]);
            glRenderbufferStorage(GL_RENDERBUFFER, parts[i].first, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, parts[i].second, GL_RENDERBUFFER, renderbuffers[i]);
        }
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            return engine::fail("the framebuffer is incomplete");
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

    // Stops at the first failure; what was opened before it is freed by the destructor.
    engine::Result<> open() {
        if (engine::Result<> opened = openContext(); !opened) return opened;
        if (engine::Result<> opened = openFramebuffer(); !opened) return opened;
        return openDrawing();
    }

    // Reads the bound framebuffer, so it must follow drawFrame while the context is still current.
    // The RGBA bytes go straight into the pixel vector, which relies on Pixel being four bytes in
    // that order.
    RenderedImage readBack() const {
        RenderedImage image{width, height,
                            std::vector<Pixel>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height))};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        // OpenGL's rows go up from the bottom.
        for (int y = 0; y < height / 2; ++y) {
            // Swaps rows in pairs from the outside in. With a height of 5, rows 0 and 4 then 1 and
            // 3 change places, and row 2 stays.
            auto top = image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * width;
            auto bottom = image.pixels.begin() + static_cast<std::ptrdiff_t>(height - 1 - y) * width;
            std::swap_ranges(top, top + width, bottom);
        }
        return image;
    }
};

engine::Result<std::unique_ptr<OffscreenRenderer>> OffscreenRenderer::create(int width, int height) {
    // Checked first, since readBack turns both sizes into unsigned numbers for its allocation.
    if (width <= 0 || height <= 0) return engine::fail("the picture needs a width and a height of at least one pixel");
    auto impl = std::make_unique<Impl>();
    impl->width = width;
    impl->height = height;
    if (const engine::Result<> opened = impl->open(); !opened) return engine::fail(opened.error());
    // Opening left the context current; from here on it is current only inside a Drawing.
    impl->release();
    return std::make_unique<OffscreenRenderer>(std::move(impl));
}

OffscreenRenderer::OffscreenRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here, where Impl is complete, as unique_ptr needs the full type to delete it.
OffscreenRenderer::~OffscreenRenderer() = default;

int OffscreenRenderer::width() const { return impl_->width; }
int OffscreenRenderer::height() const { return impl_->height; }

// Leaves the picture in the framebuffer without copying it out, which suits callers that do not
// need the pixels.
void OffscreenRenderer::draw(const SceneShapes& scene, const View& view, const UiLayer::Widgets& widgets) {
    const Impl::Drawing drawing(*impl_);
    impl_->drawFrame(scene, view, widgets);
}

RenderedImage OffscreenRenderer::render(const SceneShapes& scene, const View& view, const UiLayer::Widgets& widgets) {
    const Impl::Drawing drawing(*impl_);
    impl_->drawFrame(scene, view, widgets);
    // The image is built before drawing is destroyed, so the context is still current for the
    // read.
    return impl_->readBack();
}

}  // namespace outpost::render
