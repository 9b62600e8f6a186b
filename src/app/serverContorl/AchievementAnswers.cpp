/*
 * Sorts one kind of answer by its nType into a full list to store, single records to update or a
 * claimed chapter to show; other codes do nothing.
 */
#include "app/serverContorl/AchievementAnswers.h"

#include "app/gData/tbMsg/dalitInfoMsg.h"
#include "app/views/wndPanle/rewards/ComponentCJpanle.h"
#include "proto/response_getChengjiuMsg.h"

namespace lair {

AchievementAnswers::AchievementAnswers(App& context) : Answers(context) {
    on(&AchievementAnswers::response_getChengjiuMsg);
}

void AchievementAnswers::response_getChengjiuMsg(const proto::response_getChengjiuMsg& answer) {
    switch (answer.nType.value_or(kNoCode)) {
        case AchievementAnswer::all: return app.g_dalitInfoMsg->setchengjiuTbMsgAll(answer.chengjiuInfo);
        case AchievementAnswer::chapterClaimed: return chapterClaimed();
        case AchievementAnswer::progress: return progressed(answer);
    }
}

void AchievementAnswers::chapterClaimed() {
    auto* chapter = panel<ComponentCJpanle>();
    // Without the panel the toast is left out too, not just the refresh.
    if (!chapter) return;
    chapter->openWnd();
    toast("领取奖励");
}

void AchievementAnswers::progressed(const proto::response_getChengjiuMsg& answer) {
    // The key goes unused because the store takes the record alone. Achievements that the answer
    // does not list are not touched here.
    for (const auto& [id, achievement] : fromWire(answer.chengjiuInfo))
        app.g_dalitInfoMsg->setchengjiuTbMsg(achievement);
}

}  // namespace lair
