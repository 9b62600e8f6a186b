/*
 * Turns a link from the host into a QR code and, for a full card, into a share. g_getMobID sends
 * the request and getMobIdHandler receives the link, then either leaves a small code on a widget
 * or has the card's screen captured and passed to g_setShare. The tags and the parent wait in
 * members between request and answer, so they must be set before the link arrives, and a later
 * request overwrites them. g_friendBind is separate and reports this player to the inviter's
 * server.
 */
#include "app/common/Sharing.h"

#include <fmt/format.h>

#include "app/common/Nodes.h"
#include "app/common/ServerClock.h"
#include "app/common/Window.h"
#include "app/common/WndMgr.h"
#include "app/common/network.h"
#include "config/GameDataMgr.h"
#include "config/Settings.h"
#include "platform/host/NativeHost.h"
#include "platform/net/Url.h"
#include "platform/render/QrPicture.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Packages.h"
#include "public/define/LoginType.h"
#include "public/define/ZOrders.h"
#include "public/text/Concat.h"

namespace lair {
namespace {

constexpr const char* kQrName = "ewmNode";
constexpr const char* kCardName = "fxJpNode";
constexpr int kCardZOrder = G_maxLocalZOrder + 20;
// Far above the card's +20, so that the card cannot cover the code.
constexpr int kQrZOrder = G_maxLocalZOrder + 11000;
constexpr float kCardQrSize = 230;
/// The screen's margin.
constexpr float kMargin = 24;
constexpr Vec2 kCardQrCentre{625, 1200};
constexpr Int kSmallQrTag = 1;
constexpr float kSmallQrSize = 320;
constexpr Vec2 kSmallQrCentre{335, 510};

/// Ids up to this one belong to no player.
constexpr Int kLastReservedId = 900;

enum Target : Int { QQZone = 6, WeChatFriend = 22, WeChatMoments = 23, QQFriend = 24 };
struct Way {
    Target target;
    bool direct;  ///< Without the host's view for editing the message.
};
/// By share tag. The tag after the last opens the host's own menu.
constexpr Way kWays[] = {{QQFriend, false},     {QQZone, false},        {QQFriend, true},     {QQZone, true},
                         {WeChatFriend, false}, {WeChatMoments, false}, {WeChatFriend, true}, {WeChatMoments, true}};
// One past the last index: tags 0 to 7 pick a row of kWays, and 8 is the menu.
constexpr Int kMenuTag = std::ssize(kWays);

}  // namespace

Sharing::Sharing(const Frame& app) : app(app) {
    // The host holds on to this callback, so the guard keeps it from reaching a Sharing that is
    // gone.
    app.host.callbacks.getMobIdHandler =
        lifetime_.guard([this](Int, const std::string& link) { getMobIdHandler(link); });
}

void Sharing::g_getMobID(std::optional<Int> shareTag) {
    const Int userid = app.g_GameDataMgr->userid.value_or(app.store.getInteger("userid"));
    g_ShareTag = shareTag;
    // A user id of 0 counts as none, and the device's ID is sent in its place.
    app.host.API_getMobID("playerID", userid != 0 ? concat(userid) : app.host.API_GetDeviceID(), "svID",
                          concat(serverId()));
}

void Sharing::g_setFxTag(std::optional<Int> tag, const ui::WidgetRef& parent) {
    g_FxTag = tag;
    g_fxParent = parent;
}

// Uses the parent given to g_setFxTag if it still exists, otherwise the top window. With neither,
// the link is dropped.
void Sharing::getMobIdHandler(const std::string& link) {
    ui::WidgetRef parent = g_fxParent.lock();
    if (const Window* top = app.g_WndMgr->getCurWnd(); top && !parent) parent = top->rootLayout().ref();
    if (!parent) return;
    g_FxTag ? g_createQN2(*parent, link, *g_FxTag) : g_createQN(*parent, link);
}

void Sharing::g_createQN(ui::Widget& parent, const std::string& link) {
    scene::Node* card = parent.childNamed(kCardName);
    if (!card) {
        card = &parent.addChild(app.packages.create("itemBB", "fxJpNodezzBB"));
        card->setName(kCardName);
        card->setZOrder(kCardZOrder);
    }
    card->setVisible(true);
    // The card is reused, but the code is made anew because the link may differ from the last one.
    if (scene::Node* earlier = parent.childNamed(kQrName)) earlier->removeFromParent();

    const scene::NodeRef code = addQrCode(parent, link, kCardQrSize, kCardQrCentre);
    if (const auto picture = render::qrPicture(link)) {
        render::savePng(*picture, code->size(), app.files.writableDirectory() / "erewima.png");
    }
    // Sharing has to wait for the saved picture, whose path g_setShare reads from g_fxUrl. If
    // saving fails, nothing is shared and the card is left for the next call to find by name.
    g_Screen(app, code, lifetime_.guard([this, card = card->shared_from_this()](bool saved, const std::string& path) {
        if (!saved) return;
        g_fxUrl = path;
        g_setShare();
        card->removeFromParent();
    }));
}

// Draws only for tag 1 and only where no code exists yet. Clearing the tag afterwards makes the
// next link a shared card again.
void Sharing::g_createQN2(ui::Widget& parent, const std::string& link, Int tag) {
    if (tag != kSmallQrTag || parent.childNamed(kQrName)) return;
    addQrCode(parent, link, kSmallQrSize, kSmallQrCentre);
    g_setFxTag();
}

// The centre moves left when the parent is narrow. The card's code needs 115 + 24 = 139 to the
// right of its centre, so x stays 625 on a parent 764 wide or more and becomes 611 on one of 750.
scene::NodeRef Sharing::addQrCode(ui::Widget& parent, const std::string& link, float size, Vec2 centre) const {
    const auto code = std::make_shared<ui::Image>(app.packages.services());
    parent.addChild(code).setName(kQrName);
    code->setPicture(render::qrPicture(link));
    code->setSize({size, size});
    code->setAnchor({0.5, 0.5});
    code->setZOrder(kQrZOrder);
    // A code that sticks out of the picture could not be scanned, and one that touches its edge looks cut off.
    code->setEnginePosition({std::min(centre.x, parent.size().width - size / 2 - kMargin), centre.y});
    return code;
}

void Sharing::g_setShare() const {
    const std::string root = app.g_GameDataMgr->rootSvrIp.value_or("");
    host::Share share{"超级火爆，休闲对战，", g_fxUrl.value_or(root + "icon1.jpg"), app.settings.shareTitle,
                      app.settings.g_kruv2_URL};
    // No tag means the menu, whereas a tag outside 0 to 8 does nothing.
    const Int tag = g_ShareTag.value_or(kMenuTag);
    if (tag < 0 || tag > kMenuTag) return;
    if (tag == kMenuTag) {
        share.title += ",爆款游戏";
        return app.host.API_showShareMenu(share, {share.picture, root + "icon5.jpg", app.settings.sharePictureURL});
    }
    const auto [target, direct] = kWays[tag];
    if (target == WeChatFriend || target == WeChatMoments)
        share.content = share.title + "，今年超好玩的休闲对战，约战！";
    direct ? app.host.API_shareContent(share, target) : app.host.API_showShareView(share, target);
}

// In the request, userid is the inviter and the friend fields describe this player. No handler is
// passed for the answer.
void Sharing::g_friendBind(const Inviter& inviter, const Portrait& portrait) const {
    const GameDataMgr& me = *app.g_GameDataMgr;
    // An empty playerID compares less than any number, so this also returns when there is none,
    // which the dereference below relies on. The server is compared too, since the same id on
    // another server is another player.
    if (inviter.playerID <= kLastReservedId || (inviter.playerID == me.userid && inviter.svID == serverId())) return;
    const Int userid = me.userid.value_or(0);
    // Such a player goes by a made-up name: user id 1234 becomes "游客1234".
    const bool nameless = me.type == g_LoginType::loginTypeQQAuth && !me.bindwechat;
    HttpGet(app, lifetime_,
            fmt::format("http://{}/sendmsg?user=1&&userid={}&&friendUserID={}&&friendServerID={}&&friendName={}"
                        "&&friendIcon={}&&friendIconBg={}&&friendLev={}&&friendLoginTime={}",
                        inviter.address, *inviter.playerID, userid, serverId(),
                        net::percentEncode(nameless ? concat("游客", userid) : me.nickname), portrait.icon,
                        portrait.iconBg, portrait.lev, app.serverClock->g_getCursvTime()));
}

Int Sharing::serverId() const {
    return app.store.getInteger("SVMySv1");
}

}  // namespace lair
