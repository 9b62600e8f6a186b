#pragma once

#include <vector>

#include "app/views/Screen.h"
#include "player/Entries.h"

namespace lair {

/// The mailbox: the list of mails, and the selected one with its goods.
class b_mail : public Screen {
public:
    static constexpr std::string_view kId = wnd::kMail;
    using Screen::Screen;

    void openWnd();
    /// Rebuilds the list and selects its first mail.
    void reloadWnd();
    /// Draws the same mails again, in the same order.
    void redraw();

private:
    void closeWnd() override;
    void initMailListWnd();
    void setListItemOne(ui::Widget& row, Int position);
    void touchMailList(Int position);
    void setPanle(const mailInfo& mail);
    void showGoods(const mailInfo& mail);
    void getMailContorl(Int mailId);
    const mailInfo& mailAt(Int position) const;

    /// The mails' ids in the order of the list.
    std::vector<Int> mailTbMsg_;
    /// Counted from 1.
    Int curIndex_ = 1;
};

}  // namespace lair
