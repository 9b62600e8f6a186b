/*
 * Parses schema texts into one joined list of types and then checks how they refer to each other.
 * A `Parser` for each text consumes it from the front, with `take` as the one place that moves
 * ahead, and appends to the shared list, so a type name defined in two texts is found. References
 * are checked only once all the texts are read, since a type may stand after its use. Faults are
 * thrown with the text's name and a line.
 */
#include "platform/sproto/Schema.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/sproto/Error.h"

namespace lair::sproto {
namespace {

constexpr int kHighestTag = 32766;

[[noreturn]] void failAt(std::string_view source, int line, std::string_view what) {
    throw Error(fmt::format("{}:{}: {}", source, line, what));
}

// The pointer leads into the vector and holds only until that vector changes.
template <class Named>
const Named* findNamed(const std::vector<Named>& all, std::string_view name) {
    const auto found = std::ranges::find(all, name, &Named::name);
    return found == all.end() ? nullptr : &*found;
}

/// Reads the type definitions of one text.
class Parser {
public:
    explicit Parser(const Schema::Text& text) : source_(text.name), rest_(text.content) {}

    void appendTypes(std::vector<Type>& types) {
        // Blanks go first, so that comments or empty lines at the end of a text do not start
        // another type.
        while (skipBlanks(), !rest_.empty()) {
            // The comment has to be copied before `expect`, which skips blanks again and so clears
            // it.
            Type type{.id = static_cast<int>(types.size()) + 1, .comment = comment_, .source = std::string(source_)};
            expect('.');
            type.name = name("a type name");
            if (findNamed(types, type.name)) fail(fmt::format("type {} is defined twice", type.name));
            expect('{');
            while (!accept('}')) addField(type);
            std::ranges::sort(type.fields, {}, &Field::tag);
            types.push_back(std::move(type));
        }
    }

private:
    void addField(Type& type) {
        // The name is read before the line is noted, so the line is the one the name stands on,
        // even after blank lines.
        Field field{.name = name("a field name or '}'"), .line = line_};
        if (type.find(field.name)) fail(fmt::format("field {} is defined twice", field.name));
        field.tag = tag();
        if (std::ranges::count(type.fields, field.tag, &Field::tag) > 0) {
            fail(fmt::format("tag {} is used twice", field.tag));
        }
        expect(':');
        field.isList = accept('*');
        field.type = name("a type");
        // Looks at the text directly because `accept` would skip blanks, and with them lose the
        // comment at the end of this line.
        if (field.isList && rest_.starts_with('(')) {
            expect('(');
            field.key = name("a key field");
            expect(')');
        }
        // Stops at the line's end, so a comment on the following line is not taken for this
        // field's.
        skipSpaces();
        if (rest_.starts_with('#')) field.comment = takeComment();
        type.fields.push_back(std::move(field));
    }

    std::string_view word() {
        skipBlanks();
        const auto end = std::ranges::find_if(rest_, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        return take(static_cast<std::size_t>(end - rest_.begin()));
    }

    std::string name(std::string_view expected) {
        const auto text = word();
        if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) {
            fail(fmt::format("expected {}", expected));
        }
        return std::string(text);
    }

    int tag() {
        const auto text = word();
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Text left over after the digits, as in `12a`, is refused. A minus sign never gets this
        // far, because `word` does not take it.
        if (error != std::errc() || end != text.data() + text.size() || value > kHighestTag) fail("expected a tag");
        return value;
    }

    bool accept(char mark) {
        skipBlanks();
        if (!rest_.starts_with(mark)) return false;
        take(1);
        return true;
    }

    void expect(char mark) {
        if (!accept(mark)) fail(fmt::format("expected '{}'", mark));
    }

    /// Leaves in `comment_` the comment lines that stand directly above the next word.
    void skipBlanks() {
        comment_.clear();
        while (skipSpaces(), rest_.starts_with('#') || rest_.starts_with('\n')) {
            if (rest_.starts_with('#')) {
                comment_ += (comment_.empty() ? "" : " ") + takeComment();
            } else {
                // An empty line cuts off the comment above it. Two comment lines `a` and `b`
                // directly above a type are joined to `a b`.
                comment_.clear();
            }
            // At the end of the text there is no line break to take, and the line is not counted.
            if (!take(1).empty()) ++line_;
        }
    }

    void skipSpaces() { take(rest_.find_first_not_of(" \t\r")); }

    std::string takeComment() {
        take(1);
        skipSpaces();
        return std::string(take(rest_.find('\n')));
    }

    // A count beyond the end takes all that is left. `skipSpaces` and `takeComment` rely on this
    // when their search finds nothing and returns `npos`.
    std::string_view take(std::size_t count) {
        const auto taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    [[noreturn]] void fail(std::string_view what) const { failAt(source_, line_, what); }

    std::string_view source_;
    std::string_view rest_;
    std::string comment_;
    int line_ = 1;
};

}  // namespace

bool Field::isRecord() const {
    // Any other name counts as a record, so a misspelt `integr` is reported by `checkUses` as a
    // type that is not defined.
    return type != "integer" && type != "boolean" && type != "string" && type != "binary";
}

const Field* Type::find(std::string_view fieldName) const {
    return findNamed(fields, fieldName);
}

Schema::Schema(const std::vector<Text>& texts) {
    for (const auto& text : texts) Parser(text).appendTypes(types_);
    for (const auto& type : types_) {
        for (const auto& field : type.fields) checkUses(type, field);
    }
}

const Type* Schema::find(std::string_view name) const {
    return findNamed(types_, name);
}

void Schema::checkUses(const Type& owner, const Field& field) const {
    const Type* element = find(field.type);
    if (field.isRecord() && !element)
        failAt(owner.source, field.line, fmt::format("type {} is not defined", field.type));
    if (field.key.empty()) return;
    const Field* key = element ? element->find(field.key) : nullptr;
    // A key must be a single plain value: `*Rune(id)` needs a type `Rune` whose `id` is neither a
    // list nor a record. A list of plain values has no element type and so cannot be keyed.
    if (!key || key->isList || key->isRecord()) {
        failAt(owner.source, field.line, fmt::format("{} has no field {} to be keyed by", field.type, field.key));
    }
}

}  // namespace lair::sproto
