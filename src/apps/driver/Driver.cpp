/*
 * Lets another program play and inspect a game world through lines of JSON: one command object in,
 * one reply object out. run reads a line, answer checks and parses it and finds the handler for
 * its "cmd", and the handler acts on the world and builds the reply. Refusals are replies too,
 * with "ok" false and an "error" text, and the loop goes on after them. The frames and key
 * handlers advance the game by running frames. Between commands the driver keeps how far links and
 * animator states were reported, and the list of enemies that gives them their ids.
 */
#include "apps/driver/Driver.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <istream>
#include <ostream>
#include <utility>

#include "apps/cli/ExitCode.hpp"
#include "apps/play/AdsOption.hpp"
#include "apps/play/PlaySession.hpp"
#include "apps/play/RecordingAnalytics.hpp"
#include "engine/core/DateText.hpp"
#include "engine/media/Animator.hpp"
#include "engine/media/Camera.hpp"
#include "engine/media/MediaState.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/SceneObjects.hpp"
#include "engine/scene/World.hpp"
#include "engine/services/SimulatedPlacementAdNetwork.hpp"
#include "engine/services/SimulatedRewardedAdNetwork.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/time/HeadlessWallClock.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/LocationDamage.hpp"
#include "game/combat/actionBulletScript.hpp"
#include "game/kit/KitNpcDamage.hpp"
#include "game/kit/KitPlayer.hpp"
#include "game/kit/KitWeapon.hpp"
#include "game/kit/KitWeaponSet.hpp"
#include "game/shell/GameServices.hpp"
#include "game/shell/SharedState.hpp"
#include "game/shell/StoredKeys.hpp"
#include "game/shell/gamePlayManager.hpp"
#include "game/shell/levelLoad.hpp"
#include "game/shell/selectLevel.hpp"

namespace outpost::apps {

namespace {

using engine::Vec3;

Json failure(const std::string& error) { return {{"ok", false}, {"error", error}}; }

// End means that no input is left; an empty line is Whole and still gets an answer.
enum class LineRead { Whole, TooLong, End };

// One line without its end; of a line longer than the limit only the first bytes are held and
// the rest is read past, so the next line starts where it should.
LineRead readLine(std::istream& in, std::string& line) {
    line.clear();
    // Reading the buffer directly leaves the stream's state flags alone, so the end shows only as
    // the eof value.
    std::streambuf& buffer = *in.rdbuf();
    bool tooLong = false;
    for (int c = buffer.sbumpc();; c = buffer.sbumpc()) {
        if (c == std::char_traits<char>::eof()) {
            // A last line without a line feed is still handed out; the next call then finds
            // nothing and returns End.
            if (line.empty() && !tooLong) return LineRead::End;
            break;
        }
        if (c == '\n') break;
        // One byte over the limit is held, for a line of the limit ended by "\r\n".
        if (line.size() <= Driver::kMaxLineBytes) {
            line.push_back(static_cast<char>(c));
        } else {
            tooLong = true;
        }
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // With a limit of 4, "abcd\r\n" holds five bytes, loses the "\r" and is Whole. "abcde\n" also
    // holds five but keeps them all, so the size test calls it TooLong.
    return tooLong || line.size() > Driver::kMaxLineBytes ? LineRead::TooLong : LineRead::Whole;
}

// Whether arrays and objects nest deeper than the limit anywhere outside strings; one pass
// with a counter, as the text may be too deep for any recursive reader.
bool nestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is passed over whatever it is, so an escaped quote
            // does not end the string.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 2, "[[[" is refused at its third bracket, while "[][][]" never gets
            // past depth 1.
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            // Unmatched closing brackets are not judged here; the parser refuses such text
            // afterwards.
            --depth;
        }
    }
    return false;
}

Json success() { return {{"ok", true}}; }

Json quitAnswer() { return {{"ok", true}, {"quit", true}}; }

// The keys with names of their own; letters, digits and keypad digits come by rule.
constexpr std::array<std::string_view, 11> kNamedKeys = {"Escape",     "Space",     "Return",     "Tab",
                                                         "Backspace",  "UpArrow",   "DownArrow",  "LeftArrow",
                                                         "RightArrow", "LeftShift", "KeypadEnter"};

