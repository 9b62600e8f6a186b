// Area: platform
#include <gmock/gmock.h>

#include <array>
#include <cmath>

#include "platform/core/Errors.h"
#include "platform/ui/Values.h"

namespace lair::ui::values {
namespace {

// Flattens the four sides in the order left, top, right, bottom, so that one comparison covers
// them all and a mismatch shows which side is off.
std::array<float, 4> sides(const Insets& insets) {
    return {insets.left, insets.top, insets.right, insets.bottom};
}

TEST(ValuesTest, WordsComeInTheCountAskedForOrOneStandsForAll) {
    const std::pair<std::string_view, std::vector<std::string_view>> fours[]{
        {"1 2 3 4", {"1", "2", "3", "4"}},
        {"  1  2 3    4 ", {"1", "2", "3", "4"}},
        {"7", {"7", "7", "7", "7"}},
        {" 7 ", {"7", "7", "7", "7"}},
    };
    for (const auto& [text, expected] : fours) {
        const Words found = words(text, 4);
        // The found words are copied into a vector because they have to be compared with one;
        // extra spaces at the ends or between words leave no empty entries.
        EXPECT_EQ(std::vector(found.begin(), found.end()), expected) << text;
    }
    // Blank text has no word to repeat, and a count between one and the four asked for is refused
    // rather than padded.
    for (const std::string_view wrong : {"", "  ", "1 2", "1 2 3", "1 2 3 4 5"}) {
        EXPECT_THROW(words(wrong, 4), Slip) << wrong;
    }
    // Two words alternate, so 5 goes to left and right and 20 to top and bottom.
    EXPECT_EQ(sides(insets("5 20")), (std::array<float, 4>{5, 20, 5, 20}));
    EXPECT_EQ(sides(insets("1 2 3 4")), (std::array<float, 4>{1, 2, 3, 4}));
    EXPECT_EQ(sides(insets("3")), (std::array<float, 4>{3, 3, 3, 3}));
    EXPECT_THROW(insets("1 2 3"), Slip);
}

TEST(ValuesTest, NumbersReadTheSameWhetherWholeOrNot) {
    const std::pair<std::string_view, float> cases[]{
        {"0", 0},      {"24", 24},        {"007", 7},    {"-5", -5},         {"99999", 99999},
        {"2.5", 2.5F}, {"-0.25", -0.25F}, {"1e3", 1000}, {"100000", 100000},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(number(text), expected) << text;
    // Negative zero compares equal to zero, so only the sign bit can show that the minus survived.
    EXPECT_TRUE(std::signbit(number("-0")));
    // The bound is inclusive: 100000 is read above, 100001 is refused here.
    for (const std::string_view wrong : {"", "-", "+5", "5 ", "12a", "100001", "-123456"}) {
        EXPECT_THROW(number(wrong), Slip) << wrong;
    }
}

}  // namespace
}  // namespace lair::ui::values
