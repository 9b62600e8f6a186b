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

struct SeededMail {
    Int form;  ///< row of `mail_D`
    Int drop;
    Int status;
};

/// An apology for downtime, a rank prize and the welcome, from the bottom of the list to its top.
constexpr SeededMail kVeteransMail[] = {
    {2, 20000003, mailInfo::kRead}, {700, 20000002, mailInfo::kUnread}, {1, 20000001, mailInfo::kUnread}};
constexpr Int kVeteransPlace = 3;

// Serves both list requests. They differ only in the code of the answer, which follows the
// request.
void list(Call& call, const proto::request_mail& request) {
    sendMailbox(call, request.nType == MailRequest::loginBatch ? MailAnswer::loginBatch : MailAnswer::list);
}

// The mail's row in `mail_D` decides what `goodsID` means: a drop, an offer or plain goods.
void giveContents(Call& call, const mailInfo& mail) {
    const Int type = existing(call.tables.getCfgMsg<cfg::mail_D>(mail.cfgID), "邮件不存在").dropType;
    // A drop is given at least once, even if the mail carries no positive number.
    if (MailContents::isDrop(type)) return giveDrop(call, mail.goodsID, std::max<Int>(mail.goodsMsg[2], 1));
    // Nothing is handed out for this type, yet `claim` goes on to mark the mail as read.
    if (type == MailContents::honour) return;
    if (type == MailContents::offer) return giveOffer(call, mail.goodsID);
    give(call, mail.goodsID, mail.goodsMsg[2]);
}

void claim(Call& call, const proto::request_mail& request) {
    mailInfo* mail = findIn(call.player.mail, request.mailID.value_or(0));
    // The unread status is what permits a claim, so a mail that has been claimed cannot pay twice.
    if (!mail || mail->goodsID == 0 || mail->status != mailInfo::kUnread) {
        return call.answer(proto::response_mial{.status = MailAnswer::refused, .szerror = "没有可领取的物品"});
    }
    giveContents(call, *mail);
    // Marked only after the contents were given, so a mail whose row is missing stays unread.
    mail->status = mailInfo::kRead;
    // `count` carries the id of the claimed mail, not a number of goods.
    call.answer(proto::response_mial{.status = MailAnswer::claimed, .count = mail->id});
}

void seed(Call& call, const Seeding& seeding) {
    if (seeding.kind != Seeding::Kind::Veteran) return;
    for (const auto& [form, drop, status] : kVeteransMail) {
        // Delivered in the order of the table, which sets their order in the list. The place goes
        // in as the only entry of `goodsMsg`.
        deliver(call, {.cfgID = form, .goodsID = drop, .goodsMsg = {kVeteransPlace}, .status = status, .strDec = {}});
    }
}

}  // namespace

void addMail(Features& features) {
    features.observe(seed);
    features.on(MailRequest::claim, claim);
    features.on(MailRequest::list, list);
    features.on(MailRequest::loginBatch, list);
}

}  // namespace lair::devserver
