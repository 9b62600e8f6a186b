#pragma once

#include <string>
#include "app/gData/tbMsg/Records.h"
#include "public/number/BigNum.h"

namespace lair {

enum class TBCountKEY {
    killNum = 1,  ///< raiders killed
    petNum,       ///< pets caught
    euqNum,       ///< equipment picked up
    CoinNum,      ///< coins gained
    CwDS,         ///< skill books learnt by pets
    cwTl,         ///< pet refinements
    ads,          ///< ads watched
};

/// The lifetime counters of the profile, which only this device keeps.
class countMsg {
public:
    explicit countMsg(const Records& context) : app(context) {}

    void addTbCount(TBCountKEY counter, const BigNum& amount = 1);
    /// As the profile shows it.
    std::string getTbCount(TBCountKEY counter) const;

private:
    BigNum total(TBCountKEY counter) const;

    const Records& app;
};

}  // namespace lair