// The cast to unsigned char matters: std::tolower is undefined for the negative values a plain
// char can hold.
std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The platform's key names, as the game reads them ("Escape" is the back key), by the
// lower-case spelling a client may use in any case; a digit names the digit key above the
// letters.
std::map<std::string, std::string, std::less<>> keyNames() {
    std::map<std::string, std::string, std::less<>> keys;
    for (const std::string_view key : kNamedKeys)
        keys.emplace(lowerCase(key), key);
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        keys.emplace(lowerCase(std::string(1, letter)), std::string(1, letter));
    for (char digit = '0'; digit <= '9'; ++digit) {
        // Three spellings for each digit: "7" and "alpha7" both give "Alpha7", and "keypad7" gives
        // "Keypad7".
        keys.emplace(std::string(1, digit), "Alpha" + std::string(1, digit));
        keys.emplace("alpha" + std::string(1, digit), "Alpha" + std::string(1, digit));
        keys.emplace("keypad" + std::string(1, digit), "Keypad" + std::string(1, digit));
    }
    return keys;
}

// The list is built from kNamedKeys, the table keyNames uses, so a key added there also shows up
// in this message.
std::string unknownKey(const std::string& name) {
    std::string named;
    for (const std::string_view key : kNamedKeys)
        named += (named.empty() ? "" : ", ") + lowerCase(key);
    return "unknown key \"" + name + "\": a letter, a digit, keypad0 to keypad9 or one of " + named;
}

// The entries of a record that grows at its end, after the first seen ones; seen moves past them.
Json unseen(const std::vector<std::string>& all, std::size_t& seen) {
    // With five entries and seen at 3, the last two are returned and seen becomes 5. The min keeps
    // the iterator in range should the record ever be shorter than seen.
    const auto from = all.begin() + static_cast<std::ptrdiff_t>(std::min(seen, all.size()));
    seen = all.size();
    return std::vector<std::string>(from, all.end());
}

Json vec(Vec3 v) { return Json::array({jsonFloat(v.x), jsonFloat(v.y), jsonFloat(v.z)}); }

// The text member of a command, or empty when it is missing or not a text.
// The ads command's members in the command line's form: {"fill":0.5,"viewer":"skip"} reads
// "fill=0.5,viewer=skip"; a member of the wrong kind is passed on as text to be refused.
std::string adsText(const Json& command) {
    static constexpr std::pair<const char*, const char*> kMembers[] = {
        {"fill", "fill"}, {"load_seconds", "load"}, {"video_seconds", "video"}, {"viewer", "viewer"}};
    std::string text;
    for (const auto& [member, key] : kMembers) {
        // A member left out is not mentioned in the text, so the setting it stands for keeps its
        // present value.
        if (!command.contains(member)) continue;
        const Json& value = command[member];
        text += (text.empty() ? "" : ",") + std::string(key) + "=" +
                (value.is_string() ? value.get<std::string>() : value.dump());
    }
    return text;
}

std::string textOf(const Json& command, const char* key) {
    // Looked up with find, as operator[] on a const JSON object must not be given a key that is
    // missing. A member of another kind reads as empty too, so callers cannot tell it from one
    // left out.
    const auto it = command.find(key);
    return it != command.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string_view levelName(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Warning:
            return "warning";
        case engine::LogLevel::Error:
            return "error";
        // Every level other than warning and error is reported as "info".
        default:
            return "info";
    }
}

Json storedValue(const engine::StoredSetting& entry) {
    switch (entry.type) {
        case engine::SettingType::Int:
            // The store holds values as text; one that does not parse as its type is shown as 0
            // rather than failing the whole list.
            return engine::parseSettingInt(entry.value).value_or(0);
        case engine::SettingType::Float:
            return jsonFloat(engine::parseSettingFloat(entry.value).value_or(0.0f));
        case engine::SettingType::Text:
            return entry.value;
    }
    return nullptr;
}

// Null when no object carries the player's tag or it lacks the component, so each caller tests the
// result.
game::kit::KitPlayer* findPlayer(const engine::World& world) {
    engine::GameObject* root = world.findWithTag(game::kit::KitPlayer::kTag);
    return root ? root->getComponent<game::kit::KitPlayer>() : nullptr;
}

game::combat::LocationDamage* bodyPart(const game::kit::KitNpcDamage& npc, bool head) {
    for (auto* part : npc.gameObject().getComponentsInChildren<game::combat::LocationDamage>()) {
        // A part counts as the head when its headShot holds a value and as the body when it does
        // not; the first match in the enemy's hierarchy is taken.
        if (part->headShot.has_value() == head) return part;
    }
    return nullptr;
}

}  // namespace

Driver::Driver(PlaySession& session, std::istream& in, std::ostream& out)
    : Driver(session.world(), &session.analytics(), in, out) {}

