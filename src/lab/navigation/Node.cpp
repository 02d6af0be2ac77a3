/*
 * Places graph nodes and joins them in both directions. Construction only sets a node up with its
 * optional marker; createConnections later takes neighbours from the graph, filters them through
 * isConnectable and records each join on both nodes. Joins are raw pointers, so a joined node must
 * keep its address for as long as the other may use it.
 */
#include "lab/navigation/Node.hpp"

#include <algorithm>

#include "engine/media/LineRenderer.hpp"
#include "engine/media/MeshRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "lab/navigation/Graph.hpp"

namespace outpost::lab::navigation {

using engine::Vec3;

namespace {

// The engine's vector equality: closer than 1e-5 units.
constexpr float kSameCentre = 1e-10f;

constexpr float kLineStartWidth = 0.35f;

}  // namespace

Node::Node(Vec3 pos, const engine::Template& g, engine::Material deadNodeMaterial, Graph& graph, const Node* /*father*/,
           bool doNotSpawnAnything)
    : ID(++nodesID()),
      center(pos),
      graph(&graph),
      doNotSpawnAnything(doNotSpawnAnything),
      deadNodeMaterial(std::move(deadNodeMaterial)) {
    if (doNotSpawnAnything || !g) return;
    engine::World* world = engine::World::current();
    if (!world) return;
    engine::GameObject& marker = world->instantiate(g, pos, engine::Quat::identity());
    phisicalObject = marker.ref();
    auto& lines = marker.addComponent<engine::LineRenderer>();
    lines.startWidth = kLineStartWidth;
    lines.endWidth = 0.0f;
    // All vertices start at the centre and joins move only the odd ones, so the line returns to
    // the centre between neighbours.
    lines.setPositions(std::vector<Vec3>(kLineVertices, center));
    lr = engine::makeRef(lines);
}

void Node::deactivateNode() {
    active = false;
    if (doNotSpawnAnything || !phisicalObject) return;
    if (auto* mesh = phisicalObject->getComponent<engine::MeshRenderer>()) mesh->material = deadNodeMaterial;
}

bool Node::Equals(const Node& other) const { return (center - other.center).sqrMagnitude() < kSameCentre; }

bool Node::isConnectable(const Node& n) const {
    // A count of eight still passes, so n can take a ninth join.
    if (Equals(n) || n.nrOfSons > maxNrOfSons) return false;
    const bool joined =
        std::any_of(joinedNodes.begin(), joinedNodes.end(), [&n](const Node* j) { return j->Equals(n); });
    return !joined && graph->areConnectables(*this, n);
}

void Node::reJoinWith(Node& n) {
    // Only the first eight connections fit the star's vertices; the rest are not drawn.
    const int vertex = 2 * nrOfSons + 1;
    // The first join sets vertex 1 and the eighth vertex 15; a ninth would need 17, so it is only
    // recorded.
    if (!doNotSpawnAnything && lr && vertex < kLineVertices) lr->setPosition(vertex, n.center);
    joinedNodes.push_back(&n);
    ++nrOfSons;
}

void Node::createConnections() {
    if (nrOfSons > maxNrOfSons) return;
    for (Node* n : graph->getNeighbors(*this)) {
        if (isConnectable(*n)) {
            reJoinWith(*n);
            n->reJoinWith(*this);
        }
    }
}

// A new node's estimation is 0, not kUnreached, so even fresh nodes need this before a search that
// relies on kUnreached.
void Node::initializeForPathFinding() {
    estimation = kUnreached;
    hasBeenChecked = false;
    isSource = false;
    predecessor = nullptr;
}

}  // namespace outpost::lab::navigation
