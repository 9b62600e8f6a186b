#pragma once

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

    void setloginMail(Int flag) { loginMail_ = flag; }
    /// 0 once the batch that follows a login has arrived.
    std::optional<Int> loginMail() const { return loginMail_; }

private:
    std::optional<Int> loginMail_;
};

}  // namespace lair
