/*
 * Shows the mailbox from a list of mail ids, looking up each mail in g_mailMsg whenever it is
 * drawn. openWnd starts with an empty list and asks the server for the mails; reloadWnd then
 * rebuilds and sorts the ids and selects the first. Selecting a mail or claiming its goods goes
 * through redraw, which keeps the order, so curIndex_ goes on pointing at the same mail.
 */
#include "app/views/mail/b_mail.h"

#include <algorithm>

#include "app/common/ServerClock.h"
#include "app/common/cfgMsg.h"
#include "app/control/gNodeConTrol.h"
#include "app/gData/tbMsg/mailMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "cfg/chongzhi_D.h"
#include "cfg/mail_D.h"
#include "platform/ui/List.h"
#include "public/define/MailContents.h"
#include "public/define/RequestCodes.h"
#include "public/number/Whole.h"
#include "public/text/Concat.h"
#include "public/text/TimeText.h"

namespace lair {
namespace {

const cfg::mail_D& templateOf(const App& app, const mailInfo& mail) {
    return app.g_cfgMsg->rowOrBlank<cfg::mail_D>(mail.cfgID);
}

/// A mail that carries an offer goes by the offer's name.
std::string titleOf(const App& app, const mailInfo& mail, const std::string& otherwise) {
    if (templateOf(app, mail).dropType != MailContents::offer) return otherwise;
    return app.g_cfgMsg->rowOrBlank<cfg::chongzhi_D>(mail.goodsID).name;
}

// Other mails use their own text, or the template's when they bring none. In a rank prize each x
// and y of the template becomes goodsMsg[1] in green: with 3 there, "No. x" reads "No. 3". The
// template must therefore not use these letters for anything else.
std::string bodyOf(const mailInfo& mail, const cfg::mail_D& form) {
    if (form.dropType != MailContents::rankPrize) return mail.strDec.empty() ? form.value3 : mail.strDec.front();
    const std::string figure = concat("[color=#00FF00]", mail.goodsMsg[1], "[/color]");
    std::string body;
    for (const char letter : form.value3) body += letter == 'x' || letter == 'y' ? figure : std::string(1, letter);
    return body;
}

}  // namespace

void b_mail::openWnd() {
    mailTbMsg_.clear();
    redraw();
    app.g_svSendMsgControl->request_mail(MailRequest::list);
}

void b_mail::closeWnd() {
    app.g_gNodeConTrol->showNewNumberNode(GMaoPaoNumTag::mail, 0);
}

void b_mail::reloadWnd() {
    initMailListWnd();
    touchMailList(1);
}

void b_mail::initMailListWnd() {
    mailTbMsg_.clear();
    for (const auto& [id, mail] : app.g_mailMsg->getTbMailMsg()) mailTbMsg_.push_back(id);
    // Lower status comes first, and within a status the higher id. Ids 5 and 9 give the keys -5
    // and -9, so 9 is listed before 5. The saturating difference keeps the negation from
    // overflowing.
    std::ranges::sort(mailTbMsg_, {}, [this](Int id) {
        return std::pair(app.g_mailMsg->getTbMailMsg(id)->status, saturatingDifference(0, id));
    });
}

void b_mail::touchMailList(Int position) {
    curIndex_ = position;
    redraw();
}

void b_mail::redraw() {
    child<ui::List>("mialList").show(mailTbMsg_.size(), [this](Int index, ui::Widget& row) {
        setListItemOne(row, index + 1);
    });
    setPage("empty", mailTbMsg_.empty());
    // Leaves before mailAt, which would throw on an empty list. The detail panel gets the same
    // page as a mail without goods.
    if (mailTbMsg_.empty()) return child("decPanle").setPage("c2", 1);
    setPanle(mailAt(curIndex_));
}

void b_mail::setListItemOne(ui::Widget& row, Int position) {
    const mailInfo& mail = mailAt(position);
    row.setData(position);
    row.child("mailName").setText(titleOf(app, mail, templateOf(app, mail).title));
    row.child("mailTime").setText(getStrTime(mail.nTime, app.serverClock->g_getCursvTime()));
    row.setPage("c1", position == curIndex_);
    row.setPage("c2", mail.status == mailInfo::kRead);
    onPress(row, [this, position] { touchMailList(position); });
}

// Goods not yet claimed show the button, claimed goods switch "c1", and a mail without goods
// switches "c2".
void b_mail::setPanle(const mailInfo& mail) {
    const auto& form = templateOf(app, mail);
    const bool hasGoods = mail.goodsID != 0;
    const bool claimed = mail.status == mailInfo::kRead;
    ui::Widget& detail = child("decPanle");
    detail.child("text_name").setText(titleOf(app, mail, form.value2));
    detail.child("text_time_1").setText(g_getTimeDate(mail.nTime));
    detail.child("text_msg").setText(bodyOf(mail, form));
    detail.child("Button").setVisible(hasGoods && !claimed);
    detail.setPage("c1", hasGoods && claimed);
    detail.setPage("c2", !hasGoods);
    // The id is copied rather than the mail, so the handler does not depend on the reference it
    // was drawn from.
    onPress(detail.child("Button"), [this, id = mail.id] { getMailContorl(id); });
    if (hasGoods) showGoods(mail);
}

// What goodsID means depends on the template's dropType: a drop list, a row of the offer table, or
// the goods themselves. An honour ignores it and takes its name from the template.
void b_mail::showGoods(const mailInfo& mail) {
    const auto& form = templateOf(app, mail);
    const bool claimed = mail.status == mailInfo::kRead;
    auto& list = child("decPanle").child<ui::List>("listView");
    if (MailContents::isDrop(form.dropType)) return app.g_gNodeConTrol->setDropIDList(mail.goodsID, list, claimed);

    // goodsMsg[2] is read before the honour and offer cases replace the entry, so every mail that
    // gets here must have it.
    Reward entry{.id = mail.goodsID, .addNumber = mail.goodsMsg[2]};
    if (form.dropType == MailContents::honour) entry = {.name = form.title, .addNumber = 1};
    if (form.dropType == MailContents::offer) {
        const auto& offer = app.g_cfgMsg->rowOrBlank<cfg::chongzhi_D>(mail.goodsID);
        entry = {.id = offer.dropID, .name = offer.name, .addNumber = 1};
    }
    list.show(1, [this, entry, claimed](Int, ui::Widget& cell) {
        app.g_gNodeConTrol->setGoodsListViewItem1(entry, cell, claimed);
    });
}

// beginClaim decides whether a claim may go ahead; when it refuses, nothing is sent. The toast is
// handed to the request as its callback instead of being shown at once.
void b_mail::getMailContorl(Int mailId) {
    if (!app.g_mailMsg->beginClaim(mailId)) return;
    redraw();
    app.g_svSendMsgControl->request_mail(MailRequest::claim, mailId, guard([this] { toast("领取物品"); }));
}

// Positions count from 1, so position 1 reads element 0, and one outside the list throws. The id
// must still be in g_mailMsg, because the result is dereferenced unchecked.
const mailInfo& b_mail::mailAt(Int position) const {
    return *app.g_mailMsg->getTbMailMsg(mailTbMsg_.at(position - 1));
}

}  // namespace lair
