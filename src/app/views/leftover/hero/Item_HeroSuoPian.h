#pragma once

#include "app/views/leftover/Views.h"

namespace lair::leftover {

/// Shows a hero gaining a fragment, and the new colour grade when that completes one.
class Item_HeroSuoPian : public UnlistedWindow {
public:
    using UnlistedWindow::UnlistedWindow;

    /// Shows the first gain. Closing brings the window back with the others.
    void openWnd(Gains queue);

private:
    void initWnd() override;
    void closeWnd() override;
    void drawSide(Int side, Int hero, Int grade) const;
    void setIcon1(Int hero, Int grade) const;
    void setIcon2(Int hero, Int grade) const { drawSide(2, hero, grade + 1); }
    void levUp() const;

    Gains queue_;
};

}  // namespace lair::leftover
