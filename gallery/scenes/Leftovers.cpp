/*
 * Pictures panels of the leftover views, most of them on fake data instead of a logged-in account.
 * Such a scene derives from Staged, which loads the layer, builds the fakes, lays a backdrop and
 * then calls the scene's open. The scenes at the end use SCENE instead and log in to the server,
 * because their panels show what an account holds. Data that a panel shows is put in place before
 * the panel opens.
 */
#include "app/common/Nodes.h"
#include "app/common/ServerClock.h"
#include "app/views/leftover/SubPanels.h"
#include "app/views/leftover/battle/Outcomes.h"
#include "app/views/leftover/battle/b_SetPanle.h"
#include "app/views/leftover/battle/b_endPanle.h"
#include "app/views/leftover/dialogs/Dialogs.h"
#include "app/views/leftover/dialogs/GMcPanle2.h"
#include "app/views/leftover/dialogs/verifyIDCard.h"
#include "app/views/leftover/dispatch/ComponentShaoDang.h"
#include "app/views/leftover/elves/ElfPanels.h"
#include "app/views/leftover/hero/Item_HeroSuoPian.h"
#include "app/views/leftover/hero/equQHItem.h"
#include "app/views/leftover/hero/heroDecPanle.h"
#include "app/views/leftover/hero/skillLevUpPanle.h"
#include "app/views/leftover/quest/b_mainRW.h"
#include "app/views/leftover/quest/b_talk.h"
#include "app/views/leftover/requisition/b_selectbag.h"
#include "devserver/core/Call.h"
#include "devserver/rules/Recharges.h"
#include "gallery/Scene.h"
#include "platform/ui/Packages.h"
#include "player/Player.h"
#include "public/define/ServerKeys.h"
#include "support/LeftoverFakes.h"

namespace lair::leftover {
namespace {

/// A scene on the fakes, over an empty backdrop.
struct Staged : gallery::Scene {
    // Final, so a scene can't skip the backdrop, which has to be added first to lie beneath the
    // panel. The gallery waits another half second after these three, so an animation has 3.5
    // seconds to finish.
    void play() final {
        interfaceRoot(app()).addChild(app().packages.create("kit", "Backdrop"));
        open();
        player.wait(3);
    }
    virtual void open() = 0;

    // The argument is pressed only once the window is open, and it can be any button in the
    // window, not just a tab.
    void openHero(std::string_view tab) {
        env.g_heroDecPanle->openWnd(fakes.host("heroDecPanle"), kSampleHero);
        player.press(tab);
    }
    // For a view that the context doesn't hold. The scene owns it through kept, so the reference
    // lasts until the scene ends or kept is set again. A second call in one scene would let go of
    // the first view.
    template <class View>
    View& adopted(std::string_view component) {
        const auto view = std::make_shared<View>(env);
        view->adopt(fakes.host(component));
        kept = view;
        return *view;
    }
    // The window opens first, then gets its battle figures, and only then is the tab pressed, so
    // that each tab has its data.
    void openResult(std::string_view tab) {
        auto& result = adopted<b_endPanle>("b_endPanle");
        result.openWnd(b_endPanle::kWon, drops, 1);
        result.initBatMsg();
        player.press(tab);
    }
    // The treasure's start and heroes are written before the window opens on the same treasure,
    // number 1.
    void openDispatch(Int start) {
        fakes.treasures[1].nStarTime = start;
        fakes.treasures[1].heroID = {kSampleHero, kSampleHero + 1};
        env.g_ComponentShaoDang->openWnd(1);
    }