// analytics may be null, and only the events command then refuses. The key table is built once
// here and serves every key command.
Driver::Driver(engine::World& world, RecordingAnalytics* analytics, std::istream& in, std::ostream& out)
    : world_(world), analytics_(analytics), in_(in), out_(out), keys_(keyNames()) {
    // The texts a client sends as "cmd"; a new handler can be reached only once it has an entry
    // here.
    handlers_ = {{"frames", &Driver::frames},   {"key", &Driver::key},       {"call", &Driver::call},
                 {"tap", &Driver::tap},         {"shown", &Driver::shown},   {"text", &Driver::text},
                 {"fill", &Driver::fill},       {"scroll", &Driver::scroll}, {"animator", &Driver::animator},
                 {"layout", &Driver::layout},   {"audio", &Driver::audio},   {"ambient", &Driver::ambient},
                 {"links", &Driver::links},     {"ads", &Driver::ads},       {"clock", &Driver::clock},
                 {"get", &Driver::get},         {"set", &Driver::set},       {"prefs", &Driver::prefs},
                 {"setpref", &Driver::setpref}, {"log", &Driver::log},       {"events", &Driver::events},
                 {"enemies", &Driver::enemies}, {"hit", &Driver::hit},       {"player", &Driver::player},
                 {"state", &Driver::state},     {"load", &Driver::load},     {"camera", &Driver::camera},
                 {"quit", &Driver::quit}};
    // The sounds are reported from the driver's start on.
    world_.media().recordSounds = true;
}

// Writes exactly one reply line for each line read, refused ones included, and flushes it at once,
// so a client can send a command and wait for its answer.
int Driver::run() {
    std::string line;
    LineRead read = LineRead::Whole;
    // The quit flag is tested first, so after the reply to a quit no further line is taken from
    // the input.
    while (!quitting_ && (read = readLine(in_, line)) != LineRead::End) {
        // The callback sees each line before it is carried out, and not those cut short for their
        // length.
        if (onLine && read == LineRead::Whole) onLine(line);
        const Json reply = read == LineRead::TooLong ? failure("a line longer than " + std::to_string(kMaxLineBytes) +
                                                               " bytes (1 MiB) is refused and skipped to its end")
                                                     : answer(line);
        // Text from the game or the input that is not valid UTF-8 is sent with replacement characters.
        out_ << reply.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    }
    // The end of the input and a quit are both normal ends.
    return kExitOk;
}

Json Driver::answer(std::string_view line) {
    if (line.find_first_not_of(" \t") == std::string_view::npos)
        return failure("empty line: one JSON command per line");
    // Has to come before the parse, which is what deep nesting could overflow.
    if (nestsDeeperThan(line, kMaxDepth)) {
        return failure("arrays and objects nested deeper than " + std::to_string(kMaxDepth) +
                       " levels are refused unparsed");
    }
    // The last argument turns exceptions off, so bad text comes back as a discarded value to test
    // for.
    const Json command = Json::parse(line, nullptr, false);
    // Only the first 80 bytes are quoted. A character cut in half there is replaced when run
    // writes the reply.
    if (command.is_discarded()) return failure("not a JSON object: " + std::string(line.substr(0, 80)));
    if (!command.is_object()) return failure("a command is a JSON object such as {\"cmd\":\"state\"}");
    const std::string name = textOf(command, "cmd");
    const auto handler = handlers_.find(name);
    if (handler == handlers_.end()) {
        return failure(name.empty() ? "missing \"cmd\"" : "unknown command \"" + name + "\"");
    }
    // The table holds pointers to member functions, so the handler is called on this driver.
    Json reply = (this->*handler->second)(command);
    // Asked for by the game (its quit button, say) or by "quit": the run ends with this answer,
    // as the application would end, and what the command found is of no more use.
    if (world_.quitter().requested()) quitting_ = true;
    return quitting_ ? quitAnswer() : reply;
}

Json Driver::sceneState() const {
    const auto& scene = world_.scenes().activeScene();
    // A negative index means that no scene is active; name and index are then null in the reply.
    const bool loaded = scene.index >= 0;
    return {{"ok", true},
            {"scene", loaded ? Json(scene.name) : Json()},
            {"index", loaded ? Json(scene.index) : Json()},
            {"timeScale", jsonFloat(world_.time().timeScale)},
            {"time", world_.time().time}};
}

engine::Result<float> Driver::frameSeconds(const Json& command) {
    float dt = 0.0f;
    // Left out, the step is 1/60 s. Zero and negative steps are refused along with anything that
    // is not a number.
    if (!fromJson(command.value("dt", Json(1.0 / 60.0)), dt) || dt <= 0.0f) {
        return engine::fail("\"dt\" must be a number of seconds > 0");
    }
    return dt;
}

void Driver::runFrames(int n, float dt) {
    // A quit asked for by the game stops the remaining frames, so a large n does not run on past
    // the end of the game.
    for (int i = 0; i < n && !world_.quitter().requested(); ++i) {
        world_.runFrame(dt);
    }
}

