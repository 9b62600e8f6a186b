/*
 * Finds the clip row for a skill, places the clip by the row's start type, and plays it once with
 * its sound. The sound can also be played without the clip.
 */
#include "app/views/item/SkillClips.h"

#include "app/common/cfgMsg.h"
#include "app/common/gameMusic.h"
#include "cfg/animaEffct_D.h"
#include "cfg/petSkill_D.h"
#include "cfg/roleSkill_D.h"
#include "platform/anim/Library.h"

namespace lair {
namespace {

// Ids from here up are looked up as role skills, lower ones as pet skills.
constexpr Int kFirstRoleSkill = 95000001;

enum StartType : Int { kOnTarget = 0, kOnCaster = 1, kOnField = 3 };
constexpr Vec2 kEnemiesHalf{200, 544};
constexpr Vec2 kPlayersHalf{200, 880};

Vec2 placeOf(const cfg::animaEffct_D& row, const SkillCast& cast) {
    const Vec2 offset{static_cast<float>(row.posx), static_cast<float>(row.posy)};
    switch (row.startType) {
        case kOnTarget: return cast.target + offset;
        case kOnCaster: return cast.caster + offset;
        // The clip covers the side that is hit: the player's own cast starts from y 544, so a
        // `posy` of -20 puts it at 524.
        case kOnField: return (cast.byPlayer ? kEnemiesHalf : kPlayersHalf) + offset;
        default: return {};
    }
}

}  // namespace

Int clipOfSkill(const Frame& app, Int skillId) {
    if (skillId >= kFirstRoleSkill) return app.g_cfgMsg->rowOrBlank<cfg::roleSkill_D>(skillId).anima1;
    return app.g_cfgMsg->rowOrBlank<cfg::petSkill_D>(skillId).anima1;
}

void playSkillClip(const Frame& app, scene::Node& layer, Int clipId, const SkillCast& cast) {
    const auto* row = app.g_cfgMsg->getCfgMsg<cfg::animaEffct_D>(clipId);
    if (!row) return;
    anim::Armature& clip = layer.addChild(app.animations.create("Res_skill_effect/" + row->name));
    clip.setPosition(placeOf(*row, cast));
    // A scale of 0 in the row means none is given, and the clip keeps its own.
    if (row->scale != 0) clip.setScale(static_cast<float>(row->scale));
    clip.playOnceAndRemove();
    playSkillSound(app, clipId);
}

void playSkillSound(const Frame& app, Int clipId) {
    const auto* row = app.g_cfgMsg->getCfgMsg<cfg::animaEffct_D>(clipId);
    // Rows with no positive sound number are silent.
    if (row && row->musicEff > 0) app.g_gameMusic->playEffect(row->musicEff);
}

}  // namespace lair
