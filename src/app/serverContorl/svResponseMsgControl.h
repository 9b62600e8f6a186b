#pragma once

#include <string>

#include "app/serverContorl/Answers.h"
#include "proto/fwd.h"

namespace lair {

/// The answers about the connection and the account rather than about a record: errors, the time, kicks, the nickname,
/// and those that only run their caller's callback.
class svResponseMsgControl : public Answers {
public:
    explicit svResponseMsgControl(App& context);

    /// Leaves the game for the update screen, from where a new login starts.
    void BackToRelogin();
    /// Explains a kick by its reason. The server's own notice does not go through here.
    void ProcessNtyKickOff(Int reason);

private:
    void response_error(const proto::response_error& error);
    void response_time(const proto::response_time& answer);
    void nty_kickoff(const proto::nty_kickoff& notice);
    void response_setName(const proto::response_setName& answer);
    void response_cmdMsg(const proto::response_cmdMsg& answer);
    void response_videoAD(const proto::response_videoAD& answer);

    void setClock(const proto::response_time& answer);
    void uploadLog(const std::optional<std::string>& reason);
    /// Shows the text with one button, which runs the action.
    void tell(std::string text, Callback action);
    void tellAndLeave(std::string text);

    Lifetime lifetime_;
};

}  // namespace lair
