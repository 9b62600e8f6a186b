#pragma once

#include <optional>
#include <string_view>

#include "app/views/Popup.h"

namespace lair {

/// The game master's tool: grants things, sends mail and looks up names. Each action is one command, which the server
/// obeys only from a game master's account.
class GMcPanle : public Popup {
public:
    using Popup::Popup;

    /// Starts with an empty form every time.
    void openWnd();

private:
    void bindForm();
    void bindFillers();
    void bindShortcuts();
    void chooseTemplate(std::string_view box, std::string_view otherBox, Int mailType);

    void lookUpName();
    void carryOut();
    void grantItem(Int target);
    void grantGoods(Int target);
    void grantPack(Int target);
    void grantOffer(Int target, std::optional<Int> offerId);
    void sendMail();
    void mailOffer(Int target, Int offerId);

    /// What a field holds, if that is a whole number.
    std::optional<Int> number(std::string_view field) const;
    Int ownId() const;
    bool onMailPage() const;

    /// The player whose name was last looked up, until a grant of goods or a mail uses it.
    std::optional<Int> lookedUp_;
};

}  // namespace lair
