#pragma once
// The game's own on-screen controls added to the engine's widgets: a hold button acts while
// the pointer holds it down, and the movement stick is a pad whose handle follows a drag.

#include "render/UiLayer.hpp"

namespace outpost::render {
class ScreenWidgets;
struct View;
}  // namespace outpost::render
namespace outpost::engine {
class World;
}  // namespace outpost::engine

namespace outpost::apps {

class GameWidgets {
public:
    static void addTo(render::ScreenWidgets& widgets);
    // A picture's widgets: the engine's and the game's as the screen shows them, with no
    // pointer on it, seen from view; they keep what they draw from alive as long as they are kept.
    static render::UiLayer::Widgets picture(engine::World& world, const render::View& view);
};

}  // namespace outpost::apps
