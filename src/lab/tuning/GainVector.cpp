/*
 * Translates a controller tuning between its flat gain vector and the flight controller, and
 * writes such vectors to disk. The position in the vector is the only link between a gain and its
 * use, so the order in which defaultGains lists values and the indices applyGains reads have to
 * change together.
 */
#include "lab/tuning/GainVector.hpp"

#include <memory>
#include <string>
#include <utility>

#include "lab/flight/PID.hpp"
#include "lab/flight/droneMovementController.hpp"
#include "lab/flight/droneSettings.hpp"
#include "lab/tuning/dataSaver.hpp"

namespace outpost::lab::tuning {

namespace {

// Reads four values from first onwards without a bounds check, relying on the length test in
// applyGains; the highest start used is 12, which reaches index 15.
std::shared_ptr<flight::PID> pidFrom(std::span<const float> gains, std::size_t first) {
    return std::make_shared<flight::PID>(gains[first], gains[first + 1], gains[first + 2], gains[first + 3]);
}

}  // namespace

bool applyGains(flight::droneMovementController& dmc, std::span<const float> gains) {
    if (gains.size() != kGainCount) {
        dmc.logError("gain vector refused: it holds " + std::to_string(gains.size()) + " values, a tuning needs " +
                     std::to_string(kGainCount) + "; no gains applied");
        return false;
    }
    // Named and made one by one: the PIDs take their ids in this order.
    auto yPID = pidFrom(gains, 0);
    auto zPID = pidFrom(gains, 4);
    // Starts at 4 like zPID: the two loops share gain values but each gets its own PID object, as
    // roll and pitch do with 12..15.
    auto xPID = pidFrom(gains, 4);
    auto yawPID = pidFrom(gains, 8);
    auto rollPID = pidFrom(gains, 12);
    auto pitchPID = pidFrom(gains, 12);
    // Pitch goes in before roll here, the reverse of their creation. All six arguments have the
    // same type, so the compiler would not catch a swap.
    dmc.setKs(std::move(yPID), std::move(zPID), std::move(xPID), std::move(pitchPID), std::move(rollPID),
              std::move(yawPID));
    dmc.setConsts(gains[16], gains[17], gains[18], gains[19], gains[20], gains[22], gains[23]);
    return true;
}

std::vector<float> defaultGains() {
    using s = flight::droneSettings;
    // The const...() entries are read at call time from the current world. The literal 0 holds
    // index 21 open, so that the horizontal pair lands on 22 and 23.
    return {s::verticalPID_P,
            s::verticalPID_I,
            s::verticalPID_D,
            s::verticalPID_U,
            s::axisPID_P,
            s::axisPID_I,
            s::axisPID_D,
            s::axisPID_U,
            s::yawPID_P,
            s::yawPID_I,
            s::yawPID_D,
            s::yawPID_U,
            s::orizPID_P,
            s::orizPID_I,
            s::orizPID_D,
            s::orizPID_U,
            s::constVerticalIdealVelocity(),
            s::constVerticalIdealAcceler(),
            s::constAxisIdealVelocity(),
            s::constAxisIdealAcceler(),
            s::constYawIdealVelocity(),
            0.0f,
            s::constHorizontalIdealVelocity(),
            s::constHorizontalIdealAcceler()};
}

std::vector<std::string> geneColumns(std::size_t count, int first) {
    std::vector<std::string> columns;
    columns.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        columns.push_back("Attr" + std::to_string(first + static_cast<int>(i)));
    return columns;
}

engine::Result<> saveGainRows(const engine::DesktopFolder& desktop, std::string name, std::span<const float> genes,
                              std::span<const float> second) {
    // The columns are counted from genes alone, so second must have the same length.
    dataSaver rows(desktop, std::move(name), geneColumns(genes.size(), 1));
    rows.addLine(genes);
    rows.addLine(second);
    return rows.saveOnFile();
}

}  // namespace outpost::lab::tuning
