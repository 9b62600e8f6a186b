#pragma once

#include "app/serverContorl/Answers.h"
#include "proto/fwd.h"

namespace lair {

/// The talent tree: research, raised talents, resets and re-rolls.
class TalentAnswers : public Answers {
public:
    explicit TalentAnswers(App& context);

private:
    void response_getTianfuMsg(const proto::response_getTianfuMsg& answer);

    void training();
    void reset();
    void raised(const proto::response_getTianfuMsg& answer);
    void rerolled(const proto::response_getTianfuMsg& answer);
};

}  // namespace lair
