/*
 * Grows a graph of flyable spots over the occupancy grid and answers route queries on it. Each
 * expandGraph call tries new nodes around the frontier, files them in sectors and keeps a node
 * active while some spot around it is still unobserved. The sectors serve the crowding test and
 * the nearest-node search, so a node must be filed before a neighbour query can return it.
 * Searches write their result into the nodes themselves: getNearestDestination fills in
 * predecessors, getPathTo reads them back, and the next search overwrites them.
 */
#include "lab/navigation/Graph.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <queue>
#include <tuple>

#include "lab/navigation/Data.hpp"

namespace outpost::lab::navigation {

using engine::Vec3;

namespace {

constexpr float kFullTurn = 6.2831855f;
// In radians: the angles 0, 0.5, ... 6.0 make 13 directions, since 6.5 is past a full turn.
constexpr float kDirectionStep = 0.5f;
// Line tests walk in steps of this length.
constexpr float kProbeStep = 1.0f;
// The room test walks a cell at a time, so that it cannot step over a wall's blocked face, on
// lines a cell apart across kRoom to either side.
constexpr float kRoomStep = 0.5f;
// roomBetween places its side lines at one and two times kRoomStep, so changing either constant
// alone would leave the promised clearance wrong.
static_assert(Graph::kRoom == 2.0f * kRoomStep);

// Steps a walk of kProbeStep takes from a to b, and one more for rounding; a bound that keeps
// a walk finite whatever its ends are.
int walkSteps(Vec3 a, Vec3 b) {
    const float d = Vec3::distance(a, b);
    // A 5.5 m walk needs 6 steps and is allowed 7. A distance that is not finite allows none,
    // which makes both line tests answer false.
    return std::isfinite(d) ? static_cast<int>(d / kProbeStep) + 2 : 0;
}

}  // namespace

Graph::Graph(Vec3 rootPosition, std::shared_ptr<Data> grid, engine::Template nodeObject, engine::Material dead,
             bool noObjects)
    : data(std::move(grid)),
      nodeObj(std::move(nodeObject)),
      deadNodeMaterial(std::move(dead)),
      doNotSpawnAnything(noObjects) {
    // The sector geometry below must be set before the root can be filed, as assignNodeToSector
    // depends on upperLeftPoint, sectorWidth and the sized sectors.
    root = &makeNode(rootPosition);
    activeNodes.push_back(root);
    allNodes.push_back(root);
    upperLeftPoint = data->indxToV3({0, 0});
    // The span between the first and last cell times 0.05, so that 20 sectors cover the side: a
    // span of 200 m gives sectors 10 m wide.
    sectorWidth = std::fabs(upperLeftPoint.x - data->indxToV3({data->getArraySize() - 1, 0}).x) * sectorPercentualWidth;
    sectors.assign(static_cast<std::size_t>(sectorsDim) * static_cast<std::size_t>(sectorsDim), {});
    assignNodeToSector(*root);
}

// Nodes are held by pointer, so their addresses stay good while owned_ grows; every other list
// holds plain pointers into it. The caller still has to file the new node in a sector and add it
// to allNodes.
Node& Graph::makeNode(Vec3 pos) {
    owned_.push_back(std::make_unique<Node>(pos, nodeObj, deadNodeMaterial, *this, nullptr, doNotSpawnAnything));
    return *owned_.back();
}

int Graph::sectorOf(float position, float zero) const {
    if (!std::isfinite(position) || !(sectorWidth > 0.0f)) return -1;
    const float guess = std::ceil((position - zero) / sectorWidth) - 1.0f;
    // Bounds the guess before the cast to int and keeps the two correcting loops short.
    if (!(guess > -2.0f && guess < static_cast<float>(sectorsDim + 1))) return -1;
    // The guess is at most one off; the edges are those of the sector walk, in float.
    const auto low = [&](int k) { return zero + sectorWidth * static_cast<float>(k); };
    // With zero at 0 and sectors 10 m wide, position 10 gives guess 0 and stays in sector 0, while
    // 10.1 gives sector 1. Position 0 itself gives -1, outside, because the low edge is open.
    auto i = static_cast<int>(guess);
    while (!(low(i) < position))
        --i;
    while (!(position <= low(i + 1)))
        ++i;
    return i >= 0 && i < sectorsDim ? i : -1;
}

std::optional<std::pair<float, float>> Graph::getSectorIndxs(Vec3 pos, Vec3 zeroPoint) const {
    const int i = sectorOf(pos.x, zeroPoint.x);
    const int j = sectorOf(pos.z, zeroPoint.z);
    if (i < 0 || j < 0) return std::nullopt;
    return std::pair{static_cast<float>(i), static_cast<float>(j)};
}

// Null beyond the edge lets callers scan a block of sectors around a border node without clipping
// it first.
const std::vector<Node*>* Graph::sectorAt(int i, int j) const {
    if (i < 0 || j < 0 || i >= sectorsDim || j >= sectorsDim) return nullptr;
    return &sectors[static_cast<std::size_t>(i) * static_cast<std::size_t>(sectorsDim) + static_cast<std::size_t>(j)];
}

// A node outside the sectors is silently left unfiled. Nothing checks for duplicates, so file a
// node once.
void Graph::assignNodeToSector(Node& n) {
    const auto s = getSectorIndxs(n.center, upperLeftPoint);
    if (!s) return;
    const auto i = static_cast<std::size_t>(s->first);
    const auto j = static_cast<std::size_t>(s->second);
    sectors[i * static_cast<std::size_t>(sectorsDim) + j].push_back(&n);
}

// Returns a copy that includes n itself and reaches at least one sector width in every direction.
// Nodes filed later are not in it.
std::vector<Node*> Graph::getNeighbors(const Node& n) const {
    std::vector<Node*> found;
    const auto s = getSectorIndxs(n.center, upperLeftPoint);
    if (!s) return found;
    const auto si = static_cast<int>(s->first);
    const auto sj = static_cast<int>(s->second);
    for (int i = si - 1; i <= si + 1; ++i) {
        for (int j = sj - 1; j <= sj + 1; ++j) {
            if (const auto* sector = sectorAt(i, j)) found.insert(found.end(), sector->begin(), sector->end());
        }
    }
    return found;
}

std::vector<Node*> Graph::getCloseNeighbors(Vec3 pos) const {
    const auto s = getSectorIndxs(pos, upperLeftPoint);
    if (!s) return {};
    return *sectorAt(static_cast<int>(s->first), static_cast<int>(s->second));
}

// Exactly 5 m apart is still allowed. Two spots around one node lie 2.7 m apart when their angles
// differ by 0.5, too close, and 5.3 m when they differ by 1.0, so open space takes about every
// second direction.
bool Graph::crowded(Vec3 candidate, const std::vector<Node*>& nb) const {
    return std::any_of(nb.begin(), nb.end(), [candidate](const Node* n) {
        return Vec3::distance(n->center, candidate) < static_cast<float>(minimumDistanceBetweenCells);
    });
}

std::list<Node*> Graph::expandNode(Node& node) {
    std::list<Node*> sons;
    std::vector<Node*> nb = getNeighbors(node);
    bool settled = true;
    bool refresh = false;
    for (float angle = 0.0f; angle < kFullTurn; angle += kDirectionStep) {
        if (refresh) nb = getNeighbors(node);
        const Vec3 candidate = node.center + kCandidateDistance * Vec3{std::cos(angle), 0.0f, std::sin(angle)};
        // A spot beyond the sectors could never be found again by a neighbour query.
        if (!getSectorIndxs(candidate, upperLeftPoint)) continue;
        // A wall or a close node decides the direction for this pass without clearing settled;
        // only an unobserved square keeps the node waiting.
        if (!noWallsBetween(node.center, candidate) || crowded(candidate, nb)) continue;
        const std::uint8_t r = data->areAllFree(candidate, minimumFreeCellsRadiusToCreateANode);
        if (r == Data::kUnobserved) {
            settled = false;
        } else if (r == Data::kFree) {
            Node& son = makeNode(candidate);
            assignNodeToSector(son);
            node.createConnections();
            sons.push_front(&son);
            // nb is a copy, so without a new query the next direction would not see this son and
            // could place another one too close to it.
            refresh = true;
        }
    }
    if (settled || node.nrOfSons >= Node::maxNrOfSons + 1) node.deactivateNode();
    return sons;
}

void Graph::expandGraph() {
    if (activeNodes.empty()) {
        stoppedGrowing = true;
        return;
    }
    // Works on a copy because activeNodes is rebuilt in the loop. Sons made now are expanded on
    // the next call at the earliest.
    const std::vector<Node*> frontier(activeNodes.begin(), activeNodes.end());
    activeNodes.clear();
    for (Node* node : frontier) {
        std::list<Node*> sons = expandNode(*node);
        while (!sons.empty()) {
            activeNodes.push_front(sons.front());
            allNodes.push_back(sons.front());
            sons.pop_front();
        }
        if (node->active) activeNodes.push_front(node);
    }
}

// Five probes start at a and half a unit to each side of it, and converge on b. Only a blocked
// cell stops them; unobserved cells pass, unlike in inSight. The cells of the starts and of b are
// not read: on a 5.5 m line the centre probe reads at 1 to 5 m.
bool Graph::noWallsBetween(Vec3 a, Vec3 b) const {
    const Vec3 starts[] = {a, a + Vec3{0.5f, 0.0f, 0.0f}, a + Vec3{0.0f, 0.0f, 0.5f}, a - Vec3{0.5f, 0.0f, 0.0f},
                           a - Vec3{0.0f, 0.0f, 0.5f}};
    for (const Vec3 start : starts) {
        Vec3 p = start;
        const int steps = walkSteps(start, b);
        for (int k = 0;; ++k) {
            if (k >= steps) return false;
            p = Vec3::moveTowards(p, b, kProbeStep);
            if (p == b) break;
            if (data->getValue(p) == Data::kBlocked) return false;
        }
    }
    return true;
}

bool Graph::areConnectables(const Node& a, const Node& b) const { return areConnectables(a.center, b.center); }

// The reach, 9 m included, is tested first, so that distant pairs cost no walk.
bool Graph::areConnectables(Vec3 a, Vec3 b) const { return Vec3::distance(a, b) <= kConnectionReach && inSight(a, b); }

bool Graph::inSight(Vec3 a, Vec3 b) const {
    Vec3 p = a;
    const int steps = walkSteps(a, b);
    for (int k = 0; k < steps; ++k) {
        p = Vec3::moveTowards(p, b, kProbeStep);
        if (p == b) return true;
        if (data->getValue(p) != Data::kFree) return false;
    }
    return false;
}

Node* Graph::nearestTo(Vec3 pos, const std::vector<Node*>& nodes) const {
    // The answer for an empty list is the root, not null.
    Node* result = root;
    float best = std::numeric_limits<float>::max();
    for (Node* n : nodes) {
        const float d = Vec3::distance(n->center, pos);
        if (d < best) {
            best = d;
            result = n;
        }
    }
    return result;
}

bool Graph::roomBetween(Vec3 a, Vec3 b) const {
    const Vec3 along = b - a;
    const float length = std::sqrt(along.x * along.x + along.z * along.z);
    // Without horizontal extent there is no sideways direction, so only the cell at a counts.
    if (!(length > 0.0f)) return data->getValue(a) != Data::kBlocked;
    // Lines a cell apart, so that no blocked cell fits between two of them.
    const Vec3 side = Vec3{-along.z, 0.0f, along.x} * (kRoomStep / length);
    const int steps = static_cast<int>(length / kRoomStep) + 1;
    for (const Vec3 offset : {Vec3{}, side, -side, side * 2.0f, side * -2.0f}) {
        // moveTowards stops at the end point, so the extra step cannot overshoot. Unlike the probe
        // walks, this one reads both ends.
        for (int k = 0; k <= steps; ++k) {
            const Vec3 p = Vec3::moveTowards(a + offset, b + offset, kRoomStep * static_cast<float>(k));
            if (data->getValue(p) == Data::kBlocked) return false;
        }
    }
    return true;
}

std::vector<Node*> Graph::ringAround(int si, int sj, int ring) const {
    std::vector<Node*> found;
    for (int i = si - ring; i <= si + ring; ++i) {
        for (int j = sj - ring; j <= sj + ring; ++j) {
            if (std::max(std::abs(i - si), std::abs(j - sj)) != ring) continue;
            if (const auto* sector = sectorAt(i, j)) found.insert(found.end(), sector->begin(), sector->end());
        }
    }
    return found;
}

// A node in a sector `ring` sectors away lies at least ring - 1 sectors' widths from pos, so the
// search ends once that is farther than the nearest node found.
Node* Graph::nearestInSight(Vec3 pos) const {
    const auto s = getSectorIndxs(pos, upperLeftPoint);
    if (!s) return nullptr;
    Node* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    // With sectors 10 m wide and a node found 12 m away, ring 2 is still searched, as 10 < 12, but
    // ring 3 is not, as 20 is farther.
    for (int ring = 0; ring < sectorsDim && sectorWidth * static_cast<float>(ring - 1) < best; ++ring) {
        for (Node* n : ringAround(static_cast<int>(s->first), static_cast<int>(s->second), ring)) {
            const float d = Vec3::distance(n->center, pos);
            if (d < best && inSight(pos, n->center)) {
                best = d;
                nearest = n;
            }
        }
    }
    return nearest;
}

// Walks the whole node list instead of the sectors, so it also works for a pos outside them.
std::vector<Node*> Graph::inSightFrom(Vec3 pos) const {
    std::vector<Node*> seen;
    for (Node* n : allNodes) {
        if (inSight(pos, n->center)) seen.push_back(n);
    }
    std::stable_sort(seen.begin(), seen.end(), [pos](const Node* a, const Node* b) {
        return Vec3::distance(a->center, pos) < Vec3::distance(b->center, pos);
    });
    return seen;
}

void Graph::shortestPathsFrom(Node& source) {
    for (Node* n : allNodes)
        n->initializeForPathFinding();
    source.estimation = 0.0f;
    source.hasBeenChecked = true;
    source.isSource = true;
    // Ordered by estimation, then by the order of the improvement, so that equal lengths
    // settle in the order they were found.
    using Entry = std::tuple<float, long, Node*>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    long order = 0;
    open.emplace(0.0f, order++, &source);
    while (!open.empty()) {
        const auto [estimation, ignored, u] = open.top();
        open.pop();
        // An improved node is pushed again and its older entry stays in the queue; that entry no
        // longer matches the node's estimation and is dropped here.
        if (estimation != u->estimation) continue;
        for (Node* n : u->joinedNodes) {
            // Joined nodes may still lack a drone's clearance. The test reads the grid anew in
            // each search, so an edge drops out once a blocked cell shows up beside it.
            if (!roomBetween(u->center, n->center)) continue;
            const float through = u->estimation + Vec3::distance(u->center, n->center);
            if (!n->hasBeenChecked || n->estimation > through) {
                n->hasBeenChecked = true;
                n->predecessor = u;
                n->estimation = through;
                open.emplace(through, order++, n);
            }
        }
    }
}

// If initialNode is itself on the frontier it wins with length 0, and getPathTo then gives an
// empty path.
Node* Graph::getNearestDestination(Node& initialNode) {
    shortestPathsFrom(initialNode);
    Node* destination = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Node* n : activeNodes) {
        if (n->estimation < best) {
            best = n->estimation;
            destination = n;
        }
    }
    return destination;
}

std::optional<std::list<Node*>> Graph::getPathTo(Node* nearestNode) {
    if (!nearestNode) return std::nullopt;
    std::list<Node*> path;
    // The source has no predecessor, which ends the walk and keeps it out of the path: for source
    // S, then A, then B, the path to B is A, B.
    for (Node* n = nearestNode; n && n->predecessor; n = n->predecessor)
        path.push_front(n);
    return path;
}

void Graph::recreateConnections() {
    for (Node* n : allNodes)
        n->createConnections();
}

}  // namespace outpost::lab::navigation
