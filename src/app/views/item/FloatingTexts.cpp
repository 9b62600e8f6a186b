/*
 * Takes a widget from a pool, gives it text and colour, starts its transition, and returns it when
 * the transition ends. A `Look` ties each kind of text to its pool, component, transition and
 * sign. initItemPool() has to fill the pools under the same names that show() draws from. Dungeon
 * texts also pass through admit(), which keeps them from covering each other, while duel texts
 * skip it.
 */
#include "app/views/item/FloatingTexts.h"

#include <algorithm>

#include "app/common/Palette.h"
#include "app/common/itemPoolContorl.h"
#include "platform/core/Random.h"
#include "platform/scene/Stage.h"
#include "public/text/Concat.h"

namespace lair {

struct FloatingTexts::Look {
    std::string_view pool;
    std::string_view component;
    std::string_view transition;
    std::string_view sign;
    Int dungeonStock;
};

namespace {

using Look = FloatingTexts::Look;

constexpr Look kDamage{"hurt", "Component_hurt", "t1", "-", 50};
constexpr Look kMagicDamage{"mpHurt", "Component_mpHurt", "t1", "-", 50};
constexpr Look kCrit{"baoji", "Component_baoji", "t0", "-", 50};
constexpr Look kHeal{"zhiliao", "Component_add", "t0", "+", 10};
constexpr Look kMana{"addMp", "Component_addMP", "t1", "+", 10};
constexpr Look kWord{"stausText", "Component_staus", "t0", "", 10};
constexpr Int kDuelStock = 10;
/// The least room beside a text, to the next one or to the edge of the screen.
constexpr float kSideRoom = 12;

// `magic` counts for plain damage only, since the other kinds return before it is read.
const Look& lookOf(FloatingNumber kind, bool magic) {
    switch (kind) {
        case FloatingNumber::crit: return kCrit;
        case FloatingNumber::heal: return kHeal;
        case FloatingNumber::mana: return kMana;
        case FloatingNumber::damage: break;
    }
    return magic ? kMagicDamage : kDamage;
}

/// Needs the transition begun, since that moves some texts to the side.
void placeOnScreen(ui::Widget& item, Vec2 at) {
    const ui::Widget& title = item.child("title");
    // The cap at half the screen keeps the lower bound of the clamp from passing the upper one
    // when a text is very wide.
    const float margin = std::min(title.size().width / 2 + kSideRoom, scene::kDesignSize.width / 2);
    const float aside = title.offset().x;
    // Clamps the title's centre, not the widget's. With a title 100 wide the margin is 62; at x 10
    // with the title 30 aside, 40 is raised to 62 and the widget goes to 32.
    item.setPosition({std::clamp(at.x + aside, margin, scene::kDesignSize.width - margin) - aside, at.y});
}

bool crowd(const ui::Widget& one, const ui::Widget& other) {
    const Rect a = one.child("title").worldBounds();
    const Rect b = other.child("title").worldBounds();
    // The side room counts across but not up and down. If one title ends at 50, another on its
    // height crowds it from 61 but not from 62.
    return a.x < b.right() + kSideRoom && b.x < a.right() + kSideRoom && a.y < b.bottom() && b.y < a.bottom();
}

}  // namespace

void FloatingTexts::initItemPool() const {
    for (const Look& look : {kDamage, kMagicDamage, kCrit, kHeal, kMana, kWord}) {
        if (battle_ == Battle::duel) {
            app.g_itemPoolContorl->initItemPoolPk(look.pool, kDuelStock, "B_FuBen", look.component);
        } else {
            app.g_itemPoolContorl->initItemPoolSoon(look.pool, look.dungeonStock, "B_FuBen", look.component);
        }
    }
}

void FloatingTexts::showNumber(Vec2 at, const BigNum& amount, FloatingNumber kind, std::optional<Int> colour,
                               bool magic) {
    const auto jitter = [this] { return static_cast<float>(app.cosmeticRandom.between(-10, 10)); };
    // Spreads the numbers by 0 to 20 points across and 10 up or down, so that repeated hits do not
    // all start from one point.
    show(lookOf(kind, magic), at + Vec2{10 + jitter(), jitter()}, getBigIntByStr(floorBigInt(amount)).shortText,
         colour);
}

void FloatingTexts::showWord(Vec2 at, std::string_view word, std::optional<Int> colour) {
    show(kWord, at, word, colour);
}

void FloatingTexts::show(const Look& look, Vec2 at, std::string_view text, std::optional<Int> colour) {
    itemPoolContorl& pools = *app.g_itemPoolContorl;
    const bool duel = battle_ == Battle::duel;
    ui::Widget* item = duel ? pools.getItemPoolPk(look.pool) : pools.getItemPool(look.pool);
    // With no widget to be had, the text is left out.
    if (!item) return;
    item->setText(concat(look.sign, text));
    g_setTextColor(item->child("title"), colour.value_or(COLOR::WHITE));
    item->transition(look.transition).play([&pools, duel, pool = look.pool, item] {
        duel ? pools.returnItemPoolPk(pool, *item) : pools.returnItemPool(pool, *item);
    });
    placeOnScreen(*item, at);
    if (!duel) admit({&look, item->ref()});
}

void FloatingTexts::admit(Rising text) {
    // The pool may hand out a widget that an old entry still names. Such entries go first, or the
    // new text would be found to crowd itself.
    std::erase_if(rising_, [&](const Rising& other) { return other.item == text.item || !other.item->visible(); });
    const auto inTheWay = [&](const Rising& other) { return crowd(*text.item, *other.item); };
    // A plain text gives way to whatever it would cover, a crit only to another crit.
    const auto holdsItsPlace = [&](const Rising& other) { return text.look != &kCrit || other.look == &kCrit; };
    if (std::ranges::any_of(rising_, [&](const Rising& other) { return holdsItsPlace(other) && inTheWay(other); })) {
        return withdraw(text);
    }
    // Reached with an overlap only when the new text is a crit and those in its way are not. Their
    // entries stay until a later call finds their widgets hidden.
    for (const Rising& other : rising_) {
        if (inTheWay(other)) withdraw(other);
    }
    rising_.push_back(std::move(text));
}

void FloatingTexts::withdraw(const Rising& text) const {
    // Stopped before the return, so that the widget does not go back to the pool still moving.
    text.item->transition(text.look->transition).stop();
    app.g_itemPoolContorl->returnItemPool(text.look->pool, *text.item);
}

}  // namespace lair
