/*
 * Fills one row from a config id, whose type decides which of the bag's three counts is shown.
 */
#include "app/views/bag/StockRow.h"

#include "app/control/gNodeConTrol.h"
#include "app/control/getNameConTrol.h"
#include "app/gData/tbMsg/bagMsg.h"
#include "public/text/Concat.h"

namespace lair {

void drawStockRow(const App& app, ui::Widget& row, Int cfgId) {
    const auto kind = g_getTypeByCfgID(cfgId);
    const bool isRune = kind == g_cfgType::mingwen;
    // Whatever is neither a rune nor a pet skill is counted as goods.
    const Int count = isRune                        ? app.g_bagMsg->getRuneTbMsg(cfgId)
                      : kind == g_cfgType::petSkill ? app.g_bagMsg->getpetSkillTbMsg(cfgId)
                                                    : app.g_bagMsg->getGoodsTbMsg(cfgId);
    auto naming = app.g_getNameConTrol->getAllMsg(cfgId);
    // A rune's quality is shown as its level: quality 3 adds "Lv.3", and none adds "Lv.0". The
    // name changed is a local copy.
    if (isRune) naming.name += concat("Lv.", naming.quality.value_or(0));

    row.setData(cfgId);
    app.g_gNodeConTrol->setItemCell(row.child("cell"), cfgId);
    setQualityText(row.child("title"), naming.name, naming.quality);
    row.child("textNum").setText(concat("数量：", count));
}

}  // namespace lair
