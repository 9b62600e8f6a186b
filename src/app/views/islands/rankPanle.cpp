/*
 * Ranks the players held in `g_rankMsg` and shows them as a list, with the player's own row apart.
 * setList() sorts the ids, notes the player's place in `rankMy_` and shows the root. setMyItem()
 * reads that place, so it has to run second.
 */
#include "app/views/islands/rankPanle.h"

#include <algorithm>

#include "app/common/cfgMsg.h"
#include "app/gData/tbMsg/rankMsg.h"
#include "app/views/islands/RoleLook.h"
#include "config/GameDataMgr.h"
#include "platform/ui/List.h"
#include "public/number/Whole.h"
#include "public/text/Concat.h"

namespace lair {

namespace {

// Any position past this reads as unranked.
constexpr Int kLastRank = 200;
constexpr Int kMedals = 3;

}  // namespace

void rankPanle::openWnd() {
    if (!app.g_rankMsg->getSendTime()) return rootLayout().setVisible(false);
    setList();
    setMyItem();
}

void rankPanle::setList() {
    const rankMsg& ranks = *app.g_rankMsg;
    tbSmg_.clear();
    for (const auto& [position, userId] : ranks.getRankMsg()) {
        // Ids without a user record are dropped here, because the sort and the rows below use the
        // record without a null check.
        if (ranks.getTbUserMsg(userId)) tbSmg_.push_back(userId);
    }
    // Compares field by field, larger first, each later field only breaking ties. The id is
    // negated so that the lower one wins: 7 and 9 become -7 and -9, and -7 is the larger.
    std::ranges::sort(tbSmg_, std::greater{}, [&](Int userId) {
        const rankUserInfo& user = *ranks.getTbUserMsg(userId);
        return std::tuple(user.maxMap[1], user.zuanshilev, user.jinhuaLev, user.maxMapIDTime,
                          saturatingDifference(0, userId));
    });

    const auto own = std::ranges::find(tbSmg_, app.g_GameDataMgr->userid.value_or(0));
    if (own != tbSmg_.end()) rankMy_ = own - tbSmg_.begin() + 1;
    child<ui::List>("rankList").show(tbSmg_.size(), [this](Int index, ui::Widget& row) {
        setListItem(row, *app.g_rankMsg->getTbUserMsg(tbSmg_[index]), index + 1);
    });
    rootLayout().setVisible(true);
}

void rankPanle::setMyItem() {
    const rankUserInfo* own = app.g_rankMsg->getTbUserMsg(app.g_GameDataMgr->userid.value_or(0));
    if (!own) return;
    child("myItem").setVisible(true);
    // The place in the sorted list comes first, then the rank in the player's record. With
    // neither, 201 makes the row read as unranked.
    setListItem(child("myItem"), *own, rankMy_.value_or(own->rank > 0 ? own->rank : kLastRank + 1));
}

void rankPanle::setListItem(ui::Widget& row, const rankUserInfo& user, Int position) const {
    row.child("textRank").setText(position > kLastRank ? "未进榜" : concat(position));
    // Positions 1 to 3 have a page each, and from 4 on the page is 0.
    row.setPage("medal", position <= kMedals ? position : 0);
    row.setSelected(user.id == app.g_GameDataMgr->userid);
    row.child("textName").setText(user.nickName);
    showRole(row, "textBossID", *app.g_cfgMsg, user);
    row.setPage("c1", user.Bianyi == 1 ? 0 : 1);
    row.child("textLev").setVar("value", concat(user.roleLev));
    row.child("textZs").setVar("value", concat(user.zuanshilev));
    row.child("textMapLev").setVar("value", concat(user.maxMap[1]));
}

}  // namespace lair
