/*
 * Finds what the bag holds for a requisition, in two lists that are filled on first use. For
 * equipment, xqID picks a test that narrows the bag to the ordinary pieces, and wmID picks another
 * that narrows those to the perfect ones. Goods and runes are found in one pass that fills both
 * lists. Pieces and goods share the same two members, so one object should serve only one of them:
 * lists filled for pieces would be returned as goods.
 */
#include "app/views/leftover/requisition/Candidates.h"

#include "app/views/leftover/hero/EquipmentRows.h"
#include "cfg/junxu_D.h"
#include "cfg/rune_D.h"

namespace lair::leftover {
namespace {

struct Requirements {
    Int first;
    Int last;
    bool include(Int id) const { return id >= first && id <= last; }
};

// The rows of `junxu_D`, by what they ask for.
constexpr Requirements kNegativeAttribute{2001, 2001};
constexpr Requirements kQuality{2002, 2003};
constexpr Requirements kNegativeLines{2004, 2004};
constexpr Requirements kAffix{2005, 2012};
constexpr Requirements kOtherNegativeAttribute{2013, 2014};
constexpr Requirements kAttribute{2015, 2018};
constexpr Requirements kLineCount{2019, 2023};
constexpr Requirements kSlot{2024, 2030};
constexpr Requirements kPerfectQuality{5000, 5002};
constexpr Requirements kPerfectEnhancement{5003, 5004};
constexpr Requirements kPerfectAttribute{5005, 5013};

/// These take any of a run of goods as their perfect grade.
constexpr Int kOpenGoodsRequirements[] = {1001, 1002, 1003, 1014};
constexpr Int kGoodsRun = 6;

constexpr Int kGoods = 1;
constexpr Int kRunes = 3;

}  // namespace

const Ids& Candidates::mathEquPt() {
    if (!tbEquPTmsg_) tbEquPTmsg_ = env.g_equMsg->sortTab(ordinaryPieces());
    return *tbEquPTmsg_;
}

const Ids& Candidates::mathEquWM() {
    if (!tbEquWMmsg_) tbEquWMmsg_ = env.g_equMsg->sortTab(perfectPieces(mathEquPt()));
    return *tbEquWMmsg_;
}

const Ids& Candidates::mathGoodsPt(bool perfect) {
    if (!tbEquPTmsg_ || !tbEquWMmsg_) findGoods();
    return perfect ? *tbEquWMmsg_ : *tbEquPTmsg_;
}

Ids Candidates::ordinaryPieces() const {
    // For example, xqID 2003 falls in kQuality and keeps the pieces whose yanse equals value1 of
    // row 2003. An id outside the ranges yields no pieces.
    const Int id = requisition_.xqID;
    const Int value = env.app.g_cfgMsg->rowOrBlank<cfg::junxu_D>(id).value1;
    const Ids bag = env.g_equMsg->getTbBagEquMsg();
    if (kNegativeAttribute.include(id) || kOtherNegativeAttribute.include(id))
        return getEquHavAttID(bag, value, Lines::negative);
    if (kQuality.include(id)) return getEquHavYanse(bag, value, Compare::equal);
    if (kNegativeLines.include(id)) return getEquHavAttMsg(bag, value, Lines::negative);
    if (kAffix.include(id)) return getEquHavHCmsg(bag, value);
    if (kAttribute.include(id)) return getEquHavAttID(bag, value, Lines::any);
    if (kLineCount.include(id)) return getEquHavAttMsg(bag, value, Lines::any);
    if (kSlot.include(id)) return getEquHavTypq(bag, value);
    return {};
}

Ids Candidates::perfectPieces(const Ids& ordinary) const {
    // A requisition without wmID gets id 0, which is in no range, so all its ordinary pieces count
    // as perfect. With 5001, those whose yanse is at least value2 remain.
    const Int id = requisition_.wmID.value_or(0);
    const Int value = env.app.g_cfgMsg->rowOrBlank<cfg::junxu_D>(id).value2;
    if (kPerfectQuality.include(id)) return getEquHavYanse(ordinary, value, Compare::atLeast);
    if (kPerfectEnhancement.include(id)) return getEquHavQHmsg(ordinary, value);
    if (kPerfectAttribute.include(id)) return getEquHavAttID(ordinary, value, Lines::any);
    return ordinary;
}

void Candidates::findGoods() {
    const cfgMsg& tables = *env.app.g_cfgMsg;
    const auto& need = tables.rowOrBlank<cfg::junxu_D>(requisition_.xqID);
    // Both lists exist from here on, even if empty, so a search that finds nothing is not
    // repeated.
    Ids& ordinary = tbEquPTmsg_.emplace();
    Ids& perfect = tbEquWMmsg_.emplace();
    if (need.nType == kGoods) {
        if (env.g_goodsMsg->getGoodsMsg(need.value1) >= need.num1) ordinary.push_back(need.value1);
        // With value2 at 40, requirement 1002 tries goods 40 to 45, and one outside the open list
        // tries 40 alone. Each is checked against num2 by itself, so perfect goods need not be
        // among the ordinary.
        const Int run = std::ranges::count(kOpenGoodsRequirements, requisition_.xqID) > 0 ? kGoodsRun : 1;
        for (Int goods = need.value2; goods < need.value2 + run; ++goods) {
            if (env.g_goodsMsg->getGoodsMsg(goods) >= need.num2) perfect.push_back(goods);
        }
    } else if (need.nType == kRunes) {
        for (const auto& [rune, held] : env.g_goodsMsg->getMingWenMsg()) {
            // The last two digits of the rune's id are matched, so 1203 meets a value1 of 3. For
            // runes num1 is a number held, but num2 is a level.
            if (rune % 100 != need.value1 || held < need.num1) continue;
            ordinary.push_back(rune);
            if (tables.rowOrBlank<cfg::rune_D>(rune).lev >= need.num2) perfect.push_back(rune);
        }
    }
}

// The tests of a piece.

Ids Candidates::keep(const Ids& pieces, const std::function<bool(const EquipmentRecord&)>& test) const {
    Ids kept;
    for (const Int id : pieces) {
        // An id without a record is left out, and the rest keep their order.
        if (const auto* piece = env.g_equMsg->getequMsg(id); piece && test(*piece)) kept.push_back(id);
    }
    return kept;
}

Ids Candidates::getEquHavAttID(const Ids& pieces, Int attribute, Lines lines) const {
    return keep(pieces, [&](const EquipmentRecord& piece) {
        for (std::size_t line = 0; line < piece.tbAtt.size(); ++line) {
            // The value list may be shorter than the attribute list, and a line without a value is
            // not negative.
            const bool negative = line < piece.tbAttValue.size() && piece.tbAttValue[line] < 0;
            if (piece.tbAtt[line] == attribute && (lines == Lines::any || negative)) return true;
        }
        // A piece also passes by isSkill in its configuration row, whichever lines were asked for.
        // Requiring a positive attribute keeps 0 from matching rows whose isSkill is 0.
        return attribute > 0 && equipmentRow(env.app, piece.cfgID).isSkill == attribute;
    });
}

Ids Candidates::getEquHavYanse(const Ids& pieces, Int quality, Compare compare) const {
    return keep(pieces, [&](const EquipmentRecord& piece) {
        return compare == Compare::equal ? piece.yanse == quality : piece.yanse >= quality;
    });
}

Ids Candidates::getEquHavTypq(const Ids& pieces, Int slot) const {
    return keep(pieces, [&](const EquipmentRecord& piece) { return equipmentRow(env.app, piece.cfgID).nType == slot; });
}

Ids Candidates::getEquHavQHmsg(const Ids& pieces, Int enhancement) const {
    return keep(pieces, [&](const EquipmentRecord& piece) { return piece.qhLev >= enhancement; });
}

Ids Candidates::getEquHavHCmsg(const Ids& pieces, Int affix) const {
    return keep(pieces, [&](const EquipmentRecord& piece) { return piece.hecID == affix; });
}

Ids Candidates::getEquHavAttMsg(const Ids& pieces, Int count, Lines lines) const {
    // Missing records are requested one by one, and keep passes over a piece that still has none.
    for (const Int id : pieces) {
        if (!env.g_equMsg->getequMsg(id)) env.requests->request_getGoodsMsg(GoodsRequest::fetchPieces, {}, {id});
    }
    return keep(pieces, [&](const EquipmentRecord& piece) {
        // A tbAtt of {12, 0, 7} counts as two lines, so it passes for 2 but not for 1. Values of
        // {-3, 5, -1} pass as negative lines for both 1 and 2.
        if (lines == Lines::any)
            return std::ranges::count_if(piece.tbAtt, [](Int attribute) { return attribute > 0; }) == count;
        return std::ranges::count_if(piece.tbAttValue, [](double value) { return value < 0; }) >= count;
    });
}

}  // namespace lair::leftover
