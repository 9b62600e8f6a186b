/*
 * Turns a decomposed piece into iron by its `yanse` and levels, sometimes adds a socket kit, and
 * records the deed.
 */
#include "devserver/rules/Salvage.h"

#include "devserver/rules/Deeds.h"
#include "platform/core/Random.h"

namespace lair::devserver {
namespace {

constexpr Int kSocketKitPercent = 10;

}  // namespace

void salvage(Call& call, const equInfo& piece) {
    // With `yanse` 3 and `QHLev` 2 this pays 60 + 200 = 260.
    call.grant(GoodsId::refinedIron, 20 * piece.yanse + 100 * piece.QHLev);
    call.grant(GoodsId::blackIron, (5 + piece.zbLev) * piece.yanse);
    if (piece.runeNum < kRuneSockets && call.random.between(1, 100) <= kSocketKitPercent) {
        call.grant(GoodsId::socketKit(piece.runeNum), 1);
    }
    record(call, Deed::equipmentDecomposed);
}

}  // namespace lair::devserver
