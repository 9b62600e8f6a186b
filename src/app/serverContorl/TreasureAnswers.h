#pragma once

#include "app/serverContorl/Answers.h"
#include "proto/fwd.h"

namespace lair {

/// The treasure explorations, and the recast, which travels in the same messages.
class TreasureAnswers : public Answers {
public:
    explicit TreasureAnswers(App& context);

private:
    void response_getBaozangMsg(const proto::response_getBaozangMsg& answer);

    void doubled(const proto::response_getBaozangMsg& answer);
    void collected(const proto::response_getBaozangMsg& answer);
    void offersArrived(const proto::response_getBaozangMsg& answer);
    void recastDone(Int roleId);
    void offersRefreshed(const proto::response_getBaozangMsg& answer);
    void store(const proto::response_getBaozangMsg& answer);
};

}  // namespace lair
