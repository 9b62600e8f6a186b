#pragma once

#include "app/common/View.h"
#include "app/views/AppView.h"
#include "app/views/login/GameEntry.h"
#include "app/views/login/LoginRoads.h"

namespace lair {

/// The login screen: the server picker, the agreement and the login buttons. It is the first thing that a newly loaded
/// application layer shows, and it goes when the game is entered.
class loadScene : public AppView<View> {
public:
    explicit loadScene(App& context);

    void openWnd();
    bool entered() const { return entry_.entered(); }
    LoginRoads& roads() { return roads_; }

    /// Logs, for each role skill, the roles that have it.
    void testadddd() const;

private:
    using Road = bool (LoginRoads::*)();

    void listenToHost();
    void bindAgreement();
    void answerAgreement(bool agreed);
    void showAgreement(bool open, bool agreed);
    void showLoading();
    void setBtnVisible();
    void showSocialButtons(bool qq, bool weChat);
    void loginPressed(Road road);

    LoginRoads roads_;
    GameEntry entry_;
};

}  // namespace lair