    // The order of these members matters. The rig belongs to the base and so exists already, env
    // is taken from it, and the fakes are built on env. They go in reverse, so a kept view is gone
    // before the fakes and the rig.
    Context& env = *rig.loadLayer().leftovers;
    Fakes fakes{env};
    // Typed as void so that it can hold any view. The pointer still destroys it as the type it was
    // made with.
    std::shared_ptr<void> kept;
    // Shared by the battle's result and the elves' gains, so both show the same goods.
    const Gains drops{{11000002, 1200}, {11000001, 10}, {12003003, 6}, {12003004, 30}, {12003009, 20}, {12003010, 2}};
};

// Like SCENE, but the body becomes open and the scene stands on Staged. The picture is named
// "leftover-<name>", the prefix that SCENE(leftover, ...) gives too, so a name may be used by only
// one of them: addScene throws on a second.
#define STAGED(name)                                                                          \
    struct name##Scene final : Staged {                                                       \
        void open() override;                                                                 \
    };                                                                                        \
    [[maybe_unused]] const bool name##Added =                                                 \
        gallery::addScene("leftover-" #name, [] { return std::make_unique<name##Scene>(); }); \
    void name##Scene::open()

STAGED(heroEquipment) {
    openHero("tab1");
}
STAGED(heroSkills) {
    openHero("tab2");
}
STAGED(heroPoints) {
    openHero("tab3");
    player.press("item1.bthAdd");
}
STAGED(heroRunes) {
    openHero("tab4");
}
STAGED(heroRuneBag) {
    openHero("tab4");
    player.press("mwItem3");
    player.pressRowAt("fuwenList", 1, "item");
}
STAGED(heroAttributes) {
    openHero("tab5");
}
STAGED(heroDamageCard) {
    openHero("tab5");
    player.press("attHurtBtn");
}
STAGED(heroStory) {
    openHero("tab6");
}
// Here openHero presses a piece of equipment instead of a tab.
STAGED(heroPiece) {
    openHero("equItem1");
}
STAGED(heroSavedSet) {
    // The saved set has to be in the player's lists before the window opens and its button is
    // pressed.
    app().player->lists[tbIntegerKEy::changeEquFlash] = {5, 2, 3};
    openHero("savedSetBtn");
}
STAGED(heroFragment) {
    adopted<Item_HeroSuoPian>("Item_HeroSuoPian").openWnd({{kSampleHero, 1}});
}
STAGED(devour) {
    env.g_skillLevUpPanle->openWnd(fakes.host("skillLevUpPanle"));
    player.pressRowAt("bagList", 2);
    // Called directly, so the picture doesn't depend on a server's answer.
    env.g_skillLevUpPanle->endAnima(120);
}
STAGED(enhancement) {
    // The outcome is handed straight to the code that shows it, without a request.
    env.g_equConTrol->equQHContorlRe(1, Enhancement::succeeded);
}
STAGED(requisitionEquipment) {
    env.g_b_selectbag->openWnd(0);
    // One row is pressed on its check button and another on its cell, so one picture shows what
    // both do.
    player.pressRowAt("equList", 0, "checkBtn");
    player.pressRowAt("equList", 2, "cell");
}
STAGED(requisitionGoods) {
    // Filled before the window opens on its second kind, 1 instead of 0.
    fakes.requisition = {1001};
    env.g_b_selectbag->openWnd(1);
    player.press("btnWm");
}
STAGED(resultDrops) {
    openResult("tab1");
}
STAGED(resultRewards) {
    openResult("tab2");
}
STAGED(resultStatistics) {
    openResult("tab3");
}
STAGED(resultHeroes) {
    openResult("tab4");
}
STAGED(talk) {
    env.g_b_talk->openWnd(100102);
}
STAGED(talkAnswers) {
    env.g_b_talk->openWnd(100103);
}
STAGED(questStory) {
    env.g_b_mainRW->openWnd();
}
STAGED(questCard) {
    env.g_b_mainRW->openWnd({.shownStatus = QuestStatus::done});
}
STAGED(elfExperience) {
    // The window is opened after this value is set, so it can show it.
    app().player->values[otherDBMsgID::jlBatNuyNum] = 3;
    env.g_b_expAnima->openWnd({{30, 240, 120}}, {{120, 330, 510}}, GoodsId::beastFruit, 12);
}
STAGED(elfGains) {
    env.g_b_JLDrop->openWnd(8130, 1250000, drops);
}
STAGED(elfSynthesis) {
    env.g_tujianHCAnima->openWnd({3, 2}, {1, 2, 3});
}
STAGED(battleSettings) {
    env.g_b_SetPanle->openWnd();
}
STAGED(realName) {
    // This panel is given its host by a separate call, and its fields can be typed into only after
    // that.
    env.g_verifyIDCard->setPanle(fakes.host("RealName"));
    player.type("textName", "张三");
    player.type("textSFZ", "1101");
    player.press("Button");
}
STAGED(dispatchChoice) {
    env.g_ComponentShaoDang->openWnd(1);
    player.pressRowAt("heroList", 1, "heroHead");
}
STAGED(dispatchRunning) {
    // A start 1000 before the server clock's present time makes the dispatch one that is under
    // way, whatever the time is when the gallery runs.
    openDispatch(app().serverClock->g_getCursvTime() - 1000);
}
STAGED(dispatchFinished) {
    // The start also carries the state: this constant takes the place of a time.
    openDispatch(Treasure::kFinished);
}
STAGED(notice) {
    env.g_quedingItem3->openWnd("新的英雄已经加入你的队伍");
}
STAGED(errorBox) {
    env.g_erro_panle->openWnd("无法读取英雄数据，请稍后再试。");
}
STAGED(help) {
    env.g_setHelptem->openWnd();
}
STAGED(rename) {
    env.g_setNameItem->openWnd();
}
STAGED(message) {
    const auto box = std::make_shared<sendmsgItem>(env);
    box->openWnd();
    // The local pointer ends with this function, but the box must live through the wait and the
    // picture, so the scene keeps it.
    kept = box;
}
STAGED(blessings) {
    env.g_zhifuItem->openWnd();
}
STAGED(waiting) {
    app().g_WndMgr->showWnd<connectItem>();
}
STAGED(defeat) {
    adopted<battleDropFailItem>("battleDropFailItem").openWnd(2);
}
STAGED(victory) {
    adopted<battleDropWinItem>("battleDropWinItem").openWnd(100003);
}
STAGED(dungeonReward) {
    // Adopting the host is enough here, as the view has nothing to open.
    adopted<z_omponent2>("z_omponent2");
}
STAGED(emptyPanel) {
    // addChild returns the added widget, which is then moved to its place.
    interfaceRoot(app()).addChild(app().packages.create("B_World", tuanfuPanle::kId)).setPosition({24, 300});
}

SCENE(leftover, statistics) {
    // The order counts: the veteran logs in last and is the one playing when the panel opens.
    player.logIn(test::Account::NewPlayer);
    player.logIn(test::Account::Veteran);
    app().leftovers->g_GMcPanle2->openWnd();
    player.wait(3);
}

SCENE(leftover, recharges) {
    player.logIn(test::Account::Veteran);
    // Each recharge is raised on the server for the veteran's account, before the panel opens. The
    // offer is captured by value, so each call keeps its own.
    for (const Int offer : {2, 3})
        server->act(devserver::kVeteranId, [offer](devserver::Call& call) { call.raise(devserver::Recharged{offer}); });
    app().leftovers->g_GMcPanle2->openWnd();
    player.wait(3);
    player.press("czBtn");
}

SCENE(leftover, pieceInBag) {
    player.logIn(test::Account::Veteran);
    // The bag is opened first, so that the piece's panel lies over it. The veteran must own at
    // least one piece, since the first is taken without a check.
    app().g_WndMgr->openWnd(wnd::kBag);
    app().g_panleMgr->showWndPanle<equDecItem>(*app().player->euqTbMsg.begin());
    player.wait(3);
}

SCENE(leftover, petTraits) {
    player.logIn(test::Account::Veteran);
    // Bound by reference, so the change below reaches the player's own pet and not a copy. It is
    // made before the windows open, and it needs an account with at least one pet.
    auto& [id, pet] = *app().player->pets.begin();
    pet.cfgID = kFirstPetId;
    app().g_WndMgr->openWnd(wnd::kPets);
    app().g_panleMgr->showWndPanle<ComponentQB>(id);
    player.wait(3);
}

}  // namespace

}  // namespace lair::leftover
