#pragma once

#include "player/Entries.h"
#include "public/define/ServerKeys.h"

// Handing a level on, from one piece of equipment to another or from one pet to another.
namespace lair::formulas {

/// All that an inheritance asks of a piece or a pet.
struct Lineage {
    explicit Lineage(const equInfo& piece) : level(piece.zbLev), quality(piece.yanse) {}
    explicit Lineage(const petInfo& pet) : level(pet.Level), quality(pet.yanse) {}

    Int level;
    Int quality;
};

struct Inheritance {
    Int level = 0;  ///< the heir's new one
    Int gain = 0;   ///< 0 or less when the heir would be no better off
    GoodsAmount cost;
};

Inheritance inheritance(const Lineage& heir, const Lineage& giver);

}  // namespace lair::formulas
