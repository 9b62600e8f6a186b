/*
 * Replaces each braced part of a line with a computed number or with one of its alternatives.
 * Formulas are parsed by recursive descent: sum() calls product(), which calls power(), which
 * calls operand(), and a bracket leads back to sum(). All of them consume the same remaining text,
 * and the deeper a call, the tighter its operator binds.
 */
#include "tables/Formula.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "tables/Sheet.h"

namespace lair::tables {
namespace {

/// Works out arithmetic over numbers and `n`: + - * / % ^, brackets, `floor` and `round`.
class Formula {
public:
    Formula(std::string_view text, Int n) : text_(text), rest_(text), n_(static_cast<double>(n)) {}

    double value() {
        const double result = sum();
        // Text is left over after a formula such as 2n, as multiplication is never implied. An
        // infinite or NaN result, as of 1/0, fails too.
        if (!rest_.empty() || !std::isfinite(result)) fail();
        return result;
    }

private:
    double sum() {
        double result = product();
        while (true) {
            if (take("+")) {
                result += product();
            } else if (take("-")) {
                result -= product();
            } else {
                return result;
            }
        }
    }

    double product() {
        double result = power();
        while (true) {
            if (take("*")) {
                result *= power();
            } else if (take("/")) {
                result /= power();
            } else if (take("%")) {
                // The result takes the sign of the left side: -7 % 3 is -1.
                result = std::fmod(result, power());
            } else {
                return result;
            }
        }
    }

    double power() {
        // The recursion makes 2^3^2 = 2^9 = 512, and the minus applies after the power: -2^2 is
        // -4.
        if (take("-")) return -power();
        const double base = operand();
        return take("^") ? std::pow(base, power()) : base;
    }

    double operand() {
        if (take("floor(")) return std::floor(bracketed());
        if (take("round(")) return std::round(bracketed());
        if (take("(")) return bracketed();
        if (take("n")) return n_;
        double number = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        if (error != std::errc{}) fail();
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return number;
    }

    double bracketed() {
        const double result = sum();
        if (!take(")")) fail();
        return result;
    }

    // Skips blanks even if the token does not follow, so that value() finds nothing left after
    // trailing ones.
    bool take(std::string_view token) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    [[noreturn]] void fail() const { throw SheetError(fmt::format("cannot work out {{{}}}", text_)); }

    std::string_view text_;
    std::string_view rest_;
    double n_;
};

/// After the last alternative comes the first again.
std::string_view alternative(std::string_view alternatives, Int turn) {
    // Of a|b|c, turn 4 skips 4 % 3 = 1 alternative and gives b.
    for (Int skip = turn % (std::ranges::count(alternatives, '|') + 1); skip > 0; --skip) {
        alternatives.remove_prefix(alternatives.find('|') + 1);
    }
    return alternatives.substr(0, alternatives.find('|'));
}

}  // namespace

std::string fillIn(std::string_view line, Int n, Int first) {
    std::string filled;
    for (std::size_t open = line.find('{'); open != line.npos; open = line.find('{')) {
        const std::size_t close = line.find('}', open);
        if (close == line.npos) throw SheetError("a brace is not closed");
        const std::string_view inside = line.substr(open + 1, close - open - 1);
        filled += line.substr(0, open);
        if (inside.find('|') != inside.npos) {
            filled += alternative(inside, n - first);
        } else {
            // Rounding to 14 digits turns 0.1+0.2 into 0.3. Whole values print without a point, as
            // integer columns need, but from 1e14 on with an exponent, which those columns refuse.
            filled += fmt::format("{:.14g}", Formula(inside, n).value());
        }
        line.remove_prefix(close + 1);
    }
    return filled += line;
}

}  // namespace lair::tables
