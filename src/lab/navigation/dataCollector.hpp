#pragma once
// The shared owner of a maze's occupancy grid and of the cells its exploring drones stand on.
// The first drone to register fixes the grid, centred on itself; each drone gets a ticket, its
// slot among the ten the map has pins for. Exploring drones also post where they are headed, so
// that each can leave the frontier around another's goal to that drone.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/scene/Component.hpp"
#include "lab/navigation/Data.hpp"
#include "lab/navigation/indx.hpp"

namespace outpost::lab::navigation {

class dataDrawer;

class dataCollector : public engine::Component {
public:
    using indx = navigation::indx;
    using Data = navigation::Data;

    static constexpr int dataMaxSize = 1000;                // cells per side
    static constexpr float maxExplorableDistance = 500.0f;  // m, the grid's side
    static constexpr int kMaxDrones = 10;                   // drones
    // The ticket of a registration that was refused.
    static constexpr int kNoTicket = -1;

    // Shared with the map and the drones' graphs, which keep reading it.
    std::shared_ptr<Data> data;
    engine::Ref<dataDrawer> dW;
    int ticket = 0;                     // the next drone's ticket, also drones registered
    std::vector<indx> dronesPositions;  // each ticket's drone cell
    // Each ticket's drone's goal (m, world): where it is headed, or where it waits; none once it
    // has stopped exploring.
    std::vector<std::optional<engine::Vec3>> dronesGoals;
    bool initialized = false;

    int initialize(engine::Vec3 dronePosition);
    void updatePosition(int ticket, engine::Vec3 pos);
    void addDataToTheMatrix(engine::Vec3 v, std::uint8_t b);
    [[nodiscard]] bool sameIndx(engine::Vec3 a, engine::Vec3 b) const;
    void claimGoal(int ticket, std::optional<engine::Vec3> goal);
    // Whether a drone other than ticket's has a goal closer than radius (m) to at.
    [[nodiscard]] bool claimedByOthers(int ticket, engine::Vec3 at, float radius) const;
};

}  // namespace outpost::lab::navigation
