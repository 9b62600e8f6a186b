// The hero panel's rune slots and rune bag.
#include "app/common/spare/SpareEffects.h"
#include "app/views/leftover/hero/heroDecPanle.h"
#include "cfg/rune_D.h"
#include "public/define/CfgIds.h"
#include "public/define/ZOrders.h"
#include "public/text/Text.h"

namespace lair::leftover {
namespace {

// The player's level and the requisition benefit decide whether a slot is locked, and the hero's
// record whether an open one is empty or filled. One shared routine paints that state, and only
// the editable panel then adds presses to its slots. Pressing an empty slot opens the bag, whose
// rows are 1-based positions in a list of rune ids rebuilt from the held goods. The chosen row is
// remembered by position; inlaying turns it back into an id, checks it against the hero's slots
// and sends a request. The hero's record is only read here, so a change shows after a later
// redraw.
constexpr Int kRuneSlots = 6;
/// The slots after these open with a requisition benefit, which also allows two runes of a kind.
constexpr Numbered<Int, 4> kOpeningLevels{{0, 3, 5, 7}};
constexpr Int kRuneBenefit = 81;
constexpr Int kRuneValueBenefit = 90005;
constexpr Int kBagRows = 60;

constexpr Int kNoGemPage = 2;
constexpr int kWobbleTag = 1009;
constexpr int kRestingOrder = 122;

// Slots 1 to 4 depend on the level alone, so slot 3 opens at level 5 whatever the benefit. Slots 5
// and 6 are not in the table and depend on the benefit alone.
bool slotOpen(Int slot, Int level, bool benefit) {
    return kOpeningLevels.contains(slot) ? level >= kOpeningLevels[slot] : benefit;
}

std::string lockText(Int slot) {
    return kOpeningLevels.contains(slot) ? concat(kOpeningLevels[slot], "级开启") : "军需等级开启";
}

}  // namespace

bool heroDecPanle::runeBenefit(Number requisitionLevel) const {
    return env.g_junxuMsg->isOpenJunxuLev(kRuneBenefit, requisitionLevel);
}

bool heroDecPanle::runeSlotOpen(Int slot) const {
    return slotOpen(slot, env.g_heroMsg->getPlayerLev(), runeBenefit());
}

Int heroDecPanle::runesHeld(Int rune) const {
    return env.g_goodsMsg->getMingWenMsg()[rune];
}

void heroDecPanle::drawRune(ui::Widget& gem, Int rune) const {
    const auto& row = config<cfg::rune_D>(rune);
    gem.setText(concat(row.lev));
    gem.setIcon(env.pictures->getFuwenIcon(row.icon));
}

std::string heroDecPanle::runeText(Int rune) const {
    const auto& row = config<cfg::rune_D>(rune);
    // The bonus is a share added to one, so a rune value of 20 with a bonus of 0.25 reads 25. The
    // absolute value drops the sign of a negative rune value.
    const double factor = 1 + env.g_xinglianMsg->getxinglianSkillValueOfType(kRuneValueBenefit);
    return g_inalienContentByTbNumber(row.dec, "x", {std::abs(row.value * factor)});
}

// The slots.

heroDecPanle::RuneSlot heroDecPanle::drawRuneSlot(ui::Widget& panel, Int slot, Int rune, bool open,
                                                  const std::string& lockText) const {
    // Locked is tested first, so a rune recorded in a closed slot is not shown. The state's number
    // is also the socket's page number, so the order of the enum's values matters to the layout.
    const RuneSlot state = !open ? RuneSlot::locked : rune > 0 ? RuneSlot::filled : RuneSlot::empty;
    ui::Widget& socket = panel.child("mwItem", slot);
    ui::Widget& gem = panel.child("fwItem", slot);
    ui::Widget& effect = panel.child("wfDec", slot);
    // Presses from an earlier drawing go first, because they captured the old slot contents.
    // Callers that add none afterwards get a read-only slot.
    socket.clearClickListeners();
    socket.setPage("c1", static_cast<Int>(state));
    socket.setText(open ? "" : lockText);
    gem.setPage("c1", state == RuneSlot::filled ? 0 : kNoGemPage);
    effect.setText(state == RuneSlot::empty ? "无" : "");
    if (state != RuneSlot::filled) return state;

    drawRune(gem, rune);
    drawRune(socket.child("fwItem1"), rune);
    socket.child("name").setText(config<cfg::rune_D>(rune).name);
    effect.setText(runeText(rune));
    return state;
}

void heroDecPanle::setFuwenPanle() {
    for (Int slot = 1; slot <= kRuneSlots; ++slot) setFuwenPanleIndex(slot);
}

// The drawing routine clears the presses and sets the plain text, so the prompt and the new
// presses must come after it. A filled slot offers removal, an empty one opens the bag, and a
// locked one is left without a press.
void heroDecPanle::setFuwenPanleIndex(Int slot) {
    const Int rune = hero().fuwen[slot];
    const RuneSlot state = drawRuneSlot(rootLayout(), slot, rune, runeSlotOpen(slot), lockText(slot));
    ui::Widget& socket = child("mwItem", slot);
    if (state == RuneSlot::filled) onPress(socket, [this, slot, rune] { removeRune(slot, rune); });
    if (state != RuneSlot::empty) return;
    socket.setText("点击镶嵌");
    onPress(socket, [this] { showFwbagList(); });
}

void heroDecPanle::setFuwenPanleIndex(Int slot, ui::Widget& panel, const HeroRecord& hero) const {
    drawRuneSlot(panel, slot, hero.fuwen[slot], runeSlotOpen(slot), lockText(slot));
}

// This shows another player's hero, so the slots open by the owner's level and requisition level
// rather than the viewer's. Locked slots carry no text.
void heroDecPanle::setFuwenPanleIndexUser(Int slot, ui::Widget& panel, const HeroRecord& hero,
                                          const Owner& owner) const {
    drawRuneSlot(panel, slot, hero.fuwen[slot], slotOpen(slot, owner.lev, runeBenefit(owner.jxLev)), "");
}

void heroDecPanle::removeRune(Int slot, Int rune) const {
    // Removal costs one hammer less than the rune's level: a level 3 rune needs 2, and a level 1
    // rune needs none and is removed below without asking.
    const Int hammers = config<cfg::rune_D>(rune).lev - 1;
    const std::string price = concat("拆卸该铭文需要消耗", hammers, "个锤子");
    if (env.g_goodsMsg->getGoodsMsg(GoodsId::heroRuneHammer) < hammers) return toast(price);
    const HeroMessage message{.nType = HeroRequest::removeRune, .hero = curShowHeroID_, .slot = slot};
    if (hammers < 1) return send(message);
    confirm(price, [this, message] { send(message); });
}

// The bag.

void heroDecPanle::showFwbagList() {
    setPage("c2", 1);
    setBagFWList();
    onPress("colseFWbtn", [this] { setPage("c2", 0); });
    onPress("showFwItemBtn", &heroDecPanle::inlaySelectedRune);
}

void heroDecPanle::setBagFWList() {
    FWBagMsg_.clear();
    // The keys of the held runes become the rows' order, so a position is meaningful only until
    // the next rebuild.
    for (const auto& held : env.g_goodsMsg->getMingWenMsg()) FWBagMsg_.push_back(held.first);
    child<ui::List>("fuwenList").show(kBagRows, guard([this](Int index, ui::Widget& row) {
                                          drawRuneRow(row, index + 1);
                                      }));
}

void heroDecPanle::reloadBagMWListItemOne(Int rune) {
    const auto listed = std::ranges::find(FWBagMsg_, rune);
    // A rune that is new to the list or has run out changes which rows exist, so the whole list is
    // rebuilt. Otherwise only the one row is redrawn, and only if the list currently has a row
    // with that position.
    if (listed == FWBagMsg_.end() || runesHeld(rune) <= 0) return setBagFWList();
    const Int position = listed - FWBagMsg_.begin() + 1;
    if (auto* row = child("fuwenList").findByData(position)) drawRuneRow(*row, position);
}

Number heroDecPanle::runeAt(Int position) const {
    // Positions start at 1. Zero, which stands for no selection, and the rows past the last rune
    // both give an empty result.
    if (position < 1 || position > std::ssize(FWBagMsg_)) return {};
    return FWBagMsg_[static_cast<std::size_t>(position - 1)];
}

void heroDecPanle::drawRuneRow(ui::Widget& row, Int position) {
    const Number rune = runeAt(position);
    ui::Widget& item = row.child("item");
    // The position stored here is what a single-row reload searches for.
    row.setData(position);
    item.setPage("c2", !rune);
    markRuneRow(row, rune && position == cutTouchFWIndex_);
    // A row without a rune must drop its press, or it would still answer for the rune it showed
    // before.
    if (!rune) return item.clearClickListeners();
    setGoodsItem(app, *rune, item, runesHeld(*rune));
    onPress(item, [this, position] { touchFWItem(position); });
}

void heroDecPanle::markRuneRow(ui::Widget& row, bool selected) {
    ui::Widget& item = row.child("item");
    // A row already in the wanted state is left alone, so a list refresh does not restart the
    // shaking of the selected icon.
    if (item.page("c1") == static_cast<int>(selected)) return;
    item.setPage("c1", selected);
    setImageTouchAction(item.child("rune"), selected);
}

void heroDecPanle::setImageTouchAction(ui::Widget& icon, bool on) {
    // The resting place and scale are taken once, from the first icon handled and before it is
    // enlarged, and then serve every row. Taking them later could record a shaken position or the
    // enlarged scale.
    if (!runeRest_) runeRest_ = Rest{icon.position(), icon.scale()};
    // The shake is stopped before the rotation and position are restored, since a running action
    // would go on moving the icon.
    icon.stopAction(kWobbleTag);
    icon.setRotation(0);
    icon.setPosition(runeRest_->position);
    icon.setScale(on ? Vec2{1.5F, 1.5F} : runeRest_->scale);
    icon.setZOrder(on ? G_maxLocalZOrder - 10 : kRestingOrder);
    if (on) effects::itemShakeAction(icon);
}

void heroDecPanle::touchFWItem(Int position) {
    // Touching the selected row again clears the selection. The refresh on the next line relies on
    // this being set first, because rows compare their position with it.
    cutTouchFWIndex_ = position == cutTouchFWIndex_ ? Number() : position;
    child<ui::List>("fuwenList").refresh();
    if (!cutTouchFWIndex_) return;
    const Int rune = runeAt(position).value_or(0);
    rootLayout().transition("t0").play();
    drawRune(child("shwoFWitem"), rune);
    child("showFWDec").setText(runeText(rune));
}

void heroDecPanle::inlaySelectedRune() const {
    const Number rune = runeAt(cutTouchFWIndex_.value_or(0));
    // The count is read again here, because the rune may have been used up since the list was
    // built.
    if (!rune || runesHeld(*rune) <= 0) return toast("数量不足");
    rootLayout().transition("t1").play();

    const auto inlaid = hero().fuwen;
    const Int kind = config<cfg::rune_D>(rune).attID;
    Number target;
    for (Int slot = 1; slot <= kRuneSlots; ++slot) {
        if (inlaid[slot] <= 0) {
            // The lowest open empty slot is kept, but the loop goes on, since a later slot may
            // hold a rune of the same kind. With slot 2 empty and slot 4 holding that kind, the
            // inlay is refused unless the benefit is active.
            if (!target && runeSlotOpen(slot)) target = slot;
        } else if (config<cfg::rune_D>(inlaid[slot]).attID == kind && !runeBenefit()) {
            return toast("已镶嵌有同类符文");
        }
    }
    if (!target) return toast("没有空闲铭文槽");
    send({.nType = HeroRequest::inlayRune, .hero = curShowHeroID_, .cfgID = rune, .slot = target});
}

}  // namespace lair::leftover
