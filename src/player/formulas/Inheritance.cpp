#include "player/formulas/Inheritance.h"

#include <algorithm>

#include "public/number/Whole.h"

namespace lair::formulas {
namespace {

/// The price rises with every hundred levels begun, up to the end of the list.
GoodsAmount mathCoseCl(Int gain) {
    return tbGameConst::jichengCL[std::clamp<Int>((gain + 99) / 100, 1, tbGameConst::jichengCL.size())];
}

}  // namespace

Inheritance inheritance(const Lineage& heir, const Lineage& giver) {
    const Int level = ceilToInt(giver.level * tbGameConst::jichengRation[giver.quality]);
    const Int gain = level - heir.level;
    return {level, gain, mathCoseCl(gain)};
}

}  // namespace lair::formulas