Json Driver::frames(const Json& command) {
    int n = 0;
    // Left out, n is 1; 0 is accepted and answers the state without moving the game.
    if (!fromJson(command.value("n", Json(1)), n) || n < 0 || n > kMaxFrames) {
        return failure("\"n\" must be a whole number of frames from 0 to " + std::to_string(kMaxFrames) +
                       " (one simulated hour at 1/60 s)");
    }
    const engine::Result<float> dt = frameSeconds(command);
    if (!dt) return failure(dt.error());
    runFrames(n, *dt);
    return sceneState();
}

Json Driver::key(const Json& command) {
    const std::string name = textOf(command, "name");
    const auto known = keys_.find(lowerCase(name));
    if (known == keys_.end()) return failure(unknownKey(name));
    // Checked before the key goes down, so a refused command does not leave it held.
    const engine::Result<float> dt = frameSeconds(command);
    if (!dt) return failure(dt.error());
    // A player's press: the key reads as gone down in one frame and as come up in the next.
    engine::Input& input = world_.input();
    input.setKey(known->second, true);
    runFrames(1, *dt);
    // Released even when the game quits during the first frame; runFrames then simply runs no
    // second one.
    input.setKey(known->second, false);
    runFrames(1, *dt);
    return sceneState();
}

Json Driver::call(const Json& command) {
    // "target" wins when both are present, even if it is not a text; "name" is read only without
    // it.
    const std::string target = command.contains("target") ? textOf(command, "target") : textOf(command, "name");
    const CallBinding* binding = bindings_.call(target);
    if (!binding) return failure("unknown operation \"" + target + "\"");
    // A call without "args" passes an empty list.
    const engine::Result<> called = binding->call(world_, command.value("args", Json::array()));
    return called ? success() : failure(called.error());
}

engine::Result<engine::GameObject*> Driver::object(const Json& command) const {
    const std::string name = textOf(command, "object");
    engine::GameObject* found = world_.find(name);
    // A second lookup for names the first does not find. Commands such as shown have to answer for
    // hidden objects as well.
    if (!found) found = engine::findAnyObject(world_, name);
    if (!found) return engine::fail("no object named \"" + name + "\"");
    return found;
}

// Finds the named object and then its component of type T, with a separate refusal for each step.
// The word in what serves only the message, as in "\"Play\" has no button".
template <class T>
engine::Result<T*> Driver::part(const Json& command, std::string_view what) const {
    const engine::Result<engine::GameObject*> target = object(command);
    if (!target) return engine::fail(target.error());
    T* found = (*target)->getComponent<T>();
    if (!found) return engine::fail("\"" + (*target)->name + "\" has no " + std::string(what));
    return found;
}

Json Driver::tap(const Json& command) {
    const engine::Result<engine::Button*> named = part<engine::Button>(command, "button");
    if (!named) return failure(named.error());
    engine::Button* button = *named;
    const engine::GameObject& target = button->gameObject();
    // Tested before the click, so that a hidden button is told apart from one that cannot be used.
    if (!target.activeInHierarchy()) return failure("\"" + target.name + "\" is hidden");
    if (!button->click()) return failure("\"" + target.name + "\" is not interactable");
    return success();
}

// Works for any object; "interactable" is added only when the object is a button, so clients must
// allow for its absence.
Json Driver::shown(const Json& command) {
    const engine::Result<engine::GameObject*> named = object(command);
    if (!named) return failure(named.error());
    const engine::GameObject* target = *named;
    Json reply = success();
    reply["shown"] = target->activeInHierarchy();
    if (const auto* button = target->getComponent<engine::Button>()) reply["interactable"] = button->interactable;
    return reply;
}

Json Driver::text(const Json& command) {
    const engine::Result<engine::Text*> named = part<engine::Text>(command, "text");
    if (!named) return failure(named.error());
    const engine::Text* label = *named;
    Json reply = success();
    reply["text"] = label->text;
    reply["color"] = {jsonFloat(label->color.r), jsonFloat(label->color.g), jsonFloat(label->color.b),
                      jsonFloat(label->color.a)};
    return reply;
}

