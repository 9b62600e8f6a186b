#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/Frame.h"
#include "app/common/Panel.h"
#include "app/common/ViewClass.h"

namespace lair {

struct panleMsgRow {
    std::string_view package;
    std::vector<std::string_view> wndId;  ///< The windows that may host the panel.
    Vec2 pos;
    std::string_view parent{};  ///< The host's child that holds the panel; the host's component itself when empty.
    std::string_view title{};
};

/// Shows one sub-panel at a time inside the top window, and remembers each window's panel with its arguments so that
/// it comes back with the window. A panel's id is also the name of its component.
///
/// Calls name a panel by its class and pass their arguments to its `openWnd`. The forms with an id serve callers that
/// cannot know the class, and pass at most one number.
class panleMgr {
public:
    explicit panleMgr(const Frame& context);

    /// Gives the panel `T::kId` its class, whose objects are made from the context.
    template <class T, class Context>
    void add(Context& context) {
        classes_[T::kId] = Class::of<T>(context);
    }
    /// Adds the main menu's panels, which `MainBtns_D` lists, to the sub-panel table.
    void initMainPanle();
    /// The sub-panel table.
    const auto& rows() const { return rows_; }

    /// Gives the panel's component, or null when the top window is not one of its hosts.
    template <class T, class... Args>
    ui::Widget* showWndPanle(Args... arguments) {
        static_assert(sizeof...(Args) <= 4, "a sub-panel takes at most four arguments");
        return show({std::string(T::kId), Class::typedOpening<T>(std::move(arguments)...)});
    }
    ui::Widget* showWndPanle(std::string_view panelId, std::optional<Int> data = {});

    enum class Closing { remove, hide };
    /// Closes the shown panel, provided that it is `panelId` when one is given. Only hiding runs its `closeWnd`.
    /// Either way the panel comes back with its window; its own `close` prevents that.
    void closeWndPanle(Closing closing = Closing::remove, std::string_view panelId = {});

    /// The panel while its component is in the top window, shown or hidden behind another.
    template <class T>
    T* getPannelwd() const {
        return dynamic_cast<T*>(getPannelwd(T::kId));
    }
    Panel* getPannelwd(std::string_view panelId) const;
    /// The panel on show; empty when there is none.
    const std::string& panleID() const { return panleID_; }
    /// Whether the top window may host the panel.
    bool isCurwd(std::string_view panelId) const;

    /// Shows the panel remembered for the top window again.
    void ShowChangeWndPanle();
    void delChangeWndPanle();

private:
    friend class Panel;
    using Class = ViewClass<Panel>;

    struct Showing {
        std::string panelId;
        Class::Opening opening;
    };

    ui::Widget* show(Showing showing);
    void saveChangeWndPanle(const Showing& showing);
    ui::Widget* holderOf(std::string_view panelId) const;
    ui::Widget* componentOf(std::string_view panelId) const;
    ui::Widget& makeComponent(const std::string& panelId, ui::Widget& holder) const;
    Panel& prepare(const std::string& panelId, ui::Widget& holder);
    void initComBtn(Panel& panel, std::string_view hostId) const;
    void close(Panel& panel);

    const Frame& app;
    std::map<std::string, panleMsgRow, std::less<>> rows_;
    std::map<std::string_view, Class> classes_;
    /// By host window and panel id.
    std::map<std::pair<std::string_view, std::string>, std::shared_ptr<Panel>> panels_;
    std::map<std::string_view, Showing> saveWndMsg_;
    std::string panleID_;
};

}  // namespace lair
