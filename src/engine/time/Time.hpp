#pragma once
// The world's clock. The frame loop writes it; components read it. Inside a fixed step,
// deltaTime reads the fixed step length, as physics code expects.

namespace outpost::engine {

struct Time {
    static constexpr float kMaxFrameSeconds = 1.0f / 3.0f;  // real seconds; a longer frame counts as this long

    float timeScale = 1.0f;        // scaled seconds per real second, 0 pauses
    float fixedDeltaTime = 0.02f;  // physics step, scaled seconds

    float deltaTime = 0.0f;          // this frame's scaled seconds
    float unscaledDeltaTime = 0.0f;  // this frame's real seconds
    double time = 0.0;               // scaled seconds since the world started
    double unscaledTime = 0.0;       // real seconds since the world started
    double fixedTime = 0.0;          // scaled seconds at the start of the current fixed step
    long frameCount = 0;             // frames begun
    bool inFixedStep = false;
};

}  // namespace outpost::engine
