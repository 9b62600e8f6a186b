#pragma once

#include "app/views/leftover/Context.h"

namespace lair::leftover {

/// What the bag holds that meets a requisition, in its ordinary and its perfect grade. Each list is worked out once,
/// and does not follow later changes of the bag.
class Candidates {
public:
    Candidates(const Context& context, Requisition requisition) : env(context), requisition_(requisition) {}

    const Ids& mathEquPt();
    /// Always a part of the ordinary pieces.
    const Ids& mathEquWM();
    /// Goods or runes.
    const Ids& mathGoodsPt(bool perfect);

private:
    enum class Lines { any, negative };
    enum class Compare { equal, atLeast };

    Ids ordinaryPieces() const;
    Ids perfectPieces(const Ids& ordinary) const;
    void findGoods();

    Ids keep(const Ids& pieces, const std::function<bool(const EquipmentRecord&)>& test) const;
    Ids getEquHavAttID(const Ids& pieces, Int attribute, Lines lines) const;
    Ids getEquHavYanse(const Ids& pieces, Int quality, Compare compare) const;
    Ids getEquHavTypq(const Ids& pieces, Int slot) const;
    Ids getEquHavQHmsg(const Ids& pieces, Int enhancement) const;
    Ids getEquHavHCmsg(const Ids& pieces, Int affix) const;
    /// Exactly so many lines, or at least so many negative ones.
    Ids getEquHavAttMsg(const Ids& pieces, Int count, Lines lines) const;

    const Context& env;
    Requisition requisition_;
    std::optional<Ids> tbEquPTmsg_;
    std::optional<Ids> tbEquWMmsg_;
};

}  // namespace lair::leftover
