/*
 * Three elf popups that share one look. Each openWnd builds its popup from the values passed in,
 * and the animations are chained, with the end of one transition starting the next step.
 * b_expAnima also reads the elves in the battle slots and works out their levels before and after
 * the gain; b_JLDrop only lists gains; tujianHCAnima plays the merge and sends its request when
 * the button is pressed.
 */
#include "app/views/leftover/elves/ElfPanels.h"

#include "app/common/gArmature.h"
#include "app/common/numberData.h"
#include "cfg/jingling_D.h"
#include "platform/anim/Armature.h"
#include "platform/ui/ProgressBar.h"
#include "public/define/ServerKeys.h"
#include "public/number/Whole.h"
#include "public/text/TimeText.h"

namespace lair::leftover {
namespace {

namespace SlotPage {
constexpr Int filled = 0;
constexpr Int empty = 1;
constexpr Int locked = 2;
}  // namespace SlotPage

constexpr Int kShiningQuality = 6;
constexpr Int kMostStars = 3;
constexpr Int kSynthesise = 3;
constexpr double kBarSeconds = 0.5;

Popup::Look elfLook(std::string_view component, float backdropOpacity = 1) {
    return {.package = "b_jitanSence",
            .component = component,
            .backdropOpacity = backdropOpacity,
            .backdropPackage = "g_node",
            .backdropComponent = "ButtonCloseBg"};
}

void drawElf(const Context& env, ui::Widget& item, const Elf& elf) {
    const auto& kind = env.app.g_cfgMsg->rowOrBlank<cfg::jingling_D>(elf.cfgID);
    // One '1' is written for each star, so 2 stars give "11". A count outside 1 to 3 draws none.
    const Int stars = elf.star > 0 && elf.star <= kMostStars ? elf.star : 0;
    item.child("star").setText(std::string(static_cast<std::size_t>(stars), '1'));
    item.setText(concat(kind.yanse));
    item.setIcon(env.pictures->getJingLingIcon(kind.icon));
    item.setPage("c3", kind.yanse == kShiningQuality);
}

/// Fills the bar once for each level gained, and then as far as the new level has come.
void runBar(ui::Widget& cell, const ElfLevel& before, const ElfLevel& after) {
    const Int levelUps = std::max<Int>(after.level - before.level, 0);
    // Going from +3 to +5 takes three steps: two fill the bar and show +4 and +5, and the last
    // runs from 0 to the experience within +5. Without a level-up there is a single step, from the
    // old experience to the new.
    stepThrough(cell.child("lev"), kBarSeconds, levelUps + 1, [&cell, before, after, levelUps](Int step) {
        auto& bar = cell.child<ui::ProgressBar>("bar");
        if (step == levelUps) {
            bar.set(levelUps > 0 ? 0 : before.experience, after.needed);
            return bar.tweenTo(after.experience, kBarSeconds);
        }
        cell.child("lev").setText(concat("+", before.level + step + 1));
        // The first fill continues from where the bar stands, converted to percent: 30 of 120
        // starts at 25. Later fills start empty.
        bar.set(step == 0 ? bar.fraction() * 100 : 0, 100);
        bar.tweenTo(100, kBarSeconds);
    });
}

}  // namespace

void b_expAnima::openWnd(const BySlot& addExp, const BySlot& oldExp, Int goods, Int count) {
    showAnew(elfLook("b_expAnima"));
    for (Int slot = 1; slot <= addExp.size(); ++slot) drawSlot(slot, oldExp[slot], addExp[slot]);
    child("danNum").setVar("numa", getGoodsName(app, goods));
    child("danNum").setVar("num", concat(count));
    onPress("n28", [this] {
        env.screens->raloadBatJL();
        closeWnd();
    });
}

void b_expAnima::drawSlot(Int slot, Int oldExp, Int addExp) const {
    ui::Widget& cell = child("batJLItem", slot);
    // One slot is open from the start: a stored 0 opens slot 1, and a stored 2 opens slots 1 to 3.
    const bool locked = slot > storedValue(app, otherDBMsgID::jlBatNuyNum) + 1;
    if (auto* hint = rootLayout().find("clickBat", slot)) hint->setVisible(locked);
    if (locked) return cell.setPage("c1", SlotPage::locked);
    const auto elf = env.g_jinglingMsg->getTbBatJLMsg(slot);
    if (!elf) return cell.setPage("c1", SlotPage::empty);

    // Both ends come from totals, the old one and the old one plus the gain, so a gain across
    // several levels needs no special case.
    const ElfLevel before = env.g_jinglingMsg->mathBatLev(slot, oldExp);
    const ElfLevel after = env.g_jinglingMsg->mathBatLev(slot, oldExp + addExp);
    cell.setPage("c1", SlotPage::filled);
    cell.setPage("c4", 1);
    drawElf(env, cell, *elf);
    cell.child("exp").setText(addExp > 0 ? concat("+", addExp) : "");
    cell.child("lev").setText(before.level > 0 ? concat("+", before.level) : "");
    cell.child<ui::ProgressBar>("bar").set(before.experience, before.needed);
    // The bar already shows the old state and moves only after t0. The levels are captured by
    // value because they are locals that end before then.
    cell.transition("t0").play([&cell, before, after] { runBar(cell, before, after); });
}

void b_JLDrop::openWnd(Int seconds, const BigNum& coins, Gains gains) {
    showAnew(elfLook("b_JLDrop", 100.0F / 255));
    child("nTime").setText(getStrTimeByS(static_cast<double>(seconds)) + "(离线)");
    child("jinbi").setText(numberData::numberToUnit(coins));
    // Orders by id, and within an id by the larger amount first, since the amount is negated: (3,
    // 10), (3, 50), (1, 5) become (1, 5), (3, 50), (3, 10).
    std::ranges::sort(gains, {},
                      [](const Gain& gain) { return std::pair(gain.id, saturatingDifference(0, gain.addNumber)); });
    showRows(child("list"), gains, [this](const Gain& gain, ui::Widget& row) {
        row.setData(gain.id);
        setGoodsItem(app, gain.id, row, gain.addNumber);
    });
    onPress("btn", [this] { closeWnd(); });
}

void tujianHCAnima::openWnd(const Elf& elf, const Ids& synthesis) {
    showAnew(elfLook("b_tujianHCAnima"));
    const auto& kind = config<cfg::jingling_D>(elf.cfgID);
    // Place 0 is the result, with one star more; places 1 to 3 are the elves that merge.
    for (Int place = 0; place <= 3; ++place) {
        ui::Widget& slot = child("item", place);
        slot.setPage("c1", 1);
        slot.child("name").setText(kind.name);
        slot.child("title").setText(concat(kind.yanse));
        drawElf(env, slot.child("item"), {elf.cfgID, place == 0 ? elf.star + 1 : elf.star});
    }
    setPage("c1", 0);
    rootLayout().transition("t3").play([this] {
        playSound(sound::kSuspense);
        rootLayout().transition("t0").play([this] { reveal(); });
    });
    // Holds its own copy of the ids, as the caller's list may be gone when the button is pressed.
    onPress("n28", [this, synthesis] {
        env.requests->request_geJinglingMsg(kSynthesise, synthesis);
        closeWnd();
    });
}

void tujianHCAnima::reveal() const {
    setPage("c1", 1);
    // The burst is optional: without an armature the page and the sound still come.
    if (auto* burst = app.g_gArmature->showArmature("FuncShowExplode", child("item0"), {.position = {80, 160}}))
        burst->setScale(3);
    playSound(sound::kReveal);
}

}  // namespace lair::leftover
