/*
 * Handles three kinds of task message. The counters and their rewards are passed on to
 * g_taskConTrol, while the daily tasks are stored here and shown in their panel. A claimed and a
 * swapped task share one path, which stores the rows and redraws the last of them, and progress is
 * stored without touching the panel.
 */
#include "app/serverContorl/TaskAnswers.h"

#include "app/control/gNodeConTrol.h"
#include "app/control/taskConTrol.h"
#include "app/gData/tbMsg/dalitInfoMsg.h"
#include "app/views/wndPanle/rewards/ComponentLilian.h"
#include "proto/response_geDaliyMsg.h"
#include "proto/response_taskInfo.h"
#include "proto/response_taskReward.h"

namespace lair {

TaskAnswers::TaskAnswers(App& context) : Answers(context) {
    on(&TaskAnswers::response_taskInfo);
    on(&TaskAnswers::response_taskReward);
    on(&TaskAnswers::response_geDaliyMsg);
}

void TaskAnswers::response_taskInfo(const proto::response_taskInfo& answer) {
    app.g_taskConTrol->taskInfo(answer);
}

void TaskAnswers::response_taskReward(const proto::response_taskReward& answer) {
    // A failed claim ends with the server's text, so the controller sees only rewards that did not
    // fail.
    if (answer.status == Status::failed) return toast(answer.szerror.value_or(""));
    app.g_taskConTrol->taskReward(answer);
}

void TaskAnswers::response_geDaliyMsg(const proto::response_geDaliyMsg& answer) {
    switch (answer.nType.value_or(kNoCode)) {
        case DailyTaskAnswer::all: return replaceAll(answer);
        case DailyTaskAnswer::claimed: return taskChanged(answer);
        case DailyTaskAnswer::progress: return progressed(answer);
        case DailyTaskAnswer::swapped: return swapped(answer);
    }
}

void TaskAnswers::replaceAll(const proto::response_geDaliyMsg& answer) {
    app.g_dalitInfoMsg->setdalitInfoTbMsgAll(answer.daliyInfo);
    if (auto* tasks = panel<ComponentLilian>()) tasks->setList();
}

void TaskAnswers::taskChanged(const proto::response_geDaliyMsg& answer) {
    for (const auto& [id, task] : fromWire(answer.daliyInfo)) app.g_dalitInfoMsg->setdalitInfoTbMsg(task);
    auto* tasks = panel<ComponentLilian>();
    // The tasks are stored by now, so the next steps concern the panel alone.
    if (!tasks) return;
    tasks->reloadListItem(lastId(answer.daliyInfo));
    // A claim earns daily experience, which the level above the list shows.
    tasks->setPanleDec();
}

void TaskAnswers::progressed(const proto::response_geDaliyMsg& answer) {
    for (const auto& [id, task] : fromWire(answer.daliyInfo)) {
        app.g_dalitInfoMsg->setdalitInfoTbMsg(task);
        // The 1 is not a count: two finished tasks make the same call twice.
        if (task.finished()) app.g_gNodeConTrol->setMaoPaoMsg(G_MaoPaoMsgType::Daliy, 1);
    }
}

void TaskAnswers::swapped(const proto::response_geDaliyMsg& answer) {
    taskChanged(answer);
    // Shown even when there was no panel to redraw.
    toast("任务更换完成");
}

}  // namespace lair
