#pragma once

#include "app/serverContorl/Answers.h"
#include "proto/fwd.h"

namespace lair {

/// The rank list, and the level inheritance, which is answered in the same message.
class RankAnswers : public Answers {
public:
    explicit RankAnswers(App& context);

private:
    void response_rankInfo(const proto::response_rankInfo& answer);

    void listArrived(const proto::response_rankInfo& answer);
    void ownRankArrived(const proto::response_rankInfo& answer);
    void equipmentInherited(const proto::response_rankInfo& answer);
    void petInherited(const proto::response_rankInfo& answer);
    void storePlayers(const proto::response_rankInfo& answer);
};

}  // namespace lair
