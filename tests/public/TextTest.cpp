// Area: frame
#include "public/text/Text.h"

#include <gmock/gmock.h>

#include <limits>

#include "public/text/Calendar.h"
#include "public/text/TableText.h"
#include "public/text/TimeText.h"

namespace lair {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(Text, SplitsConfigurationCells) {
    // An empty cell between two separators keeps its place.
    EXPECT_THAT(g_inalienContentByCfgMsg("1||2"), ElementsAre("1", "", "2"));
    // Characters of several bytes stay whole, and a separator at the very end is not split off but
    // remains in the last piece.
    EXPECT_THAT(g_inalienContentByCfgMsg("·|😀|宠物|"), ElementsAre("·", "😀", "宠物|"));
    EXPECT_THAT(g_inalienContentByCfgMsg(""), IsEmpty());
    // Pieces that are not numbers are left out, so positions in the result need not match those in
    // the cell.
    EXPECT_THAT(cfgNumbers("1.5||x|2"), ElementsAre(1.5, 2));
    // The last piece is "2_", with the closing separator still in it, so it is no number and falls
    // away.
    EXPECT_THAT(cfgIntegers("1_2_", '_'), ElementsAre(1));
}

TEST(Text, FillsDescriptions) {
    // The letters take the values in order. There is no third value for z, so it gets the first
    // one, 12.5.
    EXPECT_EQ(g_inalienContentByTbNumber("伤害·x%，y秒，z", "xyz", {12.5, 3}), "伤害·12.5%，3秒，12.5");
    // The text is filled in one pass: the "y" put in place of x is not itself replaced by 2.
    EXPECT_EQ(g_inalienContentByTbNumber("x得y", "xy", {"y", 2}, "#00FF00"),
              "[color=#00FF00]y[/color]得[color=#00FF00]2[/color]");
}

TEST(TimeText, WritesDurations) {
    // The second column limits how many units are written, counted from the largest: 3725 seconds
    // with 2 give hours and minutes and lose the 5 seconds. With 0 nothing is cut. Negative
    // durations are written by their size.
    const std::tuple<double, Int, const char*> cases[] = {
        {0, 0, "0秒"},      {59.9, 0, "59秒"},  {3600, 0, "1小时0分0秒"}, {90061, 7, "1天1小时1分1秒"},
        {125, 1, "2分钟"},  {125, 2, "2分5秒"}, {3725, 2, "1小时2分"},    {90061, 3, "1天1小时1分"},
        {-90, 0, "1分30秒"}};
    for (const auto& [seconds, units, text] : cases) EXPECT_EQ(getStrTimeByS(seconds, units), text);
    EXPECT_EQ(getStrTimeByS4(3600), "1小时0分");
    // The flag leaves out a part that is zero, at either end: no minutes here, no hours in the
    // next case.
    EXPECT_EQ(getStrTimeByS4(3600, true), "1小时");
    EXPECT_EQ(getStrTimeByS4(120, true), "2分");
    // 100 of the 600 seconds have passed since 1000, so 500 are left: 8 minutes 20 seconds. Below,
    // 700 have passed and the rest stops at 0.
    EXPECT_EQ(getCoolTimeStr1(1100, 1000, 600).text, "8分20秒");
    EXPECT_EQ(getCoolTimeStr1(1700, 1000, 600).secondsLeft, 0);
}

TEST(TimeText, WritesMoments) {
    // A month counts as 30 days and a year as 360. Day 34 is still in its fourth full week, while
    // from day 35 months are used. A moment that lies ahead reads as just now.
    const std::pair<Int, const char*> cases[] = {{-5, "刚刚"},
                                                 {3599, "59分钟前"},
                                                 {5400, "1小时前"},
                                                 {34 * kSecondsPerDay, "4周前"},
                                                 {35 * kSecondsPerDay, "1月前"},
                                                 {360 * kSecondsPerDay, "1年前"}};
    for (const auto& [ago, text] : cases) EXPECT_EQ(getStrTime(0, ago), text);
    EXPECT_EQ(getStrTime(0, 5400, true), "1小时30分钟前");
    // A server may send any instant at all.
    EXPECT_EQ(getStrTime(std::numeric_limits<Int>::min(), 1'700'000'000), "296533308798年前");
    EXPECT_EQ(getStrTime(std::numeric_limits<Int>::max(), -1'700'000'000), "刚刚");
    EXPECT_EQ(g_getTimeDate(localMidnight(2024, 3, 5)), "2024.3.5");
}

TEST(TableText, ReadsEveryForm) {
    // A positional value takes the next number from 1, so 'a' replaces the earlier [1]. The number
    // 4 and the text '4' are separate keys. Braces and dashes inside quotes are plain text, and
    // \65 is the decimal code of "A".
    const std::pair<const char*, const char*> cases[] = {
        {"return{}", "{}"},
        {"local t = { cclog = -1; on = true, } return t;", "{cclog = -1,on = true}"},
        {"return {[1] = 'lost', 'a', \"b\", [4] = 0x10, [0] = 1e-2, ['4'] = false}",
         R"({"a","b",[0] = 0.01,[4] = 16,4 = false})"},
        {"-- note\nreturn { '}--\\65\\\\', -- note\n {true} }", R"({"}--A\",{true}})"},
    };
    for (const auto& [text, expected] : cases) {
        const auto table = readTableText(text);
        ASSERT_TRUE(table) << text;
        EXPECT_EQ(dump(*table), expected);
    }

    const auto servers = readTableText("return {[0] = {name = '一区', index = 2}}");
    EXPECT_EQ(servers->table(0)->text("name"), "一区");
    EXPECT_EQ(servers->table(0)->text("index"), "2");
    // The row is stored under the number 0, which the text "0" does not find.
    EXPECT_FALSE(servers->table("0"));
    // The long form sorts the keys: index comes before name although it was written after it.
    EXPECT_EQ(dump(*servers, true), "{\n\t[0] = {\n\t\tindex = 2, \n\t\tname = \"一区\"\n\t}\n}");
}

TEST(TableText, RefusesWhatIsNotPlainData) {
    // Calls, operators, foreign names, a line break within quotes and the escape \256, one above
    // the largest byte, are refused along with broken syntax. "{}" fails for want of the return.
    for (const char* text : {"", "{}", "return {", "return {1,,2}", "return {1 2}", "return {1+2}", "return {f()}",
                             "return {a}", "return {[true] = 1}", "return {'a\nb'}", "return {'\\256'}", "return {'a\\",
                             "return {} x", "return {};;", "local a = {} return b", "return {-}"}) {
        EXPECT_FALSE(readTableText(text)) << text;
    }
    const auto nested = [](int depth) { return "return" + std::string(depth, '{') + std::string(depth, '}'); };
    // 64 levels are the limit. The million levels below must be refused as well, without the
    // reader exhausting the stack.
    EXPECT_TRUE(readTableText(nested(64)));
    EXPECT_FALSE(readTableText(nested(65)));
    EXPECT_FALSE(readTableText(nested(1'000'000)));
}

}  // namespace
}  // namespace lair
