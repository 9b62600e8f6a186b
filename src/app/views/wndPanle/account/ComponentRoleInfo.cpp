/*
 * Fills the account panel with texts from three sources: the account data, the player's stored
 * values and the running counters. Everything is read once on opening, so the online time shown
 * does not run on while the panel stays open.
 */
#include "app/views/wndPanle/account/ComponentRoleInfo.h"

#include "app/control/baseConTrol.h"
#include "app/gData/tbMsg/countMsg.h"
#include "config/GameDataMgr.h"
#include "player/Player.h"
#include "public/define/ServerKeys.h"
#include "public/text/Concat.h"
#include "public/text/TimeText.h"

namespace lair {
namespace {

// Ties a text widget to its label and the counter shown after it; a further counter needs just
// another entry in the table below.
struct CounterLine {
    std::string_view child;
    std::string_view label;
    TBCountKEY counter;
};

constexpr CounterLine kCounterLines[] = {
    {"textSkillEnemy", "击杀数量：", TBCountKEY::killNum},
    {"textPet", "抓到宠物：", TBCountKEY::petNum},
    {"textEqu", "拾到装备：", TBCountKEY::euqNum},
    {"textCoin", "累计金币：", TBCountKEY::CoinNum},
    {"textCwDS", "宠物打书：", TBCountKEY::CwDS},
    {"textcwTl", "宠物提炼：", TBCountKEY::cwTl},
    {"textads", "播放广告：", TBCountKEY::ads},
};

}  // namespace

void ComponentRoleInfo::openWnd() {
    setMsgPanle();
}

void ComponentRoleInfo::setMsgPanle() {
    const auto& account = *app.g_GameDataMgr;
    child("textName").setText(concat("名字：", account.nickname));
    // An account id or creation time that is not set is shown as 0 or as the date for 0.
    child("textID").setText(concat("游戏ID：", account.userid.value_or(0)));
    child("textCreateTime").setText(concat("创建时间：", g_getTimeDate(account.create_time.value_or(0))));
    // Without a stored value the login count reads as 1 day.
    child("textLogin").setText(concat("登录游戏：", app.player->value(otherDBMsgID::loginDate, 1), "天"));
    child("textGametime")
        .setText(concat("游戏时间：", getStrTimeByS(static_cast<double>(app.g_baseConTrol->onlineTime))));
    for (const auto& line : kCounterLines) {
        child(line.child).setText(concat(line.label, app.g_countMsg->getTbCount(line.counter)));
    }
}

}  // namespace lair
