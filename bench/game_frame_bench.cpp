// One frame of the play scene in the first minute of a mission: the player has taken over from
// the intro and a level's worth of NPCs are alive, walking up to him and hurting him. Nobody
// shoots back, so the NPCs stay alive; the player's hit points are restored every frame so
// that he does too. After a minute of play the mission is set up afresh outside the timing,
// so every build times the same frames whatever number of iterations it runs.

#include <algorithm>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/scene/World.hpp"
#include "game/kit/KitNpcDamage.hpp"
#include "game/kit/KitPlayer.hpp"
#include "game/scenes/PlayScene.hpp"
#include "game/shell/LevelStart.hpp"
#include "game/shell/gamePlayManager.hpp"
#include "game/shell/ropeOff.hpp"

namespace {

using namespace outpost;
using game::kit::KitNpcDamage;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesTimed = 60 * 60;

// A play scene of one level, run as the tests run it until the player has control and npcs
// NPCs are alive.
class Mission {
public:
    Mission(int level, std::size_t npcs) : npcs_(npcs) {
        game::scenes::registerPlayScene(world_);
        if (!game::shell::startLevel(world_, level)) return;
        for (int i = 0; i < 60 * 12 && !handedOver(); ++i)
            world_.runFrame(kFrame);
        for (int i = 0; i < 60 * 60 && alive().size() < npcs; ++i)
            world_.runFrame(kFrame);
        for (KitNpcDamage* npc : alive())
            alive_.push_back(engine::makeRef(*npc));
        if (auto* player = world_.findObjectOfType<game::kit::KitPlayer>()) player_ = engine::makeRef(*player);
        if (auto* mission = world_.findObjectOfType<game::shell::gamePlayManager>())
            mission_ = engine::makeRef(*mission);
    }

    // While the mission clock runs with the player and the NPCs alive (the level lets no more
    // come while they are).
    [[nodiscard]] bool steady() {
        const game::shell::gamePlayManager* mission = mission_.get();
        const bool running = mission && !mission->IstimerStop && !mission->IsLevelComplete && !mission->IsLevelFailed &&
                             world_.time().timeScale > 0.0f;
        const bool everyoneAlive =
            player_ && !player_->dead() && alive_.size() == npcs_ &&
            std::all_of(alive_.begin(), alive_.end(), [](const auto& npc) { return npc && !npc->dead(); });
        return running && everyoneAlive;
    }

    void runFrame() {
        player_->hitPoints = player_->maximumHitPoints;
        world_.runFrame(kFrame);
        ++framesRun_;
    }

    [[nodiscard]] int framesRun() const { return framesRun_; }

private:
    [[nodiscard]] bool handedOver() const {
        const auto* handOver = world_.findObjectOfType<game::shell::ropeOff>();
        return handOver && handOver->Isstart;
    }
    [[nodiscard]] std::vector<KitNpcDamage*> alive() const {
        std::vector<KitNpcDamage*> found = world_.findObjectsOfType<KitNpcDamage>();
        std::erase_if(found, [](const KitNpcDamage* npc) { return npc->dead(); });
        return found;
    }

    engine::World world_{engine::WorldOptions{.seed = 11}};
    std::size_t npcs_;
    std::vector<engine::Ref<KitNpcDamage>> alive_;
    engine::Ref<game::kit::KitPlayer> player_;
    engine::Ref<game::shell::gamePlayManager> mission_;
    int framesRun_ = 0;
};

void playFrame(benchmark::State& state) {
    const auto level = static_cast<int>(state.range(0));
    const auto npcs = static_cast<std::size_t>(state.range(1));
    auto mission = std::make_unique<Mission>(level, npcs);
    if (!mission->steady()) {
        state.SkipWithError("the mission did not reach its steady state");
        return;
    }
    long setUps = 1;
    for (auto _ : state) {
        mission->runFrame();
        if (mission->framesRun() == kFramesTimed || !mission->steady()) {
            state.PauseTiming();
            mission.reset();
            mission = std::make_unique<Mission>(level, npcs);
            ++setUps;
            state.ResumeTiming();
        }
    }
    state.counters["setUps"] = static_cast<double>(setUps);
}
BENCHMARK(playFrame)->ArgNames({"level", "npcs"})->Args({40, 12})->Args({9, 3})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
