// Area: platform
#include "InterfaceTest.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"

namespace lair::ui {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using PackagesTest = InterfaceTest;

TEST_F(PackagesTest, EveryShippedComponentBuilds) {
    int built = 0;
    for (const storage::Path& file : files.walk("ui")) {
        if (file.stem() == "styles") continue;
        // Turns a failure into an entry in trapped and goes on, so one run names every broken
        // component; TearDown then fails the test.
        errors.run([&] { packages.create(file.parent_path().string(), file.stem().string()); });
        ++built;
    }
    // Guards against a search that finds nothing, which would otherwise pass.
    EXPECT_GT(built, 30);
}

TEST_F(PackagesTest, ABrokenFileIsNamedWithItsLine) {
    // Controller c1 has two pages, 0 and 1, so page 2 and a third value are both faults. Two
    // nested repeats of 999 are allowed one by one but would make 998001 elements. The View
    // element names the very component being shown.
    const std::pair<std::string, std::string> cases[]{
        {"<nothing/>", "<nothing>"},
        {"<box colour='#fff'/>", "colour"},
        {"<box w='wide'/>", "not a number"},
        {"<text color='#12'/>", "not a colour"},
        {"<text style='loud'/>", "not a style"},
        {"<box show='c9:1'/>", "no controller \"c9\""},
        {"<box show='c1:2'/>", "no page 2"},
        {"<box x-c1='1|2|3'/>", "more values than pages"},
        {"<Button ghost.x='1'/>", "no child \"ghost\""},
        {"<image max='3'/>", "not the kind"},
        {"<image max='3'/>", "attribute \"max\""},
        {"<box fontSize='20' color='gold'/>", "attribute \"fontSize\": this is not a text"},
        {"<text repeat='3' text='$[a|b]'/>", "every turn"},
        {"<transition name='t'><tween spin='1'/></transition>", "spin"},
        {"<box repeat='2147483647'/>", "from 1 to 9999"},
        {"<box repeat='999'><box repeat='999'/></box>", "too many elements"},
        {"<box z='3e38'/>", "not between"},
        {"<View/>", "contains itself"},
        {"<box x=1/>", ""},
    };
    for (const auto& [element, complaint] : cases) {
        EXPECT_THAT(
            [&] { show("<component controllers='c1:2'>\n" + element + "\n</component>"); },
            testing::ThrowsMessage<Slip>(testing::AllOf(HasSubstr("ui/test/View.xml:2"), HasSubstr(complaint))));
    }
}

TEST_F(PackagesTest, AMissingPictureIsReportedAndTheViewStillWorks) {
    show("<component><image src='ui://kit/absent'/></component>");
    EXPECT_THAT(std::exchange(trapped, {}), ElementsAre(HasSubstr("ui://kit/absent")));
}

// Names inside a used component are reached through a dotted path, as in cell.title, so they
// cannot clash with those of the file. The guest is written in this file, inside the cell, and is
// found both ways. Data keeps its type: the number 7 is found, the text "7" is not.
TEST_F(PackagesTest, LookupsSeeTheirOwnFileButNotInsideUsedComponents) {
    Widget& view = show(R"(<Shade><Dialog title="T">
        <Cell name="cell" text="5"><text name="guest"/></Cell>
        <box name="group"><text repeat="2" name="line$i" data="$[7|seven]"/></box>
    </Dialog></Shade>)");
    // The view must go on working after its package has been unloaded.
    packages.unload("test");
    EXPECT_EQ(view.find("icon"), nullptr);
    EXPECT_EQ(view.child("cell.title").text(), "5");
    EXPECT_EQ(view.find("guest"), &view.child("cell.guest"));
    EXPECT_EQ(view.child("frameTitle").text(), "T");
    EXPECT_EQ(view.child("group").findByData(7), &view.child("line", 1));
    EXPECT_EQ(view.child("group").findByData("7"), nullptr);
    EXPECT_THROW(view.child("line", 3), Slip);
}

TEST_F(PackagesTest, APackageOwnComponentWinsOverTheKitOnceItExists) {
    // The test package has no such component yet, so the name falls back to the one in the kit.
    show("<component><Badge/></component>");
    EXPECT_FALSE(packages.has("test", "Badge"));
    EXPECT_TRUE(packages.has("kit", "Badge"));

    define("Badge", "<text name='own'/>");
    EXPECT_TRUE(packages.has("test", "Badge"));
    EXPECT_NE(show("<component><Badge/></component>").find("own"), nullptr);
}

// The outer box is 420 by 220 with a padding of 10, which leaves 400 by 200 from (10, 10). The
// free box ignores the padding: 420 - 5 - 10 = 405. In the row, fill gets 400 - 40 - 10 = 350, as
// the hidden box takes neither room nor gap. The grid columns are (400 - 2 * 5) / 3 = 130 wide, so
// the fifth box starts at 10 + 130 + 5 = 145.
TEST_F(PackagesTest, PlacesChildren) {
    const std::pair<std::string, Rect> cases[]{
        {"<box name='it'/>", {10, 10, 400, 200}},
        {"<box name='it' inset='5 20'/>", {15, 30, 390, 160}},
        {"<box name='it' at='center' size='50% 20'/>", {110, 100, 200, 20}},
        {"<box name='it' right='5' bottom='5' size='10' free='true'/>", {405, 205, 10, 10}},
        {"<box name='it' at='100 100%-50' size='20' anchor='center'/>", {100, 150, 20, 20}},
        {"<Button name='it' x='0' right='100'/>", {10, 10, 300, 76}},
        {"<row gap='10'><box size='40'/><box name='it' w='fill' h='20'/><box size='40' visible='false'/></row>",
         {60, 20, 350, 20}},
        {"<row right='0' gap='10'><box size='40'/><box name='it' size='40'/></row>", {370, 10, 40, 40}},
        {"<row justify='spread'><box size='40'/><box name='it' size='40'/></row>", {370, 10, 40, 40}},
        {"<column inset='0' gap='4'><box h='50'/><list name='it'/></column>", {10, 64, 400, 146}},
        {"<grid w='100%' columns='3' gap='5'><box repeat='4' h='30'/><box name='it' h='30'/></grid>",
         {145, 45, 130, 30}},
    };
    for (const auto& [inner, bounds] : cases) {
        EXPECT_EQ(show("<box size='420 220' pad='10'>" + inner + "</box>").child("it").worldBounds(), bounds) << inner;
    }
}

TEST_F(PackagesTest, LayoutFollowsContentButKeepsWhatCodeHasPlaced) {
    Widget& view = show(R"(<column at="center" w="200">
        <text name="story" wrap="true"/><box name="optional" h="30"/><box name="last" h="10"/>
        <box name="loose" free="true" size="10"/></column>)");
    view.child("loose").setPosition({7, 8});
    // Measured while the text is still empty, which counts as one line.
    const float oneLine = view.child("story").size().height;
    view.child("story").setText("一二三四五六七八九十一二三四五六七八九十");
    view.child("optional").setVisible(false);
    // The long text takes three lines and the hidden box takes no room, so the last box follows
    // directly after the text.
    EXPECT_FLOAT_EQ(view.child("last").position().y, 3 * oneLine);
    // The column has grown, but being placed by its centre it stays in the middle. The free box
    // keeps the position set by code through the new layout.
    EXPECT_FLOAT_EQ(view.worldBounds().centre().y, 720);
    EXPECT_EQ(view.child("loose").position(), Vec2(7, 8));
}

TEST_F(PackagesTest, PagesDriveLooksAndButtonsTurnThemBeforeListenersRun) {
    Widget& view = show(R"xml(<row controllers="c1:3 c2:2" page="c2:1">
        <Tab repeat="3" name="tab$i" switch="c1:$(i-1)"/>
        <text name="note" show="c1:1,2 c2:1" text-c1="a|b"/>
        <CheckBox name="box" toggle="true"/></row>)xml");
    int seen = -1;
    view.child("tab3").onClick([&] { seen = view.page("c1"); });
    // The note needs both controllers to match. At first c2 is on page 1, but c1 is still on page
    // 0.
    EXPECT_FALSE(player.sees("note"));
    player.press("tab3");
    // The button turns the page before its listeners run, so the listener already sees page 2. The
    // note then reads b, although only two texts are given for three pages.
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(player.text("note"), "b");
    EXPECT_TRUE(view.child("tab3").selected());
    EXPECT_FALSE(view.child("tab1").selected());

    // There is no page 3, so c1 stays on page 2.
    view.setPage("c1", 3);
    EXPECT_EQ(view.page("c1"), 2);
    view.setPage("c2", 0);
    EXPECT_FALSE(player.sees("note"));

    player.press("box");
    // The text of a toggle is its state: 1 when selected, and setting 0 clears it.
    EXPECT_EQ(view.child("box").text(), "1");
    view.child("box").setText("0");
    EXPECT_FALSE(view.child("box").selected());
}

TEST_F(PackagesTest, TransitionsEndOnceAndNeverDrift) {
    Widget& view = show(R"(<component><box name="dot" rect="100 100 10 10"/>
        <transition name="t0">
          <tween target="dot" time="0.2" offset="0 -40" opacity="0 > 1"/><tween target="dot" time="0.2" offset="0 0"/>
        </transition></component>)");
    int ends = 0;
    view.transition("t0").play([&] { ends += 100; });
    // The starting opacity applies as soon as play is called, before any frame has passed.
    EXPECT_EQ(view.child("dot").opacity(), 0);
    player.wait(0.1);
    // Half of the first tween has passed, so the box is half of 40 above its place: 100 - 20 = 80.
    EXPECT_NEAR(view.child("dot").position().y, 80, 0.01);
    // Playing again midway drops the first callback; had it run, ends would be 101. The offsets
    // still count from the resting place, not from 80, so the box finishes at 100.
    view.transition("t0").play([&] { ++ends; });
    player.wait(1);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(view.child("dot").position().y, 100, 0.01);
    EXPECT_FALSE(view.transition("t0").playing());

    EXPECT_THAT(
        [&] {
            show(R"(<component><box name="dot"/><transition name="t1">
        <tween target="dot" time="0.1" opacity="0"/><tween target="ghost" time="0.1" opacity="1"/>
        </transition></component>)");
        },
        testing::ThrowsMessage<Slip>(AllOf(HasSubstr("ui/test/View.xml:1"), HasSubstr("no child \"ghost\""))));
}

TEST_F(PackagesTest, TemplatesAndBars) {
    Widget& view = show(R"(<column><StatRow name="stat" text="{a}/{b=9}"/>
        <Bar name="hp" w="106" format="{value}/{max} {percent}%"/></column>)");
    // The value is put in as plain text and not expanded again, so the braces show. The variable b
    // was never set and uses its default, 9.
    view.child("stat").setVar("a", "{b}");
    EXPECT_EQ(player.text("stat"), "{b}/9");

    auto& bar = view.child<ProgressBar>("hp");
    bar.set(29, 100);
    EXPECT_EQ(bar.text(), "29/100 29%");
    // The target lies beyond the maximum, yet the bar stops at its full width of 100.
    bar.tweenTo(500, 1);
    player.wait(1);
    EXPECT_EQ(bar.child("bar").size().width, 100);
    // With a maximum of 0 there is no share to work out, so the bar is empty.
    bar.set(5, 0);
    EXPECT_EQ(bar.child("bar").size().width, 0);
}

TEST_F(PackagesTest, TextWrapsShrinksAndColours) {
    // Joins the runs of each line and puts a star before a run with a colour, so line breaks and
    // colours can be compared as plain text.
    const auto linesOf = [&](std::string_view text, float width) {
        std::vector<std::string> lines;
        for (const auto& line : layOutText(packages.services(), text, {.wraps = true}, {width}).lines) {
            lines.emplace_back();
            for (const auto& run : line.runs) lines.back() += (run.color ? "*" : "") + run.text;
        }
        return lines;
    };
    // Three characters fit this width, but a comma may not begin a line, so the character before
    // it moves down with it.
    EXPECT_THAT(linesOf("一二三，四", 73), ElementsAre("一二", "三，四"));
    // A number is not split, the blank before the break stays on its line, and an empty line is
    // kept.
    EXPECT_THAT(linesOf("一二 12345\n\n三", 100), ElementsAre("一二 ", "12345", "", "三"));
    // Brackets that are no valid colour tag stay in the text as written.
    EXPECT_THAT(linesOf("[12]层[color=#00FF00]绿[/color][color=x]", 900), ElementsAre("[12]层*绿[color=x]"));
    // Without wrapping, a text that is too long is made smaller until it fits; the half unit
    // allows for rounding.
    EXPECT_LE(layOutText(packages.services(), "123456789012", {}, {100}).size.width, 100.5);
}

}  // namespace
}  // namespace lair::ui
