#pragma once
// A flyable spot of an exploration graph: its centre, the nodes it is joined to, whether it is
// still part of the frontier, the fields of the last shortest-path search, and optionally a
// marker in the scene with a star of lines to its first eight joined nodes.

#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/media/Material.hpp"
#include "engine/scene/Template.hpp"
#include "engine/scene/WorldStatic.hpp"

namespace outpost::engine {
class GameObject;
class LineRenderer;
}  // namespace outpost::engine

namespace outpost::lab::navigation {

class Graph;

class Node {
public:
    // Nodes ever made in the world, across all its graphs.
    static inline const engine::WorldStatic<int> nodesID{0};
    static constexpr int maxNrOfSons = 8;     // joins the star draws; a node with more takes no new ones
    static constexpr int kLineVertices = 16;  // vertices of the marker's star
    // The estimation (m) of a node the search has not reached.
    static constexpr float kUnreached = 2147483648.0f;

    int ID = 0;           // from nodesID, in creation order
    int nrOfSons = 0;     // joins made
    engine::Vec3 center;  // m (world)
    std::vector<Node*> joinedNodes;
    Graph* graph = nullptr;
    bool doNotSpawnAnything = false;
    engine::Ref<engine::GameObject> phisicalObject;
    engine::Material deadNodeMaterial;
    engine::Ref<engine::LineRenderer> lr;
    bool active = true;
    float estimation = 0.0f;  // path length from the search's source, m
    bool hasBeenChecked = false;
    bool isSource = false;
    Node* predecessor = nullptr;

    Node(engine::Vec3 pos, const engine::Template& g, engine::Material deadNodeMaterial, Graph& graph,
         const Node* father, bool doNotSpawnAnything);

    [[nodiscard]] int getID() const { return ID; }
    [[nodiscard]] engine::Vec3 getCenter() const { return center; }
    [[nodiscard]] const std::vector<Node*>& getJoinedNodes() const { return joinedNodes; }
    [[nodiscard]] bool isActive() const { return active; }
    [[nodiscard]] float getEstimation() const { return estimation; }
    [[nodiscard]] Node* getPredecessor() const { return predecessor; }
    [[nodiscard]] bool acceptMoreSons() const { return nrOfSons < maxNrOfSons + 1; }

    void deactivateNode();
    void createConnections();
    void reJoinWith(Node& n);
    [[nodiscard]] bool isConnectable(const Node& n) const;
    // Same centre, by the engine's vector equality.
    [[nodiscard]] bool Equals(const Node& other) const;

    void initializeForPathFinding();
};

}  // namespace outpost::lab::navigation
