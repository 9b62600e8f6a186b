/*
 * Keeps a number per bubble type and passes changes on in two ways: counted bubbles are redrawn
 * here on their bound widgets, while marks run the redraw that their button registered. Both kinds
 * share `MaoPaoMsg_`, so a number that arrives before a widget is bound is drawn at binding.
 */
#include "app/control/Bubbles.h"

#include "app/common/WndMgr.h"
#include "platform/ui/Transition.h"

namespace lair {
namespace {

constexpr Int kLargestCountShown = 99;

void drawCount(ui::Widget& control, Int count) {
    control.setVisible(count > 0);
    if (count <= 0 || !control.titleChild()) return;
    control.setText(count > kLargestCountShown ? "..." : std::to_string(count));
    if (ui::Transition* pulse = control.findTransition("numAct")) pulse->play();
}

}  // namespace

void Bubbles::setItemCallback(Int type, std::string_view wndId, Int tag, ui::Widget& control) {
    maopaoItem_[type][{std::string(wndId), tag}] = WidgetHandle(control);
    drawCount(control, MaoPaoMsg_[type].num);
}

void Bubbles::showNewNumberNode(Int type, Int count) {
    MaoPaoMsg_[type].num = count;
    for (const auto& [place, handle] : maopaoItem_[type]) {
        ui::Widget* control = handle.get();
        if (control && app.g_WndMgr->getWnd(place.first)) drawCount(*control, count);
    }
}

void Bubbles::setMaoPaoMsgFunc(Int type, Callback redraw) {
    // The count starts over at 0, so the next nonzero count differs from it and runs the new
    // redraw.
    MaoPaoMsg_[type] = {0, std::move(redraw)};
}

void Bubbles::setMaoPaoMsg(Int type, Int count) {
    Bubble& bubble = MaoPaoMsg_[type];
    if (std::exchange(bubble.num, count) == count) return;
    // A copy, because a button that is drawn again registers its redraw anew.
    if (const Callback redraw = bubble.func) redraw();
}

}  // namespace lair
