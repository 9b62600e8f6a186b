/*
 * Implements the small dialogs for confirmations, errors, help, renaming, messages, blessings and
 * connection notices. Most build their component anew on each opening and then fill in texts and
 * buttons, so the filling has to come after `showAnew`. Input is checked before it is sent, and an
 * empty field keeps the dialog open with a toast. `connectItem` differs: it draws into a component
 * it already has and closes itself by a timer.
 */
#include "app/views/leftover/dialogs/Dialogs.h"

#include "app/common/scheduleTime.h"
#include "app/msg/svSendMsgControl.h"
#include "cfg/help_D.h"
#include "cfg/zhufu_D.h"

namespace lair::leftover {
namespace {

// About 0.196, as the opacity is given as a fraction of 1.
constexpr float kDimmed = 50.0F / 255;
constexpr Int kMessageToGameMasters = 2;
constexpr Int kBlessings = 3;

}  // namespace

void quedingItem3::openWnd(std::string_view text, Callback onShown) {
    showAnew({.package = "d_node", .component = "queding_panle3", .backdropOpacity = kDimmed});
    child("text").setText(text);
    // `onShown` runs when the transition has ended, not when the text appears.
    rootLayout().transition("t0").play(std::move(onShown));
}

void erro_panle::openWnd(std::string_view text, std::optional<std::string_view> title) {
    showAnew({.package = "d_node", .component = "erro_panle", .layer = -4, .backdropOpacity = kDimmed});
    child("dec1").setText(text);
    // Without a title the component keeps the heading it was built with.
    if (title) child("text").setText(*title);
    onPress("colseBtn", [this] { closeWnd(); });
}

void setHelptem::openWnd(Int helpId) {
    showAnew({.package = "f_item", .component = "help_item", .backdropPackage = "g_node"});
    // An unknown id gives a blank row, and so an empty help text.
    setText(config<cfg::help_D>(helpId).des);
    onPress("closeItem.closeBtn", [this] { closeWnd(); });
}

void setHelptem::setText(std::string_view text) const {
    child("list.item1").setText(text);
}

void setNameItem::openWnd(Callback onAnswer) {
    // A callback still waiting from an earlier opening is replaced here and will not run.
    onAnswer_ = std::move(onAnswer);
    showAnew({.package = "g_node",
              .component = "gaiming_panle",
              .backdropPackage = "g_node",
              .backdropComponent = "ButtonCloseBg"});
    onPress("Button", &setNameItem::rename);
}

void setNameItem::rename() {
    const std::string name = child("textFile").text();
    if (name.empty()) return toast("请输入名字", {.colorID = 2, .testIndex = -3});
    app.g_svSendMsgControl->request_setName({}, name, guard([this] {
                                                // Emptying the member first means that the callback
                                                // runs once at most, and that it may open this
                                                // dialog again with a new callback.
                                                if (const Callback onAnswer = std::exchange(onAnswer_, nullptr))
                                                    onAnswer();
                                            }));
    // Closes without waiting for the answer, so the callback runs after the dialog has gone.
    closeWnd();
}

void sendmsgItem::openWnd() {
    showAnew({.package = "A1_main",
              .component = "Component_sendGMMsg",
              .backdropOpacity = kDimmed,
              .backdropPackage = "B_01_bag",
              .backdropComponent = "Component_frame"});
    onPress("Button", &sendmsgItem::sendMessage);
    onPress("frame.closeBtn", [this] { closeWnd(); });
}

void sendmsgItem::sendMessage() const {
    const std::string message = child("dec").text();
    if (message.empty()) return toast("请输入信息");
    // Clearing the field keeps a second press from sending the same message again. The text was
    // copied above, and the window stays open.
    child("dec").setText("");
    app.g_svSendMsgControl->request_msgString(kMessageToGameMasters, message);
}

void zhifuItem::openWnd() {
    showAnew({.package = "a_mainSence",
              .component = "ComponentZFPanle",
              .backdropPackage = "g_node",
              .backdropComponent = "ButtonCloseBg"});
    for (Int choice = 1; choice <= kBlessings; ++choice) {
        initBtn(choice);
        setDec(choice);
    }
}

void zhifuItem::initBtn(Int choice) const {
    // The press only sends the request. Playing the choice and closing is left to `selectItem`.
    onPress(child("zfItem", choice).child("btn"), [this, choice] { env.requests->request_getZhufuMsg(choice, 1); });
}

void zhifuItem::setDec(Int choice) const {
    // The choice is a position from 1 to 3. The store turns it into the key of the blessing
    // offered there.
    const auto& blessing = config<cfg::zhufu_D>(env.g_zhufuMsg->getzhufuMsg(choice));
    ui::Widget& card = child("zfItem", choice);
    card.child("title").setText(blessing.name);
    card.child("dec").setText(blessing.dec);
    card.child("icon").setIcon(env.pictures->getZhufuIcon(blessing.icon, blessing.iconPath));
}

void zhifuItem::selectItem(Int choice) {
    // Choice 2 plays `t2`, and the pop-up closes after it. The test covers a call that comes when
    // the pop-up is already closed.
    if (shown()) rootLayout().transition(concat("t", choice)).play([this] { closeWnd(); });
}

void connectItem::openWnd(const std::optional<std::string>& text, Int seconds) {
    setText(text);
    // Runs once, after the given number of seconds.
    scheduleTime::scheduleByTimes(rootLayout(), static_cast<double>(seconds), 1, guard([this] { close(); }));
}

void connectItem::setText(const std::optional<std::string>& text) const {
    // No text leaves the present one standing, whereas an empty string would clear it.
    if (text) child("text").setText(*text);
}

void connectItem::proText(double percent) const {
    // Expects a percentage, not a fraction: 45 is shown as `45%`.
    child("proText").setText(concat(percent, "%"));
}

}  // namespace lair::leftover
