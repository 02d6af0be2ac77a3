#include "lab/navigation/mazeExplorer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "lab/navigation/Data.hpp"
#include "lab/navigation/dataCollector.hpp"

namespace outpost::lab::navigation {

using engine::Vec3;

namespace {

constexpr float kFullTurn = 6.2831855f;
constexpr float kRayAngleStep = 0.02f;
constexpr float kProbeStep = 1.0f;
constexpr float kArrivedWithin = 1.0f;
constexpr float kLostBeyond = 5.0f;
constexpr float kPointSpeed = 2.0f;
constexpr float kWaitAfterPath = 1.0f;
constexpr float kWaitAfterEmptyPlan = 0.2f;
constexpr float kViewDistance = 1000.0f;
const Vec3 kWaitingOffset{0.25f, 0.0f, 0.0f};
// How far past a drone or a trigger a ray goes on, so that it does not meet the same one again.
constexpr float kPastIgnored = 0.01f;
// Drones and triggers a ray may pass before it gives up on them.
constexpr int kIgnoredPerRay = 8;

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Only the maze's static colliders are walls: a drone's body or a trigger is passed through.
std::optional<engine::RaycastHit> wallAlong(const engine::Physics& physics, Vec3 origin, Vec3 direction, float length) {
    Vec3 from = origin;
    float left = length;
    for (int k = 0; k <= kIgnoredPerRay; ++k) {
        auto hit = physics.raycast(from, direction, left);
        if (!hit || (!hit->collider->isTrigger && !hit->rigidbody())) return hit;
        left -= hit->distance + kPastIgnored;
        if (!(left > 0.0f)) return std::nullopt;
        from = hit->point + direction * kPastIgnored;
    }
    return std::nullopt;
}

std::string nodeText(const Node& n, const Data& grid) {
    return "node " + std::to_string(n.ID) + " at " + grid.v3ToIndx(n.center).ToString();
}

}  // namespace

void mazeExplorer::start() {
    engine::GameObject* owner = world().findWithTag("dataCollector");
    auto* collector = owner ? owner->getComponent<dataCollector>() : nullptr;
    if (!collector) {
        reportMissing("dataCollector");
        return;
    }
    dC = engine::makeRef(*collector);
    const Vec3 here = transform().position();
    ticket = dC->initialize(here);
    if (ticket == dataCollector::kNoTicket) return;
    setSinglePointcommandResponsive(false);
    lockSinglePoint();
    setDistanceOfPointToLookAt(kViewDistance);
    myGraph = std::make_unique<Graph>(here, dC->data, NodeObject, deadNodeMaterial, doNotSpawnAnything);
}

void mazeExplorer::update() {
    if (FINISHED || !myGraph) return;
    actualTime -= time().deltaTime;
    if (actualTime < 0.0f) {
        actualTime += interval;
        sweep();
    }
    pathManager();
}

void mazeExplorer::sweep() {
    for (float angle = 0.0f; angle < kFullTurn; angle += kRayAngleStep) {
        raycast({std::cos(angle), 0.0f, std::sin(angle)});
    }
    dC->updatePosition(ticket, transform().position());
    myGraph->expandGraph();
    if (++connectionCounter % kSweepsPerReconnection == 0) myGraph->recreateConnections();
}

void mazeExplorer::raycast(Vec3 direction) {
    const Vec3 o = transform().position();
    if (!finite(o)) return;
    const auto hit = wallAlong(world().physics(), o, direction, raycastDistance);
    record(o, hit ? hit->point : o + direction * raycastDistance, hit.has_value());
}

// A probe walks from the drone in 1-unit steps, marking free cells, up to the end's cell,
// which is blocked when the ray hit something there and left alone when it did not.
void mazeExplorer::record(Vec3 from, Vec3 to, bool hit) {
    const int steps = static_cast<int>(Vec3::distance(from, to) / kProbeStep) + 2;
    Vec3 p = from;
    for (int k = 0; k < steps; ++k) {
        const bool last = dC->sameIndx(p, to);
        if ((hit || !last) && dC->data->getValue(p) == Data::kUnobserved) ++seenCells_;
        if (last) {
            if (hit) dC->addDataToTheMatrix(p, Data::kBlocked);
            return;
        }
        dC->addDataToTheMatrix(p, Data::kFree);
        p = Vec3::moveTowards(p, to, kProbeStep);
    }
}

bool mazeExplorer::isArrived(Vec3 destination) const {
    return Vec3::distance(transform().position(), destination) < kArrivedWithin;
}

// While it waits and when it plans, the point holds the drone's place at the graph's height: a
// point at the drone's own height gives the height loop nothing to correct, and the drone sank
// to the floor in every wait.
void mazeExplorer::pathManager() {
    const float dt = time().deltaTime;
    const Vec3 drone = transform().position();
    const Vec3 here{drone.x, myGraph->getRoot()->center.y, drone.z};
    watchProgress();
    if (FINISHED) return;
    initialInterval -= dt;
    if (initialInterval > 0.0f) {
        setSinglePointcommandResponsive(false);
        setSinglePointPosition(here - kWaitingOffset);
        return;
    }
    if (!pathInitialized) {
        plan(here);
    } else {
        travel(here, dt);
    }
}

// A plan starts at the nearest node the drone sees, searched outward sector ring by ring from
// its own: the nearest node of its sector may be out of sight, the sector may hold none, and a
// node just past the sector's edge may be nearer than any in it. When no frontier node can be
// reached from there, the plan starts at the next node in sight that reaches one, since the graph
// may be in pieces that a later reconnection joins. The point flies to the start node first,
// unless the plan starts at the nearest node of the drone's sector and the drone has room to fly
// straight to the path's first node: a point moved straight to a node out of sight crosses a
// wall, and one that grazes a wall's end takes the drone with it. A drone away from a start node
// that is itself the goal flies to it.
void mazeExplorer::plan(Vec3 here) {
    Node* start = myGraph->nearestInSight(here);
    reachableGoal_ = false;
    if (!start) {
        initialInterval += kWaitAfterEmptyPlan;
        return;
    }
    if (!searchFrom(*start)) {
        finish("the frontier is empty", Ending::FrontierEmpty);
        return;
    }
    if (!reachableGoal_) {
        for (Node* other : myGraph->inSightFrom(here)) {
            if (other != start && searchFrom(*other) && reachableGoal_) break;
        }
    }
    if (!reachableGoal_) {
        initialInterval += kWaitAfterEmptyPlan;
        return;
    }
    // Drones sharing the grid but each with its graph would all fly to the same nearest frontier.
    if (dC->claimedByOthers(ticket, finalDestination->center, kClaimRadius)) {
        if (Node* unclaimed = nearestUnclaimedFrontier()) finalDestination = unclaimed;
    }
    std::list<Node*> route = *Graph::getPathTo(finalDestination);
    const bool sectorStart = actualNode == myGraph->nearestTo(here, myGraph->getCloseNeighbors(here));
    const bool direct = sectorStart && !route.empty() && myGraph->roomBetween(here, route.front()->center);
    if (!direct && !(route.empty() && isArrived(actualNode->center))) route.push_front(actualNode);
    if (route.empty()) {
        onEmptyPlan(here);
        return;
    }
    emptyPlans_ = 0;
    follow(std::move(route), here);
}

bool mazeExplorer::searchFrom(Node& start) {
    actualNode = &start;
    finalDestination = myGraph->getNearestDestination(start);
    reachableGoal_ = finalDestination && (finalDestination == &start || finalDestination->predecessor);
    return finalDestination != nullptr;
}

void mazeExplorer::follow(std::list<Node*> nodes, Vec3 here) {
    dC->claimGoal(ticket, finalDestination->center);
    path = std::move(nodes);
    actualDestination = path.front();
    path.pop_front();
    setSinglePointPosition(here);
    pathInitialized = true;
}

// A node whose square keeps unobserved cells that no sweep from beside it can see would be
// planned to for ever. While the graph does not grow, the drone flies to another frontier node
// every few seconds of empty plans (twice at most for one stuck node, so that it does not shuttle
// between two); the drone's drift while it waits often settles such a node on its own, and the
// progress watch gives it up when nothing does.
void mazeExplorer::onEmptyPlan(Vec3 here) {
    if (actualNode == emptyPlansNode_ && myGraph->allNodes.size() == emptyPlansGraphSize_) {
        ++emptyPlans_;
    } else {
        emptyPlansNode_ = actualNode;
        emptyPlansGraphSize_ = myGraph->allNodes.size();
        emptyPlans_ = 1;
    }
    if (finalDestination != detoursNode_) {
        detoursNode_ = finalDestination;
        detours_ = 0;
    }
    if (emptyPlans_ % kEmptyPlansBeforeDetour == 0 && detours_ < kDetoursPerStuckNode) {
        if (Node* elsewhere = nearestReachableFrontier()) {
            ++detours_;
            log("mazeExplorer: " + std::to_string(emptyPlans_) + " empty plans in a row from " +
                nodeText(*actualNode, *dC->data) + "; flying to " + nodeText(*elsewhere, *dC->data));
            finalDestination = elsewhere;
            follow(*Graph::getPathTo(elsewhere), here);
            return;
        }
    }
    initialInterval += kWaitAfterEmptyPlan;
}

Node* mazeExplorer::nearestReachableFrontier() const {
    Node* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Node* n : myGraph->activeNodes) {
        if (n->isActive() && n->predecessor && n->estimation < best) {
            best = n->estimation;
            nearest = n;
        }
    }
    return nearest;
}

