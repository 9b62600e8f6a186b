#pragma once

#include "app/gData/tbMsg/Store.h"

namespace lair {

/// The days of the sign-in calendar.
class qianDaoInfoMsg : public Store {
public:
    using Store::Store;

    const Keyed<qiandaoDayInfo>& getqianDaoInfoTbMsg() const { return player().signInDays; }
    const qiandaoDayInfo* getqianDaoInfoTbMsg(Int day) const { return findIn(player().signInDays, day); }
    void setqianDaoInfoTbMsg(const qiandaoDayInfo& day) { player().signInDays[day.id] = day; }
    /// A list that did not come changes nothing.
    void setqianDaoInfoTbMsgAll(const WireMap<proto::qiandaoDayInfo>& days);

    /// Raises the sign-in bubble unless today is signed.
    void isMaopao() const;
};

}  // namespace lair
