/*
 * Sorts rank answers by nType. The two rank cases put positions, players and the own rank into
 * g_rankMsg and then refresh the rank window, while the two inheritance cases store the changed
 * pieces or pets and reload the inheritance panel on the matching tab. Storing comes first in all
 * four, because the views are refreshed right after it.
 */
#include "app/serverContorl/RankAnswers.h"

#include "app/gData/tbMsg/petMsg.h"
#include "app/gData/tbMsg/rankMsg.h"
#include "app/gData/tbMsg/zbMsg.h"
#include "app/views/bag/Componenttoushi.h"
#include "app/views/islands/rankPanle.h"
#include "proto/response_rankInfo.h"

namespace lair {

RankAnswers::RankAnswers(App& context) : Answers(context) {
    on(&RankAnswers::response_rankInfo);
}

void RankAnswers::response_rankInfo(const proto::response_rankInfo& answer) {
    switch (answer.nType.value_or(kNoCode)) {
        case RankAnswer::list: return listArrived(answer);
        case RankAnswer::ownRank: return ownRankArrived(answer);
        case RankAnswer::equipmentInherited: return equipmentInherited(answer);
        case RankAnswer::petInherited: return petInherited(answer);
    }
}

void RankAnswers::listArrived(const proto::response_rankInfo& answer) {
    // Written position by position, so a position that the answer leaves out is not touched here.
    for (const auto& [position, userId] : fromWire(answer.tbRank)) app.g_rankMsg->setRankMsg(position, userId);
    // The positions hold only user ids, so the players' records have to be in place before setList
    // draws the list.
    storePlayers(answer);
    if (auto* ranks = window<rankPanle>()) ranks->setList();
}

void RankAnswers::ownRankArrived(const proto::response_rankInfo& answer) {
    storePlayers(answer);
    if (auto* ranks = window<rankPanle>()) ranks->setMyItem();
}

void RankAnswers::equipmentInherited(const proto::response_rankInfo& answer) {
    for (const auto& [id, piece] : fromWire(answer.tbEquInfo)) app.g_zbMsg->setEuqTbMsg(piece);
    if (auto* inheritance = panel<Componenttoushi>()) inheritance->reloadWnd(GSelectTag::equ);
}

void RankAnswers::petInherited(const proto::response_rankInfo& answer) {
    for (const auto& [id, pet] : fromWire(answer.tbPetInfo)) app.g_petMsg->setpetTbMsg(pet);
    if (auto* inheritance = panel<Componenttoushi>()) inheritance->reloadWnd(GSelectTag::cw);
}

void RankAnswers::storePlayers(const proto::response_rankInfo& answer) {
    for (const auto& [id, user] : fromWire(answer.tbUserMsg)) app.g_rankMsg->setTbUserMsg(user);
    // An answer without myRank keeps the rank stored earlier.
    if (answer.myRank) app.g_rankMsg->setMyRank(answer.myRank);
}

}  // namespace lair
