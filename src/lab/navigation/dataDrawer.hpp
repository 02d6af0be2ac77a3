#pragma once
// The map of the occupancy grid in the scene: an outline of maxMapSize, a pin for every cell
// that became blocked (at most ten new pins a drawing step, in the order the cells were
// blocked) and a pin on each registered drone's cell. Before any drone registers there is no
// grid and it draws nothing.

#include <array>
#include <memory>

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"

namespace outpost::engine {
class GameObject;
class LineRenderer;
}  // namespace outpost::engine

namespace outpost::lab::navigation {

class Data;
class dataCollector;
class indx;

class dataDrawer : public engine::Component {
public:
    static constexpr int kPins = 10;         // drone pins
    static constexpr int kPinsPerStep = 10;  // wall pins a drawing step

    engine::Template wallObject;
    engine::Template dronePin;
    std::array<engine::Ref<engine::GameObject>, kPins> dronesPins;
    float maxMapSize = 200.0f;  // m, the map's side in the scene
    std::shared_ptr<Data> data;
    float interval = 0.01f;   // s (scaled) between drawing steps
    float actualTime = 1.0f;  // s (scaled) to the next drawing step
    engine::Ref<dataCollector> dC;
    engine::Ref<engine::LineRenderer> lr;
    engine::Ref<engine::GameObject> wallspinscontainer;
    engine::Ref<engine::GameObject> dronepinscontainer;
    int nrOfBricks = 0;  // wall pins placed

    void setData(std::shared_ptr<Data> grid) { data = std::move(grid); }

    void start() override;
    void update() override;

private:
    void drawStep();
    [[nodiscard]] engine::Vec3 mapPosition(indx cell) const;
    [[nodiscard]] engine::Ref<engine::GameObject> child(const char* name) const;
};

}  // namespace outpost::lab::navigation
