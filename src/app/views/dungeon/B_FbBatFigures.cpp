/*
 * Writes the battle's current numbers into the widgets of the battle field. The methods read the
 * records and formulas afresh and keep no copies, so after a change it is enough to call the one
 * for that part again. findFigures must have run before any method that goes through figures_; the
 * pets' slots are still looked up by name. The full redraws of the role and of the leader end in
 * the smaller methods for hit points and mana, which also work alone.
 */
#include <algorithm>
#include <cmath>

#include "app/common/Palette.h"
#include "app/common/cfgMsg.h"
#include "app/control/bat/Treasury.h"
#include "app/control/bat/batMath.h"
#include "app/control/bat/batTbMsg.h"
#include "app/control/iconConTrol.h"
#include "app/control/mathConTrol.h"
#include "app/control/roleAttConTrol.h"
#include "app/views/dungeon/B_FbBat.h"
#include "cfg/enemyName_D.h"
#include "cfg/enemySkill_D.h"
#include "cfg/pet_D.h"
#include "platform/ui/ProgressBar.h"
#include "public/define/Pictures.h"
#include "public/define/Vocabulary.h"
#include "public/text/Concat.h"

namespace lair {
namespace {

constexpr Int kBackdrops = 3;

/// Cut after one decimal.
double percentOf(double part, double whole) {
    // Scaling to thousandths before the floor keeps one decimal: 2 of 3 gives 666 and so 66.6.
    // Nothing is rounded up, so 1999 of 2000 stays at 99.9 and 100 appears only when the whole is
    // reached. A whole of 0 gives 0 instead of a division by zero.
    return whole > 0 ? std::floor(part * 1000 / whole) / 10 : 0;
}

std::string withPercent(std::string_view text, double percent) {
    return concat(text, "(", percent, "%)");
}

/// A unit's hit points as they are shown: whole, and none below 0.
struct Health {
    // The percentage is taken from the floored points, so that both figures of a label agree: 0.6
    // hit points count as 0 in each.
    explicit Health(const batUnitInfo& unit)
        : points(MaxBigInt(unit.hp, 0) ? floorBigInt(unit.hp) : 0), percent(porBigInt(points, unit.maxHp)) {}

    std::string label() const { return concat("血量：", points); }

