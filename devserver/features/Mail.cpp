// The mailbox.

#include <algorithm>

#include "devserver/Feature.h"
#include "proto/request_mail.h"
#include "proto/response_mial.h"
#include "public/define/RequestCodes.h"

namespace lair::devserver {
namespace {

void list(Call& call, const proto::request_mail& request) {
    const auto& mail = call.player.mail;
    call.answer(proto::response_mial{
        .status = request.nType == MailRequest::loginBatch ? MailAnswer::loginBatch : MailAnswer::list,
        .count =
            std::ranges::count_if(mail, [](const auto& entry) { return entry.second.status == mailInfo::kUnread; }),
        .tbMailInfo = toWire(mail)});
}

}  // namespace

void addMail(Features& features) {
    features.on(MailRequest::list, list);
    features.on(MailRequest::loginBatch, list);
}

}  // namespace lair::devserver
