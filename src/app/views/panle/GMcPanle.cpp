/*
 * Turns one form into game master commands. The confirm button leads to carryOut, which sends a
 * mail if the form is on its mail page and otherwise grants whatever the page of "c1" stands for.
 * Other buttons either fill a field for that later step or send a command at once. The numbers
 * come from text fields through number, which gives nothing for a field without a whole number, so
 * each action chooses its own fallback or message. The result of a name lookup is kept in
 * lookedUp_ and opens the way for a grant of goods.
 */
#include "app/views/panle/GMcPanle.h"

#include "app/common/cfgMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "cfg/chongzhi_D.h"
#include "cfg/mail_D.h"
#include "cfg/roleSkill_D.h"
#include "cfg/role_D.h"
#include "config/GameDataMgr.h"
#include "public/define/CfgIds.h"
#include "public/define/Palette.h"
#include "public/text/Text.h"

namespace lair {
namespace {

using Numbers = std::vector<Int>;

/// The pages of "c1".
enum ItemPage { kGoods, kRole, kRoleSkill, kEquipment, kOffer, kRune, kPack, kPet };

/// The `nType` of the two mail templates in `mail_D`.
constexpr Int kNoticeTemplate = 1;
constexpr Int kResolvedTemplate = 20;

constexpr Int kOfferButtons = 16;
constexpr std::array<Int, 3> kQuickDiamonds{100, 500, 1000};
constexpr std::array<Int, 3> kQuickCoins{1000, 5000, 1'000'000'000};
constexpr std::array<Int, 6> kQuickCounts{1, 10, 100, 500, 1000, 5000};
constexpr Int kQuickSkillQuality = 4;
constexpr Int kQuickPoints = 500;
constexpr Int kQuickPointsCode = 96;

constexpr Int kSupplyKinds = 9;
constexpr Int kPacksPerKind = 4;
// This and the next are kinds typed into "textGoods", not keys of chongzhi_D. packOffer gives each
// of them a key range of its own.
constexpr Int kRunePacks = 100;
constexpr Int kWeekendPacks = 101;

/// The key in `chongzhi_D` of a kind's n-th pack.
std::optional<Int> packOffer(Int kind, Int n) {
    // Kind 0 is what grantPack passes when "textGoods" holds no number.
    if (kind == 0) return {};
    if (kind == kRunePacks) return 900 + n;
    // Weekend packs count from 1, so pack 1 has the key 911, while 0 or a negative number gives no
    // key.
    if (kind == kWeekendPacks) return n > 0 ? std::optional(910 + n) : std::nullopt;
    // The other kinds take blocks of four keys: pack 2 of kind 3 is 800 + (3 - 1) * 4 + 2 = 810.
    // The remainder drops the hundreds, so kind 203 gives the same key as kind 3.
    return 800 + (kind % 100 - 1) * kPacksPerKind + n;
}

}  // namespace

void GMcPanle::openWnd() {
    // Closing first discards a form that is still open, so the new one starts without old text and
    // the bindings can be made each time.
    closeWnd();
    show({.package = "D_GM", .component = "item_gm", .backdrop = std::nullopt});
    bindForm();
    bindFillers();
    bindShortcuts();
}

void GMcPanle::bindForm() {
    onPress("clockBtn", &GMcPanle::closeWnd);
    onPress("getNameBtn", &GMcPanle::lookUpName);
    onPress("quedingBtn", &GMcPanle::carryOut);
    onPress("checkBtn1", [this] { chooseTemplate("checkBtn1", "checkBtn2", kNoticeTemplate); });
    onPress("checkBtn2", [this] { chooseTemplate("checkBtn2", "checkBtn1", kResolvedTemplate); });
}

/// The buttons that only write a number into a field.
void GMcPanle::bindFillers() {
    const auto fills = [this](ui::Widget& button, std::string_view field, Int value) {
        onPress(button, [this, field, value] { child(field).setText(concat(value)); });
    };
    fills(child("djz"), "textGoods", GoodsId::voucher);
    fills(child("mingwenBuy"), "textGoods", kRunePacks);
    fills(child("zhoumoBuy"), "textGoods", kWeekendPacks);
    // This row and the next together describe a pack: the kind goes into "textGoods" and the
    // pack's number into "textNum", where grantPack reads them.
    for (Int kind = 1; kind <= kSupplyKinds; ++kind) fills(child("heroCZNtype", kind), "textGoods", kind);
    for (Int n = 1; n <= kPacksPerKind; ++n) fills(child("heroSKillZC", n), "textNum", n);
    // The button's number runs beside the list, so button 4 writes the fourth count, 500.
    for (Int n = 1; const Int count : kQuickCounts) fills(child("btnNum", n++), "textNum", count);
}

/// The buttons that grant at once.
void GMcPanle::bindShortcuts() {
    // The handlers capture the object behind this reference and not the local name, so they can
    // still use it after this method has returned.
    svSendMsgControl& send = *app.g_svSendMsgControl;
    const auto grants = [this, &send](ui::Widget& button, Int resource, Int amount) {
        onPress(button, [this, &send, resource, amount] {
            // On the mail page nothing is granted. The button only names the resource to attach,
            // and its amount is ignored: sendMail takes the count from "textNum".
            if (onMailPage()) return child("textGoods").setText(concat(resource));
            send.request_cmdMsg(GmCommand::getGoods, ownId(), resource, Numbers{amount});
        });
    };
    for (Int n = 1; const Int amount : kQuickDiamonds) grants(child("zs", n++), g_resCfgId::diamond, amount);
    for (Int n = 1; const Int amount : kQuickCoins) grants(child("jb", n++), g_resCfgId::coin, amount);

    for (Int n = 1; n <= kOfferButtons; ++n) {
        ui::Widget& button = child("cz", n);
        button.setText(app.g_cfgMsg->rowOrBlank<cfg::chongzhi_D>(button.number()).name);
        // The button's own number is the offer's key. The target is worked out at the press, not
        // at binding: the player last looked up, or else the own account.
        onPress(button, [this, id = button.number()] { grantOffer(lookedUp_.value_or(ownId()), id); });
    }
    onPress("playerAllhero", [this, &send] {
        // Each row of the table is a command of its own, so one press sends as many as role_D has
        // rows.
        for (const auto& role : app.g_cfgMsg->getCfgMsg<cfg::role_D>()) {
            send.request_cmdMsg(GmCommand::openHero, ownId(), role.key);
        }
    });
    onPress("playerallSkill", [this, &send] {
        for (const auto& skill : app.g_cfgMsg->getCfgMsg<cfg::roleSkill_D>()) {
            // There is no target here: the arguments are the skill, an amount of 1 and the
            // quality, in the same places as on the kRoleSkill page of grantItem.
            send.request_cmdMsg(GmCommand::openHeroSkill, skill.key, 1, Numbers{kQuickSkillQuality});
        }
    });
    onPress("playerExp", [&send] { send.request_cmdMsg(GmCommand::exp); });
    onPress("mapAdd", [this, &send] {
        toast("请获取玩家名字");
        send.request_cmdMsg(GmCommand::jifen, kQuickPoints, kQuickPointsCode);
    });
}

/// The box has already flipped itself.
void GMcPanle::chooseTemplate(std::string_view box, std::string_view otherBox, Int mailType) {
    // Both boxes may be off, but ticking one clears the other. The template's text is written in
    // either case, over whatever "dec" held.
    if (child(box).selected()) child(otherBox).setSelected(false);
    const auto templates = app.g_cfgMsg->getCfgMsg<cfg::mail_D>();
    const auto found = std::ranges::find(templates, mailType, &cfg::mail_D::nType);
    if (found != templates.end()) child("dec").setText(found->value3);
}

// The commands.

void GMcPanle::lookUpName() {
    const auto id = number("playerID");
    if (!id) return toast("请输入ID");
    // The id is captured at the press, so lookedUp_ fits the name that comes back even if the
    // field has been edited meanwhile.
    const auto answered = [this, id](const std::optional<std::string>& name) {
        child("name").setText(name.value_or(""));
        toast(concat("玩家名字：", name.value_or("")), {.colorID = COLOR::ORANGE_YELLOW});
        // An answer without a name also drops the player found by an earlier lookup.
        lookedUp_ = name ? id : std::nullopt;
    };
    app.g_svSendMsgControl->request_cmdMsg(GmCommand::getName, id, {}, {}, guard(answered));
}

void GMcPanle::carryOut() {
    if (onMailPage()) return sendMail();
    // Only the goods page asks for a lookup first. The target itself is still read from
    // "playerID", and the own account stands in if that field holds no number.
    if (page("c1") == kGoods && !lookedUp_) return toast("请获取玩家名字");
    grantItem(number("playerID").value_or(ownId()));
    child("playerID").setText("");
}

void GMcPanle::grantItem(Int target) {
    svSendMsgControl& send = *app.g_svSendMsgControl;
    const auto id = number("textGoods");
    const auto amount = number("textNum");
    // "textDropID" has several uses: a single quality here, a list split at '_' on the pet page,
    // and a drop to attach in sendMail.
    const Numbers quality{number("textDropID").value_or(1)};
    switch (page("c1")) {
        case kGoods: return grantGoods(target);
        // Without an id nothing is sent, while the skill, equipment, rune and pet pages send 0.
        // The void() gives both branches of the conditional the same type.
        case kRole: return id ? send.request_cmdMsg(GmCommand::openHero, target, id) : void();
        case kRoleSkill:
            return send.request_cmdMsg(GmCommand::openHeroSkill, id.value_or(0), amount.value_or(1), quality);
        case kEquipment: return send.request_cmdMsg(GmCommand::getEqu, id.value_or(0), amount.value_or(1), quality);
        case kOffer: return grantOffer(target, id);
        case kRune: return send.request_cmdMsg(GmCommand::getRune, id.value_or(0), amount.value_or(1));
        case kPack: return grantPack(target);
        case kPet:
            return send.request_cmdMsg(GmCommand::getPet, id.value_or(0), amount.value_or(0),
                                       cfgIntegers(child("textDropID").text(), '_'));
    }
}

void GMcPanle::grantGoods(Int target) {
    const auto id = number("textGoods");
    const auto count = number("textNum");
    if (id && count) app.g_svSendMsgControl->request_cmdMsg(GmCommand::getGoods, target, id, Numbers{*count});
    if (id && !count) toast("请输入数量");
    if (!id && !number("textDropID")) toast("请物品输入ID");
    // The lookup is used up even if a field was missing and nothing was sent, so the next grant of
    // goods needs a new one.
    lookedUp_.reset();
    child("name").setText("");
}

void GMcPanle::grantPack(Int target) {
    const auto n = number("textNum");
    const auto id = n ? packOffer(number("textGoods").value_or(0), *n) : std::nullopt;
    // A computed key counts only if chongzhi_D has a row for it. The pack goes by mail even to the
    // own account, unlike an offer from grantOffer.
    if (app.g_cfgMsg->getCfgMsg<cfg::chongzhi_D>(id)) mailOffer(target, *id);
}

void GMcPanle::grantOffer(Int target, std::optional<Int> offerId) {
    const auto* offer = app.g_cfgMsg->getCfgMsg<cfg::chongzhi_D>(offerId);
    if (!offer) return;
    // Another player gets the offer by mail. For the own account it goes through the api command,
    // which carries the cost as well as the key.
    if (target != ownId()) return mailOffer(target, offer->key);
    app.g_svSendMsgControl->request_cmdMsg(GmCommand::api, offer->cost, offer->key);
}

void GMcPanle::mailOffer(Int target, Int offerId) {
    app.g_svSendMsgControl->request_cmdMsg(GmCommand::mailCmd, target, GmMailKind::offer, Numbers{offerId},
                                           guard([this](const auto&) { toast("发送成功"); }));
}

void GMcPanle::sendMail() {
    // The id is required even if "checkBtn" selects mailAllCmd, because that box is read only at
    // the end.
    const auto target = number("playerID");
    if (!target) return toast("请输入ID");

    const Int goodsId = number("textGoods").value_or(0);
    // Goods take precedence over a drop: with 12 in "textGoods" and 7 in "textDropID", goods 12
    // are attached and the drop is ignored. If "textGoods" is empty, drop 7 is attached.
    const Int attached = goodsId > 0 ? goodsId : number("textDropID").value_or(0);
    const std::string text = child("dec").text();
    Int kind = GmMailKind::text;
    svSendMsgControl::Numbers contents;
    if (attached > 0) {
        const auto count = number("textNum");
        if (!count) return toast("请输入数量");
        kind = goodsId > 0 ? GmMailKind::goods : GmMailKind::drop;
        contents = Numbers{attached, *count};
    } else if (text.empty() && !child("checkBtn1").selected() && !child("checkBtn2").selected()) {
        return;
    }

    app.g_svSendMsgControl->request_cmdMsg(child("checkBtn").selected() ? GmCommand::mailAllCmd : GmCommand::mailCmd,
                                           target, kind, contents, guard([this](const auto&) { toast("发送成功"); }),
                                           text.empty() ? svSendMsgControl::Texts() : std::vector{text});
    lookedUp_.reset();
}

std::optional<Int> GMcPanle::number(std::string_view field) const {
    return integerField(child(field).text(), 0);
}

Int GMcPanle::ownId() const {
    return app.g_GameDataMgr->userid.value_or(0);
}

bool GMcPanle::onMailPage() const {
    return page("c2") == 1;
}

}  // namespace lair
