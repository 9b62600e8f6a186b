// Area: platform
#include "platform/audio/Voices.h"

#include <gtest/gtest.h>

namespace lair::audio {
namespace {

std::vector<std::int16_t> mixed(Voices& voices, std::size_t frames) {
    std::vector<std::int16_t> samples(2 * frames);
    voices.mixInto(samples);
    return samples;
}

TEST(Voices, LoudSoundsAreHeldAtTheLoudestSampleAndVolumesScale) {
    const Sound loud{{30000, -30000}};
    const Sound leftAndRight{{1000, -2000}, 2};
    Voices voices;
    ASSERT_TRUE(voices.start(1, loud, false, 1));
    ASSERT_TRUE(voices.start(2, loud, false, 1));
    ASSERT_TRUE(voices.start(3, leftAndRight, false, 0.5F));
    // A mono sound is on both sides, and summing past the 16 bits must not wrap round.
    EXPECT_EQ(mixed(voices, 2), (std::vector<std::int16_t>{32767, 32767, -32768, -32768}));

    ASSERT_TRUE(voices.start(4, leftAndRight, false, 0.5F));
    ASSERT_TRUE(voices.start(5, loud, false, 2));
    EXPECT_EQ(mixed(voices, 1), (std::vector<std::int16_t>{30500, 29000})) << "a volume above 1 counts as 1";
}

TEST(Voices, AOneOffEndsWhileALoopAndTheMusicComeRoundAgain) {
    const Sound ramp{{1, 2, 3}};
    const Sound tens{{10, 20}};
    Voices voices;
    voices.startMusic(tens);
    voices.setMusicVolume(0.5F);
    ASSERT_TRUE(voices.start(1, ramp, false, 1));
    ASSERT_TRUE(voices.start(2, ramp, true, 1));
    EXPECT_EQ(mixed(voices, 5), (std::vector<std::int16_t>{7, 7, 14, 14, 11, 11, 11, 11, 7, 7}));
    EXPECT_EQ(voices.frameOf(1), std::nullopt);
    EXPECT_EQ(voices.frameOf(2), 2U);
    EXPECT_EQ(voices.musicFrame(), 1U);

    voices.dropOneOffs();
    EXPECT_EQ(voices.frameOf(2), 2U) << "a loop is kept";
    voices.stopMusic();
    EXPECT_EQ(voices.musicFrame(), std::nullopt);
    EXPECT_EQ(mixed(voices, 2), (std::vector<std::int16_t>{3, 3, 1, 1}));
    voices.stopAll();
    EXPECT_EQ(mixed(voices, 1), (std::vector<std::int16_t>{0, 0}));
}

TEST(Voices, AFullSetRefusesOneMoreUntilOneIsStoppedOrEnds) {
    const Sound blip{{1}};
    const Sound hum{{1}};
    Voices voices;
    ASSERT_TRUE(voices.start(1, blip, false, 1));
    for (Player::SoundId id = 2; id <= static_cast<Player::SoundId>(Voices::kCount); ++id) {
        ASSERT_TRUE(voices.start(id, hum, true, 1));
    }
    EXPECT_FALSE(voices.start(99, hum, true, 1));
    voices.stop(2);
    EXPECT_EQ(voices.frameOf(2), std::nullopt);
    EXPECT_TRUE(voices.start(99, hum, true, 1));

    mixed(voices, 1);
    EXPECT_TRUE(voices.start(100, hum, true, 1)) << "the one-off has ended";
    EXPECT_FALSE(voices.start(101, hum, true, 1));
}

}  // namespace
}  // namespace lair::audio
