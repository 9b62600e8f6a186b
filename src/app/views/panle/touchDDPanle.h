#pragma once

#include "app/views/Popup.h"

namespace lair {

/// The touch blocker: keeps presses from the windows for some seconds, or until the next window switch.
class touchDDPanle : public Popup {
public:
    using Popup::Popup;

    void openWnd(double seconds = 3);
    void closeWnd() override;
};

}  // namespace lair
