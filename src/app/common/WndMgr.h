#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/common/Frame.h"
#include "app/common/TabBar.h"
#include "app/common/ViewClass.h"
#include "app/common/Window.h"
#include "app/common/wndMsg.h"

namespace lair {

/// Owns the full-screen windows and keeps the open ones on a stack. A window is destroyed when it is closed or
/// replaced, except for the main menu and the battle field, which are only hidden so that the battle goes on.
///
/// Calls name a window by its class and pass their arguments to its `openWnd`. The forms with an id serve callers
/// that cannot know the class, and pass at most one number.
class WndMgr {
public:
    explicit WndMgr(const Frame& context);
    WndMgr(const WndMgr&) = delete;
    WndMgr& operator=(const WndMgr&) = delete;
    ~WndMgr();

    /// Gives the row `T::kId` its class, whose objects are made from the context.
    template <class T, class Context>
    void add(Context& context) {
        classes_[T::kId] = Class::of<T>(context);
    }

    /// Opens a window in place of the top one.
    template <class T, class... Args>
    void openWnd(Args... arguments) {
        open(T::kId, Placing::replace, Class::typedOpening<T>(std::move(arguments)...));
    }
    void openWnd(std::string_view wndId, std::optional<Int> data = {});

    /// Opens a window over the top one, which stays visible.
    template <class T, class... Args>
    void showWnd(Args... arguments) {
        open(T::kId, Placing::cover, Class::typedOpening<T>(std::move(arguments)...));
    }
    void showWnd(std::string_view wndId, std::optional<Int> data = {});

    /// Closes a window, by default the top one, unless it is the only one open.
    void closeWnd(std::string_view wndId = {});

    /// The window if it exists, covered, hidden or not.
    template <class T>
    T* getWnd() const {
        return dynamic_cast<T*>(getWnd(T::kId));
    }
    Window* getWnd(std::string_view wndId) const;
    Window* getCurWnd() const { return getWnd(getTopWndID()); }
    /// Empty before the first window opens.
    std::string_view getTopWndID() const;
    /// The open windows, bottom first.
    std::span<const std::string_view> tbOpenWnd() const { return stack_; }

    static const wndMsgRow* getTbWndMsg(std::string_view wndId);
    /// The id of the window made from that component.
    static std::optional<std::string_view> getTbWndByUI(std::string_view component);
    scene::Node& getrootLayout() const;

    /// Acts as a press on the tab.
    void touchMainBtn2(Tab tab);
    /// The tab bar's component; null until a window has shown it.
    ui::Widget* mainBtn() const { return tabBar_ ? &tabBar_->view() : nullptr; }

    // No screen needs these at present.

    void destroyWnd(std::string_view wndId);
    void setVisible(std::string_view wndId);
    bool isVisible(std::string_view wndId) const;
    void setWndTouchCallBack(std::string_view wndId, Callback callback);
    Callback getWndTouchCallBack(std::string_view wndId) const;
    /// Logs the seconds since the first call.
    void cclogTime(std::string_view label, std::string_view tag);

private:
    friend class Window;
    using Class = ViewClass<Window>;
    enum class Placing { replace, cover };

    const Class* classOf(std::string_view wndId) const;
    void open(std::string_view wndId, Placing placing, const Class::Opening& opening);
    void makeWayFor(const wndMsgRow& row);
    Window& createWnd(const wndMsgRow& row, const Class::Opening& opening);
    void reopen(Window& window, const wndMsgRow& row, const Class::Opening& opening);
    void fitToScreen(Window& window) const;
    void wireCloseButtons(Window& window) const;
    void showBomBtn2(const wndMsgRow& row);
    TabBar& tabBar();
    void close(Window& window);
    void popWnd(std::string_view wndId);
    void destroy(std::string_view wndId);

    const Frame& app;
    std::map<std::string_view, Class> classes_;
    std::map<std::string_view, std::shared_ptr<Window>> windows_;
    std::vector<std::string_view> stack_;
    std::unique_ptr<TabBar> tabBar_;
    std::map<std::string_view, Callback> touchCallbacks_;
    std::optional<double> firstTimeLogged_;
};

}  // namespace lair
