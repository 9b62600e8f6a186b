#pragma once

#include "app/serverContorl/Answers.h"
#include "proto/fwd.h"

namespace lair {

/// The values, lists and strings that the server stores for the player, and the claim of a VIP reward.
class ValueAnswers : public Answers {
public:
    explicit ValueAnswers(App& context);

private:
    void response_msgString(const proto::response_msgString& answer);

    void valueChanged(const proto::response_msgString& answer);
    void listChanged(const proto::tbInteger& list);
    void textChanged(const proto::intTable_Str& text);
    void vipRewardClaimed(Int level);
};

}  // namespace lair
