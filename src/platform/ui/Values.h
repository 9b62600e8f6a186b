#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Int.h"
#include "platform/ui/Layout.h"

/// Readers for the values of a package's attributes. Those that give no optional throw `Slip` for a bad value.
namespace lair::ui::values {

[[noreturn]] void refuse(std::string_view text, std::string_view expected);

/// Keeps empty pieces.
std::vector<std::string_view> split(std::string_view text, char separator);
std::vector<std::string_view> words(std::string_view text);
/// A few words, kept in place rather than in a list of their own.
class Words {
public:
    static constexpr std::size_t kMost = 4;

    const std::string_view* begin() const { return words_.data(); }
    const std::string_view* end() const { return words_.data() + count_; }
    std::size_t size() const { return count_; }
    std::string_view operator[](std::size_t index) const { return words_[index]; }

private:
    friend Words words(std::string_view text, std::size_t count);
    friend Insets insets(std::string_view text);

    std::array<std::string_view, kMost> words_{};
    std::size_t count_ = 0;
    /// All the words there are, which may be more than are kept.
    std::size_t given_ = 0;

    static Words of(std::string_view text);
};

/// Exactly so many words, at most four; one word alone stands for them all.
Words words(std::string_view text, std::size_t count);

std::optional<Int> wholeNumber(std::string_view text);
/// A whole number from `least` to 9999.
int count(std::string_view text, int least = 0);
float number(std::string_view text);
double seconds(std::string_view text);
bool flag(std::string_view text);
/// "x y", one number for both, or "center".
Vec2 pair(std::string_view text);
/// "24", "50%-24", or the given word for a flexible length, which may be followed by an offset.
Length length(std::string_view text, std::string_view flexibleWord = {});
Insets insets(std::string_view text);
/// Turns a backslash and an "n" into a line break.
std::string text(std::string_view text);

template <class Value>
Value choice(std::string_view text, std::initializer_list<std::pair<std::string_view, Value>> options) {
    for (const auto& [name, value] : options) {
        if (name == text) return value;
    }
    // The names are put together only for the message.
    std::string names;
    for (const auto& option : options) names.append(names.empty() ? "one of " : ", ").append(option.first);
    refuse(text, names);
}

/// One turn of a repeated element.
struct Turn {
    int number;
    int position;  ///< From 0.
};
/// Fills in "$i", "$(20+96*i)" and "$[a|b|c]".
std::string substitute(std::string_view text, Turn turn);

}  // namespace lair::ui::values
