#pragma once
// The small parts every scene builder lays out: named objects under a parent, labels, filled
// images and buttons that call a component while it exists. An element of an array field is
// named after the field and its index ("cashTexts[0]"), so a client reaches it by name.
//
// Each scene also keeps two tables over its objects, read by the renderer, the tests and the
// driver: where each widget a player sees sits on the screen (Placement), and what it shows a
// player (Caption). A row names its object by a path: the first object of that name below the
// scene's root, then, after a '/', the path of children below it ("levelComplete/Home").

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"

namespace outpost::engine {
class Image;
class Text;
class World;
}  // namespace outpost::engine

namespace outpost::game::scenes {

// "field[index]".
[[nodiscard]] std::string element(const std::string& field, std::size_t index);

engine::GameObject& node(engine::World& world, const std::string& name, engine::GameObject& parent, bool shown = true);
engine::Ref<engine::Text> label(engine::World& world, const std::string& name, engine::GameObject& parent,
                                std::string text, bool shown = true);
engine::Ref<engine::Image> filledImage(engine::World& world, const std::string& name, engine::GameObject& parent);

// The point of the screen a widget hangs from.
enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Centre, Right, TopLeft, Top, TopRight };

// Where a widget sits: its anchor, the offset from it to the widget's centre (right and up)
// and its size, in pixels of the 1280 by 720 reference screen; a text's size in the same
// pixels, or 0 to keep it.
struct Placement {
    std::string_view path;
    Anchor anchor;
    float x;
    float y;
    float width;
    float height;
    int fontSize = 0;
};

// What a widget shows a player: its words (a button's label, a caption's text), and a look:
// "panel" for a dialog's backdrop, "accent", "gold" or "danger" for a coloured button face or
// badge, "tint" for a highlight laid over a button, or the name of a shape icon the renderer
// draws ("pause", "next", "previous", "lock", "crosshair", "ring" for a countdown).
struct Caption {
    std::string_view path;
    std::string_view text;
    std::string_view look = {};
};

// The object a table row names below root, inactive ones included; null when there is none.
[[nodiscard]] engine::GameObject* findBelow(engine::GameObject& root, std::string_view path);
// Gives each named object its place on the screen; a row naming no object is reported.
void layOut(engine::GameObject& root, std::span<const Placement> table);
// Gives each named object its words and look.
void caption(engine::GameObject& root, std::span<const Caption> table);

// The backdrop of the screens outside a mission: a slate-blue sky.
void useMenuBackdrop(engine::World& world);

// A tap on the button runs method on target while target exists.
template <class T>
engine::GameObject& button(engine::World& world, const std::string& name, engine::GameObject& parent, T& target,
                           void (T::*method)(), bool shown = true) {
    engine::GameObject& object = node(world, name, parent, shown);
    object.addComponent<engine::Button>().onClick.addListener([ref = engine::makeRef(target), method] {
        if (T* t = ref.get()) (t->*method)();
    });
    return object;
}

}  // namespace outpost::game::scenes
