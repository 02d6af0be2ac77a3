#pragma once
// One running game or laboratory: its objects, clock, delayed work, physics, random
// generator, settings store, log and statics. Everything process-wide lives in the world, so
// tests and parallel runs share nothing. A world runs on one thread at a time; other threads
// hand it work through post().

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/input/Input.hpp"
#include "engine/media/MediaState.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Template.hpp"
#include "engine/scene/WorldStatic.hpp"
#include "engine/services/HeadlessAppQuitter.hpp"
#include "engine/services/HeadlessLinkOpener.hpp"
#include "engine/services/HeadlessScreenCapture.hpp"
#include "engine/store/DesktopFolder.hpp"
#include "engine/time/HeadlessWallClock.hpp"
#include "engine/time/Scheduler.hpp"
#include "engine/time/Time.hpp"

namespace outpost::engine {

class Physics;
class SettingsStore;

struct WorldOptions {
    std::uint32_t seed = 0;  // of the shared random generator
    bool echoLog = false;
    // A development build running in the desktop editor.
    bool developerMode = false;
    // Where the laboratory keeps its files; empty: the world has none and refuses them.
    std::filesystem::path desktopFolder{};
};

class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Makes a world the one whose statics the code on this thread reads, until the scope
    // ends; scopes nest. A world enters itself while it runs a frame, builds a tree, calls a
    // hook from outside a frame or ends its objects; code that calls its components directly
    // between frames (a test, a command-line session) opens a scope first. Scopes must end in
    // the reverse order of their start.
    class Current {
    public:
        explicit Current(World& world);
        ~Current();
        Current(const Current&) = delete;
        Current& operator=(const Current&) = delete;

    private:
        World* entered_;
        World* previous_;
    };

    // While a scope is open, components added get awake/onEnable only when the outermost
    // scope closes, so a tree is complete before any of its components runs.
    class BuildScope {
    public:
        explicit BuildScope(World& world);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& world_;
        Current current_;
    };

    // The world entered on this thread, or null.
    [[nodiscard]] static World* current();

    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    GameObject& instantiate(const Template& tpl, Vec3 position = {}, Quat rotation = {}, GameObject* parent = nullptr);
    // Removes the object and its descendants at the end of the frame (or after delay seconds).
    void destroy(GameObject& object, float delay = 0.0f);
    void destroy(Component& component);
    void keepAcrossScenes(GameObject& object);
    // Whether the object or one of its ancestors is to be removed at the end of this frame.
    [[nodiscard]] bool destroying(const GameObject& object) const;

    // The first active object with that name, tag or component.
    [[nodiscard]] GameObject* find(std::string_view name) const;
    [[nodiscard]] GameObject* findWithTag(std::string_view tag) const;
    [[nodiscard]] std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    [[nodiscard]] T* findObjectOfType() const;
    template <class T>
    [[nodiscard]] std::vector<T*> findObjectsOfType() const;
    [[nodiscard]] std::vector<GameObject*> rootObjects() const;
    [[nodiscard]] std::size_t objectCount() const { return objects_.size(); }

    void runFrame(float realSeconds);
    void runFor(double seconds, float frameSeconds = 1.0f / 60.0f);

    // Queues work from any thread; it runs on the world's thread at the start of the next frame.
    void post(std::function<void()> work);

