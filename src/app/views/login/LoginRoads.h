#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/common/velk_GCCFunc_android.h"
#include "app/views/App.h"
#include "platform/core/Int.h"
#include "proto/fwd.h"

namespace lair {

inline constexpr Int kLoginToastRow = -2;
// The device's keys for the quick logins. This client only ever reads and clears them.
inline constexpr std::string_view kWeChatTokenKey = "refresh_token";
inline constexpr std::string_view kQQTokenKey = "QQrefresh_token";

/// Every way from a login button to `req_login`. Some go straight there; others pass through the phone's own login
/// and its anti-addiction check, and come back by one of the calls below.
class LoginRoads final : public AndroidLoginScreen {
public:
    explicit LoginRoads(App& context) : app(context) {}

    // The buttons. Each gives false when it came too soon after the last press.

    bool guestPressed();
    bool qqPressed();
    bool BtnQQLogin();
    bool BtnWeChatLogin();

    /// The guest login of a phone, or the developer login of the desktop.
    void VisitorLogin(const std::optional<std::string>& openid) override { guestLogin(openid); }
    void QQLogin(const std::string& accessToken, const std::string& openid, const std::optional<std::string>& nickname,
                 std::optional<Int> sex) override;
    void QQQuickLogin(const std::string& refreshToken);
    void WeChatLogin(const std::string& accessToken, const std::string& openid);
    void WeChatQuickLogin(const std::string& refreshToken);
    /// The iOS host's report of a WeChat or QQ login.
    void WechatLogin(Int code, const std::string& accessToken, const std::string& openid);
    void showLoginError(const std::string& text) override { toast(text); }

    bool isTapTapBuild() const;
    std::string GetDeviceID() const;

private:
    bool acceptPress();
    bool guestLogin(const std::optional<std::string>& openid);
    void developerLogin();
    void quickLogin(Int kind, const std::string& refreshToken);
    void send(proto::req_login request);
    void toast(std::string_view text) const;

    App& app;
};

}  // namespace lair
