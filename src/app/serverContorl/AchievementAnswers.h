#pragma once

#include "app/serverContorl/Answers.h"
#include "proto/fwd.h"

namespace lair {

/// The achievements and the rewards of their chapters.
class AchievementAnswers : public Answers {
public:
    explicit AchievementAnswers(App& context);

private:
    void response_getChengjiuMsg(const proto::response_getChengjiuMsg& answer);

    void chapterClaimed();
    void progressed(const proto::response_getChengjiuMsg& answer);
};

}  // namespace lair
