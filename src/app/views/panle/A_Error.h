#pragma once

#include <string_view>

#include "app/views/Popup.h"

namespace lair {

/// The error box of desktop builds: the text of a trapped error with its stack trace.
class A_Error : public Popup {
public:
    using Popup::Popup;

    void openWnd(std::string_view text);
};

}  // namespace lair
