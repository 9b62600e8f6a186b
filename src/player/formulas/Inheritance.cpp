#include "player/formulas/Inheritance.h"

#include <algorithm>
#include <cmath>

namespace lair::formulas {

Inheritance inheritance(const Lineage& heir, const Lineage& giver) {
    const auto level = static_cast<Int>(std::ceil(giver.level * tbGameConst::jichengRation[giver.quality]));
    const Int gain = level - heir.level;
    const Int hundreds = std::clamp<Int>((gain + 99) / 100, 1, std::ssize(tbGameConst::jichengCL.entries));
    return {level, gain, tbGameConst::jichengCL[hundreds]};
}

}  // namespace lair::formulas
