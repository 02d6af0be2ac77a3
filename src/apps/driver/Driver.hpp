#pragma once
// The automation driver: runs the game headless and answers one JSON command per input line
// with one JSON object per output line ({"ok":true,...} or {"ok":false,"error":"..."}).
// Nothing else goes to its output; a bad line is answered and the game goes on. It works in
// any scene: what a scene lacks (a mission, a player) is left out of the answers or refused.
// When the game asks to end during a command, that command answers {"ok":true,"quit":true}
// instead of its usual answer and the driver reads no further.

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "apps/driver/DriverBindings.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Result.hpp"

namespace outpost::engine {
class Animator;
class GameObject;
class World;
}  // namespace outpost::engine
namespace outpost::game::kit {
class KitNpcDamage;
}  // namespace outpost::game::kit

namespace outpost::apps {

class PlaySession;
class RecordingAnalytics;

class Driver {
public:
    // Longer lines are skipped to their end unkept, and deeper ones are refused before the
    // parser sees them, so no line can exhaust the memory or the stack.
    static constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;
    static constexpr int kMaxDepth = 64;
    // One simulated hour at the default frame time, so a "frames" command answers in minutes.
    static constexpr int kMaxFrames = 216000;

    Driver(PlaySession& session, std::istream& in, std::ostream& out);
    // A driver of any world; without an analytics recorder "events" is refused.
    Driver(engine::World& world, RecordingAnalytics* analytics, std::istream& in, std::ostream& out);

    // Called with each line read, before it is answered, as a record of the session keeps it.
    std::function<void(const std::string& line)> onLine;

    // Answers lines until "quit", the game's own request to end or the end of the input; the
    // exit status.
    int run();
    // The answer to one line.
    Json answer(std::string_view line);

private:
    using Handler = Json (Driver::*)(const Json& command);

    Json frames(const Json& command);
    Json key(const Json& command);
    Json call(const Json& command);
    Json tap(const Json& command);
    Json shown(const Json& command);
    Json text(const Json& command);
    Json fill(const Json& command);
    Json layout(const Json& command);
    Json scroll(const Json& command);
    Json animator(const Json& command);
    Json audio(const Json& command);
    Json ambient(const Json& command);
    Json links(const Json& command);
    Json ads(const Json& command);
    Json clock(const Json& command);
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
    // Every camera with its tag and whether it is switched on, the names of those that are,
    // and the running bullet camera (null when none).
    Json camera(const Json& command);
    Json load(const Json& command);
    Json quit(const Json& command);

    Json sceneState() const;
    // The frame time of a command's "dt" (default 1/60 s).
    static engine::Result<float> frameSeconds(const Json& command);
    // Runs up to n frames, fewer when the game asks to end on the way.
    void runFrames(int n, float dt);
    // The named object, preferring a shown one.
    engine::Result<engine::GameObject*> object(const Json& command) const;
    // The T of the named object; a failure when there is no such object or it has no T (what
    // names a T in the failure).
    template <class T>
    engine::Result<T*> part(const Json& command, std::string_view what) const;
    // How many of the animator's played states were already answered.
    std::size_t& animatorCursor(engine::Animator& animator);
    // The NPCs seen so far, each keeping the id of its first sighting.
    std::vector<game::kit::KitNpcDamage*> liveEnemies();
    game::kit::KitNpcDamage* enemy(int id);

    struct AnimatorCursor {
        engine::Ref<engine::Animator> animator;
        std::size_t seen = 0;
    };

    engine::World& world_;
    RecordingAnalytics* analytics_;
    std::istream& in_;
    std::ostream& out_;
    DriverBindings bindings_;
    std::map<std::string, Handler, std::less<>> handlers_;
    // The platform's key names by their lower-case spelling.
    std::map<std::string, std::string, std::less<>> keys_;
    std::vector<engine::Ref<game::kit::KitNpcDamage>> seenEnemies_;
    std::vector<AnimatorCursor> animatorCursors_;
    std::size_t linksSeen_ = 0;
    bool quitting_ = false;
};

}  // namespace outpost::apps
