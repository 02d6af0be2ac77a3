#include "render/UiLayer.hpp"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <filesystem>

namespace outpost::render {

namespace {

// The screen's texts and labels read at any size in a font of their own, baked large and drawn
// smaller; ImGui's own stays the first, for whatever else the layer draws. Without the font file
// the labels fall back to ImGui's.
constexpr const char* kLabelFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr float kLabelFontPixels = 48.0f;

void addFonts(ImGuiIO& io) {
    io.Fonts->AddFontDefault();
    std::error_code missing;
    if (std::filesystem::exists(kLabelFontFile, missing))
        io.Fonts->AddFontFromFileTTF(kLabelFontFile, kLabelFontPixels);
}

}  // namespace

engine::Result<std::unique_ptr<UiLayer>> UiLayer::create() {
    ImGuiContext* context = ImGui::CreateContext();
    ImGui::SetCurrentContext(context);
    // A picture or a window must leave no layout file behind in the working folder.
    ImGui::GetIO().IniFilename = nullptr;
    addFonts(ImGui::GetIO());
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        ImGui::DestroyContext(context);
        return engine::fail("the interface's OpenGL backend did not start");
    }
    return std::unique_ptr<UiLayer>(new UiLayer(context));
}

UiLayer::~UiLayer() {
    makeCurrent();
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(context_);
}

void UiLayer::makeCurrent() const { ImGui::SetCurrentContext(context_); }

void UiLayer::draw(int width, int height, float seconds, const Widgets& widgets) const {
    makeCurrent();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(width), static_cast<float>(height)};
    // ImGui refuses a frame of no time.
    io.DeltaTime = std::max(seconds, 1e-4f);
    widgets.feed(io);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    if (widgets) widgets();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace outpost::render
