// Area: frame
#include "app/common/FrameHooks.h"
#include "app/common/Nodes.h"
#include "app/views/panle/quedingItem.h"
#include "app/views/panle/quedingItem2.h"
#include "app/views/panle/touchDDPanle.h"
#include "platform/audio/RecordingPlayer.h"
#include "platform/storage/Files.h"
#include "platform/ui/Packages.h"
#include "public/cfg/Tables.h"
#include "support/ClientTest.h"

namespace lair {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Presses buttons and answers dialogs in a running client, and records in one list which callbacks
// ran and in what order. Each test gets a loaded layer and a button on the interface root; the
// guide hook writes to the same list, so a test also sees whether a press moved the guide on. Time
// passes only through the player, which lets the tests stop just before and just after a notice
// ends. The music tests at the end use the plain client fixture and read what the recording player
// was asked to play.
class DialogsTest : public test::ClientTest {
protected:
    DialogsTest() { app.hooks->continueGuide = note("guide"); }

    // The text is copied into the callback, because the argument is often a temporary that is gone
    // before the button is pressed.
    Callback note(const std::string& what) {
        return [this, what] { happened.push_back(what); };
    }

    App& app = rig.loadLayer();
    // Declared after app, because members are initialised in order of declaration and this
    // initialiser uses it.
    ui::Widget& button = interfaceRoot(app).addChild(app.packages.create("kit", "BlueButton"));
    std::vector<std::string> happened;
};

TEST_F(DialogsTest, APressSoundsRunsItsHandlersAndThenContinuesTheGuide) {
    g_SetBtnOne(app, button, note("replaced"));
    // Takes the place of the first handler, while g_SetBtn2 below adds one beside it. The guide
    // still continues, once and after both, as the added handler is not exempt.
    g_SetBtnOne(app, button, note("exempt"), Guide::exempt);
    g_SetBtn2(app, button, note("added"));
    // The button has no child of this name, so nothing is bound and the press leaves no trace of
    // the callback. A line in the log is the only sign.
    g_SetBtnOne(app, button, "missing", note("unbound"));
    player.press(button);
    EXPECT_THAT(happened, ElementsAre("exempt", "added", "guide"));
    EXPECT_THAT(rig.audio().played, SizeIs(2));
    EXPECT_TRUE(rig.logged("=not=btn==="));
}

TEST_F(DialogsTest, AButtonOutlivesTheLoginThatBoundIt) {
    g_SetBtnOne(app, button, note("pressed"));
    rig.loadLayer();
    player.frame();
    player.press(button);
    // No guide entry follows, since the hook was set on the App that the second login replaced.
    EXPECT_THAT(happened, ElementsAre("pressed"));
}

TEST_F(DialogsTest, ASecondQuestionTakesTheDialogOver) {
    app.g_quedingItem->openWnd({"first", note("first"), {}, "抢夺", "取消"});
    // Leaves out the labels and the second callback. The dialog must not keep those of the first
    // question: the button returns to its default text and the second one disappears.
    app.g_quedingItem->openWnd({"second", note("second")});
    EXPECT_EQ(player.text("text"), "second");
    EXPECT_EQ(player.text("Button"), "确定");
    EXPECT_FALSE(player.sees("Button2"));
    player.press("Button");
    EXPECT_THAT(happened, ElementsAre("second"));
    EXPECT_FALSE(player.sees("ComFrame"));
}

TEST_F(DialogsTest, OnlyTheBackdropCountsForTheGuideAndItAnswersNeitherWay) {
    const tbQDMsg question{"?", note("yes"), note("no"), "确定", "取消"};
    app.g_quedingItem->openWnd(question);
    player.press("Button2");
    app.g_quedingItem->openWnd(question);
    // The tap lands beside the dialog's buttons. It closes the question and moves the guide on but
    // runs neither answer, whereas the button before it ran its answer and left the guide alone.
    player.tap({355, 1300});
    EXPECT_THAT(happened, ElementsAre("no", "guide"));
    EXPECT_FALSE(app.g_quedingItem->shown());
}

TEST_F(DialogsTest, AQuestionAskedByAnAnswerStaysOnShow) {
    // The answer opens a new question in the same dialog. Closing has to come before the answer
    // runs, or it would take the new question away and the second press would find no button.
    confirm(app, "buy?", [this] { confirm(app, "top up?", note("topped up")); });
    player.press("Button");
    player.press("Button");
    EXPECT_THAT(happened, ElementsAre("topped up"));
}

TEST_F(DialogsTest, TheNoticeAndTheBlockerEndByThemselvesAndStartAfreshWhenRepeated) {
    app.g_quedingItem2->openWnd("first", note("first"));
    app.g_touchDDPanle->openWnd();
    player.wait(2);
    app.g_quedingItem2->openWnd("second", note("second"));
    app.g_touchDDPanle->closeWnd();
    app.g_touchDDPanle->openWnd();
    // 4.9 seconds after the first opening but 2.9 after the second, both are still on show. The
    // time left from the first opening must not end the repeated one.
    player.wait(2.9);
    EXPECT_EQ(player.text("text"), "second");
    EXPECT_TRUE(app.g_touchDDPanle->shown());
    player.wait(2);
    // The replaced notice never runs its callback, not even when its own time is up.
    EXPECT_THAT(happened, ElementsAre("second"));
    EXPECT_FALSE(app.g_quedingItem2->shown() || app.g_touchDDPanle->shown());
}

TEST_F(DialogsTest, AThrownErrorShowsWithItsTraceOnceUntilADialogHasClosed) {
    g_SetBtnOne(app, button, [] { throw std::runtime_error("broken handler"); });
    std::vector<bool> boxShown;
    for (const bool dialogBefore : {false, false, true}) {
        // Closing a dialog forgets the last error, so the third round shows the same box again. No
        // dialog needs to be open for that.
        if (dialogBefore) app.g_quedingItem->closeWnd();
        player.press(button);
        boxShown.push_back(player.sees("A_Error"));
        // The repeated error brings up no box, so there is no text to read and nothing to close.
        if (!boxShown.back()) continue;
        EXPECT_THAT(player.text("testDec"), HasSubstr("broken handler"));
        EXPECT_THAT(player.text("testDec"), HasSubstr("DialogsTest.cpp"));
        player.press("closeBtn");
    }
    EXPECT_THAT(boxShown, ElementsAre(true, false, true));
    EXPECT_THAT(rig.takeErrors(), SizeIs(3));
}

using MusicTest = test::ClientTest;

TEST_F(MusicTest, MusicIsOffAtFirstAndTheCurrentOneRestartsOnlyWhenReloaded) {
    gameMusic& music = *rig.loadLayer().g_gameMusic;
    music.playMusic(sound::kGameMusic);
    music.playEffect(99999);
    EXPECT_THAT(rig.audio().played, IsEmpty());

    music.setBCanPlayMusic(true);
    music.playMusic(sound::kGameMusic);
    EXPECT_TRUE(rig.audio().music);
    music.setBCanPlayMusic(false);
    music.setBCanPlayMusic(true);
    // Switching music off and on does not bring it back, and asking for the current piece is not
    // enough either. Only the reload flag below starts it again.
    music.playMusic(sound::kGameMusic);
    EXPECT_FALSE(rig.audio().music);
    music.playMusic(sound::kGameMusic, true);
    EXPECT_TRUE(rig.audio().music);

    music.setBCanPlayEffect(false);
    music.playEffect(sound::kGain);
    // The two are the first start and the reload; the effect played while effects are off adds
    // none.
    EXPECT_THAT(rig.audio().played, SizeIs(2));
}

TEST_F(MusicTest, ANewLoginOnAndroidLeavesOneMusic) {
    rig.settings.platform = "android";
    // On a phone a downloaded database shadows the packaged one, so the sample is put in that
    // place before the first layer loads.
    rig.files().copy(cfg::sampleDatabase(), "src/dbfile/game.db");
    for (int login = 0; login < 2; ++login) {
        gameMusic& music = *rig.loadLayer().g_gameMusic;
        music.setBCanPlayMusic(true);
        music.playMusic(sound::kGameMusic);
        player.frame();
    }
    // Both logins start the music, so the second has to end what the first left looping.
    EXPECT_THAT(rig.audio().looping, SizeIs(1));
    EXPECT_FLOAT_EQ(rig.audio().lastVolume, 0.3F);
}

}  // namespace
}  // namespace lair
