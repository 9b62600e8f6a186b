// Turns the message schemas into C++: one header for each type, one that declares them all, and their codecs.
// Usage: protogen OUTPUT-FOLDER SCHEMA...

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/sproto/Error.h"
#include "platform/sproto/Schema.h"

namespace {

namespace fs = std::filesystem;
using lair::sproto::Field;
using lair::sproto::Schema;
using lair::sproto::Type;

// In these templates a doubled brace comes out as a single one, and a name in single braces is
// filled in by `fmt`. The id is padded to three hexadecimal digits, so 26 is written as 0x01a.
constexpr std::string_view kHeader = R"(// Generated from {source}.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "public/protocol/Message.h"
{includes}
namespace lair::proto {{

{comment}struct {name} {{
    static constexpr int kWireId = 0x{id:03x};
    static constexpr std::string_view kName = "{name}";

{members}
    bool operator==(const {name}&) const;
}};

std::string encode(const {name}& record);
void decode(std::string_view bytes, {name}& record, int depth = 0);
std::string describe(const {name}& record);

}}  // namespace lair::proto
)";

// The text for `writes`, `reads` and `prints` is followed directly by the next statement or brace,
// so each inserted line must bring its own indentation and line break. A type without fields
// leaves `record` unused, hence the attributes.
constexpr std::string_view kCodec = R"(
bool {name}::operator==(const {name}&) const = default;

std::string encode([[maybe_unused]] const {name}& record) {{
    sproto::Writer writer;
{writes}    return writer.bytes();
}}

void decode(std::string_view bytes, [[maybe_unused]] {name}& record, int depth) {{
    const sproto::Reader reader(bytes, depth);
{reads}}}

std::string describe([[maybe_unused]] const {name}& record) {{
    sproto::Printer printer;
{prints}    return printer.text();
}}
)";

// The generated array is static because the returned span only points at it.
constexpr std::string_view kCodecFile = R"(// Generated from the message schemas.
#include "platform/sproto/Printer.h"
#include "platform/sproto/Reader.h"
#include "platform/sproto/Writer.h"
{includes}
namespace lair::proto {{

std::span<const std::string_view> typeNames() {{
    static constexpr std::string_view names[] = {{
{names}    }};
    return names;
}}
{codecs}
}}  // namespace lair::proto
)";

constexpr std::string_view kForwardHeader = R"(// Generated from the message schemas.
#pragma once

namespace lair::proto {{

{declarations}
}}  // namespace lair::proto
)";

