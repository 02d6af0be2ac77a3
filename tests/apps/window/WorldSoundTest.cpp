// The window's sound: the program's own clips by name, and a world heard through a mixer as
// its audio sources play, looping sounds until their sources stop, all under the listener
// volume that the sound switch sets.

#include "apps/window/WorldSound.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "apps/window/ClipSynth.hpp"
#include "engine/media/AudioSource.hpp"
#include "support/TestWorld.hpp"

namespace outpost::apps {
namespace {

using testing::TestWorld;

// The peak regardless of sign, so -0.8 counts as 0.8; an empty buffer gives 0.
float loudest(const std::vector<float>& samples) {
    float most = 0.0f;
    for (const float s : samples)
        most = std::max(most, std::abs(s));
    return most;
}

class MadeClip : public ::testing::TestWithParam<std::string> {};

// Each a short sound that is heard and never clips.
TEST_P(MadeClip, IsASoundWithinTheOutputsRange) {
    const std::vector<float> samples = ClipSynth::make(GetParam());
    ASSERT_FALSE(samples.empty());
    // An upper bound of ten times the sample rate keeps a clip from growing without notice.
    EXPECT_LT(samples.size(), static_cast<std::size_t>(10 * ClipSynth::kSampleRate));
    EXPECT_GT(loudest(samples), 0.1f);
    EXPECT_LE(loudest(samples), 1.0f);
    // The clip is made a second time and must match sample for sample, which rules out unseeded
    // noise.
    EXPECT_EQ(ClipSynth::make(GetParam()), samples) << "the same every time";
}

INSTANTIATE_TEST_SUITE_P(Clips, MadeClip,
                         ::testing::Values("shot", "headshot", "reload", "timerSound", "click", "Musics[3]",
                                           "Musics[2]", "Musics[0]", "healthlowSound", "fireSounds[2]", "soldierDie",
                                           "wind_sound"),
                         [](const auto& info) {
                             // Brackets and underscores are dropped for the test name: Musics[3]
                             // becomes Musics3 and wind_sound becomes windsound. The names that
                             // remain must still differ from one another.
                             std::string name;
                             // The cast is needed because isalnum is undefined for a negative
                             // char.
                             for (const char c : info.param)
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

TEST(ClipSynth, MakesNothingOfANameItDoesNotKnowAndEachClipOnce) {
    EXPECT_TRUE(ClipSynth::make("no such clip").empty());
    ClipSynth synth;
    // The same pointer twice means that the second call hands out the samples kept from the first.
    EXPECT_EQ(synth.clip("shot").get(), synth.clip("shot").get());
}

class WorldSoundTest : public ::testing::Test {
protected:
    // The world owns the source behind the returned reference. With playOnAwake off, a sound
    // starts only when the test calls play.
    engine::AudioSource& source(const std::string& clip, bool loop) {
        auto& s = world.createObject(clip).addComponent<engine::AudioSource>();
        s.clip = engine::AudioClip{clip, 1.0f};
        s.loop = loop;
        s.playOnAwake = false;
        return s;
    }
    // Mixes 512 values and returns their peak, so a voice still silent over that stretch reads as
    // 0.
    float heard() {
        std::vector<float> out(512);
        mixer.mix(out.data(), static_cast<int>(out.size()));
        return loudest(out);
    }

    TestWorld world;
    render::Mixer mixer;
    // Declared last because it refers to the world and the mixer, so it is built after them and
    // destroyed before them.
    WorldSound sound{world, mixer};
};

// One source gives two voices here, its own clip and the one-shot. The update must empty
// soundsPlayed, or the next one would start the same sounds again.
TEST_F(WorldSoundTest, PlaysEachSoundStartedAtItsSourcesVolume) {
    engine::AudioSource& gun = source("shot", false);
    gun.volume = 0.5f;
    gun.play();
    gun.playOneShot(engine::AudioClip{"headshot", 1.0f});
    sound.update();
    EXPECT_EQ(mixer.voiceCount(), 2);
    EXPECT_TRUE(world.media().soundsPlayed.empty()) << "taken from the record";
    EXPECT_GT(heard(), 0.0f);
}

// Each change to the source reaches the mixer with the next update. Volume 0 silences the voice, a
// second play replaces it so that the count stays at 1, and switching off the object ends it.
TEST_F(WorldSoundTest, ALoopPlaysUntilItsSourceStopsFollowingItsVolume) {
    engine::AudioSource& timer = source("timerSound", true);
    timer.play();
    sound.update();
    ASSERT_EQ(mixer.voiceCount(), 1);
    timer.volume = 0.0f;
    sound.update();
    EXPECT_EQ(heard(), 0.0f);
    timer.play();
    sound.update();
    EXPECT_EQ(mixer.voiceCount(), 1) << "started again from the top, not twice";
    timer.gameObject().setActive(false);
    sound.update();
    EXPECT_EQ(mixer.voiceCount(), 0);
}

// Listener volume 0 mutes but doesn't stop: the voice is still counted, so raising the volume
// brings the loop back without another play.
TEST_F(WorldSoundTest, TheSoundSwitchSilencesEverything) {
    source("Musics[0]", true).play();
    world.media().listenerVolume = 0.0f;
    sound.update();
    EXPECT_EQ(mixer.voiceCount(), 1);
    EXPECT_EQ(heard(), 0.0f);
    world.media().listenerVolume = 1.0f;
    sound.update();
    EXPECT_GT(heard(), 0.0f);
}

}  // namespace
}  // namespace outpost::apps
