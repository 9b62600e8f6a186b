#pragma once

#include <map>
#include <string>
#include "app/control/Rules.h"
#include "app/control/WidgetHandle.h"
#include "player/Keyed.h"

namespace lair {

/// The bubbles that show a number.
namespace GMaoPaoNumTag {
inline constexpr Int mail = 1;
inline constexpr Int mainRw = 2;
}  // namespace GMaoPaoNumTag

/// The bubbles that are only a mark, each under the key of its button in `MainBtns_D`.
namespace G_MaoPaoMsgType {
inline constexpr Int Daliy = 112;
inline constexpr Int loginReward = 131;
inline constexpr Int baozang = 133;
}  // namespace G_MaoPaoMsgType

/// The counts and marks on buttons that tell the player that something is waiting. They outlast the windows that show
/// them.
class Bubbles {
public:
    explicit Bubbles(const Rules& context) : app(context) {}

    // Counted bubbles, which are drawn here.

    /// Draws the count on the control, now and at every change. It replaces the control under the same window and tag.
    void setItemCallback(Int type, std::string_view wndId, Int tag, ui::Widget& control);
    void showNewNumberNode(Int type, Int count);

    // Marks, which their button draws.

    /// Also takes the mark down, so a button reads it first.
    void setMaoPaoMsgFunc(Int type, Callback redraw);
    /// Runs the redraw when the count changes.
    void setMaoPaoMsg(Int type, Int count);
    Int getMaoPaoMsgFunc(Int type) const { return valueIn(MaoPaoMsg_, type).num; }

protected:
    const Rules& app;

private:
    struct Bubble {
        Int num = 0;
        Callback func;
    };

    Keyed<Bubble> MaoPaoMsg_;
    /// By type, then by window and tag.
    Keyed<std::map<std::pair<std::string, Int>, WidgetHandle>> maopaoItem_;
};

}  // namespace lair
