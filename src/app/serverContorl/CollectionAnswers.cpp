/*
 * Sorts a collection answer by its nType: the full list replaces the stored one and refreshes the
 * open collection window, while another player's goes to g_playerMsg.
 */
#include "app/serverContorl/CollectionAnswers.h"

#include "app/gData/tbMsg/TujianMsg.h"
#include "app/gData/tbMsg/playerMsg.h"
#include "app/views/role/tujianPanle.h"
#include "proto/response_geTujianMsg.h"
#include "public/define/RequestCodes.h"

namespace lair {

CollectionAnswers::CollectionAnswers(App& context) : Answers(context) {
    on(&CollectionAnswers::response_geTujianMsg);
}

void CollectionAnswers::response_geTujianMsg(const proto::response_geTujianMsg& answer) {
    if (answer.nType == CollectionAnswer::all) replaceAll(answer);
    if (answer.nType == kOtherPlayer) app.g_playerMsg->saveGetUserIDMsg7(answer);
    // Runs whatever nType holds, and last, so that the data is already stored when the tag is
    // opened.
    app.responseTags->openResponseTagFunc(responseTag::tujianMsg);
}

void CollectionAnswers::replaceAll(const proto::response_geTujianMsg& answer) {
    app.g_TujianMsg->setTbTujianMsgAll(answer.tujianInfo);
    if (auto* collection = window<tujianPanle>()) collection->openWnd();
}

}  // namespace lair
