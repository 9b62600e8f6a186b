#pragma once

#include <optional>
#include <string>

#include "app/views/Popup.h"

namespace lair {

/// One question for the confirm dialog.
struct tbQDMsg {
    std::string dec;
    Callback qdFunc{};                   ///< Runs when the player confirms.
    Callback qxFunc{};                   ///< Runs when the player cancels with the button, but not with the backdrop.
    std::optional<std::string> text1{};  ///< The confirm button's label.
    std::optional<std::string> text2{};  ///< The cancel button's label. Without it there is no cancel button.
};

/// The confirm dialog: asks before a costly step, or states a fact with one button. A new request takes over the
/// dialog on show.
class quedingItem : public Popup {
public:
    using Popup::Popup;

    static constexpr Int kTwoButtons = 0;
    static constexpr Int kOneButton = 1;

    /// `page` is the look of a request without a cancel label.
    void openWnd(tbQDMsg request, Int page = kOneButton);
    void closeWnd() override;

private:
    void build();
    void answer(Callback chosen);

    Callback qdFunc_;
    Callback qxFunc_;
    std::string defaultConfirmLabel_;
    Int requests_ = 0;
};

}  // namespace lair
