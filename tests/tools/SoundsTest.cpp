// Area: platform
#include <gtest/gtest.h>

#include "platform/audio/MixerPlayer.h"
#include "platform/storage/BuildDirectory.h"
#include "platform/storage/Files.h"

namespace lair::audio {
namespace {

// Starts at the highest byte and shifts the lower ones in after it, so the bytes 34 12
// (hexadecimal) give 0x1234. The unsigned cast keeps a byte above 127 from filling the upper bits
// with ones. At most four bytes fit the result.
std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

/// The samples of a synthesised sound, after checking that the mixer can take them as they are.
std::vector<int> samplesOf(const std::filesystem::path& file) {
    constexpr std::size_t kHeaderBytes = 44;
    const std::string bytes = storage::readFile(file).value_or("");
    const std::string name = file.filename().string();
    EXPECT_GE(bytes.size(), kHeaderBytes) << name;
    // The expectation above does not stop the test, and the header reads below would throw on a
    // shorter file.
    if (bytes.size() < kHeaderBytes) return {};
    // Bytes 4 to 7 hold the file's size, which differs from sound to sound, so they are left out
    // of the comparison.
    EXPECT_EQ(bytes.substr(0, 4) + bytes.substr(8, 8), "RIFFWAVEfmt ") << name;
    EXPECT_EQ(littleEndian(bytes, 22, 2), 1U) << name << " has more than one channel";
    EXPECT_EQ(littleEndian(bytes, 24, 4), static_cast<std::uint32_t>(MixerPlayer::kSampleRate))
        << name << " would be converted as it loads";
    EXPECT_EQ(littleEndian(bytes, 34, 2), 16U) << name;
    std::vector<int> samples;
    for (std::size_t at = kHeaderBytes; at + 1 < bytes.size(); at += 2) {
        // The narrowing restores the sign: 0xFFFF becomes -1, not 65535.
        samples.push_back(static_cast<std::int16_t>(littleEndian(bytes, at, 2)));
    }
    return samples;
}

TEST(Sounds, EffectsStartAndEndInSilenceAtTheMixersRate) {
    // A sample further from zero than this at either end is heard as a click.
    constexpr int kSilence = 33;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(storage::buildDirectory() / "music/effc")) {
        const std::vector<int> samples = samplesOf(entry.path());
        ASSERT_FALSE(samples.empty()) << entry.path();
        EXPECT_LE(std::abs(samples.front()), kSilence) << entry.path().filename();
        EXPECT_LE(std::abs(samples.back()), kSilence) << entry.path().filename();
        ++count;
    }
    // With an empty folder the loop would check nothing and the test would still pass.
    EXPECT_GT(count, 0);
}

TEST(Sounds, TheMusicJoinsItsEndToItsStartWithoutAJump) {
    const std::vector<int> samples = samplesOf(storage::buildDirectory() / "music/theme.wav");
    ASSERT_GT(samples.size(), 2U);
    std::vector<int> steps;
    for (std::size_t i = 1; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - 1]));
    // Only the middle element has to be in its sorted place. For steps 9, 1, 5, 2 that is index 2,
    // so the typical step is 5. The median is little moved by a few loud attacks, which would
    // raise an average and hide a jump at the seam.
    std::ranges::nth_element(steps, steps.begin() + static_cast<std::ptrdiff_t>(steps.size() / 2));
    const int typicalStep = steps[steps.size() / 2];
    EXPECT_LE(std::abs(samples.front() - samples.back()), typicalStep);
}

}  // namespace
}  // namespace lair::audio
