#pragma once

#include <vector>

#include "app/views/SubPanel.h"
#include "player/formulas/Offers.h"

namespace lair {

/// A tab of the voucher shop: the offers of one kind, each paid with vouchers or had for a video a few times a day.
class OfferTab : public SubPanel {
public:
    void openWnd() { setList(); }

protected:
    OfferTab(App& context, Int kind) : SubPanel(context), kind_(kind) {}

    virtual void setListItem(ui::Widget& row, const cfg::chongzhi_D& offer);
    /// A video has paid for the offer, and the tab is still there.
    virtual void showClaimed(Int /*offerId*/) { setList(); }

private:
    void setList();
    void takeFree(const cfg::chongzhi_D& offer);
    bool usedUp(const cfg::chongzhi_D& offer) const;

    Int kind_;
    std::vector<Int> tbMsg_;
};

/// The general offers, to which the diamond counter's plus also leads.
class ComponentCZhi : public OfferTab {
public:
    static constexpr std::string_view kId = "ComponentCZhi";
    explicit ComponentCZhi(App& context) : OfferTab(context, OfferKind::general) {}
};

/// The offers for pets.
class ComponentCZhi_cw : public OfferTab {
public:
    static constexpr std::string_view kId = "ComponentCZhi_cw";
    explicit ComponentCZhi_cw(App& context) : OfferTab(context, OfferKind::pets) {}
};

/// The offers for equipment.
class ComponentCZhi_equ : public OfferTab {
public:
    static constexpr std::string_view kId = "ComponentCZhi_equ";
    explicit ComponentCZhi_equ(App& context) : OfferTab(context, OfferKind::equipment) {}
};

/// The timed offers, which count down to their next free claim.
class ComponentCZhi_xsmf : public OfferTab {
public:
    static constexpr std::string_view kId = "ComponentCZhi_xsmf";
    explicit ComponentCZhi_xsmf(App& context) : OfferTab(context, OfferKind::timed) {}

private:
    void setListItem(ui::Widget& row, const cfg::chongzhi_D& offer) override;
    void showClaimed(Int offerId) override;
    void showCooldown(ui::Widget& row, const cfg::chongzhi_D& offer) const;
};

}  // namespace lair
