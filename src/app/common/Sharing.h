#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/common/Frame.h"
#include "platform/ui/Widget.h"

namespace lair {

/// Inviting friends: the host makes a link, which goes as a QR code on a picture of the screen or on a window.
class Sharing {
public:
    explicit Sharing(const Frame& app);

    /// Asks the host for this player's link. The tag is the way of sharing that follows when it comes.
    void g_getMobID(std::optional<Int> shareTag);
    /// Makes the next link a small QR code on the parent, and no share. Without arguments, it takes that back.
    void g_setFxTag(std::optional<Int> tag = {}, const ui::WidgetRef& parent = nullptr);

    /// The player who sent an invitation.
    struct Inviter {
        Int svID = 0;
        std::optional<Int> playerID;
        std::string address;  ///< "host:port" of that player's server.
    };
    /// How this player is to appear among the inviter's friends.
    struct Portrait {
        Int icon = 0;
        Int iconBg = 0;
        Int lev = 0;
    };
    void g_friendBind(const Inviter& inviter, const Portrait& portrait) const;

private:
    void getMobIdHandler(const std::string& link);
    void g_createQN(ui::Widget& parent, const std::string& link);
    void g_createQN2(ui::Widget& parent, const std::string& link, Int tag);
    void g_setShare() const;
    scene::NodeRef addQrCode(ui::Widget& parent, const std::string& link, float size, Vec2 centre) const;
    Int serverId() const;

    const Frame& app;
    std::optional<Int> g_ShareTag;
    std::optional<Int> g_FxTag;
    std::weak_ptr<ui::Widget> g_fxParent;
    std::optional<std::string> g_fxUrl;
    Lifetime lifetime_;
};

}  // namespace lair
