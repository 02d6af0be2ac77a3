#pragma once
// A particle effect. Headless it keeps whether it is playing and how many particles were
// emitted on request.

#include "engine/scene/Component.hpp"

namespace outpost::engine {

class ParticleSystem : public Component {
public:
    // Starts the effect whenever its object becomes active, as effects are shown by activating them.
    bool playOnAwake = true;

    void onEnable() override {
        if (playOnAwake) play();
    }
    void onDisable() override { stop(); }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void emit(int count) { emitted_ += count; }
    [[nodiscard]] bool isPlaying() const { return playing_; }
    [[nodiscard]] int emittedCount() const { return emitted_; }

private:
    bool playing_ = false;
    int emitted_ = 0;
};

}  // namespace outpost::engine
