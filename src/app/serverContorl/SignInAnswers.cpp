#include "app/serverContorl/SignInAnswers.h"

#include "app/gData/tbMsg/qianDaoInfoMsg.h"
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
    app.g_qianDaoInfoMsg->isMaopao();
}

void SignInAnswers::signedIn(const proto::response_getqianDaoMsg& answer) {
    for (const auto& [id, day] : fromWire(answer.qdaoInfo)) app.g_qianDaoInfoMsg->setqianDaoInfoTbMsg(day);
    if (app.g_panleMgr->getPannelwd("Component7Day")) toast("签到成功");
}

}  // namespace lair
