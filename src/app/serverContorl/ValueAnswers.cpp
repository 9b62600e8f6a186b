/*
 * Sorts one general-purpose message by its status into single values, integer lists, strings and
 * claimed VIP rewards. The first three end in g_baseMsg under the id they carry, and the last only
 * updates the VIP panel.
 */
#include "app/serverContorl/ValueAnswers.h"

#include "app/gData/tbMsg/baseMsg.h"
#include "app/views/offers/ComponentCZhi_VIP.h"
#include "proto/response_msgString.h"

namespace lair {

ValueAnswers::ValueAnswers(App& context) : Answers(context) {
    on(&ValueAnswers::response_msgString);
}

void ValueAnswers::response_msgString(const proto::response_msgString& answer) {
    if (answer.status == ValueAnswer::otherValue) return valueChanged(answer);
    // The payload is tested along with the status because it is dereferenced in the call.
    if (answer.status == ValueAnswer::integerList && answer.tbInteger) return listChanged(*answer.tbInteger);
    if (answer.status == ValueAnswer::text && answer.otherStrInfo) return textChanged(*answer.otherStrInfo);
    if (answer.status == ValueAnswer::vipRewardClaimed) return vipRewardClaimed(answer.value.value_or(0));
}

void ValueAnswers::valueChanged(const proto::response_msgString& answer) {
    if (answer.otherInfo) return app.g_baseMsg->setOtherValue(answer.otherInfo->id, answer.otherInfo->value);
    // Without otherInfo, the value field takes the place of the id and no value is passed with it.
    if (answer.value) app.g_baseMsg->setOtherValue(answer.value, std::nullopt);
}

void ValueAnswers::listChanged(const proto::tbInteger& list) {
    if (list.id) app.g_baseMsg->setTbIntegerByID(*list.id, fromWire(list));
}

void ValueAnswers::textChanged(const proto::intTable_Str& text) {
    if (!text.id) return;
    app.g_baseMsg->setOtherStrByID(*text.id, fromWire(text));
    // Takes just the id, so the string must have been set first.
    app.g_baseMsg->saveToOtherStr(*text.id);
}

void ValueAnswers::vipRewardClaimed(Int level) {
    if (auto* vip = panel<ComponentCZhi_VIP>()) {
        vip->setListItem(nullptr, level);
        vip->showAnima(level);
    }
    toast("领取成功");
}

}  // namespace lair
