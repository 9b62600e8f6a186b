// Area: platform
#include <gmock/gmock.h>

#include "platform/anim/Library.h"
#include "platform/render/Offscreen.h"
#include "platform/render/ResourceLibrary.h"
#include "platform/scene/Stage.h"
#include "platform/storage/BuildDirectory.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryDirectory.h"

namespace lair::anim {
namespace {

using testing::ElementsAre;

// Plays effects on a stage, draws them offscreen and checks colours, positions and the order of
// the reported events. Most tests use this small effect: movement 0 shows red and then blue while
// it slides 200 to the right, and movement 1 loops with one event at its very end. The fixture
// writes it to a temporary folder, and add() puts an armature on the stage whose events all go
// into `heard`. Time passes only through stage.update().
constexpr std::string_view kEffect = R"(<effect>
  <movement name="slide" seconds="1">
    <part picture=" test/red   test/blue " size="20" x="0  0.5:200 200"/>
    <event at="0.5" name="middle"/>
  </movement>
  <movement name="idle" seconds="1" loop="true"><event at="1" name="beat"/></movement>
</effect>)";

class Armatures : public testing::Test {
protected:
    Armatures() {
        // An error that is merely reported, such as a picture that cannot be read, fails the
        // running test as well.
        errors.setHandler([](const std::string& text) { ADD_FAILURE() << text; });
        files.setSearchPaths({"res", files.writableDirectory()});
        files.write("effects/test/effect.xml", kEffect);
        for (const char* colour : {"red", "blue"}) {
            files.write(fmt::format("art/test/{}.svg", colour),
                        fmt::format(R"(<svg viewBox="0 0 1 1"><rect width="1" height="1" fill="{}"/></svg>)", colour));
        }
    }

    Armature& add(const std::string& effect = "test/effect") {
        Armature& armature = stage.scene().addChild(library.create(effect));
        armature.setPosition({100, 100});
        armature.onFrameEvent([this](const std::string& name) { heard.push_back(name); });
        armature.onMovement([this](Armature&, MovementEvent event, const std::string& movement) {
            // The event's value is the index here, so these texts must stay in the order of
            // MovementEvent: starts, ends, repeats.
            heard.push_back(movement + std::array{" starts", " ends", " repeats"}[static_cast<std::size_t>(event)]);
        });
        return armature;
    }
    void wait(double seconds) {
        // An eighth of a second is exact in binary, so the countdown hits zero without a stray
        // extra step. Other durations are rounded up to the next eighth.
        for (; seconds > 0; seconds -= 0.125) stage.update(0.125);
    }

    storage::TemporaryDirectory folder;
    storage::Files files{folder.path(), storage::buildDirectory()};
    ErrorTrap errors;
    render::ResourceLibrary resources{files};
    Library library{files, resources};
    scene::Stage stage{errors};
    render::Offscreen screen{resources, 0.5F};
    std::vector<std::string> heard;
};

TEST_F(Armatures, AMovementFollowsItsKeysAndFramesAndReportsItsEvents) {
    Armature& armature = add();
    // An armature that exists already must go on playing after its effect is unloaded.
    library.unload("test/effect");
    armature.play();
    wait(0.25);
    screen.draw(stage);
    // A quarter of a second in, x is halfway to its key of 200 at 0.5, so 100 plus the armature's
    // own 100 gives 200. The first of two pictures is still showing.
    EXPECT_EQ(screen.colorAt({200, 100}), Color::rgb(0xff0000));
    EXPECT_THAT(heard, ElementsAre("slide starts"));

    armature.setSpeed(2);
    // At double speed this is 0.75 s of the movement, which brings it from 0.25 to its end at 1.
    // The last picture stays visible there, at 100 + 200.
    wait(0.375);
    screen.draw(stage);
    EXPECT_EQ(screen.colorAt({300, 100}), Color::rgb(0x0000ff));
    EXPECT_THAT(heard, ElementsAre("slide starts", "middle", "slide ends"));
    EXPECT_FALSE(armature.playing());
}

TEST_F(Armatures, AMovementLoopsByItsOwnSettingUnlessToldOtherwise) {
    Armature& armature = add();
    armature.play(1);
    wait(2.5);
    armature.play(1, false);
    wait(2);
    // In 2.5 s the loop comes round twice, each time with the beat before the repeat. Told not to
    // loop, it ends after one second and the next second adds nothing.
    EXPECT_THAT(heard, ElementsAre("idle starts", "beat", "idle repeats", "beat", "idle repeats", "idle starts", "beat",
                                   "idle ends"));
    EXPECT_THROW(armature.play(2), Slip);
}

TEST_F(Armatures, AListenerMayStartAnotherMovementOrRemoveTheArmature) {
    Armature& switching = add();
    switching.onFrameEvent(
        [&](const std::string& name) { name == "middle" ? switching.play(1) : switching.removeFromParent(); });
    switching.play();
    // One step of five seconds goes past the whole first movement. Its listener switches at
    // "middle", so "slide ends" must not follow. The beat of the second movement then removes the
    // armature from within its own event.
    stage.update(5);
    wait(3);
    EXPECT_THAT(heard, ElementsAre("slide starts", "idle starts"));
    EXPECT_TRUE(stage.scene().children().empty());
}

TEST_F(Armatures, ABrokenFileIsReportedWithItsNameAndLine) {
    for (const char* part :
         {R"(<part/>)", R"(<part picture="test/none"/>)", R"(<part picture="test/red" x="1 two"/>)",
          R"(<part picture="test/red" opactiy="1"/>)", R"(<part picture="test/red" x="0.9:1 0.1:2"/>)",
          R"(<part picture="test/red" start="2"/>)", R"(<part picture="test/red" tint="red"/>)", "<part",
          R"(<part picture="test/red" seconds="nan"/>)", R"(<part picture="test/red" x="0 inf"/>)",
          R"(<part picture="test/red" copies="1e9"/>)", R"(<part picture="test/red" angle="3e38"/>)"}) {
        files.write("effects/broken.xml",
                    fmt::format("<effect><movement seconds=\"1\">\n{}</movement></effect>", part));
        EXPECT_THAT([&] { library.load("broken"); }, testing::ThrowsMessage<Slip>(testing::HasSubstr("broken.xml:2")))
            << part;
    }
    EXPECT_THROW(library.load("missing"), Slip);
}

TEST_F(Armatures, EveryEffectOfTheGamePlaysAndLeaves) {
    const auto effects = storage::walk(storage::buildDirectory() / "res/effects");
    // Without any effects the loop below would pass while checking nothing.
    ASSERT_FALSE(effects.empty());
    for (const storage::Path& file : effects) add(file.string()).playOnceAndRemove();
    wait(0.25);
    screen.draw(stage);
    // Looping effects have to end too, as each is played once and then leaves the stage.
    wait(10);
    EXPECT_TRUE(stage.scene().children().empty());
}

}  // namespace
}  // namespace lair::anim
