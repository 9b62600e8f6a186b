// Area: platform
#include "InterfaceTest.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"

namespace lair::ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class InputTest : public InterfaceTest {
protected:
    // The listener keeps its own copy of the name, so it does not depend on the widget when it
    // fires.
    void record(Widget& control) {
        control.onClick([this, name = control.name()] { clicks.push_back(name); });
    }

    std::vector<std::string> clicks;
};

// The cell has no listener, so its press goes up to the line, while a press on the button stops
// there. Three presses therefore give three clicks, not four.
TEST_F(InputTest, AClickGoesToTheInnermostListenerOnly) {
    Widget& view = show(
        "<component><ListRow name='line'><Cell name='cell'/><Button name='btn' at='center'/></ListRow></component>");
    record(view.child("line"));
    record(view.child("btn"));
    player.press("btn");
    player.press("line");
    player.press("cell");
    EXPECT_THAT(clicks, ElementsAre("btn", "line", "line"));
}

TEST_F(InputTest, TheDriverRefusesWhatAFingerCannotReach) {
    show(R"(<component><Button name="under"/><Shade/><Button name="hidden" visible="false"/>
        <Button name="away" x="800"/><Button name="numb" y="200" touchable="false"/></component>)");
    // Each control fails for its own reason, and the message has to say which. The shade comes
    // after the first button in the component and so covers it.
    const std::pair<std::string, std::string> cases[]{
        {"under", "Shade"}, {"hidden", "hidden"}, {"away", "off screen"}, {"numb", "no presses"}, {"ghost", "no such"}};
    for (const auto& [name, why] : cases) {
        EXPECT_THAT([&] { player.press(name); }, testing::ThrowsMessage<test::DriverError>(HasSubstr(why)));
    }
}

TEST_F(InputTest, AHoleLetsPressesThroughItsWholeComponent) {
    Widget& below = show("<column><Button name='a'/><Button name='b'/></column>");
    record(below.child("a"));
    record(below.child("b"));
    Widget& hole = show("<Shade><box name='touch' anchor='center' passThrough='true'/></Shade>").child("touch");
    // The hole is anchored at its centre, so this puts its 40 by 40 square over the middle of b.
    // The shade still blocks a, which lies outside the hole.
    hole.setPosition(below.child("b").worldBounds().centre());
    hole.setSize({40, 40});
    EXPECT_FALSE(player.canPress("a"));
    player.press("b");
    EXPECT_THAT(clicks, ElementsAre("b"));
}

TEST_F(InputTest, APressIsNoClickWhenItWandersOrLosesItsControl) {
    Widget& button = show("<Button name='btn'/>");
    record(button);
    // The press shrinks the button at once. Letting go 130 to the right restores the scale but is
    // no click.
    input.pointerDown({20, 30});
    EXPECT_LT(button.scale().x, 1);
    input.pointerUp({150, 30});
    EXPECT_EQ(button.scale().x, 1);

    input.pointerDown({20, 30});
    // The control leaves the stage between press and release, so the release must not reach its
    // listener.
    button.removeFromParent();
    player.frame();
    input.pointerUp({20, 30});
    EXPECT_THAT(clicks, testing::IsEmpty());
}

TEST_F(InputTest, AListenerMayCloseItsViewRebindItselfAndThrow) {
    Widget& view = show("<component><Button name='btn'/></component>");
    // Clearing the listeners drops the function that is still running, and its captured text is
    // read afterwards for the exception. The caller must keep the function alive until it returns,
    // or the message would come from freed memory.
    view.child("btn").onClick([&view, text = std::string(40, 'x')] {
        view.child("btn").clearClickListeners();
        view.removeFromParent();
        throw std::runtime_error(text);
    });
    player.press("btn");
    // Takes the expected error out of the list, because TearDown fails the test for any that
    // remain.
    EXPECT_THAT(std::exchange(trapped, {}), ElementsAre(HasSubstr("xxxx")));
}

TEST_F(InputTest, AFieldEditsWholeCharacters) {
    auto& field = show("<component><Input name='name' maxLength='4' text='old'/></component>").child<TextInput>("name");
    // The limit counts characters, not bytes. The line break is dropped, the old text is replaced,
    // and the first four characters stay.
    player.type("name", "魔王\n大人驾到");
    EXPECT_EQ(field.text(), "魔王大人");
    EXPECT_FALSE(input.typingArea());

    player.press("name");
    // Moves the caret in front of the last character, so the backspace removes the third and
    // leaves three.
    input.key(Key::left);
    input.key(Key::backspace);
    input.composition("xiao");
    // During a composition the backspace belongs to the input method, so the field keeps its three
    // characters.
    input.key(Key::backspace);
    EXPECT_EQ(field.text(), "魔王人");
    input.text("小");
    EXPECT_EQ(field.text(), "魔王小人");

    // A hidden field gives up the keyboard, so the key reports that nobody took it.
    field.setVisible(false);
    EXPECT_FALSE(input.key(Key::backspace));
}

TEST_F(InputTest, ASliderFollowsTheFingerWithinItsEnds) {
    // Starts below the range of the slider, so a listener that never ran would be noticed.
    double heard = -1;
    show("<Slider name='volume'/>").as<Slider>().onChange([&](double value) { heard = value; });
    player.slide("volume", 37.8);
    EXPECT_NEAR(heard, 37.8, 0.01);
    // The finger ends far beyond the track, and the value stops at 100.
    player.drag("volume", {500, 80});
    EXPECT_EQ(heard, 100);
}

}  // namespace
}  // namespace lair::ui
