// Area: platform
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <thread>

#include "cfg/music_D.h"
#include "platform/audio/MixerPlayer.h"
#include "platform/storage/BuildDirectory.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryDirectory.h"
#include "public/cfg/Tables.h"

namespace lair::audio {
namespace {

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
    EXPECT_EQ(player.play("music/effc/gain.wav", false, 1), gain);
    EXPECT_NE(player.play("music/effc/success.wav", false, 1), gain);
    // A looping sound is one that its caller stops again, so each gets its own.
    const Player::SoundId hum = player.play("music/effc/gain.wav", true, 1);
    EXPECT_NE(hum, gain);
    EXPECT_NE(player.play("music/effc/gain.wav", true, 1), hum);
}

TEST_F(Mixer, WhilePausedOnlyLoopsStartAndTheyGoOnWhenResumed) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerPlayer player(files);
    player.playMusic("music/theme.wav");
    std::this_thread::sleep_for(
        std::chrono::milliseconds(5));  // The mixer stamps a pause with the clock, and takes a stamp of 0 for none.
    player.pause(true);
    EXPECT_EQ(player.play("music/effc/gain.wav", false, 1), Player::kNoSound) << "it would be stale when heard";
    const Player::SoundId hum = player.play("music/effc/gain.wav", true, 1);
    EXPECT_NE(hum, Player::kNoSound);
    EXPECT_EQ(Mix_Paused(-1), 1);
    EXPECT_EQ(Mix_PausedMusic(), 1);

    player.pause(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_EQ(Mix_Playing(-1), 1);
    player.stop(hum);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_NE(player.play("music/effc/gain.wav", false, 1), Player::kNoSound);
}

TEST_F(Mixer, StaysSilentWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    MixerPlayer player(files);
    player.playMusic("music/theme.wav");
    player.setMusicVolume(0.5F);
    const Player::SoundId sound = player.play("music/effc/click.wav", true, 1);
    EXPECT_EQ(sound, Player::kNoSound);
    player.stop(sound);
    player.stopAll();
}

}  // namespace
}  // namespace lair::audio
