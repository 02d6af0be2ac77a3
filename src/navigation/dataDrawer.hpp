#pragma once
// The map of the occupancy grid in the scene: an outline of maxMapSize, a pin for every cell
// that became blocked (at most ten new pins a drawing step, in the order the cells were
// blocked) and a pin on each registered drone's cell. Before any drone registers there is no
// grid and it draws nothing.

#include <array>
#include <memory>

#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Template.hpp"

namespace outpost::platform {
class GameObject;
class LineRenderer;
}  // namespace outpost::platform

namespace outpost::navigation {

class Data;
class dataCollector;
class indx;

class dataDrawer : public platform::Component {
public:
    static constexpr int kPins = 10;
    static constexpr int kPinsPerStep = 10;

    platform::Template wallObject;
    platform::Template dronePin;
    std::array<platform::Ref<platform::GameObject>, kPins> dronesPins;
    float maxMapSize = 200.0f;
    std::shared_ptr<Data> data;
    float interval = 0.01f;
    float actualTime = 1.0f;
    platform::Ref<dataCollector> dC;
    platform::Ref<platform::LineRenderer> lr;
    platform::Ref<platform::GameObject> wallspinscontainer;
    platform::Ref<platform::GameObject> dronepinscontainer;
    int nrOfBricks = 0;

    void setData(std::shared_ptr<Data> grid) { data = std::move(grid); }

    void start() override;
    void update() override;

private:
    void drawStep();
    [[nodiscard]] platform::Vec3 mapPosition(indx cell) const;
    [[nodiscard]] platform::Ref<platform::GameObject> child(const char* name) const;
};

}  // namespace outpost::navigation