    [[nodiscard]] Time& time() { return time_; }
    // The scaled seconds not yet stepped by physics. With the clock and the generator, what a
    // world rebuilt between frames needs to go on as the one it stands for would have.
    [[nodiscard]] double fixedAccumulator() const { return fixedAccumulator_; }
    void setFixedAccumulator(double seconds) { fixedAccumulator_ = seconds; }
    [[nodiscard]] Random& random() { return random_; }
    [[nodiscard]] Log& log() { return log_; }
    [[nodiscard]] const Log& log() const { return log_; }
    [[nodiscard]] Scheduler& scheduler() { return scheduler_; }
    [[nodiscard]] SceneManager& scenes() { return scenes_; }
    [[nodiscard]] Physics& physics() { return *physics_; }
    [[nodiscard]] Input& input() { return input_; }
    [[nodiscard]] MediaState& media() { return media_; }
    // Links the game opens; headless, they are recorded and logged.
    [[nodiscard]] HeadlessLinkOpener& links() { return links_; }
    // Where the game asks to end; headless, the request is recorded and logged.
    [[nodiscard]] HeadlessAppQuitter& quitter() { return quitter_; }
    // Screenshots asked for: drawn by the capture an app set, else only recorded and logged.
    [[nodiscard]] ScreenCapture& screenCapture() { return drawnCapture_ ? *drawnCapture_ : screenCapture_; }
    [[nodiscard]] HeadlessScreenCapture& headlessScreenCapture() { return screenCapture_; }
    // Hands the screenshots to a capture that draws them; null goes back to recording them.
    void setScreenCapture(std::unique_ptr<ScreenCapture> capture) { drawnCapture_ = std::move(capture); }
    // The date and time of day; headless, it moves with the real frame time, whatever the
    // time scale, and a client may set or advance it.
    [[nodiscard]] HeadlessWallClock& clock() { return clock_; }
    [[nodiscard]] SettingsStore& store() { return *store_; }
    void setStore(std::unique_ptr<SettingsStore> store);
    [[nodiscard]] const DesktopFolder& desktop() const { return desktop_; }
    [[nodiscard]] bool developerMode() const { return developerMode_; }
    [[nodiscard]] WorldStatics& statics() { return statics_; }

private:
    friend class Component;
    friend class GameObject;
    friend class SceneManager;

    void registerComponent(Component& component);
    // Puts a component that has not started on the start list once it is active and enabled.
    void queueStart(Component& component);
    // The first waiting component created after the one of that creation order.
    [[nodiscard]] std::vector<Component*>::iterator pendingAfter(std::uint64_t order);
    void wake(Component& component);
    void activate(Component& component);
    void deactivate(Component& component);
    void runPosted();
    void runStarts();
    void runFixedSteps();
    template <auto Hook>
    void runHook(std::vector<Component*>& list);
    void sweepDestroyed();
    void destroyNow(GameObject& object);
    void endComponent(Component& component);
    void compactLists();
    void clearScene();
    void collectTree(GameObject& object, std::vector<GameObject*>& out) const;

    Log log_;
    // Declared early so it outlives the objects: a component's worker thread may still post
    // while that component is being torn down.
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    Time time_;
    Random random_;
    Scheduler scheduler_;
    SceneManager scenes_;
    Input input_;
    MediaState media_;
    HeadlessLinkOpener links_{log_};
    HeadlessAppQuitter quitter_{log_};
    HeadlessScreenCapture screenCapture_{log_, time_};
    std::unique_ptr<ScreenCapture> drawnCapture_;
    HeadlessWallClock clock_{log_};
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<SettingsStore> store_;
    DesktopFolder desktop_;
    bool developerMode_;
    // Before the objects, so that their onDestroy still finds the statics.
    WorldStatics statics_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> all_;
    std::vector<Component*> fixedList_;
    std::vector<Component*> updateList_;
    std::vector<Component*> lateList_;
    // Active, enabled components waiting for start(), in creation order. Those of inactive
    // objects join when their object is activated, so the list stays short.
    std::vector<Component*> pendingStart_;
    std::vector<Component*> pendingWake_;
    std::vector<GameObject*> toDestroy_;
    std::vector<Component*> componentsToDestroy_;
    std::uint64_t componentsCreated_ = 0;
    int buildDepth_ = 0;
    bool listsDirty_ = false;
    double fixedAccumulator_ = 0.0;
};

template <class T>
T* World::findObjectOfType() const {
    for (Component* c : all_) {
        if (auto* t = dynamic_cast<T*>(c); t && !c->destroyed_ && c->gameObject().activeInHierarchy()) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::findObjectsOfType() const {
    std::vector<T*> found;
    for (Component* c : all_) {
        if (auto* t = dynamic_cast<T*>(c); t && !c->destroyed_ && c->gameObject().activeInHierarchy()) {
            found.push_back(t);
        }
    }
    return found;
}

inline Ref<GameObject> makeRef(GameObject& object) { return object.ref(); }

}  // namespace outpost::engine
