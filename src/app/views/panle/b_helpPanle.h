#pragma once

#include "app/views/Popup.h"

namespace lair {

/// The help box: one page of `help_D`.
class b_helpPanle : public Popup {
public:
    using Popup::Popup;

    void openWnd(Int helpId);
    void closeWnd() override;
};

}  // namespace lair
