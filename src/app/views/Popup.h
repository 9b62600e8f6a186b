#pragma once

#include <optional>
#include <string_view>

#include "app/common/View.h"
#include "app/views/AppView.h"

namespace lair {

/// The base of the dialogs that sit on the interface root, over every window and outside their stack. The object
/// lasts for the login; its component is made by `show` and removed by `closeWnd`.
class Popup : public AppView<View> {
public:
    using AppView::AppView;
    ~Popup() override;

    bool shown() const;
    /// Removes the component and its backdrop, if they are shown.
    virtual void closeWnd();

    /// Layers count from the pop-up level, `G_tishiLocalZOrder`.
    struct Look {
        std::string_view package;
        std::string_view component;
        int layer = 4;
        /// The layer of a backdrop that dims the screen and closes the pop-up when pressed.
        std::optional<int> backdrop = -5;
        float backdropOpacity = 1;
        std::string_view backdropPackage = "d_node";
        std::string_view backdropComponent = "ComFrame";
    };

protected:
    /// Puts the component on the screen unless it is there already, and tells whether it was made now.
    bool show(const Look& look);
    /// Lets the error trap report its last error again.
    void forgetLastError() const;

private:
    void remove();

    ui::WidgetRef backdrop_;
};

}  // namespace lair