// Where the widget sits on the reference screen of 1280 by 720: its anchor, offset and size as
// laid out, and the box that gives, from the screen's top-left corner.
Json Driver::layout(const Json& command) {
    const engine::Result<engine::ScreenRect*> laidOut = part<engine::ScreenRect>(command, "laid-out widget");
    if (!laidOut) return failure(laidOut.error());
    const engine::ScreenRect* rect = *laidOut;
    // Computed for the reference size, so the answer does not depend on any real window.
    const engine::ScreenRect::Box box =
        rect->boxOn(engine::ScreenRect::kReferenceWidth, engine::ScreenRect::kReferenceHeight);
    Json reply = success();
    reply["anchor"] = {jsonFloat(rect->anchorX), jsonFloat(rect->anchorY)};
    reply["offset"] = {jsonFloat(rect->x), jsonFloat(rect->y)};
    reply["size"] = {jsonFloat(rect->width), jsonFloat(rect->height)};
    reply["box"] = {jsonFloat(box.left), jsonFloat(box.top), jsonFloat(box.width), jsonFloat(box.height)};
    return reply;
}

Json Driver::fill(const Json& command) {
    const engine::Result<engine::Image*> named = part<engine::Image>(command, "image");
    if (!named) return failure(named.error());
    const engine::Image* image = *named;
    Json reply = success();
    reply["fill"] = jsonFloat(image->fillAmount());
    return reply;
}

Json Driver::scroll(const Json& command) {
    const engine::Result<engine::Scrollbar*> named = part<engine::Scrollbar>(command, "scroll bar");
    if (!named) return failure(named.error());
    const engine::Scrollbar* bar = *named;
    Json reply = success();
    reply["value"] = jsonFloat(bar->value());
    return reply;
}

// The reference points into a vector and is good only until the next call, which may erase or add
// entries; the animator command uses it at once.
std::size_t& Driver::animatorCursor(engine::Animator& animator) {
    // An animator gone with its object reads empty, so one made later in its place starts afresh.
    std::erase_if(animatorCursors_, [](const AnimatorCursor& cursor) { return !cursor.animator; });
    const auto known =
        std::find_if(animatorCursors_.begin(), animatorCursors_.end(),
                     [&animator](const AnimatorCursor& cursor) { return cursor.animator.get() == &animator; });
    if (known != animatorCursors_.end()) return known->seen;
    // A new cursor starts at 0, so the first question about an animator returns all the states it
    // has played.
    return animatorCursors_.emplace_back(AnimatorCursor{engine::makeRef(animator), 0}).seen;
}

Json Driver::animator(const Json& command) {
    const engine::Result<engine::Animator*> named = part<engine::Animator>(command, "animator");
    if (!named) return failure(named.error());
    engine::Animator* found = *named;
    Json reply = success();
    reply["enabled"] = found->enabled();
    reply["current"] = found->currentState();
    reply["played"] = unseen(found->playedStates(), animatorCursor(*found));
    return reply;
}

Json Driver::audio(const Json& /*command*/) {
    engine::MediaState& media = world_.media();
    Json played = Json::array();
    // Taking the list out leaves an empty one behind, so each sound is reported once and no cursor
    // is needed.
    for (const engine::SoundPlay& sound : std::exchange(media.soundsPlayed, {})) {
        played.push_back({{"clip", sound.clip}, {"volume", jsonFloat(sound.volume)}, {"source", sound.source}});
    }
    Json reply = success();
    reply["listenerVolume"] = jsonFloat(media.listenerVolume);
    reply["played"] = std::move(played);
    return reply;
}

Json Driver::ambient(const Json& /*command*/) {
    const engine::Color& light = world_.media().renderSettings.ambientLight;
    Json reply = success();
    reply["ambientLight"] = {jsonFloat(light.r), jsonFloat(light.g), jsonFloat(light.b), jsonFloat(light.a)};
    return reply;
}

Json Driver::links(const Json& /*command*/) {
    Json reply = success();
    // Only the links opened since the last links command.
    reply["links"] = unseen(world_.links().opened(), linksSeen_);
    return reply;
}

Json Driver::ads(const Json& command) {
    game::shell::GameServices& services = game::shell::GameServices::of(world_);
    const std::string network = textOf(command, "network");
    // Either cast gives null when the service is absent or is not a simulated network.
    auto* first = dynamic_cast<engine::SimulatedRewardedAdNetwork*>(services.rewardedVideos.get());
    auto* second = dynamic_cast<engine::SimulatedPlacementAdNetwork*>(services.placementVideos.get());
    if (network != "first" && network != "second") return failure("network is \"first\" or \"second\"");
    // From here on the pointer for the chosen network is not null; the other one still may be.
    if ((network == "first" && !first) || (network == "second" && !second))
        return failure("this run has no simulated " + network + " network");
    // Starts from the network's present settings, so members left out keep their values. The
    // changes are made to a copy, and a refused option leaves the network as it was.
    engine::SimulatedAdSettings settings = network == "first" ? first->settings() : second->settings();
    if (const engine::Result<> parsed = parseAdsOption(adsText(command), settings); !parsed)
        return failure(parsed.error());
    if (network == "first") {
        first->setSettings(settings);
    } else {
        second->setSettings(settings);
    }
    Json reply = success();
    reply["fill"] = jsonFloat(settings.fillRate);
    reply["load_seconds"] = jsonFloat(settings.loadDelaySeconds);
    reply["video_seconds"] = jsonFloat(settings.videoSeconds);
    return reply;
}

