#include "lab/navigation/WaypointCircuit.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include "engine/core/Mathf.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"

namespace outpost::lab::navigation {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace {

// A name as the text before the digits that end it and those digits without their leading
// zeros (one digit kept for zero).
struct NumberedName {
    std::string_view stem;
    std::string_view number;
};

NumberedName numberedName(std::string_view name) {
    std::size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1])))
        --digits;
    std::size_t first = digits;
    while (first + 1 < name.size() && name[first] == '0')
        ++first;
    return {name.substr(0, digits), name.substr(first)};
}

}  // namespace

bool WaypointCircuit::TransformNameComparer::operator()(const Ref<GameObject>& a, const Ref<GameObject>& b) const {
    const NumberedName x = numberedName(a->name);
    const NumberedName y = numberedName(b->name);
    if (x.stem != y.stem) return x.stem < y.stem;
    // Without leading zeros the longer number is the larger; of equal lengths, the text orders them.
    if (x.number.size() != y.number.size()) return x.number.size() < y.number.size();
    if (x.number != y.number) return x.number < y.number;
    return a->name < b->name;  // the same number written with other zeros
}

void WaypointCircuit::awake() { CachePositionsAndDistances(); }

std::string WaypointCircuit::toStringOfXdigits(int number) {
    std::string text;
    for (int k = digitsNumber - 1, power = 100; k >= 0; --k, power /= 10) {
        const int digit = number / power;
        text += std::to_string(digit);
        number -= digit * power;
    }
    return text;
}

void WaypointCircuit::addPointAtTheEndOfTheCircuit(Vec3 pt) {
    if (!waypointCircuitSinglePoint) {
        reportMissing("waypointCircuitSinglePoint");
        return;
    }
    GameObject& marker = world().instantiate(waypointCircuitSinglePoint, pt, engine::Quat::identity(), &gameObject());
    marker.name = "Waypoint " + toStringOfXdigits(actualChildrenIndx);
    ++actualChildrenIndx;
    CachePositionsAndDistances();
}

bool WaypointCircuit::cleanOldestWaypoint() {
    const std::string name = "Waypoint " + toStringOfXdigits(minChildrenIndx);
    ++minChildrenIndx;
    for (engine::Transform* child : transform().children()) {
        GameObject& marker = child->gameObject();
        if (marker.name != name || world().destroying(marker)) continue;
        world().destroy(marker);
        CachePositionsAndDistances();
        return true;
    }
    return false;
}

void WaypointCircuit::updatePointsList() {
    waypointList.items.clear();
    for (engine::Transform* child : transform().children()) {
        // A marker removed this frame is still a child until the frame ends, but no longer
        // part of the route.
        if (!world().destroying(child->gameObject())) waypointList.items.push_back(child->gameObject().ref());
    }
    std::stable_sort(waypointList.items.begin(), waypointList.items.end(), TransformNameComparer{});
}

const std::vector<Ref<GameObject>>& WaypointCircuit::Waypoints() {
    updatePointsList();
    return waypointList.items;
}

// With fewer than two markers there is no route to follow: the cache holds the one marker
// (or the circuit's own position) at distance 0, and every query answers that point.
void WaypointCircuit::CachePositionsAndDistances() {
    ++revision_;
    const std::vector<Ref<GameObject>>& markers = Waypoints();
    const auto n = markers.size();
    numPoints = static_cast<int>(n);
    if (n < 2) {
        points.assign(1, n == 1 ? markers[0]->transform().position() : transform().position());
        distances.assign(1, 0.0f);
        Length = 0.0f;
        scan_.clear();
        return;
    }
    points.assign(n + 1, Vec3{});
    distances.assign(n + 1, 0.0f);
    float accumulated = 0.0f;
    for (std::size_t k = 0; k <= n; ++k) {
        const Vec3 a = markers[k % n]->transform().position();
        const Vec3 b = markers[(k + 1) % n]->transform().position();
        points[k] = a;
        distances[k] = accumulated;
        accumulated += Vec3::distance(a, b);
    }
    editorVisualisationSubsteps = std::trunc(distances[n]);
    Length = distances[n];
    cacheSegments();
    cacheScanSamples();
}

