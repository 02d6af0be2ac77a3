#pragma once
// An exploring drone's graph of flyable spots over the shared occupancy grid. It grows from
// the drone's start: each frontier node tries to place nodes 5.5 units away in 13 directions
// where the line is clear, no node stands within 5 units and an 11 x 11-cell square is observed
// free. Nodes that see each other through observed-free cells within 9 units are joined. Nodes
// are filed in 20 x 20 sectors so that neighbour queries look at nine buckets at most.

#include <list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Vec3.hpp"
#include "engine/media/Material.hpp"
#include "engine/scene/Template.hpp"
#include "lab/navigation/Node.hpp"

namespace outpost::lab::navigation {

class Data;

class Graph {
public:
    static constexpr int minimumFreeCellsRadiusToCreateANode = 10;  // cells; the square checked is one more wide
    static constexpr int minimumDistanceBetweenCells = 5;           // m between node centres
    static constexpr float sectorPercentualWidth = 0.05f;           // a sector's share of the grid's side
    static constexpr float kCandidateDistance = 5.5f;               // m
    static constexpr float kConnectionReach = 9.0f;                 // m
    // Clearance a drone's path keeps from blocked cells on either side, m: the drone's body
    // reaches 0.3 m from its centre, and it may be up to a metre off its line when it takes a node.
    static constexpr float kRoom = 1.0f;

    Node* root = nullptr;
    std::list<Node*> activeNodes;
    std::vector<Node*> allNodes;
    std::shared_ptr<Data> data;
    engine::Template nodeObj;
    engine::Material deadNodeMaterial;
    std::vector<std::vector<Node*>> sectors;  // sectorsDim rows of sectorsDim, row i first
    engine::Vec3 upperLeftPoint;              // m (world), the grid's cell (0, 0)
    float sectorWidth = 0.0f;                 // m
    int sectorsDim = 20;                      // sectors per side
    bool doNotSpawnAnything = false;
    bool stoppedGrowing = false;

    Graph(engine::Vec3 rootPosition, std::shared_ptr<Data> data, engine::Template nodeObj,
          engine::Material deadNodeMaterial, bool doNotSpawnAnything);
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    [[nodiscard]] Node* getRoot() const { return root; }
    // The sector (i, j) of pos, each open at its low edge and closed at its high edge; none
    // outside the 20 x 20 sectors or for a position that is not finite.
    [[nodiscard]] std::optional<std::pair<float, float>> getSectorIndxs(engine::Vec3 pos, engine::Vec3 zeroPoint) const;
    void assignNodeToSector(Node& n);
    [[nodiscard]] std::vector<Node*> getNeighbors(const Node& n) const;
    [[nodiscard]] std::vector<Node*> getCloseNeighbors(engine::Vec3 pos) const;
    std::list<Node*> expandNode(Node& node);
    void expandGraph();
    [[nodiscard]] bool areConnectables(const Node& a, const Node& b) const;
    [[nodiscard]] bool areConnectables(engine::Vec3 a, engine::Vec3 b) const;
    [[nodiscard]] bool noWallsBetween(engine::Vec3 a, engine::Vec3 b) const;
    // Whether a probe walking from a to b in 1-unit steps meets only observed-free cells, the
    // connection test without its reach.
    [[nodiscard]] bool inSight(engine::Vec3 a, engine::Vec3 b) const;
    // Whether the line from a to b, and the lines kRoom to either side of it, cross no blocked cell.
    [[nodiscard]] bool roomBetween(engine::Vec3 a, engine::Vec3 b) const;
    [[nodiscard]] Node* nearestTo(engine::Vec3 pos, const std::vector<Node*>& nodes) const;
    // The nearest node pos sees, searched sector ring by ring outward from pos's own (the first of
    // equal ones in sector order); none when it sees none or lies outside the sectors.
    [[nodiscard]] Node* nearestInSight(engine::Vec3 pos) const;
    // Every node pos sees, nearest first (the first of equal ones in list order).
    [[nodiscard]] std::vector<Node*> inSightFrom(engine::Vec3 pos) const;
    // Shortest paths from initialNode to every node it reaches, then the frontier node with
    // the smallest path length (the first of equal ones); none for an empty frontier.
    Node* getNearestDestination(Node& initialNode);
    // The nodes after the search's source up to nearestNode, front first: empty for the source
    // or a node the search did not reach, none for no node.
    [[nodiscard]] static std::optional<std::list<Node*>> getPathTo(Node* nearestNode);
    void recreateConnections();

private:
    // The sector index of one coordinate, or -1 outside.
    [[nodiscard]] int sectorOf(float position, float zero) const;
    [[nodiscard]] const std::vector<Node*>* sectorAt(int i, int j) const;
    // The nodes of the sectors `ring` sectors away from (si, sj), sector by sector.
    [[nodiscard]] std::vector<Node*> ringAround(int si, int sj, int ring) const;
    Node& makeNode(engine::Vec3 pos);
    [[nodiscard]] bool crowded(engine::Vec3 candidate, const std::vector<Node*>& nb) const;
    // Dijkstra's search over the joined nodes that have room between them, edge lengths the
    // distances between centres.
    void shortestPathsFrom(Node& source);

    std::vector<std::unique_ptr<Node>> owned_;
};

}  // namespace outpost::lab::navigation
