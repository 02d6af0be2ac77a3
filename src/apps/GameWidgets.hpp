#pragma once
// The game's own on-screen controls added to the engine's widgets: a hold button acts while
// the pointer holds it down, and the movement stick is a pad whose handle follows a drag.

#include "platform/render/UiLayer.hpp"

namespace outpost::platform {
class ScreenWidgets;
class World;
struct View;
}  // namespace outpost::platform

namespace outpost::apps {

class GameWidgets {
public:
    static void addTo(platform::ScreenWidgets& widgets);
    // A picture's widgets: the engine's and the game's as the screen shows them, with no
    // pointer on it, seen from view; they keep what they draw from alive as long as they are kept.
    static platform::UiLayer::Widgets picture(platform::World& world, const platform::View& view);
};

}  // namespace outpost::apps
