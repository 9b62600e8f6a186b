#pragma once

#include "app/serverContorl/Answers.h"
#include "proto/fwd.h"

namespace lair {

/// Which groups of the new-player guide are finished.
class GuideAnswers : public Answers {
public:
    explicit GuideAnswers(App& context);

private:
    void response_newGuide(const proto::response_newGuide& answer);
};

}  // namespace lair
