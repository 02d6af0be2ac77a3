#pragma once
// The automation driver: runs the game headless and answers one JSON command per input line
// with one JSON object per output line ({"ok":true,...} or {"ok":false,"error":"..."}).
// Nothing else goes to its output; a bad line is answered and the game goes on.

#include <cstddef>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "apps/DriverBindings.hpp"
#include "platform/core/Ref.hpp"

namespace outpost::platform {
class GameObject;
class KitNpcDamage;
class World;
}  // namespace outpost::platform

namespace outpost::apps {

class PlaySession;

class Driver {
public:
    // Longer lines are skipped to their end unkept, and deeper ones are refused before the
    // parser sees them, so no line can exhaust the memory or the stack.
    static constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;
    static constexpr int kMaxDepth = 64;
    // One simulated hour at the default frame time, so a "frames" command answers in minutes.
    static constexpr int kMaxFrames = 216000;

    Driver(PlaySession& session, std::istream& in, std::ostream& out);

    // Answers lines until "quit" or the end of the input; the exit status.
    int run();
    // The answer to one line.
    Json answer(std::string_view line);

private:
    using Handler = Json (Driver::*)(const Json& command);

    Json frames(const Json& command);
    Json call(const Json& command);
    Json tap(const Json& command);
    Json shown(const Json& command);
    Json text(const Json& command);
    Json fill(const Json& command);
    Json get(const Json& command);
    Json set(const Json& command);
    Json prefs(const Json& command);
    Json setpref(const Json& command);
    Json log(const Json& command);
    Json events(const Json& command);
    Json enemies(const Json& command);
    Json hit(const Json& command);
    Json player(const Json& command);
    Json state(const Json& command);
    Json load(const Json& command);
    Json quit(const Json& command);

    Json sceneState() const;
    // The named object, preferring a shown one; null with the error set when there is none.
    platform::GameObject* object(const Json& command, std::string& error) const;
    // The NPCs seen so far, each keeping the id of its first sighting.
    std::vector<platform::KitNpcDamage*> liveEnemies();
    platform::KitNpcDamage* enemy(int id);

    PlaySession& session_;
    platform::World& world_;
    std::istream& in_;
    std::ostream& out_;
    DriverBindings bindings_;
    std::map<std::string, Handler, std::less<>> handlers_;
    std::vector<platform::Ref<platform::KitNpcDamage>> seenEnemies_;
    bool quitting_ = false;
};

}  // namespace outpost::apps
