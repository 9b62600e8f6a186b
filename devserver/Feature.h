#pragma once

// What every file in features/ needs. A feature is one file, `Name.cpp`, that defines `addName`; the build finds it.
//
//     namespace {
//     void buyPlaces(Call& call, const proto::request_getBagMsg&) {
//         call.charge(g_resCfgId::diamond, tbGameConst::BagBuyZs);
//         ++call.player.values[otherDBMsgID::bagBuyBum];
//         call.answer(proto::response_getBagMsg{.status = Status::ok, .nType = BagAnswer::placesBought});
//     }
//     }  // namespace
//
//     void addBag(Features& features) {
//         features.on(BagRequest::buyPlaces, buyPlaces);
//     }
//
// What several features share, such as rolling a drop, belongs in rules/.

#include "devserver/core/Call.h"
#include "devserver/core/Events.h"
#include "devserver/core/Features.h"
#include "platform/core/Random.h"
#include "player/Wire.h"
#include "public/cfg/Tables.h"
#include "public/define/AnswerCodes.h"
#include "public/define/ServerKeys.h"
#include "public/define/TaskKeys.h"
