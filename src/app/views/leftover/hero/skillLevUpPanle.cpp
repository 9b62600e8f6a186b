/*
 * Runs a panel that picks skill records from the bag and sends their ids to be devoured for the
 * touched one of four slots. Opening draws the slots, then the bag. The quality buttons change the
 * set of shown qualities, from which the list is filtered and sorted anew, and each such rebuild
 * drops the selection. Row presses and the select-all box edit the selection that devour sends.
 * endAnima then redraws slot and list from the stores.
 */
#include "app/views/leftover/hero/skillLevUpPanle.h"

#include "app/common/gArmature.h"
#include "cfg/skillLev_D.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/ProgressBar.h"
#include "public/number/Whole.h"

namespace lair::leftover {
namespace {

constexpr Int kSlots = 4;
constexpr Int kDevour = 3;
constexpr Int kPickChoices = 3;
constexpr const char* kAutomaticPickKey = "stSkillBook";
constexpr const char* kPickStem = "yansSkillBook";
/// The button of the lowest also serves the quality below it.
constexpr Int kLowestFilter = 2;
constexpr Int kHighestFilter = 5;

/// Flips a check box and tells whether it is ticked now.
bool flip(ui::Widget& box) {
    box.setSelected(!box.selected());
    return box.selected();
}

}  // namespace

void skillLevUpPanle::openWnd(ui::Widget& component, Int /*skill*/, Int unit, Int slot) {
    attach(component.ref());
    tbSkillCfgID_.clear();
    batIndex_ = unit;
    skillIndex_ = slot;
    initWnd();
    setTSSkillBook();
    for (Int each = 1; each <= kSlots; ++each) setSkillIcon(each);
    touchSkillIndexFuc(1);

    // The bag is requested only until an answer has set svMsg, a flag in the store, so later
    // openings draw at once.
    if (env.g_skillBagMsg->svMsg) return reloadWnd();
    env.requests->request_skillBag(guard([this] {
        env.g_skillBagMsg->svMsg = true;
        reloadWnd();
    }));
}

void skillLevUpPanle::initWnd() {
    onPress("clockBtn", [this] { env.screens->closeHeroDec(); });
    onPress("btnTS", &skillLevUpPanle::devour);
    onPress("selAll", [this] { flip(child("selAll")) ? selAllItem() : delAllItem(); });
    child("expText").setText("");
    for (Int slot = 1; slot <= kSlots; ++slot)
        onPress(child("iconItem", slot), [this, slot] { touchSkillIndexFuc(slot); });
}

void skillLevUpPanle::reloadWnd() {
    initYansCheckbtn();
}

// The pick stays unset while the main switch is off, which differs from a pick whose three stored
// values are all off. Sending does not clear the selection.
void skillLevUpPanle::devour() const {
    std::optional<Ids> automaticPick;
    if (app.store.getInteger(kAutomaticPickKey) == 1) {
        automaticPick.emplace();
        for (Int choice = 1; choice <= kPickChoices; ++choice)
            automaticPick->push_back(app.store.getInteger(concat(kPickStem, choice)));
    }
    const Ids selection(tbSkillCfgID_.begin(), tbSkillCfgID_.end());
    env.requests->request_batIndex(kDevour, batIndex_, touchSkillIndex_, selection, automaticPick);
}

// Draws from the stores, so the gained experience must be there before this is called. Reloading
// the list also drops the devoured ids from the selection.
void skillLevUpPanle::endAnima(Int experience) {
    app.g_gArmature->showArmature("FuncShowExplode", child("iconItem", touchSkillIndex_), {.position = {30, 40}});
    child("expText").setText(concat("+", experience));
    rootLayout().transition(concat("t", touchSkillIndex_)).play();
    setSkillIcon(touchSkillIndex_);
    reloadBagList();
    env.screens->setHeroHeadItem(1);
    env.screens->setHeroHeadItem(2);
    playSound(sound::kPrize);
}

// The slots.

void skillLevUpPanle::touchSkillIndexFuc(Int slot) {
    touchSkillIndex_ = slot;
    setPage("c2", slot - 1);
    child("title").setVar("index", concat(slot));
}

void skillLevUpPanle::setSkillIcon(Int slot) const {
    const SlotSkill skill = env.g_baseBatMsg->getbaseBatMsgSkillMsg(batIndex_, slot);
    // The bar measures progress towards the level after baseLevel: at baseLevel 4 its maximum
    // comes from row 5. The printed level is the separate skill.level.
    const Int needed = config<cfg::skillLev_D>(skill.baseLevel + 1).getExp;
    ui::Widget& item = child("iconItem", slot);
    item.child("skillLev").setText(concat(skill.level));
    item.child<ui::ProgressBar>("bar").set(static_cast<double>(skill.experience), static_cast<double>(needed));
    item.child("skillIcon").setIcon("");
}

// Uses the slot given to openWnd, not the one touched in this panel.
Int skillLevUpPanle::setSkillLevItem(Int skill, ui::Widget& cell, bool noBar) {
    return env.cells->setSkillItem_Lev(skill, cell, batIndex_, skillIndex_, noBar);
}

// The automatic pick and the filter.

void skillLevUpPanle::setTSSkillBook() const {
    for (Int choice = 1; choice <= kPickChoices; ++choice)
        bindStoredSwitch(concat(kPickStem, choice), concat(kPickStem, choice));
    bindStoredSwitch(kPickStem, kAutomaticPickKey);
}

void skillLevUpPanle::bindStoredSwitch(const std::string& name, const std::string& key) const {
    child(name).setSelected(app.store.getInteger(key) == 1);
    onPress(name, [this, name, key] { app.store.setInteger(key, flip(child(name))); });
}

void skillLevUpPanle::initYansCheckbtn() {
    child("yansBtn0").setSelected(true);
    setPage("c1", 0);
    showAllQualities();
    reloadBagList();
    // Ticking this box restores all five qualities. Unticking it only turns c1 to page 1 and
    // leaves the shown set as it was.
    onPress("yansBtn0", [this] {
        const bool all = flip(child("yansBtn0"));
        setPage("c1", !all);
        if (all) showAllQualities();
        reloadBagList();
    });
    for (Int quality = kLowestFilter; quality <= kHighestFilter; ++quality)
        onPress(child("yansBtn", quality), [this, quality] { toggleQuality(quality); });
}

void skillLevUpPanle::showAllQualities() {
    showYanse_ = {1, 2, 3, 4, 5};
    for (Int quality = kLowestFilter; quality <= kHighestFilter; ++quality) child("yansBtn", quality).setSelected(true);
}

void skillLevUpPanle::toggleQuality(Int quality) {
    const bool shown = flip(child("yansBtn", quality));
    // Button 2 walks qualities 1 and 2, while button 4 walks 4 alone. Each is put back only if the
    // button is now ticked.
    for (Int each = quality == kLowestFilter ? 1 : quality; each <= quality; ++each) {
        showYanse_.erase(each);
        if (shown) showYanse_.insert(each);
    }
    reloadBagList();
}

// The bag.

void skillLevUpPanle::reloadBagList() {
    // A selected id may have left the bag or no longer pass the filter, and devour would still
    // send it, so the selection starts empty.
    tbSkillCfgID_.clear();
    child("selAll").setSelected(false);
    SkillBag_ = env.g_skillBagMsg->getskillBagMsg();
    // A yanse above 10 is filtered as quality 1, so 12 shows and hides with button 2.
    std::erase_if(SkillBag_,
                  [this](const SkillRecord& item) { return !showYanse_.contains(item.yanse > 10 ? 1 : item.yanse); });
    // The negated yanse puts the highest first, so 12 precedes 5 here although the filter treats
    // it as 1. Ties go by cfgID, then id.
    std::ranges::sort(SkillBag_, {}, [](const SkillRecord& item) {
        return std::tuple(saturatingDifference(0, item.yanse), item.cfgID, item.id);
    });

    const Int capacity = env.g_goodsMsg->mathMaxSkillBagNum();
    auto& list = child<ui::List>("bagList");
    list.show(capacity, guard([this](Int index, ui::Widget& row) { setHeroSkillListItem(row, index + 1); }));
    list.scrollTo(0);
    child("numText").setText(concat("(", SkillBag_.size(), "/", capacity, ")"));
}

void skillLevUpPanle::setHeroSkillListItem(ui::Widget& row, Int position) {
    const bool filled = position <= std::ssize(SkillBag_);
    row.setData(position);
    row.setPage("c1", filled);
    row.setPage("c2", filled ? 1 : 2);
    // A row that showed a record before may be drawn again as an empty place, and its old press
    // would still select that record.
    if (!filled) return row.clearClickListeners();

    const SkillRecord& item = SkillBag_[static_cast<std::size_t>(position - 1)];
    env.cells->setHeroSkill(row.child("skillItem"), item.cfgID, item.yanse);
    row.child("checkBtn2").setSelected(tbSkillCfgID_.contains(item.id));
    // The id is copied because SkillBag_ is replaced on each reload. erase gives 0 for an id that
    // was not selected.
    onPress(row, [this, &row, id = item.id] {
        if (tbSkillCfgID_.erase(id) == 0) tbSkillCfgID_.insert(id);
        row.child("checkBtn2").setSelected(tbSkillCfgID_.contains(id));
    });
}

void skillLevUpPanle::selAllItem() {
    // SkillBag_ holds just the filtered records, so hidden qualities stay unselected.
    for (const SkillRecord& item : SkillBag_) tbSkillCfgID_.insert(item.id);
    child<ui::List>("bagList").refresh();
}

void skillLevUpPanle::delAllItem() {
    tbSkillCfgID_.clear();
    child<ui::List>("bagList").refresh();
}

}  // namespace lair::leftover
