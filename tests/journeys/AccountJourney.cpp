// Area: rewards
#include "app/control/bat/BattleSettings.h"
#include "devserver/Feature.h"
#include "platform/audio/RecordingPlayer.h"
#include "platform/host/SimulatedHost.h"
#include "platform/ui/List.h"
#include "proto/request_msgString.h"
#include "public/define/RequestCodes.h"
#include "support/Journey.h"

namespace lair::test {
namespace {

using devserver::Call;
using testing::ElementsAre;
using testing::HasSubstr;

// Takes a player through the mailbox, the settings, the profile, the feedback form and the player
// groups, and checks what is shown, paid, sent and kept. Mail and stored values are put in place
// before the login, so that the client starts with them; openMailbox does both in that order.
// openFromMenu needs a player who is already logged in. Balances are read from the client's own
// records, so a payment counts once it has reached the client.
struct AccountJourney : SettlingJourney {
    void openFromMenu(std::string_view button) {
        press("mainBtn(1).btn1");
        player.openMenuPage("设置", button);
    }
    void openMailbox(const Keyed<mailInfo>& mail) {
        server->act(devserver::kVeteranId, [&](Call& call) { call.player.mail = mail; });
        player.logIn(Account::Veteran);
        press("btn1");
        press("btnMain");
    }

