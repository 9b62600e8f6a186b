/*
 * Shows a card by its key, fades in the title and then the text, and brings up the buttons last.
 * `goOn` finishes the card's guide group and either opens the next key in the same window or ends
 * the story. `key_` is the card on show: it decides which buttons appear and whether a late answer
 * to the naming request still counts.
 */
#include "app/views/guide/A_story.h"

#include <algorithm>

#include "app/common/cfgMsg.h"
#include "app/common/wndMsg.h"
#include "app/control/newGuide.h"
#include "app/msg/svSendMsgControl.h"
#include "cfg/new_tip_D.h"
#include "cfg/setName_D.h"
#include "platform/core/Random.h"

namespace lair {
namespace {

constexpr Int kFirstCard = 101;
/// The card after it is the last, whatever its row says.
constexpr Int kNamingCard = 103;
constexpr double kTitleSeconds = 1;
constexpr double kTextSeconds = 2;
/// How many rows of `setName_D` each of the five parts is drawn from.
constexpr Int kNamePartCounts[] = {19, 707, 2, 1238, 42};

}  // namespace

void A_story::openWnd(Int key) {
    app.g_gameMusic->setBCanPlayEffect(false);
    key_ = key;
    show({.package = "A_main", .component = "A_story", .layer = 0, .backdrop = std::nullopt});
    setPage("c1", 0);
    setPage("c2", 0);
    // Keys 101 to 103 give pages 0 to 2, and 104 and all later keys share page 3.
    setPage("picture", std::clamp(key, kFirstCard, kNamingCard + 1) - kFirstCard);

    const auto& card = app.g_cfgMsg->rowOrBlank<cfg::new_tip_D>(key);
    child("title").setText(card.name1);
    child("testDec").setText(card.des);
    fadeIn();

    onPress("gbIcom", &A_story::goOn);
    onPress("btnQD", &A_story::takeName);
    onPress("btn2", &A_story::drawName);
    drawName();
}

std::string A_story::getNewName() const {
    std::string name;
    // `part` picks the column and `count` limits the row, so each of the five parts comes from a
    // row of its own draw.
    for (Int part = 1; const Int count : kNamePartCounts) {
        name += app.g_cfgMsg->rowOrBlank<cfg::setName_D>(app.cosmeticRandom.between(1, count)).fwqName(part++);
    }
    return name;
}

void A_story::fadeIn() {
    for (const std::string_view name : {"title", "testDec"}) {
        // The window is used again from card to card, so a fade left from the last one has to stop
        // before the new one starts.
        child(name).stopAllActions();
        child(name).setOpacity(0);
    }
    // The text waits for the title, so the buttons come after 1 + 2 = 3 seconds.
    const auto fadeInText = [this] {
        _action::ActionScaleAndFadeIn(
            child("testDec"), 1, [this] { offerButtons(); }, kTextSeconds);
    };
    _action::ActionScaleAndFadeIn(child("title"), 1, fadeInText, kTitleSeconds);
}

void A_story::offerButtons() {
    if (key_ != kNamingCard) return setPage("c1", 1);
    setPage("c2", 1);
    drawName();
}

void A_story::drawName() const {
    child("textName").setText(getNewName());
}

void A_story::takeName() {
    // A second press can be answered after the first has turned the card.
    app.g_svSendMsgControl->request_setName({}, child("textName").text(), guard([this, card = key_] {
                                                if (shown() && key_ == card) goOn();
                                            }));
}

void A_story::goOn() {
    const auto& card = app.g_cfgMsg->rowOrBlank<cfg::new_tip_D>(key_);
    app.g_newGuide->finishGroup(card.nType);
    // From card 103 a next key is still followed. From 104 on the story ends, even if the row
    // names another card.
    if (card.nextKey > 0 && key_ <= kNamingCard) return openWnd(*card.nextKey);
    app.g_newGuide->isGuideContorlWnd(wnd::kBattle);
    closeWnd();
    // Undoes the silence that `openWnd` began, once the last card is gone.
    app.g_gameMusic->setBCanPlayEffect(true);
}

}  // namespace lair
