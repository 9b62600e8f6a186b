#pragma once

#include <algorithm>
#include <deque>

#include "app/gData/tbMsg/Store.h"

namespace lair {

/// The mail, which collects until the next login.
class mailMsg : public Store {
public:
    using Store::Store;

    const Keyed<mailInfo>& getTbMailMsg() const { return player().mail; }
    const mailInfo* getTbMailMsg(Int id) const { return findIn(player().mail, id); }
    void setTbMailMsg(const mailInfo& mail) { player().mail[mail.id] = mail; }
    void setTbMailMsgOfStatus(Int id, Int status) {
        if (mailInfo* mail = findIn(player().mail, id)) mail->status = status;
    }

    /// Shows a mail as claimed ahead of the server's word. False when there is nothing to claim.
    bool beginClaim(Int id) {
        const mailInfo* mail = getTbMailMsg(id);
        if (!mail || mail->status != mailInfo::kUnread) return false;
        setTbMailMsgOfStatus(id, mailInfo::kRead);
        pendingClaims_.push_back(id);
        return true;
    }
    /// Answers come in the order of the requests, so any claim made before this one was lost on the way.
    void claimGranted(Int id) {
        const auto claim = std::ranges::find(pendingClaims_, id);
        if (claim != pendingClaims_.end()) pendingClaims_.erase(pendingClaims_.begin(), claim + 1);
        setTbMailMsgOfStatus(id, mailInfo::kRead);
    }
    /// A refusal does not name its mail: it is that of the oldest claim.
    void claimRefused() {
        if (pendingClaims_.empty()) return;
        setTbMailMsgOfStatus(pendingClaims_.front(), mailInfo::kUnread);
        pendingClaims_.pop_front();
    }

    void setloginMail(Int flag) { loginMail_ = flag; }
    /// 0 once the batch that follows a login has arrived.
    std::optional<Int> loginMail() const { return loginMail_; }

private:
    std::deque<Int> pendingClaims_;
    std::optional<Int> loginMail_;
};

}  // namespace lair
