#pragma once

#include <string_view>

#include "app/views/leftover/services/Service.h"

namespace lair::leftover {

struct SlotSkill {
    Int level = 1;
    Int experience = 0;  ///< within the level
    Int baseLevel = 1;
};

/// The units that the player takes into a battle, and what they did there.
struct BattleUnits : Service {
    virtual SlotSkill getbaseBatMsgSkillMsg(Int /*unit*/, Int /*slot*/) const { return {}; }
    /// The role id of the first or second hero; 0 for none.
    virtual Int getbaseBatMsgHero(Int /*number*/) const { return 0; }
    virtual Int getTbBatCountMsg(std::string_view /*counter*/) const { return 0; }
};

/// The battle that is being fought, or was fought last.
struct RunningBattle : Service {
    struct Info {
        Int startTime = 0;
    };
    struct Hero {
        Int cfgID = 0;
    };
    virtual std::optional<Info> getMapBatInfo() const { return {}; }
    virtual Hero getHeroBaseInfo(Int /*number*/) const { return {}; }
    virtual Int getBatTime() const { return 0; }
    /// The heroes that were chosen for it; 0 for an empty place.
    virtual Ids getbatHeroMsg() const { return {}; }
};

struct BossBattle : Service {
    /// A speed as the player is shown it.
    virtual double mathSpeed(double speed) const { return speed; }
};

/// Starts and clears battles.
struct BattleController : Service {
    virtual void cleanBatDB() {}
    virtual void getBatDBMsg(Int /*map*/) {}
    virtual void startBattleContorl(Int /*kind*/, Int /*tag*/) {}
};

/// Prices and sets up the battles of maps and dungeons.
struct BattleFactory : Service {
    // Of the last battle.
    Int batType = 0;
    Int batIDTag = 0;

    virtual void batBtnContorl(Int /*map*/) {}
    virtual void batBtnContorl_fuben(Int /*dungeon*/) {}
    /// Sweeps a dungeon once.
    virtual void test_BatContorl(Int /*dungeon*/) {}
    /// The stamina that an equipment dungeon costs.
    virtual Int getFBEquTl(Int /*dungeon*/) const { return 0; }
    /// Whether the player has the stamina for a dungeon.
    virtual bool getFubenNeedTiLi(Int /*dungeon*/) const { return false; }
    virtual Int getNextFubenID(Int map) const { return map; }
    virtual Int saodangFreeNum() const { return 3; }
};

/// How the heroes fight when left alone.
struct AiSettings : Service {
    /// The automatic mode opens beyond this map.
    Int g_AIMap2 = 3;

    /// 0 while nothing is chosen.
    virtual Int getbatAISetMsg(Int /*type*/) const { return 0; }
    virtual void setTbAISetMsg2(Int /*type*/, Int /*choice*/) {}
    virtual void setISAI(Int /*on*/) {}
    virtual void setBtn000(Int /*on*/) {}
    virtual void setBtn111(Int /*off*/) {}
};

}  // namespace lair::leftover