void WaypointCircuit::cacheSegments() {
    segments_.clear();
    for (int point = 0; point <= numPoints; ++point) {
        const auto at = [this](int k) { return points[static_cast<std::size_t>(wrapIndex(k))]; };
        segments_.push_back(Cubic::through(at(point - 2), at(point - 1), at(point), at(point + 1)));
    }
}

void WaypointCircuit::cacheScanSamples() {
    scan_.clear();
    const float step = Length / editorVisualisationSubsteps;
    std::size_t samples = 0;
    for (float d = 0.0f; d < Length; d += step) {
        scan_.add(d, GetRoutePosition(d + 1.0f));
        // Where a float no longer adds the step (past 2^24 m for a metre), or the samples would
        // outgrow any circuit a drone flies, the scan ends instead of growing for ever.
        if (d + step <= d || ++samples == kMaxScanSamples) break;
    }
}

float WaypointCircuit::getTotalLengthOfCircuit() const { return distances.empty() ? 0.0f : distances.back(); }

WaypointCircuit::Cubic WaypointCircuit::Cubic::through(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    return {2.0f * p1, -p0 + p2, 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3, -p0 + 3.0f * p1 - 3.0f * p2 + p3};
}

Vec3 WaypointCircuit::CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float i) {
    return Cubic::through(p0, p1, p2, p3).at(i);
}

Vec3 WaypointCircuit::GetRoutePosition(float dist) {
    if (Length == 0.0f) Length = getTotalLengthOfCircuit();
    // A route of no length, or a distance that is no number (a diverged drone), has only its
    // first marker to offer.
    if (numPoints < 2 || !(Length > 0.0f) || !std::isfinite(dist)) return points[0];
    const float d = std::clamp(dist - std::floor(dist / Length) * Length, 0.0f, Length);
    const auto first = distances.begin();
    const int point = static_cast<int>(std::lower_bound(first, distances.end() - 1, d) - first);
    // point lies in [0, numPoints]: the neighbours wrap by one addition or subtraction.
    p1n = wrapIndex(point - 1);
    p2n = point;
    i = engine::Mathf::inverseLerp(distances[static_cast<std::size_t>(p1n)], distances[static_cast<std::size_t>(p2n)],
                                   d);
    p0n = wrapIndex(point - 2);
    p3n = wrapIndex(point + 1);
    p2n = wrapIndex(p2n);
    P0 = points[static_cast<std::size_t>(p0n)];
    P1 = points[static_cast<std::size_t>(p1n)];
    P2 = points[static_cast<std::size_t>(p2n)];
    P3 = points[static_cast<std::size_t>(p3n)];
    return segments_[static_cast<std::size_t>(point)].at(i);
}

Waypoint::RoutePoint WaypointCircuit::GetRoutePoint(float distance) {
    return routePointFrom(distance, GetRoutePosition(distance));
}

Waypoint::RoutePoint WaypointCircuit::routePointFrom(float distance, Vec3 p1) {
    const Vec3 p2 = GetRoutePosition(distance + 0.1f);
    const Vec3 delta = p2 - p1;
    return {p1, delta.magnitude() < 1e-5f ? Vec3{} : delta.normalized()};
}

float WaypointCircuit::getNearestPointTo(Vec3 position) {
    Length = getTotalLengthOfCircuit();
    if (!(Length > 0.0f)) return 0.0f;
    return scan_.nearest(position);
}

std::vector<Vec3> WaypointCircuit::pointsBetween(Vec3 pt1, Vec3 pt2, int nOfPoints) {
    Length = getTotalLengthOfCircuit();
    const float best1 = Length > 0.0f ? scan_.nearest(pt1) : 0.0f;
    const float best2 = Length > 0.0f ? scan_.nearest(pt2) : 0.0f;
    const float end = best2 > best1 ? best2 : best2 + Length;
    const float step = (end - best1) / static_cast<float>(nOfPoints);
    std::vector<Vec3> result(static_cast<std::size_t>(std::max(nOfPoints + 2, 0)));
    for (std::size_t k = 0; k < result.size(); ++k) {
        result[k] = GetRoutePosition(std::fmod(best1 + step * static_cast<float>(k + 1), Length));
    }
    return result;
}

}  // namespace outpost::lab::navigation