// Sets the wall clock to a moment, or moves it on by seconds (either way), then answers where
// it stands; without either it only answers.
Json Driver::clock(const Json& command) {
    engine::HeadlessWallClock& wall = world_.clock();
    // When both members are sent, "set" is carried out and "advance" is ignored.
    if (command.contains("set")) {
        const Json& moment = command["set"];
        // A value that is not a text becomes nullopt and gets the same refusal as a text that does
        // not parse.
        const auto instant = moment.is_string() ? engine::parseIsoInstant(moment.get<std::string>()) : std::nullopt;
        if (!instant) return failure("set wants an ISO 8601 moment with its zone, such as \"2026-12-23T10:00:00Z\"");
        wall.set(*instant);
    } else if (command.contains("advance")) {
        const Json& seconds = command["advance"];
        if (!seconds.is_number() || !std::isfinite(seconds.get<double>()))
            return failure("advance wants a number of seconds");
        wall.advance(seconds.get<double>());
    }
    Json reply = success();
    reply["now"] = engine::formatIsoInstant(wall.now());
    return reply;
}

Json Driver::get(const Json& command) {
    const std::string name = textOf(command, "field");
    const FieldBinding* binding = bindings_.field(name);
    if (!binding) return failure("unknown field \"" + name + "\"");
    std::optional<Json> value = binding->get(world_);
    // The part before the first dot names what is not running: for a field "a.b" the message says
    // "no live a". A name without a dot is shown whole.
    if (!value) return failure("no live " + name.substr(0, name.find('.')) + " (is its scene running?)");
    Json reply = success();
    reply["value"] = std::move(*value);
    return reply;
}

Json Driver::set(const Json& command) {
    const std::string name = textOf(command, "field");
    const FieldBinding* binding = bindings_.field(name);
    if (!binding) return failure("unknown field \"" + name + "\"");
    // Only a missing member is refused here; an explicit null goes on to the binding, which
    // decides about it.
    if (!command.contains("value")) return failure("missing \"value\"");
    const engine::Result<> set = binding->set(world_, command["value"]);
    return set ? success() : failure(set.error());
}

Json Driver::prefs(const Json& /*command*/) {
    Json list = Json::array();
    for (const auto& entry : world_.store().entries()) {
        list.push_back({{"key", entry.key},
                        {"type", std::string(engine::settingTypeName(entry.type))},
                        {"value", storedValue(entry)}});
    }
    Json reply = success();
    reply["prefs"] = std::move(list);
    return reply;
}

Json Driver::setpref(const Json& command) {
    const std::string key = textOf(command, "key");
    if (key.empty()) return failure("missing \"key\"");
    const auto type = engine::parseSettingType(textOf(command, "type"));
    if (!type) return failure("\"type\" must be int, float or text");
    // A value left out reads as null and meets the same type check as a wrong one.
    const Json value = command.value("value", Json());
    engine::SettingsStore& store = world_.store();
    // Each case checks the value before it touches the store, so a refused one leaves the old
    // setting in place.
    switch (*type) {
        case engine::SettingType::Int: {
            int number = 0;
            if (const engine::Result<> read = fromJson(value, number); !read) {
                return failure("an int setting " + read.error());
            }
            store.setInt(key, number);
            break;
        }
        case engine::SettingType::Float: {
            float number = 0.0f;
            if (const engine::Result<> read = fromJson(value, number); !read) {
                return failure("a float setting " + read.error());
            }
            store.setFloat(key, number);
            break;
        }
        case engine::SettingType::Text:
            if (!value.is_string()) return failure("a text setting wants a text");
            store.setString(key, value.get<std::string>());
            break;
    }
    // Asked after the setter, whose call shows no failure here. The new value is already in use at
    // this point, as the message says.
    if (!store.allSaved()) {
        return failure("\"" + key + "\" could not be saved: the settings store cannot write its file, so the value " +
                       "holds only until the game exits");
    }
    return success();
}

Json Driver::log(const Json& /*command*/) {
    Json lines = Json::array();
    // Takes the lines out as new, so a second log command answers only with what was logged in
    // between.
    for (const auto& line : world_.log().takeNew()) {
        lines.push_back({{"level", std::string(levelName(line.level))}, {"text", line.text}});
    }
    Json reply = success();
    reply["lines"] = std::move(lines);
    return reply;
}

