/*
 * Turns window events into space-separated words and back, and feeds a recorded session into a
 * world frame by frame. Parsing consumes its input: word() takes the front word off a view, the
 * number readers build on it, and what remains at the end is a name or an object path.
 * beforeFrame() sends each due input through eventIn() to the replay's own controls or through
 * carryOut() to a widget, and next_ keeps the place between calls.
 */
#include "apps/window/WindowReplay.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>

#include "engine/scene/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/HoldButton.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Slider.hpp"
#include "game/kit/OnScreenStick.hpp"

namespace outpost::apps {

namespace {

using render::WindowEvent;

// Both said() and eventIn() use this table, so a kind without a row is written as an empty word
// and cannot be read back.
constexpr std::array<std::pair<WindowEvent::Kind, std::string_view>, 7> kKinds{
    {{WindowEvent::Kind::Close, "close"},
     {WindowEvent::Kind::Key, "key"},
     {WindowEvent::Kind::PointerMove, "move"},
     {WindowEvent::Kind::PointerButton, "button"},
     {WindowEvent::Kind::Wheel, "wheel"},
     {WindowEvent::Kind::PadAxis, "axis"},
     {WindowEvent::Kind::PadButton, "pad"}}};

// The next space-separated word of the words, taken off them.
std::string_view word(std::string_view& words) {
    const std::size_t space = words.find(' ');
    const std::string_view first = words.substr(0, space);
    // Without a space the view becomes empty, and a further call returns an empty word. Only one
    // space is dropped, so two in a row also yield an empty word.
    words = space == std::string_view::npos ? std::string_view{} : words.substr(space + 1);
    return first;
}

std::optional<float> floatIn(std::string_view& words) { return engine::parseSettingFloat(word(words)); }

std::optional<int> intIn(std::string_view& words) { return engine::parseSettingInt(word(words)); }

// The object at a path of names from a root object down, active roots first.
engine::GameObject* objectAt(engine::World& world, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (engine::GameObject* root : world.rootObjects()) {
        if (root->name != rootName) continue;
        if (slash == std::string_view::npos) return root;
        // A root that lacks the rest of the path does not end the search, since a later root of
        // the same name may have it. For "Hud/Pad/Stick" the root is "Hud" and "Pad/Stick" is
        // sought below it.
        if (engine::Transform* found = root->transform().find(path.substr(slash + 1))) return &found->gameObject();
    }
    return nullptr;
}

template <class T>
T* partAt(engine::World& world, std::string_view path) {
    engine::GameObject* object = objectAt(world, path);
    return object ? object->getComponent<T>() : nullptr;
}

// A slider at the path wins over a scrollbar; false means there is neither.
bool setValue(engine::World& world, float value, std::string_view path) {
    if (auto* slider = partAt<engine::Slider>(world, path)) {
        slider->setValue(value);
        return true;
    }
    auto* bar = partAt<engine::Scrollbar>(world, path);
    if (bar) bar->setValue(value);
    return bar != nullptr;
}

}  // namespace

std::string WindowReplay::said(const WindowEvent& event) {
    std::string kind;
    for (const auto& [known, name] : kKinds)
        if (known == event.kind) kind = name;
    std::ostringstream out;
    // The order of the fields is the format, and eventIn() has to read them in the same one.
    out << kind << ' ' << (event.down ? 1 : 0) << ' ' << event.button << ' ' << engine::settingText(event.x) << ' '
        << engine::settingText(event.y) << ' ' << engine::settingText(event.dx) << ' ' << engine::settingText(event.dy)
        << ' ' << (event.takenByWidgets ? 1 : 0) << ' ' << event.name;
    return out.str();
}

std::optional<WindowEvent> WindowReplay::eventIn(std::string_view said) {
    WindowEvent event;
    const std::string_view kind = word(said);
    const auto known = std::find_if(kKinds.begin(), kKinds.end(), [kind](const auto& k) { return k.second == kind; });
    const auto down = intIn(said);
    const auto button = intIn(said);
    const auto x = floatIn(said);
    const auto y = floatIn(said);
    const auto dx = floatIn(said);
    const auto dy = floatIn(said);
    const auto taken = intIn(said);
    if (known == kKinds.end() || !down || !button || !x || !y || !dx || !dy || !taken) return std::nullopt;
    event.kind = known->first;
    event.down = *down != 0;
    event.button = *button;
    event.x = *x;
    event.y = *y;
    event.dx = *dx;
    event.dy = *dy;
    event.takenByWidgets = *taken != 0;
    // The name comes last so that it may hold spaces: from "key 1 0 0 0 0 0 0 Left Shift" eight
    // words are gone by now and "Left Shift" remains.
    event.name = std::string(said);
    return event;
}

bool WindowReplay::carryOut(engine::World& world, std::string_view said) {
    const std::string_view action = word(said);
    if (action == "tap") {
        auto* button = partAt<engine::Button>(world, said);
        if (button) button->click();
        return button != nullptr;
    }
    if (action == "press" || action == "release") {
        auto* hold = partAt<engine::HoldButton>(world, said);
        if (hold && action == "press") hold->press();
        if (hold && action == "release") hold->release();
        return hold != nullptr;
    }
    if (action == "letgo") {
        auto* stick = partAt<game::kit::OnScreenStick>(world, said);
        if (stick) stick->eventOff();
        return stick != nullptr;
    }
    if (action == "value") {
        const auto value = floatIn(said);
        return value && setValue(world, *value, said);
    }
    if (action == "drag") {
        const auto dx = floatIn(said);
        const auto dy = floatIn(said);
        // The path is what is left after both numbers: "drag 3 -4 Hud/Stick" drags the stick at
        // "Hud/Stick" by 3 and -4.
        auto* stick = dx && dy ? partAt<game::kit::OnScreenStick>(world, said) : nullptr;
        if (stick) stick->drag(*dx, *dy);
        return stick != nullptr;
    }
    return false;
}

// World and record are held by reference, so both must outlive the replay.
WindowReplay::WindowReplay(engine::World& world, const SessionRecord& record)
    : world_(world), record_(record), controls_(world) {}

void WindowReplay::beforeFrame() {
    const long frame = world_.time().frameCount;
    const engine::World::Current scope(world_);
    // Stops at the first input of a later frame, so the inputs must be in frame order. With inputs
    // at frames 3, 3 and 5 and a frame count of 4, the first two play and the third waits.
    for (; next_ < record_.inputs.size() && record_.inputs[next_].frame <= frame; ++next_) {
        const SessionRecord::Input& input = record_.inputs[next_];
        bool played = false;
        if (input.channel == kEvents) {
            if (const auto event = eventIn(input.text)) {
                controls_.take(*event);
                played = true;
            }
        } else if (input.channel == kWidgets) {
            played = carryOut(world_, input.text);
        }
        // Keeps the first failure only, an unknown channel included; the replay carries on after
        // it.
        if (!played && fault_.empty())
            fault_ =
                "frame " + std::to_string(input.frame) + ": cannot play " + input.channel + " \"" + input.text + "\"";
    }
}

bool WindowReplay::done() const { return world_.time().frameCount >= record_.frames; }

void WindowReplay::play(float frameSeconds, const std::function<void()>& beforeEach) {
    while (!done()) {
        // Inputs go in before step(), so a pad stick moved for this frame already counts in it.
        // The loop relies on runFrame() to raise the frame count.
        beforeFrame();
        if (beforeEach) beforeEach();
        step(frameSeconds);
        world_.runFrame(frameSeconds);
    }
}

}  // namespace outpost::apps
