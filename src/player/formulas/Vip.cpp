/*
 * Derives the VIP level from a player's points and sums the benefits of the levels up to it;
 * nothing is stored, so new points take effect at the next call.
 */
#include "player/formulas/Vip.h"

#include "cfg/VIPLev_D.h"
#include "public/cfg/Tables.h"
#include "public/define/ServerKeys.h"
#include "public/define/TaskKeys.h"

namespace lair::formulas {

Int vipLevel(const cfg::Tables& tables, double points) {
    Int level = 0;
    while (level < tbGameConst::maxVip) {
        const auto* next = tables.getCfgMsg<cfg::VIPLev_D>(level + 1);
        if (!next) break;
        ++level;
        // The level is raised before its threshold is compared, so a row's `getMathExp` is where
        // that level ends. With thresholds 100 and 300, 99 points are level 1 and 100 are level 2.
        if (points < next->getMathExp) break;
    }
    return level;
}

double vipBenefit(const Subject& who, Int benefit) {
    const Int level = vipLevel(who.tables, who.player.vipPoints());
    double sum = 0;
    for (const auto& row : who.tables.getCfgMsg<cfg::VIPLev_D>()) {
        if (row.key >= 1 && row.key <= level && row.nTypeID == benefit) sum += row.value1;
    }
    return sum;
}

bool holdsCard(const Player& player, Int card) {
    return player.lifetimeCount(g_TaskStatisticsType::Achivement_AdsBuy, card) > 0;
}

bool holdsAdFreeCard(const Player& player) {
    return holdsCard(player, Card::adFree);
}

}  // namespace lair::formulas
