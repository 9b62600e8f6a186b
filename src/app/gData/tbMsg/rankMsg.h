#pragma once

#include "app/gData/tbMsg/Records.h"
#include "player/Entries.h"
#include "player/Keyed.h"

namespace lair {

/// The rank list, the players on it, and the limit on how often it is fetched.
class rankMsg {
public:
    explicit rankMsg(const Records& context) : app(context) {}

    /// User ids by position.
    const Keyed<Int>& getRankMsg() const { return positions_; }
    std::optional<Int> getRankMsg(Int position) const { return copyIn(positions_, position); }
    void setRankMsg(Int position, Int userId) { positions_[position] = userId; }

    const Keyed<rankUserInfo>& getTbUserMsg() const { return users_; }
    const rankUserInfo* getTbUserMsg(Int userId) const { return findIn(users_, userId); }
    void setTbUserMsg(const rankUserInfo& user) { users_[user.id] = user; }

    std::optional<Int> getMyRank() const { return myRank_; }
    void setMyRank(std::optional<Int> rank) { myRank_ = rank; }

    /// Whether the stored list is fresh enough to show. If not, this asks for a new one.
    bool getSendTime();

private:
    const Records& app;
    Keyed<Int> positions_;
    Keyed<rankUserInfo> users_;
    std::optional<Int> myRank_;
    std::optional<Int> sendTime_;
};

}  // namespace lair