Node* mazeExplorer::nearestUnclaimedFrontier() const {
    Node* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Node* n : myGraph->activeNodes) {
        const bool reachedBySearch = n->isSource || n->predecessor;
        if (n->isActive() && reachedBySearch && n->estimation < best &&
            !dC->claimedByOthers(ticket, n->center, kClaimRadius)) {
            best = n->estimation;
            nearest = n;
        }
    }
    return nearest;
}

void mazeExplorer::madeProgress() {
    progressAt_ = time().time;
    cellsAtProgress_ = seenCells_;
    reachedSinceProgress_.clear();
}

void mazeExplorer::reached(const Node& n) {
    if (std::find(reachedSinceProgress_.begin(), reachedSinceProgress_.end(), &n) != reachedSinceProgress_.end())
        return;
    madeProgress();
    reachedSinceProgress_.push_back(&n);
}

// Plans that keep the drone among the nodes it has already reached and show it no new cell are
// a livelock: the goal they keep returning to is given up. Without a goal it can reach, after
// plans from every node in sight have failed for as long, the drone has nothing left to explore.
void mazeExplorer::watchProgress() {
    if (seenCells_ != cellsAtProgress_) madeProgress();
    if (time().time - progressAt_ < kLivelockSeconds) return;
    madeProgress();
    if (!reachableGoal_) {
        finish("no frontier node can be reached from where the drone is", Ending::NothingReachable);
        return;
    }
    if (finalDestination->isActive()) {
        finalDestination->deactivateNode();
        ++givenUp;
        log("mazeExplorer: livelock: no new cell seen and no new node reached for " +
            std::to_string(static_cast<int>(kLivelockSeconds)) + " s; gave up " +
            nodeText(*finalDestination, *dC->data));
    }
    pathInitialized = false;
    initialInterval = kWaitAfterPath;
}