Json Driver::events(const Json& /*command*/) {
    // The pointer is null when the driver was made for a bare world without a recorder.
    if (!analytics_) return failure("this run records no analytics events");
    Json reply = success();
    reply["events"] = analytics_->takeNew();
    return reply;
}

// Adds enemies not met before to the end of seenEnemies_ and returns the whole list, with null
// where one is gone. Entries are not removed, so an enemy keeps its place: when the second of
// three is destroyed, the third still has id 3.
std::vector<game::kit::KitNpcDamage*> Driver::liveEnemies() {
    for (game::kit::KitNpcDamage* npc : world_.findObjectsOfType<game::kit::KitNpcDamage>()) {
        const auto known = std::find_if(seenEnemies_.begin(), seenEnemies_.end(),
                                        [npc](const auto& seen) { return seen.get() == npc; });
        if (known == seenEnemies_.end()) seenEnemies_.push_back(engine::makeRef(*npc));
    }
    std::vector<game::kit::KitNpcDamage*> live;
    for (const auto& seen : seenEnemies_)
        live.push_back(seen.get());
    return live;
}

// Ids count from 1 in the order enemies were first seen. Null means an id out of range or an enemy
// that no longer exists.
game::kit::KitNpcDamage* Driver::enemy(int id) {
    const std::vector<game::kit::KitNpcDamage*> live = liveEnemies();
    if (id < 1 || id > static_cast<int>(live.size())) return nullptr;
    return live[static_cast<std::size_t>(id - 1)];
}

Json Driver::enemies(const Json& /*command*/) {
    Json list = Json::array();
    const std::vector<game::kit::KitNpcDamage*> live = liveEnemies();
    for (std::size_t i = 0; i < live.size(); ++i) {
        const game::kit::KitNpcDamage* npc = live[i];
        // Gone and hidden enemies are skipped in the answer but still use up their number, so the
        // listed ids can have gaps.
        if (!npc || !npc->gameObject().activeInHierarchy()) continue;
        list.push_back({{"id", i + 1},
                        {"name", npc->gameObject().name},
                        {"position", vec(npc->transform().position())},
                        {"hitPoints", jsonFloat(npc->hitPoints)},
                        {"alive", !npc->dead()}});
    }
    Json reply = success();
    reply["enemies"] = std::move(list);
    return reply;
}

Json Driver::hit(const Json& command) {
    int id = 0;
    float damage = 0.0f;
    float distance = 0.0f;
    // A member left out reads as null, which is no number, so all three numbers have to be given.
    if (!fromJson(command.value("enemy", Json()), id)) {
        return failure("\"enemy\" must be an id from \"enemies\"");
    }
    if (!fromJson(command.value("damage", Json()), damage) || !fromJson(command.value("distance", Json()), distance) ||
        distance < 0.0f) {
        return failure("\"damage\" and \"distance\" (>= 0) must be numbers");
    }
    const std::string part = textOf(command, "part");
    if (part != "head" && part != "body") return failure("\"part\" must be \"head\" or \"body\"");
    game::kit::KitNpcDamage* npc = enemy(id);
    // Looking up the id also refreshes the list, so a hit can follow without a new enemies
    // command. A hidden enemy is refused, just as enemies leaves it out.
    if (!npc || !npc->gameObject().activeInHierarchy()) return failure("no live enemy " + std::to_string(id));
    game::combat::LocationDamage* struck = bodyPart(*npc, part == "head");
    if (!struck) return failure("enemy " + std::to_string(id) + " has no " + part);

    game::kit::KitPlayer* shooter = findPlayer(world_);
    const Vec3 at = struck->transform().position();
    // The shot flies from the player towards the struck part, or straight forward when there is no
    // player.
    Vec3 direction = shooter ? (at - shooter->transform().position()).normalized() : Vec3::forward();
    // Without a length there is no direction, as when player and part are at the same point;
    // forward stands in for it.
    if (direction == Vec3::zero()) direction = Vec3::forward();
    // The start lies the asked distance back along the line, not where the player stands: a part
    // at (0, 0, 10) hit along (0, 0, 1) from 4 starts at (0, 0, 6).
    const Vec3 origin = at - direction * distance;
    // Delivered by the held weapon, as its own shots are, so a last kill launches its
    // finishing shot towards this impact.
    auto* weapons = world_.findObjectOfType<game::kit::KitWeaponSet>();
    // Null when there is no weapon set or it has no current weapon; both are refused below before
    // anything is delivered.
    game::kit::KitWeapon* weapon = weapons ? weapons->current() : nullptr;
    auto* collider = struck->getComponent<engine::Collider>();
    if (!weapon || !collider) return failure("the player holds no weapon to deliver the hit");
    weapon->deliverShot(*collider, at, -direction, origin, direction, damage);
    Json reply = success();
    // Read after the delivery, so the reply shows what this hit left.
    reply["hitPoints"] = jsonFloat(npc->hitPoints);
    reply["alive"] = !npc->dead();
    return reply;
}

