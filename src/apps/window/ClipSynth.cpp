#include "apps/window/ClipSynth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <utility>

namespace outpost::apps {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
constexpr float kRate = static_cast<float>(ClipSynth::kSampleRate);

// A clip being written: sounds are added into it at times in seconds.
class Clip {
public:
    explicit Clip(float seconds) : samples_(static_cast<std::size_t>(seconds * kRate), 0.0f) {}

    // A tone gliding from one pitch to another, its loudness falling away at decay per second
    // after an attack of a few milliseconds; squareness pushes the sine towards a square.
    void tone(float at, float seconds, float from, float to, float loud, float decay, float squareness = 0.0f) {
        float phase = 0.0f;
        each(at, seconds, [&](float t) {
            const float pitch = from + (to - from) * t / seconds;
            phase += kTau * pitch / kRate;
            const float sine = std::sin(phase);
            const float wave = squareness > 0.0f ? std::tanh(sine * (1.0f + 8.0f * squareness)) : sine;
            return wave * envelope(t, decay) * loud;
        });
    }
    // A burst of noise, darkened by a one-pole filter (0 bright, towards 1 dull).
    void noise(float at, float seconds, float loud, float decay, float dullness) {
        float last = 0.0f;
        each(at, seconds, [&](float t) {
            last = last * dullness + nextNoise() * (1.0f - dullness);
            return last * envelope(t, decay) * loud;
        });
    }
    // Noise swelling and fading over the whole span, as wind does.
    void gust(float at, float seconds, float loud, float dullness) {
        float last = 0.0f;
        each(at, seconds, [&](float t) {
            last = last * dullness + nextNoise() * (1.0f - dullness);
            return last * std::sin(std::numbers::pi_v<float> * t / seconds) * loud;
        });
    }
    // The samples, brought down to a peak of kPeak where the parts added up to more.
    [[nodiscard]] std::vector<float> take() {
        constexpr float kPeak = 0.9f;
        float most = 0.0f;
        for (const float s : samples_)
            most = std::max(most, std::abs(s));
        if (most > kPeak) {
            for (float& s : samples_)
                s *= kPeak / most;
        }
        return std::move(samples_);
    }

private:
    static float envelope(float t, float decay) {
        constexpr float kAttack = 0.004f;
        return std::min(t / kAttack, 1.0f) * std::exp(-decay * t);
    }
    void each(float at, float seconds, const std::function<float(float)>& sample) {
        const auto first = static_cast<std::size_t>(at * kRate);
        const auto count = static_cast<std::size_t>(seconds * kRate);
        for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i)
            samples_[first + i] += sample(static_cast<float>(i) / kRate);
    }
    // The same noise every time: the program's sounds never vary.
    float nextNoise() {
        seed_ = seed_ * 1664525u + 1013904223u;
        return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

    std::vector<float> samples_;
    std::uint32_t seed_ = 12345u;
};

float note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

std::vector<float> shot() {
    Clip c(0.45f);
    c.noise(0.0f, 0.4f, 0.9f, 14.0f, 0.35f);
    c.tone(0.0f, 0.25f, 140.0f, 45.0f, 0.8f, 12.0f);
    return c.take();
}

std::vector<float> headShot() {
    Clip c(0.8f);
    c.noise(0.0f, 0.03f, 0.5f, 60.0f, 0.0f);
    c.tone(0.0f, 0.8f, 1320.0f, 1320.0f, 0.35f, 5.0f);
    c.tone(0.0f, 0.8f, 1980.0f, 1980.0f, 0.2f, 7.0f);
    return c.take();
}

std::vector<float> reload() {
    Clip c(0.6f);
    for (const float at : {0.0f, 0.38f}) {
        c.noise(at, 0.06f, 0.6f, 70.0f, 0.1f);
        c.tone(at, 0.05f, 900.0f, 600.0f, 0.3f, 60.0f, 1.0f);
    }
    c.noise(0.12f, 0.18f, 0.15f, 8.0f, 0.6f);
    return c.take();
}

// One tick a second, so the clip loops as a clock.
std::vector<float> tick() {
    Clip c(1.0f);
    c.tone(0.0f, 0.05f, 1000.0f, 1000.0f, 0.5f, 60.0f, 0.6f);
    return c.take();
}

std::vector<float> click() {
    Clip c(0.05f);
    c.tone(0.0f, 0.04f, 2200.0f, 1600.0f, 0.35f, 90.0f, 0.5f);
    return c.take();
}

// Notes one after the other, each step seconds long.
std::vector<float> tune(const std::vector<int>& notes, float step, float last, float squareness) {
    Clip c(step * static_cast<float>(notes.size()) + last);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const bool end = i + 1 == notes.size();
        const float pitch = note(notes[i]);
        c.tone(step * static_cast<float>(i), end ? step + last : step, pitch, pitch, 0.3f, end ? 2.0f : 4.0f,
               squareness);
    }
    return c.take();
}

