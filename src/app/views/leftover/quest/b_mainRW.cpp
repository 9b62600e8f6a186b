/*
 * Opens the card of the current main quest after a row of checks, with the story first unless the
 * caller gives the status to show. Story and card both read the quest from the store, and the id
 * in the opening only helps to decide whether anything opens. The card's button sends the request
 * that fits the status it was drawn with.
 */
#include "app/views/leftover/quest/b_mainRW.h"

#include "cfg/mainRenwu_D.h"
#include "cfg/role_D.h"
#include "platform/ui/Packages.h"
#include "public/define/ZOrders.h"

namespace lair::leftover {
namespace {

constexpr int kCardLayer = 15;
constexpr Int kNoQuestPage = 3;
constexpr Int kRewardPage = 1;
constexpr Int kRolePage = 2;
/// The rewards up to this id are artefacts.
constexpr Int kLastArtefact = 100000;

}  // namespace

void b_mainRW::openWnd(const QuestOpening& opening) {
    const Int status = env.g_mainRWMsg->getMainRWMsgStatus();
    if (!opening.questID && status != QuestStatus::offered) return;
    const Int quest = opening.questID.value_or(env.g_mainRWMsg->getMainRWMsgCfgID().value_or(0));
    if (quest <= 0 || quest == opening.skipID || !app.g_cfgMsg->getCfgMsg<cfg::mainRenwu_D>(quest)) return;
    // Without a required status, the store's status is compared with itself and passes.
    if (opening.requiredStatus.value_or(status) != status) return;

    if (opening.shownStatus) return showCard(opening.shownStatus);
    env.g_b_story->openWnd(guard([this] { showCard({}); }));
}

void b_mainRW::showCard(Number shownStatus) {
    showAnew({.package = "a_mainSence", .component = "ComponentZXPanle", .layer = kCardLayer, .backdrop = {}});
    onPress("colseBtn", &b_mainRW::closeWnd);
    // The card must be shown by now, since setWnd without a panel returns at once when it is not.
    setWnd(nullptr, shownStatus);
    rootLayout().transition("t0").play();
}

void b_mainRW::closeWnd() {
    if (shown()) rootLayout().setVisible(false);
    forgetLastError();
}

void b_mainRW::setWnd(ui::Widget* panel, Number shownStatus) const {
    if (!panel && !shown()) return;
    ui::Widget& card = panel ? *panel : rootLayout();
    const auto& quest = config<cfg::mainRenwu_D>(env.g_mainRWMsg->getMainRWMsgCfgID());
    // Without a named quest only the page changes, and the other widgets keep what they had.
    if (quest.name.empty()) return card.setPage("c1", kNoQuestPage);

    card.child("title").setText(quest.name);
    card.child("dec").setText(quest.dec);
    card.child("dec1").setText(quest.needDec);
    card.child("dec2").setText(quest.needDec2);
    card.child("icon").setIcon(env.pictures->getHeroIcon(quest.icon));

    const Int status = shownStatus.value_or(env.g_mainRWMsg->getMainRWMsgStatus());
    card.setPage("c1", status);
    // The press keeps the status of this drawing, so a later change in the store takes effect only
    // when the card is filled again. Statuses other than offered and done send nothing.
    onPress(card.child("btn"), [this, status, id = quest.key] {
        if (status == QuestStatus::offered) env.requests->request_mainRW(QuestRequest::accept, id);
        if (status == QuestStatus::done) env.requests->request_mainRW(QuestRequest::claim, id);
    });

    // A role outranks a reward. With openType 0, reward 100000 gives page 1 with an artefact, and
    // 100001 gives page 1 with goods and their number.
    card.setPage("c2", quest.openType > 0 ? kRolePage : quest.reward > 0 ? kRewardPage : 0);
    if (quest.openType > 0) {
        card.child("heroHead").setIcon(env.pictures->getHeroIcon(config<cfg::role_D>(quest.openType).heroHead));
    } else if (quest.reward > kLastArtefact) {
        setGoodsItem(app, quest.reward, card.child("goodsItem"), quest.rewardNum);
    } else if (quest.reward > 0) {
        env.cells->setShenqiItem(quest.reward, card.child("goodsItem"), 1);
    }
}

ui::WidgetRef b_mainRW::setFrame() {
    ui::WidgetRef backdrop = app.packages.create("d_node", "ComFrame");
    backdrop->setZOrder(G_tishiLocalZOrder + kCardLayer);
    onPress(*backdrop, [this] { closeWnd(); });
    return backdrop;
}

void b_story::openWnd(Callback onEnd) {
    const auto& quest = config<cfg::mainRenwu_D>(env.g_mainRWMsg->getMainRWMsgCfgID());
    showAnew({.package = "a_mainSence", .component = "b_story", .backdrop = {}});
    showTextActionUI(child("dec"), quest.dec);
    child("touchBg").setIcon(env.pictures->getBigIcon(quest.iconBg));
    onPress("touchBg", [this, onEnd] {
        // The story is told to close before the callback runs, because in b_mainRW that callback
        // opens the card.
        closeWnd();
        if (onEnd) onEnd();
    });
}

}  // namespace lair::leftover
