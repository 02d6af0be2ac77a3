/*
 * Registers drones against one shared grid and keeps, by ticket, the cell each stands on and the
 * goal it has posted. A successful initialize has to come first, since it creates the grid and
 * sizes both lists; the ticket it answers is the index that the position and goal calls take.
 */
#include "lab/navigation/dataCollector.hpp"

#include <cmath>

#include "lab/navigation/dataDrawer.hpp"

namespace outpost::lab::navigation {

using engine::Vec3;

namespace {

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

int dataCollector::initialize(Vec3 dronePosition) {
    if (ticket >= kMaxDrones) {
        log("dataCollector: refused an eleventh drone; the grid keeps the places of " + std::to_string(kMaxDrones));
        return kNoTicket;
    }
    if (!finite(dronePosition)) {
        log("dataCollector: refused a drone at a position that is not finite");
        return kNoTicket;
    }
    // Done once, for the first accepted drone: its position is paired with the middle cell, 1000 /
    // 2 = 500 on both axes.
    if (!initialized) {
        dronesPositions.assign(kMaxDrones, indx{});
        dronesGoals.assign(kMaxDrones, std::nullopt);
        data = std::make_shared<Data>(dataMaxSize, maxExplorableDistance, dronePosition,
                                      indx(dataMaxSize / 2, dataMaxSize / 2));
        if (dW) dW->setData(data);
        initialized = true;
    }
    dronesPositions[static_cast<std::size_t>(ticket)] = data->v3ToIndx(dronePosition);
    // The starting place counts as the drone's goal until it claims another.
    dronesGoals[static_cast<std::size_t>(ticket)] = dronePosition;
    return ticket++;
}

void dataCollector::updatePosition(int ticket, Vec3 pos) {
    // The member ticket is the number registered, so this rejects kNoTicket and, before any
    // registration, every ticket, which keeps data from being used while null.
    if (ticket < 0 || ticket >= this->ticket) return;
    dronesPositions[static_cast<std::size_t>(ticket)] = data->v3ToIndx(pos);
}

void dataCollector::addDataToTheMatrix(Vec3 v, std::uint8_t b) {
    if (data) data->setValue(v, b);
}

void dataCollector::claimGoal(int ticket, std::optional<Vec3> goal) {
    if (ticket >= 0 && ticket < this->ticket) dronesGoals[static_cast<std::size_t>(ticket)] = goal;
}

bool dataCollector::claimedByOthers(int ticket, Vec3 at, float radius) const {
    // A drone's own goal never counts, and a goal exactly radius away leaves the place unclaimed.
    for (int other = 0; other < this->ticket; ++other) {
        const std::optional<Vec3>& goal = dronesGoals[static_cast<std::size_t>(other)];
        if (other != ticket && goal && Vec3::distance(*goal, at) < radius) return true;
    }
    return false;
}

bool dataCollector::sameIndx(Vec3 a, Vec3 b) const {
    return data && indx::Equals(data->v3ToIndx(a), data->v3ToIndx(b));
}

}  // namespace outpost::lab::navigation
