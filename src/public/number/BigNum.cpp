/*
 * Computes, compares and shortens numbers that may be too long for a double. Sums, comparisons and
 * floors settle small whole numbers at once; otherwise each value is wrapped in an Operand, whose
 * text length decides between doubles and exact digit strings. The exact path brings both
 * magnitudes to the same number of decimals, works on them through `digits`, and lets
 * `Operand::result` put the point and sign back. An Operand holds views into the BigNum it was
 * made from, so that value has to outlive it.
 */
#include "public/number/BigNum.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>

#include "public/number/Digits.h"
#include "public/number/NumberText.h"

namespace lair {
namespace {

// The server relies on these limits: they decide which results have been through a double.
constexpr std::size_t kShortForSums = 8;
// For a product this limits both lengths together, for a comparison each of them.
constexpr std::size_t kShort = 9;
constexpr std::size_t kKeptDecimals = 2;

// Indexed by the number of digit groups minus one, so a single group has no unit. The last entry
// serves every higher count.
constexpr std::array<std::string_view, 21> tbCnMsg{"",   "万", "亿", "兆", "京", "垓", "aa", "bb", "cc", "dd", "ee",
                                                   "ff", "gg", "hh", "ii", "jj", "kk", "ll", "mm", "nn", "..."};
constexpr std::array<std::string_view, 20> tbCnMsg2{"",   "k",  "m",  "g",  "n",  "aa", "bb", "cc", "dd", "ee",
                                                    "ff", "gg", "hh", "ii", "jj", "kk", "ll", "mm", "nn", "..."};

// Accepts an optional minus, digits, and a point only with digits on both sides: "-12.5" passes,
// while "+5", ".5", "5.", "1e5" and the empty text do not.
bool isDecimal(const std::string& text) {
    const char* next = text.c_str() + text.starts_with('-');
    const auto skipDigits = [&next] {
        const std::size_t count = std::strspn(next, "0123456789");
        next += count;
        return count > 0;
    };
    if (!skipDigits()) return false;
    if (*next == '.') {
        ++next;
        if (!skipDigits()) return false;
    }
    // Comparing with the full size also rejects a text with a null character inside, where the
    // scan stops early.
    return next == text.c_str() + text.size();
}

// `from_chars` leaves the number alone when it fails, so an empty text or one out of range gives
// 0.
double decimalValue(std::string_view text) {
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

/// A big number taken apart for the arithmetic: its text, and of that the sign, the integer digits and two decimals.
class Operand {
public:
    explicit Operand(const BigNum& value) {
        if (value.isPlain()) {
            // As `text` writes it: a number that is not finite as 0.
            const double shown = std::isfinite(value.number_) ? value.number_ : 0;
            WrittenNumber written = writtenNumber(shown);
            written_ = std::move(written.text);
            // Adding 0 turns -0, which is written as 0, into 0.
            if (written.readsBack) readBack_ = shown + 0.0;
        }
        // `written_` has to be filled before this, since the views below point into it or into the
        // value's own digits.
        text = value.isPlain() ? written_ : value.digits_;
        const std::string_view magnitude = text.substr(text.starts_with('-'));
        const std::size_t point = magnitude.find('.');
        // "007.129" gives the integer "7" and the fraction "12": further decimals are cut, not
        // rounded.
        integer = digits::withoutLeadingZeros(magnitude.substr(0, point));
        if (point != std::string_view::npos) fraction = magnitude.substr(point + 1, kKeptDecimals);
        // A value whose kept digits are all zero is not negative, so "-0.001" counts as plain zero
        // in the sign checks.
        negative = text.starts_with('-') && !(integer.empty() && digits::withoutLeadingZeros(fraction).empty());
    }
    // A copy's views would still point into the text of the source.
    Operand(const Operand&) = delete;

    /// The value of the text. A plain number whose text reads back needs no reading.
    double number() const { return readBack_ ? *readBack_ : decimalValue(text); }

    /// The magnitude times ten to the power of `decimals`, which is no fewer than the value has.
    std::string_view scaled(std::size_t decimals) {
        if (decimals == 0) return integer;
        // "12.5" with two decimals becomes "1250", and "0.05" becomes "5" once its zeros are
        // dropped. The view lasts until the next call on the same operand.
        scaled_.assign(integer).append(fraction).append(decimals - fraction.size(), '0');
        return digits::withoutLeadingZeros(scaled_);
    }

    /// Makes a result from a magnitude with `decimals` digits behind the point, of which it shows `shown`.
    static BigNum result(bool negative, std::string scaled, std::size_t decimals, std::size_t shown) {
        BigNum value;
        if (scaled.empty()) return value;
        if (decimals > 0) setPoint(scaled, decimals, shown);
        // The cut may have left only zeros: -0.5 without decimals becomes "0", not "-0".
        if (negative && scaled.find_first_not_of("0.") != std::string::npos) scaled.insert(0, 1, '-');
        value.digits_ = std::move(scaled);
        return value;
    }

    std::string_view text;
    std::string_view integer;
    std::string_view fraction;
    bool negative = false;

private:
    // Needs `shown` <= `decimals`. With two decimals, both shown, "5" is padded to "005" and
    // becomes "0.05"; with four decimals and two shown, "123456" becomes "12.34".
    static void setPoint(std::string& scaled, std::size_t decimals, std::size_t shown) {
        if (scaled.size() <= decimals) scaled.insert(0, decimals + 1 - scaled.size(), '0');
        scaled.resize(scaled.size() - decimals + shown);
        if (shown > 0) scaled.insert(scaled.size() - shown, 1, '.');
    }

    std::string written_;
    std::optional<double> readBack_;
    std::string scaled_;
};

namespace {

/// Whether a value is a plain whole number that every limit takes for short. The battles compute mostly with those,
/// and their texts need not be written out to tell.
bool isSmall(const BigNum& value) {
    // Below this a whole number has at most seven digits, eight characters with its sign, which
    // fits the tightest limit, `kShortForSums`.
    constexpr double kFirstLarge = 1e7;
    if (!value.isPlain()) return false;
    const double number = value.toDouble();
    // The range check comes first because casting a double that does not fit an int is undefined.
    // It also turns away NaN.
    return std::abs(number) < kFirstLarge && number == static_cast<int>(number);
}

bool bothWithin(std::size_t length, const Operand& a, const Operand& b) {
    return a.text.size() <= length && b.text.size() <= length;
}

std::size_t commonDecimals(const Operand& a, const Operand& b) {
    return std::max(a.fraction.size(), b.fraction.size());
}

// Equal signs add the magnitudes; otherwise the smaller is taken from the larger, whose sign wins.
// 123456789.5 + 0.25 is computed as 12345678950 + 25 and gives "123456789.75" with `isPoint`,
// "123456789" without.
BigNum longSum(Operand& a, Operand& b, bool isPoint) {
    const std::size_t decimals = commonDecimals(a, b);
    const std::size_t shown = isPoint ? decimals : 0;
    const std::string_view left = a.scaled(decimals);
    const std::string_view right = b.scaled(decimals);
    if (a.negative == b.negative) return Operand::result(a.negative, digits::add(left, right), decimals, shown);
    if (digits::compare(left, right) >= 0) {
        return Operand::result(a.negative, digits::subtract(left, right), decimals, shown);
    }
    return Operand::result(b.negative, digits::subtract(right, left), decimals, shown);
}

bool atLeast(Operand& a, Operand& b) {
    if (bothWithin(kShort, a, b)) return a.number() >= b.number();
    // Zero is never negative here, so differing signs settle the order.
    if (a.negative != b.negative) return b.negative;
    const std::size_t decimals = commonDecimals(a, b);
    const auto order = digits::compare(a.scaled(decimals), b.scaled(decimals));
    // Of two negative values the one with the larger magnitude is the smaller.
    return a.negative ? order <= 0 : order >= 0;
}

// Rounds down to a tenth: 1 of 3 gives floor(333.3) / 10 = 33.3.
double percent(double part, double whole) {
    // A text beyond the range of a double has been read as 0.
    return whole == 0 ? 0 : std::floor(part * 1000 / whole) / 10;
}

/// The integer part in units of its top group, cut to two decimals, once it has more than `plainGroups` groups.
ShownNumber inUnits(const Operand& value, std::size_t groupWidth, std::span<const std::string_view> units,
                    std::size_t plainGroups) {
    // Anything between -1 and 1 shows as "0", without a sign.
    if (value.integer.empty()) return {"0", "0"};
    const std::string sign = value.negative ? "-" : "";
    const std::string full = sign + std::string(value.integer);
    const std::size_t groups = (value.integer.size() + groupWidth - 1) / groupWidth;
    if (groups <= plainGroups) return {full, full};

    // 123456789 in groups of four has three groups and a top width of 1. The leading "123" becomes
    // 1.23, and the third unit makes it "1.23亿".
    const std::size_t topWidth = value.integer.size() - (groups - 1) * groupWidth;
    const double hundredths = decimalValue(value.integer.substr(0, topWidth + kKeptDecimals));
    return {sign + numberText(hundredths / 100).append(units[std::min(groups, units.size()) - 1]), full};
}

}  // namespace

// A decimal text is kept as it is, leading zeros included. Other notations such as "1e5" become a
// plain number.
BigNum::BigNum(std::string text) {
    if (isDecimal(text)) {
        digits_ = std::move(text);
    } else {
        number_ = toNumber(text).value_or(0);
    }
}

BigNum BigNum::whole(Int number) {
    constexpr Int kFirstInexact = 100'000'000'000'000;
    // Plain numbers from 1e14 on are written with 14 significant digits, so a larger integer stays
    // exact only as text.
    if (number > -kFirstInexact && number < kFirstInexact) return static_cast<double>(number);
    return std::to_string(number);
}

std::string BigNum::text() const {
    if (!isPlain()) return digits_;
    return std::isfinite(number_) ? numberText(number_) : "0";
}

std::string BigNum::shortText() const {
    return isPlain() ? text() : inUnits(Operand(*this), 4, tbCnMsg, 2).shortText;
}

double BigNum::toDouble() const {
    // A text too large for a double gives infinity here, unlike `decimalValue`, which gives 0.
    return isPlain() ? number_ : std::strtod(digits_.c_str(), nullptr);
}

BigNum addBigInt(const BigNum& a, const BigNum& b, bool isPoint) {
    if (isSmall(a) && isSmall(b)) return a.toDouble() + b.toDouble();
    Operand left(a), right(b);
    // Short sums stay doubles and keep their fraction whatever `isPoint` says.
    if (bothWithin(kShortForSums, left, right)) return left.number() + right.number();
    return longSum(left, right, isPoint);
}

BigNum subBigInt(const BigNum& a, const BigNum& b, bool isPoint, bool isInt) {
    if (isSmall(a) && isSmall(b)) return a.toDouble() - b.toDouble();
    Operand left(a), right(b);
    if (bothWithin(kShortForSums, left, right)) {
        const double difference = left.number() - right.number();
        return isInt ? std::ceil(difference) : difference;
    }
    // a - b is computed as a + (-b). A zero b may turn negative here, which does no harm because
    // its magnitude is empty.
    right.negative = !right.negative;
    return longSum(left, right, isPoint);
}

BigNum byBigInt(const BigNum& a, const BigNum& b, bool isFloor) {
    Operand left(a), right(b);
    // No `isSmall` shortcut here, since the limit applies to both lengths together.
    if (left.text.size() + right.text.size() <= kShort) {
        const double product = left.number() * right.number();
        return isFloor ? std::floor(product) : product;
    }
    // Both factors are scaled by the same power of ten, so the product has twice as many decimals:
    // 123456.5 × 2000.25 becomes 12345650 × 200025, with four decimals, and is cut to
    // "246943864.12".
    const std::size_t decimals = commonDecimals(left, right);
    return Operand::result(left.negative != right.negative,
                           digits::multiply(left.scaled(decimals), right.scaled(decimals)), 2 * decimals,
                           isFloor ? 0 : kKeptDecimals);
}

bool MaxBigInt(const BigNum& a, const BigNum& b) {
    if (isSmall(a) && isSmall(b)) return a.toDouble() >= b.toDouble();
    Operand left(a), right(b);
    return atLeast(left, right);
}

double porBigInt(const BigNum& a, const BigNum& b, bool isPro) {
    Operand part(a), whole(b);
    // Has to come before the cap, or a zero whole would give 100.
    if (whole.text.find_first_not_of("-0.") == std::string_view::npos) return 0;
    if (isPro && atLeast(part, whole)) return 100;
    if (bothWithin(kShortForSums, part, whole)) return percent(part.number(), whole.number());
    if (part.number() < 0) return 0;

    constexpr Int kLeadingDigits = 4;
    // A part below 1 has an empty integer but counts as one digit.
    const Int extraDigits = std::ssize(whole.integer) - std::max<Int>(std::ssize(part.integer), 1);
    const bool leadingDigitsServe =
        !whole.negative && std::ssize(whole.integer) >= kLeadingDigits && extraDigits > -kLeadingDigits;
    if (bothWithin(kShort, part, whole) || !leadingDigitsServe) return percent(part.number(), whole.number());
    // With three more digits in the whole, the share is below one percent and is given as 0.
    if (extraDigits >= 3) return 0;
    // The whole keeps `extraDigits` more digits than the part, so both lose the same number of
    // places: 5000000000 of 20000000000 becomes 5000 of 20000, which is 25.
    return percent(decimalValue(part.integer.substr(0, kLeadingDigits)),
                   decimalValue(whole.integer.substr(0, kLeadingDigits + extraDigits)));
}

BigNum floorBigInt(const BigNum& a) {
    if (isSmall(a)) return a;
    const Operand value(a);
    if (value.text.size() <= kShort) return std::floor(value.number());
    if (value.integer.empty()) return "0";
    // Cutting goes towards zero: "-12345678.5" gives "-12345678", while a short -2.5 is rounded
    // down to -3.
    return value.text.substr(0, value.text.find('.'));
}

ShownNumber getBigIntByStr(const BigNum& value, Int maxNums) {
    const Operand shown(value);
    // So short a text keeps its fraction: "1.5" stays, while "12.5" goes on and shows as "12".
    if (shown.text.size() < 4) return {value.text(), value.text()};
    // `inUnits` needs at least one plain group, because a lone group may lack the digits for two
    // decimals.
    return inUnits(shown, 4, tbCnMsg, std::max<Int>(maxNums, 1));
}

ShownNumber getBigIntByStr2(const BigNum& value) {
    const Operand shown(value);
    if (shown.text.size() < 3) return {value.text(), value.text()};
    // 1234 shows as "1.23k", 1234567 as "1.23m".
    return inUnits(shown, 3, tbCnMsg2, 1);
}

}  // namespace lair
