#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/common/Frame.h"
#include "app/control/bat/BattleView.h"
#include "platform/ui/Widget.h"

namespace lair {

/// The numbers and words that rise from a fighter, in the dungeon or in the duel. Each is a pooled widget that goes
/// back when it has faded. Points are those of the layer that holds the pools.
///
/// In the dungeon dozens of blows land in a second, so a text that would cover another is left out, unless it is a
/// crit and the other is not. All rise at one speed, and those that start apart stay apart.
class FloatingTexts {
public:
    enum class Battle { dungeon, duel };

    FloatingTexts(const Frame& context, Battle battle) : app(context), battle_(battle) {}

    /// Needs the battle's window.
    void initItemPool() const;

    /// `colour` is a palette index, and `magic` gives plain damage a look of its own.
    void showNumber(Vec2 at, const BigNum& amount, FloatingNumber kind, std::optional<Int> colour = {},
                    bool magic = false);
    void showWord(Vec2 at, std::string_view word, std::optional<Int> colour = {});

    struct Look;

private:
    struct Rising {
        const Look* look;
        ui::WidgetRef item;
    };

    void show(const Look& look, Vec2 at, std::string_view text, std::optional<Int> colour);
    void admit(Rising text);
    void withdraw(const Rising& text) const;

    const Frame& app;
    Battle battle_;
    std::vector<Rising> rising_;
};

}  // namespace lair
