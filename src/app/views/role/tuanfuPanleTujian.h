#pragma once

#include "app/views/Screen.h"

namespace lair {

/// The talent catalogue: every talent that a tree may hold, in five groups.
class tuanfuPanleTujian : public Screen {
public:
    static constexpr std::string_view kId = wnd::kTalentCatalogue;
    using Screen::Screen;

    void openWnd();

private:
    void initWnd() override;
    void showGroup(Int group);
    void drawTalent(Int key, ui::Widget& row) const;
};

}  // namespace lair
