#pragma once

#include "app/views/Screen.h"

namespace lair {

/// The role sheet: who the role is, how far it has grown, what it wears and its attributes. Its lower half gives way
/// to the sub-panels that make the role grow.
class B_Role : public Screen {
public:
    static constexpr std::string_view kId = wnd::kRole;
    using Screen::Screen;

    enum class Growth { levelUp = 1, evolution, rebirth };

    void openWnd();
    void reloadWnd();

    void setJHBar();
    void setZSBar();
    void setBossPanle();
    /// Celebrates on the portrait.
    void showAnnima(Growth growth);

private:
    void initWnd() override;
    template <class Panel>
    void showPanel();

    void setRoleID();
    void setLevBar();
    void setZBPanleAll();
    void setZBPanle(Int slot);
    void registerAllAttItem();
    void reloadListEuqTaoList();
};

/// Makes a text show, from now on, the attribute whose id it carries as custom data.
void showAttribute(const App& app, ui::Widget& text);

}  // namespace lair
