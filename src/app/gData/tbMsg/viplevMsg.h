#pragma once

#include "app/gData/tbMsg/Store.h"
#include "player/formulas/Vip.h"

namespace lair {

/// The VIP level and its benefits.
class viplevMsg : public Store {
public:
    using Store::Store;

    /// By default for the player's own points.
    Int mathRoleVIPlev(std::optional<double> points = {}) const {
        return formulas::vipLevel(tables(), points.value_or(player().vipPoints()));
    }
    /// The sum of a `VipBenefit`. It is remembered until the points change.
    double getVipValue(Int benefit) const;
    void reloadVipValue() { vipTbValue_.clear(); }

private:
    mutable Keyed<double> vipTbValue_;
    mutable double summedAtPoints_ = 0;
};

}  // namespace lair