// Two low beats and a rest.
std::vector<float> heartbeat() {
    Clip c(0.9f);
    c.tone(0.0f, 0.18f, 70.0f, 50.0f, 0.7f, 18.0f);
    c.tone(0.22f, 0.18f, 65.0f, 45.0f, 0.5f, 18.0f);
    return c.take();
}

// Eight seconds of a quiet march: a bass line under a soft chord a bar.
std::vector<float> music() {
    Clip c(8.0f);
    const std::array<int, 4> roots{-33, -29, -31, -26};
    for (std::size_t bar = 0; bar < roots.size(); ++bar) {
        const float at = 2.0f * static_cast<float>(bar);
        for (int beat = 0; beat < 4; ++beat)
            c.tone(at + 0.5f * static_cast<float>(beat), 0.45f, note(roots[bar]), note(roots[bar]), 0.35f, 5.0f, 0.3f);
        for (const int step : {12, 16, 19})
            c.tone(at, 2.0f, note(roots[bar] + step), note(roots[bar] + step), 0.06f, 0.6f);
        c.noise(at + 1.0f, 0.08f, 0.12f, 30.0f, 0.2f);
    }
    return c.take();
}

std::vector<float> cry(float from, float to) {
    Clip c(0.7f);
    c.tone(0.0f, 0.6f, from, to, 0.45f, 4.0f, 0.4f);
    c.noise(0.0f, 0.3f, 0.15f, 10.0f, 0.5f);
    return c.take();
}

std::vector<float> bark() {
    Clip c(0.5f);
    for (const float at : {0.0f, 0.22f}) {
        c.tone(at, 0.15f, 520.0f, 300.0f, 0.4f, 14.0f, 0.7f);
        c.noise(at, 0.12f, 0.2f, 20.0f, 0.3f);
    }
    return c.take();
}

std::vector<float> howl() {
    Clip c(2.2f);
    c.tone(0.0f, 0.9f, 330.0f, 620.0f, 0.3f, 0.2f);
    c.tone(0.9f, 1.2f, 620.0f, 420.0f, 0.3f, 1.4f);
    return c.take();
}

std::vector<float> wind() {
    Clip c(2.8f);
    c.gust(0.0f, 2.8f, 1.0f, 0.97f);
    return c.take();
}

std::vector<float> call() { return tune({3, 10}, 0.18f, 0.25f, 0.8f); }

std::vector<float> chime() { return tune({15, 19, 22}, 0.07f, 0.3f, 0.0f); }

using Maker = std::vector<float> (*)();

// The clips by name; a store's firing preview ("fireSounds[i]") sounds as a shot.
const std::array<std::pair<std::string_view, Maker>, 16> kMakers{{
    {"shot", shot},
    {"headshot", headShot},
    {"reload", reload},
    {"timerSound", tick},
    {"click", click},
    {"Musics[3]",
     [] {
         return tune({3, 7, 10, 15}, 0.14f, 0.5f, 0.5f);
     }},
    {"Musics[2]",
     [] {
         return tune({7, 3, -1, -4}, 0.22f, 0.6f, 0.5f);
     }},
    {"Musics[0]", music},
    {"healthlowSound", heartbeat},
    {"letsGo", call},
    {"pickup", chime},
    {"soldierDie", [] { return cry(260.0f, 120.0f); }},
    {"dogDie", [] { return cry(700.0f, 300.0f); }},
    {"wolfDie", [] { return cry(500.0f, 200.0f); }},
    {"dog_bark", bark},
    {"wolf_sound", howl},
}};

}  // namespace

std::vector<float> ClipSynth::make(std::string_view name) {
    if (name.starts_with("fireSounds[")) return shot();
    if (name == "wind_sound") return wind();
    for (const auto& [known, maker] : kMakers) {
        if (known == name) return maker();
    }
    return {};
}

const render::Mixer::Samples& ClipSynth::clip(std::string_view name) {
    auto found = made_.find(name);
    if (found == made_.end())
        found = made_.emplace(std::string(name), std::make_shared<const std::vector<float>>(make(name))).first;
    return found->second;
}

}  // namespace outpost::apps
