/*
 * Turns real time into whole logic frames and shows the world after them. Each advance hands over
 * the window's events first, so the logic frames that follow act on them, and then draws once from
 * the state they left. Live controls and a replay go through the same loop, with replay_ deciding
 * which of the two feeds the world. Sound is optional: sound_ stays empty without an audio device,
 * and the frames run the same way.
 */
#include "apps/window/PlayWindow.hpp"

#include <chrono>
#include <cmath>
#include <optional>
#include <thread>
#include <utility>

#include "apps/cli/StopSignal.hpp"
#include "apps/window/GameWidgets.hpp"
#include "engine/media/Camera.hpp"
#include "engine/scene/World.hpp"
#include "render/SceneShapes.hpp"

namespace outpost::apps {

engine::Result<std::unique_ptr<PlayWindow>> PlayWindow::open(engine::World& world, float frameSeconds) {
    auto window = render::DesktopWindow::open("Outpost", kWidth, kHeight);
    if (!window) return engine::fail(window.error());
    return std::make_unique<PlayWindow>(world, frameSeconds, std::move(*window));
}

PlayWindow::PlayWindow(engine::World& world, float frameSeconds, std::unique_ptr<render::DesktopWindow> window)
    : world_(world), frameSeconds_(frameSeconds), window_(std::move(window)), controls_(world), screen_(world) {
    GameWidgets::addTo(screen_);
    screen_.onAction = [this](const std::string& said) {
        if (onInput) onInput(WindowReplay::kWidgets, said);
    };
    auto audio = render::AudioDevice::open(mixer_);
    if (!audio) {
        world_.log().warning("window: " + audio.error() + "; the game plays silent");
        return;
    }
    audio_ = std::move(*audio);
    sound_.emplace(world_, mixer_);
    // Set only once sound_ exists, which is why the handler can use it unchecked.
    screen_.onTap = [this] { sound_->click(); };
}

void PlayWindow::watch(WindowReplay& replay) {
    replay_ = &replay;
    screen_.interactive = false;
}

// The device goes before the mixer it reads.
PlayWindow::~PlayWindow() { audio_.reset(); }

bool PlayWindow::advance(double realSeconds) {
    handEvents();
    // A close seen by handEvents ends the session before another logic frame runs.
    if (closed_ || (replay_ && replay_->done())) return false;
    runLogic(realSeconds);
    if (world_.quitter().requested()) return false;
    draw(static_cast<float>(realSeconds));
    return true;
}

void PlayWindow::run() {
    using Clock = std::chrono::steady_clock;
    const StopSignal stop;
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds_));
    Clock::time_point last = Clock::now();
    while (!StopSignal::requested()) {
        const Clock::time_point now = Clock::now();
        // The first pass has almost no elapsed time, so it normally draws the world before a logic
        // frame has run.
        if (!advance(std::chrono::duration<double>(now - last).count())) return;
        last = now;
        // The display's vertical sync paces the frames; where it gives none, a drawn frame
        // lasts at least half a logic frame rather than spinning, short enough never to hold
        // a frame that waited for the sync past the next one.
        std::this_thread::sleep_until(now + frame / 2);
    }
}

void PlayWindow::handEvents() {
    for (const render::WindowEvent& e : window_->events()) {
        if (e.kind == render::WindowEvent::Kind::Close) closed_ = true;
        // During a replay only Close counts, so live input cannot mix with the recorded input.
        if (replay_) continue;
        controls_.take(e);
        if (onInput && e.kind != render::WindowEvent::Kind::Close)
            onInput(WindowReplay::kEvents, WindowReplay::said(e));
    }
}

void PlayWindow::runLogic(double realSeconds) {
    owed_ += realSeconds;
    for (int frames = 0; owed_ >= frameSeconds_; ++frames) {
        // Frames beyond the limit are dropped and only the fraction is kept. With frames of 0.02 s
        // and 0.13 s owed, four run, 0.05 s is left and becomes 0.01 s.
        if (frames == kMostFramesPerDraw) {
            owed_ = std::fmod(owed_, static_cast<double>(frameSeconds_));
            return;
        }
        if (replay_) {
            if (replay_->done()) return;
            replay_->beforeFrame();
        }
        // Runs ahead of the controls and the world's frame, so what it does counts in this same
        // frame.
        if (beforeFrame) beforeFrame();
        if (replay_) {
            replay_->step(frameSeconds_);
        } else {
            controls_.step(frameSeconds_);
        }
        world_.runFrame(frameSeconds_);
        if (sound_) sound_->update();
        owed_ -= frameSeconds_;
        // Leaves at once, so no owed frame runs after the game has asked to quit.
        if (world_.quitter().requested()) return;
    }
}

void PlayWindow::draw(float seconds) {
    if (const engine::Camera* camera = engine::Camera::main(world_)) {
        if (const std::optional<render::View> seen = render::View::of(*camera)) view_ = *seen;
    }
    screen_.seenFrom(view_);
    window_->show(render::SceneShapes::of(world_), view_, seconds, screen_.widgets());
}

}  // namespace outpost::apps
