#pragma once

#include <string_view>

#include "app/views/Popup.h"

namespace lair {

/// The timed notice: shows a text of the server's for the length of its animation, and closes by itself.
class quedingItem2 : public Popup {
public:
    using Popup::Popup;

    void openWnd(std::string_view text, Callback onEnd = {});
    void closeWnd() override;
};

}  // namespace lair
