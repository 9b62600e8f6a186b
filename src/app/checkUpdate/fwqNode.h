#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Int.h"
#include "platform/core/Lifetime.h"

namespace lair {

namespace ui {
class Widget;
}
struct Frame;
struct Process;
class DataTable;

/// One game server of the list.
struct fwqInfo {
    Int svID = 0;
    Int status = 0;  ///< 0 while closed for maintenance.
    std::string ip;
    std::string name;
    bool bNew = false;
    double rank = 0;
    std::optional<std::string> cCreate;

    bool isClosed() const { return status == 0; }
};

/// The game-server picker: fetches the list, remembers the player's last two choices, and draws them on the login view.
class fwqNode {
public:
    explicit fwqNode(const Process& app) : app(app) {}

    /// Fetches the list, and calls back only when a readable one has come.
    void sendSv(Callback callback);
    /// In the order shown.
    const std::vector<fwqInfo>& TbFWQMsg() const { return servers_; }
    const fwqInfo* getTbFWQRUl(Int svID) const;
    /// The server that the player chose last, if it is in the list.
    const fwqInfo* remembered() const { return getTbFWQRUl(storedId(kCurrent)); }

    /// Binds the login view. Its presses and toasts go through that login's context.
    void sv_setNode(const Frame& login, ui::Widget& view);
    void sv_showWnd(const Frame& login, ui::Widget& view);
    void sv_InitWnd();
    /// The server to log in to. When there is none, a toast says why.
    std::optional<fwqInfo> getCurSVID() const;

    void cleanMsg();

private:
    static constexpr Int kCurrent = 1;
    static constexpr Int kPrevious = 2;

    void takeList(const DataTable& list);
    Int storedId(Int slot) const;
    const std::optional<fwqInfo>& getTbFWQMsgMy(Int slot) const { return slots_.at(slot - 1); }
    void setTbFWQMsgMy(Int slot, const fwqInfo& server);
    void addTbFWQMsgMy(const fwqInfo& server);

    void sv_InitSvList(ui::Widget& view);
    void setSVMyOld(ui::Widget& item, Int slot);
    void setSVMySmall(ui::Widget& item) const;
    void setMapListItemOne(ui::Widget& item, const fwqInfo& server);
    ui::Widget* view() const { return viewLifetime_.expired() ? nullptr : view_; }
    void toast(const std::string& text) const;
    void toastMaintenance() const;

    const Process& app;
    std::vector<fwqInfo> servers_;
    std::array<std::optional<fwqInfo>, 2> slots_;
    /// The highlighted server, which may not be a chosen one yet.
    std::optional<Int> touchCfgID;
    const Frame* login_ = nullptr;
    ui::Widget* view_ = nullptr;
    Lifetime::Watch viewLifetime_;
    Lifetime fetch_;
};

}  // namespace lair
