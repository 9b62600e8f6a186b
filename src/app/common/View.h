#pragma once

#include <string_view>

#include "platform/ui/Widget.h"

namespace lair {

/// The code behind one component of an interface package: what windows, sub-panels and pop-ups have in common.
class View {
public:
    View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    virtual ~View() = default;

    /// The component. It stays valid after it has left the screen, so a handler may go on after closing its view.
    ui::Widget& rootLayout() const;

    ui::Widget& child(std::string_view path) const { return rootLayout().child(path); }
    ui::Widget& child(std::string_view stem, Int number) const { return rootLayout().child(stem, number); }
    template <class T>
    T& child(std::string_view path) const {
        return rootLayout().child<T>(path);
    }
    ui::Widget* find(std::string_view path) const { return rootLayout().find(path); }

    /// Turns one of the component's controllers, or tells its page.
    void setPage(std::string_view controller, Int page) const { rootLayout().setPage(controller, page); }
    int page(std::string_view controller) const { return rootLayout().page(controller); }

    /// Ends when a window is closed or replaced, and with the login for everything else.
    const Lifetime& lifetime() const { return lifetime_; }

protected:
    void attach(ui::WidgetRef component) { rootLayout_ = std::move(component); }
    bool attached() const { return rootLayout_ != nullptr; }
    void endLifetime() { lifetime_.end(); }

private:
    ui::WidgetRef rootLayout_;
    Lifetime lifetime_;
};

}  // namespace lair
