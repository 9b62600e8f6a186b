#pragma once

#include "app/serverContorl/Answers.h"
#include "proto/fwd.h"

namespace lair {

/// The mail list, and the answer to reading or claiming one mail.
class MailAnswers : public Answers {
public:
    explicit MailAnswers(App& context);

private:
    void response_mial(const proto::response_mial& answer);

    void refused(std::string_view reason);
    void listArrived(Int unread);
};

}  // namespace lair