    // Looks every 0.05 seconds, because something that shows briefly would be missed by one long
    // wait and a single look. It stops at the first sight, so less time than asked may have
    // passed; a false result means the full time went by.
    bool seenWithin(double seconds, std::string_view path) {
        for (double waited = 0; waited < seconds; waited += 0.05) {
            player.wait(0.05);
            if (player.sees(path)) return true;
        }
        return false;
    }
    double diamonds() { return app().player->resource(g_resCfgId::diamond).toDouble(); }
};

// Leaves the status at its default, so the mail starts unclaimed unless a test sets it.
mailInfo mailOf(Int id, Int form, Int goodsId = 0, Slots figures = {}) {
    return {.id = id, .cfgID = form, .goodsID = goodsId, .goodsMsg = std::move(figures), .strDec = {}};
}

TEST_F(AccountJourney, EveryKindOfMailShowsAndPaysWhatItHolds) {
    struct Case {
        mailInfo mail;
        std::string title;
        std::vector<std::string> firstEntry;
        double diamonds;
    };
    // Listed in the order the mailbox shows them, from the highest id down. The entry shown and
    // the diamonds paid are separate figures: the third mail shows one pack but pays 300 diamonds,
    // and the fourth holds a medal and pays none.
    const Case cases[] = {
        {mailOf(5, 301, g_resCfgId::diamond, {0, 70}), "有你的包裹", {"钻石", "数量：70"}, 70},
        {mailOf(4, 700, 20000002, {5}), "排行榜奖励", {"钻石", "数量：100"}, 100},
        {mailOf(3, 900, 2), "一把钻石", {"一把钻石", "数量：1"}, 300},
        {mailOf(2, 3, 1), "嘉奖令", {"守塔勋章", "数量：1"}, 0},
        {mailOf(1, 2, 20000003), "巢穴修缮完毕", {"钻石", "数量：200"}, 200},
    };
    Keyed<mailInfo> mailbox;
    for (const Case& each : cases) mailbox[each.mail.id] = each.mail;
    openMailbox(mailbox);

    for (Int position = 1; const Case& each : cases) {
        SCOPED_TRACE(each.title);
        // The position goes up by one after each claim, so a claimed mail has to keep its row
        // while the mailbox stays open.
        player.pressRow("mialList", position++);
        EXPECT_EQ(player.text("text_name"), each.title);
        EXPECT_EQ(player.texts(player.rowAt("listView", 0)), each.firstEntry);
        const double before = diamonds();
        press("Button");
        EXPECT_EQ(diamonds(), before + each.diamonds);
        EXPECT_FALSE(player.sees("Button"));
        EXPECT_TRUE(player.rowAt("listView", 0).greyed());
    }
    // Back to the second mail, whose figure 5 has to appear in the text as the rank.
    player.pressRow("mialList", Int{2});
    EXPECT_THAT(player.get("text_msg").text(), HasSubstr("第[color=#00FF00]5[/color]名"));
}

TEST_F(AccountJourney, ClaimedMailListsLastAndALetterHasNothingToClaim) {
    mailInfo letter = mailOf(1, 101);
    letter.strDec = {"你好"};
    mailInfo claimed = mailOf(2, 2, 20000003);
    // By id alone this mail, 2, would stand above the letter, 1; being claimed moves it below.
    claimed.status = mailInfo::kRead;
    openMailbox({{1, letter}, {2, claimed}});

    EXPECT_EQ(player.rowAt("mialList", 1).child("mailName").text(), "维护补偿");
    // No row has been pressed, so the first mail must open by itself.
    EXPECT_EQ(player.text("text_msg"), "你好");
    EXPECT_FALSE(player.sees("Button"));
    EXPECT_FALSE(player.sees("listView"));
}

TEST_F(AccountJourney, SwitchesAndFlagsSurviveARestart) {
    const auto pages = [this] {
        const ui::Widget& panel = player.get("ComponentSet");
        return std::array{panel.page("c1"), panel.page("c3"), panel.page("c4"), panel.page("c7")};
    };
    player.logIn(Account::NewPlayer);
    openFromMenu("设置");
    EXPECT_THAT(pages(), ElementsAre(0, 0, 1, 0));
    EXPECT_FALSE(player.sees("n202"));
    EXPECT_FALSE(player.sees("n210"));
    // checkBtn3 is pressed twice, on and off again, so after the restart it has to read 0 while
    // its neighbours read 1.
    for (const auto* button : {"checkBtnMusicOpen", "checkBtnClose1", "checkBtnClose2", "checkBtnClose3", "checkBtn2",
                               "checkBtn3", "checkBtn3", "checkPetBtn7"}) {
        press(button);
    }
    player.slide("musicbar1", 40);
    // The tolerance lets the slider end up to about one hundredth beside 40.
    EXPECT_NEAR(rig.audio().musicVolume, 0.4, 0.011);

    player.logInAgain();
    // Checked before any button is pressed in the new session, so the setting must have been
    // applied at login.
    EXPECT_TRUE(rig.audio().music);
    openFromMenu("设置");
    EXPECT_THAT(pages(), ElementsAre(1, 1, 0, 1));
    EXPECT_THAT((std::array{player.text("checkBtn2"), player.text("checkBtn3"), player.text("checkPetBtn7")}),
                ElementsAre("1", "0", "1"));
    press("checkBtnMusicClose");
    EXPECT_FALSE(rig.audio().music);
}

TEST_F(AccountJourney, TheDisplaySwitchesChangeTheBattle) {
    // Stored before the login, so that the boss fight waits for the press on batBoss further down.
    rig.store().setInteger(kAutoBossbat.key, 0);
    player.logIn(Account::Veteran);
    // Coins have to be seen dropping first, or their absence later would prove nothing.
    EXPECT_TRUE(seenWithin(20, "ComponentDropCoin"));
    press("btnSet");
    press("checkBtnClose1");
    press("checkBtnClose2");
    player.forgetToasts();
    press("n210");

    // Gives the coins that were already falling time to disappear.
    player.wait(3);
    EXPECT_FALSE(seenWithin(10, "ComponentDropCoin"));
    player.waitUntil([&] { return player.sees("batBoss"); }, 120);
    player.press("batBoss");
    EXPECT_TRUE(seenWithin(3, "textTuanD"));
}

TEST_F(AccountJourney, TheProfileTellsWhoPlaysAndForHowLong) {
    // 90000 seconds are 86400 + 3600, one day and one hour. Playing on adds to it, so just the
    // start of the text is compared.
    rig.store().setInteger("onlineTime", 90000);
    rig.store().setString("tbCountMsg6", "12");
    player.logIn(Account::NewPlayer);
    openFromMenu("个人信息");
    EXPECT_EQ(player.text("textID"), "游戏ID：" + std::to_string(player.userId()));
    EXPECT_EQ(player.text("textLogin"), "登录游戏：1天");
    EXPECT_THAT(player.text("textGametime"), HasSubstr("游戏时间：1天1"));
    EXPECT_EQ(player.text("textcwTl"), "宠物提炼：12");
}

TEST_F(AccountJourney, FeedbackIsTrimmedAndSentEvenWhenEmpty) {
    player.logIn(Account::NewPlayer);
    openFromMenu("意见反馈");
    // The first press comes before anything is typed and must still send an empty text. The second
    // one loses its outer spaces but keeps the one inside.
    press("ComponentKefu.btnMain3");
    player.type("textName", "  团长 太强了 ");
    press("ComponentKefu.btnMain3");

    std::vector<std::optional<std::string>> sent;
    for (const auto& request : rig.sockets().sent<proto::request_msgString>()) {
        // The same message also carries other kinds of request, so the feedback is picked out by
        // its type.
        if (request.nType == ValueRequest::feedback) sent.push_back(request.dec);
    }
    EXPECT_THAT(sent, ElementsAre("", "团长 太强了"));
    EXPECT_TRUE(player.sawToast("提交完成"));
}

TEST_F(AccountJourney, ThePlayerGroupsAreListedAndOneIsJoined) {
    player.logIn(Account::NewPlayer);
    openFromMenu("玩家群");
    EXPECT_EQ(player.text("qqQuntext"), "QQ1群：100000001\nQQ2群：100000002\n");
    press("touchQQ");
    // The one press must make exactly one call to the host.
    EXPECT_THAT(rig.host().callsOf("API_getAddQQQun"), testing::SizeIs(1));
}

}  // namespace
}  // namespace lair::test
