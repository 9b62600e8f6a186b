/*
 * Sorts the talent table into groups by tjType and lists one group at a time, each press scanning
 * the table anew. Opening shows group 1 and draws the first talent in a panel of its own, with the
 * same drawing method as the rows.
 */
#include "app/views/role/tuanfuPanleTujian.h"

#include "app/common/cfgMsg.h"
#include "cfg/tianfu_D.h"
#include "platform/ui/List.h"
#include "public/define/Pictures.h"
#include "public/text/Concat.h"

namespace lair {
namespace {

constexpr Int kGroups = 5;
constexpr Int kFirstTalent = 1;

}  // namespace

void tuanfuPanleTujian::initWnd() {
    for (Int group = 1; group <= kGroups; ++group) onPress(child("btn", group), [this, group] { showGroup(group); });
}

void tuanfuPanleTujian::openWnd() {
    showGroup(1);
    drawTalent(kFirstTalent, child("sdPanle"));
}

void tuanfuPanleTujian::showGroup(Int group) {
    std::vector<Int> keys;
    for (const auto& talent : app.g_cfgMsg->getCfgMsg<cfg::tianfu_D>()) {
        if (talent.tjType == group) keys.push_back(talent.key);
    }
    // Groups count from 1 but pages from 0, so group 3 is page 2.
    setPage("c1", group - 1);
    auto& list = child<ui::List>("tjList");
    // The list gets its own copy of the keys, because rows may be drawn after this method has
    // returned.
    list.show(keys.size(), [this, keys](Int index, ui::Widget& row) { drawTalent(keys[index], row); });
    list.scrollTo(0);
}

void tuanfuPanleTujian::drawTalent(Int key, ui::Widget& row) const {
    const auto& talent = app.g_cfgMsg->rowOrBlank<cfg::tianfu_D>(key);
    row.setData(key);
    row.setText(concat(key, ".", talent.name));
    row.child("cell").setIcon(talentPicture(key));
    row.child("textDec").setText(talent.dec);
    row.child("textNum").setText(concat(talent.number, "个"));
}

}  // namespace lair
