/*
 * Reads texts in the form of Lua tables into a DataTable and writes a table out again for the log.
 * Reader descends recursively over one view that shrinks as it goes; a step that gives nothing
 * ends the whole reading. DataTable keeps its fields sorted by key, on which the binary searches
 * in set and find depend, and dumpAt uses the same order to recognise positional entries.
 */
#include "public/text/TableText.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "public/text/Concat.h"

namespace lair {
namespace {

/// The text comes from the network, and every level of nesting takes stack.
constexpr int kDeepestNesting = 64;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool startsName(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

/// One pass over a data text. Each step gives nothing as soon as the text leaves the form.
class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    // Accepts `return {...}` or `local x = {...} return x`, then an optional semicolon, blanks and
    // comments. Anything left over discards even a table that was read in full.
    std::optional<DataTable> document() {
        const std::string_view opening = name();
        std::optional<DataTable> result;
        if (opening == "return") result = table(1);
        if (opening == "local") result = namedTable();
        take(';');
        skipBlanks();
        return rest_.empty() ? result : std::nullopt;
    }

private:
    std::optional<DataTable> namedTable() {
        const std::string_view bound = name();
        if (bound.empty() || !take('=')) return std::nullopt;
        auto result = table(1);
        // Each call of name() uses up a word, so the order of the two tests is the order of the
        // words in the text.
        return name() == "return" && name() == bound ? result : std::nullopt;
    }

    std::optional<DataTable> table(int depth) {
        if (depth > kDeepestNesting || !take('{')) return std::nullopt;
        DataTable result;
        double position = 0;
        while (!take('}')) {
            std::optional<DataTable::Key> key = fieldKey(position);
            auto content = key ? value(depth) : std::nullopt;
            if (!content) return std::nullopt;
            result.set(std::move(*key), std::move(*content));
            // A separator may be missing only before the closing brace, and one may also stand
            // there, as in `{1, 2,}`.
            if (!take(',') && !take(';') && peek() != '}') return std::nullopt;
        }
        return result;
    }

    /// Reads up to the field's value. A value that stands alone gets the next position.
    std::optional<DataTable::Key> fieldKey(double& position) {
        if (take('[')) {
            auto key = literal<DataTable::Key>();
            return take(']') && take('=') ? key : std::nullopt;
        }
        // A bare word can be a field's name or the value true or false, and only a following '='
        // tells which. Without one, the view goes back so that value() can read the word again.
        const std::string_view start = rest_;
        if (const std::string_view word = name(); !word.empty() && take('=')) return std::string(word);
        rest_ = start;
        // Only values without a key advance the position: `{x = 1, 5}` stores 5 under 1.
        return ++position;
    }

    std::optional<DataTable::Value> value(int depth) {
        if (peek() == '{') return table(depth + 1);
        const std::string_view word = name();
        if (word.empty()) return literal<DataTable::Value>();
        if (word == "true" || word == "false") return word == "true";
        return std::nullopt;
    }

    template <class Variant>
    std::optional<Variant> literal() {
        if (peek() == '"' || peek() == '\'') return quoted();
        return number();
    }

    // Expects peek() to have moved to the opening quote. Only the same kind of quote closes the
    // text; a raw line break or the end of the input before it gives nothing.
    std::optional<std::string> quoted() {
        const char quote = next();
        std::string text;
        while (!rest_.empty()) {
            const char c = next();
            if (c == quote) return text;
            if (c == '\n' || c == '\r') break;
            const std::optional<char> meant = c == '\\' ? escaped() : c;
            if (!meant) break;
            text += *meant;
        }
        return std::nullopt;
    }

    std::optional<char> escaped() {
        if (rest_.empty()) return std::nullopt;
        const char c = next();
        if (c == 'n') return '\n';
        if (c == 't') return '\t';
        if (c == '\\' || c == '"' || c == '\'') return c;
        if (!isDigit(c)) return std::nullopt;
        int byte = c - '0';
        // Up to three decimal digits name one byte: "\065" is 'A', while "\999" is above 255 and
        // fails.
        for (int count = 1; count < 3 && !rest_.empty() && isDigit(rest_[0]); ++count) byte = byte * 10 + next() - '0';
        return byte <= 255 ? std::optional(static_cast<char>(byte)) : std::nullopt;
    }

    std::optional<double> number() {
        const bool negative = take('-');
        // A digit has to come first, so `.5` is refused here.
        if (!isDigit(peek())) return std::nullopt;
        const bool hexadecimal = rest_.starts_with("0x");
        // Takes the longest run that may belong to a number and leaves the judgement to toNumber,
        // which refuses `1.2.3`. A sign belongs only straight after an exponent letter: `1e-5` is
        // taken whole, `1-5` only up to the 1. In hexadecimal, 'e' is a plain digit.
        const auto magnitude = toNumber(takeWhile([hexadecimal, previous = '0'](char c) mutable {
            const bool inExponent = previous == 'e' || previous == 'E';
            previous = c;
            if (hexadecimal) return c == 'x' || std::isxdigit(static_cast<unsigned char>(c));
            return isDigit(c) || c == '.' || c == 'e' || c == 'E' || (inExponent && (c == '-' || c == '+'));
        }));
        return magnitude && negative ? -*magnitude : magnitude;
    }

    std::string_view name() {
        if (!startsName(peek())) return {};
        return takeWhile([](char c) { return startsName(c) || isDigit(c); });
    }

    template <class Predicate>
    std::string_view takeWhile(Predicate belongs) {
        std::size_t length = 0;
        while (length < rest_.size() && belongs(rest_[length])) ++length;
        // The exchange moves `rest_` past the run and hands back the old view, which is then cut
        // to the run.
        return std::exchange(rest_, rest_.substr(length)).substr(0, length);
    }

    // Loops because blanks and comments may alternate. A comment stops before its line break,
    // which the next round takes as a blank.
    void skipBlanks() {
        for (;;) {
            takeWhile([](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
            if (!rest_.starts_with("--")) return;
            takeWhile([](char c) { return c != '\n'; });
        }
    }

    // Gives '\0' at the end of the text, which spares callers a separate test for it.
    char peek() {
        skipBlanks();
        return rest_.empty() ? '\0' : rest_[0];
    }

    // next() returns the character just matched, which is not '\0' for the callers here, so the
    // result is true exactly on a match.
    bool take(char expected) { return peek() == expected && next(); }
    // Needs at least one byte left. It skips no blanks, so that those inside quotes are kept.
    char next() { return std::exchange(rest_, rest_.substr(1))[0]; }

    // The part not read yet. It points into the caller's text, which must outlive the reader.
    std::string_view rest_;
};

std::string dumpAt(const DataTable& table, bool spread, std::size_t depth) {
    const auto indent = [&](std::size_t tabs) { return spread ? "\n" + std::string(tabs, '\t') : ""; };
    const auto valueText = [&]<class Value>(const Value& value) {
        if constexpr (std::is_same_v<Value, DataTable>) {
            return dumpAt(value, spread, depth + 1);
        } else {
            return std::is_same_v<Value, std::string> ? concat('"', value, '"') : concat(value);
        }
    };

    std::vector<std::string> entries;
    std::ptrdiff_t positions = 0;
    for (const auto& [key, value] : table.fields()) {
        const std::string text = std::visit(valueText, value);
        if (const auto* name = std::get_if<std::string>(&key)) {
            // These names are left out of the log at every depth.
            if (!name->starts_with("__") && *name != "dataIndex") entries.push_back(concat(*name, " = ", text));
        } else if (std::get<double>(key) == static_cast<double>(positions + 1)) {
            // Number keys arrive in ascending order, so counting finds the run 1, 2, 3. Its
            // entries go in front of keys such as 0 or -1 listed earlier: keys 0, 1 and 2 come out
            // as 1, 2, [0].
            entries.insert(entries.begin() + positions++, text);
        } else {
            entries.push_back(concat("[", std::get<double>(key), "] = ", text));
        }
    }

    std::string out = "{";
    for (const std::string& entry : entries) {
        if (&entry != &entries.front()) out += spread ? ", " : ",";
        out += indent(depth + 1) + entry;
    }
    return out + indent(depth) + "}";
}

}  // namespace

void DataTable::set(Key key, Value value) {
    // Finds the first key not below the new one. An equal key has its value replaced; otherwise
    // inserting there keeps the order. Variants compare by alternative first, which puts number
    // keys before text keys.
    const auto place = std::ranges::lower_bound(fields_, key, {}, &Field::key);
    if (place != fields_.end() && place->key == key) {
        place->value = std::move(value);
    } else {
        fields_.insert(place, Field{std::move(key), std::move(value)});
    }
}

const DataTable::Value* DataTable::find(const Lookup& lookup) const {
    const auto place = std::ranges::lower_bound(fields_, lookup.key, {}, &Field::key);
    return place != fields_.end() && place->key == lookup.key ? &place->value : nullptr;
}

std::optional<double> DataTable::number(const Lookup& lookup) const {
    // std::get_if accepts the null that find gives for an absent key, so a missing value and one
    // of another type both end as nothing.
    const auto* found = std::get_if<double>(find(lookup));
    return found ? std::optional(*found) : std::nullopt;
}

std::optional<std::string> DataTable::text(const Lookup& lookup) const {
    if (const auto* found = std::get_if<std::string>(find(lookup))) return *found;
    if (const auto found = number(lookup)) return numberText(*found);
    return std::nullopt;
}

const DataTable* DataTable::table(const Lookup& lookup) const {
    return std::get_if<DataTable>(find(lookup));
}

std::optional<DataTable> readTableText(std::string_view text) {
    return Reader(text).document();
}

std::string dump(const DataTable& table, bool overSeveralLines) {
    return dumpAt(table, overSeveralLines, 0);
}

}  // namespace lair
