/*
 * Works out the coins for a hero's level and decides whether the hero may gain one. The same check
 * serves a quiet query and a real purchase, which differ only in messages and in the request sent.
 */
#include "app/views/leftover/hero/heroConTrol.h"

#include "app/common/_action.h"
#include "app/common/cfgMsg.h"
#include "app/control/baseConTrol.h"
#include "cfg/roleLev_D.h"
#include "public/define/ServerKeys.h"
#include "public/number/Whole.h"

namespace lair::leftover {
namespace {

constexpr Int kThriftTalent = 111;
constexpr Int kThriftRequisitionSkill = 41;

}  // namespace

Int heroConTrol::mathheroLevUpCoin(Int hero, Number level) const {
    const auto& row = env.app.g_cfgMsg->rowOrBlank<cfg::roleLev_D>(level.value_or(env.g_heroMsg->getHeroLev(hero)));
    // The reductions add up instead of compounding: shares of 0.25, 0.125 and 0.125 turn 1000
    // coins into 500. The requisition share is used as it is, without the division by 100.
    const double share = 1 - env.heroRules->isOpenTianfu(kThriftTalent) / 100 -
                         env.g_jinglingConTrol->isOpenSkill() / 100 -
                         env.g_junxuMsg->isOpenJunxuSkill2(kThriftRequisitionSkill);
    return floorToInt(static_cast<double>(row.getExp) * share);
}

bool heroConTrol::heroLevUp(Int hero, bool silent) const {
    const auto refuse = [&](std::string_view reason) {
        if (!silent) env.app.g_action->ts_vorn_antion(reason);
        return false;
    };
    // No value and a positive value both refuse; only zero or less lets the hero through.
    const Number missing = env.g_heroMsg->getHeroJihuo(hero);
    if (!missing || *missing > 0) return refuse("英雄未激活");
    if (!env.app.g_baseConTrol->resEnough(g_resCfgId::coin, mathheroLevUpCoin(hero), silent)) return false;
    if (env.g_heroMsg->getHeroLev(hero) >= maxHeroLev) return refuse("英雄已满级");
    if (!silent) env.requests->request_getHeroMsg({HeroRequest::levelUp, hero});
    return true;
}

}  // namespace lair::leftover
