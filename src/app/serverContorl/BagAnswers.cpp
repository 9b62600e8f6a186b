/*
 * Two messages feed the bag's data. `response_getBagMsg` carries whole lists, which go straight to
 * `g_bagMsg`, while `response_getGoodsMsg` carries single entries, each of which is stored,
 * announced if it is a gain, and then shown in the windows that exist. Storing comes first because
 * the windows are handed only an id. Codes that match no case are ignored.
 */
#include "app/serverContorl/BagAnswers.h"

#include "app/control/getNameConTrol.h"
#include "app/gData/tbMsg/bagMsg.h"
#include "app/views/bag/B_Bag.h"
#include "app/views/bag/C_EquContorl.h"
#include "config/Log.h"
#include "proto/response_getBagMsg.h"
#include "proto/response_getGoodsMsg.h"
#include "public/text/Concat.h"

namespace lair {

BagAnswers::BagAnswers(App& context) : Answers(context) {
    on(&BagAnswers::response_getBagMsg);
    on(&BagAnswers::response_getGoodsMsg);
}

void BagAnswers::response_getBagMsg(const proto::response_getBagMsg& answer) {
    switch (answer.nType.value_or(kNoCode)) {
        case BagAnswer::equipment: return app.g_bagMsg->setBagEuqTbMsgAll(answer.euqInfos);
        case BagAnswer::goods: return app.g_bagMsg->setGoodsTbMsgAll(answer.tbGoodsInfo);
        case BagAnswer::runes: return app.g_bagMsg->setRuneTbMsgAll(answer.tbRuneInfo);
        case BagAnswer::skillBooks: return app.g_bagMsg->setpetSkillMsgAll(answer.tbPetSkillInfo);
        case BagAnswer::placesBought: return placesBought();
    }
}

void BagAnswers::response_getGoodsMsg(const proto::response_getGoodsMsg& answer) {
    // The presence of noTis silences the gains, whatever value it holds. It does not silence the
    // success sound in `goodsChanged`.
    const bool quiet = answer.noTis.has_value();
    switch (answer.status.value_or(kNoCode)) {
        // For this status nType carries the id of the goods used, not a kind of answer; a missing
        // one becomes 0.
        case GoodsAnswer::used: return goodsUsed(answer.nType.value_or(0));
        case GoodsAnswer::goods: return goodsChanged(answer);
        case GoodsAnswer::runes:
            for (const auto& [id, rune] : proto::entries(answer.tbRuneInfo)) setRuneInfo(rune, quiet);
            return;
        case GoodsAnswer::skillBooks:
            for (const auto& [id, book] : proto::entries(answer.tbPetSkillInfo)) setPetSkillInfo(book, quiet);
            return;
        case GoodsAnswer::runesMerged: return toast("符文合成");
    }
}

void BagAnswers::placesBought() {
    toast("背包+5");
    if (auto* bag = window<B_Bag>()) bag->setBagNum();
    playSound(sound::kMoreRoom);
}

void BagAnswers::goodsUsed(Int goodsId) {
    const auto naming = app.g_getNameConTrol->getAllMsg(goodsId);
    stackToast("使用道具:" + naming.name, naming.quality);
    if (auto* bag = window<B_Bag>()) bag->goodsChanged(goodsId);
    playSound(sound::kSuccess);
}

void BagAnswers::goodsChanged(const proto::response_getGoodsMsg& answer) {
    for (const auto& [id, goods] : proto::entries(answer.tbGoodsInfo)) setGoodsInfo(goods, answer.noTis.has_value());
    // Runs once, after every entry has been stored and its row refreshed. With the keys 3, 8 and
    // 12 in that order the bag gets 12, and with no entries 0.
    if (auto* bag = window<B_Bag>()) bag->goodsChanged(lastId(answer.tbGoodsInfo));
    playSound(sound::kSuccess);
}

void BagAnswers::setGoodsInfo(const proto::goodsinfo& goods, bool quiet) {
    // An entry without an id has no place to be stored under. It is logged and skipped, and the
    // caller's loop goes on with the next one.
    if (!goods.id) return app.log.cclog("goods came without their id");
    app.g_bagMsg->setGoodsTbMsg(*goods.id, fromWire(goods));
    if (!quiet) announceGain("", goods);
    if (auto* bag = window<B_Bag>()) bag->setListItemGoods(*goods.id);
}

void BagAnswers::setRuneInfo(const proto::goodsinfo& rune, bool quiet) {
    if (!rune.id) return app.log.cclog("a rune came without its id");
    app.g_bagMsg->setRuneTbMsg(*rune.id, fromWire(rune));
    if (!quiet) announceGain("符文：", rune);
    // A rune can be on show in two windows, so each one that exists is refreshed.
    if (auto* screen = window<C_EquContorl>()) screen->setListItemRune(*rune.id);
    if (auto* bag = window<B_Bag>()) bag->setListItemRune(*rune.id);
}

void BagAnswers::setPetSkillInfo(const proto::goodsinfo& book, bool quiet) {
    if (!book.id) return app.log.cclog("a skill book came without its id");
    app.g_bagMsg->setpetSkillTbMsg(*book.id, fromWire(book));
    if (!quiet) announceGain("获得：", book);
    if (auto* bag = window<B_Bag>()) bag->setListItemPet(*book.id);
}

// The callers have checked that the entry has an id, which is read here without a test. An
// addNumber of 3 adds "x3" after the name; a missing, zero or negative one gives neither toast nor
// sound, so losses and plain updates pass silently.
void BagAnswers::announceGain(std::string_view prefix, const proto::goodsinfo& entry) {
    const Int gain = entry.addNumber.value_or(0);
    if (gain <= 0) return;
    const auto naming = app.g_getNameConTrol->getAllMsg(*entry.id);
    stackToast(concat(prefix, naming.name, "x", gain), naming.quality);
    playSound(sound::kGain);
}

}  // namespace lair
