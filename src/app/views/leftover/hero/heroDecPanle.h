#pragma once

#include <array>
#include <map>

#include "app/views/leftover/Views.h"

namespace lair::leftover {

/// Everything about one hero: skills, attribute points, runes, equipment, attributes and story. Its public drawing
/// operations are also the refreshes that the answers to the hero requests would call.
class heroDecPanle : public Embedded {
public:
    using Embedded::Embedded;

    /// Of another player, whose hero is only looked at.
    struct Owner {
        Int lev = 0;
        Int jxLev = 0;
    };

    void openWnd(ui::Widget& component, Int hero);
    void reloadWnd();

    void setHeroDecPanle(Int hero);
    void setHeroScAttPanle(Int hero, ui::Widget& panel, const HeroAttributes& attributes) const;
    void setHeroStory(Int hero) const;

    // Skills.

    void setHeroSkillPanle(Int hero, ui::Widget& panel);
    /// Selects the catalogue's row of a skill, or else its first.
    void touchHeroSkillPanle(Int skill);
    /// Without a skill, draws the one on show again.
    void showSkillDecPanle(Number skill = {});

    // Attribute points.

    Int mathMAxAttPiont() const;
    /// Drops the pending points unless `reload`.
    void setTianfuPanle(bool reload = false);
    /// Shows the points of any hero in another component, without buttons.
    void setTianfuPanle(ui::Widget& panel, const HeroRecord& hero) const;

    // Runes.

    void setFuwenPanle();
    /// Shows a slot of any hero in another component, without presses.
    void setFuwenPanleIndex(Int slot, ui::Widget& panel, const HeroRecord& hero) const;
    void setFuwenPanleIndexUser(Int slot, ui::Widget& panel, const HeroRecord& hero, const Owner& owner) const;
    void setBagFWList();
    void reloadBagMWListItemOne(Int rune);

    // Equipment.

    void initEquItem();
    /// The worn pieces once more, with details that are drawn from their records.
    void setHeroEquPanle(Int hero);
    void initEquTTMsgItem(ui::Widget& list, Int hero, bool readOnly = false);
    void showChangeFlashPalne();

private:
    using Points = Numbered<Int, 8>;
    enum class RuneSlot { locked, empty, filled };

    /// Where the icons of the rune bag rest.
    struct Rest {
        Vec2 position;
        Vec2 scale;
    };

    void initWnd();
    HeroRecord hero() const { return env.g_heroMsg->getHeroMsg(curShowHeroID_); }
    void send(const HeroMessage& message) const { env.requests->request_getHeroMsg(message); }

    Int collected(Int skill) const;
    void drawSkillRow(Int skill, ui::Widget& row);
    void equipSkill(Int skill) const;

    void drawPoints(ui::Widget& panel, const Points& allocated, const Points& pending, bool readOnly) const;
    void setTianfuFreeNum();
    void touchAddAtt(Int attribute, Int change);
    void confirmPoints() const;
    void askToResetPoints() const;

    bool runeBenefit(Number requisitionLevel = {}) const;
    bool runeSlotOpen(Int slot) const;
    Int runesHeld(Int rune) const;
    void drawRune(ui::Widget& gem, Int rune) const;
    std::string runeText(Int rune) const;
    RuneSlot drawRuneSlot(ui::Widget& panel, Int slot, Int rune, bool open, const std::string& lockText) const;
    void setFuwenPanleIndex(Int slot);
    void removeRune(Int slot, Int rune) const;
    void showFwbagList();
    Number runeAt(Int position) const;
    void drawRuneRow(ui::Widget& row, Int position);
    void touchFWItem(Int position);
    void markRuneRow(ui::Widget& row, bool selected);
    void setImageTouchAction(ui::Widget& icon, bool on);
    void inlaySelectedRune() const;

    bool drawPiece(ui::Widget& cell, Int piece) const;
    void setEquItemOne(Int slot);
    Callback openPieceDetail();
    void useSavedSet(const HeroMessage& message) const;

    Int curShowHeroID_ = 0;
    Ids tbskill_;
    Int curShowSkillCfgID_ = 0;
    Points AddAtt_{};
    Int curFreeCount_ = 0;
    Ids FWBagMsg_;
    Number cutTouchFWIndex_;  ///< counted from 1
    std::optional<Rest> runeRest_;
};

/// The card that explains the kinds of damage.
class ComponentAttHurt : public Overlay {
public:
    using Overlay::Overlay;

    void openWnd();
};

}  // namespace lair::leftover