Json Driver::player(const Json& command) {
    game::kit::KitPlayer* kitPlayer = findPlayer(world_);
    if (!kitPlayer) return failure("no live player (is the play scene running?)");
    // The number is written straight into the live player. No frame is run here, so whatever the
    // game does about it in its frames shows only after a later frames command.
    if (command.contains("hitPoints") && !fromJson(command["hitPoints"], kitPlayer->hitPoints)) {
        return failure("\"hitPoints\" must be a number");
    }
    Json reply = success();
    reply["hitPoints"] = jsonFloat(kitPlayer->hitPoints);
    reply["dead"] = kitPlayer->dead();
    reply["position"] = vec(kitPlayer->transform().position());
    return reply;
}

Json Driver::state(const Json& /*command*/) {
    Json reply = sceneState();
    // Looked for, not made: asking for the state must not add the game's shared object to a scene.
    if (const auto* shared = world_.findObjectOfType<game::shell::SharedState>()) reply["mode"] = shared->modeNo;
    // The cash comes from the settings store and is always present, whereas the members that
    // follow appear only while the object they are read from exists. Clients must take a missing
    // member to mean that it is not there.
    reply["cash"] = world_.store().getInt(game::shell::kCashKey);
    if (const auto* record = game::shell::selectLevel::instance().get()) reply["level"] = record->selectedLevel;
    if (const auto* mission = game::shell::gamePlayManager::instance().get()) {
        reply["remainingEnemies"] = mission->remainingEnemies;
        reply["totalEnemies"] = mission->totalEnemies;
        reply["IsLevelComplete"] = mission->IsLevelComplete;
        reply["IsLevelFailed"] = mission->IsLevelFailed;
        reply["Ispause"] = mission->Ispause;
    }
    if (const auto* loader = game::shell::levelLoad::instance().get())
        reply["totalTime"] = jsonFloat(loader->totalTime);
    if (const auto* kitPlayer = findPlayer(world_)) reply["hitPoints"] = jsonFloat(kitPlayer->hitPoints);
    return reply;
}

Json Driver::camera(const Json& /*command*/) {
    Json cameras = Json::array();
    Json enabled = Json::array();
    for (const engine::Camera* view : world_.findObjectsOfType<engine::Camera>()) {
        const engine::GameObject& object = view->gameObject();
        cameras.push_back({{"object", object.name}, {"tag", object.tag}, {"enabled", view->enabled()}});
        // The names of enabled cameras are also listed on their own, so a client need not search
        // the full list; there can be none or several.
        if (view->enabled()) enabled.push_back(object.name);
    }
    Json reply = sceneState();
    reply["cameras"] = std::move(cameras);
    reply["enabled"] = std::move(enabled);
    const game::combat::actionBulletScript* bullet = game::combat::actionBulletScript::instance().get();
    // Null when no bullet object exists, so the key itself is always there.
    reply["actionBullet"] = bullet ? Json{{"speed", jsonFloat(bullet->speed)},
                                          {"position", vec(bullet->transform().position())},
                                          {"arrived", bullet->isOnce1},
                                          {"ending", bullet->ending()}}
                                   : Json();
    return reply;
}

Json Driver::load(const Json& command) {
    const Json scene = command.value("scene", Json());
    auto& scenes = world_.scenes();
    if (scene.is_string()) {
        const std::optional<int> index = scenes.indexOf(scene.get<std::string>());
        // Asked for anyway, so the scene manager logs the refusal as it does for the game's loads.
        scenes.loadScene(scene.get<std::string>());
        return index ? success() : failure("no scene named " + scene.dump() + " is registered");
    }
    int index = 0;
    // Reached for anything that is not a text, a missing "scene" included, which reads as null and
    // is no index.
    if (!fromJson(scene, index)) return failure("\"scene\" must be an index or a name");
    // Asked before the load, which is then requested even for an unknown index, as with a name
    // above, so that the refusal is logged.
    const bool known = scenes.hasScene(index);
    scenes.loadScene(index);
    return known ? success() : failure("no scene with index " + scene.dump() + " is registered");
}

Json Driver::quit(const Json& /*command*/) {
    // Ends the loop in run once this reply is written; answer sees the flag too and returns the
    // same quit reply.
    quitting_ = true;
    return quitAnswer();
}

}  // namespace outpost::apps
