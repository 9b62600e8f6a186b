/*
 * Rebuilds the list from the role's set counts, one row for each set.
 */
#include "app/views/item/WornSets.h"

#include "app/common/cfgMsg.h"
#include "app/gData/tbMsg/roleMsg.h"
#include "cfg/zhuangbeiTao_D.h"
#include "platform/ui/List.h"
#include "public/text/Concat.h"

namespace lair {
namespace {

constexpr Int kPiecesPerLook = 3;

constexpr Int firstPieceOfSet(Int set) {
    // Each set has a block of 100 ids: set 1 starts at 61100001, set 3 at 61100201.
    return 61100001 + (set - 1) * 100;
}

}  // namespace

void showWornSets(const App& app, ui::List& list) {
    list.clear();
    for (const auto& [set, pieces] : app.g_roleMsg->tbTaozMsg()) {
        ui::Widget& row = list.addRow();
        row.setData(set);
        row.setText(concat(app.g_cfgMsg->rowOrBlank<cfg::zhuangbeiTao_D>(firstPieceOfSet(set)).nameT2, pieces));
        // Whole division, so 2 pieces give page 0, 3 to 5 page 1, and 6 page 2.
        row.setPage("c1", pieces / kPiecesPerLook);
    }
}

}  // namespace lair
