#pragma once
// The contract of an optimiser's manager: it breeds individuals from a drone template, flies
// them at once as children of its own object, and is told how each one ended. It stops at the
// first of its files that cannot be written.

#include <optional>
#include <span>
#include <string>

#include "engine/core/Result.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"

namespace outpost::lab::tuning {

class OptimizationBehaviour;

class OptimizationManager : public engine::Component {
public:
    // One individual's end; naturalDeath is true for death by old age.
    virtual void setExperimentResult(float fitness, bool naturalDeath) = 0;

    // Its first-frame and per-frame work begins only once enabled.
    void activeDrone(OptimizationBehaviour& opt);

    // The first laboratory file that could not be written, with its path and the system's
    // reason; the manager stopped there and writes nothing more.
    [[nodiscard]] const std::optional<std::string>& writeFailure() const { return writeFailure_; }

protected:
    // False, with the failure kept, when the file was not written.
    bool kept(const engine::Result<>& written);
    // Writes the run's best genes, and below them the spreads or steps that seed a search from
    // them, to folder\best-genes (the desktop folder's own without a folder): the name of the
    // file with ".csv", or empty when there are no genes yet or the file was not written (kept).
    std::string saveBestGenes(const std::string& folder, std::span<const float> genes, std::span<const float> second);

    // A copy of the drone template at position, unrotated, with its individual enabled, this
    // manager as its father, and made a child of this manager's object; the caller gives it its
    // gains before its first frame. Built at the top of the scene and then moved under this
    // object, so the template's own markers beside the drone are not counted as drones. Null
    // (logged) when the template carries no individual; the copy is then removed.
    OptimizationBehaviour* createIndividual(const engine::Template& drone, engine::Vec3 position);

private:
    std::optional<std::string> writeFailure_;
};

}  // namespace outpost::lab::tuning
