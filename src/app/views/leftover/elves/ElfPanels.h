#pragma once

#include "app/views/leftover/Views.h"
#include "public/number/BigNum.h"

namespace lair::leftover {

/// The experience that the elves in the battle slots have gained, with their level-ups.
class b_expAnima : public Dialog {
public:
    using Dialog::Dialog;
    using BySlot = Numbered<Int, 5>;

    void openWnd(const BySlot& addExp, const BySlot& oldExp, Int goods, Int count);

private:
    void drawSlot(Int slot, Int oldExp, Int addExp) const;
};

/// What the elves gathered while the player was away.
class b_JLDrop : public Dialog {
public:
    using Dialog::Dialog;

    void openWnd(Int seconds, const BigNum& coins, Gains gains);
};

/// Three elves merging into one of a star more. Its button sends the synthesis.
class tujianHCAnima : public Dialog {
public:
    using Dialog::Dialog;

    void openWnd(const Elf& elf, const Ids& synthesis);

private:
    void reveal() const;
};

}  // namespace lair::leftover
