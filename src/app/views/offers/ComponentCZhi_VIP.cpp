/*
 * Draws the VIP level with its progress bar, and a list of level rewards that grows in stages of
 * ten. setLevMsg stores the level in lev_, and the list, the row states and the claim check all
 * rely on that value, so it has to run first. Whether a reward was taken is read from the player's
 * lifetime counts each time.
 */
#include "app/views/offers/ComponentCZhi_VIP.h"

#include "app/common/cfgMsg.h"
#include "app/common/gArmature.h"
#include "app/control/gNodeConTrol.h"
#include "app/control/getNameConTrol.h"
#include "app/gData/tbMsg/viplevMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "cfg/VIPLev_D.h"
#include "platform/ui/List.h"
#include "platform/ui/ProgressBar.h"
#include "public/define/ServerKeys.h"
#include "public/define/TaskKeys.h"
#include "public/text/Concat.h"

namespace lair {
namespace {

/// The list opens so many levels at a time.
constexpr Int kLevelsPerStage = 10;

/// The pages of a row's "c1".
enum RowState { kClaimed = 0, kClaimable = 1, kLocked = 3 };

}  // namespace

void ComponentCZhi_VIP::openWnd() {
    setLevMsg();
    setList();
}

void ComponentCZhi_VIP::setLevMsg() {
    lev_ = app.g_viplevMsg->mathRoleVIPlev();
    const double points = app.player->vipPoints();
    const Int nextAt = app.g_cfgMsg->rowOrBlank<cfg::VIPLev_D>(lev_).getMathExp;
    child("textLev").setText(concat("V", lev_));
    child<ui::ProgressBar>("barVip").set(points, nextAt);

    ui::Widget& next = child("textNext");
    // At the top level there is no next one, so this returns before the points still missing are
    // worked out.
    if (lev_ >= tbGameConst::maxVip) return next.setText("已满级");
    next.setVar("value", concat(nextAt - points));
    next.setVar("next", concat(lev_ + 1));
}

void ComponentCZhi_VIP::setList() {
    // Rounds up to whole stages: level 7 gives 1 stage and 10 rows, level 11 gives 2 and 20 rows,
    // and level 0 gives none. The cap stops the last stage from running past maxVip.
    const Int stages = (lev_ + kLevelsPerStage - 1) / kLevelsPerStage;
    const Int shown = std::min(stages * kLevelsPerStage, tbGameConst::maxVip);
    child<ui::List>("ryList").show(shown, [this](Int index, ui::Widget& row) {
        row.setData(index + 1);
        setListItem(&row, index + 1);
    });
}

void ComponentCZhi_VIP::setListItem(ui::Widget* row, Int level) {
    if (!row) row = rowOf(level);
    if (!row) return;
    const auto& vip = app.g_cfgMsg->rowOrBlank<cfg::VIPLev_D>(level);
    row->child("title").setText(concat("V", level, ":", vip.vipDec1));
    setQualityText(row->child("textReWard"), vip.vipDec2, app.g_getNameConTrol->getAllMsg(vip.goodsID).quality);
    app.g_gNodeConTrol->setItemCell(row->child("cell"), vip.goodsID);
    // The level is tested first, so a row above lev_ is locked whatever its claim count.
    row->setPage("c1", level > lev_ ? kLocked : claimed(level) ? kClaimed : kClaimable);
    onPress(row->child("btnGet"), [this, level] { claim(level); });
}

// With the level's row out of view, neither the animation nor the sound plays.
void ComponentCZhi_VIP::showAnima(Int level) {
    ui::Widget* row = rowOf(level);
    if (!row) return;
    app.g_gArmature->showArmatureByNums("FateSellAnimation", row->child("textReWard"),
                                        {.position = {36, 0}, .speed = 1.5});
    playSound(sound::kSuccess);
}

void ComponentCZhi_VIP::claim(Int level) {
    // The handler is set on rows in every state, so the conditions are tested again before the
    // request is sent.
    if (level > lev_ || claimed(level)) return;
    app.g_svSendMsgControl->request_msgString(ValueRequest::claimVipReward, {}, level);
}

bool ComponentCZhi_VIP::claimed(Int level) const {
    return app.player->lifetimeCount(g_TaskStatisticsType::Achivement_VipGet, level) > 0;
}

ui::Widget* ComponentCZhi_VIP::rowOf(Int level) const {
    return child("ryList").findByData(level);
}

}  // namespace lair
