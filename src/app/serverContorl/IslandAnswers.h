#pragma once

#include "app/serverContorl/Answers.h"
#include "proto/fwd.h"

namespace lair {

/// The islands: who holds them, grabs and their results, and visits to the player's own.
class IslandAnswers : public Answers {
public:
    explicit IslandAnswers(App& context);

private:
    void response_daoyuInfo(const proto::response_daoyuInfo& answer);

    void replaceAll(const proto::response_daoyuInfo& answer);
    void collected(const proto::response_daoyuInfo& answer);
    void grabAccepted(Int islandId);
    void grabEnded(const proto::response_daoyuInfo& answer);
    void replaceLog(const proto::response_daoyuInfo& answer);
    void visited(const proto::response_daoyuInfo& answer);
    void attached(const proto::response_daoyuInfo& answer);

    /// Keeps the answer's islands and draws them again.
    void store(const proto::response_daoyuInfo& answer);
    void showLog() const;
    void showOwnYield() const;
    void celebrate(std::string_view news) const;
};

}  // namespace lair
