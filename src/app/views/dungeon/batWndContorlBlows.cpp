/*
 * Draws what passes over the field in a fight: shots, attack motions, skill clips, floating
 * numbers, speech and coins. Shots and coins come from pools that `initItemPool` asks for, and the
 * callback at the end of each flight puts the widget back. The places come from the units' own
 * widgets through `getItem`. Stored settings thin the show out: skill clips, dropped coins, and
 * words and heals can each be switched off.
 */
#include "app/common/Nodes.h"
#include "app/common/cfgMsg.h"
#include "app/common/itemPoolContorl.h"
#include "app/control/bat/BattleSettings.h"
#include "app/control/bat/batContorl.h"
#include "app/control/bat/batTbMsg.h"
#include "app/control/iconConTrol.h"
#include "app/views/dungeon/B_FbBat.h"
#include "app/views/dungeon/RaiderSpeech.h"
#include "app/views/dungeon/batWndContorl.h"
#include "app/views/item/SkillClips.h"
#include "cfg/animaEffct_D.h"
#include "cfg/pet_D.h"
#include "platform/core/Random.h"
#include "public/define/Palette.h"

namespace lair {
namespace {

using namespace batUnitIndex;

constexpr Int kRoleProjectile = 1019;
constexpr Int kFlying = 2;
constexpr std::string_view kScattered = "3";

constexpr std::string_view kCoins = "DropCoinPool";
constexpr float kTreasuryY = 1186;

/// Null for a unit whose attack has nothing that flies.
const cfg::animaEffct_D* projectileOf(const App& app, Int attacker) {
    const batUnitInfo* pet = app.g_batTbMsg->getFbPetMsg(attacker);
    // An attacker without a pet record gets the role's projectile, so this suits the player's
    // side.
    const Int id = pet ? app.g_cfgMsg->rowOrBlank<cfg::pet_D>(pet->cfgID).effctID : kRoleProjectile;
    const auto* row = app.g_cfgMsg->getCfgMsg<cfg::animaEffct_D>(id);
    // A missing row and a row of another start type both end as null, and the caller then shows
    // the motion without a shot.
    return row && row->startType == kFlying ? row : nullptr;
}

/// A strong team strikes dozens of times a second, and a motion that began anew each time would never be seen.
void playThrough(const ui::Widget& fighter, std::string_view transition) {
    if (ui::Transition& motion = fighter.transition(transition); !motion.playing()) motion.play();
}

}  // namespace

void batWndContorl::initItemPool() {
    raiders_.initItemPool();
    texts_.initItemPool();
    // The name is both the component and the key of its pool. Shots look their pool up by the
    // row's `itemName`, so the two have to agree.
    for (const std::string_view projectile : {"attckEff1", "attckEff2", "attckEff3"}) {
        app.g_itemPoolContorl->initItemPoolSoon(projectile, 10, "B_FuBen", projectile);
    }
    app.g_itemPoolContorl->initItemPoolSoon(kCoins, 100, "B_FuBen", "ComponentDropCoin");
}

float batWndContorl::scatter(Int low, Int high) const {
    return static_cast<float>(app.cosmeticRandom.between(low, high));
}

// Attacks and skills.

void batWndContorl::showAttckEffctItemPool(Int attacker, Int target) {
    const ui::Widget& shooter = getItem(attacker);
    // Played before the row is looked up, so that an attacker with nothing to throw still moves.
    playThrough(shooter, "t0");
    const cfg::animaEffct_D* row = projectileOf(app, attacker);
    ui::Widget* shot = row ? app.g_itemPoolContorl->getItemPool(row->itemName) : nullptr;
    if (!shot) return;

    const Vec2 from = shooter.enginePosition();
    const Vec2 to = getItem(target).enginePosition();
    const bool scattered = attacker == role && row->ntype == kScattered;
    // The flight below is a distance, not a destination, so the scatter carries through: a shot
    // that starts 50 to the right also lands 50 to the right of the target.
    shot->setPosition(shooter.position() + (scattered ? Vec2{scatter(-80, 80), scatter(-20, 50)} : Vec2{}));
    shot->setIcon(iconConTrol::getEffctIcon(row->name));
    // A scale of 0 in the row means full size, not an invisible shot.
    shot->setScale(row->scale == 0 ? 1 : static_cast<float>(row->scale));
    shot->setRotation(row->isRate ? -g_getRotationSinx(from, to) : 0);
    if (!row->isT0.empty()) shot->transition(row->isT0).play();
    const auto land = [this, shot, pool = row->itemName] { app.g_itemPoolContorl->returnItemPool(pool, *shot); };
    // Start and end are both engine positions here, while the shot was placed by its layout
    // position. The flight time is the battle's own constant, so a change there changes the
    // picture too.
    _action::moveByAction(*shot, {}, to - from, land, batContorl::kFlightSeconds);
    if (row->musicEff > 0) app.g_gameMusic->playEffect(row->musicEff);
}

void batWndContorl::enemyAttckAnima(Int enemy) {
    if (isOnTop()) getItem(enemy).transition("t0").play();
}

void batWndContorl::enemySkillAttckAnima(Int enemy) {
    if (isOnTop()) getItem(enemy).transition("t1").play();
}

void batWndContorl::showSkillEffctItemPool(Int caster, Int target, Int skillId) {
    // A setting above 0 drops clip and sound together. Calls that go straight to
    // `showSkillEffctItem` pass this setting by.
    if (isOnTop() && kBatEffct.in(app.store) <= 0) showSkillEffctItem(caster, target, clipOfSkill(app, skillId));
}

void batWndContorl::showSkillEffctItem(Int caster, std::optional<Int> target, Int clip) {
    // A covered field still lets the skill be heard.
    if (!isOnTop()) return playSkillSound(app, clip);
    // Without a target the clip both starts and ends at the caster.
    playSkillClip(app, field_->child("skillPanle"), clip,
                  {getItem(caster).position(), getItem(target.value_or(caster)).position(), !isEnemy(caster)});
}

// Numbers and words.

void batWndContorl::createHurtPiaozi(Int unit, const BigNum& amount, FloatingNumber kind) {
    if (!isOnTop()) return;
    // The bar follows before the return below, so a heal whose number is left out still shows in
    // the bar.
    setWndHp(unit);
    if (kind == FloatingNumber::heal && simplified()) return;
    const ui::Widget& item = getItem(unit);
    const bool blow = kind == FloatingNumber::damage || kind == FloatingNumber::crit;
    if (blow) playThrough(item, "hurt");
    // The player's own losses are red, so that the two sides tell apart at a glance.
    const bool suffered = blow && !isEnemy(unit);
    // The role hit gives red and a raider hit gives white. A heal is no blow and stays white on
    // either side.
    texts_.showNumber(item.position(), amount, kind, suffered ? COLOR::ORANG_RED : COLOR::WHITE);
}

void batWndContorl::createStausPiaozi(Int unit, std::string_view word, std::optional<Int> colour) {
    if (isOnTop() && !simplified()) texts_.showWord(getItem(unit).position(), word, colour);
}

void batWndContorl::setEnemyTalk(Int enemy, EnemyTalkStatus moment) {
    // The leader is an enemy but no raider, so it does not speak here.
    if (!isOnTop() || !isRaider(enemy)) return;
    if (const auto line = drawRaiderLine(app, moment)) raiders_.say(enemy, *line);
}

// Coins.

void batWndContorl::dropCoin(Int unit, Int count) {
    // This setting silences the raiders as well, through `drawRaiderLine`. Stolen coins do not ask
    // it.
    if (!isOnTop() || kDropCoin.in(app.store) == 1) return;
    for (Int coin = 0; coin < count; ++coin) tossCoin(getItem(unit).position());
}

void batWndContorl::stealCoins(Int enemy, Int count) {
    if (!isOnTop()) return;
    // The coins set out from random points along the treasury's height and go to the thief. The
    // start is a layout position, the end an engine position.
    for (Int coin = 0; coin < count; ++coin) tossCoin({scatter(150, 660), kTreasuryY}, getItem(enemy).enginePosition());
}

void batWndContorl::tossCoin(Vec2 from, std::optional<Vec2> takenTo) {
    ui::Widget& coin = *app.g_itemPoolContorl->getItemPool(kCoins);
    coin.setPosition(from);
    // The callback is the coin's way back to the pool, so the action has to run to its end.
    _action::dropAction(
        coin, {.pos = {scatter(-100, 100), 10}, .height = scatter(30, 80), .toPos = takenTo, .callBack = [this, &coin] {
                   app.g_itemPoolContorl->returnItemPool(kCoins, coin);
               }});
}

}  // namespace lair
