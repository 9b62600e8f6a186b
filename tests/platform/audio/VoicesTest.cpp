// Area: platform
#include "platform/audio/Voices.h"

#include <gtest/gtest.h>

#include "platform/storage/Files.h"
#include "platform/storage/TemporaryDirectory.h"

namespace lair::audio {
namespace {

// Checks how WAV files are read and how voices are mixed, by exact sample values and without a
// sound device. wav() builds files in memory for readWav(), which must bring them to 16 bits at
// this rate. mixed() pulls a number of stereo frames out of a Voices object, and each pull moves
// its sounds on by as many frames. The expected numbers therefore depend on the mixes before them.
constexpr int kRate = 44100;

/// A WAV file of plain samples, each `bits` wide, little-endian.
std::string wav(int bits, int channels, int rate, const std::vector<int>& samples) {
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        // Lowest byte first. A negative sample works too: -200 is 0xFF38 in 16 bits and is written
        // as 38 FF.
        for (int byte = 0; byte < size; ++byte) bytes += static_cast<char>((value >> (8 * byte)) & 0xFF);
    };
    const auto data = static_cast<std::uint32_t>(samples.size() * static_cast<std::size_t>(bits / 8));
    const auto frameBytes = static_cast<std::uint32_t>(channels * bits / 8);
    bytes += "RIFF";
    // The size leaves out the first 8 of the 44 header bytes. Three 16-bit mono samples make 6
    // bytes of data, so 42 is written here and the file has 50 bytes.
    put(36 + data, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    // Format 1 is plain PCM.
    put(1, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate) * frameBytes, 4);
    put(frameBytes, 2);
    put(static_cast<std::uint32_t>(bits), 2);
    bytes += "data";
    put(data, 4);
    for (const int sample : samples) put(static_cast<std::uint32_t>(sample), bits / 8);
    return bytes;
}

TEST(Voices, AWavFileIsReadAsItIsOrConvertedOnceToSixteenBitsAtTheRate) {
    const storage::TemporaryDirectory folder;
    ASSERT_TRUE(storage::writeFile(folder / "plain.wav", wav(16, 1, kRate, {100, -200, 300})));
    const std::optional<Sound> plain = readWav(folder / "plain.wav", kRate);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->samples, (std::vector<std::int16_t>{100, -200, 300}));
    EXPECT_EQ(plain->channels, 1);

    // Unsigned 8-bit stereo at half the rate: half loud on the left, half quiet on the right.
    std::vector<int> halves;
    // 8-bit samples have their zero at 128, so 192 is 64 above it and 64 is 64 below. Scaled by
    // 256 that makes 16384 and -16384.
    for (int frame = 0; frame < 100; ++frame) halves.insert(halves.end(), {192, 64});
    ASSERT_TRUE(storage::writeFile(folder / "coarse.wav", wav(8, 2, kRate / 2, halves)));
    const std::optional<Sound> coarse = readWav(folder / "coarse.wav", kRate);
    ASSERT_TRUE(coarse);
    EXPECT_EQ(coarse->channels, 2);
    // 100 frames at half the rate become 200, give or take what the converter does at the ends.
    // The level is read in the middle for the same reason.
    EXPECT_NEAR(static_cast<double>(coarse->frames()), 200, 2);
    const std::size_t middle = coarse->frames() / 2;
    EXPECT_NEAR(coarse->samples.at(2 * middle), 16384, 200);
    EXPECT_NEAR(coarse->samples.at(2 * middle + 1), -16384, 200);

    // An empty file is a sound of no length, whether or not it needs converting, and not a missing one.
    for (const auto& [name, bits, rate] :
         {std::tuple("empty.wav", 16, kRate), std::tuple("empty8.wav", 8, kRate / 2)}) {
        ASSERT_TRUE(storage::writeFile(folder / name, wav(bits, 1, rate, {})));
        const std::optional<Sound> empty = readWav(folder / name, kRate);
        ASSERT_TRUE(empty) << name;
        EXPECT_EQ(empty->frames(), 0U) << name;
    }

    // It begins like a WAV file, so looking at the first four letters is not enough to accept it.
    ASSERT_TRUE(storage::writeFile(folder / "text.wav", "RIFF, but no sound"));
    EXPECT_EQ(readWav(folder / "text.wav", kRate), std::nullopt);
    EXPECT_EQ(readWav(folder / "none.wav", kRate), std::nullopt);
}

std::vector<std::int16_t> mixed(Voices& voices, std::size_t frames) {
    // Whatever the device's buffer held before, as SDL does not clear it.
    std::vector<std::int16_t> samples(2 * frames, 0x5555);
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
    // The earlier sounds ended with the last mix, so this is 30000 + 500 on the left and 30000 -
    // 1000 on the right.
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
    // Music at half volume gives 5, 10, 5, 10, 5, the one-off 1, 2, 3 and the loop 1, 2, 3, 1, 2.
    // The first frame is 5 + 1 + 1 = 7, and the fourth is 10 + 1 = 11 because the one-off is over.
    EXPECT_EQ(mixed(voices, 5), (std::vector<std::int16_t>{7, 7, 14, 14, 11, 11, 11, 11, 7, 7}));
    EXPECT_EQ(voices.frameOf(1), std::nullopt);
    // After five frames the loop of three stands at 5 - 3 = 2 and the music of two at 5 - 4 = 1.
    EXPECT_EQ(voices.frameOf(2), 2U);
    EXPECT_EQ(voices.musicFrame(), 1U);

    voices.dropOneOffs();
    EXPECT_EQ(voices.frameOf(2), 2U) << "a loop is kept";
    voices.stopMusic();
    EXPECT_EQ(voices.musicFrame(), std::nullopt);
    // The loop goes on from frame 2, so its last sample 3 comes before it starts again with 1.
    EXPECT_EQ(mixed(voices, 2), (std::vector<std::int16_t>{3, 3, 1, 1}));
    voices.stopAll();
    EXPECT_EQ(mixed(voices, 1), (std::vector<std::int16_t>{0, 0}));
}

TEST(Voices, AFullSetRefusesOneMoreUntilOneIsStoppedOrEnds) {
    const Sound blip{{1}};
    const Sound hum{{1}};
    Voices voices;
    ASSERT_TRUE(voices.start(1, blip, false, 1));
    // Together with the one-off these loops take up all kCount places.
    for (Player::SoundId id = 2; id <= static_cast<Player::SoundId>(Voices::kCount); ++id) {
        ASSERT_TRUE(voices.start(id, hum, true, 1));
    }
    EXPECT_FALSE(voices.start(99, hum, true, 1));
    voices.stop(2);
    EXPECT_EQ(voices.frameOf(2), std::nullopt);
    EXPECT_TRUE(voices.start(99, hum, true, 1));

    // One frame is the whole length of the one-off, so this mix frees its place. The loops keep
    // theirs, which leaves room for one new sound and no more.
    mixed(voices, 1);
    EXPECT_TRUE(voices.start(100, hum, true, 1)) << "the one-off has ended";
    EXPECT_FALSE(voices.start(101, hum, true, 1));
}

}  // namespace
}  // namespace lair::audio
