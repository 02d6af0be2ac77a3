#pragma once
// A genetic scene in a test world with a scratch desktop folder, its manager, and what the
// tests read of it: the drones alive, the log's lines and the files written.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "lab/scenes/GeneticScene.hpp"
#include "lab/tuning/GAmanager.hpp"
#include "lab/tuning/GeneticSettings.hpp"
#include "lab/tuning/geneticBehaviour.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::tuning::test {

struct GeneticRun {
    explicit GeneticRun(const std::filesystem::path& desktop, const scenes::GeneticSceneOptions& options = {},
                        std::uint32_t seed = 1)
        : world(engine::WorldOptions{.seed = seed, .desktopFolder = desktop}),
          manager(scenes::buildGeneticScene(world, options)),
          desktop(desktop) {}

    void frame() { world.runFrame(1.0f / 60.0f); }
    // Frames until the manager's cycle reaches step, at most a simulated minute.
    bool runUntilStep(int step) {
        for (int k = 0; k < 3600; ++k) {
            frame();
            if (manager.step == step) return true;
        }
        return false;
    }
    [[nodiscard]] std::vector<geneticBehaviour*> drones() const {
        std::vector<geneticBehaviour*> found;
        for (engine::Transform* child : manager.transform().children())
            found.push_back(child->gameObject().getComponent<geneticBehaviour>());
        return found;
    }
    [[nodiscard]] std::size_t logCount(std::string_view line) const { return world.log().count(line); }
    [[nodiscard]] std::vector<std::string> logged(std::string_view containing) const {
        std::vector<std::string> lines;
        for (const engine::LogLine& line : world.log().lines())
            if (line.text.find(containing) != std::string::npos) lines.push_back(line.text);
        return lines;
    }
    [[nodiscard]] std::string file(const std::filesystem::path& relative) const {
        std::ifstream in(desktop / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    testing::TestWorld world;
    GAmanager& manager;
    std::filesystem::path desktop;
};

}  // namespace outpost::lab::tuning::test
