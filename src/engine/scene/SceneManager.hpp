#pragma once
// Scenes by index and by name. A load asked for during a frame happens at the end of that
// frame; an asynchronous load by name completes at the end of the next frame.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace outpost::engine {

class World;

using SceneBuilder = std::function<void(World&)>;

struct SceneInfo {
    int index = -1;  // scene index; -1 before the first load
    std::string name;
};

class SceneManager {
public:
    explicit SceneManager(World& world) : world_(world) {}

    void registerScene(int index, std::string name, SceneBuilder builder);
    [[nodiscard]] bool hasScene(int index) const { return scenes_.contains(index); }
    [[nodiscard]] std::optional<int> indexOf(std::string_view name) const;

    void loadScene(int index);
    void loadScene(std::string_view name);
    void loadSceneAsync(std::string_view name);
    // Replaces the scene at once; for start-up and tests, outside the frame loop.
    void loadSceneNow(int index);

    [[nodiscard]] const SceneInfo& activeScene() const { return active_; }

    // Called by the world at the end of every frame.
    void endOfFrame();

private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    struct Pending {
        int index;         // scene index
        int framesToWait;  // frames before the load happens
    };
    void request(int index, int framesToWait);

    World& world_;
    std::map<int, Entry> scenes_;
    std::optional<Pending> pending_;
    SceneInfo active_;
};

}  // namespace outpost::engine
