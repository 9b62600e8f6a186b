/*
 * Stores the mails of an answer and then lets status decide between a refusal, an arriving list
 * and a claimed mail. All but a refusal end by opening the mail tag.
 */
#include "app/serverContorl/MailAnswers.h"

#include "app/control/gNodeConTrol.h"
#include "app/gData/tbMsg/mailMsg.h"
#include "app/views/mail/b_mail.h"
#include "proto/response_mial.h"

namespace lair {

MailAnswers::MailAnswers(App& context) : Answers(context) {
    on(&MailAnswers::response_mial);
}

void MailAnswers::response_mial(const proto::response_mial& answer) {
    // Comes before the look at status, so mails sent along with a refusal are kept too.
    for (const auto& [id, mail] : proto::entries(answer.tbMailInfo)) app.g_mailMsg->setTbMailMsg(fromWire(mail));

    // A missing status counts as a refusal, and so does any code below refused.
    const Int status = answer.status.value_or(MailAnswer::refused);
    if (status <= MailAnswer::refused) return refused(answer.szerror.value_or(""));
    if (status == MailAnswer::loginBatch) app.g_mailMsg->setloginMail(0);
    if (status != MailAnswer::claimed) {
        listArrived(answer.count.value_or(0));
    } else if (answer.count) {
        app.g_mailMsg->claimGranted(*answer.count);
    }
    app.responseTags->openResponseTagFunc(responseTag::mail);
}

void MailAnswers::refused(std::string_view reason) {
    toast(reason, {.testIndex = -1});
    app.g_mailMsg->claimRefused();
    // Empties the mail tag instead of opening it, so what was set to follow a successful answer
    // does not run.
    app.responseTags->setResponseTagFunc(responseTag::mail, {});
    if (auto* mailbox = window<b_mail>()) mailbox->redraw();
}

void MailAnswers::listArrived(Int unread) {
    if (unread > 0) {
        toast("有未读邮件", {.testIndex = -1});
        app.g_gNodeConTrol->showNewNumberNode(GMaoPaoNumTag::mail, unread);
    }
    // Runs for 0 unread mails too, when the notice and the number are skipped.
    if (auto* mailbox = window<b_mail>()) mailbox->reloadWnd();
}

}  // namespace lair