// Two rules keep the drone flowing where the path allows. Near a node on the way, when the drone
// sees the next node with room on either side and the point has room to it too, the point moves
// on to it without waiting for the drone to come within a unit: the drone stopped at every node. And when
// the goal leaves the frontier, which its sweeps settle as it comes near, the drone plans again at
// once, the point going on from where it is when it has room to: it braked and waited a second.
void mazeExplorer::travel(Vec3 here, float dt) {
    if (!path.empty() && Vec3::distance(here, actualDestination->center) < kLostBeyond && roomToPass(here)) {
        passOn();
        return;
    }
    if (isArrived(actualDestination->center)) {
        if (!path.empty()) {
            passOn();
        } else {
            reached(*actualDestination);
            initialInterval = kWaitAfterPath;
            pathInitialized = false;
        }
        return;
    }
    if (!finalDestination->isActive()) {
        replan(here);
        return;
    }
    if (getDistanceFromRoutePoint() >= kLostBeyond) return;
    setSinglePointPosition(Vec3::moveTowards(getSinglePointPosition(), actualDestination->center, kPointSpeed * dt));
}

bool mazeExplorer::roomToPass(Vec3 here) const {
    const Vec3 next = path.front()->center;
    return myGraph->inSight(here, next) && myGraph->roomBetween(here, next) &&
           myGraph->roomBetween(getSinglePointPosition(), next);
}

void mazeExplorer::passOn() {
    reached(*actualDestination);
    actualNode = actualDestination;
    actualDestination = path.front();
    path.pop_front();
}

void mazeExplorer::replan(Vec3 here) {
    const Vec3 point = getSinglePointPosition();
    pathInitialized = false;
    plan(here);
    if (pathInitialized && myGraph->roomBetween(point, actualDestination->center)) setSinglePointPosition(point);
}

void mazeExplorer::finish(const std::string& why, Ending end) {
    FINISHED = true;
    dC->claimGoal(ticket, std::nullopt);
    ending = end;
    const std::string gaveUp = givenUp > 0 ? ", " + std::to_string(givenUp) + " given up" : "";
    log("FINISHED: " + why + " after " + std::to_string(connectionCounter) + " sweeps, " +
        std::to_string(myGraph->allNodes.size()) + " nodes" + gaveUp);
}

}  // namespace outpost::lab::navigation
