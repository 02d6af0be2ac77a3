#pragma once
// Flies a drone with a gain vector handed to it instead of the default gains: on its first frame
// it applies the vector to the flight controller beside it, as a configuration reader applies the
// one it reads. While it is there the controller makes no default gains.

#include <vector>

#include "lab/flight/GainSource.hpp"

namespace outpost::lab::scenes {

class GivenGains : public flight::GainSource {
public:
    std::vector<float> gains;  // a gain vector

    void start() override;

    // Whether the gains have been applied: a drone without them has no gains at all.
    [[nodiscard]] bool applied() const { return applied_; }

private:
    bool applied_ = false;
};

}  // namespace outpost::lab::scenes
