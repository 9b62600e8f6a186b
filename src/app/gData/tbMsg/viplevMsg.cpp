/*
 * Remembers benefit sums for as long as the VIP points stay the same.
 */
#include "app/gData/tbMsg/viplevMsg.h"

#include <utility>

namespace lair {

double viplevMsg::getVipValue(Int benefit) const {
    const double points = player().vipPoints();
    // Stores the current points and compares the previous ones in one step.
    if (std::exchange(summedAtPoints_, points) != points) vipTbValue_.clear();
    if (const double* known = findIn(vipTbValue_, benefit)) return *known;
    return vipTbValue_[benefit] = formulas::vipBenefit(self(), benefit);
}

}  // namespace lair
