#pragma once

#include "devserver/core/Call.h"

namespace lair::devserver {

/// Sends the whole mailbox, with the count of what is unread. The status is a `MailAnswer`.
void sendMailbox(Call& call, Int status);
/// Gives the mail its id and date, and puts it into the mailbox. A player who is connected hears of it at once.
void deliver(Call& call, mailInfo mail);

}  // namespace lair::devserver
