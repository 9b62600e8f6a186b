// Area: frame
#include <limits>

#include "app/common/numberData.h"
#include "app/common/spare/TextRows.h"
#include "app/common/spare/Utilities.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Packages.h"
#include "public/text/Calendar.h"
#include "public/text/DateTools.h"
#include "public/text/TableText.h"
#include "public/text/TextTools.h"
#include "support/ClientTest.h"

namespace lair::test {
namespace {

using ::testing::ElementsAre;

// The characters of "a宠物b" end at the widths 1, 3, 5 and 6. A limit of 2 is reached by the second
// one, which the head includes; the range 2 to 5 holds those ending at 3 and 5.
TEST(TextTools, CountWidths) {
    EXPECT_EQ(stringNum("a宠物b").width, 6);
    EXPECT_EQ(stringNum("a宠物b", 2).head, "a宠");
    EXPECT_EQ(stringSub("a宠物b", 2, 5), "宠物");
    // The break after "二" resets the count, so the mark comes only after "四".
    EXPECT_EQ(g_string_insert("一二\n三四五", "|", 2), "一二\n三四|五");
    EXPECT_EQ(g_initMsgContent("%s得%d分了", 3, {"甲"}, {12}), "甲得12\n分了");
    EXPECT_THAT(g_split(",a, b,,", ", "), ElementsAre("a", "b"));
}

// 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds.
TEST(DateTools, WriteClocksAndCountDays) {
    EXPECT_EQ(getStrTimeByS2(93784), "1d2h3m4s");
    EXPECT_EQ(getStrTimeByS3(93784, false, 3), "1:02:03");
    EXPECT_EQ(getStrTimeByS3(4, true), "00:04");
    // One hour and 59.5 seconds: rounded up this is 1:01, while cutting it off would give 1:00.
    EXPECT_EQ(getCoolTimeStr(3659.5).text, "1:01");
    EXPECT_EQ(getDatesNum(2024, 2), 29);
    // 2024 is a leap year, and 3 March 2024 is a Sunday, which counts as day 7.
    EXPECT_EQ(getWeekNum("2024-3-3"), 7);
    EXPECT_EQ(g_getDaytime(*g_string2time("20160202") + 5000), localMidnight(2016, 2, 2));
    // One year from a second past midnight on 30 January 2023 leads to the same time in 2024; from
    // there 1 day and 23:59:59 are left to 1 February.
    EXPECT_EQ(timediff(localMidnight(2024, 2, 1), localMidnight(2023, 1, 30) + 1), (CalendarSpan{1, 0, 1, 23, 59, 59}));
    EXPECT_TRUE(g_bTimeDateInTime("20240101", std::numeric_limits<Int>::max(), localMidnight(2024, 6, 1)))
        << "a season without end";
}

TEST(SpareTools, KeepNamedNumbersAndWriteJson) {
    numberData numbers;
    numbers.add("coin", 1299);
    numbers.multiply("coin", "1000000000");
    // 1299 times 1000000000 is 1.299T, cut to one decimal and not rounded to 1.3T.
    EXPECT_EQ(numberData::numberToUnit(numbers.get("coin")), "1.2T");
    // A value without a key is numbered from 1, as in Lua, and the quotation mark is written as an
    // escape.
    EXPECT_EQ(getObjectVal(*readTableText(R"(return {2.5, a = {on = true, s = '"'}})")),
              R"({"1":2.5,"a":{"on":true,"s":"\u0022"}})");
}

class TextRowsTest : public ClientTest {
protected:
    // Hangs the label in the scene, which keeps it alive while the test holds plain references.
    ui::Label& label(std::string_view text) {
        auto& made = rig.stage().scene().addChild(std::make_shared<ui::Label>(rig.process().packages.services()));
        made.setText(text);
        return made;
    }
};

TEST_F(TextRowsTest, LongTextsWrap) {
    const std::string text = "一二三四五六七八九十一二三四五六七八九十";
    const std::array texts{&label("开头"), &label(text)};
    const float lineHeight = texts[0]->size().height;
    const FlowedTexts flowed = g_tbTextConnect(texts, 200, {10, 0}, {4, 2});

    // The label keeps the first part of its text and the added labels carry the rest; joined,
    // nothing may be lost or doubled.
    std::string joined = texts[1]->text();
    for (const ui::Label* rest : flowed.added) joined += rest->text();
    EXPECT_EQ(joined, text);
    // A row may run over the limit of 200, but by less than 30.
    EXPECT_LT(flowed.widestRow, 230);
    // The second row starts at the left offset of 10, one line and the gap of 2 further down.
    EXPECT_EQ(flowed.added.at(0)->position(), Vec2(10, lineHeight + 2));

    ui::Label& wrapped = label("");
    g_setString(wrapped, text, 200);
    EXPECT_EQ(wrapped.size().width, 200);
    EXPECT_GT(wrapped.size().height, lineHeight);
}

// Each "x" gives way to the next number, and "n" shows in no label. In widths, "伤害" and "12.5"
// fill 8 of 9, so "点" moves on; "持续时间" takes 8 as well, which leaves "30" a row of its own.
TEST_F(TextRowsTest, ATemplateGivesEachNumberItsOwnLabel) {
    const TemplateRows laid = g_richText_inalienContent("伤害x点n持续时间x", 9, std::array{12.5, 30.0}, label(""), {});
    EXPECT_THAT(player.texts(), ElementsAre("伤害", "12.5", "点", "持续时间", "30"));
    EXPECT_EQ(laid.rows.size(), 4U);
    EXPECT_EQ(laid.numbers.at(0)->position().x, laid.rows[0][0]->size().width);
}

}  // namespace
}  // namespace lair::test
