/*
 * Puts mail in the player's mailbox and sends the client the whole mailbox with its unread count.
 */
#include "devserver/rules/Post.h"

#include <algorithm>

#include "devserver/Feature.h"
#include "proto/response_mial.h"

namespace lair::devserver {

void sendMailbox(Call& call, Int status) {
    const auto& mail = call.player.mail;
    const auto unread = [](const auto& entry) { return entry.second.status == mailInfo::kUnread; };
    call.answer(proto::response_mial{
        .status = status, .count = std::ranges::count_if(mail, unread), .tbMailInfo = toWire(mail)});
}

void deliver(Call& call, mailInfo mail) {
    // Replaces whatever id the caller filled in, so one prepared mail can be delivered repeatedly
    // without overwriting itself.
    mail.id = call.newId();
    mail.nTime = call.now;
    call.player.mail[mail.id] = mail;
    sendMailbox(call, MailAnswer::list);
}

}  // namespace lair::devserver
