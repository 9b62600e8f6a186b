#pragma once

#include "platform/core/Int.h"

namespace lair {

/// The kinds of task.
namespace g_TaskType {
inline constexpr Int Daily = 1;
inline constexpr Int Achivement = 2;
inline constexpr Int Level = 3;
inline constexpr Int FirstReward = 4;
}  // namespace g_TaskType

/// Ids of the counters that the server keeps: `Daily_` ones start anew each day, `Achivement_` ones never do.
namespace g_TaskStatisticsType {
inline constexpr Int Daily_Login = 1;
inline constexpr Int Daily_CostTili = 2;  ///< stamina spent
inline constexpr Int Daily_zsAdsNum = 3;  ///< ads watched
inline constexpr Int Daily_tiliNum = 4;
inline constexpr Int Daily_reoladShopNum = 5;
inline constexpr Int Daily_buyTl = 6;          ///< stamina purchases
inline constexpr Int Daily_reloadShopNum = 7;  ///< shop refreshes
inline constexpr Int Daily_shopFreeNum = 8;
inline constexpr Int Daily_renwu20D = 50;
inline constexpr Int Daily_renwu21D = 51;
inline constexpr Int Daily_renwu22D = 52;
inline constexpr Int Daily_renwu23D = 53;
inline constexpr Int Daily_rwFinishNum = 54;     ///< daily tasks finished
inline constexpr Int Daily_getFinishNum = 55;    ///< daily task rewards claimed
inline constexpr Int Daily_adsBaozhangNum = 63;  ///< treasure ads
inline constexpr Int Daily_adsXingLianNum = 64;
inline constexpr Int Daily_dianzanRankNums = 65;  ///< likes given in the rank list
inline constexpr Int Daily_tlADs = 66;
inline constexpr Int Daily_ReloadNum = 67;
inline constexpr Int Daily_qianDaoBuNum = 68;      ///< sign-ins made up for
inline constexpr Int Daily_baozangDoubleNum = 69;  ///< treasures doubled
inline constexpr Int Daily_DaoyuGetNum = 70;       ///< island grabs
inline constexpr Int Daily_DaoyuGetAdsNum = 71;    ///< refills of the island grabs
inline constexpr Int DaoyuGetAdsNum = Daily_DaoyuGetAdsNum;
inline constexpr Int Daily_lilianAdsNum = 72;  ///< daily tasks swapped
inline constexpr Int Daily_jxPT = 73;
inline constexpr Int Daily_jxWM = 74;
inline constexpr Int Daily_saodangFreeNum = 75;
inline constexpr Int Daily_mathlev = 500;  ///< daily counters from here on are kept by level
inline constexpr Int Daily_killBoss = 501;
inline constexpr Int Daily_CzhiReward = 504;   ///< free claims, by offer
inline constexpr Int Daily_DaoyuReward = 505;  ///< rewards taken, by kind of island

inline constexpr Int Achivement_bat = 1;  ///< battles won
inline constexpr Int Achivement_LoginDate = 2;
inline constexpr Int Achivement_adsNums = 3;
inline constexpr Int Achivement_fenxNum = 4;    ///< shares
inline constexpr Int Achivement_QQNum = 5;      ///< community groups joined
inline constexpr Int Achivement_skillBoss = 6;  ///< raid leaders killed
inline constexpr Int Achivement_7DayLogin = 7;
inline constexpr Int Achivement_7DayLoginReward = 8;
inline constexpr Int Achivement_adsRewar = 9;
inline constexpr Int Achivement_playerLev = 10;
inline constexpr Int Achivement_playerExp = 11;
inline constexpr Int Achivement_batReward = 12;
inline constexpr Int Achivement_logType = 13;
inline constexpr Int Achivement_qiandao = 14;  ///< today's day of the sign-in calendar
inline constexpr Int Achivement_ADSTime = 15;  ///< time of the last free claim, by offer
inline constexpr Int Achivement_AdsBuy = 16;   ///< cards bought, by card
inline constexpr Int Achivement_VipGet = 17;   ///< rewards claimed, by VIP level
inline constexpr Int Achivement_adsRoleNum = 18;
inline constexpr Int Achivement_buyBagNum = 19;
inline constexpr Int Achivement_getZZReward = 20;
inline constexpr Int Achivement_newPlayer = 21;
inline constexpr Int Achivement_reloadAtt = 22;
inline constexpr Int Achivement_mathlev = 1000;

/// The counter of daily task 1 to 23. The first two share their ids with the shop's counters.
constexpr Int Daily_renwu(Int task) {
    return task + 6;
}
}  // namespace g_TaskStatisticsType

}  // namespace lair
