#pragma once

#include <string>
#include <string_view>

#include "app/views/leftover/services/HeroStores.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/Widget.h"

namespace lair::leftover {

/// The addresses of pictures that the game's own `iconConTrol` does not know.
struct Pictures : Service {
    virtual std::string getHeroIcon(const std::string& /*name*/) const { return {}; }
    virtual std::string getEnemyIcon(const std::string& /*name*/) const { return {}; }
    virtual std::string getBigIcon(const std::string& /*name*/) const { return {}; }
    virtual std::string getheroSkillIconBy(Int /*skill*/) const { return {}; }
    virtual std::string getFuwenIcon(const std::string& /*name*/) const { return {}; }
    virtual std::string getTaoZhuangIcon(const std::string& /*name*/) const { return {}; }
    virtual std::string getJingLingIcon(const std::string& /*name*/) const { return {}; }
    virtual std::string getZhufuIcon(const std::string& /*name*/, const std::string& /*folder*/) const { return {}; }
};

/// A hero's animation, where it stands, and its idle frames as "first_last".
struct HeroClip {
    ui::WidgetRef clip;
    float pos2X = 0;
    float pos2Y = 0;
    std::string frameZL{};
};

/// Fills the cells and detail panels that the game's own `gNodeConTrol` does not know.
struct Cells : Service {
    struct NameIcon {
        std::string icon;
        Int count = 0;
    };
    virtual NameIcon getNameIcon(Int /*cfgId*/) const { return {}; }

    virtual void setHeroSkill(ui::Widget&, Int /*skill*/, Number /*quality*/) const {}
    /// Gives the level drawn.
    virtual Int setSkillItem_Lev(Int /*skill*/, ui::Widget&, Int /*unit*/, Int /*slot*/, bool /*noBar*/) const {
        return 0;
    }
    virtual void setWorldEqu(ui::Widget&, Int /*piece*/) const {}
    virtual void seteuqTTListViewItem(ui::Widget&, Int /*set*/, Int /*pieces*/) const {}
    virtual void setShenqiItem(Int /*artefact*/, ui::Widget&, Int /*count*/) const {}
    virtual void setHeroItem(ui::Widget&, Int /*hero*/, Int /*grade*/) const {}
    virtual void setHeroItemInfo(ui::Widget&, Int /*hero*/, Int /*gainedExperience*/) const {}
    /// From the hero's own package.
    virtual HeroClip getShowPlayerMovieClip(Int /*hero*/, const std::string& /*package*/) const { return {}; }
    virtual void loopFrames(ui::Widget& /*clip*/, Int /*first*/, Int /*last*/) const {}

    virtual void setWorldEuqDecPanle(ui::Widget&, Int /*piece*/, Number /*hero*/, Callback /*close*/,
                                     Number /*slot*/) const {}
    virtual void setEuqDecPanle(ui::Widget&, Callback /*close*/, const EquipmentRecord&) const {}
    virtual void setTaozhuangDecPanle(ui::Widget&, Int /*set*/, Callback /*close*/, Int /*pieces*/) const {}
    virtual void setGoodsDecPanle(ui::Widget&, Int /*goods*/, Callback /*close*/, Int /*count*/) const {}
    virtual void setMingWenDecPanle(ui::Widget&, Int /*rune*/, Int /*count*/, Callback /*close*/) const {}
};

/// The windows that the game does not have, and what its main menu cannot do.
struct Screens : Service {
    virtual void showWnd(std::string_view /*wndId*/, Int /*argument*/) {}
    virtual void openWnd(std::string_view /*wndId*/, Int /*argument*/) {}
    /// Shows the window "HeroSuoPian".
    virtual void showFragments(const Gains&) {}
    /// On the window "mapWnd", if it exists.
    virtual void markNextMap(Int /*place*/) {}
    /// The window "mapDetWnd", if it exists.
    virtual void redrawMapDetail() {}
    /// The battle slots of the elf screen.
    virtual void raloadBatJL() {}

    // The main menu.
    virtual void closeHeroDec() {}
    virtual void setHeroHeadItem(Int /*number*/) {}
    /// Whether it shows the event as running.
    virtual bool hdStatu() const { return false; }
};

}  // namespace lair::leftover
