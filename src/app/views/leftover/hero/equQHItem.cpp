/*
 * Runs the enhancement card and holds the rules behind it: the level limit, the price and the
 * value of a piece's skill attribute. Opening the card stores only the piece's id, and the drawing
 * steps look its record up again, so reopening with a result shows the new level. The button sends
 * a request; the result later comes in through the controller, which reopens the card and, on
 * success, runs the caller's stored action.
 */
#include "app/views/leftover/hero/equQHItem.h"

#include "app/common/gArmature.h"
#include "app/views/leftover/hero/EquipmentRows.h"
#include "cfg/att_D.h"
#include "cfg/zz_game_D.h"
#include "public/define/CfgIds.h"
#include "public/define/ServerKeys.h"
#include "public/number/Whole.h"
#include "public/text/Text.h"

namespace lair::leftover {
namespace {

constexpr Int kHigherLimitAffix = 7;
constexpr Int kHigherLimit = 15;
constexpr Int kStrongerSkillAffix = 8;
constexpr Int kAccessorySlot = 8;
constexpr Int kIronFactorSetting = 23;
constexpr Int kSkillValueBonus = 71;
constexpr Int kFirstValuelessSkill = 50001;

// These attributes are drawn on a page of their own with an icon, and the others as plain text.
bool isDamageSkill(Int attribute) {
    return attribute >= 40004 && attribute <= 40007;
}

}  // namespace

void equQHItem::openWnd(Int piece, Int result, Action action) {
    euqID_ = piece;
    if (show({.package = "a_mainSence", .component = "ComponentQHPanle", .layer = 18, .backdrop = {}})) {
        for (const auto* name : {"n354", "colseBtn"}) onPress(name, [this] { closeWnd(); });
    }
    qhResult(result);
    setEquPanle(1);
    setEquPanle(2);
    setResItem();
    initBtn();
    // An empty action leaves the stored one in place, because the card is reopened without one
    // after each try.
    if (action) QHcallback_ = std::move(action);
}

void equQHItem::closeWnd() {
    Overlay::closeWnd();
    QHcallback_ = nullptr;
}

void equQHItem::runAction() {
    // The action is copied first, since it may close the card, and that clears the stored one
    // while it would still be running.
    if (const Action action = QHcallback_) action(*this);
}

EquipmentRecord equQHItem::piece() const {
    const auto* record = env.g_equMsg->getequMsg(euqID_);
    // An unknown piece gives a blank record, so callers need no null check.
    return record ? *record : EquipmentRecord{};
}

Int equQHItem::getMAXEquQH() const {
    return piece().hecID == kHigherLimitAffix ? kHigherLimit : g_MAXEquQH;
}

Int equQHItem::mathQianghuaCost(Int level) const {
    const double factor = toNumber(config<cfg::zz_game_D>(kIronFactorSetting).value).value_or(0);
    // The price is for reaching the next level, rounded up: at level 4 with a factor of 1.5, 5 ×
    // 1.5 = 7.5 costs 8. A setting that is not a number counts as 0.
    return ceilToInt((static_cast<double>(level) + 1) * factor);
}

void equQHItem::qhResult(Int result) const {
    const ArmaturePlay centre{.position = {348, 840}};
    setPage("c3", result);
    if (result == Enhancement::succeeded) {
        rootLayout().transition("t4").play();
        app.g_gArmature->showArmature("FuncShowExplode", rootLayout(), centre);
    }
    if (result == Enhancement::failed) app.g_gArmature->showArmature("FateSellAnimation", rootLayout(), centre);
    rootLayout().transition("t5").play();
}

/// Side 1 shows the present level and side 2 the next.
void equQHItem::setEquPanle(Int side) const {
    const EquipmentRecord record = piece();
    const auto& kind = equipmentRow(app, record.cfgID);
    // The next level stops at the limit: a piece at +9 shows 9 and 10, while one at its limit
    // shows the same level on both sides.
    const Int level = std::min(record.qhLev + side - 1, getMAXEquQH());
    ui::Widget& panel = child("euqPanle", side);
    panel.child("euqName").setText(kind.name);
    panel.child("qhLev").setText(concat("+", level));
    env.cells->setWorldEqu(panel.child("iconItem"), euqID_);

    const auto value =
        env.g_equConTrol->mathEquSkillValue(kind.isSkill, level, record.curLev, record.yanse, record.hecID);
    const auto& attribute = config<cfg::att_D>(value ? kind.isSkill : 0);
    const bool damage = isDamageSkill(kind.isSkill);
    panel.setPage("c1", damage);
    panel.child(damage ? "skillAttHurt" : "skillText")
        .setText(value ? g_inalienContentByTbNumber(attribute.dec, "x", {*value}, kValueColour) : "无");
    if (damage) panel.child("skillAttHurticon").setIcon(env.pictures->getTaoZhuangIcon(attribute.icon));
}

void equQHItem::setResItem() const {
    child("resItem").setText(concat(mathQianghuaCost(piece().qhLev)));
    child("resItem0").setText(concat(env.g_goodsMsg->getGoodsMsg(GoodsId::heroRefinedIron)));
}

void equQHItem::initBtn() const {
    for (const auto* name : {"resItem", "btn"}) child(name).setVisible(piece().qhLev < getMAXEquQH());
    onPress("btn", [this] {
        // The level and the stock are read at the press, so the check uses the present price
        // rather than the one from when the card was drawn.
        if (env.g_goodsMsg->getGoodsMsg(GoodsId::heroRefinedIron) < mathQianghuaCost(piece().qhLev))
            return toast("精铁不足");
        env.requests->request_getGoodsMsg(GoodsRequest::enhance, euqID_, {});
    });
}

std::optional<double> equConTrol::mathEquSkillValue(Int attribute, Int enhancement, Int level, Int quality,
                                                    Int affix) const {
    if (attribute <= 0 || attribute >= kFirstValuelessSkill) return {};
    const auto& row = env.app.g_cfgMsg->rowOrBlank<cfg::att_D>(attribute);
    // Quality multiplies the whole growth but not the base. With base 10, value1 2, ration 1,
    // level 5, enhancement 4 and quality 3, growth is 10 + 3 = 13 and the value 10 + 39 = 49.
    const double growth = static_cast<double>(level) * row.value1 + static_cast<double>(enhancement - 1) * row.ration;
    const double value = row.baseValue + growth * static_cast<double>(quality);
    // A negative answer counts as no bonus. The bonuses are added before multiplying, so 0.25 and
    // the affix's 0.5 make a factor of 1.75.
    const double requisition = std::max(env.g_junxuMsg->isOpenJunxuSkill2(kSkillValueBonus), 0.0);
    return value * (1 + requisition + (affix == kStrongerSkillAffix ? 0.5 : 0));
}

void equConTrol::equQHContorlRe(Int piece, Int result) const {
    const auto* record = env.g_equMsg->getequMsg(piece);
    if (!record) return;
    if (equipmentRow(env.app, record->cfgID).nType == kAccessorySlot) {
        env.app.g_action->ts_vorn_antion("饰品部位装备无法强化", {.testIndex = kUpperToastRow});
        return;
    }
    env.g_equQHItem->openWnd(piece, result);
    // The card is reopened first, so the action runs on a card that already shows the new result.
    if (result == Enhancement::succeeded) env.g_equQHItem->runAction();
}

}  // namespace lair::leftover
