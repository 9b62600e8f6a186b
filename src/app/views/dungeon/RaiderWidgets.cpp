/*
 * Keeps one pooled widget for each raider id and drives its whole look: place, fade, move, speech
 * and death. Everything reaches a widget through `of` or `items_`, and since no widget is handed
 * back to the pool here, hiding it is how a raider leaves the field. Page "c2" tells which bubble
 * is up and decides the depth together with the position, so a change of either is followed by
 * `sortByDepth`.
 */
#include "app/views/dungeon/RaiderWidgets.h"

#include <cmath>

#include "app/common/_action.h"
#include "app/common/cfgMsg.h"
#include "app/common/itemPoolContorl.h"
#include "app/control/bat/batContorl.h"
#include "app/views/item/EffectList.h"
#include "cfg/enemyName_D.h"
#include "platform/core/Random.h"
#include "public/define/Pictures.h"

namespace lair {
namespace {

namespace act = scene::act;

constexpr std::string_view kPool = "EnemyPool";
constexpr float kScaleBesideLeader = 0.7F;
constexpr double kFadeSeconds = 1;
constexpr Int kDeadLook = 3;
enum Bubble : Int { kSilent, kToTheLeft, kToTheRight };
enum ActionTag { kFadeTag = 1, kSwayTag };

/// Whoever stands lower is in front, and a speaker even of the numbers. Coarse, since each change sorts the layer.
void sortByDepth(ui::Widget& item) {
    // Positions 784 to 799 all give 49 and 800 gives 50, so a small step leaves the order as it
    // was.
    constexpr int kSpeaking = 4000;
    item.setZOrder(item.page("c2") == kSilent ? static_cast<int>(item.position().y / 16) : kSpeaking);
}

/// Many a raider does not outlive its fade, and should be seen all the same.
float mostlyAtOnce(float time) {
    // A tenth of the way through the fade this gives 1 - 0.9^12, about 0.72, so the raider is
    // already plain to see.
    return 1 - std::pow(1 - time, 12.0F);
}

void hush(ui::Widget& item) {
    for (const Bubble side : {kToTheLeft, kToTheRight}) item.child("talkText", side).stopAllActions();
    item.setPage("c2", kSilent);
    sortByDepth(item);
}

// The sway may still be waiting for its random delay, so the waiting action has to go as well as
// the transition. Otherwise a raider stilled early would begin to sway later.
void stopSwaying(ui::Widget& item) {
    item.stopAction(kSwayTag);
    item.transition("idle").stop();
}

void hide(ui::Widget& item) {
    stopSwaying(item);
    item.setVisible(false);
}

}  // namespace

void RaiderWidgets::initItemPool() const {
    app.g_itemPoolContorl->initItemPoolSoon(kPool, 20, "B_FuBen", "batWanJiaItem");
}

// The entry in `items_` holds a reference to the widget, which lets the callbacks below capture it
// by reference.
ui::Widget& RaiderWidgets::of(Int raider) {
    ui::WidgetRef& item = items_[raider];
    if (!item) {
        item = app.g_itemPoolContorl->getItemPool(kPool)->ref();
        item->setVisible(false);
    }
    return *item;
}

void RaiderWidgets::place(const batUnitInfo& raider) {
    ui::Widget& item = of(raider.index);
    hush(item);
    clearEffectList(item);
    // This page also replaces the dead look that `bury` may have left on the widget.
    item.setPage("c1", app.g_cfgMsg->rowOrBlank<cfg::enemyName_D>(raider.EnemyName).icon);
    item.setIcon(raiderPicture(raider.EnemyName));
    item.setScale(app.g_batContorl->isBossBat() ? kScaleBesideLeader : 1);
    item.setVisible(true);
    move(raider);
    // Each in its own time, or the wave would sway as one.
    item.runAction(act::after(app.cosmeticRandom.fraction(), [&item] { item.transition("idle").play(); }), kSwayTag);
}

void RaiderWidgets::fadeIn(const batUnitInfo& raider) {
    place(raider);
    ui::Widget& item = of(raider.index);
    item.setOpacity(0);
    item.runAction(act::fadeTo(kFadeSeconds, 1, mostlyAtOnce), kFadeTag);
}

void RaiderWidgets::move(const batUnitInfo& raider) {
    ui::Widget& item = of(raider.index);
    item.setPosition({static_cast<float>(raider.x), static_cast<float>(raider.y)});
    sortByDepth(item);
}

void RaiderWidgets::say(Int raider, std::string_view line, Callback done) {
    ui::Widget& item = of(raider);
    hush(item);
    const float x = item.position().x;
    // Near an edge both limits fall together: x 200 gives 2 to 2, always right, and x 500 gives 1
    // to 1, always left. Between 300 and 400 either side may come up.
    const Int side = app.cosmeticRandom.between(x < 300 ? kToTheRight : kToTheLeft, x > 400 ? kToTheLeft : kToTheRight);
    item.setPage("c2", side);
    sortByDepth(item);
    ui::Widget& text = item.child("talkText", side);
    text.setText(line);
    _action::guodongAction(text, {.callBack = [&item, done = std::move(done)] {
                               if (done) done();
                               hush(item);
                           }});
}

// With last words, the widget stays on the field in its dead look until the line has run, and is
// hidden by the callback. Without them it goes at once.
void RaiderWidgets::bury(Int raider, std::optional<std::string_view> lastWords) {
    ui::Widget& item = of(raider);
    item.setPage("c1", kDeadLook);
    if (!lastWords) return hide(item);
    clearEffectList(item);
    say(raider, *lastWords, [&item] { hide(item); });
}

void RaiderWidgets::hideAll() const {
    for (const auto& [id, item] : items_) hide(*item);
}

void RaiderWidgets::holdStill() const {
    for (const auto& [id, item] : items_) stopSwaying(*item);
}

}  // namespace lair
