/*
 * Checks the audio source as a record of plays with a clock, with no sound needed. Starting a clip
 * adds an entry to the source's own list and, on request, to the list of the world; whether it is
 * still playing follows from the clip's length and the real time passed in frames. The tests
 * advance that time by hand in steps of 0.02 s.
 */
#include "engine/media/AudioSource.hpp"

#include <vector>

#include <gtest/gtest.h>

#include "support/TestWorld.hpp"

namespace outpost::engine {
namespace {

const AudioClip kShot{"shot", 0.5f};
const AudioClip kClick{"click", 0.1f};

TEST(AudioSourceTest, PlaysAreRecordedAndEndAfterTheClipLength) {
    testing::TestWorld world;
    auto& source = world.createObject("gun").addComponent<AudioSource>();
    source.clip = kShot;
    source.play();
    source.playOneShot(kClick, 0.5f);
    EXPECT_TRUE(source.isPlaying());
    ASSERT_EQ(source.plays().size(), 2u);
    EXPECT_EQ(source.plays()[0].clip, "shot");
    EXPECT_FALSE(source.plays()[0].oneShot);
    EXPECT_EQ(source.plays()[1].clip, "click");
    EXPECT_EQ(source.plays()[1].volumeScale, 0.5f);

    // Still short of the clip's 0.5 s; the ten frames after it bring the total to 0.6 s.
    world.frames(20, 0.02f);  // 0.4 s
    EXPECT_TRUE(source.isPlaying());
    world.frames(10, 0.02f);
    EXPECT_FALSE(source.isPlaying());
}

TEST(AudioSourceTest, RunsOnRealTimeAndLoopsUntilStopped) {
    testing::TestWorld world;
    // Game time stands still here, yet the clip must end after 0.6 s of frames.
    world.time().timeScale = 0.0f;
    auto& source = world.createObject("music").addComponent<AudioSource>();
    source.clip = kShot;
    source.play();
    world.frames(30, 0.02f);
    EXPECT_FALSE(source.isPlaying());

    source.loop = true;
    source.play();
    // Two seconds, four times the clip's length, so only looping can keep it playing.
    world.frames(100, 0.02f);
    EXPECT_TRUE(source.isPlaying());
    source.stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST(AudioSourceTest, PlayOnAwakeStartsWhenShownAndHidingStops) {
    testing::TestWorld world;
    GameObject& object = world.createObject("panel");
    // Hidden before the source is added, so that the clip is in place when showing the object
    // starts playback.
    object.setActive(false);
    auto& source = object.addComponent<AudioSource>();
    source.clip = kClick;
    object.setActive(true);
    EXPECT_TRUE(source.isPlaying());
    object.setActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.plays().size(), 1u);
}

TEST(AudioSourceTest, TheWorldRecordsWhatItsSourcesStartOnlyWhileAsked) {
    testing::TestWorld world;
    auto& source = world.createObject("gun").addComponent<AudioSource>();
    source.clip = kShot;
    source.volume = 0.5f;
    source.play();
    // The world's list stays empty by default; the source's own list has the play all the same.
    EXPECT_TRUE(world.media().soundsPlayed.empty());

    world.media().recordSounds = true;
    source.play();
    source.playOneShot(kClick, 0.5f);
    source.mute = true;
    source.playOneShot(kClick);
    const std::vector<SoundPlay>& played = world.media().soundsPlayed;
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].clip, "shot");
    EXPECT_EQ(played[0].volume, 0.5f);
    EXPECT_EQ(played[0].source, "gun");
    EXPECT_EQ(played[1].clip, "click");
    // The source's volume times the scale of the shot: 0.5 * 0.5.
    EXPECT_EQ(played[1].volume, 0.25f);
    // A muted source still records the play, at volume 0.
    EXPECT_EQ(played[2].volume, 0.0f);
    // One more than the world has, because the first play came before recording was switched on.
    EXPECT_EQ(source.plays().size(), 4u);
}

TEST(AudioSourceTest, DisabledSourceRefusesToPlay) {
    testing::TestWorld world;
    auto& source = world.createObject("gun").addComponent<AudioSource>();
    source.clip = kShot;
    source.setEnabled(false);
    source.play();
    source.playOneShot(kClick);
    EXPECT_TRUE(source.plays().empty());
    EXPECT_TRUE(world.logged("Can not play a disabled audio source"));
}

}  // namespace
}  // namespace outpost::engine
