// The mixer: voices summed at their volumes under the master volume, loops that go round,
// one-shots let go at their end, and a mix kept within -1..1.

#include "render/Mixer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace outpost::render {
namespace {

Mixer::Samples clip(std::vector<float> samples) {
    return std::make_shared<const std::vector<float>>(std::move(samples));
}

std::vector<float> mixed(Mixer& mixer, int frames) {
    // Filled with a value outside -1..1, so a sample that mix leaves unwritten, or adds to instead
    // of setting, shows up in the comparison.
    std::vector<float> out(static_cast<std::size_t>(frames), -9.0f);
    mixer.mix(out.data(), frames);
    return out;
}

TEST(Mixer, SumsItsVoicesAtTheirVolumesUnderTheMaster) {
    Mixer mixer;
    mixer.play(clip({0.5f, 0.5f}), 0.5f, false);
    const int second = mixer.play(clip({0.2f, 0.2f, 0.2f}), 1.0f, false);
    mixer.setMasterVolume(0.5f);
    // First frame: (0.5 x 0.5 + 0.2 x 1) x 0.5 = 0.225. The first voice ends after two frames,
    // leaving 0.2 x 0.5 = 0.1, and the fourth frame is silent.
    EXPECT_EQ(mixed(mixer, 4), (std::vector<float>{0.225f, 0.225f, 0.1f, 0.0f}));
    EXPECT_FALSE(mixer.playing(second));
    EXPECT_EQ(mixer.voiceCount(), 0);
}

TEST(Mixer, ALoopGoesRoundUntilItIsStoppedAndFollowsItsVolume) {
    Mixer mixer;
    const int loop = mixer.play(clip({1.0f, 0.0f}), 0.5f, true);
    // Five frames stop in the middle of the two-sample clip. The next mix must go on from its
    // second sample, which is why it begins with 0 and not 0.25.
    EXPECT_EQ(mixed(mixer, 5), (std::vector<float>{0.5f, 0.0f, 0.5f, 0.0f, 0.5f}));
    mixer.setVolume(loop, 0.25f);
    EXPECT_EQ(mixed(mixer, 2), (std::vector<float>{0.0f, 0.25f}));
    EXPECT_TRUE(mixer.playing(loop));
    mixer.stop(loop);
    EXPECT_EQ(mixed(mixer, 2), (std::vector<float>{0.0f, 0.0f}));
}

TEST(Mixer, KeepsTheMixWithinTheOutputsRangeAndSilencesAtAMasterOfZero) {
    Mixer mixer;
    mixer.play(clip({0.8f, -0.8f}), 1.0f, true);
    mixer.play(clip({0.8f, -0.8f}), 1.0f, true);
    // The two voices add up to 1.6 and -1.6, which are cut to the ends of the range.
    EXPECT_EQ(mixed(mixer, 2), (std::vector<float>{1.0f, -1.0f}));
    mixer.setMasterVolume(0.0f);
    EXPECT_EQ(mixed(mixer, 2), (std::vector<float>{0.0f, 0.0f}));
}

TEST(Mixer, AnEmptyClipIsAVoiceAlreadyOver) {
    Mixer mixer;
    // A loop with no samples has nothing to go round, so the loop flag must not keep it alive. A
    // null clip is treated in the same way.
    EXPECT_FALSE(mixer.playing(mixer.play(clip({}), 1.0f, true)));
    EXPECT_FALSE(mixer.playing(mixer.play(nullptr, 1.0f, false)));
}

}  // namespace
}  // namespace outpost::render
