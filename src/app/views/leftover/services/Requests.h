#pragma once

#include <functional>

#include "app/views/leftover/services/Service.h"
#include "platform/core/Lifetime.h"

namespace lair::leftover {

struct HeroMessage {
    Int nType = 0;
    Number hero{};
    Number cfgID{};
    Number slot{};
    Number skill{};
    Ids points{};
};

namespace HeroRequest {
inline constexpr Int levelUp = 1;       ///< without a slot
inline constexpr Int takeSkillOff = 1;  ///< with one
inline constexpr Int equipSkill = 2;
inline constexpr Int spendPoints = 5;
inline constexpr Int resetPoints = 6;
inline constexpr Int inlayRune = 7;
inline constexpr Int removeRune = 8;
inline constexpr Int wearSavedSet = 11;
inline constexpr Int clearSavedSet = 12;
inline constexpr Int restoreStamina = 14;
}  // namespace HeroRequest

namespace GoodsRequest {
inline constexpr Int fetches[] = {2, 3, 4};
inline constexpr Int enhance = 12;
inline constexpr Int fetchPieces = 13;
}  // namespace GoodsRequest

namespace QuestRequest {
inline constexpr Int accept = 2;
inline constexpr Int lineRead = 3;
inline constexpr Int claim = 10;
}  // namespace QuestRequest

namespace DispatchRequest {
inline constexpr Int send = 2;
inline constexpr Int raiseGrade = 3;
inline constexpr Int finishNow = 4;
inline constexpr Int claim = 5;
inline constexpr Int timeUp = 7;
}  // namespace DispatchRequest

/// The requests for which the protocol has no messages.
struct Requests : Service {
    using BattleAnswer = std::function<void(const Gains& drops, Int heroExperience)>;

    virtual void request_getHeroMsg(const HeroMessage&) {}
    virtual void request_getGoodsMsg(Int /*nType*/, Number /*piece*/, const Ids& /*pieces*/) {}
    virtual void request_batIndex(Int /*nType*/, Int /*unit*/, Int /*slot*/, const Ids& /*selection*/,
                                  const std::optional<Ids>& /*automaticPick*/) {}
    virtual void request_skillBag(Callback /*answered*/) {}
    virtual void request_junxuMsg(Int /*nType*/, Int /*grade*/, Int /*index*/, Int /*id*/) {}
    virtual void request_mainRW(Int /*nType*/, Int /*id*/) {}
    virtual void request_batAISet(Int /*type*/, Int /*choice*/) {}
    virtual void request_geJinglingMsg(Int /*nType*/, const Ids& /*synthesis*/) {}
    virtual void request_BZContorl(Int /*nType*/, Int /*treasure*/, const Ids& /*heroes*/) {}
    virtual void request_getZhufuMsg(Int /*choice*/, Int /*count*/) {}
    virtual void request_mapInfo(Int /*nType*/, Int /*map*/, const Ids& /*heroes*/, BattleAnswer) {}
    virtual void request_mapMsg(Int /*nType*/, Number /*value*/) {}
};

}  // namespace lair::leftover
