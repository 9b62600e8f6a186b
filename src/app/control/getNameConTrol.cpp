/*
 * Turns a configuration id into a name with its quality, and an attribute id into a name with a
 * label. The kind of the id picks the table to read, and rows are fetched in their blank-tolerant
 * form, so an id without a row yields empty text instead of an error.
 */
#include "app/control/getNameConTrol.h"

#include "app/common/cfgMsg.h"
#include "cfg/att_D.h"
#include "cfg/goods_D.h"
#include "cfg/petSkill_D.h"
#include "cfg/pet_D.h"
#include "cfg/rune_D.h"
#include "cfg/zhuangbei_D.h"
#include "player/formulas/Equipment.h"
#include "public/text/Concat.h"

namespace lair {

namespace {

// An empty name stays empty, so a blank row does not show up as a bare pair of brackets. "剑" gives
// the name "【剑】" and the bare name "剑".
getNameConTrol::Naming framed(const std::string& name, std::optional<Int> quality) {
    return {name.empty() ? name : "【" + name + "】", quality, name};
}

template <class Row>
getNameConTrol::Naming gradedByLevel(const cfg::Tables& tables, Int cfgId) {
    const Row& row = tables.rowOrBlank<Row>(cfgId);
    return framed(row.name, row.lev);
}

}  // namespace

getNameConTrol::Naming getNameConTrol::getAllMsg(Int cfgId) const {
    const cfg::Tables& tables = *app.g_cfgMsg;
    const auto kind = g_getTypeByCfgID(cfgId);
    if (!kind) return {};
    switch (*kind) {
        case g_cfgType::res:
        case g_cfgType::goods: {
            const auto& row = tables.rowOrBlank<cfg::goods_D>(cfgId);
            return kind == g_cfgType::res ? Naming{row.name, row.value5, row.name} : framed(row.name, row.value5);
        }
        case g_cfgType::equ:
        case g_cfgType::equT: return framed(formulas::equipmentRow(tables, cfgId).name, std::nullopt);
        case g_cfgType::mingwen: return gradedByLevel<cfg::rune_D>(tables, cfgId);
        case g_cfgType::petSkill: return gradedByLevel<cfg::petSkill_D>(tables, cfgId);
        case g_cfgType::pet: return gradedByLevel<cfg::pet_D>(tables, cfgId);
        default: return {};
    }
}

getNameConTrol::AttributeNaming getNameConTrol::getAttName(Int attribute, std::optional<double> value) const {
    const auto& row = app.g_cfgMsg->rowOrBlank<cfg::att_D>(attribute);
    // Decides only the sign after the number, without scaling it: a value of 5 reads "+5%" with
    // nType 1 and "+5" with any other.
    const bool isPercentage = row.nType == 1;
    return {row.name, value ? concat("+", *value, isPercentage ? "%" : "", row.name) : row.AttDec};
}

}  // namespace lair
