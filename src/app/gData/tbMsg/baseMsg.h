#pragma once

#include "app/gData/tbMsg/Store.h"
#include "public/define/ServerKeys.h"

namespace lair {

/// The player's resources, and the numbers, texts and lists that the server stores under agreed keys.
class baseMsg : public Store {
public:
    explicit baseMsg(const Records& context);

    /// Leaves the texts on screen as they are; `baseConTrol::setBaseMsg` rewrites them too.
    const BigNum& setResOfID(Int id, BigNum amount) { return player().resources[id] = std::move(amount); }
    std::optional<BigNum> getResOfID(Int id) const { return copyIn(player().resources, id); }
    double getResOfVipJifen() const { return player().vipPoints(); }

    void setOther(const WireMap<proto::intTable>& values);
    std::optional<Int> getOther(Int id) const { return copyIn(player().values, id); }
    /// Without a value, removes the entry.
    void setOtherValue(std::optional<Int> id, std::optional<Int> value);

    void setOtherStr(const WireMap<proto::intTable_Str>& texts);
    void setOtherStrByID(Int id, std::string text) { player().strings[id] = std::move(text); }
    std::optional<std::string> getOtherStr(Int id) const { return copyIn(player().strings, id); }
    /// Tells whoever shows a text that the server has pushed a new one.
    void saveToOtherStr(Int id) const;

    void setTbInteger(const WireMap<proto::tbInteger>& lists);
    void setTbIntegerByID(Int id, Slots list) { player().lists[id] = std::move(list); }
    const Slots* getTbInteger(Int id) const { return findIn(player().lists, id); }
    /// The list itself, to be changed in place.
    Slots* getTbIntegerTb(Int id) { return findIn(player().lists, id); }

private:
    void saveToOther(Int id) const;
};

}  // namespace lair
