// Area: frame
#include "public/number/BigNum.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>

#include "platform/core/Random.h"
#include "public/number/Digits.h"
#include "public/number/NumberText.h"
#include "public/number/Whole.h"

namespace lair {
namespace {

// Joins the full and the short form, so that one comparison checks both.
std::string both(const BigNum& value) {
    return value.text() + " " + value.shortText();
}

TEST(NumberText, KeepsFourteenDigitsAndNeverUsesAnExponent) {
    // Rounding to fourteen digits explains the odd cases: fifteen nines after the point round up
    // to 1, and 123456789012345678 keeps 12345678901235 and is filled up with zeros.
    const std::pair<double, const char*> cases[] = {{3, "3"},
                                                    {-0.0, "0"},
                                                    {0.1 + 0.2, "0.3"},
                                                    {-12.5, "-12.5"},
                                                    {1.0 / 3, "0.33333333333333"},
                                                    {0.999999999999999, "1"},
                                                    {1.5e-7, "0.00000015"},
                                                    {123456789012345678.0, "123456789012350000"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(numberText(number), text);
}

TEST(NumberText, WritesShortDecimalsAndTheirNeighboursAsTheirRoundingToFourteenDigits) {
    // Short decimals are written without the general conversion, which must not change a digit: the C library's
    // "%.14g" writes these magnitudes without an exponent and serves as the reference.
    Random random(11);
    for (int round = 0; round < 3000; ++round) {
        // At most eight digits over a power of ten: 12345678 with 3 places becomes 12345.678.
        const int places = static_cast<int>(random.between(1, 8));
        const double decimal = static_cast<double>(random.between(-99'999'999, 99'999'999)) / std::pow(10, places);
        // The neighbours differ from the decimal in the last bit alone, far behind the fourteenth
        // digit. They catch a short cut that takes a number for a short decimal, or misses one,
        // and then writes other digits.
        for (const double number : {decimal, std::nextafter(decimal, 0.0), std::nextafter(decimal, 1e300)}) {
            // Below 1e-4 the reference switches to an exponent, which numberText does not write,
            // so those values cannot be compared. Whole numbers are not the decimals under test.
            if (std::abs(number) < 1e-4 || number == std::trunc(number)) continue;
            std::array<char, 64> expected{};
            std::snprintf(expected.data(), expected.size(), "%.14g", number);
            ASSERT_EQ(numberText(number), expected.data()) << places;
        }
    }
}

TEST(NumberText, ReadsOnlyWholeNumerals) {
    // Blanks around the numeral, an exponent and hexadecimal digits are accepted.
    EXPECT_EQ(toNumber(" -1.5e2 "), -150);
    EXPECT_EQ(toNumber("0x1F"), 31);
    // Nothing comes back for an empty text, a stray sign, trailing characters, the names of values
    // that are not finite, or a numeral such as 1e999 that exceeds a double.
    for (const char* text : {"", "-", "--1", "1x", "1 2", "inf", "nan", "1e999"}) EXPECT_FALSE(toNumber(text)) << text;
}

TEST(WholeNumbers, SumsAndDifferencesStopAtTheEndsInsteadOfOverflowing) {
    constexpr Int kMost = std::numeric_limits<Int>::max();
    constexpr Int kLeast = std::numeric_limits<Int>::min();
    struct Case {
        Int a, b, sum, difference;
    };
    // The ends are not symmetrical: 0 - kLeast would be one more than kMost, so it stops at kMost,
    // while 0 + kLeast fits exactly. The last two rows mix a large ordinary number with an end,
    // where one operation fits and the other saturates.
    const Case cases[] = {
        {7, -3, 4, 10},
        {kMost, 1, kMost, kMost - 1},
        {kMost, kMost, kMost, 0},
        {kLeast, 1, kLeast + 1, kLeast},
        {kLeast, -1, kLeast, kLeast + 1},
        {0, kLeast, kLeast, kMost},
        {1'700'000'000, kLeast, kLeast + 1'700'000'000, kMost},
        {-1'700'000'000, kMost, kMost - 1'700'000'000, kLeast},
    };
    for (const auto& [a, b, sum, difference] : cases) {
        EXPECT_EQ(saturatingSum(a, b), sum) << a << " + " << b;
        EXPECT_EQ(saturatingDifference(a, b), difference) << a << " - " << b;
    }
}

TEST(BigNum, ShortOperandsStayPlainNumbers) {
    EXPECT_TRUE(addBigInt("12345678", "87654321").isPlain());
    EXPECT_EQ(addBigInt(0.125, 1).text(), "1.125");
    // The plain difference is 1.5; with the last flag set it comes out as 2.
    EXPECT_EQ(subBigInt(3, 1.5, false, true).text(), "2");
    EXPECT_EQ(both(byBigInt("12345", "6789")), "83810205 83810205");
    // The product is -1.5, and the flag turns it into -2 rather than cutting it to -1.
    EXPECT_EQ(byBigInt(-3, 0.5, true).text(), "-2");
    EXPECT_EQ(floorBigInt(12345.67).text(), "12345");
    // An operand counts as its text reads: 0.1 + 0.2 as 0.3, while 0.5 and -0 are what they are.
    EXPECT_EQ(addBigInt(0.1 + 0.2, 0.6).toDouble(), 0.3 + 0.6);
    // Without the reading as text this would be 0.30000000000000004 * 3, which is a different
    // double from 0.3 * 3.
    EXPECT_EQ(byBigInt(0.1 + 0.2, 3).toDouble(), 0.3 * 3);
    EXPECT_EQ(addBigInt(0.5, 1.25).toDouble(), 1.75);
    // The sign bit is asked for because -0.0 == 0.0 holds, so a comparison would not notice a
    // negative zero.
    EXPECT_FALSE(std::signbit(byBigInt(-0.0, 1.5).toDouble()));
}

TEST(BigNum, LongSumsDropTheFractionUnlessAsked) {
    // 亿 stands for 10^8, so 1111111110 is 11.1111111亿, and the short form cuts it to two decimals.
    EXPECT_EQ(both(addBigInt("987654321", "123456789")), "1111111110 11.11亿");
    EXPECT_EQ(both(addBigInt("10000000000", "-5000000000")), "5000000000 50亿");
    EXPECT_EQ(both(addBigInt("-1234567890", "-1234567890")), "-2469135780 -24.69亿");
    // The exact sum is 123456790.5; without the flag the fraction is dropped, not rounded up.
    EXPECT_EQ(addBigInt("123456789", 1.5).text(), "123456790");
    // With the flag the fraction stays even when it has come to zero, hence the trailing ".0".
    EXPECT_EQ(addBigInt("123456789.5", "0.5", true).text(), "123456790.0");
    // Fractions are cut to two digits before they are added: .12 + .00 gives .12, whereas cutting
    // the exact sum .138 would give .13.
    EXPECT_EQ(addBigInt("123456789.129", "0.009", true).text(), "123456789.12");
    EXPECT_EQ(both(subBigInt("100000000", "99999999")), "1 1");
    // The short form is cut towards zero for negative values too: -1234.56789 shows as -1234.56,
    // not -1234.57.
    EXPECT_EQ(both(subBigInt(1, "123456789012")), "-123456789011 -1234.56亿");
    EXPECT_EQ(subBigInt("123456789", "99999999.99", true).text(), "23456789.01");
    EXPECT_EQ(subBigInt("123456789.05", "123456789", true).text(), "0.05");
}

TEST(BigNum, LongProductsKeepTwoDecimals) {
    EXPECT_EQ(both(byBigInt("987654321", "123456789")), "121932631112635269 12.19京");
    // The full text keeps two decimals, padded with a zero. The short form drops them, and as the
    // value is below 10^8 it has no unit.
    EXPECT_EQ(both(byBigInt("123456789", 0.3)), "37037036.70 37037036");
    // The factor is cut to 1.11 before multiplying: 1234567.89 * 1.11 = 1370370.3579, cut to .35.
    // The full 1.119 would give 1381481.46.
    EXPECT_EQ(byBigInt("1234567.89", "1.119").text(), "1370370.35");
    // The product is 123456.7, and the flag leaves the whole part.
    EXPECT_EQ(byBigInt("1234567", 0.1, true).text(), "123456");
    EXPECT_EQ(byBigInt("-1234567890", 2).text(), "-2469135780");
}

TEST(BigNum, ZeroHasNoSignAndNonsenseIsZero) {
    // The first difference is -0.5 and loses its fraction, which must not leave "-0" behind. The
    // floor of -0.123456789 is likewise written as 0 here, not as -1, and text that is no number
    // counts as 0.
    for (const BigNum& zero : {subBigInt("123456789", "123456789.5"), addBigInt("-123456789", "123456789"),
                               byBigInt("-1234567890", 0), floorBigInt("-0.123456789"), BigNum("abc"), BigNum("")}) {
        EXPECT_EQ(zero.text(), "0");
    }
    // The comparison holds for equal values, so this shows that a negative zero written out in
    // digits equals zero.
    EXPECT_TRUE(MaxBigInt("-0.0000000", "0"));
    // A number that is not finite is written as 0, and counts as that.
    for (const double nonsense : {INFINITY, -INFINITY, NAN}) {
        EXPECT_EQ(addBigInt(nonsense, 0.5).text(), "0.5") << nonsense;
        EXPECT_EQ(subBigInt(0.25, nonsense).text(), "0.25") << nonsense;
    }
    // This is 2^53 + 1, the first whole number that a double cannot hold, so the Int must not pass
    // through one.
    EXPECT_EQ(BigNum(Int{9'007'199'254'740'993}).text(), "9007199254740993");
}

// MaxBigInt tells whether the first value is at least the second: equal values give true.
TEST(BigNum, Compares) {
    EXPECT_TRUE(MaxBigInt("123456789", "37037036.70"));
    EXPECT_TRUE(MaxBigInt(-5, "-12345678901"));
    EXPECT_TRUE(MaxBigInt("-12345678901", "-12345678901"));
    EXPECT_FALSE(MaxBigInt("-12345678901", 5));
    // Leading zeros must not count as length: the first operand is longer as text, yet smaller by
    // one.
    EXPECT_FALSE(MaxBigInt("0012345678901", "12345678902"));
}

TEST(BigNum, GivesPercentagesFromTheLeadingDigits) {
    // Percentages are cut to one decimal and capped at 100: 1234567890 / 9876543210 is 12.49999 %
    // and gives 12.4, 5000000 / 2000000 would be 250 and gives 100. A whole of zero and a negative
    // part both give 0.
    const std::tuple<const char*, const char*, double> cases[] = {
        {"1234567890", "9876543210", 12.4}, {"123456789", "1234567890", 9.9}, {"5000000", "2000000", 100},
        {"12345678.5", "20000000", 61.7},   {"12345678", "12345678901", 0},   {"5", "0.00", 0},
        {"1.9999999999", "2", 99.9},        {"0.2500000001", "0.5", 50},      {"-123456789", "123456789", 0}};
    for (const auto& [part, whole, percent] : cases) EXPECT_EQ(porBigInt(part, whole), percent) << part << "/" << whole;
    // Both numbers are negative and have 400 digits, while a double ends near 1.8e308. The
    // quotient would be 9, yet a negative part still gives 0 and not the cap.
    EXPECT_EQ(porBigInt("-" + std::string(400, '9'), "-" + std::string(400, '1')), 0) << "beyond a double";
}

TEST(BigNum, ShowsUnits) {
    // By default the first unit is 亿, so 56781234 stays written out. A number too long for the
    // units ends in dots.
    const std::pair<std::string, const char*> inFours[] = {
        {"1.5", "1.5"},         {"1234.5", "1234"},        {"56781234", "56781234"},
        {"150000000", "1.5亿"}, {"-123456789", "-1.23亿"}, {"1" + std::string(80, '0'), "1..."}};
    for (const auto& [value, shown] : inFours) EXPECT_EQ(getBigIntByStr(value).shortText, shown);
    // The extra argument admits the smaller unit 万, 10^4: 5678.1234 is cut to 5678.12.
    EXPECT_EQ(getBigIntByStr("56781234", 1).shortText, "5678.12万");

    // Here a new unit comes with every three digits: 1239999 is 1.239999m, cut to 1.23m, and 10^15
    // is written as 1aa.
    const std::pair<std::string, const char*> inThrees[] = {
        {"999", "999"}, {"1000", "1k"}, {"10500", "10.5k"}, {"1239999", "1.23m"}, {"1000000000000000", "1aa"}};
    for (const auto& [value, shown] : inThrees) EXPECT_EQ(getBigIntByStr2(value).shortText, shown);
    EXPECT_EQ(getBigIntByStr2("1234567.8").fullText, "1234567");
}

TEST(Digits, ObeyTheLawsOfArithmeticAtAnyLength) {
    Random random(7);
    const auto any = [&] {
        std::string digits(random.between(1, 250), '9');
        // Nine fills three of the sixteen places and zero five, which makes long runs of carries
        // and borrows likely.
        for (char& digit : digits) digit = "0123456789990000"[random.between(0, 15)];
        // Results are compared as text, so the operands must be in the form without leading zeros.
        return std::string(digits::withoutLeadingZeros(digits));
    };
    for (int round = 0; round < 200; ++round) {
        const std::string a = any(), b = any(), c = any();
        ASSERT_EQ(digits::subtract(digits::add(a, b), b), a);
        // The last product has its factors swapped, so the line checks that order does not matter
        // along with the distributive law.
        ASSERT_EQ(digits::multiply(a, digits::add(b, c)), digits::add(digits::multiply(a, b), digits::multiply(c, a)));
    }
    // Long enough for a column's sum to overflow 64 bits.
    const std::string nines(16'000, '9');
    // For n nines the square is 10^2n - 2 * 10^n + 1, written as n-1 nines, an 8, n-1 zeros and a
    // 1. With n = 2 that is 99 * 99 = 9801.
    EXPECT_EQ(digits::multiply(nines, nines), nines.substr(1) + "8" + std::string(15'999, '0') + "1");
}

}  // namespace
}  // namespace lair
