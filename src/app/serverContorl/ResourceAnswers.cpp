/*
 * Takes in the player's initial data and the later resource changes. All three messages pass their
 * resources through setResInfo, which stores the new state and then decides whether the player is
 * told of a gain. The initial data also sets the server clock and opens the initMsg tag once
 * everything is stored.
 */
#include "app/serverContorl/ResourceAnswers.h"

#include "app/common/ServerClock.h"
#include "app/control/baseConTrol.h"
#include "app/control/getNameConTrol.h"
#include "app/gData/tbMsg/baseMsg.h"
#include "app/gData/tbMsg/countMsg.h"
#include "app/gData/tbMsg/playerMsg.h"
#include "config/Log.h"
#include "proto/response_dropResMsg.h"
#include "proto/response_getInitMsg.h"
#include "proto/response_getResMsg.h"
#include "public/text/Concat.h"

namespace lair {

ResourceAnswers::ResourceAnswers(App& context) : Answers(context) {
    on(&ResourceAnswers::response_getInitMsg);
    on(&ResourceAnswers::response_dropResMsg);
    on(&ResourceAnswers::response_getResMsg);
}

void ResourceAnswers::response_getInitMsg(const proto::response_getInitMsg& answer) {
    // Returns before anything below runs, so another player's data never overwrites the player's
    // own.
    if (answer.status == InitAnswer::otherPlayer) return app.g_playerMsg->saveGetUserIDMsg1(answer);
    if (answer.status != InitAnswer::own) return;
    if (answer.nTime) app.serverClock->g_setCursvTime(*answer.nTime);
    // Quiet, because the initial amounts are what the player already has and not gains.
    for (const auto& [id, resource] : proto::entries(answer.tbResValue)) setResInfo(resource, /*quiet=*/true);
    if (answer.tbInteger) app.g_baseMsg->setTbInteger(answer.tbInteger);
    if (answer.thOtherMsg) app.g_baseMsg->setOther(answer.thOtherMsg);
    if (answer.thOtherStrMsg) app.g_baseMsg->setOtherStr(answer.thOtherStrMsg);
    app.responseTags->openResponseTagFunc(responseTag::initMsg);
}

void ResourceAnswers::response_dropResMsg(const proto::response_dropResMsg& answer) {
    for (const auto& [id, resource] : proto::entries(answer.tbResValue))
        setResInfo(resource, answer.noTishi.has_value());
}

void ResourceAnswers::response_getResMsg(const proto::response_getResMsg& answer) {
    if (answer.nType != ResourceAnswer::changed) return;
    for (const auto& [id, resource] : proto::entries(answer.tbResInfo)) setResInfo(resource, /*quiet=*/false);
}

void ResourceAnswers::setResInfo(const proto::resinfo& resource, bool quiet) {
    // Only this resource is skipped; the caller's loop goes on with the others.
    if (!resource.id) return app.log.cclog("a resource came without its id");
    const Int id = *resource.id;
    // Stored before any test for the notice, so quiet changes and losses are recorded too.
    app.g_baseConTrol->setBaseMsg(id, fromWire(resource));

    const BigNum gain = resource.addNumber.value_or("0");
    // A missing addNumber is read as "0". So "5" is announced, while "0", "-3" and any gain of
    // jifen stay silent.
    if (quiet || id == g_resCfgId::jifen || !(gain.toDouble() > 0)) return;
    const auto naming = app.g_getNameConTrol->getAllMsg(id);
    stackToast(concat("获得", gain, naming.name), naming.quality);
    // Counts the amount and not the event: a gain of 500 coins adds 500.
    if (id == g_resCfgId::coin) app.g_countMsg->addTbCount(TBCountKEY::CoinNum, gain);
}

}  // namespace lair
