#pragma once

#include <map>

#include "app/views/leftover/services/Service.h"

namespace lair::leftover {

/// A requisition's two requirements, which are rows of `junxu_D`.
struct Requisition {
    Int xqID = 0;   ///< the ordinary one
    Number wmID{};  ///< the perfect one
};

/// The requisitions, and the benefits that their level brings.
struct RequisitionStore : Service {
    virtual Requisition getjunxuMsg(Int /*index*/) const { return {}; }
    /// Whether a benefit holds, at the player's own requisition level unless another is given.
    virtual bool isOpenJunxuLev(Int /*benefit*/, Number /*level*/) const { return false; }
    /// A bonus as a fraction.
    virtual double isOpenJunxuSkill2(Int /*skill*/) const { return 0; }
    /// Hand-ins of each grade beyond the usual daily limit.
    virtual Int extraHandIns() const { return 0; }
};

/// The event that is running.
struct EventStore : Service {
    struct Event {
        Int hdCfgID = 0;
    };
    virtual Event getTbHDMsg() const { return {}; }
};

namespace QuestStatus {
inline constexpr Int offered = 0;
inline constexpr Int done = 2;
}  // namespace QuestStatus

/// The main quest and its dialogues.
struct QuestStore : Service {
    virtual Number getMainRWMsgCfgID() const { return {}; }
    virtual Int getMainRWMsgStatus() const { return QuestStatus::offered; }
    /// The row of `talk_D` that opens the dialogue of a stage.
    virtual Number getMainRWTalkIndex(Number /*map*/, Int /*stage*/) const { return {}; }
    virtual void setMainRWMsgTalkIndex(Int /*line*/) {}
    virtual void isFinishRW(Number /*line*/) {}
    virtual void isFinishRW2(Int /*goal*/) {}
};

struct Elf {
    Int cfgID = 0;
    Int star = 1;
};

struct ElfLevel {
    Int level = 0;
    double experience = 0;  ///< within the level
    double needed = 0;
};

/// The elves in the battle slots.
struct ElfStore : Service {
    virtual std::optional<Elf> getTbBatJLMsg(Int /*slot*/) const { return {}; }
    virtual ElfLevel mathBatLev(Int /*slot*/, Int /*experience*/) const { return {}; }
};

struct ElfRules : Service {
    /// The percentage by which the elves make a hero's level cheaper.
    virtual double isOpenSkill() const { return 0; }
};

struct Treasure {
    static constexpr Int kNotStarted = -1;
    static constexpr Int kFinished = 0;

    Int nStarTime = kNotStarted;  ///< else when the exploration began
    Number needTIme{};            ///< seconds; by default those of the grade
    Int levPJ = 1;                ///< grade
    Int addlevPJ = 0;             ///< raises of the grade in this exploration
    Int needTiliValue = 0;        ///< the stamina that each hero needs
    Int mapID = 0;                ///< row of `baozangName_D`
    Ids dropEqu{};
    Gains dropGoods{};   ///< what may be found
    Gains dropGoods2{};  ///< what was found besides
    Ids heroID{};
};

/// The treasures that heroes are sent to.
struct TreasureStore : Service {
    virtual std::map<Int, Treasure> getbaozangMsg() const { return {}; }
};

struct BlessingStore : Service {
    /// The row of `zhufu_D` behind a choice.
    virtual Int getzhufuMsg(Int /*choice*/) const { return 0; }
};

/// The cards that the player has bought.
struct Cards : Service {
    virtual bool isYueKaOpen30() const { return false; }
    virtual bool isYueKaOpen15() const { return false; }
};

struct MapStore : Service {
    virtual Int getCurMapKey() const { return 0; }
};

}  // namespace lair::leftover
