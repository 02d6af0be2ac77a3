#pragma once
// Loads a stored gain set into the drone it sits on: on its first frame it reads the file
// folder\PathFileToRead from the desktop folder and applies its first row to the flight
// controller beside it. While it is enabled the controller makes no default gains.

#include <span>
#include <string>

#include "lab/flight/GainSource.hpp"

namespace outpost::lab::tuning {

class configReader : public flight::GainSource {
public:
    bool readFile = false;       // load at start
    std::string folder;          // sub-folder of the desktop folder
    std::string PathFileToRead;  // file name without extension

    void start() override;

    // Applies a 24-value gain vector to the flight controller on the same object; a vector of
    // another length is refused (logged) and applies nothing.
    void writeKeysOnDMC(std::span<const float> myVals);

    // Whether a gain set has been applied: a drone without one has no gains at all.
    [[nodiscard]] bool applied() const { return applied_; }

private:
    bool apply(std::span<const float> gains);

    bool applied_ = false;
};

}  // namespace outpost::lab::tuning
