/*
 * Looks a sound number up in music_D and plays the file it names, if the stored switch for music
 * or for effects allows it. On Android the music is a looped sound, stopped through the id in
 * musicId_; elsewhere the player's own music calls carry it.
 */
#include "app/common/gameMusic.h"

#include "app/common/cfgMsg.h"
#include "cfg/music_D.h"
#include "config/Cfg.h"
#include "config/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace lair {
namespace {

// Until a choice has been stored, music counts as off and effects as on.
constexpr std::string_view kMusicSwitch = "bCanPlayMusic";
constexpr std::string_view kEffectSwitch = "bCanPlayEffect";
constexpr float kAndroidVolume = 0.3F;

}  // namespace

gameMusic::~gameMusic() {
    if (!currentMusic_.empty()) stopMusic();
}

void gameMusic::playMusic(Int musicId, bool reload) {
    if (!getBCanPlayMusic()) return stopMusic();
    const auto name = fileOf(musicId);
    // An unknown number leaves the current music playing.
    if (!name) return;
    const std::string file = "music/" + *name;
    if (file == currentMusic_ && !reload) return;

    stopMusic();
    currentMusic_ = file;
    if (app.g_Cfg->isAndroid()) {
        musicId_ = app.audio.play(file, true, kAndroidVolume);
    } else {
        app.audio.playMusic(file);
    }
}

// Leaves currentMusic_ as it is, so playMusic starts the same file again only with reload.
void gameMusic::stopMusic() {
    if (!app.g_Cfg->isAndroid()) return app.audio.stopMusic();
    // Clearing the id makes a second stop do nothing.
    if (musicId_) app.audio.stop(*std::exchange(musicId_, std::nullopt));
}

void gameMusic::playEffect(Int soundId) {
    // Tested here too, so that a muted call neither looks up the row nor logs a missing one.
    if (!getBCanPlayEffect()) return;
    if (const auto name = fileOf(soundId)) playEffect(*name);
}

void gameMusic::playEffect(std::string_view fileName) {
    if (!getBCanPlayEffect()) return;
    app.audio.play(concat("music/effc/", fileName), false, app.g_Cfg->isAndroid() ? kAndroidVolume : 1);
}

bool gameMusic::getBCanPlayMusic() const {
    return app.store.getBool(kMusicSwitch, false);
}

void gameMusic::setBCanPlayMusic(bool on) {
    app.store.setBool(kMusicSwitch, on);
    if (!on) stopMusic();
}

bool gameMusic::getBCanPlayEffect() const {
    return app.store.getBool(kEffectSwitch, true);
}

void gameMusic::setBCanPlayEffect(bool on) {
    app.store.setBool(kEffectSwitch, on);
}

std::optional<std::string> gameMusic::fileOf(Int soundId) const {
    if (const auto* row = app.g_cfgMsg->getCfgMsg<cfg::music_D>(soundId)) return row->value;
    app.log.cclog("music_D has no sound", soundId);
    return std::nullopt;
}

}  // namespace lair
