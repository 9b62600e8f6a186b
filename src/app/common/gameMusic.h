#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/common/Frame.h"
#include "platform/audio/Player.h"
#include "platform/core/Int.h"

namespace lair {

/// The rows of `music_D` that the code asks for by name.
namespace sound {
inline constexpr Int kDefault = 1;
inline constexpr Int kGameMusic = 2;
inline constexpr Int kGain = 13;
inline constexpr Int kButton = 16;
inline constexpr Int kLatch = 18;  ///< A lock or a rune clicks into place.
inline constexpr Int kDefeat = 23;
inline constexpr Int kVictory = 24;
inline constexpr Int kMoreRoom = 25;
inline constexpr Int kFirstDeathCry = 26;
inline constexpr Int kLastDeathCry = 32;
inline constexpr Int kDecompose = 38;
inline constexpr Int kSocket = 39;
inline constexpr Int kPrize = 44;
inline constexpr Int kReveal = 70;
inline constexpr Int kSuspense = 71;
inline constexpr Int kSuccess = 73;
inline constexpr Int kEquip = 74;
}  // namespace sound

/// Plays the music and the sound effects of `music_D`, under two switches that the device remembers.
class gameMusic {
public:
    explicit gameMusic(const Frame& context) : app(context) {}
    gameMusic(const gameMusic&) = delete;
    gameMusic& operator=(const gameMusic&) = delete;
    /// Stops the music, so that the next login does not start a second one over it.
    ~gameMusic();

    /// Loops a music. The current one is started anew only with `reload`.
    void playMusic(Int musicId, bool reload = false);
    void stopMusic();
    const std::string& getCurMusicName() const { return currentMusic_; }
    void setCurMusicName(std::string file) { currentMusic_ = std::move(file); }

    void playEffect(Int soundId = sound::kDefault);
    void playEffect(std::string_view fileName);

    bool getBCanPlayMusic() const;
    void setBCanPlayMusic(bool on);
    bool getBCanPlayEffect() const;
    void setBCanPlayEffect(bool on);

private:
    std::optional<std::string> fileOf(Int soundId) const;

    const Frame& app;
    std::string currentMusic_;
    /// Android plays the music as one sound among the others.
    std::optional<audio::Player::SoundId> musicId_;
};

}  // namespace lair
