/*
 * Turns the text of attributes into numbers, words, lengths and insets, and fills in the
 * placeholders of repeated elements. Readers of compound values cut the text into views and hand
 * the pieces to the number reader, so a bad piece is refused there with its own text in the
 * message. The views point into the caller's text, which must outlive them. Lengths and
 * placeholder formulas share one walk over the terms of a sum.
 */
#include "platform/ui/Values.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/core/Errors.h"

namespace lair::ui::values {

namespace {

// An update may bring any file. Within these limits no sum or product of its values overflows.
constexpr int kHighestCount = 9999;
constexpr float kLargestNumber = 1e5;

// The whole text must be used up: "12px", " 12", "+12" and empty text all give nothing, as does a
// value too large for the type.
template <class Number>
std::optional<Number> parsed(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// Calls back with each term of a sum and its sign.
template <class Visitor>
void forEachTerm(std::string_view sum, Visitor visit) {
    // Runs at least once, so empty text still reaches the visitor as an empty term and can be
    // refused. A trailing or doubled sign, as in "5-", yields an empty term in the same way.
    do {
        const float sign = sum.starts_with('-') ? -1 : 1;
        if (sum.starts_with('-') || sum.starts_with('+')) sum.remove_prefix(1);
        // Looked for letter by letter, rather than asking of each letter whether it is among the signs.
        const auto next = std::ranges::find_if(sum, [](char letter) { return letter == '+' || letter == '-'; });
        const std::string_view term = sum.substr(0, static_cast<std::size_t>(next - sum.begin()));
        visit(term, sign);
        // Leaves the next sign in front for the next round: "50%-24" gives "50%" with 1, then "24"
        // with -1.
        sum.remove_prefix(term.size());
    } while (!sum.empty());
}

float evaluate(std::string_view sum, int i) {
    float total = 0;
    // The product starts as the sign of the term. With `i` at 2, "20+96*i" adds 20 and then 96 *
    // 2, which makes 212.
    forEachTerm(sum, [&](std::string_view term, float product) {
        for (const std::string_view factor : split(term, '*')) {
            product *= factor == "i" ? static_cast<float>(i) : number(factor);
        }
        total += product;
    });
    return total;
}

}  // namespace

void refuse(std::string_view text, std::string_view expected) {
    throw Slip(fmt::format("\"{}\" is not {}", text, expected));
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // One piece more than there are separators, so empty text gives a single empty piece.
    pieces.reserve(std::ranges::count(text, separator) + 1);
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> pieces = split(text, ' ');
    std::erase(pieces, "");
    return pieces;
}

// Keeps the first four words but counts them all, so that a caller can tell a fifth word from
// exactly four.
Words Words::of(std::string_view text) {
    Words found;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        // The last word has no space after it; the minimum turns "not found" into the end of the
        // text.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (found.given_ < kMost) found.words_[found.given_] = text.substr(at, end - at);
        ++found.given_;
        at = end;
    }
    found.count_ = std::min(found.given_, kMost);
    return found;
}

Words words(std::string_view text, std::size_t count) {
    // The count comes from the calling code, not from a package, hence a different exception than
    // `Slip`.
    if (count > Words::kMost) throw std::invalid_argument("too many words asked for");
    Words found = Words::of(text);
    // "5" with a count of 4 becomes 5 5 5 5. Other numbers of words must match the count exactly.
    if (found.given_ == 1) std::fill_n(found.words_.begin() + 1, count - 1, found.words_[0]);
    if (found.given_ != 1 && found.given_ != count) refuse(text, fmt::format("{} values", count));
    found.count_ = count;
    return found;
}

std::optional<Int> wholeNumber(std::string_view text) {
    return parsed<Int>(text);
}

int count(std::string_view text, int least) {
    const auto value = parsed<int>(text);
    if (!value || *value < least || *value > kHighestCount) {
        refuse(text, fmt::format("a whole number from {} to {}", least, kHighestCount));
    }
    return *value;
}

float number(std::string_view text) {
    // Most numbers in a package are short whole ones, which their digits give exactly and at once.
    const bool negative = text.starts_with('-');
    const std::string_view digits = text.substr(negative ? 1 : 0);
    // Five digits reach 99999 at most, which is below the limit, so this path needs no range
    // check. A lone "-" has no digits and goes on to be refused.
    if (!digits.empty() && digits.size() <= 5 &&
        std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
        int whole = 0;
        for (const char digit : digits) whole = whole * 10 + (digit - '0');
        return negative ? -static_cast<float>(whole) : static_cast<float>(whole);
    }
    const auto value = parsed<float>(text);
    // The parser accepts "inf" and "nan" as floats, so being parsed is not enough.
    if (!value || !std::isfinite(*value)) refuse(text, "a number");
    if (std::abs(*value) > kLargestNumber) refuse(text, fmt::format("between -{0} and {0}", kLargestNumber));
    return *value;
}

double seconds(std::string_view text) {
    const auto value = parsed<double>(text);
    if (!value || !std::isfinite(*value) || *value < 0) refuse(text, "a time in seconds");
    return *value;
}

bool flag(std::string_view text) {
    return choice<bool>(text, {{"true", true}, {"false", false}});
}

Vec2 pair(std::string_view text) {
    if (text == "center") return {0.5, 0.5};
    const auto both = words(text, 2);
    return {number(both[0]), number(both[1])};
}

Length length(std::string_view text, std::string_view flexibleWord) {
    Length length;
    forEachTerm(text, [&](std::string_view term, float sign) {
        // The flexible word is empty by default. Without the first test an empty term would match
        // it and pass as flexible, where `number` now refuses it.
        if (!term.empty() && term == flexibleWord) {
            length.flexible = true;
        } else if (term.ends_with('%')) {
            // Terms of one kind add up: "50%-24" ends with a fraction of 0.5 and -24 units.
            length.fraction += sign * number(term.substr(0, term.size() - 1)) / 100;
        } else {
            length.units += sign * number(term);
        }
    });
    return length;
}

Insets insets(std::string_view text) {
    // "8 4" becomes 8, 4, 8, 4. One word or four are read below, and other counts are refused
    // there.
    if (Words::of(text).given_ == 2) {
        const Vec2 both = pair(text);
        return {both.x, both.y, both.x, both.y};
    }
    const auto sides = words(text, 4);
    return {number(sides[0]), number(sides[1]), number(sides[2]), number(sides[3])};
}

std::string text(std::string_view text) {
    std::string result;
    for (std::size_t at; (at = text.find("\\n")) != text.npos; text.remove_prefix(at + 2)) {
        result.append(text.substr(0, at)).push_back('\n');
    }
    return result.append(text);
}

std::string substitute(std::string_view text, Turn turn) {
    std::string result;
    for (std::size_t dollar; (dollar = text.find('$')) != text.npos;) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        // The letter alone decides, whatever follows it: with number 3, "$item" turns into "3tem".
        if (text.starts_with('i')) {
            result += std::to_string(turn.number);
            text.remove_prefix(1);
        } else if (text.starts_with('(') || text.starts_with('[')) {
            // Takes the first closing bracket, so brackets do not nest.
            const std::size_t close = text.find(text[0] == '(' ? ')' : ']');
            if (close == text.npos) refuse(text, "closed");
            const std::string_view inner = text.substr(1, close - 1);
            if (text[0] == '(') {
                result += fmt::format("{}", evaluate(inner, turn.number));
            } else if (const auto entries = split(inner, '|'); turn.position < std::ssize(entries)) {
                result += entries[turn.position];
            } else {
                refuse(inner, "a list with an entry for every turn");
            }
            text.remove_prefix(close + 1);
        } else {
            // A dollar sign that starts no placeholder stays as it is, and reading goes on right
            // after it: "$$i" with number 3 gives "$3".
            result += '$';
        }
    }
    return result.append(text);
}

}  // namespace lair::ui::values
