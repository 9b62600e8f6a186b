// The hero panel's skills and attribute points.
#include <numeric>

#include "app/control/baseConTrol.h"
#include "app/control/taskConTrol.h"
#include "app/views/leftover/hero/heroDecPanle.h"
#include "cfg/roleSkill_D.h"
#include "cfg/roleTianfu_D.h"
#include "cfg/role_D.h"
#include "public/define/TaskKeys.h"
#include "public/number/Whole.h"
#include "public/text/Text.h"

namespace lair::leftover {
namespace {

namespace SkillButton {
// Fills the skill list and the attribute point sheet of the hero panel. For skills, a hero's list
// is gathered from two tables, one entry is kept as current, and the detail beside the list offers
// to equip it or take it off. For points, additions are held as pending beside the confirmed ones,
// and each touch recomputes the free count and redraws the sheet. Equipping, confirming and
// resetting only send requests, so the confirmed state changes elsewhere.
constexpr Int equip = 0;
constexpr Int notCollected = 1;
constexpr Int takeOff = 2;
}  // namespace SkillButton

constexpr Int kEquipSkillGoal = 1004;
constexpr Int kExtraPointsBenefit = 90006;

struct PointLine {
    std::string_view label;
    bool showsWorth = false;  ///< in place of the bare points
    std::string_view sign = "+";
};
// The order is that of the attribute ids, counted from 1, and each entry serves the row of the
// same number. The sixth lowers its attribute, so its pending change is shown with a minus.
constexpr Numbered<PointLine, 8> kPointLines{{{{"攻击+", true},
                                               {"护甲+", true},
                                               {"血量+", true},
                                               {"速度+"},
                                               {"仇恨系数+"},
                                               {"仇恨系数-", false, "-"},
                                               {"贪婪+"},
                                               {"幸运"}}}};

Int sum(const Numbered<Int, 8>& points) {
    return std::accumulate(points.begin(), points.end(), Int{0});
}

/// The column holds a role id, or the names that the collection shows.
bool belongsTo(const cfg::roleSkill_D& skill, const cfg::role_D& role) {
    // Names are separated by "、" and compared whole, so a name that is merely part of a longer one
    // does not match.
    return skill.hero == concat(role.key) || std::ranges::count(split(skill.hero, "、"), role.name) > 0;
}

}  // namespace

// Skills.

Int heroDecPanle::collected(Int skill) const {
    return env.g_tuJianMsg->gettuJianMsg(CollectionKind::nHeroSkillType, skill);
}

void heroDecPanle::setHeroSkillPanle(Int hero, ui::Widget& panel) {
    const auto& role = config<cfg::role_D>(hero);
    tbskill_.clear();
    for (const auto& skill : app.g_cfgMsg->getCfgMsg<cfg::roleSkill_D>()) {
        if (belongsTo(skill, role)) tbskill_.push_back(skill.key);
    }
    // The role's own row adds further skills as ids joined by underscores; \"12_15\" adds 12 and
    // 15 after those found by owner.
    for (const Int skill : cfgIntegers(role.skillatt, '_')) tbskill_.push_back(skill);

    showRows(panel.child("skillList"), tbskill_, [this](Int skill, ui::Widget& row) { drawSkillRow(skill, row); });
    // With no skills the detail is hidden, and the call below finds nothing to select, so the
    // current skill keeps its old value.
    child("skillDec").setVisible(!tbskill_.empty());
    touchHeroSkillPanle(0);
}

void heroDecPanle::drawSkillRow(Int skill, ui::Widget& row) {
    row.setData(skill);
    env.cells->setHeroSkill(row, skill, {});
    row.setPage("c1", 0);
    // The highlight depends on the current skill, so that must be set before the list is
    // refreshed.
    row.setPage("c2", skill == curShowSkillCfgID_);
    row.setPage("c3", collected(skill) == 0);
    onPress(row, [this, skill] { showSkillDecPanle(skill); });
}

// Zero or less means the first skill of the list. A positive id that is not in this hero's list is
// ignored.
void heroDecPanle::touchHeroSkillPanle(Int skill) {
    if (skill <= 0 && !tbskill_.empty()) return showSkillDecPanle(tbskill_.front());
    if (std::ranges::count(tbskill_, skill) > 0) showSkillDecPanle(skill);
}

void heroDecPanle::showSkillDecPanle(Number chosen) {
    // An empty argument redraws the skill already current. The assignment comes before the refresh
    // so that the rows mark the new choice.
    const Int skill = curShowSkillCfgID_ = chosen.value_or(curShowSkillCfgID_);
    child<ui::List>("skillList").refresh();

    const auto& row = config<cfg::roleSkill_D>(skill);
    const Number slot = env.g_heroMsg->isHeroUseSkill(curShowHeroID_, skill);
    // The level belongs to the slot, not to the skill, so a skill that is not equipped is
    // described at level 1.
    const Int level = slot ? env.g_baseBatMsg->getbaseBatMsgSkillMsg(1, *slot).level : 1;
    // An uncollected skill counts as collected once, so that its description still has values to
    // show.
    const auto numbers = env.heroRules->getSkillValue(skill, level, std::max<Int>(collected(skill), 1));

    ui::Widget& detail = child("skillDec");
    ui::Widget& icon = detail.child("icon");
    env.cells->setHeroSkill(icon, skill, {});
    icon.child("skillLev").setText(concat(level));
    icon.setPage("c4", 1);
    detail.child("name").setText(row.name);
    detail.child("dec").setText(g_inalienContentByTbNumber(
        row.dec, "xyz", std::vector<TemplateValue>(numbers.begin(), numbers.end()), kValueColour));
    detail.child("need").setText(row.open == 1 ? "(主动技能-魔法满释放)" : "");

    if (collected(skill) < 1) return detail.setPage("c1", SkillButton::notCollected);
    detail.setPage("c1", slot ? SkillButton::takeOff : SkillButton::equip);
    // The slot is captured as it was when drawn, and it decides whether the press equips the skill
    // or takes it off.
    onPress(detail.child("btn"), [this, slot, skill] {
        if (!slot) return equipSkill(skill);
        send({.nType = HeroRequest::takeSkillOff, .hero = curShowHeroID_, .slot = slot});
    });
}

void heroDecPanle::equipSkill(Int skill) const {
    if (const Number slot = env.g_heroMsg->getHeroUseSkillFreeIndex(curShowHeroID_)) {
        send({.nType = HeroRequest::equipSkill, .hero = curShowHeroID_, .slot = slot, .skill = skill});
    } else {
        toast("请先撤下一个技能");
    }
    env.g_mainRWMsg->isFinishRW2(kEquipSkillGoal);
}

// Attribute points.

Int heroDecPanle::mathMAxAttPiont() const {
    const double extra = env.g_xinglianMsg->getxinglianSkillValueOfType(kExtraPointsBenefit);
    // Each level after the first gives two points, and the benefit's fraction is cut off: level 10
    // with 3.7 extra gives 18 + 3 = 21.
    return (env.g_heroMsg->getPlayerLev() - 1) * 2 + floorToInt(extra);
}

void heroDecPanle::setTianfuFreeNum() {
    const Int most = mathMAxAttPiont();
    // Pending points count as spent. Of 21 points with 12 confirmed and 4 pending, 5 stay free.
    curFreeCount_ = most - sum(hero().tianfuMsg) - sum(AddAtt_);
    child("tianfuFreeNum").setVar("freeNum", concat(curFreeCount_));
    child("tianfuFreeNum").setVar("AllNum", concat(most));
}

void heroDecPanle::setTianfuPanle(bool reload) {
    // Opening the sheet drops unconfirmed points, while a reload after a touch must keep them.
    // This comes before the free count, which subtracts them.
    if (!reload) AddAtt_ = {};
    setTianfuFreeNum();
    drawPoints(rootLayout(), hero().tianfuMsg, AddAtt_, false);
    for (Int attribute = 1; attribute <= kPointLines.size(); ++attribute) {
        ui::Widget& row = child("attPointList").child("item", attribute);
        onPress(row.child("bthAdd"), [this, attribute] { touchAddAtt(attribute, 1); });
        onPress(row.child("BtnDDD"), [this, attribute] { touchAddAtt(attribute, -1); });
    }
    onPress("tfQdBtn", &heroDecPanle::confirmPoints);
    onPress("tfCZBtn", &heroDecPanle::askToResetPoints);
}

void heroDecPanle::setTianfuPanle(ui::Widget& panel, const HeroRecord& hero) const {
    drawPoints(panel, hero.tianfuMsg, {}, true);
}

void heroDecPanle::drawPoints(ui::Widget& panel, const Points& allocated, const Points& pending, bool readOnly) const {
    for (Int attribute = 1; attribute <= kPointLines.size(); ++attribute) {
        const PointLine line = kPointLines[attribute];
        const double worth = config<cfg::roleTianfu_D>(attribute).levRation;
        const Int added = pending[attribute];
        ui::Widget& row = panel.child("attPointList").child("item", attribute);
        // Attack, armour and health show what the points are worth; the other rows show the bare
        // points. With 5 points worth 2 each, attack reads 10 where speed reads 5.
        row.setText(concat(line.label, static_cast<double>(allocated[attribute]) * (line.showsWorth ? worth : 1)));
        row.child("tfNum").setText(concat(added));
        // The pending gain is multiplied by the worth on every row, including those whose
        // confirmed figure is bare points.
        row.child("title2").setText(added > 0 ? concat(line.sign, static_cast<double>(added) * worth) : "");
        row.child("bthAdd").setVisible(!readOnly);
        row.child("BtnDDD").setVisible(!readOnly);
    }
}

// An addition needs a free point. A removal stops at zero pending, so confirmed points can't be
// taken back this way.
void heroDecPanle::touchAddAtt(Int attribute, Int change) {
    if (change > 0 && curFreeCount_ <= 0) return toast("已无空闲属性点");
    if (AddAtt_[attribute] + change < 0) return;
    // Attributes count from 1 but the underlying entries from 0, hence the shift. The redraw then
    // renews the free count for the next touch.
    AddAtt_.entries[static_cast<std::size_t>(attribute - 1)] += change;
    setTianfuPanle(true);
}

void heroDecPanle::confirmPoints() const {
    if (sum(AddAtt_) <= 0) return;
    Ids totals;
    // The message carries the new total of each attribute, not the difference: 3 confirmed and 2
    // pending are sent as 5. Both sequences must therefore keep the same attribute order.
    std::ranges::transform(hero().tianfuMsg.entries, AddAtt_, std::back_inserter(totals), std::plus());
    send({.nType = HeroRequest::spendPoints, .hero = curShowHeroID_, .points = totals});
}

void heroDecPanle::askToResetPoints() const {
    const Int resets =
        app.g_taskConTrol->getAchivementFinishNum(g_TaskStatisticsType::Achivement_reloadAtt, curShowHeroID_ % 100);
    // The price starts at 20 and rises by 10 with each counted reset up to a ceiling: 3 resets
    // make it 50, and from 8 on it stays at 100.
    const Int cost = std::min<Int>(20 + 10 * resets, 100);
    // The hero and the price are captured when the question is asked, so the answer applies to
    // that hero even if the panel has moved on. The diamonds are checked only after the player
    // agrees.
    confirm(concat("是否花费", cost, "钻石重置属性点"), [this, cost, hero = curShowHeroID_] {
        if (app.g_baseConTrol->resEnough(g_resCfgId::diamond, cost)) send({HeroRequest::resetPoints, hero});
    });
}

}  // namespace lair::leftover
