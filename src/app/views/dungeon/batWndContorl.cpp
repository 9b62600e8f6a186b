/*
 * Carries the battle's calls over to the field window, the raiders and the effect lists. `drawOn`
 * has to come first, since `field_` is null until then. The methods that the battle calls here
 * test `isOnTop` before they touch the field and simply drop what comes while it is covered. A
 * check on each frame notices the field's return and runs `redraw`, which makes up for the dropped
 * calls.
 */
#include "app/views/dungeon/batWndContorl.h"

#include "app/control/bat/BattleSettings.h"
#include "app/control/bat/batContorl.h"
#include "app/control/bat/batTbMsg.h"
#include "app/views/dungeon/B_FbBat.h"
#include "app/views/dungeon/ComponentFubenPanle.h"
#include "app/views/dungeon/RaiderSpeech.h"
#include "app/views/item/EffectList.h"
#include "platform/core/Random.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Clip.h"
#include "platform/ui/Packages.h"
#include "player/Player.h"
#include "public/define/Vocabulary.h"
#include "public/text/Concat.h"

namespace lair {

using namespace batUnitIndex;

void batWndContorl::drawOn(B_FbBat& field) {
    field_ = &field;
    initItemPool();
    app.battleView = this;
    // The frame call is tied to the root layout's lifetime and guarded by the field's, because
    // `followTopWindow` works through `field_`.
    app.stage.everyFrame(field.rootLayout().lifetime(), field.lifetime().guard([this](double) { followTopWindow(); }));
}

void batWndContorl::gotoFuben(Int dungeon) {
    app.g_batContorl->initGameMsg();
    app.g_WndMgr->openWnd<B_FbBat>();
    if (const std::string_view name = g_fbName[dungeon]; !name.empty()) {
        app.g_action->ts_vorn_antion(concat("进入副本", name), {.testIndex = 0});
    }
}

// Being covered.

bool batWndContorl::isOnTop() const {
    // A minimised window shows nothing, so it is as good as covered until it comes back.
    return !app.stage.minimised() && app.g_WndMgr->getTopWndID() == B_FbBat::kId;
}

void batWndContorl::followTopWindow() {
    // `watched_` is the answer of the last change and starts as false, so the first frame with the
    // field on top counts as a return and brings the first full drawing.
    if (watched_ == isOnTop()) return;
    watched_ = !watched_;
    setIdleMotion(watched_);
    if (watched_) redraw();
}

void batWndContorl::setIdleMotion(bool on) {
    // Each child of "ambience" has to be a clip: the cast is to a reference and throws on anything
    // else.
    for (const auto& clip : field_->child("ambience").children()) dynamic_cast<ui::Clip&>(*clip).setPlaying(on);
    const auto set = [on](const ui::Widget& item) {
        ui::Transition& idle = item.transition("idle");
        on ? idle.play() : idle.stop();
    };
    set(field_->rootLayout());
    set(getItem(role));
    set(getItem(leader));
    for (Int slot = 1; slot <= kBattleSlots; ++slot) set(getItem(slot));
    // Raiders are stilled here but not set going again. That is left to the redraw after a return,
    // where `place` starts the sway of each living one.
    if (!on) raiders_.holdStill();
}

void batWndContorl::redraw() {
    initTopPanel();
    setTextTuan(raidNumber_);
    startBatPanle(app.g_batContorl->isBossBat());
    showSpeedUp(app.g_batContorl->speeAdd());
    setFbMsgPanleMyRole();
    // A mana warning that was up when the field was covered is taken down, not brought back.
    showMpStatusText(false);
    for (Int slot = 1; slot <= kBattleSlots; ++slot) setFbMsgPanleCW(slot);
    if (app.g_batContorl->isBossBat()) setFbMsgPanleEnemy100();

    // All go first, since a raider that died while the field was covered has no living record
    // below that would take its widget away.
    raiders_.hideAll();
    for (const auto& [id, enemy] : app.g_batTbMsg->getFbEnemyMsg()) {
        if (!isRaider(id) || !enemy.alive()) continue;
        raiders_.place(enemy);
        setItemBuf(id);
    }
}

// Waves.

void batWndContorl::clearField() {
    if (!isOnTop()) return;
    raiders_.hideAll();
    // The likenesses from `showRaiderDeath` lie on this panel beside the skill clips, so a fall
    // still in progress ends here too.
    field_->child("skillPanle").removeAllChildren();
}

void batWndContorl::createEnemyBaseItem(const batUnitInfo& raider) {
    if (isOnTop()) raiders_.fadeIn(raider);
}

void batWndContorl::enemyMove(const batUnitInfo& raider) {
    if (isOnTop()) raiders_.move(raider);
}

void batWndContorl::setFbMsgPanleEnemy100() {
    if (!isOnTop()) return;
    field_->setFbMsgPanleEnemy100();
    setItemBuf(leader);
}

void batWndContorl::startBatPanle(bool leaderWave) {
    if (isOnTop()) field_->startBatPanle(leaderWave);
}

void batWndContorl::setTextTuan(Int raidNumber) {
    // Stored before the check, so that a number given while the field is covered is there for
    // `redraw`.
    raidNumber_ = raidNumber;
    if (isOnTop()) field_->setTextTuan(raidNumber);
}

void batWndContorl::showSpeedUp(bool shown) {
    if (isOnTop()) field_->child("textTuanD").setVisible(shown);
}

// The figures around the field.

void batWndContorl::initTopPanel() {
    if (!isOnTop()) return;
    field_->setTextFbName();
    field_->setAutoBossbat();
    field_->textBaoKu();
    field_->setFbMsgPanle();
    field_->setFbMsgPanleBar();
    field_->setFbMsgPanleText();
}

void batWndContorl::setFbMsgPanleBar() {
    if (isOnTop()) field_->setFbMsgPanleBar();
}

void batWndContorl::setFbMsgPanleText() {
    if (isOnTop()) field_->setFbMsgPanleText();
}

void batWndContorl::textBaoKu() {
    if (isOnTop()) field_->textBaoKu();
    // Outside the check, because the choice window may be the very one that covers the field. It
    // gets the news whenever it exists.
    if (auto* choice = app.g_WndMgr->getWnd<ComponentFubenPanle>()) choice->reloadDecPanle(app.player->dungeon());
}

// Units.

ui::Widget& batWndContorl::getItem(Int unit) {
    if (isRaider(unit)) return raiders_.of(unit);
    if (isPet(unit)) return field_->child("cuItem", unit);
    return field_->child(unit == leader ? "BigBossItem500" : "roleItem");
}

bool batWndContorl::simplified() const {
    return kModelbat.in(app.store) == 1;
}

void batWndContorl::setFbMsgPanleMyRole() {
    if (!isOnTop()) return;
    field_->setFbMsgPanleMyRole();
    setItemBuf(role);
}

void batWndContorl::setFbMsgPanleCW(Int slot) {
    if (!isOnTop()) return;
    field_->setFbMsgPanleCW(slot);
    setItemBuf(slot);
}

// Has no check of its own, so callers test `isOnTop` first. For a pet or a raider it does nothing.
void batWndContorl::setWndHp(Int unit) const {
    if (unit == role) field_->setFbMsgPanleRoleHp();
    if (unit == leader) field_->setFbMsgPanleBOSSHp();
}

void batWndContorl::setWndMp(Int unit) {
    if (unit == role && isOnTop()) field_->setFbMsgPanleRoleMp();
}

void batWndContorl::showMpStatusText(bool shown) {
    if (isOnTop()) field_->showMpStatusText(shown);
}

void batWndContorl::setItemBuf(Int unit) {
    if (!isOnTop()) return;
    const batUnitInfo* record = app.g_batTbMsg->getBatInfo(unit);
    // A unit without a record, or the simplified display, clears the list instead of leaving the
    // old effects standing.
    if (!record || simplified()) return clearEffectList(getItem(unit));
    showEffectList(app, getItem(unit), record->bufMsg);
}

void batWndContorl::deatItem(Int unit) {
    if (!isOnTop()) return;
    if (isRaider(unit)) return showRaiderDeath(unit);
    if (isPet(unit)) return field_->setFbMsgPanleCW(unit);
    setWndHp(unit);
    // The leader draws from the whole range of cries. For the role both limits are the same, so it
    // is always the last one.
    const Int firstCry = unit == leader ? sound::kFirstDeathCry : sound::kLastDeathCry;
    app.g_gameMusic->playEffect(app.cosmeticRandom.between(firstCry, sound::kLastDeathCry));
}

/// The raider's own widget may be needed for the next wave at once, so a likeness does the falling.
void batWndContorl::showRaiderDeath(Int raider) {
    const ui::Widget& item = getItem(raider);
    ui::Widget& fallen = field_->child("skillPanle").addChild(app.packages.create("B_FuBen", "FallenRaider"));
    // Icon, position and scale are copied before `bury` runs, as that changes the widget's page
    // and may hide it.
    fallen.setIcon(item.icon());
    fallen.setPosition(item.position());
    fallen.setScale(item.scale());
    // The likeness comes from no pool, so it removes itself when the fall has played.
    fallen.transition("t0").play([&fallen] { fallen.removeFromParent(); });
    raiders_.bury(raider, drawRaiderLine(app, EnemyTalkStatus::DEAD));
}

void batWndContorl::showAlive(Int unit) {
    if (!isOnTop()) return;
    // A pet's slot is drawn afresh as a whole, while the role and the leader need their health bar
    // alone.
    isPet(unit) ? field_->setFbMsgPanleCW(unit) : setWndHp(unit);
}

}  // namespace lair