    // Must stay declared before percent: members are initialised in this order, and percent is
    // computed from points.
    BigNum points;
    double percent;
};

}  // namespace

void B_FbBat::findFigures() {
    // References cannot be bound later, so all widgets are looked up in this one initialiser. Its
    // entries must keep the order of the struct's members, as designated initialisers require.
    figures_.reset(new Figures{
        .textFbName = child("textFbName"),
        .textTuan = child("textTuan"),
        .textBaoKu = child("textBaoKu"),
        .textBaoKuText = child("textBaoKuText"),
        .treasuryBar = child<ui::ProgressBar>("treasuryBar"),
        .textRes = child("textRes"),
        .textRes2 = child("textRes2"),
        .textEnemyLev = child("textEnemyLev"),
        .ratings = {&child("TextCeAtt", 1), &child("TextCeAtt", 2), &child("TextCeAtt", 3), &child("TextCeAtt", 4)},
        .batBoss = child("batBoss"),
        .fubenKillBar = child<ui::ProgressBar>("fubenKillBar"),
        .textKillCount = child("textKillCount"),
        .batMsgText1 = child("batMsgText1"),
        .batMsgText2 = child("batMsgText2"),
        .roleItem = child("roleItem"),
        .textSkillFb = child("textSkillFb"),
        .textSkillFbD = child("textSkillFbD"),
        .BigBossItem500 = child("BigBossItem500"),
        .BossHpBar = child<ui::ProgressBar>("BossHpBar"),
        .textBossHp = child("textBossHp"),
        .checkBtn1 = child("checkBtn1"),
    });
}

Int B_FbBat::backdropOf(Int dungeon) {
    // Dungeons count from 1 and pages from 0, so dungeon 2 gets page 1. Numbers outside the range
    // take the nearest picture: 0 gives page 0, and 5 gives page 2.
    return std::clamp<Int>(dungeon, 1, kBackdrops) - 1;
}

void B_FbBat::setTextFbName() const {
    figures_->textFbName.setText(app.g_roleAttConTrol->getFubenName().title);
    setPage("dungeon", backdropOf(app.player->dungeon()));
}

void B_FbBat::setTextTuan(Int raidNumber) const {
    figures_->textTuan.setText(concat("第", raidNumber, "副本团"));
}

void B_FbBat::textBaoKu() const {
    const BigNum& coins = app.treasury->coins();
    const double percent = porBigInt(coins, app.g_mathConTrol->bkMaxValue());
    figures_->textBaoKu.setText(concat("宝库：", coins));
    // The empty text leaves just the percentage in its brackets, the same value that fills the
    // bar.
    figures_->textBaoKuText.setText(withPercent("", percent));
    figures_->treasuryBar.setValue(percent);
}

void B_FbBat::setFbMsgPanle() const {
    const batMath& math = *app.g_batMath;
    // Builds one line for both kinds of enemy, so that raiders and leader are always described in
    // the same form.
    const auto figures = [&](bool leader) {
        return concat(math.mathFbBatEnemyDps(leader), "攻击/", math.mathFbBatEnemyDef(leader), "防御/",
                      math.mathFbBatEnemyHp(leader), "血量");
    };
    figures_->textRes.setText(figures(false));
    figures_->textRes2.setText(figures(true));

    const Int level = math.mathFbBatEnemyLev();
    // The range spans five levels upwards: level 20 reads "20-25".
    figures_->textEnemyLev.setVar("value", concat(level, "-", level + 5));
    const EnemyBaseMsg& raider = app.g_batTbMsg->getFbEnemyBaseMsg();
    // The cast gives all four entries one type, which the deduction of the array needs. Their
    // order decides the labels: the first goes to "TextCeAtt1", the last to "TextCeAtt4".
    const std::array ratings{raider.BJ, raider.JZ, raider.sb, static_cast<double>(raider.attckNum)};
    for (std::size_t place = 0; place < ratings.size(); ++place) {
        figures_->ratings[place]->setVar("number", numberText(ratings[place]));
    }
}

void B_FbBat::setFbMsgPanleBar() const {
    const Int needed = app.g_batMath->mathFbBatKillMaxNum();
    // Kills beyond the need are cut off, so 120 of 100 shows as 100 and 100%. The test for the
    // leader's button relies on this cap when it compares for equality.
    const Int kills = std::min(app.g_batTbMsg->getFbBatMsg().killEnemyNum, needed);
    const double percent = percentOf(static_cast<double>(kills), static_cast<double>(needed));
    figures_->batBoss.setVisible(kills == needed);
    figures_->fubenKillBar.setValue(percent);
    figures_->textKillCount.setText(concat("击杀：", kills, "个玩家", simplified() ? concat("/", percent, "%") : ""));
}

void B_FbBat::setFbMsgPanleText() const {
    const fbBatMsg& counters = app.g_batTbMsg->getFbBatMsg();
    figures_->batMsgText1.setText(getBigIntByStr2(counters.resMath).shortText + "金币/分");
    figures_->batMsgText2.setText(getBigIntByStr(counters.dpsMath, 1).shortText + "点伤害/分");
}

void B_FbBat::setFbMsgPanleMyRole() const {
    const formulas::RoleTitle title = app.g_roleAttConTrol->getBossName();
    ui::Widget& role = figures_->roleItem;
    role.child("roleName").setText(title.name);
    g_setTextColor(role.child("roleName"), title.colour);
    // Quality 1 is page 0; a quality of 0 is held at page 0 too, instead of becoming -1.
    role.setPage("c1", std::max<Int>(title.quality - 1, 0));
    role.child("bossIcon").setIcon(iconConTrol::getBossIcon(title.icon));
    setFbMsgPanleRoleMp();
    setFbMsgPanleRoleHp();
}

void B_FbBat::setFbMsgPanleRoleHp() const {
    const batUnitInfo& unit = app.g_batTbMsg->getFbRoleMsg();
    const Health health(unit);
    const ui::Widget& role = figures_->roleItem;
    role.child<ui::ProgressBar>("hpBar").setValue(health.percent);
    role.child("titleD").setText(health.points.text());
    role.child("textHp").setText(withPercent(health.label(), health.percent));
    // Goes by the record's own dead() and not by the points shown, which are already 0 for a
    // fraction below 1.
    role.child("bossIcon").setGreyed(unit.dead());
}

void B_FbBat::setFbMsgPanleRoleMp() const {
    const batUnitInfo& unit = app.g_batTbMsg->getFbRoleMsg();
    const ui::Widget& role = figures_->roleItem;
    // The bar gets the exact mana, while the text floors it; its percentage is again that of the
    // exact value.
    role.child<ui::ProgressBar>("mpBar").set(unit.mp, unit.maxMp);
    role.child("textMp").setText(withPercent(concat("魔法：", std::floor(unit.mp)), percentOf(unit.mp, unit.maxMp)));
}

// Draws one pet's slot, which stays hidden when there is no unit or its pet is not deployed.
void B_FbBat::setFbMsgPanleCW(Int slot) const {
    const batUnitInfo* unit = app.g_batTbMsg->getFbPetMsg(slot);
    ui::Widget& item = child("cuItem", slot);
    item.setVisible(unit && unit->pet.deployed());
    // Also guards the lines below, which dereference the unit: a slot can only be visible if there
    // is one.
    if (!item.visible()) return;
    const petInfo& pet = unit->pet;
    item.setText(app.g_cfgMsg->rowOrBlank<cfg::pet_D>(pet.cfgID).name);
    item.setIcon(iconConTrol::getPetYanseIcon(pet.yanse));
    item.child("iconBg").setIcon(iconConTrol::getPetYanseBgIcon(pet.yanse));
    item.child("portrait").setIcon(itemPicture(pet.cfgID));
    item.child("starText").setText(G_tb_starText(pet.starLev));
    item.setPage("c1", unit->dead());
}

// Name and picture come from the leader's name row and the skill text from a separate row, both
// chosen by the base record. The hit points come last, from the unit itself.
void B_FbBat::setFbMsgPanleEnemy100() const {
    const EnemyBaseMsg& base = app.g_batTbMsg->getFbEnemyBossBaseMsg();
    const auto& who = app.g_cfgMsg->rowOrBlank<cfg::enemyName_D>(base.BOSSNameID);
    figures_->textSkillFb.setText("来袭团长技能:" + app.g_cfgMsg->rowOrBlank<cfg::enemySkill_D>(base.BOSSSkill).dec);
    figures_->textSkillFbD.setText("【" + who.tuanName + "】来袭");
    figures_->BigBossItem500.setText(who.name);
    figures_->BigBossItem500.setIcon(raiderPicture(base.BOSSNameID));
    setFbMsgPanleBOSSHp();
}

void B_FbBat::setFbMsgPanleBOSSHp() const {
    const batUnitInfo* leader = app.g_batTbMsg->getFbEnemyMsg(batUnitIndex::leader);
    // Without a leader the bar and label keep what they last showed.
    if (!leader) return;
    const Health health(*leader);
    figures_->BossHpBar.setValue(health.percent);
    // The percentage is spelled out only in the simplified display; the bar shows it in both.
    figures_->textBossHp.setText(simplified() ? withPercent(health.label(), health.percent) : health.label());
    figures_->BigBossItem500.setPage("c1", leader->dead());
}

}  // namespace lair
