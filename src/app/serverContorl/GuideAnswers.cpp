/*
 * Stores the progress of the new-player guide and opens the newGuide tag, but only for an answer
 * whose status is ok.
 */
#include "app/serverContorl/GuideAnswers.h"

#include "app/gData/tbMsg/newGuideMsg.h"
#include "proto/response_newGuide.h"

namespace lair {

GuideAnswers::GuideAnswers(App& context) : Answers(context) {
    on(&GuideAnswers::response_newGuide);
}

void GuideAnswers::response_newGuide(const proto::response_newGuide& answer) {
    if (answer.status != Status::ok) return;
    // Without newGuideInfo the stored groups stay as they are, and the tag is still opened.
    if (answer.newGuideInfo) app.g_newGuideMsg->setTbGuide(*answer.newGuideInfo);
    app.responseTags->openResponseTagFunc(responseTag::newGuide);
}

}  // namespace lair
