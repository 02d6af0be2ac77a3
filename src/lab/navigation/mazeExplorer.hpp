#pragma once
// A route commander that explores a maze on its own: twice a second it sweeps 315 horizontal
// rays around its drone into the shared occupancy grid and grows its exploration graph by one
// step; every frame it flies the graph path to the nearest frontier node by placing the
// drone's single point. It gives up a frontier node that its plans keep returning to without
// seeing anything new, and when the frontier is empty, or no frontier node can be reached, it
// holds its place for good.

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/media/Material.hpp"
#include "engine/scene/Template.hpp"
#include "lab/navigation/Graph.hpp"
#include "lab/navigation/IA.hpp"
#include "lab/navigation/Node.hpp"

namespace outpost::lab::navigation {

class dataCollector;

class mazeExplorer : public IA {
public:
    using Graph = navigation::Graph;
    using Node = navigation::Node;

    static constexpr int kRaysPerSweep = 315;           // rays
    static constexpr int kSweepsPerReconnection = 100;  // sweeps
    // Empty plans from one node, the graph not growing, before the explorer flies to another
    // frontier node (five seconds of retrying).
    static constexpr int kEmptyPlansBeforeDetour = 25;
    // Detours away from one stuck node before the explorer only waits for it.
    static constexpr int kDetoursPerStuckNode = 2;
    // Scaled seconds in which the drone sees no new cell and reaches no node it had not reached
    // since, before its plans count as a livelock: longer than a reconnection pass takes to come.
    static constexpr double kLivelockSeconds = 60.0;

    // A frontier node closer than this (m) to another drone's goal is left to that drone while
    // another can be reached: two node spacings, so that drones part where the corridors fork.
    static constexpr float kClaimRadius = 11.0f;

    // Why the exploration ended.
    enum class Ending { None, FrontierEmpty, NothingReachable };

    std::unique_ptr<Graph> myGraph;
    engine::Ref<dataCollector> dC;
    int ticket = -1;  // the data collector's, -1 before registering
    bool doNotSpawnAnything = false;
    engine::Template NodeObject;
    engine::Material deadNodeMaterial;
    float interval = 0.5f;          // s (scaled) between sweeps
    float actualTime = 0.25f;       // s (scaled) to the next sweep
    int connectionCounter = 0;      // sweeps made
    float raycastDistance = 50.0f;  // m
    bool FINISHED = false;
    bool pathInitialized = false;
    std::list<Node*> path;
    Node* actualNode = nullptr;
    Node* actualDestination = nullptr;
    Node* finalDestination = nullptr;
    float initialInterval = 5.0f;  // s (scaled) to wait before the next plan
    Ending ending = Ending::None;
    int givenUp = 0;  // frontier nodes given up in livelocks

    void start() override;
    void update() override;

    void raycast(engine::Vec3 direction);
    [[nodiscard]] bool isArrived(engine::Vec3 destination) const;
    void pathManager();
    // One sweep of rays, the grid's drone cell and one growth step of the graph.
    void sweep();

private:
    void plan(engine::Vec3 here);
    // Searches from start, which becomes actualNode, for finalDestination; false for an empty
    // frontier.
    bool searchFrom(Node& start);
    void travel(engine::Vec3 here, float dt);
    // Whether the drone sees the path's next node with room, and the point has room to it too.
    [[nodiscard]] bool roomToPass(engine::Vec3 here) const;
    // The next node of the path becomes the one flown to.
    void passOn();
    // Plans again at once, in flight.
    void replan(engine::Vec3 here);
    void follow(std::list<Node*> nodes, engine::Vec3 here);
    void onEmptyPlan(engine::Vec3 here);
    // The frontier node nearest by path of those the last search reached, the source aside.
    [[nodiscard]] Node* nearestReachableFrontier() const;
    // The frontier node nearest by path of those the last search reached, the source included,
    // that lies kClaimRadius or more from every other drone's goal; none when none does.
    [[nodiscard]] Node* nearestUnclaimedFrontier() const;
    void madeProgress();
    void reached(const Node& n);
    void watchProgress();
    void finish(const std::string& why, Ending end);
    void record(engine::Vec3 from, engine::Vec3 to, bool hit);

    Node* emptyPlansNode_ = nullptr;
    std::size_t emptyPlansGraphSize_ = 0;
    int emptyPlans_ = 0;
    Node* detoursNode_ = nullptr;
    int detours_ = 0;
    // Whether the last plan found a frontier node it can reach.
    bool reachableGoal_ = false;
    long seenCells_ = 0;  // cells this drone's rays found unobserved
    long cellsAtProgress_ = 0;
    double progressAt_ = 0.0;  // s (scaled)
    std::vector<const Node*> reachedSinceProgress_;
};

}  // namespace outpost::lab::navigation
