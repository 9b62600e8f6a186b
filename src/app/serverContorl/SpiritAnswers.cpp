/*
 * Updates the stored spirit slots from the server's answers and redraws the matching window. Three
 * of the event types share one path, because each just brings changed slots, and another player's
 * slots are kept apart in g_playerMsg.
 */
#include "app/serverContorl/SpiritAnswers.h"

#include "app/gData/tbMsg/lyInfoMsg.h"
#include "app/gData/tbMsg/playerMsg.h"
#include "app/views/pets/B_mShuoChang.h"
#include "proto/response_lyuInfo.h"
#include "public/define/RequestCodes.h"

namespace lair {

SpiritAnswers::SpiritAnswers(App& context) : Answers(context) {
    on(&SpiritAnswers::response_lyuInfo);
}

void SpiritAnswers::response_lyuInfo(const proto::response_lyuInfo& answer) {
    switch (answer.nType.value_or(kNoCode)) {
        case SpiritAnswer::all: return replaceAll(answer);
        case SpiritAnswer::activated:
        case SpiritAnswer::devoured:
        case SpiritAnswer::changed: return slotsChanged(answer);
        case kOtherPlayer: return app.g_playerMsg->setlyTbMsgAll(answer.lyuInfo);
    }
}

void SpiritAnswers::replaceAll(const proto::response_lyuInfo& answer) {
    // An answer without lyuInfo is stored as an empty table.
    app.g_lyInfoMsg->setTbMsgAll(answer.lyuInfo.value_or(Keyed<proto::spiritSlotInfo>{}));
    if (auto* domain = window<B_mShuoChang>()) domain->reload();
}

void SpiritAnswers::slotsChanged(const proto::response_lyuInfo& answer) {
    for (const auto& [id, slot] : fromWire(answer.lyuInfo)) {
        app.g_lyInfoMsg->setTbMsg(slot);
        auto* domain = window<B_mShuoChang>();
        if (!domain) continue;
        // The window numbers its items by the last two digits of the slot id: 203 becomes item 3.
        domain->setItem(id % 100);
        domain->touchItem(id % 100);
        domain->setQiHeBar();
    }
}

}  // namespace lair