// A file that cannot be opened reads as an empty string, the same as an empty file.
// `writeIfChanged` relies on this for a file that does not exist yet, and `main` checks its inputs
// beforehand because of it.
std::string contentOf(const fs::path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

/// A file that keeps its date does not rebuild what includes it.
void writeIfChanged(const fs::path& path, const std::string& content) {
    // The comparison has to come before the output stream is opened, since opening it empties the
    // file.
    if (contentOf(path) == content) return;
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings a full disk to light while it can still be reported; the stream's
    // destructor would swallow the error.
    if (!(file << content).flush()) throw std::runtime_error("cannot write " + path.string());
}

std::string includeOf(std::string_view typeName) {
    return fmt::format("#include \"proto/{}.h\"\n", typeName);
}

std::string elementType(const Field& field) {
    // Qualified, because a field may bear the name of its type.
    if (field.isRecord()) return "proto::" + field.type;
    if (field.type == "integer") return "Int";
    // Every scalar type other than integer and boolean is carried as a string.
    return field.type == "boolean" ? "bool" : "std::string";
}

// A plain list becomes a vector and a keyed list a map from the key field's type to the element.
// For example, a list of records Item keyed by an integer field id becomes `std::map<Int,
// proto::Item>`.
std::string memberType(const Schema& schema, const Field& field) {
    if (!field.isList) return elementType(field);
    if (field.key.empty()) return fmt::format("std::vector<{}>", elementType(field));
    // Both lookups are dereferenced at once, so the element type must be in the schema and must
    // have the key field.
    const Field& key = *schema.find(field.type)->find(field.key);
    return fmt::format("std::map<{}, {}>", elementType(key), elementType(field));
}

std::string headerOf(const Schema& schema, const Type& type) {
    // The set drops repeated includes and sorts them, so the same schema gives the same text and
    // `writeIfChanged` can leave the file alone.
    std::set<std::string> includes;
    std::string members;
    for (const auto& field : type.fields) {
        if (field.isRecord()) includes.insert(includeOf(field.type));
        // Each member is optional, which keeps a field that was not sent apart from one sent as
        // zero or empty.
        members += fmt::format("    std::optional<{}> {};{}\n", memberType(schema, field), field.name,
                               field.comment.empty() ? "" : "  ///< " + field.comment);
    }
    return fmt::format(kHeader, fmt::arg("source", type.source), fmt::arg("includes", fmt::join(includes, "")),
                       fmt::arg("comment", type.comment.empty() ? "" : "/// " + type.comment + "\n"),
                       fmt::arg("name", type.name), fmt::arg("id", type.id), fmt::arg("members", members));
}

// One pass builds all three bodies, so writing and reading use the same tag for the same member.
std::string codecOf(const Type& type) {
    std::string writes, reads, prints;
    for (const auto& field : type.fields) {
        // A keyed list also passes a pointer to the key member. Tag 3, name items, type Item and
        // key id give `writer.put(3, record.items, &Item::id);`. Printing needs no key.
        const auto key = field.key.empty() ? "" : fmt::format(", &{}::{}", field.type, field.key);
        writes += fmt::format("    writer.put({}, record.{}{});\n", field.tag, field.name, key);
        reads += fmt::format("    reader.get({}, record.{}{});\n", field.tag, field.name, key);
        prints += fmt::format("    printer.put(\"{0}\", record.{0});\n", field.name);
    }
    return fmt::format(kCodec, fmt::arg("name", type.name), fmt::arg("writes", writes), fmt::arg("reads", reads),
                       fmt::arg("prints", prints));
}

// Writes one header for each type at once and collects the shared parts on the way, so the two
// common files can only be written after the loop.
void generate(const Schema& schema, const fs::path& folder) {
    fs::create_directories(folder);
    std::string declarations, includes, names, codecs;
    for (const auto& type : schema.types()) {
        writeIfChanged(folder / (type.name + ".h"), headerOf(schema, type));
        declarations += fmt::format("struct {};\n", type.name);
        includes += includeOf(type.name);
        names += fmt::format("        {}::kName,\n", type.name);
        codecs += codecOf(type);
    }
    writeIfChanged(folder / "fwd.h", fmt::format(kForwardHeader, fmt::arg("declarations", declarations)));
    writeIfChanged(folder / "codecs.cpp", fmt::format(kCodecFile, fmt::arg("includes", includes),
                                                      fmt::arg("names", names), fmt::arg("codecs", codecs)));
}

}  // namespace

int main(int argc, char** argv) try {
    // The program's own name counts too, so three arguments mean a folder and at least one schema.
    if (argc < 3) throw std::runtime_error("usage: protogen OUTPUT-FOLDER SCHEMA...");
    std::vector<Schema::Text> texts;
    for (const fs::path path : std::span(argv + 2, argv + argc)) {
        // Without this check a mistyped path would pass for an empty schema.
        if (!fs::is_regular_file(path)) throw std::runtime_error("cannot read " + path.string());
        // Only the file name is handed on, without its folder, so what is generated from it does
        // not depend on where the sources lie.
        texts.push_back({path.filename().string(), contentOf(path)});
    }
    // The schema is built from all texts together before `generate` starts, so a failure in
    // building it leaves the output folder untouched.
    generate(Schema(texts), argv[1]);
    return 0;
} catch (const std::exception& error) {
    // Plain stdio, which cannot throw again on the way out.
    std::fprintf(stderr, "%s\n", error.what());
    // The non-zero result tells the calling build that generation failed.
    return 1;
}
