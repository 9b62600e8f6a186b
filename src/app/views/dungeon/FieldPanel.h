#pragma once

#include "app/views/SubPanel.h"
#include "app/views/dungeon/B_FbBat.h"

namespace lair {

/// A sub-panel of the battle field, which lies dimmed behind it.
class FieldPanel : public SubPanel {
public:
    using SubPanel::SubPanel;

protected:
    void dimField(bool dimmed) const { app.g_WndMgr->getWnd<B_FbBat>()->showShade(dimmed); }

private:
    void closeWnd() override { dimField(false); }
};

}  // namespace lair
