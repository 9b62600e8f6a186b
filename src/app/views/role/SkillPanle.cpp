/*
 * Shows the knowledge income and the role skills, and sends the requests that collect knowledge or
 * buy levels. Opening draws the texts, starts the income ticking through setBar2 and then fills
 * the list. Ticks are counted locally: the timer adds to secondsGathered_, and startTick redraws
 * both bars from it without asking the server. Presses that spend something check the price first
 * and then send a request; the handlers write no new level or amount themselves.
 */
#include "app/views/role/SkillPanle.h"

#include "app/common/cfgMsg.h"
#include "app/common/gArmature.h"
#include "app/common/scheduleTime.h"
#include "app/control/baseConTrol.h"
#include "app/gData/tbMsg/roleSkillMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "cfg/roleSkill_D.h"
#include "platform/ui/List.h"
#include "platform/ui/ProgressBar.h"
#include "player/formulas/Growth.h"
#include "public/define/Pictures.h"
#include "public/define/ServerKeys.h"
#include "public/text/Concat.h"
#include "public/text/TimeText.h"

namespace lair {
namespace {

constexpr Int kKnowledgeTag = 1;
constexpr double kFullBar = 100;

}  // namespace

void SkillPanle::initWnd() {
    onPress("btnGetXS",
            [this] { app.g_svSendMsgControl->request_getRoleSkillMsg(RoleSkillRequest::collectKnowledge); });
    onPress("btn50", &SkillPanle::raiseComprehension);
}

void SkillPanle::openWnd() {
    initTextPanle();
    setListPanle();
    app.g_baseConTrol->setItemCallback(g_resCfgId::xueshi, kId, kKnowledgeTag, child("textXueshi"));
    setXueshiText();
}

// Knowledge.

void SkillPanle::setXueshiText() {
    child("textXueshi").setText(getBigIntByStr2(app.player->resource(g_resCfgId::xueshi)).shortText);
}

void SkillPanle::initTextPanle() {
    const roleSkillMsg& skills = *app.g_roleSkillMsg;
    child("roleLevText").setText(concat("等级上限：", skills.getTFMaxlev(), "级"));
    child("gwLev").setText(concat("Lv.", app.player->comprehension()));
    child("res50").setText(getBigIntByStr2(skills.getGWLevUpNeedCoin().value).shortText);
    child("testTexts").setText(concat(skills.getXSDps().tickSeconds, "秒"));
    setBar2();
}

// Reads the time gathered so far once, draws it at once through startTick, and then adds one tick
// length each time the timer fires.
void SkillPanle::setBar2() {
    const formulas::KnowledgeIncome income = app.g_roleSkillMsg->getXSDps();
    child("n336").setText(concat("学识：+", income.perTick));
    secondsGathered_ = app.g_roleSkillMsg->getXSTimeOff().seconds;
    startTick();
    // The timer keeps the income it was started with, while startTick reads it anew. A changed
    // tick length therefore reaches the timer only when setBar2 runs again.
    scheduleTime::scheduleForever(rootLayout(), income.tickSeconds, guard([this, income] {
                                      rootLayout().transition("t0").play();
                                      secondsGathered_ += income.tickSeconds;
                                      startTick();
                                  }));
}

// Restarts "bar1", which fills over one tick, and sets "bar2" to the share of the largest store
// that has gathered.
void SkillPanle::startTick() {
    const formulas::KnowledgeIncome income = app.g_roleSkillMsg->getXSDps();
    auto& tick = child<ui::ProgressBar>("bar1");
    tick.setValue(0);
    tick.tweenTo(kFullBar, income.tickSeconds);

    const Int stored = std::max<Int>(roleSkillMsg::getTimeOffXSValue(secondsGathered_, income), 0);
    const Int full = roleSkillMsg::getTimeOffXSValue(app.g_roleSkillMsg->getMaxXSTimeOff(), income);
    // Rounds down to a tenth of a percent, so that 2 stored of 3 give floor(666.6) / 10 = 66.6 and
    // 100 is not reached early. A full store of 0 gives 0 instead of a division by zero.
    const double percent = full > 0 ? std::floor(stored * 1000.0 / full) / 10 : 0;
    child<ui::ProgressBar>("bar2").set(std::min(percent, kFullBar), kFullBar);
    child("textOffTime").setText("离线时间：" + getStrTimeByS(secondsGathered_));
}

void SkillPanle::raiseComprehension() {
    if (!app.g_baseConTrol->resEnough(g_resCfgId::coin, app.g_roleSkillMsg->getGWLevUpNeedCoin().value)) return;
    app.g_svSendMsgControl->request_getRoleSkillMsg(RoleSkillRequest::raiseComprehension);
}

// Skills.

void SkillPanle::setListPanle() {
    child<ui::List>("skillList").show(tbGameConst::SkillMaxNum, [this](Int index, ui::Widget& row) {
        // Rows carry the layer, counted from 1, so that findByData can later find the row of a
        // layer.
        row.setData(index + 1);
        setListItem(index + 1, &row);
    });
}

void SkillPanle::setListItem(Int layer, ui::Widget* row) {
    if (!row) row = child("skillList").findByData(layer);
    const roleSkillMsg& skills = *app.g_roleSkillMsg;
    const auto* skill = app.g_cfgMsg->getCfgMsg<cfg::roleSkill_D>(skills.skillId(layer));
    // The row is null when the layer is out of view, and a layer without a configured skill leaves
    // its row untouched.
    if (!row || !skill) return;

    const Int level = formulas::cappedRoleSkillLevel(ownSide(app), layer);
    const Int knowledge = skills.getCostXueshi(skill->key, level, layer);
    row->child("cell").setIcon(itemPicture(skill->key));
    row->child("textLayer").setVar("number", concat(layer));
    row->child("textName").setText(skill->name);
    row->child("textLev").setText(concat("Lv.", level));
    row->child("textDec").setText(skills.getSkillText(skill->key, level));
    row->child("textCostmp").setVisible(skill->costMp > 0);
    row->child("textCostmp").setText(concat("消耗魔法：", skills.getCostMp(skill->key, level)));
    row->child("textXueshiNeed").setText("学识：" + getBigIntByStr2(knowledge).shortText);
    // The handler keeps the price of the level drawn here, so the row has to be redrawn after a
    // level is gained for the next press to check the new price.
    onPress(row->child("btnLevUp"), [this, layer, knowledge] { raiseSkill(layer, knowledge); });
}

// Knowledge is checked before the other conditions, so a player who lacks both is stopped by the
// price. The animation starts once the request is sent, without waiting for an answer.
void SkillPanle::raiseSkill(Int layer, Int knowledge) {
    if (!app.g_baseConTrol->resEnough(g_resCfgId::xueshi, knowledge)) return;
    if (const auto objection = formulas::roleSkillObjection(ownSide(app), layer)) return toast(*objection);
    app.g_svSendMsgControl->request_getRoleSkillMsg(RoleSkillRequest::levelUp, layer);
    showAnima(layer);
}

void SkillPanle::showAnima(Int layer) {
    if (const ui::Widget* row = child("skillList").findByData(layer)) {
        app.g_gArmature->showArmatureByNums("FateSellAnimation", row->child("textName"),
                                            {.position = {36, -20}, .speed = 1.5});
    }
    playSound(sound::kSuccess);
}

}  // namespace lair
