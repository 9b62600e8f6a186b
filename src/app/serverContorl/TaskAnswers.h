/*
 * Declares the handlers for task messages: two pass their answer to a controller, and the third
 * sorts daily-task answers by type into private steps that update the stored tasks and their
 * panel.
 */
#pragma once

#include "app/serverContorl/Answers.h"
#include "proto/fwd.h"

namespace lair {

/// The server's counters, and the daily tasks.
class TaskAnswers : public Answers {
public:
    explicit TaskAnswers(App& context);

private:
    void response_taskInfo(const proto::response_taskInfo& answer);
    void response_taskReward(const proto::response_taskReward& answer);
    void response_geDaliyMsg(const proto::response_geDaliyMsg& answer);

    void replaceAll(const proto::response_geDaliyMsg& answer);
    void taskChanged(const proto::response_geDaliyMsg& answer);
    void progressed(const proto::response_geDaliyMsg& answer);
    void swapped(const proto::response_geDaliyMsg& answer);
};

}  // namespace lair
