/*
 * Gathers pointers to the rule controllers on top of `Records`, so that a class needs only one
 * reference to reach them and the records below. Forward declarations are enough because only
 * pointers are held; a source that calls a controller includes that controller's header itself.
 */
#pragma once

#include "app/gData/tbMsg/Records.h"

namespace lair {

class iconConTrol;
class getNameConTrol;
class baseConTrol;
class taskConTrol;
class gNodeConTrol;
class roleAttConTrol;
class mathConTrol;
class zbContorl;
class tianfuConTrol;
class RewardedAds;
class newGuide;
class batTbMsg;
class batMath;
class batContorl;
class batRoleSkillContorl;
class batPetSkillContorl;
class batBOSSSkillContorl;
class Treasury;
class BattleView;
class batTbMsgPK;
class batMathPK;
class batContorlPK;
class batRoleSkillContorlPK;
class batPetSkillContorlPK;

/// The context of the rules' floor.
struct Rules : Records {
    // The pointers start as null and the controllers use them without a test, so each must be set
    // before the first call that needs it. Classes such as `RewardedAds` keep a reference to this
    // struct, not a copy, and so see pointers that are set after their construction.
    iconConTrol* g_iconConTrol = nullptr;
    getNameConTrol* g_getNameConTrol = nullptr;
    baseConTrol* g_baseConTrol = nullptr;
    taskConTrol* g_taskConTrol = nullptr;
    gNodeConTrol* g_gNodeConTrol = nullptr;
    roleAttConTrol* g_roleAttConTrol = nullptr;
    mathConTrol* g_mathConTrol = nullptr;
    zbContorl* g_zbContorl = nullptr;
    tianfuConTrol* g_tianfuConTrol = nullptr;
    RewardedAds* rewardedAds = nullptr;
    newGuide* g_newGuide = nullptr;

    // The dungeon battle.
    batTbMsg* g_batTbMsg = nullptr;
    batMath* g_batMath = nullptr;
    batContorl* g_batContorl = nullptr;
    batRoleSkillContorl* g_batRoleSkillContorl = nullptr;
    batPetSkillContorl* g_batPetSkillContorl = nullptr;
    batBOSSSkillContorl* g_batBOSSSkillContorl = nullptr;
    Treasury* treasury = nullptr;
    BattleView* battleView = nullptr;

    // The island duel.
    batTbMsgPK* g_batTbMsgPK = nullptr;
    batMathPK* g_batMathPK = nullptr;
    batContorlPK* g_batContorlPK = nullptr;
    batRoleSkillContorlPK* g_batRoleSkillContorlPK = nullptr;
    batPetSkillContorlPK* g_batPetSkillContorlPK = nullptr;
};

}  // namespace lair
