// Turns the tables in data/ into what is made of them: the row structs, the database, or their reference.

#include <fmt/format.h>

#include <cstdio>

#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "tables/Outputs.h"

namespace {

using namespace lair;
using storage::Path;
using tables::Sheet;

std::vector<Sheet> readSheets(const Path& folder) {
    std::vector<Sheet> sheets;
    for (const Path& file : storage::walk(folder)) {
        if (file.extension() != ".csv") continue;
        // A file that cannot be read counts as empty, for which parse() throws that there is no
        // header. The order of the files here also decides each table's kIndex.
        sheets.push_back(Sheet::parse(file.stem().string(), storage::readFile(folder / file).value_or("")));
    }
    return sheets;
}

/// An untouched file makes nothing recompile.
void writeIfChanged(const Path& file, const std::string& text) {
    // A missing file gives an empty optional, which equals no text, so it is written.
    if (storage::readFile(file) == text) return;
    if (!storage::writeFile(file, text)) throw std::runtime_error("cannot write " + file.string());
}

void writeCode(std::span<const Sheet> sheets, const Path& folder) {
    for (const Sheet& sheet : sheets) writeIfChanged(folder / (sheet.name + ".h"), rowHeader(sheet, sheets));
    writeIfChanged(folder / "Declarations.cpp", declarationsSource(sheets));
}

void writeDatabase(std::span<const Sheet> sheets, const Path& file) {
    // Everything is built beside the target and moved over it at the end, so a failure on the way
    // leaves the old database as it was.
    const Path unfinished = file.string() + ".new";
    storage::createDirectories(file.parent_path());
    // A leftover from a failed run would already have tables of these names.
    storage::removeAll(unfinished);
    {
        // The block ends the database's lifetime before its file is moved.
        storage::Database database(unfinished, storage::Database::Mode::ReadWrite);
        database.transaction([&] {
            for (const Sheet& sheet : sheets) store(sheet, database);
        });
    }
    if (!storage::moveFile(unfinished, file)) throw std::runtime_error("cannot write " + file.string());
}

/// Keeps what the page says before its first table.
void writeReference(std::span<const Sheet> sheets, const Path& file) {
    const std::string page = storage::readFile(file).value_or("");
    // The reference starts with this same heading mark, so a second run cuts exactly what the
    // first one added. Without the mark, the whole page is kept.
    writeIfChanged(file, page.substr(0, page.find("\n### ")) + reference(sheets));
}

}  // namespace

int main(int argc, char** argv) try {
    const std::string_view what = argc == 4 ? argv[1] : "";
    const auto write = what == "code"        ? writeCode
                       : what == "database"  ? writeDatabase
                       : what == "reference" ? writeReference
                                             : nullptr;
    // A wrong number of arguments leaves the name empty and so ends here as well.
    if (!write) {
        fmt::print(stderr, "usage: lair-tables code|database|reference DATA_FOLDER OUTPUT\n");
        return 2;
    }
    // All tables are parsed before anything is written, so a mistake in one leaves the output
    // untouched.
    write(readSheets(argv[2]), argv[3]);
    return 0;
} catch (const std::exception& error) {
    // Plain stdio, which cannot throw again on the way out.
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
