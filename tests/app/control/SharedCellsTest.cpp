// Area: player
#include "app/common/Nodes.h"
#include "app/common/WndMgr.h"
#include "app/control/gNodeConTrol.h"
#include "platform/ui/Packages.h"
#include "platform/ui/Widget.h"
#include "player/Player.h"
#include "proto/request_getBagMsg.h"
#include "proto/request_getEquMsg.h"
#include "public/define/Palette.h"
#include "support/ScriptedServer.h"

namespace lair::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr Int kSetPiece = 61100001;
constexpr Int kRune = 81000101;

// Shows single components from the shared package without the windows that normally hold them.
// Buttons can send requests, so the connection is made before a test begins.
struct SharedCells : ScriptedServerTest {
    SharedCells() { connect(); }

    gNodeConTrol& nodes() { return *app().g_gNodeConTrol; }

    // The widget is attached to the interface root so that the player helper can find its children
    // by name. The root also keeps it alive once the local handle is gone, which the returned
    // reference depends on.
    ui::Widget& show(std::string_view component) {
        const auto widget = app().packages.create("d_node", component);
        interfaceRoot(app()).addChild(widget);
        return *widget;
    }

    // Returns the stored record and not a copy, so a test can change the piece after a panel has
    // been filled from it.
    equInfo& ownPiece() {
        return app().player->equipment[1] = {
                   .id = 1, .cfgID = kSetPiece, .yanse = 5, .zbLev = 20, .mainAttLev = {3, 8}, .runeNum = 3};
    }
};

TEST_F(SharedCells, TheEquipmentDetailShowsSocketsSetTiersAndANewMarkOnce) {
    ui::Widget& panel = show("equDecItem");
    equInfo& piece = ownPiece();
    piece.isNew = true;
    piece.runeMsg = {0, kRune};
    nodes().setEquDecItem(panel, piece);
    // The empty first socket is not counted: one rune in three sockets.
    EXPECT_EQ(player.text("fuwenText"), "符文 (1/3)");
    EXPECT_TRUE(player.sees("itemFW3"));
    EXPECT_FALSE(player.sees("itemFW4") || player.sees("textQHAtt1"));
    EXPECT_TRUE(player.seesText("新获得"));
    // Showing the piece once uses up its new mark, so the same call no longer displays it.
    nodes().setEquDecItem(panel, piece);
    EXPECT_FALSE(player.seesText("新获得"));

    piece.inRole = 1;
    // Two pieces of the set are counted as worn, which reaches the first tier but not the second.
    app().player->tbTaozMsg[1] = 2;
    nodes().setEquDecItem(panel, piece);
    EXPECT_EQ(panel.child("textTDec1").tint(), g_getColor(COLOR::SUCCESS_GREEN));
    EXPECT_EQ(panel.child("textTDec2").tint(), g_getColor(COLOR::GRAY));
}

TEST_F(SharedCells, DecomposingSparesALockedPieceAndAsksAboutRunes) {
    equInfo& piece = ownPiece();
    piece.isClock = 1;
    piece.runeMsg = {kRune};
    nodes().setEquDecItem(show("equDecItem"), piece);
    player.press("btnFJ");
    EXPECT_TRUE(player.sawToast("装备锁定"));

    // The panel is not filled again after unlocking. The button must read the lock from the record
    // when it is pressed.
    piece.isClock = 0;
    player.press("btnFJ");
    player.wait(0.5);
    // The rune in the piece holds the request back until the player confirms, and then exactly one
    // is sent.
    EXPECT_THAT(rig.sockets().sent<proto::request_getEquMsg>(), IsEmpty());
    player.pressText("确定");
    EXPECT_THAT(rig.sockets().sent<proto::request_getEquMsg>(), SizeIs(1));
}

TEST_F(SharedCells, OnePanelDescribesGoodsRunesAndBooksInTurn) {
    constexpr Int kCoinBag = 12005001;
    // The same panel is used for all the calls, so each of them must also hide what the one before
    // it had shown.
    ui::Widget& panel = show("goodsDecItem");
    EXPECT_EQ(nodes().setGoodsDecItem(panel, kCoinBag), 0);
    EXPECT_TRUE(player.sees("btn") && player.sees("btn5"));

    // Four runes are one short of the five that merging takes, so the press is refused on the
    // client and no request goes out.
    nodes().setRuneDecItem(panel, kRune, 4);
    EXPECT_FALSE(player.sees("btn5"));
    player.press("btn");
    EXPECT_TRUE(player.sawToast("合成需要5个"));
    EXPECT_THAT(rig.sockets().sent<proto::request_getBagMsg>(), IsEmpty());

    app().player->collection[kFirstPetSkillId] = {.id = kFirstPetSkillId, .lev = 3};
    // The player owns the book before this one but not this one itself, and the panel still states
    // the level it requires.
    nodes().setPetSkillDecItem(panel, kFirstPetSkillId + 1);
    EXPECT_EQ(player.text("TextNeedlev"), "需求等级：20");

    nodes().setGoodsDecItem(panel, 12999999);
    EXPECT_FALSE(player.sees("btn") || player.sees("TextNeedlev"));
}

TEST_F(SharedCells, ACountedBubbleShowsUpTo99) {
    app().g_WndMgr->openWnd(wnd::kMainMenu);
    ui::Widget& badge = show("CountBadge");
    // The number is set before any badge is registered. Registering must then show the stored
    // count at once.
    nodes().showNewNumberNode(GMaoPaoNumTag::mainRw, 99);
    nodes().setItemCallback(GMaoPaoNumTag::mainRw, wnd::kMainMenu, 1, badge);
    EXPECT_EQ(badge.text(), "99");
    // 99 is the last count written as a number; from 100 on the badge shows dots, and at zero it
    // disappears.
    nodes().showNewNumberNode(GMaoPaoNumTag::mainRw, 100);
    EXPECT_EQ(badge.text(), "...");
    nodes().showNewNumberNode(GMaoPaoNumTag::mainRw, 0);
    EXPECT_FALSE(badge.visible());
}

}  // namespace
}  // namespace lair::test
