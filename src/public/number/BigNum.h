#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "platform/core/Int.h"

namespace lair {

/// A value that may outgrow a double: hit points, damage, coins. It is either a plain number or a decimal text, and
/// the length of its text picks the arithmetic: doubles for short operands, exact digits for long ones. The server
/// gets that text digit for digit. A text that is no number counts as 0.
class BigNum {
public:
    BigNum() = default;
    BigNum(double number) : number_(number) {}
    template <std::integral Whole>
    BigNum(Whole number) : BigNum(whole(static_cast<Int>(number))) {}
    BigNum(std::string text);
    BigNum(std::string_view text) : BigNum(std::string(text)) {}
    BigNum(const char* text) : BigNum(std::string(text)) {}

    bool isPlain() const { return digits_.empty(); }
    /// The full text, as it is stored and sent.
    std::string text() const;
    /// The short text that goes with a result of the arithmetic: "1.23亿" for a long one, a plain number as it is.
    std::string shortText() const;
    double toDouble() const;

    /// Equal texts. `MaxBigInt` compares values.
    bool operator==(const BigNum& other) const { return text() == other.text(); }

private:
    friend class Operand;
    static BigNum whole(Int number);

    double number_ = 0;
    std::string digits_;
};

/// a + b. A long result drops its fraction unless `isPoint`; long operands count with two decimals at most.
BigNum addBigInt(const BigNum& a, const BigNum& b, bool isPoint = false);
/// a - b, like `addBigInt`. `isInt` rounds a short result up.
BigNum subBigInt(const BigNum& a, const BigNum& b, bool isPoint = false, bool isInt = false);
/// a × b. A long result keeps two decimals unless `isFloor`.
BigNum byBigInt(const BigNum& a, const BigNum& b, bool isFloor = false);
/// Whether a >= b.
bool MaxBigInt(const BigNum& a, const BigNum& b);
/// a / b in percent with one decimal, from the leading digits of long operands. `isPro` caps it at 100.
double porBigInt(const BigNum& a, const BigNum& b, bool isPro = true);
/// A short value rounded down, a long one cut at its point.
BigNum floorBigInt(const BigNum& a);

/// A big number as the player sees it.
struct ShownNumber {
    std::string shortText;
    std::string fullText;
};

/// In groups of four digits (万, 亿, ...), once the value has more than `maxNums` groups.
ShownNumber getBigIntByStr(const BigNum& value, Int maxNums = 2);
/// In groups of three digits (k, m, g, ...).
ShownNumber getBigIntByStr2(const BigNum& value);

}  // namespace lair
