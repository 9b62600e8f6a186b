// The mailbox.

#include <algorithm>

#include "cfg/mail_D.h"
#include "devserver/Feature.h"
#include "devserver/rules/Gifts.h"
#include "devserver/rules/Post.h"
#include "proto/request_mail.h"
#include "proto/response_mial.h"
#include "public/define/MailContents.h"
#include "public/define/RequestCodes.h"

namespace lair::devserver {
namespace {

constexpr Int kWelcomeTemplate = 1;
constexpr Int kWelcomeDrop = 10000001;

void list(Call& call, const proto::request_mail& request) {
    sendMailbox(call, request.nType == MailRequest::loginBatch ? MailAnswer::loginBatch : MailAnswer::list);
}

void giveContents(Call& call, const mailInfo& mail) {
    const Int type = existing(call.tables.getCfgMsg<cfg::mail_D>(mail.cfgID), "邮件不存在").dropType;
    if (MailContents::isDrop(type)) return giveDrop(call, mail.goodsID, std::max<Int>(mail.goodsMsg[2], 1));
    if (type == MailContents::honour) return;
    if (type == MailContents::offer) return giveOffer(call, mail.goodsID);
    give(call, mail.goodsID, mail.goodsMsg[2]);
}

void claim(Call& call, const proto::request_mail& request) {
    mailInfo* mail = findIn(call.player.mail, request.mailID.value_or(0));
    if (!mail || mail->goodsID == 0 || mail->status != mailInfo::kUnread) {
        return call.answer(proto::response_mial{.status = MailAnswer::refused, .szerror = "没有可领取的物品"});
    }
    giveContents(call, *mail);
    mail->status = mailInfo::kRead;
    call.answer(proto::response_mial{.status = MailAnswer::claimed, .count = mail->id});
}

void welcome(Call& call, const Seeding& seeding) {
    if (seeding.kind != Seeding::Kind::Veteran) return;
    mailInfo mail;
    mail.cfgID = kWelcomeTemplate;
    mail.goodsID = kWelcomeDrop;
    deliver(call, mail);
}

}  // namespace

void addMail(Features& features) {
    features.observe(welcome);
    features.on(MailRequest::claim, claim);
    features.on(MailRequest::list, list);
    features.on(MailRequest::loginBatch, list);
}

}  // namespace lair::devserver
