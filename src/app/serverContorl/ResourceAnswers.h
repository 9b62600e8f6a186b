#pragma once

#include "app/serverContorl/Answers.h"
#include "proto/fwd.h"

namespace lair {

/// The player's initial data, and the pushes that keep the resources in step.
class ResourceAnswers : public Answers {
public:
    explicit ResourceAnswers(App& context);

private:
    void response_getInitMsg(const proto::response_getInitMsg& answer);
    void response_dropResMsg(const proto::response_dropResMsg& answer);
    void response_getResMsg(const proto::response_getResMsg& answer);

    void setResInfo(const proto::resinfo& resource, bool quiet);
};

}  // namespace lair
