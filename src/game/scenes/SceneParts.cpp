/*
 * Creates a scene's named objects, then finds them again by name to place and dress them from
 * tables. node, label and filledImage do the first half; layOut and caption do the second,
 * resolving each row's path through findBelow. A row that finds nothing is logged and skipped, so
 * the rest of its table still applies. Names join the two halves, so renaming an object means
 * changing its rows too.
 */
#include "game/scenes/SceneParts.hpp"

#include <array>
#include <tuple>
#include <utility>

#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "engine/ui/Text.hpp"

namespace outpost::game::scenes {

using engine::GameObject;
using engine::World;

std::string element(const std::string& field, std::size_t index) { return field + "[" + std::to_string(index) + "]"; }

GameObject& node(World& world, const std::string& name, GameObject& parent, bool shown) {
    GameObject& object = world.createObject(name, &parent);
    object.setActive(shown);
    return object;
}

engine::Ref<engine::Text> label(World& world, const std::string& name, GameObject& parent, std::string text,
                                bool shown) {
    auto& component = node(world, name, parent, shown).addComponent<engine::Text>();
    component.text = std::move(text);
    return engine::makeRef(component);
}

namespace {

// anchorX and anchorY of each anchor, in the order of Anchor.
constexpr std::array<std::pair<float, float>, 9> kAnchors{{{0.0f, 0.0f},
                                                           {0.5f, 0.0f},
                                                           {1.0f, 0.0f},
                                                           {0.0f, 0.5f},
                                                           {0.5f, 0.5f},
                                                           {1.0f, 0.5f},
                                                           {0.0f, 1.0f},
                                                           {0.5f, 1.0f},
                                                           {1.0f, 1.0f}}};

constexpr engine::Color kPanel{0.07f, 0.08f, 0.11f, 0.96f};
constexpr engine::Color kAccent{0.16f, 0.58f, 0.32f, 0.95f};
constexpr engine::Color kGold{0.85f, 0.62f, 0.12f, 0.95f};
constexpr engine::Color kDanger{0.78f, 0.16f, 0.14f, 0.92f};
constexpr engine::Color kTint{1.0f, 0.82f, 0.2f, 0.3f};

// Searches depth first and compares whole names, so "policy" does not match "policyText". A match
// nested under an earlier child wins over a direct child that comes later. The parent's own name
// is not tested here; findBelow does that itself.
GameObject* findNamed(GameObject& parent, std::string_view name) {
    for (engine::Transform* child : parent.transform().children()) {
        GameObject& candidate = child->gameObject();
        if (candidate.name == name) return &candidate;
        if (GameObject* found = findNamed(candidate, name)) return found;
    }
    return nullptr;
}

// The looks that colour a face; any other look is a sprite the renderer draws by its name.
std::pair<std::string_view, engine::Color> paintOf(std::string_view look) {
    if (look == "accent") return {"", kAccent};
    if (look == "gold") return {"", kGold};
    if (look == "danger") return {"", kDanger};
    if (look == "tint") return {"", kTint};
    if (look == "panel") return {look, kPanel};
    return {look, engine::Color::white()};
}

// Reuses an Image already on the object, so filledImage must have set its type before caption gets
// here. The sprite is replaced either way; on a filled image only "gold" replaces the colour as
// well.
void paint(GameObject& object, std::string_view look) {
    auto* image = object.getComponent<engine::Image>();
    if (!image) image = &object.addComponent<engine::Image>();
    const auto [sprite, color] = paintOf(look);
    image->sprite = std::string(sprite);
    // A filled image keeps the colour its owner gives its fill.
    if (image->type != engine::Image::Type::Filled || look == "gold") image->color = color;
}

}  // namespace

// For "levelComplete/Home", the first part is root itself or the first match below it, and "Home"
// is then looked up from there. No second match is tried: if the first lacks the rest of the path
// the result is null, even when another object of the same name has it. Without a slash, substr(0,
// npos) yields the whole path.
GameObject* findBelow(GameObject& root, std::string_view path) {
    const std::size_t slash = path.find('/');
    GameObject* first = root.name == path.substr(0, slash) ? &root : findNamed(root, path.substr(0, slash));
    if (!first || slash == std::string_view::npos) return first;
    engine::Transform* below = first->transform().find(path.substr(slash + 1));
    return below ? &below->gameObject() : nullptr;
}

void layOut(GameObject& root, std::span<const Placement> table) {
    for (const Placement& row : table) {
        GameObject* object = findBelow(root, row.path);
        if (!object) {
            root.world().log().warning("layout: no object " + std::string(row.path));
            continue;
        }
        auto* rect = object->getComponent<engine::ScreenRect>();
        if (!rect) rect = &object->addComponent<engine::ScreenRect>();
        // The enum's value is the index into kAnchors, so the two must keep the same order:
        // TopRight is 8 and gives (1, 1).
        std::tie(rect->anchorX, rect->anchorY) = kAnchors[static_cast<std::size_t>(row.anchor)];
        rect->x = row.x;
        rect->y = row.y;
        rect->width = row.width;
        rect->height = row.height;
        // Takes effect only where a Text already exists, so a size given before caption has added
        // the Text is lost.
        if (auto* text = object->getComponent<engine::Text>(); text && row.fontSize > 0) text->fontSize = row.fontSize;
    }
}

void caption(GameObject& root, std::span<const Caption> table) {
    for (const Caption& row : table) {
        GameObject* object = findBelow(root, row.path);
        if (!object) {
            root.world().log().warning("captions: no object " + std::string(row.path));
            continue;
        }
        // An empty text or look leaves that part of the object alone, so a row can paint a panel
        // without putting a Text on it.
        if (!row.text.empty()) {
            auto* text = object->getComponent<engine::Text>();
            if (!text) text = &object->addComponent<engine::Text>();
            text->text = std::string(row.text);
        }
        if (!row.look.empty()) paint(*object, row.look);
    }
}

void useMenuBackdrop(World& world) {
    constexpr engine::Color kMenuSky{0.2f, 0.26f, 0.36f, 1.0f};
    world.media().materials.add({"MenuSky", "Skybox/6 Sided", kMenuSky, "MenuSky"});
    world.media().renderSettings.skybox = "MenuSky";
}

engine::Ref<engine::Image> filledImage(World& world, const std::string& name, GameObject& parent) {
    auto& image = node(world, name, parent).addComponent<engine::Image>();
    image.type = engine::Image::Type::Filled;
    return engine::makeRef(image);
}

}  // namespace outpost::game::scenes
