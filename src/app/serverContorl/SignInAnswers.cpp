/*
 * Keeps the stored sign-in days and the calendar panel in step with the server. A full list
 * replaces all days, and a sign-in updates just those it carries; any other type is ignored.
 */
#include "app/serverContorl/SignInAnswers.h"

#include "app/gData/tbMsg/qianDaoInfoMsg.h"
#include "app/views/wndPanle/rewards/Component7Day.h"
#include "proto/response_getqianDaoMsg.h"

namespace lair {

SignInAnswers::SignInAnswers(App& context) : Answers(context) {
    on(&SignInAnswers::response_getqianDaoMsg);
}

void SignInAnswers::response_getqianDaoMsg(const proto::response_getqianDaoMsg& answer) {
    if (answer.nType == SignInAnswer::all) return replaceAll(answer);
    if (answer.nType == SignInAnswer::signedIn) return signedIn(answer);
}

void SignInAnswers::replaceAll(const proto::response_getqianDaoMsg& answer) {
    app.g_qianDaoInfoMsg->setqianDaoInfoTbMsgAll(answer.qdaoInfo);
    if (auto* calendar = panel<Component7Day>()) calendar->openWnd();
    // Runs after the new days are stored, with or without a calendar.
    app.g_qianDaoInfoMsg->isMaopao();
}

void SignInAnswers::signedIn(const proto::response_getqianDaoMsg& answer) {
    for (const auto& [id, day] : fromWire(answer.qdaoInfo)) app.g_qianDaoInfoMsg->setqianDaoInfoTbMsg(day);
    auto* calendar = panel<Component7Day>();
    // The days are already stored here, so only the redraw and the toast are skipped.
    if (!calendar) return;
    calendar->setListItem(lastId(answer.qdaoInfo));
    toast("签到成功");
}

}  // namespace lair
