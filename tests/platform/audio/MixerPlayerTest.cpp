// Area: platform
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "cfg/music_D.h"
#include "platform/audio/MixerPlayer.h"
#include "platform/storage/BuildDirectory.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryDirectory.h"
#include "public/cfg/Tables.h"

namespace lair::audio {
namespace {

// Plays the game's sounds through SDL and checks the ids, the positions and the threads that
// result. Each test sets SDL_AUDIODRIVER before it makes a player, since the driver is chosen when
// audio is opened. The dummy driver plays in real time on a thread of its own, so the tests wait
// for progress by polling instead of counting frames. The fixture only supplies the files, and a
// player lives for one test.
class Mixer : public testing::Test {
protected:
    storage::TemporaryDirectory folder;
    storage::Files files{folder.path(), storage::buildDirectory()};
};

TEST_F(Mixer, EverySoundOfTheTableIsSynthesisedAndPlays) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerPlayer player(files);
    constexpr Int kMusic = 2;
    const cfg::Tables tables(cfg::sampleDatabase());
    for (const cfg::music_D& row : tables.getCfgMsg<cfg::music_D>()) {
        // The row with key 2 is music and lies one folder above the effects. Looping keeps every
        // sound going until it is stopped.
        const Player::SoundId sound =
            player.play((row.key == kMusic ? "music/" : "music/effc/") + row.value, true, 0.3F);
        EXPECT_NE(sound, Player::kNoSound) << row.value;
        // There are more sounds than channels, so a stop that fails shows too.
        player.stop(sound);
    }
    EXPECT_EQ(player.play("music/none.wav", false, 1), Player::kNoSound);
}

TEST_F(Mixer, AnEffectStartedTwiceAtOnceIsNotLaidOnItself) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerPlayer player(files);
    const Player::SoundId gain = player.play("music/effc/gain.wav", false, 1);
    ASSERT_NE(gain, Player::kNoSound);
    // The second start hands back the id of the first, which has only just begun. Another file
    // gets an id of its own.
    EXPECT_EQ(player.play("music/effc/gain.wav", false, 1), gain);
    EXPECT_NE(player.play("music/effc/success.wav", false, 1), gain);
    // A looping sound is one that its caller stops again, so each gets its own.
    const Player::SoundId hum = player.play("music/effc/gain.wav", true, 1);
    EXPECT_NE(hum, gain);
    EXPECT_NE(player.play("music/effc/gain.wav", true, 1), hum);
}

/// Whether SDL runs that many threads for open sound devices, once a thread that has just started has named itself.
bool deviceThreadsAre(int expected) {
    // Looks up to 100 times, 10 ms apart, so a wrong count fails after about a second instead of
    // hanging.
    for (int wait = 0; wait < 100; ++wait) {
        int count = 0;
        for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
            std::string name;
            // A thread that ends during the walk leaves the name empty and is not counted.
            std::ifstream(thread.path() / "comm") >> name;
            count += name.starts_with("SDLAudio") ? 1 : 0;
        }
        if (count == expected) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

/// Waits for the device's thread to play the music past that point.
bool musicPasses(const MixerPlayer& player, double seconds) {
    // Gives up after about two seconds. No music at all counts as position 0.
    for (int wait = 0; wait < 200; ++wait) {
        if (player.musicSecondsPlayed().value_or(0) > seconds) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST_F(Mixer, WhilePausedTheDeviceIsClosedAndLoopsAndMusicGoOnWhereTheyWere) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerPlayer player(files);
    ASSERT_TRUE(deviceThreadsAre(1));
    player.playMusic("music/theme.wav");
    const Player::SoundId hum = player.play("music/theme.wav", true, 1);
    const Player::SoundId click = player.play("music/effc/click.wav", false, 1);
    ASSERT_NE(click, Player::kNoSound);
    // The loop starts just after the music, so once the music is past 0.2 s the loop is surely
    // past the 0.1 s that is asked for below.
    ASSERT_TRUE(musicPasses(player, 0.2));

    player.pause(true);
    EXPECT_TRUE(deviceThreadsAre(0));
    EXPECT_EQ(player.secondsPlayed(click), std::nullopt) << "it would be stale when heard";
    // While paused a one-off is refused, but a loop is accepted and waits at its beginning, to be
    // heard after the pause.
    EXPECT_EQ(player.play("music/effc/gain.wav", false, 1), Player::kNoSound);
    const Player::SoundId drone = player.play("music/effc/gain.wav", true, 1);
    EXPECT_EQ(player.secondsPlayed(drone), 0);
    const std::optional<double> music = player.musicSecondsPlayed();
    const std::optional<double> held = player.secondsPlayed(hum);
    ASSERT_GT(held, 0.1);
    // Longer than a step of the device, so a position that still moved would show in the two
    // comparisons that follow.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(player.musicSecondsPlayed(), music);
    EXPECT_EQ(player.secondsPlayed(hum), held);

    player.pause(false);
    EXPECT_TRUE(deviceThreadsAre(1));
    EXPECT_GE(player.secondsPlayed(hum), held) << "not from the start";
    // Waiting for the music to move on gives the device time to play, after which the loop must
    // have moved as well.
    EXPECT_TRUE(musicPasses(player, *music));
    EXPECT_GT(player.secondsPlayed(hum), held);
    player.stop(hum);
    EXPECT_EQ(player.secondsPlayed(hum), std::nullopt);
    EXPECT_NE(player.secondsPlayed(drone), std::nullopt);
    EXPECT_NE(player.play("music/effc/gain.wav", false, 1), Player::kNoSound);
}

TEST_F(Mixer, StaysSilentWithoutADevice) {
    // SDL has no driver of this name, so no device can be opened. Every call must still be
    // accepted, including a stop of kNoSound and a pause.
    setenv("SDL_AUDIODRIVER", "none", 1);
    MixerPlayer player(files);
    player.playMusic("music/theme.wav");
    player.setMusicVolume(0.5F);
    const Player::SoundId sound = player.play("music/effc/click.wav", true, 1);
    EXPECT_EQ(sound, Player::kNoSound);
    player.stop(sound);
    player.pause(true);
    EXPECT_EQ(player.play("music/effc/click.wav", true, 1), Player::kNoSound);
    player.pause(false);
    player.stopAll();
    EXPECT_TRUE(deviceThreadsAre(0));
}

}  // namespace
}  // namespace lair::audio
